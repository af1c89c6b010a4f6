#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Mixer.h"
#include "support/SceneTest.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = Limiter::kChannels;

// The highest level of interleaved samples between them as well as at them, in dB under full scale: eight points to
// each sample, through a windowed sinc of 64 taps, wherever a sample stands within 6 dB of the highest.
float TruePeak(const std::vector<float>& samples) {
    constexpr int kTaps = 64, kPoints = 8;
    static const auto kKernels = [] {
        std::array<std::array<double, kTaps>, kPoints> kernels{};
        for (int point = 1; point < kPoints; ++point) {
            double sum = 0;
            for (int tap = 0; tap < kTaps; ++tap) {
                const double t = static_cast<double>(point) / kPoints - (tap - kTaps / 2 + 1);
                const double window =
                    std::cyl_bessel_i(0, 8 * std::sqrt(1 - std::pow(t / (kTaps / 2), 2))) / std::cyl_bessel_i(0, 8.0);
                sum += kernels[point][tap] = std::sin(std::numbers::pi * t) / (std::numbers::pi * t) * window;
            }
            for (double& weight : kernels[point]) weight /= sum;
        }
        return kernels;
    }();
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    const long frames = static_cast<long>(samples.size()) / kChannels;
    for (long frame = kTaps / 2; frame + kTaps / 2 < frames; ++frame) {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (std::abs(samples[frame * kChannels + channel]) < peak / 2) continue;
            for (int point = 1; point < kPoints; ++point) {
                double sum = 0;
                for (int tap = 0; tap < kTaps; ++tap) {
                    sum += kKernels[point][tap] * samples[(frame - kTaps / 2 + 1 + tap) * kChannels + channel];
                }
                peak = std::max(peak, static_cast<float>(std::abs(sum)));
            }
        }
    }
    return 20 * std::log10(peak);
}

float Reduction(float gain) {
    return -20 * std::log10(gain);
}

// The gain reduction, in dB, that the frames stay under for that share of the time.
float ReductionAtShare(std::vector<float> gains, double share) {
    const auto at = gains.begin() + static_cast<long>(share * static_cast<double>(gains.size() - 1));
    std::nth_element(gains.begin(), at, gains.end(), std::greater<>());
    return Reduction(*at);
}

// A tone in both channels, with its peak at `level` dB.
std::vector<float> Tone(float frequency, float level, float seconds, float phase = 0) {
    std::vector<float> samples;
    const float amplitude = std::pow(10.f, level / 20);
    for (int frame = 0; frame < static_cast<int>(seconds * kRate); ++frame) {
        const float sample = amplitude * std::sin(2 * std::numbers::pi_v<float> * frequency * frame / kRate + phase);
        samples.insert(samples.end(), kChannels, sample);
    }
    return samples;
}

std::vector<float> Silence(float seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * kRate) * kChannels);
}

