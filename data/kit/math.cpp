#include "data/kit/math.h"

namespace zkdata {

double SinTurns(double turns) {
    // Reduce to [-0.5, 0.5) turns, then fold to [-0.25, 0.25].
    double t = turns - static_cast<double>(static_cast<int64_t>(turns));
    if (t >= 0.5) t -= 1.0;
    if (t < -0.5) t += 1.0;
    if (t > 0.25) t = 0.5 - t;
    if (t < -0.25) t = -0.5 - t;
    const double x = 2.0 * kPi * t;
    const double x2 = x * x;
    // Taylor series to x^17: below 1e-15 on [-pi/2, pi/2].
    double term = x;
    double sum = x;
    for (int n = 1; n <= 8; ++n) {
        term = -term * x2 / ((2.0 * n) * (2.0 * n + 1.0));
        sum += term;
    }
    return sum;
}

int RoundToInt(double v) {
    return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5);
}

}  // namespace zkdata
