#pragma once

#include <cstddef>
#include <deque>
#include <span>
#include <utility>
#include <vector>

// Holds the mixed sound under full scale. Each clip is mastered with headroom, but a shot over a loud bar of the
// music, with three more battle sounds on top, adds up past it, and a sum that clips crackles. So the limiter looks at
// each peak a moment before it plays, between the samples as well as at them, brings the gain down over that moment and
// lets it back up slowly: a dip of the gain short and smooth enough to pass unheard, where a clip is heard as a click.
// Below its knee it leaves the sound exactly as it was.
class Limiter {
public:
    static constexpr int kChannels = 2;
    // The highest peak let through, in dB under full scale, and the width of the knee under it where the gain starts
    // to come down.
    static constexpr float kCeiling = -1.0f, kKnee = 1.0f;

    explicit Limiter(int rate);

    // Interleaved samples, one frame a sample of each channel, limited in place. They come out Latency() frames late.
    void Process(std::span<float> samples);
    int Latency() const { return kDetectorDelay + lookAhead_ - 1; }
    // The gain given to each frame of the last Process(), as a factor.
    std::span<const float> Gains() const { return gains_; }

private:
    // The peak between two samples is found by interpolating three points between them, from this many on each side.
    static constexpr int kDetectorDelay = 8;

    float Peak();
    float Wanted(float peak) const;
    float Held(float wanted);

    int lookAhead_, hold_;
    float release_;
    long frame_ = 0;
    std::vector<float> history_;                 // the last 2 * kDetectorDelay frames, for the detector, round a ring
    std::vector<float> delayed_;                 // the frames on their way out, round a ring
    std::deque<std::pair<long, float>> lowest_;  // the wanted gains of the hold that can still be its lowest
    std::vector<float> released_;                // the released gains of the look-ahead, round a ring
    double releasedSum_ = 0;
    float between_ = 0;  // the peak between the frame under the detector and the one before it
    float gain_ = 1;
    std::vector<float> gains_;
};
