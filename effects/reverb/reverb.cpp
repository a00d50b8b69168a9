/*
 * Maps the parameters onto settings, ramps and networks, and runs the reverb block by block. Plain
 * settings go into `mapped_`, while layout changes rebuild a network, which takes the buffer lock
 * to swap its result in. process() holds that lock for the whole block, brings stale values up to
 * date, then sends the input through the diffuser, the tail and the band filter, with the echo fed
 * back around them. It passes the input through until the first diffuser is built, so the tail and
 * the echo have to be ready before that.
 */
#include "effects/reverb/reverb.h"

#include <algorithm>
#include <cmath>

#include "dsp/oscillator_led.h"
#include "dsp/stereo_frames.h"
#include "dsp/value_text.h"

namespace ko::reverb {
namespace {

// Rows are looked up by index, so their order has to match the parameter constants. Delay,
// Direction, Density, Spread and Distribution each occur twice, so a name alone doesn't identify a
// row.
constexpr param_info parameters[] = {
    {.name = "Mix", .default_value = 0.125f},
    {.name = "Gain"},
    {.name = "Rate", .default_value = 0.3f},
    {.name = "Depth", .default_value = 0.125f},
    {.name = "Delay"},
    {.name = "Feedback", .default_value = 1},
    {.name = "Frequency", .default_value = 0.4f},
    {.name = "Width", .default_value = 0.7f},

    {.name = "Delay"},
    {.name = "Direction", .integer = true, .steps = step_rule::on_above_half, .default_value = 1},
    {.name = "Density", .default_value = 0.5f},
    {.name = "Spread", .default_value = 0.5f},
    {.name = "Distribution", .default_value = 0.5f},

    {.name = "Algorithm", .integer = true, .steps = step_rule::on_above_half, .default_value = 1},
    {.name = "Density", .min = 1, .max = tail::max_stages, .integer = true, .default_value = 6},
    {.name = "Size", .default_value = 0.4f},
    {.name = "Decay", .default_value = 0.6f},
    {.name = "Stereo", .default_value = 1},
    {.name = "Diffuse", .default_value = 0.9f},
    {.name = "Direction", .integer = true, .steps = step_rule::on_above_half, .default_value = 1},
    {.name = "Spread", .default_value = 0.5f},
    {.name = "Distribution", .default_value = 0.5f},
    {.name = "Low-cut", .default_value = 1},
    {.name = "High-cut", .default_value = 1},
};

constexpr param_group groups[] = {{"Global", 0, mix}, {"Diffuse", 0, diffuse_delay}, {"Tail", 0, algorithm}};

constexpr float ramp_s = 0.2f;
constexpr float dispersion_hz = 11000;

// Also used by parameter_display(), so the text shows the rate that is really set.
float rate_hz(float knob) { return bend(knob, -1.5f) * 4.9f + 0.1f; }

// Evens out the level of the comb bank over its settings.
float comb_level(int stages, float size, float diffuse) {
    // With 6 stages, size 0.4 and diffuse 0.9 this is -1.27 dB, which size moves to -1.002; the
    // sum below then comes to -6.012 - 4.8, or about -10.8 dB. At full size every stage costs 0.6
    // dB, whatever the diffuse.
    const float small_db_per_stage = -1 - 0.29999995f * diffuse;
    const float db_per_stage = small_db_per_stage - (small_db_per_stage + 0.6f) * size;
    return db_to_gain(db_per_stage * static_cast<float>(stages) - (6 - 3 * size));
}

// A short echo around the band filter would ring, so it is fed less.
float echo_level(float delay_frames) { return 0.75f - bend(0.75f / (delay_frames * 0.01f + 1), 0.1f); }

}  // namespace

reverb_effect::reverb_effect() : plugin_effect(title, parameters, groups) {}

void reverb_effect::sample_rate_changed() {
    ramps_.set_up(sample_rate() * ramp_s);
    // Comes before the parameters, because set_echo_times() cuts the delay to the length of these
    // lines.
    echo_.build(sample_rate(), buffer_lock());
    for (const int index : {stereo_width, mix, rate, depth}) parameter_changed(index);  // the first builds everything
    // Lines whose length happened to stay the same were not replaced and would ring on.
    clear();
    // Comb gains depend on the sample rate; the next process() works them out.
    gains_stale_ = true;
}

// Leaves the contents of the delay lines to clear(). The dry and wet ramps end up at 0, so the
// parameters have to be sent again before anything is heard.
void reverb_effect::reset() {
    const scoped_lock buffers(buffer_lock());
    diffuser_.reset();
    tail_.reset();
    tail_kind_ = tail_kind::combs;
    mapped_ = {};
    for (int i = 0; i < targets; ++i) ramps_.set_now(i, 0);  // a running ramp would carry the old value back
    // An update still pending would bring back the gains that were just zeroed.
    gains_stale_ = false;
    lfo_phase_ = 0;
    frames_since_flash_ = 0;
    mod_led_ = 0;
    echo_led_ = 0;
}

void reverb_effect::clear() {
    const scoped_lock buffers(buffer_lock());
    diffuser_.clear();
    echo_.clear();
    tail_.clear();
    band_ = {};
}

void reverb_effect::parameter_changed(int index) {
    if (!has_parameter(index)) return;
    const float x = value(index);
    switch (index) {
        case mix: return set_mix(ramps_, dry_gain, wet_gain, x);
        // From 1 to 4: a knob at 0.5 gives 1.75.
        case gain: mapped_.gain = x * x * 3 + 1; return;
        case rate: mapped_.rate_hz = rate_hz(x); return;
        // At most 0.5. The LFO dips to -0.875, so a delay shrinks at the deepest to 1 - 0.4375, or
        // 0.5625 of its length.
        case depth: return ramps_.set(sweep, steep_sag(x) * 0.5f);
        case echo_feedback: mapped_.feedback = bend(x, 1.2f); return;
        case band_frequency:
        // Both edges of the band depend on both knobs, so either one sets the pair.
        case band_width: return set_band(value(band_frequency), value(band_width));
        case algorithm: return set_algorithm();
        case tail_decay:
            mapped_.decay = bend(x, 1.0f);
            gains_stale_ = true;  // a rebuilt tail keeps its gains: songs rely on that sound
            return;
        case tail_diffuse:
            // With the knob at 0 both coefficients are about 0; at 1, `c1` is about 0.727 and `c2`
            // about 0.325.
            mapped_.c1 = allpass_coefficient(0.25f - 0.2f * std::sqrt(x));
            mapped_.c2 = allpass_coefficient(0.25f - 0.099999994f * x);
            return;
        case low_cut:
        case high_cut: return set_cuts();
        default:
            // Without a rate there are no lengths in frames. Nothing is lost, as
            // sample_rate_changed() rebuilds all the networks from the current values.
            if (sample_rate() > 0) rebuild(index);
    }
}

// Whichever networks the parameter shapes.
void reverb_effect::rebuild(int index) {
    switch (index) {
        case echo_delay: return set_echo_times();
        case diffuse_delay:
        case diffuse_direction:
        case diffuse_density:
        case diffuse_spread:
        case diffuse_distribution: return build_diffuser();
        case tail_density:
            // Skips the rebuild, and its allocations, while the knob moves within one whole number
            // of stages.
            if (step(tail_density) != tail_.stage_count()) build_tail();
            return;
        case tail_size:
        case tail_direction:
        case tail_spread:
        case tail_distribution: return build_tail();
        case stereo_width:
            // All three networks are widened by this knob. The diffuser goes last, since having
            // taps is what lets process() start.
            build_tail();
            set_echo_times();
            return build_diffuser();
    }
}

void reverb_effect::build_diffuser() {
    const layout_knobs knobs{is_on(diffuse_direction), value(diffuse_density), value(diffuse_spread),
                             value(diffuse_distribution), value(stereo_width)};
    diffuser_.build(knobs, value(diffuse_delay), sample_rate(), buffer_lock());
}

void reverb_effect::build_tail() {
    // Here the density is the number of stages itself, where the diffuser takes the bare knob
    // value.
    const layout_knobs knobs{is_on(tail_direction), static_cast<float>(step(tail_density)), value(tail_spread),
                             value(tail_distribution), value(stereo_width)};
    tail_.build(knobs, value(tail_size), sample_rate(), buffer_lock());
}

void reverb_effect::set_echo_times() {
    echo_.set_times(value(echo_delay), value(stereo_width), sample_rate(), buffer_lock());
}

void reverb_effect::set_band(float frequency, float width) {
    const float reach = bend(std::clamp(width, 0.1f, 1.0f), -1.25f);
    // A high-cut coefficient near 0 lets nearly everything through, so it falls as the upper edge
    // rises. The low-cut one works the other way: the larger it is, the more lows are taken out.
    mapped_.band_high_cut = 1 - bend(std::clamp(frequency + reach, 0.001f, 0.999f), -1.5f);
    mapped_.band_low_cut = bend(std::clamp(frequency - reach, 0.1f, 0.999f), -1.05f);
}

void reverb_effect::set_cuts() {
    // The knob is open at 1, where the result is 0 and gets lifted to 0.001; at 0 it is 0.5, which
    // removes the most lows.
    mapped_.tail_low_cut = std::clamp(steep_sag(1 - value(low_cut)) * 0.5f, 0.001f, 0.999f);
    mapped_.tail_high_cut = std::clamp((1 - bend(value(high_cut), -1.5f)) * 0.98f, 0.001f, 0.999f);
}

// Both algorithms use the same lines, so what one left there is cleared before the other reads it.
// clear() takes the lock again while it is held here, so the lock has to admit its own holder.
void reverb_effect::set_algorithm() {
    const scoped_lock buffers(buffer_lock());
    tail_kind_ = is_on(algorithm) ? tail_kind::allpasses : tail_kind::combs;
    clear();
}

std::string reverb_effect::parameter_display(int index) const {
    return index == rate ? format_frequency(rate_hz(value(rate))) : plugin_effect::parameter_display(index);
}

void reverb_effect::status_value(int index, std::span<float> out) {
    if (index == mod_led_status) out[0] = mod_led_;
    // Taking the value resets it, so a flash is reported once, however often the status is polled.
    if (index == echo_led_status) out[0] = echo_led_.exchange(0);
}

void reverb_effect::process(const audio_block& block, bool replacing) {
    const scoped_lock buffers(buffer_lock());
    if (diffuser_.empty()) return pass_through(block, replacing);  // it is built last

    ramps_.begin_block(block.frames);
    // What follows from the settings alone is still worked out here, once they change, in the rounding that processing
    // runs in: the 32-bit libraries round toward zero.
    if (gains_stale_ && gains_stale_.exchange(false)) tail_.update_gains(value(tail_decay), sample_rate());
    // Kept along with its rate, so the tangent is computed again only when the rate changes.
    if (dispersion_.rate_hz != sample_rate())
        dispersion_ = {allpass_coefficient(dispersion_hz / sample_rate()), sample_rate()};
    diffuser_.weigh_taps();
    tail_.place_lfo();
    // The algorithm is picked once a block, which keeps the choice out of the frame loop.
    const float lfo_sum = tail_kind_ == tail_kind::allpasses ? run<tail_kind::allpasses>(block, replacing)
                                                             : run<tail_kind::combs>(block, replacing);
    update_leds(lfo_sum, block.frames);
}

tail::settings reverb_effect::tail_settings() const {
    // The loop scale tames the combs as diffuse rises, and less so for long decays: decay 0.6 and
    // diffuse 0.9 give 1 - 0.156 * 0.9, or about 0.86.
    tail::settings now{.high_cut = mapped_.tail_high_cut.load(),
                       .low_cut = mapped_.tail_low_cut.load(),
                       .decay = mapped_.decay.load(),
                       .c1 = mapped_.c1.load(),
                       .c2 = mapped_.c2.load(),
                       .dispersion = dispersion_.coefficient,
                       .loop_scale = 1 - (0.3f - 0.24000001f * value(tail_decay)) * value(tail_diffuse)};
    if (tail_kind_ == tail_kind::allpasses) return now;

    now.first_weight = comb_level(tail_.stage_count(), value(tail_size), value(tail_diffuse));
    // Falling times put the longest stage first, and here it is also the loudest. Weights shrink
    // by 0.8 / count of the first one per stage: with 6 stages, the last gets a third of it.
    if (!is_on(tail_direction)) {
        now.first_weight *= 2;
        now.weight_step = -0.8f * now.first_weight / static_cast<float>(tail_.stage_count());
    }
    return now;
}

// Answers the sum of the LFO over the block.
template <reverb_effect::tail_kind Kind>
float reverb_effect::run(const audio_block& block, bool replacing) {
    const stereo_frames frames(block, replacing);
    const tail::settings now = tail_settings();
    // Wet and dry are read once and hold for the block; the sweep is followed frame by frame.
    const float4 wet = ramps_[wet_gain] * mapped_.gain;
    const float4 dry = ramps_[dry_gain];
    const float4 feedback = mapped_.feedback.load();
    const float4 echo_feed = echo_level(echo_.left_delay_frames());
    const float4 band_high_cut = mapped_.band_high_cut.load();
    const float4 band_low_cut = mapped_.band_low_cut.load();
    const float increment = mapped_.rate_hz / sample_rate();
    float phase = lfo_phase_;
    float4 lfo_sum;

    for (int i = 0; i < block.frames; ++i) {
        phase += increment;
        // One subtraction is enough while the rate stays below the sample rate, and it keeps the
        // phase in the range lfo_dip() needs.
        if (phase >= 1) phase -= 1;
        lfo_sum += lfo_dip(phase) + 1;
        tail_.modulate(phase, ramps_[sweep]);

        const float4 x = frames.read(i) + bias;
        const float4 early = diffuser_.step(x);
        const float4 echoed = echo_.read() * feedback;
        float4 y;
        if constexpr (Kind == tail_kind::allpasses) {
            // step_allpasses() leaves the end of the chain in this variable, and that is what the
            // echo gets. The echo's loop thus runs through the whole tail.
            float4 chain = early + echoed;
            y = band_.step(tail_.step_allpasses(chain, now), band_high_cut, band_low_cut);
            echo_.write(chain);
        } else {
            // The echo joins after the combs and is fed from the filtered sum, so its loop goes
            // round the band filter and not through the tail.
            y = band_.step(echoed + tail_.step_combs(early, now), band_high_cut, band_low_cut);
            echo_.write(y * echo_feed);
        }
        frames.write(i, y * wet + x * dry);
        ramps_.advance();
    }
    lfo_phase_ = phase;
    return lfo_sum[0];
}

void reverb_effect::update_leds(float lfo_sum, int frames) {
    // An empty block has no mean, so the LED keeps its value.
    if (frames > 0) mod_led_ = oscillator_led(lfo_sum / static_cast<float>(frames), mapped_.rate_hz);

    frames_since_flash_ += frames;
    if (static_cast<float>(frames_since_flash_) < echo_.left_delay_frames()) return;
    echo_led_ = 1;
    // The remainder counts towards the next flash: 700 frames against a delay of 480 leave 220.
    // The delay is at least 1, so this can't divide by 0, and several echoes within one block make
    // a single flash.
    frames_since_flash_ %= static_cast<int>(echo_.left_delay_frames());
}

}  // namespace ko::reverb
