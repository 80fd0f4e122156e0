/*
 * Estimates DeltaT from a year with its fraction by choosing one of four sources. From 1570 to
 * 1720 it uses the reconstruction correction. From 2005 to 2025 it interpolates the observed
 * table. From 2025 to 2050 it uses the cubic forecast. Every other year goes to the Espenak–Meeus
 * polynomials. The public functions turn that value into minutes, taking the year either straight
 * from the year box or from a Julian day. CalcolaDeltaT reads the year box alone first, and only
 * when that year falls outside PrimoAnnoSolo..UltimoAnnoSolo does it read all three boxes and
 * check the date.
 */
#include "7_events/DeltaT.h"

#include <array>
#include <cmath>
#include <vector>

#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"

namespace orvandi {

namespace {

// The long-term parabola, in seconds: the tidal slowing of the Earth's
// rotation.
double parabola(double y) {
    // u counts centuries from 1820, where the parabola has its minimum: parabola(1820) = -20 s,
    // and parabola(2150) = -20 + 32·3.3² = 328.48 s.
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u;
}

// The polynomials of Espenak and Meeus (seconds), each on its span of
// years; they meet their neighbours within a tenth of a second.
double espenakMeeus(double y) {
    if (y < -500) return parabola(y);
    // Every span evaluates its polynomial in Horner form around its own centre (u in centuries, t
    // in years), so the powers stay small.
    if (y < 500) {
        const double u = y / 100;
        return 10583.6 +
               u * (-1014.41 + u * (33.78311 + u * (-5.952053 + u * (-0.1798452 + u * (0.022174192 + u * 0.0090316521)))));
    }
    if (y < 1600) {
        const double u = (y - 1000) / 100;
        return 1574.2 +
               u * (-556.01 + u * (71.23472 + u * (0.319781 + u * (-0.8503463 + u * (-0.005050998 + u * 0.0083572073)))));
    }
    if (y < 1700) {
        const double t = y - 1600;
        return 120 + t * (-0.9808 + t * (-0.01532 + t / 7129));
    }
    if (y < 1800) {
        const double t = y - 1700;
        return 8.83 + t * (0.1603 + t * (-0.0059285 + t * (0.00013336 - t / 1174000)));
    }
    if (y < 1860) {
        const double t = y - 1800;
        return 13.72 + t * (-0.332447 +
                            t * (0.0068612 +
                                 t * (0.0041116 +
                                      t * (-0.00037436 + t * (0.0000121272 + t * (-0.0000001699 + t * 0.000000000875))))));
    }
    if (y < 1900) {
        const double t = y - 1860;
        return 7.62 + t * (0.5737 + t * (-0.251754 + t * (0.01680668 + t * (-0.0004473624 + t / 233174))));
    }
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - t * 0.000197)));
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936));
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + t * (0.407 + t * (-1.0 / 233 + t / 2547));
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + t * (1.067 + t * (-1.0 / 260 - t / 718));
    }
    if (y < 2005) {
        const double t = y - 2000;
        return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
    }
    if (y < 2050) {
        const double t = y - 2000;
        return 62.92 + t * (0.32217 + t * 0.005589);
    }
    // The linear term vanishes at 2150, so the value joins the bare parabola there. At 2050 it
    // gives 149.28 - 56.28 = 93.0 s, the value the forecast aims for.
    if (y < 2150) return parabola(y) - 0.5628 * (2150 - y);
    return parabola(y);
}

// 1570 to 1720: the straight line between the polynomials' values at both
// ends, corrected by a quadratic fitted to the 2016 reconstruction (within
// 1.7 s, within 0.8 s from 1620 on).
constexpr double InizioRicostruzione = 1570;
constexpr double FineRicostruzione = 1720;
double ricostruzione2016(double y) {
    constexpr double inizio = 137.18568;  // espenakMeeus(1570)
    constexpr double fine = 10.59519;     // espenakMeeus(1720)
    // The straight line passes through the polynomial values at both ends. w is zero at 1570 and
    // at 1720, so the correction leaves the joins with the neighbouring spans continuous.
    const double retta = inizio + (fine - inizio) * (y - InizioRicostruzione) /
                                      (FineRicostruzione - InizioRicostruzione);
    const double w = (y - InizioRicostruzione) * (y - FineRicostruzione) / 1e4;
    const double t = (y - 1645) / 100;
    return retta + w * (48.98716 + t * (-17.12892 + t * 31.62975));
}

// The observed values at the start of each year, 2005 to 2025 (seconds).
constexpr double PrimoOsservato = 2005;
constexpr std::array<double, 21> Osservati = {
    64.69, 64.85, 65.15, 65.46, 65.78, 66.07, 66.32, 66.60, 66.91, 67.28, 67.64,
    68.10, 68.59, 68.97, 69.22, 69.36, 69.36, 69.29, 69.20, 69.17, 69.14,
};
constexpr double UltimoOsservato = UltimoAnnoOsservato;
// The table must hold one value per year from PrimoOsservato to UltimoAnnoOsservato inclusive.
// Changing either the table or the constant without the other fails to compile.
static_assert(PrimoOsservato + static_cast<double>(Osservati.size()) - 1 == UltimoOsservato);

