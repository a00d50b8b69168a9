#pragma once

#include <algorithm>
#include <array>
#include <memory>

#include "core/effect.h"
#include "dsp/float4.h"

namespace ko::reverb {

// A ring of samples, read before the frame's own sample is written.
class delay_line {
public:
    delay_line() = default;
    explicit delay_line(int length) : storage_(std::make_unique<float[]>(length + 1)), length_(length) {}

    int length() const { return length_; }

    void clear() {
        if (storage_) std::fill_n(storage_.get(), length_ + 1, 0.0f);
    }

    // The samples written `delay` + 1 and `delay` frames ago, side by side. The delay lies in 0..length.
    const float* neighbours(int delay) const {
        const int position = index_ - delay;
        return &storage_[position < 0 ? position + length_ : position];
    }

    void write(float sample) {
        storage_[++index_] = sample;
        if (index_ < length_) return;
        storage_[0] = sample;
        index_ = 0;
    }

private:
    std::unique_ptr<float[]> storage_;  // a copy of the ring's last sample, then the ring
    int length_ = 0;
    int index_ = 0;
};

// The lines of both channels, for signals in lanes 0 and 1.
struct line_pair {
    std::array<delay_line, stereo> lines;

    void clear() {
        for (delay_line& line : lines) line.clear();
    }

    // Interpolates linearly, at the delays `whole` + `fraction`.
    float4 read(const int* whole, float4 fraction) const {
        const float4 both = low_halves(float4::load_pair(lines[0].neighbours(whole[0])),
                                       float4::load_pair(lines[1].neighbours(whole[1])));
        const float4 newer = both.shuffled<1, 3, 1, 3>();
        return newer + (both.shuffled<0, 2, 0, 2>() - newer) * fraction;
    }

    void write(float4 frame) {
        lines[0].write(frame[0]);
        lines[1].write(frame[1]);
    }
};

// Four delays in frames, taken apart for line_pair::read().
struct split_delays {
    float4 fraction;
    int whole[4] = {};

    split_delays() = default;
    explicit split_delays(float4 delays) : fraction(delays - trunc(delays)) { delays.store_truncated(whole); }
};

// New lines for a pair that is in use. They are allocated before the lock is taken, and the old ones are released when
// this goes, after it: processing never waits for the heap.
class replacement_lines {
public:
    // A line whose length stays keeps ringing.
    void prepare(const line_pair& current, int channel, int length) {
        replaces_[channel] = length != current.lines[channel].length();
        if (replaces_[channel] && length > 0) spare_.lines[channel] = delay_line(length);
    }

    void swap_into(line_pair& current) {
        for (int channel = 0; channel < stereo; ++channel) {
            if (replaces_[channel]) std::swap(current.lines[channel], spare_.lines[channel]);
        }
    }

private:
    line_pair spare_;
    std::array<bool, stereo> replaces_{};
};

}  // namespace ko::reverb
