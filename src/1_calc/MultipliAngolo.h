#pragma once
// Cosine and sine of whole combinations of a few angles, built by products
// of unit vectors instead of one cosine and sine per combination: the
// periodic series of the ephemeris evaluate tens of such combinations of the
// same few angles. Equal, to rounding, to the direct cosine and sine. The
// lunar and planetary series are written term by term, in the order of the
// published theory, each with only the products it needs.
#include <cmath>

namespace orvandi {

// (cos x, sin x) of one angle x.
struct Versore {
    double c = 1;
    double s = 0;
};

inline Versore operator*(const Versore& a, const Versore& b) { return {a.c * b.c - a.s * b.s, a.c * b.s + a.s * b.c}; }

// The unit vectors of the multiples -N to N of an angle (radians): those of
// 0 to N are formed when the angle is set, each k as the product of the
// multiples k/2 and k - k/2; those of the opposites when asked for.
template <int N>
class MultipliAngolo {
public:
    MultipliAngolo() = default;
    explicit MultipliAngolo(double x) { imposta(x); }

    void imposta(double x) { imposta(Versore{std::cos(x), std::sin(x)}); }
    // From the unit vector of the angle itself.
    void imposta(const Versore& u) {
        v_[0] = Versore{};
        v_[1] = u;
        for (int k = 2; k <= N; ++k) v_[k] = v_[k / 2] * v_[k - k / 2];
    }
    // (cos kx, sin kx), -N <= k <= N.
    Versore operator[](int k) const { return k >= 0 ? v_[k] : Versore{v_[-k].c, -v_[-k].s}; }

private:
    Versore v_[N + 1];
};

}  // namespace orvandi
