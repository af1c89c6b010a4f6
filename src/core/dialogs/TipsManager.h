#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/scene/Component.h"

class ScrollView;
class Text;

enum class EM_TipColor { red, white, orange, gray, green, yellow, Droup };

// The scrolling tip log: <Include path="scenes/core/TipLog"/>. It keeps its lines as text and gives nodes only to those
// in view, so hours of play cost no frame time.
class TipsManager : public Component {
public:
    // Adds a line and scrolls to it. Lines written while the log is hidden are there when it next shows.
    static void Tip(std::string_view msg, EM_TipColor em_color);
    static void Clear();
    // Oldest first, in view or not.
    static std::vector<std::string> Lines();

    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;

private:
    void MeasureNewLines();
    void ShowLinesInView();
    Text& Row(size_t index);

    Handle<ScrollView> scroll;
    Handle<Node> Content;
    Handle<Text> tipOrginal;  // never shown: it measures, and gives the default colour
    std::vector<Handle<Text>> rows_;
    std::vector<float> edges_{0};  // each line's top, and last the bottom of them all
    int clearings_ = 0;
};
