#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <limits>

namespace ko {

// The result of comparing two float4, lane by lane.
struct mask4 {
    __m128 bits;

    // Every lane set, or none.
    static mask4 uniform(bool set) { return {_mm_castsi128_ps(_mm_set1_epi32(set ? -1 : 0))}; }

    friend mask4 operator&(mask4 a, mask4 b) { return {_mm_and_ps(a.bits, b.bits)}; }
    friend mask4 operator|(mask4 a, mask4 b) { return {_mm_or_ps(a.bits, b.bits)}; }
    friend mask4 operator^(mask4 a, mask4 b) { return {_mm_xor_ps(a.bits, b.bits)}; }
    mask4 operator!() const { return {_mm_xor_ps(bits, _mm_castsi128_ps(_mm_set1_epi32(-1)))}; }
    // a & !b, in one step.
    friend mask4 and_not(mask4 a, mask4 b) { return {_mm_andnot_ps(b.bits, a.bits)}; }
    friend bool any(mask4 mask) { return _mm_movemask_ps(mask.bits) != 0; }
    friend bool all(mask4 mask) { return _mm_movemask_ps(mask.bits) == 0xf; }
};

// Four floats in one SSE2 register, each computed exactly as a lone float would be. A stereo pair uses lanes 0 and 1.
class float4 {
public:
    float4() : lanes_(_mm_setzero_ps()) {}
    float4(float all) : lanes_(_mm_set1_ps(all)) {}
    float4(float a, float b, float c = 0, float d = 0) : lanes_(_mm_setr_ps(a, b, c, d)) {}
    explicit float4(__m128 lanes) : lanes_(lanes) {}

    static float4 load(const float* four) { return float4(_mm_loadu_ps(four)); }
    void store(float* four) const { _mm_storeu_ps(four, lanes_); }
    static float4 load_pair(const float* two) { return float4(_mm_castsi128_ps(_mm_loadu_si64(two))); }
    // The same from two places, such as the buffers of two channels. One step shorter than float4(*left, *right).
    static float4 load_pair(const float* left, const float* right) {
        return float4(_mm_unpacklo_ps(_mm_load_ss(left), _mm_load_ss(right)));
    }
    // Toward zero, for magnitudes below 2^31.
    void store_truncated(int* four) const {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(four), _mm_cvttps_epi32(lanes_));
    }
    float operator[](int lane) const { return lanes_[lane]; }

    // The lanes A, B, C and D of this vector, in that order.
    template <int A, int B, int C, int D>
    float4 shuffled() const {
        return float4(_mm_shuffle_ps(lanes_, lanes_, _MM_SHUFFLE(D, C, B, A)));
    }

    // {a[0], a[1], b[0], b[1]}
    friend float4 low_halves(float4 a, float4 b) { return float4(_mm_movelh_ps(a.lanes_, b.lanes_)); }

    friend float4 operator+(float4 a, float4 b) { return float4(a.lanes_ + b.lanes_); }
    friend float4 operator-(float4 a, float4 b) { return float4(a.lanes_ - b.lanes_); }
    friend float4 operator*(float4 a, float4 b) { return float4(a.lanes_ * b.lanes_); }
    friend float4 operator/(float4 a, float4 b) { return float4(a.lanes_ / b.lanes_); }
    float4 operator-() const { return float4(-lanes_); }
    float4& operator+=(float4 other) { return *this = *this + other; }
    float4& operator-=(float4 other) { return *this = *this - other; }
    float4& operator*=(float4 other) { return *this = *this * other; }

    friend mask4 operator<(float4 a, float4 b) { return {_mm_cmplt_ps(a.lanes_, b.lanes_)}; }
    friend mask4 operator<=(float4 a, float4 b) { return {_mm_cmple_ps(a.lanes_, b.lanes_)}; }
    friend mask4 operator>(float4 a, float4 b) { return b < a; }
    friend mask4 operator>=(float4 a, float4 b) { return b <= a; }
    friend mask4 operator==(float4 a, float4 b) { return {_mm_cmpeq_ps(a.lanes_, b.lanes_)}; }

    // condition ? yes : no
    friend float4 select(mask4 condition, float4 yes, float4 no) {
        return float4(_mm_or_ps(_mm_and_ps(condition.bits, yes.lanes_), _mm_andnot_ps(condition.bits, no.lanes_)));
    }

    friend float4 abs(float4 x) { return float4(_mm_andnot_ps(_mm_set1_ps(-0.0f), x.lanes_)); }
    // Neither infinite nor not a number.
    friend mask4 finite(float4 x) { return abs(x) < std::numeric_limits<float>::infinity(); }
    // These two answer b where either is not a number.
    friend float4 min(float4 a, float4 b) { return float4(_mm_min_ps(a.lanes_, b.lanes_)); }
    friend float4 max(float4 a, float4 b) { return float4(_mm_max_ps(a.lanes_, b.lanes_)); }
    // Toward zero, for magnitudes below 2^31.
    friend float4 trunc(float4 x) { return float4(_mm_cvtepi32_ps(_mm_cvttps_epi32(x.lanes_))); }

    // floor(log2(x)) for positive x; -127 for 0.
    friend float4 binary_exponent(float4 x) {
        return float4(_mm_cvtepi32_ps(_mm_srli_epi32(_mm_castps_si128(x.lanes_), 23))) - 127.0f;
    }
    // 2^n for a whole n from -126 to 127; 0 for -127.
    friend float4 power_of_two(float4 n) {
        return float4(_mm_castsi128_ps(_mm_slli_epi32(_mm_cvttps_epi32((n + 127.0f).lanes_), 23)));
    }

private:
    __m128 lanes_;
};

// Four unsigned 32-bit numbers in one SSE2 register, for the bit work of noise generators.
class uint4 {
public:
    explicit uint4(__m128i lanes) : lanes_(lanes) {}
    uint4(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
        : lanes_(_mm_setr_epi32(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d))) {}

    static uint4 load(const std::uint32_t* four) {
        return uint4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(four)));
    }

    friend uint4 operator>>(uint4 a, int bits) { return uint4(_mm_srli_epi32(a.lanes_, bits)); }
    friend uint4 operator&(uint4 a, std::uint32_t bits) {
        return uint4(_mm_and_si128(a.lanes_, _mm_set1_epi32(static_cast<int>(bits))));
    }

    // Exact below 2^24. Numbers from 2^31 up come out negative.
    float4 to_float() const { return float4(_mm_cvtepi32_ps(lanes_)); }

private:
    __m128i lanes_;
};

inline float4 limit(float4 x, float bound) { return min(max(x, -bound), bound); }

inline float4 floor(float4 x) {
    constexpr float always_whole = 1 << 23;
    const float4 whole = trunc(x);
    return select(abs(x) < always_whole, whole - select(whole > x, float4(1), 0.0f), x);
}

}  // namespace ko
