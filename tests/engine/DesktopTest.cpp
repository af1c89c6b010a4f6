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
