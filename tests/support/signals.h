// Test signals, and measurements of them.
#pragma once

#include <span>
#include <vector>

namespace ko::test {

constexpr float default_rate = 48000;

using signal = std::vector<float>;
using signal_span = std::span<const float>;

struct stereo_signal {
    signal left;
    signal right;

    int frames() const { return static_cast<int>(left.size()); }
    friend bool operator==(const stereo_signal&, const stereo_signal&) = default;
};

inline stereo_signal both(const signal& mono) { return {mono, mono}; }
inline int frames_in(double seconds, float rate = default_rate) { return static_cast<int>(seconds * rate + 0.5); }

signal constant(float level, int frames);
signal impulse(int frames, float level = 1);
signal sine(double hz, float amplitude, int frames, float rate = default_rate);
signal noise(float amplitude, int frames, unsigned seed = 1);
stereo_signal stereo_noise(float amplitude, int frames);
// A steady pair with one sample of `bad` in its right channel, as a faulty source upstream may send.
stereo_signal with_one_bad_sample(float level, float bad, int frames = 100);
signal joined(signal first, signal_span second);

inline signal_span last(signal_span samples, int frames) { return samples.last(frames); }
double to_db(double gain);
double rms(signal_span samples);
float peak(signal_span samples);
int peak_position(signal_span samples);
bool all_finite(const stereo_signal& samples);
float largest_difference(const stereo_signal& a, const stereo_signal& b);

// The amplitude of the component at one frequency.
double amplitude_at(signal_span samples, double hz, float rate = default_rate);

}  // namespace ko::test
