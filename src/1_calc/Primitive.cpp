#include "1_calc/Primitive.h"

#include <cfloat>
#include <algorithm>
#include <cmath>

#include "1_calc/TipiRecord.h"

namespace orvandi {

thread_local std::int16_t ErroreArcoCoseno = FalsoVB;

const char* const AbbreviazioniSegni[12] = {"Ariete", "Toro",  "Gemell", "Cancro", "Leone", "Vergin",
                                            "Bilan",  "Scorp", "Sagit",  "Capri",  "Acqua", "Pesci"};

namespace {

// Sign of a number as -1, 0 or 1 (0 also for NaN).
double sgn(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

// A double as a single; beyond the float range it becomes an infinity.
float comeSingle(double x) {
    if (x > FLT_MAX) return INFINITY;
    if (x < -FLT_MAX) return -INFINITY;
    return static_cast<float>(x);
}

// Places the sign of a split value: on the degrees when they are not 0,
// else on the minutes and the seconds.
void collocaSegno(double sign, double& g, double& p, double& s) {
    if (g != 0) {
        g = sign * g;
    } else {
        p = sign * p;
        s = sign * s;
    }
}

}  // namespace

double GiornoGiuliano(float anno, float mese, float giorno) {
    float y = anno;
    float m = mese;
    if (mese <= 2) {
        y = anno - 1;
        m = mese + 12;
    }
    float b = 0;
    const bool julian = anno < 1582 || (anno == 1582 && mese < 10) ||
                        (anno == 1582 && mese == 10 && giorno < 15);
    if (!julian) {
        const float a = std::floor(y / 100.0f);
        b = 2 - a + std::floor(a / 4.0f);
    }
    return std::floor(365.25 * static_cast<double>(y + 4716.0f)) +
           std::floor(30.6 * static_cast<double>(m + 1.0f)) + static_cast<double>(giorno) +
           static_cast<double>(b) - 1524.5;
}

void DataDaGiuliano(double jd, float& anno, float& mese, float& giorno) {
    jd = jd + 0.5;
    // The whole day taken downwards: the same as the whole part for every
    // Julian day from 1 January -4712 at 0 h on, and the right day for the
    // hours before it that a moment of that day has in universal time east
    // of Greenwich (the whole part toward zero would make the last hour of
    // 31 December -4713 the day 0,96 of January).
    const double z = std::floor(jd);
    const double f = jd - z;
    double a = z;
    if (z >= GiornoGiuliano(1582, 10, 15.5f)) {
        const double alpha = std::trunc((z - 1867216.25) / 36524.25);
        a = z + 1 + alpha - std::trunc(alpha / 4);
    }
    const double b = a + 1524;
    const double c = std::trunc((b - 122.1) / 365.25);
    const double d = std::trunc(365.25 * c);
    const double e = std::trunc((b - d) / 30.6001);
    giorno = comeSingle(b - d - std::trunc(30.6001 * e) + f);
    mese = comeSingle(e < 13.5 ? e - 1 : e - 13);
    anno = comeSingle(mese > 2.5f ? c - 4716 : c - 4715);
}

double GiornoZeroUT(double jd) {
    float anno = 0, mese = 0, giorno = 0;
    DataDaGiuliano(jd, anno, mese, giorno);
    return GiornoGiuliano(anno, mese, std::floor(giorno));
}

void SegnoGradi(double lon, std::string& segno, double& gradi, double& primi, double& secondi,
                double& gradiDec, std::int16_t arrotonda) {
    gradi = 0;
    primi = 0;
    secondi = 0;
    gradiDec = 0;
    const double n = std::trunc(lon / 30);
    const bool inZodiac = n >= 0 && n <= 11;
    if (inZodiac) segno = AbbreviazioniSegni[static_cast<int>(n)];

    double g = 0;
    DecimaliInGMS(lon, g, primi, secondi);
    if (arrotonda == 1) {
        if (secondi > 30) {
            primi = primi + 1;
            if (primi == 60) {
                primi = 0;
                g = g + 1;
            }
        }
        secondi = 0;
    }
    gradi = std::fmod(g, 30);
    gradiDec = (lon - std::trunc(lon)) + std::fmod(std::trunc(lon), 30);

    // A carry into the whole degrees that reaches a sign boundary shows the
    // next sign at 0 degrees, so that the abbreviation and the degrees agree
    // (never the old sign with 30 degrees).
    if (inZodiac && g > 0 && g != std::trunc(lon) && gradi == 0)
        segno = AbbreviazioniSegni[static_cast<int>(std::fmod(g / 30, 12))];
}

double GradiDecimali(double g, double p, double s) {
    const double value = ((std::fabs(p) * 60 + std::fabs(s)) * 25 / 9) / 10000 + std::fabs(g);
    double sign = 0;
    if (g != 0)
        sign = sgn(g);
    else if (p != 0)
        sign = sgn(p);
    else
        sign = sgn(s);
    return sign * value;
}

void DecimaliInGMS(double x, double& g, double& p, double& s) {
    const double sign = sgn(x);
    x = std::fabs(x);
    g = std::trunc(x);
    const double f = x - g;
    p = std::trunc(f * 60);
    s = (f * 60 - p) * 60;
    if (s >= 59.99999999999 && s <= 60) {
        p = p + 1;
        s = 0;
    }
    if (p == 60) {
        g = g + 1;
        p = 0;
    }
    collocaSegno(sign, g, p, s);
}

void RadiantiInGMS(double rad, double& g, double& p, double& s) {
    const double sign = sgn(rad);
    rad = std::fabs(rad);
    g = std::trunc(RadiantiInGradi(rad));
    p = std::trunc(RadiantiInGradi(rad - GMSInRadianti(g, 0, 0)) * 60);
    s = RadiantiInGradi(rad - GMSInRadianti(g, p, 0)) * 3600;
    // The tolerances are single-precision constants.
    const double low = 59.9999f;
    const double high = 60.0001f;
    if (s >= low && s <= high) {
        s = 0;
        p = p + 1;
    }
    if (p >= low && p <= high) {
        p = 0;
        g = g + 1;
    }
    collocaSegno(sign, g, p, s);
}

double GMSInRadianti(double g, double p, double s) {
    const double v = (std::fabs(g) * 3600 + p * 60 + s) * Pi / 648000;
    return g != 0 ? sgn(g) * v : v;
}

namespace {

// A split value rounded on its magnitude: `arrotonda` rounds the seconds, a
// rounded 60 seconds is carried into the minutes and 60 minutes into the
// units, and the sign is put back where the split places it (the units, or
// the minutes and seconds).
template <typename F>
void arrotondaConRiporto(double& g, double& p, double& s, F arrotonda) {
    const bool negative = g < 0 || (g == 0 && (p < 0 || s < 0));
    g = std::fabs(g);
    p = std::fabs(p);
    s = arrotonda(std::fabs(s));
    if (s >= 60) {
        s = s - 60;
        p = p + 1;
    }
    if (p >= 60) {
        p = p - 60;
        g = g + 1;
    }
    if (negative) collocaSegno(-1, g, p, s);
}

// Hours that a carry took to 24 or more brought back to the next day's
// clock; true when so. Only the carry: a value `ora` of 24 hours or more
// stays as given.
bool riportoAlGiornoDopo(double ora, double& h) {
    if (ora >= 24 || h < 24) return false;
    h = h - 24;
    return true;
}

}  // namespace

void ArrotondaGMS(double& g, double& p, double& s) {
    arrotondaConRiporto(g, p, s, [](double x) {
        if (x - std::trunc(x) < 0.01) x = std::trunc(x);
        if (x - std::trunc(x) > 0.99) x = std::trunc(x) + 1;
        return x;
    });
}

void ArrotondaSessagesimali(double& g, double& p, double& s, int decimali) {
    const double scala = std::pow(10.0, std::max(0, decimali));
    arrotondaConRiporto(g, p, s, [scala](double x) { return std::round(x * scala) / scala; });
}

void GMSMostrati(double x, int decimali, double& g, double& p, double& s) {
    DecimaliInGMS(x, g, p, s);
    ArrotondaSessagesimali(g, p, s, decimali);
}

bool OraMostrata(double ora, int decimali, double& h, double& m, double& s) {
    GMSMostrati(ora, decimali, h, m, s);
    return riportoAlGiornoDopo(ora, h);
}

bool OraMinutiMostrati(double ora, double& h, double& m) {
    double s = 0;
    DecimaliInGMS(ora, h, m, s);
    if (ora < 0 || s < 60 - SecondiDaRiportare) return false;
    m = m + 1;
    if (m == 60) {
        m = 0;
        h = h + 1;
    }
    return riportoAlGiornoDopo(ora, h);
}

void SegnoGradiMostrati(double lon, int decimali, std::string& segno, double& gradi, double& primi,
                        double& secondi) {
    double g = 0;
    GMSMostrati(lon, decimali, g, primi, secondi);
    if (g >= 360) g = g - 360;
    gradi = std::fmod(g, 30);
    const double n = std::trunc(g / 30);
    if (lon >= 0 && lon < 360) segno = AbbreviazioniSegni[static_cast<int>(n)];
}

double ArcoCoseno(double x) {
    if (x < -1 || x > 1) {
        ErroreArcoCoseno = VeroVB;
        return 0;
    }
    if (x == std::cos(0.0)) return 0;
    const double c = std::cos(Pi / 2);
    if (c - 1e-11 <= x && x <= c + 1e-11) return Pi / 2;
    if (x == std::cos(Pi)) return Pi;
    double r = std::atan(std::sqrt(1 - x * x) / x);
    if (x < 0) r = r + Pi;
    return r;
}

double ArcoSeno(double x) {
    if (x < -1 || x > 1) return 0;
    if (x == 0) return 0;
    if (x == -1) return -Pi / 2;
    if (x == 1) return Pi / 2;
    return std::atan(x / std::sqrt(1 - x * x));
}

double Quadrante(std::int16_t s1, std::int16_t s2, double v) {
    if (s1 == 1 || s1 == -1) {
        if (s2 == 1) return v;
        if (s2 == -1) return v + Pi;
    }
    return 0;
}

double DistanzaAngolare(double lon1, double lat1, double lon2, double lat2) {
    const double c = std::sin(lat1) * std::sin(lat2) +
                     std::cos(lat1) * std::cos(lat2) * std::cos(lon1 - lon2);
    if (c < 0.999995) return ArcoCoseno(c);
    // Close points: flat approximation, the shorter way between the longitudes.
    double d = std::fmod(lon1 - lon2, 2 * Pi);
    if (d > Pi) d = d - 2 * Pi;
    if (d < -Pi) d = d + 2 * Pi;
    const double dx = d * std::cos(lat1);
    const double dy = lat1 - lat2;
    return std::sqrt(dx * dx + dy * dy);
}

float CoordX(float cx, float /*cy*/, float r, double theta) {
    return static_cast<float>(static_cast<double>(cx) + static_cast<double>(r) * std::cos(theta + Pi));
}

float CoordY(float /*cx*/, float cy, float r, double theta) {
    return static_cast<float>(static_cast<double>(cy) - static_cast<double>(r) * std::sin(theta + Pi));
}

double PuntoMedio(double a, double b, std::int16_t n) {
    if (n <= 2) {
        double sum = a + b;
        if (b < a) sum = sum + 360;
        return sum / 2;
    }
    double r = a + n;
    if (b < a) r = r + 360;
    return r;
}

}  // namespace orvandi
