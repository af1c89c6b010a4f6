/*
 * Keeps a game-wide log of tips as text and draws only the lines in view. Tip and Clear touch the
 * shared TipLog alone, so they work with no log on screen. Each LateUpdate compares the
 * component's own measurements with that log, measures what is new, scrolls to the end and fills
 * the rows; scrolling by hand only refills them.
 */
#include "core/dialogs/TipsManager.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>

#include "engine/Game.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Instantiate.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

namespace {

// By EM_TipColor.
constexpr std::array kTipColours{
    Colour::Bytes(0xFF, 0x00, 0x00), Colour::Bytes(0xFF, 0xFF, 0xFF), Colour::Bytes(0xFF, 0x7F, 0x00),
    Colour{0.5f, 0.5f, 0.5f, 1},     Colour::Bytes(0x02, 0xF5, 0xD6), Colour::Bytes(0xEB, 0x9D, 0x00),
    Colour::Bytes(0x37, 0xFF, 0x00),
};

struct TipLog {
    using Line = std::pair<std::string, EM_TipColor>;

    std::set<Line> distinct;  // the same few come again and again
    // Points into `distinct`, whose elements never move while others are added; a tip that comes
    // three times is one entry there and three pointers here.
    std::deque<const Line*> lines;
    int clearings = 0;
};

TipLog& TheLog() {
    return Game::Current().Own<TipLog>();
}

}  // namespace

void TipsManager::Tip(std::string_view msg, EM_TipColor em_color) {
    TheLog().lines.push_back(&*TheLog().distinct.emplace(msg, em_color).first);
}

void TipsManager::Clear() {
    // The pointers go before the strings that they point to.
    TheLog().lines.clear();
    TheLog().distinct.clear();
    // The count of lines cannot reveal a clearing: five lines cleared and five new ones written
    // would look unchanged.
    ++TheLog().clearings;
}

std::vector<std::string> TipsManager::Lines() {
    std::vector<std::string> texts;
    for (const auto* line : TheLog().lines) texts.push_back(line->first);
    return texts;
}

void TipsManager::Bind(Binder& binder) {
    binder.Sibling(scroll);
    BIND(Content, tipOrginal);
}

void TipsManager::Awake() {
    scroll->OnScroll([this] { ShowLinesInView(); });
}

void TipsManager::LateUpdate() {
    // There is one edge more than there are lines, so more edges than lines means that all are
    // measured.
    if (clearings_ == TheLog().clearings && edges_.size() > TheLog().lines.size()) return;
    MeasureNewLines();
    // The height comes before the scroll, so that the end includes the new lines.
    Content->SetHeight(edges_.back());
    scroll->ScrollToEnd();
    ShowLinesInView();
}

void TipsManager::MeasureNewLines() {
    const TipLog& log = TheLog();
    if (std::exchange(clearings_, log.clearings) != log.clearings) edges_ = {0};
    for (size_t i = edges_.size() - 1; i < log.lines.size(); ++i) {
        edges_.push_back(edges_.back() + tipOrginal->MeasureHeight(log.lines[i]->first));
    }
}

void TipsManager::ShowLinesInView() {
    const auto& lines = TheLog().lines;
    // A scroll may come between a change of the log and its measuring, so only lines that exist
    // and have edges count.
    const size_t count = std::min(lines.size(), edges_.size() - 1);
    const float top = std::max(scroll->Offset(), 0.f);
    const float bottom = top + GetNode().Size().y;

    size_t used = 0;
    for (size_t i = std::ranges::upper_bound(edges_, top) - edges_.begin() - 1; i < count && edges_[i] < bottom; ++i) {
        const auto& [text, kind] = *lines[i];
        const auto colour = static_cast<size_t>(kind);
        Text& row = Row(used++);
        row.SetText(text);
        row.SetColour(colour < kTipColours.size() ? kTipColours[colour] : tipOrginal->GetColour());
        row.GetNode().SetLocalY((edges_.back() - edges_[i] - edges_[i + 1]) / 2);
    }
    for (size_t i = 0; i < rows_.size(); ++i) rows_[i]->SetActive(i < used);
}

Text& TipsManager::Row(size_t index) {
    // Rows are asked for in order from 0, so one new row is enough; they are reused and never
    // destroyed.
    if (index == rows_.size()) rows_.emplace_back(&Instantiate<Text>("Prefabs/Dialog/TipLine", *Content));
    return *rows_[index];
}
