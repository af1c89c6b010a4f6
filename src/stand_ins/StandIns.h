#pragma once

#include <optional>

#include "stand_ins/LocalServer.h"
#include "stand_ins/account_server/AccountServer.h"
#include "stand_ins/maker_api/MakerApi.h"

class Game;
struct BuildSettings;

// Serves every web service for which the settings name no URL, and writes its own address into them.
class StandIns {
public:
    StandIns(Game& game, BuildSettings& settings);

private:
    LocalServer::Response Answer(const LocalServer::Request& request);

    AccountServer accounts_;
    MakerApi maker_;
    std::optional<LocalServer> server_;  // last, so that it stops before what it calls is gone
};
