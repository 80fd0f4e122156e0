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

// The unit vectors of the multiples -N to N of an angle (radians): those of
// 0 to N are formed when the angle is set, each k as the product of the
// multiples k/2 and k - k/2; those of the opposites when asked for.
template <int N>
class AngleMultiples {
public:
    AngleMultiples() = default;
    explicit AngleMultiples(double x) { set(x); }

    void set(double x) { set(UnitVector{std::cos(x), std::sin(x)}); }
    // From the unit vector of the angle itself.
    void set(const UnitVector& u) {
        v_[0] = UnitVector{};
        v_[1] = u;
        for (int k = 2; k <= N; ++k) v_[k] = v_[k / 2] * v_[k - k / 2];
    }
    // (cos kx, sin kx), -N <= k <= N.
    UnitVector operator[](int k) const { return k >= 0 ? v_[k] : UnitVector{v_[-k].c, -v_[-k].s}; }

private:
    UnitVector v_[N + 1];
};

}  // namespace orvandi
