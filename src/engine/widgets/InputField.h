/*
 * Keeps committed text apart from what the input method is still composing: GetText and the change
 * handlers see only the former, the display shows both.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class Text;

// One line of typed text. A tap gives it the keyboard, input method included.
class InputField : public Component {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);
    void OnChange(std::function<void(const std::string&)> handler) { changed_.Add(std::move(handler)); }

    // From the keyboard.
    void Type(std::string_view characters);
    void Compose(std::string_view unfinished);
    void Backspace();
    void ShowFocus(bool focused);

    void Bind(Binder& binder) override;
    void OnDisable() override;
    bool TakesTaps() const override { return true; }
    void OnTap() override;

private:
    void Refresh();

    Handle<Text> Value;
    Handle<Node> Placeholder, Caret;
    // Applied when SetText stores a text, so it does not limit the unfinished part.
    int maxLength = 40;
    // Both are UTF-8; every SetText clears composing_, even when text_ stays the same.
    std::string text_, composing_;
    bool focused_ = false;
    Signal<const std::string&> changed_;
};
