/*
 * Typing and deleting go through SetText, which drops control characters, cuts the text to its
 * limit, ends any composition, refreshes the display and only then tells the handlers. Compose
 * alters just the unfinished part, which is shown but fires nothing.
 */
#include "engine/widgets/InputField.h"

#include "engine/Game.h"
#include "engine/base/Format.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Text.h"

void InputField::Bind(Binder& binder) {
    BIND(Value, Placeholder, Caret, maxLength);
    Value->SetPlain(true);
    Refresh();
}

void InputField::SetText(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t character) { return character < ' '; });
    const std::string kept = FirstCharacters(EncodeUtf8(characters), maxLength);
    // The comparison is with the text as kept, so input that is wholly filtered out fires no
    // change.
    const bool changed = std::exchange(text_, kept) != kept;
    composing_.clear();
    Refresh();
    if (changed) changed_.Fire(text_);
}

void InputField::Type(std::string_view characters) {
    SetText(text_ + std::string(characters));
}

void InputField::Compose(std::string_view unfinished) {
    composing_ = unfinished;
    Refresh();
}

void InputField::Backspace() {
    // One press takes what the player sees as one character, however many it is made of.
    const std::u32string characters = DecodeUtf8(text_);
    // During a composition the committed text must stay as it is.
    if (composing_.empty() && !text_.empty()) SetText(EncodeUtf8(characters.substr(0, LastGraphemeStart(characters))));
}

void InputField::ShowFocus(bool focused) {
    focused_ = focused;
    // Gaining or losing focus drops unfinished input; the refresh inside Compose also updates the
    // caret and the placeholder.
    Compose("");
}

void InputField::OnTap() {
    Game::Current().Own<Input>().Focus(this);
}

void InputField::OnDisable() {
    ShowFocus(false);
}

void InputField::Refresh() {
    // A text longer than the field shows its end, where the typing is.
    std::u32string shown = DecodeUtf8(text_ + composing_);
    // The whole text is tried first, then one grapheme at a time goes from the front until the
    // rest fits.
    Value->SetText(EncodeUtf8(shown));
    while (!shown.empty() && Value->Overflows()) Value->SetText(EncodeUtf8(shown.erase(0, GraphemeLength(shown))));
    Placeholder->SetActive(shown.empty() && !focused_);
    Caret->SetActive(focused_);
    Caret->SetLocalX(Value->GetNode().LocalPosition().x + Value->InkRect().high.x + Caret->Size().x);
}
