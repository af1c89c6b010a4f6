#include "app/StopText.h"

#include <fmt/format.h>

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace {

// Names the file and its owner, and says how to give it back, from the player's own account.
std::string NotThePlayers(const NotThePlayersError& error) {
    const std::string file = Log::OneLine(error.file.string()), owner = Log::OneLine(error.owner),
                      player = Log::OneLine(error.player);
    using Why = NotThePlayersError::Why;
    switch (error.why) {
        case Why::AnotherOwner:
            return fmt::format(
                "存档或存档文件夹 {} 属于用户 "
                "{}，不属于你（{}）。别人的文件可能被别人读到或换掉，游戏不会用它，也不会改动"
                "它。请让它属于你（比如 sudo chown -R {} {}），或者用 --data-dir 另选一个文件夹，再重新开始游戏。",
                file, owner, player, player, file);
        case Why::OthersMayWrite:
            return fmt::format(
                "存档文件夹 {}（属于用户 {}）别的用户也能写入，他们可以换掉或读到你的存档，游戏不会用它。请让它只有你能"
                "写入（比如 chmod 700 {}），或者用 --data-dir 另选一个文件夹，再重新开始游戏。",
                file, owner, file);
        case Why::OthersMayMoveIt:
            return fmt::format(
                "存档文件夹在文件夹 {} 里，它属于用户 "
                "{}，别的用户能在里面改名和换东西，可以把你的存档文件夹换成他们的，"
                "游戏不会用它。请用 --data-dir 另选一个只有你能改动的文件夹（比如你主目录里的），再重新开始游戏。",
                file, owner);
        case Why::Unreadable: break;
    }
    return fmt::format(
        "存档 {}（属于用户 {}）不能读取，游戏不会从头开始把它盖掉。请让它可以读写（比如 chmod 600 {}），再重新开始"
        "游戏。",
        file, owner, file);
}

// The window shows the start of a longer message, as one that quotes a whole table cell, so that its button stays on
// the screen; the terminal and the log keep it whole.
constexpr size_t kLongestDetail = 400;

std::string PlayersWords(Fault fault, const std::filesystem::path& dataDir) {
    switch (fault) {
        case Fault::GameFiles: return "游戏自带的文件缺失或损坏（比如数据表格），游戏无法开始。请重新安装游戏。";
        // The fonts come with the system's packages, not with the game: reinstalling the game would not bring one back.
        case Fault::MissingFont:
            return "游戏要用的一种字体没有安装在这台电脑上，游戏无法开始。请安装下面开发者信息里写的字体软件包，再重新"
                   "开始游戏。";
        case Fault::AnotherCopy:
            return "游戏已经打开了。同一个存档文件夹一次只能由一个游戏使用，请回到已经打开的游戏窗口。";
        case Fault::FolderTakesNoWrites:
            return fmt::format(
                "存档文件夹 {} 无法创建或不能写入，游戏没有地方保存进度。请让它可以写入，或者用 --data-dir "
                "另选一个文件夹，再重新开始游戏。",
                Log::OneLine(dataDir.string()));
        case Fault::NotThePlayers: break;  // NotThePlayersError names its file
        case Fault::Other: break;
    }
    return "游戏遇到了一个无法继续的问题。";
}

}  // namespace

StopNotice StopNoticeOf(const std::exception& error, const std::filesystem::path& dataDir,
                        const std::filesystem::path& log) {
    const auto* fatal = dynamic_cast<const FatalError*>(&error);
    const auto* refused = dynamic_cast<const NotThePlayersError*>(&error);
    std::string detail = Log::OneLine(error.what());
    if (CharacterCount(detail) > kLongestDetail) detail = FirstCharacters(detail, kLongestDetail) + "…";
    StopNotice notice{
        .title = "最后的货架：出错了",
        .heading = "最后的货架无法继续运行",
        .words = refused ? NotThePlayers(*refused) : PlayersWords(fatal ? fatal->fault : Fault::Other, dataDir),
        .detail = "开发者信息：" + detail,
        .button = "确定"};
    if (!log.empty()) notice.detail += fmt::format("\n这条消息也记在 {}。", Log::OneLine(log.string()));
    return notice;
}

std::string StopText(const std::exception& error, const std::filesystem::path& dataDir,
                     const std::filesystem::path& log) {
    return StopNoticeOf(error, dataDir, log).Whole();
}
