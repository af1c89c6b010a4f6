/*
 * Checks which links the desktop agrees to open and what its opener process is given. A refusal
 * shows at once in what OpenUrl returns, while an opener's failure comes later through the
 * callback, which the first test awaits by polling.
 */
#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/platform/Desktop.h"
#include "playtest/TemporaryFolder.h"
#include "stand_ins/Files.h"

// With a window, the opener's exit status says whether a browser took the link.
TEST(Desktop, ALinkFailsWhenItsOpenerIsMissingOrGivesUp) {
    for (const auto& [opener, fails] : {std::pair{"true", false}, {"false", true}, {"no-such-opener", true}}) {
        Desktop desktop;
        desktop.attached = true;
        desktop.opener = opener;
        bool failed = false;
        desktop.OpenUrl("https://example.org/", [&failed] { failed = true; });
        // The opener that succeeds uses up all 250 polls, at least half a second, which gives a
        // wrong late failure time to show.
        for (int polls = 0; polls < 250 && !failed; ++polls) {
            desktop.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(failed, fails) << opener;
        EXPECT_FALSE(desktop.OpenUrl("file:///etc/passwd", [] { FAIL() << "a refused link is no failed one"; }));
    }
}

TEST(Desktop, AFileLinkMayNameOnlyAFileAmongTheGamesOwn) {
    Desktop desktop;
    EXPECT_FALSE(desktop.OpenUrl(FileUrl("/etc/passwd")));
    desktop.shippedFiles = "/usr/share";
    // In turn: a climb out of the folder, the same with its dots percent-encoded, the folder
    // itself, and a file that does not exist.
    for (const char* elsewhere : {"file:///usr/share/../../etc/passwd", "file:///usr/%2e%2e/etc/passwd",
                                  "file:///usr/share", "file:///usr/share/no-such-file"}) {
        EXPECT_FALSE(desktop.OpenUrl(elsewhere)) << elsewhere;
    }
    desktop.shippedFiles = "/etc";
    EXPECT_TRUE(desktop.OpenUrl(FileUrl("/etc/passwd")));
    // %00 decodes to a zero byte, where a C string would end and leave the name of a real file.
    EXPECT_FALSE(desktop.OpenUrl("file:///etc/passwd%00.html"));
    EXPECT_TRUE(desktop.OpenUrl("file://localhost/etc/passwd"));
    // A browser takes what stands before the first slash for a host, not for a folder of the working one.
    const std::filesystem::path working = std::filesystem::current_path();
    // From the root, etc/passwd read as a relative path would name a real file among the shipped
    // ones, so only the host rule can refuse these links.
    std::filesystem::current_path("/");
    for (const char* hosted : {"file://etc/passwd", "file://evil.example/etc/passwd", "file:etc/passwd"}) {
        EXPECT_FALSE(desktop.OpenUrl(hosted)) << hosted;
    }
    // The working folder belongs to the whole process, so later tests would inherit the change.
    std::filesystem::current_path(working);
    EXPECT_EQ(FileUrl("/a b/货.html"), "file:///a%20b/%E8%B4%A7.html");
}

TEST(Desktop, TheOpenerGetsTheStandardStreamsAlone) {
    const TemporaryFolder folder;
    const std::filesystem::path opener = folder.Path() / "opener", listed = folder.Path() / "descriptors";
    // The script writes its listing beside itself, as opener.fds. The stream is a temporary, so
    // the script is closed before it is run.
    std::ofstream(opener) << "#!/bin/sh\nexec ls -l /proc/self/fd > \"$0.fds\"\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // As a library may leave one, without close-on-exec.
    const int held = open((folder.Path() / "held").c_str(), O_WRONLY | O_CREAT, 0600);

    Desktop desktop;
    desktop.attached = true;
    desktop.opener = opener;
    bool failed = false;
    ASSERT_TRUE(desktop.OpenUrl("https://example.org/", [&failed] { failed = true; }));
    for (int polls = 0; polls < 500 && !std::filesystem::exists(opener.string() + ".fds"); ++polls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The shell creates the file before ls writes to it, so its existence does not mean that the
    // listing is complete.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::string fds = ReadWholeFile(opener.string() + ".fds");
    // Closed only now: had it been closed before the opener started, there would have been nothing
    // to inherit.
    close(held);
    EXPECT_THAT(fds, testing::Not(testing::HasSubstr("held")));
    // The standard streams, and the folder that ls reads.
    EXPECT_EQ(std::ranges::count(fds, '\n'), 5) << fds;
}
