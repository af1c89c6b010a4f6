#pragma once

#include <fstream>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Game.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/InputField.h"
#include "stand_ins/Files.h"
#include "stand_ins/LocalServer.h"
#include "support/PlayTest.h"

// A server on a real socket that answers as it is told and remembers what it was asked. A request's topic is its
// "method" for the account server, and its path for anything else.
class ScriptedServer {
public:
    void Answer(const std::string& topic, std::string body, int status = 200) {
        const std::lock_guard lock(mutex_);
        answers_[topic] = {status, std::move(body)};
    }

    std::vector<LocalServer::Request> Asked(const std::string& topic) {
        const std::lock_guard lock(mutex_);
        return asked_[topic];
    }

    std::string Url(const std::string& path = "") const { return server_.Origin() + path; }

private:
    LocalServer::Response Serve(const LocalServer::Request& request) {
        const std::string topic =
            request.path == "/user" ? nlohmann::json::parse(request.body).value("method", "") : request.path;
        const std::lock_guard lock(mutex_);
        asked_[topic].push_back(request);
        return answers_.contains(topic) ? answers_[topic] : LocalServer::Response{404};
    }

    std::mutex mutex_;
    std::map<std::string, LocalServer::Response> answers_;
    std::map<std::string, std::vector<LocalServer::Request>> asked_;
    LocalServer server_{[this](const auto& request) { return Serve(request); }};
};

// Plays the game with its login chain, against the stand-ins or whatever `config` names.
class OnlineTest : public PlayTest {
protected:
    // To the title screen, on a new data folder, without waiting for any reply.
    void Start(const std::string& members = "", bool noSdk = false) {
        PlayOptions options = Offline(PastTutorial(members));
        options.app.noSdk = noSdk;
        Start(std::move(options));
    }

    void Start(PlayOptions options) {
        options.app.configFile = scratch.Path() / "config.json";
        options.app.game.wallClock = [] { return kNow; };
        WriteWholeFile(options.app.configFile, config.dump());
        Launch(std::move(options));
    }

    void StartAndAgree(const std::string& members = "") {
        Start(members);
        AwaitReplies();
        TapAndWait("PrivacyAgreementView/Btn_OK");
    }

    void LogIn(const std::string& members = "") {
        StartAndAgree(members);
        TapAndWait("BtnLogin");
    }

    void AwaitReplies() {
        ASSERT_TRUE(play->WaitFor([] { return !Game::Current().Http().Busy(); }));
        play->Step();
    }

    void TapAndWait(std::string_view name) {
        play->Tap(name);
        AwaitReplies();
    }

    void Fill(std::string_view field, std::string_view text) {
        play->Get<InputField>(field).SetText("");
        play->Tap(field);
        play->Type(text);
    }

    static Preferences& Prefs() { return Game::Current().Prefs(); }

    static std::string LogText() {
        std::ostringstream text;
        text << std::ifstream(Game::Current().DataDir() / "game.log").rdbuf();
        return text.str();
    }

    static constexpr std::int64_t kNow = 1'800'000'000;

    nlohmann::json config = nlohmann::json::object();
    TemporaryFolder scratch;
    ScriptedServer server;
};
