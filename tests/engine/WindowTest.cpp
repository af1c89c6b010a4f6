#include <array>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/draw/DrawList.h"
#include "engine/platform/GameWindow.h"
#include "engine/scene/Clock.h"
#include "playtest/Screen.h"
#include "support/PlayTest.h"

namespace {

// What the video and sound drivers keep at the end is theirs, and is not counted as leaked.
class VideoDriverAllocations {
public:
    VideoDriverAllocations() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~VideoDriverAllocations() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    VideoDriverAllocations(const VideoDriverAllocations&) = delete;
    VideoDriverAllocations& operator=(const VideoDriverAllocations&) = delete;
};

using namespace std::chrono_literals;
using News = GameWindow::News;

// The real window, drawn offscreen, playing in real time what Play has set up. A player leaves it in three ways, and
// comes back to it in the three opposite ones. A game ends once its window is closed, so each way has a game of its
// own; the window is one for the whole test, as for the player.
class WindowTest : public PlayTest {
protected:
    static constexpr std::array<std::pair<News, News>, 3> kAway = {
        {{News::FocusLost, News::FocusGained}, {News::Minimised, News::Restored}, {News::Hidden, News::Shown}}};

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "none", 1);
        PlayTest::SetUp();
        const VideoDriverAllocations drivers;
        window_.emplace("最后的货架");
    }
    void TearDown() override {
        window_.reset();
        PlayTest::TearDown();
    }

    // Runs the window with `away` told before it starts, tells it `back` after a second, if it is given, and closes it
    // half a second later. Returns the real steps that the game took.
    std::int64_t RunWindow(News away, std::optional<News> back = {}) {
        const std::int64_t before = Clock::RealSteps();
        window_->Post(away);
        std::thread teller([&] {
            std::this_thread::sleep_for(1s);
            if (back) window_->Post(*back);
            std::this_thread::sleep_for(500ms);
            window_->Post(News::Closed);
        });
        {
            const VideoDriverAllocations drivers;  // the sound driver is probed at each run
            window_->Run(Game::Current());
        }
        teller.join();
        return Clock::RealSteps() - before;
    }

    // Nothing steps while the window is away, however it went away: the clock, the waves, the kills and the events
    // stand as they were, and closing it still ends the game.
    void ExpectStillWhileAway(const std::function<void()>& setUp) {
        for (const auto& [away, back] : kAway) {
            setUp();
            const std::vector<std::string> shown = Screen::Texts();
            EXPECT_EQ(RunWindow(away), 0);
            EXPECT_EQ(Screen::Texts(), shown);
        }
    }

    std::optional<GameWindow> window_;
};

TEST_F(WindowTest, ADayStandsStillWhileTheWindowIsAway) {
    ExpectStillWhileAway([this] {
        Enter(R"("Battle_Time": 90000)");
        play->Wait(3);
    });
}

TEST_F(WindowTest, ANightStandsStillWhileTheWindowIsAway) {
    ExpectStillWhileAway([this] {
        Enter(R"("CurrentDay": 1, "Is_Battle": true)");
        play->Tap("Btn_Battle");
        play->Tap("MonsterView/Btn_Start");
        play->Wait(35);  // the monsters are in reach
    });
}

// On return it goes on from where it was: the steps are those of the time since, not of the time away.
TEST_F(WindowTest, OnReturnTheGameGoesOnWithNothingCaughtUp) {
    for (const auto& [away, back] : kAway) {
        Enter(R"("Battle_Time": 90000)");
        const std::int64_t steps = RunWindow(away, back);
        EXPECT_GT(steps, 0);
        EXPECT_LT(steps, Clock::kStepsPerSecond) << "the second away was caught up";
    }
}

// A screen that waits for the player moves only by its idle movement, so it changes at that pace and no faster, and
// it does change: the title's fire, flag and sign, the nightfall caption and the empty shelves' breath.
TEST_F(PlayTest, AWaitingScreenChangesOnlyAtThePaceOfIdleMovement) {
    const auto changes = [this] {
        int count = 0;
        DrawList shown = DrawList::Of(Game::Current().Root());
        for (int step = 0; step < 2 * Clock::kStepsPerSecond; ++step) {
            play->Step();
            DrawList frame = DrawList::Of(Game::Current().Root());
            if (frame != shown) ++count;
            shown = std::move(frame);
        }
        return count;
    };
    const int most = 2 * Clock::kStepsPerSecond / Clock::kIdleStepsPerChange;
    Launch(Offline(PastTutorial(R"("CurrentDay": 1, "Is_Battle": true, "MarketLevel": 50)")));
    play->Wait(1);
    EXPECT_THAT(changes(), testing::AllOf(testing::Gt(0), testing::Le(most))) << "the title";
    play->Tap("BtnLogin");
    play->Until("Btn_Battle");
    play->Wait(5);  // after the alarm's red pulses
    EXPECT_THAT(changes(), testing::AllOf(testing::Gt(0), testing::Le(most))) << "the nightfall screen";
}

}  // namespace
