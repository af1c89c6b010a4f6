/*
 * Pairs toggles with pages by position and keeps one page shown. Bind must come before Wire, which
 * hooks the toggles and shows the first tab.
 */
#include "core/dialogs/TabRow.h"

#include "core/audio/MusicHelper.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

void TabRow::Bind(Binder& binder, std::string_view tabs, std::string_view pages) {
    binder.Field(tabs_, tabs);
    binder.Field(pages_, pages);
    if (tabs_.size() != pages_.size()) binder.Fail("every tab needs one page");
}

void TabRow::Wire(int first, std::function<void(int)> onShown) {
    onShown_ = std::move(onShown);
    for (int i = 0; i < std::ssize(tabs_); ++i) {
        // The handlers hold `this`, so the row must stay at its address once wired.
        tabs_[i]->OnChange([this, i](bool on) {
            // The tab that goes off needs no work: Show for the new one resets them all.
            if (!on) return;
            PlayClick();
            Show(i);
        });
    }
    // Set quietly so that opening the window makes no click; `first` out of range throws here.
    tabs_.at(first)->SetOnQuietly(true);
    Show(first);
}

void TabRow::Show(int index) {
    for (int i = 0; i < std::ssize(tabs_); ++i) {
        tabs_[i]->GetNode().At<Text>("Text").SetColour(i == index ? chosenColour : otherColour);
        pages_[i]->SetActive(i == index);
    }
    if (onShown_) onShown_(index);
}
