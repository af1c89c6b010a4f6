#include "stand_ins/StandIns.h"

#include "core/BuildSettings.h"
#include "core/dialogs/Toasts.h"
#include "engine/Game.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Desktop.h"

namespace {

constexpr std::string_view kFolder = "stand_ins";
constexpr std::string_view kAccountPath = "/user";
// Where the services point when their stand-ins cannot listen: a connection there is refused at once, so the game goes
// on as it does when the network is down.
constexpr size_t kMostConnections = 4096;
constexpr std::string_view kNowhere = "http://127.0.0.1:0";

}  // namespace

StandIns::StandIns(Game& game, BuildSettings& settings)
    : accounts_(game.DataDir() / kFolder, game.AssetDir() / kFolder, settings.stand_ins),
      maker_(game.DataDir() / kFolder, game.AssetDir() / kFolder, settings) {
    const std::filesystem::path folder = game.DataDir() / kFolder;
    accounts_.TellWhenSetAside([&queue = game.MainThread()](const std::string& keptAs) {
        queue.Post([keptAs] { ShowToast(fmt::format("账号数据损坏，已另存为 {}，从头开始", keptAs)); });
    });
    // The agreement's documents are shipped with the game, and a link to one that the player copies must still open
    // once the game and its stand-ins are gone.
    if (settings.maker_resource_url.empty()) {
        settings.maker_resource_url = FileUrl(game.AssetDir() / kFolder / "pages");
    }
    if (!settings.account_url.empty() && !settings.maker_url.empty()) return;

    std::string origin(kNowhere);
    try {
        const LocalServer& server =
            server_.emplace([this](const auto& request) { return Answer(request); }, kMostConnections, folder);
        origin = server.Origin();
        if (!server.SocketPath().empty()) game.Http().Route(origin, server.SocketPath());
    } catch (const std::runtime_error& error) {
        // Another program may hold every port; that is no reason to keep the player from the game.
        Log::Warning("The local services are unavailable: {}", error.what());
    }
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
