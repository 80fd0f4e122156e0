#pragma once
// Cosine and sine of whole combinations of a few angles, built by products
// of unit vectors instead of one cosine and sine per combination: the
// periodic series of the ephemeris evaluate tens of such combinations of the
// same few angles. Equal, to rounding, to the direct cosine and sine.
#include <cmath>

namespace orvandi {

// (cos x, sin x) of one angle x.
struct UnitVector {
    double c = 1;
    double s = 0;
};

inline UnitVector operator*(const UnitVector& a, const UnitVector& b) {
    return {a.c * b.c - a.s * b.s, a.c * b.s + a.s * b.c};
}

// The unit vectors of the multiples -N to N of an angle (radians).
template <int N>
class AngleMultiples {
public:
    AngleMultiples() = default;
    explicit AngleMultiples(double x) { set(x); }

    void set(double x) { set(UnitVector{std::cos(x), std::sin(x)}); }
    // From the unit vector of the angle itself.
    void set(const UnitVector& u) {
        v_[N] = UnitVector{};
        v_[N + 1] = u;
        for (int k = 2; k <= N; ++k) v_[N + k] = v_[N + k / 2] * v_[N + k - k / 2];
        for (int k = 1; k <= N; ++k) v_[N - k] = UnitVector{v_[N + k].c, -v_[N + k].s};
    }
    // (cos kx, sin kx), -N <= k <= N.
    const UnitVector& operator[](int k) const { return v_[N + k]; }

private:
    UnitVector v_[2 * N + 1];
};

}  // namespace orvandi
