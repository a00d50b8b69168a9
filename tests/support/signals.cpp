/*
 * Makes test signals as vectors of floats and measures their level, peak, differences and single
 * frequencies. The sine and the frequency measurement both turn a complex phasor by one
 * multiplication per frame. Noise depends only on its arguments, so a test sees the same samples
 * on each run.
 */
#include "tests/support/signals.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

namespace ko::test {
namespace {

// A phasor that turns at `hz`. Far cheaper than a sine per sample where the tests run emulated.
std::complex<double> turn_per_frame(double hz, float rate) { return std::polar(1.0, 2 * std::numbers::pi * hz / rate); }

}  // namespace

signal constant(float level, int frames) { return signal(frames, level); }

// Needs at least one frame, since an empty vector has no front.
signal impulse(int frames, float level) {
    signal samples(frames);
    samples.front() = level;
    return samples;
}

signal sine(double hz, float amplitude, int frames, float rate) {
    const std::complex<double> turn = turn_per_frame(hz, rate);
    std::complex<double> phasor = amplitude;
    signal samples(frames);
    for (float& sample : samples) {
        // The imaginary part starts at 0. At 12000 Hz and a rate of 48000 the phasor makes a
        // quarter turn per frame, which gives 0, a, 0, -a for an amplitude a.
        sample = static_cast<float>(phasor.imag());
        phasor *= turn;
    }
    return samples;
}

signal noise(float amplitude, int frames, unsigned seed) {
    std::mt19937 random(seed);
    signal samples(frames);
    // The cast to int reads the 32 random bits as signed, and 2^-31 scales them to -1 to 1:
    // 0x40000000 gives half the amplitude, 0x80000000 the negative of all of it.
    for (float& sample : samples) sample = static_cast<float>(static_cast<int>(random())) * 0x1p-31f * amplitude;
    return samples;
}

stereo_signal stereo_noise(float amplitude, int frames) {
    // Different seeds keep the two channels from being equal.
    return {noise(amplitude, frames, 1), noise(amplitude, frames, 2)};
}

stereo_signal with_one_bad_sample(float level, float bad, int frames) {
    stereo_signal pair = both(constant(level, frames));
    // Needs more than 10 frames.
    pair.right[10] = bad;
    return pair;
}

signal joined(signal first, signal_span second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

double to_db(double gain) { return 20 * std::log10(gain); }

double rms(signal_span samples) {
    double energy = 0;
    for (const double sample : samples) energy += sample * sample;
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

// Of equal peaks the first counts. An empty span gives 0, which is no valid index, so peak needs
// at least one sample.
int peak_position(signal_span samples) {
    return static_cast<int>(std::ranges::max_element(samples, {}, [](float x) { return std::abs(x); }) -
                            samples.begin());
}

float peak(signal_span samples) { return std::abs(samples[peak_position(samples)]); }

bool all_finite(const stereo_signal& samples) {
    const auto finite = [](float x) { return std::isfinite(x); };
    return std::ranges::all_of(samples.left, finite) && std::ranges::all_of(samples.right, finite);
}

float largest_difference(const stereo_signal& a, const stereo_signal& b) {
    // Infinity fails a comparison with any finite tolerance. Without this check a NaN could get
    // lost in std::max, which compares it as false.
    if (!all_finite(a) || !all_finite(b) || a.frames() != b.frames()) return INFINITY;
    float largest = 0;
    for (int i = 0; i < a.frames(); ++i) {
        largest = std::max({largest, std::abs(a.left[i] - b.left[i]), std::abs(a.right[i] - b.right[i])});
    }
    return largest;
}

double amplitude_at(signal_span samples, double hz, float rate) {
    const auto length = static_cast<double>(samples.size());
    const std::complex<double> turn = turn_per_frame(hz, rate);
    // One full turn over the whole span, which gives the Hann window its single period.
    const std::complex<double> window_turn = turn_per_frame(rate / length, rate);
    std::complex<double> phasor = 1;
    std::complex<double> window = 1;
    std::complex<double> sum;
    for (const double sample : samples) {
        sum += phasor * sample * (1 - window.real());  // Hann, so the length need not hold whole cycles
        phasor *= turn;
        window *= window_turn;
    }
    // The window's weights average 1, so a sine of amplitude 0.5 over 48000 samples sums to about
    // 0.5 * 48000 / 2 = 12000, and 2 * 12000 / 48000 gives 0.5 back. This holds for frequencies
    // well away from 0 and from half the rate.
    return 2 * std::abs(sum) / length;
}

}  // namespace ko::test
