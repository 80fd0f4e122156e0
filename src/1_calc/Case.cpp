#include "1_calc/Case.h"

#include <cmath>

#include "1_calc/Messages.h"
#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "1_calc/TempoSiderale.h"

namespace orvandi {

namespace {

std::int16_t sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

// Largest contraction |k| / f of the Placidus step for which the fixed
// point is sought by Halley's method.
constexpr double ContrazioneHalley = 0.9;

// The fixed point (degrees) of x -> base + s acos(s k sin x) / f (the
// arc cosine in degrees), by Halley's method from x, for |k| < f: the
// difference h(x) = g(x) - x falls strictly, with slope between -1 - |k|/f
// and -1 + |k|/f. Ends after a step below 1e-5 degrees (the convergence is
// cubic: the point is then exact to rounding) or after 20 steps.
double puntoFissoPlacido(double x, double base, double s, double k, double f) {
    for (int passo = 0; passo < 20; ++passo) {
        const double xr = GradiInRadianti(x);
        const double seno = std::sin(xr);
        const double coseno = std::cos(xr);
        const double u = s * k * seno;
        const double radice = std::sqrt(1 - u * u);
        const double h = base + s * RadiantiInGradi(std::acos(u) / f) - x;
        // g'(x) = -k cos x / (f w) and g''(x) = (k sin x / (f w)) (1 - k^2 cos^2 x / w^2),
        // w = sqrt(1 - k^2 sin^2 x); x in degrees.
        const double h1 = -k * coseno / (f * radice) - 1;
        const double h2 = GradiInRadianti((k * seno / (f * radice)) * (1 - k * k * coseno * coseno / (radice * radice)));
        const double dx = -2 * h * h1 / (2 * h1 * h1 - h * h2);
        x = x + dx;
        if (std::fabs(dx) < 1e-5) break;
    }
    return x;
}

}  // namespace

TrigonometriaTema trigonometriaTema(double eps, double lat) { return {std::sin(eps), std::cos(eps), std::tan(lat)}; }

double arcosenoTangente(double x) {
    if (x > -1 && x < 1) return x / std::sqrt(1 - x * x);
    return std::tan(ArcoSeno(x));
}

void eclitticaAEquatoriale(double lon, double lat, const TrigonometriaTema& k, double& ar, double& dec,
                           double* tanDec) {
    const double sinLon = std::sin(lon);
    double y = 0;
    double z = 0;
    if (lat == 0) {
        y = sinLon * k.cosEps;
        z = k.sinEps * sinLon;
    } else {
        // The tangent of the latitude from its sine and cosine (equal to
        // rounding): one library call fewer per point.
        const double sinLat = std::sin(lat);
        const double cosLat = std::cos(lat);
        y = sinLon * k.cosEps - (sinLat / cosLat) * k.sinEps;
        z = sinLat * k.cosEps + cosLat * k.sinEps * sinLon;
    }
    dec = ArcoSeno(z);
    if (tanDec) *tanDec = arcosenoTangente(z);
    const double x = std::cos(lon);
    ar = Riduci360(Quadrante(sgn(y), sgn(x), std::atan(y / x)), 0);
}

void EclitticaInEquatoriale(double lon, double lat, double eps, double& ar, double& dec) {
    eclitticaAEquatoriale(lon, lat, TrigonometriaTema{std::sin(eps), std::cos(eps), 0}, ar, dec);
}

double puntoEclitticaDaAscensioneRetta(double ar, const TrigonometriaTema& k) {
    return Riduci360(Quadrante(sgn(std::sin(ar)), sgn(std::cos(ar)), std::atan(std::tan(ar) / k.cosEps)), 0);
}

void EquatorialeInEclittica(double ar, double dec, double& lon, double& lat, double eps) {
    if (dec == DeclinazioneEclittica) {
        lon = puntoEclitticaDaAscensioneRetta(ar, TrigonometriaTema{0, std::cos(eps), 0});
        lat = 0;
        return;
    }
    const double y = std::sin(ar) * std::cos(eps) + std::sin(eps) * std::tan(dec);
    const double x = std::cos(ar);
    lon = Riduci360(Quadrante(sgn(y), sgn(x), std::atan(y / x)), 0);
    lat = ArcoSeno(std::sin(dec) * std::cos(eps) - std::sin(eps) * std::cos(dec) * std::sin(ar));
}

void LonAsce(double eps, double lat, double ramc, double& asc, double& angolo) {
    const double n = std::cos(ramc);
    const double d = -(std::sin(eps) * std::tan(lat) + std::cos(eps) * std::sin(ramc));
    const double a = RadiantiInGradi(std::atan(n / d));
    if (a < 0 && n < 0)
        asc = a + 360;
    else if (a >= 0 && n >= 0)
        asc = a;
    else
        asc = a + 180;
    // A right ascension a hair past 270 degrees gives A + 360 = 360: the same
    // point as 0, kept within 0 up to 360 as every longitude of a record.
    if (asc >= 360) asc = asc - 360;
    // The formula gives the meeting point of ecliptic and horizon where the
    // ecliptic rises. Inside the polar circles that point can lie in the
    // west, below the Descendant's name: the Ascendant is the other one, in
    // the east, ahead of the Midheaven by less than half a turn. Elsewhere
    // the rising point is always the eastern one and nothing changes.
    const double mc = puntoEclitticaDaAscensioneRetta(ramc, TrigonometriaTema{0, std::cos(eps), 0});
    if (Riduci360(asc - mc, 1) >= 180) asc = asc >= 180 ? asc - 180 : asc + 180;
    angolo = ArcoCoseno(std::cos(eps) * std::sin(lat) - std::cos(lat) * std::sin(ramc) * std::sin(eps));
}

double CuspidePlacido(double ramc, double lat, double eps, std::int16_t casa) {
    double f = 0;
    double o = 0;
    double s = 0;
    switch (casa) {
        case 1: f = 1; o = 0; s = 1; break;
        case 2: f = 1.5; o = 180; s = -1; break;
        case 3: f = 3; o = 180; s = -1; break;
        case 11: f = 3; o = 0; s = 1; break;
        case 12: f = 1.5; o = 0; s = 1; break;
        default: return 0;
    }
    const double k = -std::tan(eps) * std::tan(lat);
    double x = ramc;
    // With |k| below 1 the arc cosine never leaves its domain and the step
    // below is a contraction by at most |k| / f (beyond the polar circle,
    // |k| of 1 or more, neither holds: the plain iteration then decides
    // whether the cusp exists). When that bound is comfortably below 1 the
    // iteration converges, from any start, to its one fixed point; Halley's
    // method finds that point in a few steps instead of the tens of plain
    // steps the tolerance needs, and the loop then confirms it by the plain
    // step and its stopping rule. The cusp differs from the
    // one of the plain iteration from the Midheaven by less than
    // 1e-11 |k| / (f - |k|) degrees. Slower contractions, and a flag already
    // set, take the plain iteration from the Midheaven.
    if (std::fabs(k) < 1 && std::fabs(k) <= ContrazioneHalley * f && ErroreArcoCoseno == FalsoVB)
        x = puntoFissoPlacido(ramc + o + s * 90 / f, ramc + o, s, k, f);
    std::int32_t counter = 0;
    do {
        const double a = ArcoCoseno(s * k * std::sin(GradiInRadianti(x)));
        if (ErroreArcoCoseno != FalsoVB) return 0;
        const double y = ramc + o + s * RadiantiInGradi(a / f);
        if (std::fabs(y - x) <= 1e-11) return y;
        x = y;
        counter = counter + 1;
    } while (counter < 10000);
    showMessage("Vek - Condizione Critica", TestoLoopCase, MessageKind::Critical);
    // The cusp has no value: record it as undefined, as an arc cosine out of
    // its domain would, and let the house computation carry on.
    ErroreArcoCoseno = VeroVB;
    return 0;
}

Variant ascensioneObliqua(const Variant& ar, double dec, const TrigonometriaTema& k) {
    return ascensioneObliquaDaTangente(ar, std::tan(dec), k);
}

Variant ascensioneObliquaDaTangente(const Variant& ar, double tanDec, const TrigonometriaTema& k) {
    const double p = k.tanLat * tanDec;
    if (p < -1 || p > 1 || !ar.isNumber()) return Variant("Indefinita");
    return Variant(ar.number() - RadiantiInGradi(ArcoSeno(tanDec * k.tanLat)) / 15);
}

Variant SemiArco(const Variant& ar, double dec, double lat) {
    return ascensioneObliqua(ar, dec, TrigonometriaTema{0, 0, std::tan(lat)});
}

namespace {

void completaCase(TipoCase& caseArr, const TrigonometriaTema& k) {
    for (std::size_t i = 4; i <= 9; ++i) {
        const std::size_t j = i <= 6 ? i + 6 : i - 6;
        TipoCorpo& c = caseArr(i);
        c.Longitudine = Riduci360(caseArr(j).Longitudine + 180, 1);
        double ra = 0;
        double tanDec = 0;
        eclitticaAEquatoriale(GradiInRadianti(c.Longitudine), 0, k, ra, c.Decl, &tanDec);
        double arOre = ra / 15;
        if (arOre >= 24) arOre = arOre - 24;
        c.AR = arOre;
        c.AO = ascensioneObliquaDaTangente(c.AR, tanDec, k);
    }
}

}  // namespace

void CompletaCase(TipoCase& caseArr, double eps, double lat) { completaCase(caseArr, trigonometriaTema(eps, lat)); }

std::string testoAscendenteDiverso(double direct, double iterative) {
    return "Calcolo Ascendente diretto (LonAsce())  <>  calcolo Ascendente iterativo\r\n\r"
           "diretto    =" + generalNumber(direct) + "\r\n"
           "iterativo  =" + generalNumber(iterative) + "\r\n"
           "differenza =" + generalNumber(direct - iterative) + "\r\n"
           "mantengo calcolo iterativo =  " + generalNumber(iterative);
}

void CalcoloCase(const TipoTema& tema, TipoCase& caseArr, TipoPosizioni& blocco, std::int16_t apparente) {
    // A flag left set by another caller of the arc cosine must not mark this
    // chart's houses as undefined.
    ErroreArcoCoseno = FalsoVB;

    const double ut = tema.oraUniversale();
    double lst = TempoSiderale(tema.Day, ut, apparente) - tema.Lon;
    if (lst >= 24) lst = lst - 24;
    if (lst < 0) lst = lst + 24;
    const double jd = tema.Day + ut / 24;
    const double eps = GradiInRadianti(ObliquitaEclittica(jd));
    const double phi = GradiInRadianti(tema.Lat);
    const double ramc = 15 * lst;
    const TrigonometriaTema k = trigonometriaTema(eps, phi);

    for (std::int16_t i = 1; i <= 12; ++i) {
        TipoCorpo& c = caseArr(static_cast<std::size_t>(i));
        double lon = 0;
        if (i == 1 || i == 2 || i == 3 || i == 11 || i == 12) {
            const double ra = CuspidePlacido(ramc, phi, eps, i);
            if (ErroreArcoCoseno != FalsoVB && i == 1) {
                double angolo = 0;
                LonAsce(eps, phi, GradiInRadianti(ramc), lon, angolo);
                c.AR = "NonDefinita";
            } else if (ErroreArcoCoseno != FalsoVB) {
                c.AR = lst;
                lon = puntoEclitticaDaAscensioneRetta(GradiInRadianti(ramc), k);
            } else {
                double arOre = ra / 15;
                if (arOre >= 24) arOre = arOre - 24;
                c.AR = arOre;
                lon = puntoEclitticaDaAscensioneRetta(GradiInRadianti(ra), k);
            }
        } else if (i == 10) {
            c.AR = lst;
            lon = puntoEclitticaDaAscensioneRetta(GradiInRadianti(ramc), k);
        }
        c.Longitudine = lon;
        const double z = std::sin(GradiInRadianti(c.Longitudine)) * k.sinEps;
        c.Decl = ArcoSeno(z);
        c.AO = ascensioneObliquaDaTangente(c.AR, arcosenoTangente(z), k);
    }

    blocco.CaseIndefinite = ErroreArcoCoseno;
    if (blocco.CaseIndefinite != FalsoVB)
        showMessage("Vek - Info Case", TestoCaseNonDefinite, MessageKind::Information);

    const std::size_t kept[6] = {1, 2, 3, 10, 11, 12};
    for (std::size_t k = 0; k < 6; ++k) blocco.Cuspidi(k + 1) = caseArr(kept[k]);

    // The direct Ascendant against the iterative one, compared as angles so
    // that two values on either side of 0 Aries agree.
    double direct = 0;
    double angolo = 0;
    LonAsce(eps, phi, GradiInRadianti(ramc), direct, angolo);
    const double iterative = blocco.Cuspidi(1).Longitudine;
    double difference = std::fmod(std::fabs(direct - iterative), 360.0);
    if (difference > 180) difference = 360 - difference;
    if (difference > 1e-6) {
        soundBeep();
        showMessage("Vek - CalcoloCase", testoAscendenteDiverso(direct, iterative), MessageKind::Warning);
    }

    completaCase(caseArr, k);
    ErroreArcoCoseno = FalsoVB;
}

}  // namespace orvandi
