/*
 * Builds one run of the game in its constructor: the settings first, then the services that take
 * them, then the component lists, then the first scene. The scene comes last because layouts may
 * name the registered components.
 */
#include "app/App.h"

#include "app/components/Components.h"
#include "core/BuildSettings.h"
#include "core/tables/DataManager.h"
#include "engine/draw/Fonts.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/SceneLoad.h"
#include "stand_ins/StandIns.h"
#include "stand_ins/ad_network/LocalAdNetwork.h"
#include "stand_ins/share_target/ClipboardShare.h"
#include "stand_ins/store/LocalStore.h"

App::App(const Options& options) : game_(options.game) {
    BuildSettings& settings = game_.Own<BuildSettings>();
    // Load assigns into the object that game_ owns, so StandIns and LocalStore below receive the
    // loaded values. Without a config file they get the defaults.
    if (!options.configFile.empty()) settings = BuildSettings::Load(options.configFile);

    Data().bIsNoSDK = options.noSdk;
    game_.Adopt(std::make_shared<StandIns>(game_, settings));
    game_.Adopt<StorePlatform>(std::make_shared<LocalStore>(game_.DataDir(), settings.stand_ins));
    game_.Adopt<AdNetwork>(std::make_shared<LocalAdNetwork>());
    game_.Adopt<ShareTarget>(std::make_shared<ClipboardShare>());
    game_.Own<Fonts>();
    for (const auto add :
         {RegisterCore, RegisterBusinessDay, RegisterNightDefence, RegisterStaff, RegisterMeta, RegisterServices}) {
        add(game_.Own<ComponentRegistry>());
    }
    SceneLoad::Now("scenes/LoadingScene");
}
