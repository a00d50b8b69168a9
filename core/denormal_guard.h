#pragma once

#include <xmmintrin.h>

#include <cstdint>

namespace ko {

// Sets the floating-point mode for one audio block, and puts the host's back afterwards with the status flags cleared.
// Tiny results become zero, as they would otherwise make decaying filters very slow. The 32-bit libraries also round
// toward zero, which is part of their sound.
class [[nodiscard]] denormal_guard {
public:
    denormal_guard(const denormal_guard&) = delete;
    denormal_guard& operator=(const denormal_guard&) = delete;

#ifdef __x86_64__
    denormal_guard() { _mm_setcsr(sse_mode_ | flush_results); }
    ~denormal_guard() { _mm_setcsr(sse_mode_); }
#else
    denormal_guard() {
        _mm_setcsr(sse_mode_ | flush_results | flush_operands | sse_toward_zero);
        asm volatile("fnstcw %0" : "=m"(x87_mode_));
        set_x87_mode(x87_mode_ | x87_toward_zero);
    }
    ~denormal_guard() {
        set_x87_mode(x87_mode_);
        _mm_setcsr(sse_mode_);
    }

private:
    static constexpr unsigned flush_operands = 0x0040;
    static constexpr unsigned sse_toward_zero = 0x6000;
    static constexpr std::uint16_t x87_toward_zero = 0x0c00;

    // The C library still computes on the x87.
    static void set_x87_mode(std::uint16_t mode) { asm volatile("fnclex; fldcw %0" : : "m"(mode)); }

    std::uint16_t x87_mode_ = 0;
#endif

private:
    static constexpr unsigned status_flags = 0x003f;
    static constexpr unsigned flush_results = 0x8000;

    const unsigned sse_mode_ = _mm_getcsr() & ~status_flags;
};

}  // namespace ko
