/*
 * Shows or hides two docks every frame from the public flags and the pause, and opens office
 * windows under Desk by layout path.
 */
#include "meta/settings/BackOffice.h"

#include "core/flow/GameUI.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Instantiate.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/Toggle.h"
#include "night_defence/screen/NightPanelUI.h"

void BackOffice::Bind(Binder& binder) {
    BIND(PhaseDock, NightTools, Desk, DaojuPanel, JianZaoPanel, Tog_Items, Tog_Build);
}

void BackOffice::Awake() {
    Instance = this;
    Tog_Items->OnChange([this](bool on) { DaojuPanel->SetActive(on); });
    Tog_Build->OnChange([this](bool on) { JianZaoPanel->SetActive(on); });
}

// The docks lie over both screens and their windows, so they make way for whatever pauses the game.
void BackOffice::Update() {
    const bool running = !Clock::Paused();
    PhaseDock->SetActive(running && showsPhaseButton);
    // The night panel is only consulted once the first two conditions hold.
    NightTools->SetActive(running && showsNightTools && GameUI::instance->mNightPanelUI->IsShown());
}

void BackOffice::Open(const std::string& window) {
    // A new path gets an empty handle here, and the reference lets the built window be stored in
    // the map for the next call.
    Handle<Node>& node = windows_[window];
    if (!node) node = &InstantiateHidden(window, *Desk);
    node->SetActive(true);
}
