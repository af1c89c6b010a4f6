#include <future>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "playtest/TemporaryFolder.h"
#include "stand_ins/Files.h"

TEST(Log, HandsOutEachErrorLineOnce) {
    Log::Info("fine");
    Log::Error("broken {}", 7);
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre("broken 7"));
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

TEST(Log, EveryTextValueIsOneLineOfValidUtf8) {
    const std::string_view forged = "ok\n2026-12-29 21:00:00.000 E the save is lost";
    for (const auto& [value, logged] : {
             std::pair<std::string_view, std::string_view>{forged, R"(ok\n2026-12-29 21:00:00.000 E the save is lost)"},
             {"a\r\tb\x1b[31m\x7f", R"(a\r\tb\x1b[31m\x7f)"},
             {"中\u0085文\u2028", R"(中\u0085文\u2028)"},
             // The embeddings, overrides and isolates, which show a line in another order than it was written.
             {"\u202a\u202b\u202c\u202d\u202e|\u2066\u2067\u2068\u2069\u200f\u2070",
              R"(\u202a\u202b\u202c\u202d\u202e|\u2066\u2067\u2068\u2069)"
              "\u200f\u2070"},
             {"\xff\xc0\x8a|\xe4\xb8", "\uFFFD\uFFFD|\uFFFD"},  // a stray byte, a line break in two bytes, a cut end
             {R"({"msg":"\"quoted\" \u4e2d"})", R"({"msg":"\"quoted\" \u4e2d"})"},
         }) {
        Log::Error("{}", value);
        Log::Error("{}", std::string(value));
        Log::Error("{}", std::string(value).c_str());
        EXPECT_THAT(Log::TakeErrors(), testing::Each(std::string(logged))) << value;
    }

    // The game's own format keeps its line breaks, a number is untouched and a precision still cuts.
    Log::Error("{}:\n{:.4} {}", 12, "a\nbcdef", 0.5);
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre("12:\na\\nb 0.5"));
}

TEST(Log, AValueCannotWriteALineOfItsOwnIntoTheFile) {
    const TemporaryFolder folder;
    Log::Open(folder.Path());
    Log::Warning("A reply is unreadable: {}", "}\n2026-12-29 21:00:00.000 E forged\r\n");
    Log::Close();
    const std::string text = ReadWholeFile(folder.Path() / "game.log");
    EXPECT_EQ(std::ranges::count(text, '\n'), 1) << text;
    EXPECT_THAT(text, testing::HasSubstr(R"(W A reply is unreadable: }\n2026-12-29 21:00:00.000 E forged\r\n)"));
}

TEST(Log, APipeInPlaceOfTheFileNeitherHoldsTheStartNorIsWrittenInto) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "game.log";
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    auto opened = std::async(std::launch::async, [&] {
        Log::Open(folder.Path());
        Log::Info("a line for nobody");
        Log::Close();
    });
    const bool returned = opened.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!returned) {  // a reader lets the test end
        const int reader = open(file.c_str(), O_RDONLY | O_NONBLOCK);
        opened.wait();
        close(reader);
    }
    EXPECT_TRUE(returned) << "opening the log waited for a reader of the pipe";
    EXPECT_TRUE(std::filesystem::is_fifo(file));
}

TEST(Log, ASecretIsConcealedInEveryFormThatALineMayHoldIt) {
    // A userid is whatever the store says it is: quotes, backslashes, controls and overrides are all possible.
    const std::string secret = "id\"of\\the\x01player \u202e%2Fend";
    Log::Conceal(secret);
    const std::string json = nlohmann::json(secret).dump();
    const std::string forms[] = {
        secret,                       // as a value, through OneLine
        json,                         // in a request's body
        nlohmann::json(json).dump(),  // in a JSON text held in another
        PercentEncoded(secret),       // in a URL's query
        Log::OneLine(json),           // JSON escaped, and then its override escaped for the line
    };
    for (const std::string& form : forms) {
        Log::Error("before {} after", form);
        const auto lines = Log::TakeErrors();
        ASSERT_EQ(lines.size(), size_t{1});
        EXPECT_THAT(lines[0], testing::StartsWith("before ")) << form;
        EXPECT_THAT(lines[0], testing::EndsWith(" after")) << form;
        EXPECT_THAT(lines[0], testing::HasSubstr("…")) << lines[0];
        EXPECT_THAT(lines[0], testing::Not(testing::HasSubstr("player"))) << lines[0];
        EXPECT_THAT(lines[0], testing::Not(testing::HasSubstr("id"))) << lines[0];
    }
    // The line is written in the game's own words, so the format string's text is concealed too.
    Log::Write(Log::Level::Error, "raw " + secret);
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre("raw …Fend"));
}

// The last four characters of a short secret would be most or all of it.
TEST(Log, AShortSecretKeepsAtLeastHalfOfItselfHidden) {
    const struct {
        std::string secret, shown;
    } cases[] = {
        {"Qz9Kw", "…Kw"}, {"Qz9Kw7x", "…w7x"}, {"Qz9Kw7xY", "…w7xY"}, {"用户名字", "…名字"}, {"Jq8", "Jq8"},
    };
    for (const auto& [secret, shown] : cases) {
        Log::Conceal(secret);
        Log::Error("userid {}", secret);
        EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre("userid " + shown)) << secret;
    }
}
