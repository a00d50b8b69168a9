// What each effect costs, as a library called through its replacing entry at 48 kHz, and what its editor costs.
//
//   bench.exe [--once] [EFFECT...]
//
// Machines vary, so the unit is a yardstick timed in the same run: one frame of a stereo one-pole filter.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

#include "core/files.h"
#include "tests/support/win32/editor_window.h"
#include "tests/support/win32/library_path.h"

namespace ko::test {
namespace {

constexpr int frames = 8192;
constexpr float minus_12_db = 0.25f;
int runs = 100;

template <class Work>
double best_ns_per_frame(Work work, int tries = runs) {
    std::chrono::duration<double, std::nano> best = std::chrono::hours(1);
    for (int run = 0; run < tries; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
    }
    return best.count() / frames;
}

double one_pole_ns(const stereo_signal& input) {
    return best_ns_per_frame([&] {
        float left = 0;
        float right = 0;
        for (int i = 0; i < frames; ++i) {
            left += 0.01f * (input.left[i] - left);
            right += 0.01f * (input.right[i] - right);
            asm volatile("" : "+x"(left), "+x"(right));  // keeps the loop, and keeps it scalar
        }
    });
}

struct scenario {
    int block_frames = 256;
    int tries = runs;
    bool moving = false;
};

double cost_ns(const test_host& host, stereo_signal input, scenario how = {}) {
    stereo_signal output = input;
    int turn = 0;
    const auto play = [&] {
        for (int at = 0; at < frames; at += how.block_frames) {
            float* inputs[] = {input.left.data(), input.right.data(), nullptr, nullptr};
            float* outputs[] = {output.left.data(), output.right.data()};
            for (int channel = 0; channel < 2; ++channel) inputs[channel] += at;
            host.record().process_replacing(&host.record(), inputs, outputs, how.block_frames);
        }
    };
    if (!how.moving) return best_ns_per_frame(play, how.tries);

    // Every parameter is nudged before each run, which is shorter than any ramp.
    double best = INFINITY;
    for (int run = 0; run < how.tries; ++run) {
        const float nudge = ++turn % 2 ? 0.01f : -0.01f;
        for (int i = 0; i < host.record().parameter_count; ++i) host.set(i, host.get(i) + nudge);
        best = std::min(best, best_ns_per_frame(play, 1));
    }
    return best;
}

// Over a sample of random settings, many of them at an end of the range.
double heaviest_ns(const std::string& effect, const stereo_signal& input) {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> position(-0.5f, 1.5f);
    double heaviest = 0;
    for (int setting = 0; setting <= runs / 4; ++setting) {
        const test_host host(effect);
        for (int i = 0; i < host.record().parameter_count; ++i) host.set(i, position(random));
        heaviest = std::max(heaviest, cost_ns(host, input, {.tries = runs / 10 + 1}));
    }
    return heaviest;
}

void print_row(const std::string& effect, const stereo_signal& input, double unit_ns) {
    const test_host host(effect);
    const double plain = cost_ns(host, input);
    const double short_blocks = cost_ns(host, input, {.block_frames = 16});
    const double silence = cost_ns(host, both(constant(0, frames)));
    const double moving = cost_ns(host, input, {.moving = true});
    std::printf("| %-10s | %8.2f | %8.2f | %8.2f | %12.2f | %8.2f |\n", effect.c_str(), plain / unit_ns,
                heaviest_ns(effect, input) / unit_ns, moving / unit_ns, short_blocks / unit_ns, silence / unit_ns);
}

template <class Work>
double time_ms(Work work, int tries = 1) {
    return best_ns_per_frame(work, tries) * frames * 1e-6;
}

void remove_files(const std::string& folder) {
    for (const folder_entry& entry : read_folder(folder, "*.*")) {
        entry.is_folder ? remove_files(folder + entry.name + path_separator()) : remove_file(folder + entry.name);
    }
}

// The bytes in use on the C runtime's heap, which this program shares with the libraries.
double heap_kb() {
    double bytes = 0;
    for (_HEAPINFO block{}; _heapwalk(&block) == _HEAPOK;) {
        if (block._useflag == _USEDENTRY) bytes += static_cast<double>(block._size);
    }
    return bytes / 1000;
}

// What a further instance takes with its editor closed, once the host has set `rate_hz`.
double instance_kb(const std::string& effect, float rate_hz) {
    const double before = heap_kb();
    const test_host further(effect, rate_hz);
    return heap_kb() - before;
}

void print_editor_row(const std::string& effect, const stereo_signal& input) {
    remove_files(create_subfolders(product_folder(folder_scope::all_users).value(), bitmap_cache_folder()));
    const test_host host(effect);
    const auto open_and_close = [&] { const editor_window window(host); };
    const double first_open = time_ms(open_and_close);
    const double reopen = time_ms(open_and_close, runs / 10 + 1);

    const editor_window window(host);
    int step = 0;
    const auto turn_knob = [&] {
        host.set(0, ++step % 2 ? 0.4f : 0.5f);
        window.idle();
    };
    const double knob = time_ms(turn_knob, runs);

    // The mean while the meters jump up and fall back.
    const int meter_frames = runs / 5 + 1;
    double meter = 0;
    for (int frame = 0; frame < meter_frames; ++frame) {
        host.process(frame % 4 == 0 ? input : both(constant(0, 1600)));
        Sleep(34);
        meter += time_ms([&] { window.idle(); }) / meter_frames;
    }

    // Delay lines grow with the sample rate and nothing else does, so twice the rate tells them apart.
    const double instance = instance_kb(effect, 48000);
    const double delay_lines = instance_kb(effect, 96000) - instance;
    std::printf("| %-10s | %6.1f | %6.1f | %6.2f | %6.2f | %6.0f | %6.0f | %6zu |\n", effect.c_str(), first_open,
                reopen, knob, meter, instance - delay_lines, delay_lines,
                file_blob(library_path(effect)).size() / 1000);
}

}  // namespace
}  // namespace ko::test

int main(int count, char** arguments) {
    using namespace ko::test;
    std::vector<std::string> effects(arguments + 1, arguments + count);
    if (std::erase(effects, "--once") != 0) runs = 1;
    if (effects.empty()) effects = built_effects();

    const stereo_signal input = stereo_noise(minus_12_db, frames);
    const double unit_ns = one_pole_ns(input);
    std::printf("One one-pole is %.2f ns a frame.\n\n", unit_ns);
    std::puts("| effect     | defaults | heaviest |   moving | blocks of 16 |  silence |\n|---|---|---|---|---|---|");
    for (const std::string& effect : effects) print_row(effect, input, unit_ns);

    std::puts(
        "\n| editor | first open, ms | reopen, ms | knob step, ms | meter frame, ms | instance, KB | delay lines, KB | "
        "library, KB |");
    std::puts("|---|---|---|---|---|---|---|---|");
    for (const std::string& effect : effects) print_editor_row(effect, input);
}
