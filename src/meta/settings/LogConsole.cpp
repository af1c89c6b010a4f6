/*
 * Rebuilds a list of recent log lines whenever the panel is enabled or Btn_Refresh is pressed,
 * colours each by level, and scrolls to the newest.
 */
#include "meta/settings/LogConsole.h"

#include <algorithm>
#include <span>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Instantiate.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

namespace {

constexpr size_t kLinesShown = 100;
constexpr size_t kLongestLine = 200;

Colour ColourOf(Log::Level level) {
    return Colour::Named(level == Log::Level::Error ? "danger" : level == Log::Level::Warning ? "main" : "text");
}

}  // namespace

void LogConsole::Bind(Binder& binder) {
    NoticeWindow::Bind(binder);
    BIND(Lines, LogScroll, Btn_Refresh);
}

void LogConsole::Awake() {
    NoticeWindow::Awake();
    Btn_Refresh->OnClick(this, &LogConsole::Refresh);
}

void LogConsole::Refresh() {
    Lines->DestroyChildren();
    // Kept in a named variable because the span below does not own the lines.
    const std::vector<Log::Line> recent = Log::Recent();
    // Asking a span for more elements than it has is undefined, hence the min: 30 lines show all
    // 30, 250 show the last 100.
    for (const Log::Line& line : std::span(recent).last(std::min(recent.size(), kLinesShown))) {
        Text& row = Instantiate<Text>("Prefabs/Item/LogLine", *Lines);
        row.SetText(FirstCharacters(line.text, kLongestLine));
        row.SetColour(ColourOf(line.level));
    }
    LogScroll->ScrollToEnd();
}
