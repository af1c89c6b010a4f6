#include "engine/base/PrivateFiles.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Errors.h"

namespace fs = std::filesystem;

namespace PrivateFiles {
namespace {

constexpr mode_t kFolderMode = 0700, kFileMode = 0600;

// What lies at `file`, through a link: false when nothing does.
bool Look(const fs::path& file, struct stat& status) {
    if (lstat(file.c_str(), &status) != 0) return false;
    // A link that loops or leads nowhere is odd, and so is one that cannot be followed.
    if (S_ISLNK(status.st_mode) && stat(file.c_str(), &status) != 0) status.st_mode = S_IFLNK;
    return true;
}

std::string UserName(uid_t user) {
    std::vector<char> room(4096);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(user, &entry, room.data(), room.size(), &found) == 0 && found) return found->pw_name;
    return std::to_string(user);
}

}  // namespace

void MakeFolder(const fs::path& folder, bool own) {
    fs::path made;
    for (const fs::path& part : fs::absolute(folder)) {
        made /= part;
        if (mkdir(made.c_str(), kFolderMode) != 0 && errno != EEXIST) {
            throw std::runtime_error("The data folder " + folder.string() + " cannot be made: " + std::strerror(errno));
        }
    }
    // Only a folder of the player's: another user's is refused, and never loosened or tightened for them.
    struct stat status {};
    if (own && stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid()) {
        chmod(folder.c_str(), kFolderMode);
    }
}

namespace {

[[noreturn]] void Refuse(const fs::path& path, const struct stat& status, NotThePlayersError::Why why,
                         std::string_view reason) {
    throw NotThePlayersError(fmt::format("{} {}", path.string(), reason), path, UserName(status.st_uid),
                             UserName(geteuid()), why);
}

// Another user may rename what lies in `folder`, and so put a folder of theirs in the place of one of the player's
// between the look and its use: a folder that is neither root's nor the player's, or one that others may write to
// unless it is sticky, as /tmp is, where only the owner of an entry may rename it.
void RefuseMovers(const fs::path& folder) {
    for (fs::path above = folder.parent_path(); !above.empty(); above = above.parent_path()) {
        struct stat status {};
        if (stat(above.c_str(), &status) != 0) return;
        const bool othersMayWrite = (status.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (status.st_mode & S_ISVTX) == 0;
        if ((status.st_uid != 0 && status.st_uid != geteuid()) || othersMayWrite) {
            Refuse(above, status, NotThePlayersError::Why::OthersMayMoveIt, "lets other users rename what is in it");
        }
        if (above == above.root_path()) return;
    }
}

}  // namespace

void RefuseStrangers(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return;
    using Why = NotThePlayersError::Why;
    if (status.st_uid != geteuid()) Refuse(path, status, Why::AnotherOwner, "belongs to " + UserName(status.st_uid));
    if (S_ISDIR(status.st_mode) && (status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        Refuse(path, status, Why::OthersMayWrite, "may be written by other users");
    }
    if (access(path.c_str(), S_ISDIR(status.st_mode) ? R_OK | X_OK : R_OK) != 0) {
        Refuse(path, status, Why::Unreadable, fmt::format("cannot be read: {}", std::strerror(errno)));
    }
    if (S_ISDIR(status.st_mode)) {
        // Both the folders that the name passes through and those that its links lead through.
        RefuseMovers(fs::absolute(path).lexically_normal());
        std::error_code odd;
        if (const fs::path real = fs::canonical(path, odd); !odd) RefuseMovers(real);
    }
}

void RefuseHidden(const fs::path& link) {
    struct stat status {};
    if (lstat(link.c_str(), &status) != 0 || !S_ISLNK(status.st_mode) || stat(link.c_str(), &status) == 0 ||
        errno != EACCES) {
        return;
    }
    std::error_code failed;
    const fs::path leadsTo = fs::read_symlink(link, failed);
    const fs::path target = failed ? link : (link.parent_path() / leadsTo).lexically_normal();
    // The owner of the folder that keeps the player out, the nearest to the file that can be looked at.
    for (fs::path above = target.parent_path(); !above.empty(); above = above.parent_path()) {
        if (stat(above.c_str(), &status) == 0) {
            Refuse(target, status, NotThePlayersError::Why::Unreadable, "lies in a folder that may not be searched");
        }
        if (above == above.root_path()) break;
    }
}

bool IsOdd(const fs::path& file) {
    struct stat status {};
    if (!Look(file, status)) return errno != ENOENT;
    return !S_ISREG(status.st_mode);
}

bool Prepare(const fs::path& file, bool create) {
    struct stat status {};
    if (Look(file, status)) {
        if (!S_ISREG(status.st_mode)) return false;
        // Takes away what others may do, and nothing that the owner chose.
        chmod(file.c_str(), status.st_mode & kFileMode);
    } else if (create && errno == ENOENT) {
        // Never through a link, nor onto a pipe that takes the file's place meanwhile.
        const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
        if (descriptor >= 0) close(descriptor);
    }
    return true;
}

void Reclaim(const fs::path& file) {
    struct stat status {};
    if (lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode)) chmod(file.c_str(), kFileMode);
}

}  // namespace PrivateFiles