std::vector<float> Then(std::vector<float> first, const std::vector<float>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

struct Limited {
    std::vector<float> samples, gains;
};

// Through a new limiter, in buffers of the device's size, and as much silence after to let the last frames out.
Limited Limit(std::vector<float> samples) {
    Limiter limiter(kRate);
    samples = Then(std::move(samples), Silence(0.01f));
    Limited limited{samples, {}};
    for (size_t at = 0; at < limited.samples.size(); at += 1024 * kChannels) {
        const auto buffer =
            std::span(limited.samples).subspan(at, std::min<size_t>(1024 * kChannels, samples.size() - at));
        limiter.Process(buffer);
        limited.gains.insert(limited.gains.end(), limiter.Gains().begin(), limiter.Gains().end());
    }
    return limited;
}

TEST(LimiterTest, HoldsEveryPeakUnderTheCeilingThoughItLiesBetweenSamplesOrComesAlone) {
    // A lone click, after silence, is caught by the look-ahead; a tone at a quarter of the rate, a quarter of a cycle
    // off the samples, peaks 3 dB over every one of them; a low boom's waves do not shake the gain.
    const std::vector<float> click = [] {
        auto samples = Silence(0.2f);
        samples[4410 * kChannels] = samples[4410 * kChannels + 1] = 2;
        return samples;
    }();
    const struct {
        const char* what;
        std::vector<float> samples;
    } cases[] = {
        {"a tone 6 dB over full scale", Tone(997, 6, 0.5f)},
        {"a high tone peaking between its samples", Tone(kRate / 4.f, 1.5f, 0.3f, std::numbers::pi_v<float> / 4)},
        {"a lone click", click},
        {"a low boom", Then(Tone(40, -6, 0.3f), Tone(40, 4, 0.6f))},
    };
    for (const auto& [what, samples] : cases) {
        SCOPED_TRACE(what);
        EXPECT_GT(TruePeak(samples), -0.5f) << "the case needs no limiting";
        const Limited limited = Limit(samples);
        EXPECT_LT(TruePeak(limited.samples), -0.5f);
        // No step in the gain that would be heard as a click of its own, and no swell back that would be heard as
        // the sound pumping: down over a millisecond or more, up by no more than a decibel in 10 ms.
        for (size_t frame = 1; frame < limited.gains.size(); ++frame) {
            ASSERT_LT(Reduction(limited.gains[frame]) - Reduction(limited.gains[frame - 1]), 0.25f) << frame;
            if (frame >= 441) {
                ASSERT_LT(Reduction(limited.gains[frame - 441]) - Reduction(limited.gains[frame]), 1) << frame;
            }
        }
    }
}

TEST(LimiterTest, LeavesSoundUnderItsKneeAsItWasAndComesBackToItAfterAPeak) {
    Limiter limiter(kRate);
    const std::vector<float> quiet = Tone(440, Limiter::kCeiling - Limiter::kKnee - 0.1f, 0.2f);
    const std::vector<float> sound = Then(Then(quiet, Tone(997, 3, 0.05f)), Then(Silence(2), quiet));
    const Limited limited = Limit(sound);
    const size_t latency = static_cast<size_t>(limiter.Latency()) * kChannels;
    // Before the peak: exactly what came in, later by the latency.
    for (size_t at = 0; at + latency < quiet.size() - 2 * latency; ++at)
        ASSERT_EQ(limited.samples[at + latency], sound[at]);
    // Two seconds after it, the gain is all but whole again.
    const size_t after = (sound.size() - quiet.size()) / kChannels;
    for (size_t frame = after; frame < sound.size() / kChannels; ++frame)
        ASSERT_LT(Reduction(limited.gains[frame]), 0.05f);
}

std::shared_ptr<const AudioClip> Clip(std::string_view name) {
    return AudioClip::Load("Music/" + std::string(name));
}

// The sound device, SDL's disk driver writing to a file, and what the mixer summed and the gains the limiter gave, as
// they went to it.
class Recording {
public:
    Recording() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        auto opened = Mixer::Open();
        if (!opened) throw std::runtime_error("no disk sound device");
        mixer_ = &game_.Adopt(std::move(opened));
        mixer_->Listen([this](std::span<const float> sum, std::span<const float>, std::span<const float> given) {
            mixed.insert(mixed.end(), sum.begin(), sum.end());
            gains.insert(gains.end(), given.begin(), given.end());
        });
    }

    // Closes the device, and gives what it was sent.
    std::vector<float> Stop() {
        mixer_->Listen(nullptr);
        game_.Drop<Mixer>();
        std::ifstream file(file_, std::ios::binary);
        std::vector<float> heard(std::filesystem::file_size(file_) / sizeof(float));
        file.read(reinterpret_cast<char*>(heard.data()), static_cast<std::streamsize>(heard.size() * sizeof(float)));
        return heard;
    }

    std::vector<float> mixed, gains;

private:
    TemporaryFolder folder_;
    std::filesystem::path file_ = folder_.Path() / "sound.raw";
    Game game_{{.dataDir = folder_.Path(), .seed = 1}};
    Mixer* mixer_ = nullptr;
};

