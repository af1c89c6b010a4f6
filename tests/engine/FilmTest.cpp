/*
 * Plays films, whole and damaged, in a scene whose clock the test steps by hand, and looks at the
 * picture in the draw list. Damaged copies go to the test's folder and are loaded by the same
 * route as the real film.
 */
#include <fstream>

#include "engine/draw/DrawList.h"
#include "engine/draw/Picture.h"
#include "engine/scene/Clock.h"
#include "engine/video/Film.h"
#include "support/SceneTest.h"

namespace {

class FilmTest : public SceneTest {
protected:
    std::filesystem::path RealFilm() const { return game.AssetDir() / "Films/IntroMan.ogv"; }

    Film& Play(const std::string& src) {
        auto& film = Load("<Film src=\"" + src + "\"/>").Require<Film>();
        film.Play(1);
        return film;
    }

    // A copy of the real film, spoilt by `damage`.
    Film& PlayDamaged(const std::function<void(std::string&)>& damage) {
        std::ifstream whole(RealFilm(), std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(whole), {});
        damage(bytes);
        // The temporary stream closes the file before Play reads it. The name passed on lacks
        // .ogv, like that of the real film.
        std::ofstream(folder.Path() / "Damaged.ogv", std::ios::binary) << bytes;
        return Play((folder.Path() / "Damaged").string());
    }

    // Throws when nothing is drawn, so each call also demands a picture.
    std::shared_ptr<const Picture> ShownFrame() { return DrawList::Of(game.Root()).Quads().at(0).picture; }
};

TEST_F(FilmTest, ShowsTheSameFrameWhetherOrNotThoseBeforeItWereDrawn) {
    constexpr int kSeconds = 4;
    const Film& film = Play("Films/IntroMan");
    const auto first = ShownFrame();
    // Four seconds must be a multiple of 10 steps, or the film would overshoot the frame compared
    // below.
    for (int step = 0; step < kSeconds * Clock::kStepsPerSecond; step += 10) {
        Steps(10);
        ShownFrame();
    }
    // A second decoder goes straight to the frame, with none before it asked for.
    const auto video = TheoraVideo::Open(RealFilm());
    EXPECT_TRUE(ShownFrame()->pixels == video->FrameAt(kSeconds)->pixels);
    EXPECT_FALSE(ShownFrame()->pixels == first->pixels);

    // If 600 steps were left, the film would still play after 598 and be over after 601.
    Steps(Clock::StepsIn(static_cast<float>(video->Seconds() - kSeconds)) - 2);
    EXPECT_TRUE(film.IsPlaying());
    Steps(3);
    EXPECT_FALSE(film.IsPlaying());
}

TEST_F(FilmTest, OneThatCannotBePlayedIsOverAtOnce) {
    EXPECT_FALSE(Play("Films/Missing").IsPlaying());
    // The first copy is cut off after 100 bytes; the next loses its front half, and with it the
    // headers that open an Ogg stream.
    EXPECT_FALSE(PlayDamaged([](std::string& bytes) { bytes.resize(100); }).IsPlaying());
    EXPECT_FALSE(PlayDamaged([](std::string& bytes) { bytes.erase(0, bytes.size() / 2); }).IsPlaying());
    EXPECT_THAT(DrawList::Of(game.Root()).Quads(), testing::IsEmpty());
}

TEST_F(FilmTest, OneWithAHoleInItPlaysToItsEnd) {
    // Drops the middle half: of 1000 bytes, 250 to 749 go, and the first and last quarters meet.
    const Film& film = PlayDamaged([](std::string& bytes) { bytes.erase(bytes.size() / 4, bytes.size() / 2); });
    EXPECT_TRUE(film.IsPlaying());
    for (int second = 0; second < 30; ++second) {
        Steps(Clock::kStepsPerSecond);
        ShownFrame();
    }
    EXPECT_FALSE(film.IsPlaying());
}

}  // namespace
