// Arithmetic that gives the same bits on every machine: only +, -, *, / and
// sqrt (all exactly rounded), no library sine.
#pragma once

#include <cstdint>

namespace zkdata {

inline constexpr double kPi = 3.14159265358979323846;

// sin(2 pi t), t in turns.
double SinTurns(double turns);
inline double CosTurns(double turns) {
    return SinTurns(turns + 0.25);
}

// Rounds half away from zero.
int RoundToInt(double v);

// The classic 15-bit linear congruential generator, for noise and scatter.
class Lcg {
public:
    explicit Lcg(uint32_t seed) : state_(seed) {}
    int Next() {  // 0 .. 32767
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFF);
    }
    // -1.0 .. 1.0
    double NextSigned() { return Next() / 16383.5 - 1.0; }
    int Below(int n) { return n <= 0 ? 0 : Next() % n; }

private:
    uint32_t state_;
};

}  // namespace zkdata