// From the last observed year to 2050 a cubic that leaves it with its last
// yearly change and meets the parabola's span with its value and slope.
constexpr double FinePrevisione = 2050;
double previsione(double y) {
    // This is a cubic Hermite curve on s = 0..1 over h = 25 years. The slopes m0 and m1 are given
    // per year, so they are scaled by h to suit s.
    const double h = FinePrevisione - UltimoOsservato;
    const double p0 = Osservati.back();
    // The last yearly change is (69.14 - 69.17) · 25 = -0.75.
    const double m0 = (Osservati.back() - Osservati[Osservati.size() - 2]) * h;
    const double p1 = espenakMeeus(FinePrevisione);
    // This is the derivative of the span from 2050 to 2150 at 2050: 64·230/1e4 + 0.5628 = 2.0348 s
    // per year.
    const double m1 = (64 * (FinePrevisione - 1820) / 1e4 + 0.5628) * h;  // its slope at 2050
    const double s = (y - UltimoOsservato) / h;
    const double s2 = s * s;
    const double s3 = s2 * s;
    // At s = 0 only p0 remains (69.14 s, the last observed value). At s = 1 only p1 remains (93.0
    // s), so the forecast meets both neighbouring spans.
    return (2 * s3 - 3 * s2 + 1) * p0 + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * p1 + (s3 - s2) * m1;
}

}  // namespace

double DeltaTSecondi(double anno) {
    // The reconstruction is tested first, so it replaces the polynomials for every year in
    // 1570..1720.
    if (anno >= InizioRicostruzione && anno < FineRicostruzione) return ricostruzione2016(anno);
    // The upper bound is strict, so i + 1 never passes the last index. For 2010.5: x = 5.5, i = 5,
    // giving 66.07 + 0.5·(66.32 - 66.07) = 66.195 s. At 2025 itself the forecast takes over, and
    // it returns the same 69.14.
    if (anno >= PrimoOsservato && anno < UltimoOsservato) {
        const double x = anno - PrimoOsservato;
        const auto i = static_cast<std::size_t>(x);
        return Osservati[i] + (x - static_cast<double>(i)) * (Osservati[i + 1] - Osservati[i]);
    }
    if (anno >= UltimoOsservato && anno < FinePrevisione) return previsione(anno);
    return espenakMeeus(anno);
}

// J2000.0 (JD 2451545.0) gives 2000.0, and each 365.25 days adds one year.
double AnnoDelGiorno(double jd) { return 2000 + (jd - 2451545.0) / 365.25; }

std::optional<double> DeltaTDaAnno(float anno) {
    // Both bounds are inclusive. The year is passed with its typed fraction, and the result is in
    // minutes.
    if (anno < PrimoAnnoSolo || anno > UltimoAnnoSolo) return std::nullopt;
    return DeltaTSecondi(anno) / 60;
}

double DeltaTFormula(double jd) { return DeltaTSecondi(AnnoDelGiorno(jd)) / 60; }

std::string TestoDeltaT(double minuti) {
    // The result is shown three ways: minutes times 60 for seconds, the minutes themselves, and
    // minutes divided by 60 for hours.
    return "DeltaT = " + formatNumber(60 * minuti, "###0.#0") + "s" + "  = " + formatNumber(minuti, "###0.###0") +
           "m" + "  = " + formatNumber(minuti / 60, "###0.###0") + "h";
}

const char* nomeCasella(CasellaDeltaT casella) {
    switch (casella) {
        case CasellaDeltaT::Giorno: return "Day";
        case CasellaDeltaT::Mese: return "Mese";
        case CasellaDeltaT::Anno: return "Anno";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

std::string CalcolaDeltaT(std::string& giorno, std::string& mese, std::string& anno) {
    using C = CasellaDeltaT;
    // The year box is read before the others, so a non-numeric year is refused even when the day
    // or month box is bad too.
    const LetturaGruppo a = LeggiCaselle<C>({{C::Anno, &anno}});
    const float A = static_cast<float>(a.valori[0]);
    if (std::optional<double> dt = DeltaTDaAnno(A)) return TestoDeltaT(*dt);
    // Reached only outside the year-alone span. The boxes are read in the order year, month, day,
    // which sets which box a refusal names first.
    const LetturaGruppo d = LeggiCaselle<C>({{C::Anno, &anno}, {C::Mese, &mese}, {C::Giorno, &giorno}});
    ControllaDataCaselle(C::Giorno, C::Mese, C::Anno, d.valori[2], d.valori[1], d.valori[0]);
    // The date starts at 0 h of its day, so DeltaT is taken at the start of that day.
    const double jd = GiornoGiuliano(static_cast<float>(d.valori[0]), static_cast<float>(d.valori[1]),
                                     static_cast<float>(d.valori[2]));
    return TestoDeltaT(DeltaTFormula(jd));
}

}  // namespace orvandi
