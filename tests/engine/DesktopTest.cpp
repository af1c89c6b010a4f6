#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/platform/Desktop.h"

// With a window, the opener's exit status says whether a browser took the link.
TEST(Desktop, ALinkFailsWhenItsOpenerIsMissingOrGivesUp) {
    for (const auto& [opener, fails] : {std::pair{"true", false}, {"false", true}, {"no-such-opener", true}}) {
        Desktop desktop;
        desktop.attached = true;
        desktop.opener = opener;
        bool failed = false;
        desktop.OpenUrl("https://example.org/", [&failed] { failed = true; });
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
    for (const char* elsewhere : {"file:///usr/share/../../etc/passwd", "file:///usr/%2e%2e/etc/passwd",
                                  "file:///usr/share", "file:///usr/share/no-such-file"}) {
        EXPECT_FALSE(desktop.OpenUrl(elsewhere)) << elsewhere;
    }
    desktop.shippedFiles = "/etc";
    EXPECT_TRUE(desktop.OpenUrl(FileUrl("/etc/passwd")));
    EXPECT_EQ(FileUrl("/a b/货.html"), "file:///a%20b/%E8%B4%A7.html");
}
