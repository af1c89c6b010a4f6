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

// A save or a folder that is not the player's alone is named with its owner, and so is what to do about it.
TEST(StopText, NamesTheFileThatIsNotThePlayersItsOwnerAndWhatToDo) {
    using Why = NotThePlayersError::Why;
    const std::filesystem::path data = "/home/ann/.local/share/last-aisle";
    const struct {
        Why why;
        std::filesystem::path file;
        const char* owner;
        std::vector<std::string> words;
    } cases[] = {
        {Why::AnotherOwner,
         data / "preferences.db",
         "root",
         {"/home/ann/.local/share/last-aisle/preferences.db 属于用户 root，不属于你（ann）", "sudo chown -R ann"}},
        {Why::OthersMayWrite,
         "/tmp/shared",
         "bob",
         {"/tmp/shared（属于用户 bob）别的用户也能写入", "chmod 700 /tmp/shared"}},
        {Why::Unreadable, data / "preferences.db", "ann", {"不能读取，游戏不会从头开始", "chmod 600"}},
        {Why::OthersMayMoveIt, "/tmp/shared", "bob", {"在文件夹 /tmp/shared 里，它属于用户 bob", "--data-dir"}},
    };
    for (const auto& [why, file, owner, words] : cases) {
        const std::string text = StopText(NotThePlayersError("refused", file, owner, "ann", why), data, {});
        for (const std::string& said : words) EXPECT_THAT(text, HasSubstr(said));
        EXPECT_THAT(text, HasSubstr("refused"));
    }
    // A name is shown as the log writes it.
    const std::string odd =
        StopText(NotThePlayersError("x", "/tmp/a\nb", "e\u202Ev", "ann", Why::AnotherOwner), data, {});
    EXPECT_THAT(odd, HasSubstr("/tmp/a\\nb 属于用户 e\\u202ev"));
}

}  // namespace
