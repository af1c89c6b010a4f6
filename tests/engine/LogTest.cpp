#include <gmock/gmock.h>

#include "engine/base/Log.h"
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
