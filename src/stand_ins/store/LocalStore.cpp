#include "stand_ins/store/LocalStore.h"

#include "engine/base/PrivateFiles.h"
#include "stand_ins/Files.h"
#include "stand_ins/RandomHex.h"

namespace {

constexpr size_t kIdLength = 24;

StorePlatform::Answer Failure(std::string message, int code = 1) {
    return {.error = StorePlatform::Error{code, std::move(message)}};
}

}  // namespace

LocalStore::LocalStore(const std::filesystem::path& dataDir, StandInSettings settings)
    : idFile_(dataDir / "stand_ins/store_account"), settings_(std::move(settings)) {
    // An older version left it for all to read, and the game may never ask for it again, for it remembers the id.
    PrivateFiles::Prepare(idFile_, false);
}

void LocalStore::GetAccessToken(Handler done) {
    done(settings_.store_login == "accept" ? Answer{} : Failure("no token is stored"));
}

void LocalStore::Login(Handler done) {
    const Answer user = Account();
    loggedIn_ = !user.error;
    done(user);
}

StorePlatform::Answer LocalStore::Account() const {
    if (settings_.store_login == "cancel") return Failure("the player cancelled", kLoginCancelled);
    if (settings_.store_login == "fail") return Failure("the store is out of reach");
    if (!settings_.store_account.empty()) return {settings_.store_account};

    if (const std::string id = ReadWholeFile(idFile_); id.size() == kIdLength) return {id};
    const std::string id = RandomHex(kIdLength);
    // The game remembers the id too, so a full disk need not keep the player out.
    WriteWholeFile(idFile_, id);
    return {id};
}

void LocalStore::FetchProfile(Handler done) {
    done(loggedIn_ ? Answer{R"({"name":"本机玩家"})"} : Failure("nobody is logged in"));
}
