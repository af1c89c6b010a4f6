#include "stand_ins/StandIns.h"

#include "core/BuildSettings.h"
#include "engine/Game.h"
#include "engine/base/Format.h"
#include "engine/platform/Desktop.h"

namespace {

constexpr std::string_view kFolder = "stand_ins";
constexpr std::string_view kAccountPath = "/user";

}  // namespace

StandIns::StandIns(const Game& game, BuildSettings& settings)
    : accounts_(game.DataDir() / kFolder, game.AssetDir() / kFolder, settings.stand_ins),
      maker_(game.DataDir() / kFolder, game.AssetDir() / kFolder, settings) {
    // The agreement's documents are shipped with the game, and a link to one that the player copies must still open
    // once the game and its stand-ins are gone.
    if (settings.maker_resource_url.empty()) {
        settings.maker_resource_url = FileUrl(game.AssetDir() / kFolder / "pages");
    }
    if (!settings.account_url.empty() && !settings.maker_url.empty()) return;

    const std::string& origin = server_.emplace([this](const auto& request) { return Answer(request); }).Origin();
    maker_.SetOrigin(origin);
    if (settings.account_url.empty())
        settings.account_url = fmt::format("{}{}?key={}", origin, kAccountPath, accounts_.Key());
    if (settings.maker_url.empty()) {
        settings.maker_url = origin;
        settings.maker_key = maker_.Key();
    }
}

LocalServer::Response StandIns::Answer(const LocalServer::Request& request) {
    return request.path == kAccountPath ? accounts_.Answer(request) : maker_.Answer(request);
}