// A night at its busiest, played through the sound device and recorded from it: the night's music, every battle
// sound in play at once, as eight or more defenders keep them, a coin for each kill, and a skill or a rocket every 5 s,
// more often than their cool-down lets a player cast them.
TEST(MixerTest, KeepsABusyNightUnderFullScaleWithTheGainSeldomDown) {
    constexpr auto kStretch = std::chrono::seconds(30);
    Recording recording;
    AudioSource music, effects;
    std::array<AudioSource, 4> battle;  // as many as the night keeps for its shots and hits
    music.SetVolume(0.9f);
    effects.SetVolume(0.7f);
    for (AudioSource& source : battle) source.SetVolume(0.5f);
    const std::array shots = {Clip("炮弹发射"), Clip("弓箭受击"), Clip("弓箭发射"), Clip("炮弹受击"), Clip("弓箭发射")};
    const std::array skills = {Clip("技能1击退"), Clip("技能2闪电麻痹"), Clip("技能3火焰攻击")};
    const auto coin = Clip("获得金币");
    music.Play(Clip("战斗BGM"), true);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    std::array<Clock::time_point, battle.size()> idleAt{};
    Clock::time_point nextSkill = start + std::chrono::seconds(2), nextCoin = start + std::chrono::seconds(3);
    for (size_t shot = 0, skill = 0; Clock::now() < start + kStretch;
         std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
        for (size_t source = 0; source < battle.size(); ++source) {
            if (Clock::now() < idleAt[source]) continue;
            const auto& played = shots[shot++ % shots.size()];
            battle[source].Play(played);
            idleAt[source] = Clock::now() +
                             std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(played->seconds));
        }
        if (Clock::now() >= nextSkill) {
            effects.PlayOneShot(skills[skill++ % skills.size()]);
            nextSkill += std::chrono::seconds(5);
        }
        if (Clock::now() >= nextCoin) {
            effects.PlayOneShot(coin);
            nextCoin += std::chrono::milliseconds(1500);
        }
    }
    const std::vector<float> heard = recording.Stop();
    ASSERT_GT(heard.size(), kRate * kChannels * 20);
    EXPECT_GT(TruePeak(recording.mixed), 0) << "the stretch is not busy enough to need the limiter";
    EXPECT_LT(TruePeak(heard), -0.5f);
    EXPECT_LT(ReductionAtShare(recording.gains, 0.99), 3);
}

// Archers who loose in the same frame start the same clip together. Three of them are as loud as three shots heard
// apart, 4.8 dB over one, and not one shot at three times its amplitude, 9.5 dB over it.
TEST(MixerTest, HearsAClipStartedTogetherBySeveralSourcesAsLoudAsThatManyHeardApart) {
    Recording recording;
    const auto shot = Clip("弓箭发射");
    std::array<AudioSource, 3> archers;
    for (AudioSource& archer : archers) archer.SetVolume(0.5f);
    archers[0].Play(shot);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    for (AudioSource& archer : archers) archer.Play(shot);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    recording.Stop();

    // The two volleys, as the runs of sound with silence between them.
    std::vector<float> peaks;
    long quietSince = 0;
    for (long frame = 0; frame < static_cast<long>(recording.mixed.size()) / kChannels; ++frame) {
        const float level =
            std::max(std::abs(recording.mixed[frame * kChannels]), std::abs(recording.mixed[frame * kChannels + 1]));
        if (level < 1e-4f) continue;
        if (peaks.empty() || frame - quietSince > kRate / 5) peaks.push_back(0);
        peaks.back() = std::max(peaks.back(), level);
        quietSince = frame;
    }
    ASSERT_EQ(peaks.size(), 2u);
    EXPECT_NEAR(20 * std::log10(peaks[1] / peaks[0]), 10 * std::log10(3.f), 0.5f);
}

}  // namespace
