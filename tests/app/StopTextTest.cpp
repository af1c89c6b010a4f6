#include <gmock/gmock.h>

#include "app/StopText.h"
#include "engine/base/Errors.h"

namespace {

using testing::HasSubstr;

// The faults that a player can meet are told in the player's words, each above the developer's own and the log's path.
TEST(StopText, SaysWhatHappenedAndWhatToDoAboveTheDevelopersDetail) {
    const std::filesystem::path data = "/home/ann/.local/share/last-aisle", log = data / "game.log";
    const struct {
        FatalError error;
        const char* words;
    } cases[] = {
        {FatalError("Another copy of the game is already running on " + data.string() + ".", Fault::AnotherCopy),
         "游戏已经打开了"},
        {FatalError("The data folder " + data.string() + " cannot be made: Permission denied",
                    Fault::FolderTakesNoWrites),
         "存档文件夹 /home/ann/.local/share/last-aisle 无法创建或不能写入"},
        {FatalError("Item.csv, line 3, column Price: \"x\" is no number"), "游戏自带的文件缺失或损坏"},
        {FatalError("the font /usr/share/fonts/x.ttc is missing; it comes with the package fonts-x",
                    Fault::MissingFont),
         "字体没有安装"},
    };
    for (const auto& [error, words] : cases) {
        const std::string text = StopText(error, data, log);
        const size_t told = text.find(words), detail = text.find(error.what()), logged = text.find(log.string());
        EXPECT_NE(told, std::string::npos) << text;
        EXPECT_NE(detail, std::string::npos) << text;
        EXPECT_LT(told, detail) << text;
        EXPECT_NE(logged, std::string::npos) << text;
        EXPECT_LT(detail, logged) << text;
    }
    // The system's fonts are no files of the game's, and reinstalling the game would not bring one back.
    EXPECT_THAT(StopText(cases[3].error, data, log), testing::Not(HasSubstr("重新安装游戏")));

    // A folder's name can hold anything but a slash and a NUL: none of it may break the text into lines of its own,
    // or turn it around.
    const std::filesystem::path odd = "/home/ann/a\nb\u202Ec<color=#FF0000>d";
    const std::string shown = StopText(FatalError("cannot be made", Fault::FolderTakesNoWrites), odd, odd / "game.log");
    EXPECT_THAT(shown, HasSubstr("/home/ann/a\\nb\\u202ec<color=#FF0000>d 无法创建"));
    EXPECT_THAT(shown, HasSubstr("/home/ann/a\\nb\\u202ec<color=#FF0000>d/game.log。"));

    // Where there is no folder there is no log to point to, and what the game did not foresee is still told plainly.
    const std::string unforeseen = StopText(std::runtime_error("bad_alloc"), data, {});
    EXPECT_THAT(unforeseen, HasSubstr("无法继续"));
    EXPECT_THAT(unforeseen, HasSubstr("bad_alloc"));
    EXPECT_THAT(unforeseen, testing::Not(HasSubstr("game.log")));

    // A message that quotes a long cell is cut short, but never the place of the log that keeps it whole.
    const std::string cell(5000, 'x');
    const std::string cut = StopText(FatalError("Item.csv, line 3: \"" + cell + "\" is no number"), data, log);
    EXPECT_LT(cut.size(), 1000u);
    EXPECT_THAT(cut, HasSubstr("xxx…\n这条消息也记在 " + log.string()));
}

}  // namespace
