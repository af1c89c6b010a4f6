#include "engine/audio/Limiter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

// The look-ahead over which the gain comes down: short enough to keep the attack of a shot, long enough that the dip
// is a smooth curve rather than a step, which would itself be heard as a click.
constexpr float kLookAheadSeconds = 0.002f;
// How long the gain stays down after a peak before it rises: longer than a cycle of the lowest boom, so that the gain
// does not follow its waves and roughen it.
constexpr float kHoldSeconds = 0.05f;
// How fast the gain then rises, as a time constant: slow enough that the music does not swell back audibly between
// shots that come a few a second, quick enough that it is back within a bar.
constexpr float kReleaseSeconds = 0.4f;

constexpr int kTaps = 16;
constexpr std::array kPhases = {0.25, 0.5, 0.75};

// Windowed sinc kernels that interpolate a point between the middle two of kTaps samples, one for each phase.
const auto kKernels = [] {
    std::array<std::array<float, kTaps>, kPhases.size()> kernels{};
    for (size_t phase = 0; phase < kPhases.size(); ++phase) {
        double sum = 0;
        std::array<double, kTaps> taps{};
        for (int tap = 0; tap < kTaps; ++tap) {
            const double t = kPhases[phase] - (tap - (kTaps / 2 - 1));
            const double window = std::pow(std::cos(std::numbers::pi * t / (kTaps + 2)), 2);
            taps[tap] = (t == 0 ? 1 : std::sin(std::numbers::pi * t) / (std::numbers::pi * t)) * window;
            sum += taps[tap];
        }
        for (int tap = 0; tap < kTaps; ++tap) kernels[phase][tap] = static_cast<float>(taps[tap] / sum);
    }
    return kernels;
}();

float Decibels(float factor) {
    return 20 * std::log10(factor);
}

float Factor(float decibels) {
    return std::pow(10.f, decibels / 20);
}

}  // namespace

Limiter::Limiter(int rate)
    : lookAhead_(std::max(1, static_cast<int>(std::lround(kLookAheadSeconds * rate)))),
      hold_(std::max(lookAhead_, static_cast<int>(std::lround(kHoldSeconds * rate)))),
      release_(1 - std::exp(-1 / (kReleaseSeconds * rate))),
      history_(2 * kDetectorDelay * kChannels),
      delayed_((kDetectorDelay + lookAhead_) * kChannels),
      released_(lookAhead_, 1.f),
      releasedSum_(lookAhead_) {}

void Limiter::Process(std::span<float> samples) {
    const size_t frames = samples.size() / kChannels;
    gains_.resize(frames);
    const long historyFrames = 2 * kDetectorDelay, delayedFrames = kDetectorDelay + lookAhead_;
    for (size_t at = 0; at < frames; ++at, ++frame_) {
        float* sample = &samples[at * kChannels];
        std::copy_n(sample, kChannels, &history_[(frame_ % historyFrames) * kChannels]);
        std::copy_n(sample, kChannels, &delayed_[(frame_ % delayedFrames) * kChannels]);

        // The frame that the detector has all it needs of is kDetectorDelay old; the gain that covers it is known once
        // the look-ahead has passed over it, and the frame comes out then.
        gain_ = std::min(Held(Wanted(Peak())), gain_ + (1 - gain_) * release_);
        float& oldest = released_[frame_ % lookAhead_];
        releasedSum_ += gain_ - oldest;
        oldest = gain_;
        const auto gain = std::min(1.f, static_cast<float>(releasedSum_ / lookAhead_));

        const float* out = &delayed_[((frame_ + 1) % delayedFrames) * kChannels];
        for (int channel = 0; channel < kChannels; ++channel) sample[channel] = out[channel] * gain;
        gains_[at] = gain;
    }
}

// The highest level at the frame under the detector and between it and its neighbours on either side: what lies
// between it and the frame before was found at that frame.
float Limiter::Peak() {
    const long historyFrames = 2 * kDetectorDelay;
    float after = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        const auto at = [&](int tap) { return history_[((frame_ + 1 + tap) % historyFrames) * kChannels + channel]; };
        constexpr int kMiddle = kTaps / 2 - 1;  // the tap of the frame under the detector
        after = std::max({after, std::abs(at(kMiddle)), std::abs(at(kMiddle + 1))});
        for (const auto& kernel : kKernels) {
            float point = 0;
            for (int tap = 0; tap < kTaps; ++tap) point += kernel[tap] * at(tap);
            after = std::max(after, std::abs(point));
        }
    }
    return std::max(after, std::exchange(between_, after));
}

// The gain that brings a peak down to the knee's curve: untouched under the knee, then bending smoothly towards the
// ceiling, which no peak however high reaches.
float Limiter::Wanted(float peak) const {
    const float knee = kCeiling - kKnee;
    if (peak <= Factor(knee)) return 1;
    const float level = Decibels(peak);
    return Factor(kCeiling - kKnee * std::exp(-(level - knee) / kKnee) - level);
}

// The lowest wanted gain over the hold, kept as the gains that a later one has not undercut.
float Limiter::Held(float wanted) {
    while (!lowest_.empty() && lowest_.back().second >= wanted) lowest_.pop_back();
    lowest_.emplace_back(frame_, wanted);
    while (lowest_.front().first <= frame_ - hold_) lowest_.pop_front();
    return lowest_.front().second;
}
