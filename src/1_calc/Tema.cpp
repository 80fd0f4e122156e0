#include "1_calc/Tema.h"

#include <cmath>

#include "1_calc/Case.h"
#include "1_calc/ElementiOrbitali.h"
#include "1_calc/Lilith.h"
#include "1_calc/Luna.h"
#include "1_calc/Pianeti.h"
#include "1_calc/Plutone.h"
#include "1_calc/Primitive.h"
#include "1_calc/Sole.h"
#include "1_calc/TempoSiderale.h"

namespace orvandi {

namespace {

using ArrayPianeti = Array1<TipoCorpo, 9>;

// Where each planet code lands in the chart's body list (code 3, the
// Earth, has no place).
constexpr int PostoNelTema[10] = {0, 3, 4, 0, 5, 6, 7, 8, 9, 10};

// The difference b - a of two longitudes brought into -180..180 degrees:
// the way a point moved, also across 0 degrees.
double differenzaAngolare(double a, double b) {
    double d = b - a;
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// A planet moves backwards when its longitude one day later is smaller,
// also across 0 degrees; equal longitudes count as direct.
std::int16_t motoPianeta(double lambda1, double lambda2) {
    return differenzaAngolare(lambda1, lambda2) < 0 ? VeroVB : FalsoVB;
}

// The mean node: equal longitudes count as backwards.
std::int16_t motoNodo(double nu1, double nu2) { return differenzaAngolare(nu1, nu2) <= 0 ? VeroVB : FalsoVB; }

// The Sun's apparent longitude and radius vector at one instant, computed
// once for every planet converted at that instant.
struct SoleIstante {
    double jd;
    double longitudine;
    double raggio;
};

SoleIstante soleA(double jd) {
    SoleIstante s{jd, 0, 0};
    longitudineERaggioSole(jd, 1, s.longitudine, s.raggio);
    return s;
}

// The periodic perturbations of a planet at one instant: the changes they
// make to its mean longitude, mean anomaly (degrees), eccentricity and
// semi-major axis, and the corrections of its heliocentric longitude
// (degrees), latitude (radians) and radius vector.
struct Perturbazioni {
    double L = 0, M = 0, e = 0, a = 0;
    double lon = 0, lat = 0, r = 0;
};

// The heliocentric position of planet `codice` (1 to 9) at jd; `nodo`
// receives the planet's mean node when it has elements, and `perturbazioni`
// (codes 1 to 8) what the perturbations changed. The perturbations are added
// as CoordinateEliocentriche adds them.
TipoCoordinate eliocentrichePianeta(std::int16_t codice, double jd, double* nodo, Perturbazioni* perturbazioni) {
    TipoCoordinate eliocentriche;
    if (codice == 9) {
        Plutone(jd, eliocentriche);
    } else {
        TipoElementi elementi;
        double anomaliaMedia = 0;
        ElementiOrbitali(jd, codice, 1, elementi, anomaliaMedia);
        if (nodo) *nodo = elementi.LongNodo;
        if (perturbazioni) {
            TipoElementi medi;
            double anomaliaMediaMedia = 0;
            ElementiOrbitali(jd, codice, 0, medi, anomaliaMediaMedia);
            Perturbazioni& p = *perturbazioni;
            p.L = elementi.LongMedia - medi.LongMedia;
            p.M = anomaliaMedia - anomaliaMediaMedia;
            p.e = elementi.Eccentricita - medi.Eccentricita;
            p.a = elementi.SemiAsse - medi.SemiAsse;
            CoordinateEliocentriche(jd, codice, 0, elementi, anomaliaMedia, eliocentriche);
            PerturbazioniPianeta(jd, codice, p.lon, p.lat, p.r);
            eliocentriche.LongEcl += p.lon;
            eliocentriche.LatEcl += p.lat;
            eliocentriche.Raggio += p.r;
        } else {
            CoordinateEliocentriche(jd, codice, 1, elementi, anomaliaMedia, eliocentriche);
        }
    }
    return eliocentriche;
}

// The geocentric position of planet `codice` at the Sun's instant.
TipoCoordinate posizionePianeta(std::int16_t codice, const SoleIstante& sole, double* nodo,
                                Perturbazioni* perturbazioni = nullptr) {
    TipoCoordinate geocentriche;
    geocentricoDalSole(sole.longitudine, sole.raggio, eliocentrichePianeta(codice, sole.jd, nodo, perturbazioni),
                       geocentriche, nullptr);
    return geocentriche;
}

// The geocentric longitude alone, by the same chain.
double longitudinePianeta(std::int16_t codice, const SoleIstante& sole) {
    return longitudineGeocentricaDalSole(sole.longitudine, sole.raggio,
                                         eliocentrichePianeta(codice, sole.jd, nullptr, nullptr));
}

// The geocentric longitude of planet `codice` (1 to 8) at the Sun's instant
// with the perturbations of a near instant instead of its own.
double longitudineConPerturbazioni(std::int16_t codice, const SoleIstante& sole, const Perturbazioni& p) {
    TipoElementi elementi;
    double anomaliaMedia = 0;
    ElementiOrbitali(sole.jd, codice, 0, elementi, anomaliaMedia);
    elementi.LongMedia += p.L;
    anomaliaMedia += p.M;
    elementi.Eccentricita += p.e;
    elementi.SemiAsse += p.a;
    TipoCoordinate eliocentriche;
    CoordinateEliocentriche(sole.jd, codice, 0, elementi, anomaliaMedia, eliocentriche);
    eliocentriche.LongEcl += p.lon;
    eliocentriche.LatEcl += p.lat;
    eliocentriche.Raggio += p.r;
    return longitudineGeocentricaDalSole(sole.longitudine, sole.raggio, eliocentriche);
}

// The motion test needs only whether the longitude one day later is smaller.
// For Mars to Neptune between 1600 and 2200 the longitude computed with the
// perturbations of the first day stays, by the size and speed of their
// terms, within these many degrees of the one computed with its own (tens
// of times the largest difference found over those centuries); a planet
// moving by more than that decides its motion on it, a slower one takes its
// own perturbations. Index: planet code; 0 where the test is not used.
constexpr double ScartoMoto[10] = {0, 0, 0, 0, 0.02, 0.01, 0.02, 0.002, 0.002, 0};
constexpr double SecoliMoto = 3;  // centuries from 1900 either way

// Right ascension, declination and oblique ascension of a point of
// longitude lambda (degrees) and latitude beta (radians).
void completaEquatoriale(TipoCorpo& punto, double lambda, double beta, const TrigonometriaTema& k) {
    double alfa = 0, delta = 0, tanDelta = 0;
    eclitticaAEquatoriale(GradiInRadianti(lambda), beta, k, alfa, delta, &tanDelta);
    punto.AR = alfa / 15;
    punto.Decl = delta;
    punto.AO = ascensioneObliquaDaTangente(Variant(alfa / 15), tanDelta, k);
}

void copiaPianeti(const ArrayPianeti& pianeti, TipoPosizioni& blocco) {
    for (int codice = 1; codice <= 9; ++codice) {
        if (codice == 3) continue;
        blocco.Corpi(PostoNelTema[codice]) = pianeti(codice);
    }
}

}  // namespace

std::int16_t CasaDelPunto(double lon, const TipoCase& caseArr) {
    constexpr int lb = 1;
    constexpr int ub = 12;
    double massimo = caseArr(lb).Longitudine;
    for (int j = lb + 1; j <= ub; ++j)
        if (caseArr(j).Longitudine > massimo) massimo = caseArr(j).Longitudine;
    for (int j = lb; j <= ub; ++j) {
        const double a = caseArr(j).Longitudine;
        const double b = caseArr(j == ub ? lb : j + 1).Longitudine;
        if (a < massimo) {
            if (a <= lon && lon < b) return static_cast<std::int16_t>(j);
        } else if (a == massimo) {
            if (!(b <= lon && lon < a)) return static_cast<std::int16_t>(j);
        }
    }
    return ub + 1;
}

void CalcolaTema(const TipoTema& tema, const TipoCase& caseArr, TipoPosizioni& blocco,
                 std::int16_t opzioneLuna, std::int16_t corpo) {
    const double phi = GradiInRadianti(tema.Lat);
    const double UT = tema.oraUniversale();
    const double jd = tema.Day + UT / 24;
    const double epsilon = GradiInRadianti(ObliquitaEclittica(jd));
    const double jd2 = jd + 1;
    const TrigonometriaTema k = trigonometriaTema(epsilon, phi);

    // The Sun; its longitude and radius vector also serve the planets.
    SoleIstante sole1{jd, 0, 0};
    {
        double lambda, raggio, alfa, delta;
        Sole(jd, 1, lambda, raggio, alfa, delta);
        sole1.longitudine = lambda;
        sole1.raggio = raggio;
        TipoCorpo& sole = blocco.Corpi(1);
        sole.Longitudine = lambda;
        sole.AR = alfa / 15;
        sole.Decl = delta;
        sole.AO = ascensioneObliqua(Variant(alfa / 15), delta, k);
        sole.Retrogrado = FalsoVB;
        sole.Casa = CasaDelPunto(lambda, caseArr);
    }

    if (corpo == 0) {
        // The Moon.
        double lambda, beta, parallasse = 0;
        if (opzioneLuna == 0)
            Luna(jd, lambda, beta, parallasse);
        else
            longitudineLatitudineLuna(jd, lambda, beta);  // the parallax serves only the topocentric Moon
        if (opzioneLuna == 0) {
            const TipoCoordinate geocentrica{lambda, beta, 0};
            LunaTopocentrica(tema.Day, UT, tema.Lon, tema.Lat, geocentrica, parallasse, lambda, beta);
        }
        if (opzioneLuna == 0 || opzioneLuna == 1) {
            TipoCorpo& luna = blocco.Corpi(2);
            luna.Casa = CasaDelPunto(lambda, caseArr);
            completaEquatoriale(luna, lambda, beta, k);
            luna.Longitudine = lambda;
            luna.Latitudine = RadiantiInGradi(beta);
            luna.Retrogrado = FalsoVB;
        }

        // Lilith. After a failed search the true Lilith keeps what it held.
        blocco.LunaNeraMedia.Longitudine = LilithMedia(jd);
        blocco.LunaNeraMedia.Casa = CasaDelPunto(blocco.LunaNeraMedia.Longitudine, caseArr);
        double lonVera = 0, latVera = 0;
        if (LilithVera(jd, blocco.LunaNeraMedia.Longitudine, blocco.Corpi(2).Longitudine, lonVera,
                       latVera)) {
            TipoCorpo& vera = blocco.LunaNeraVera;
            vera.Longitudine = lonVera;
            vera.Casa = CasaDelPunto(lonVera, caseArr);
            completaEquatoriale(vera, lonVera, latVera, k);
            vera.Latitudine = RadiantiInGradi(latVera);
        }
    }

    // The planets.
    ArrayPianeti pianeti;
    if (corpo >= 0 && corpo <= 9) {
        const SoleIstante sole2 = soleA(jd2);
        for (std::int16_t codice = 1; codice <= 9; ++codice) {
            if (codice == 3) continue;  // the Earth: no body of the chart
            if (corpo != 0 && codice != corpo) continue;
            double nodo = 0;
            const double scarto = std::fabs(SecoliDa1900(jd)) <= SecoliMoto ? ScartoMoto[codice] : 0;
            Perturbazioni perturbazioni;
            const TipoCoordinate primo = posizionePianeta(codice, sole1, &nodo, scarto > 0 ? &perturbazioni : nullptr);
            double lambda2 = 0;
            if (scarto > 0) {
                lambda2 = longitudineConPerturbazioni(codice, sole2, perturbazioni);
                if (std::fabs(differenzaAngolare(primo.LongEcl, lambda2)) <= scarto)
                    lambda2 = longitudinePianeta(codice, sole2);
            } else {
                lambda2 = longitudinePianeta(codice, sole2);
            }
            TipoCorpo& p = pianeti(codice);
            p.Longitudine = primo.LongEcl;
            p.Latitudine = RadiantiInGradi(primo.LatEcl);
            completaEquatoriale(p, primo.LongEcl, primo.LatEcl, k);
            p.NodoPianeta = nodo;
            p.Retrogrado = motoPianeta(primo.LongEcl, lambda2);
            p.Casa = CasaDelPunto(primo.LongEcl, caseArr);
        }
    }
    copiaPianeti(pianeti, blocco);

    // The mean lunar node.
    if (corpo == 0 || corpo == 10) {
        const double nu1 = Riduci360(NodoMedioLuna(jd), 1);
        const double nu2 = Riduci360(NodoMedioLuna(jd2), 1);
        TipoCorpo& nodo = blocco.Corpi(11);
        nodo.Longitudine = nu1;
        nodo.Casa = CasaDelPunto(nu1, caseArr);
        completaEquatoriale(nodo, nu1, 0, k);
        nodo.Retrogrado = motoNodo(nu1, nu2);
    }
}

void PosizioneCorpo(double jd, TipoTema& tema, const TipoCase& caseArr, TipoPosizioni& blocco,
                    std::int16_t /*riservato*/, std::int16_t codice) {
    const double epsilon = GradiInRadianti(ObliquitaEclittica(jd));

    tema.impostaGiornoGiulianoUT(jd);

    if (codice >= 1 && codice <= 9) {
        ArrayPianeti pianeti;
        if (codice != 3) {
            const TipoCoordinate posizione = posizionePianeta(codice, soleA(jd), nullptr);
            double alfa = 0, delta = 0;
            EclitticaInEquatoriale(GradiInRadianti(posizione.LongEcl), posizione.LatEcl, epsilon,
                                   alfa, delta);
            TipoCorpo& p = pianeti(codice);
            p.Longitudine = posizione.LongEcl;
            p.Decl = delta;
            p.Casa = CasaDelPunto(posizione.LongEcl, caseArr);
        }
        copiaPianeti(pianeti, blocco);
    } else if (codice == 10) {
        const double nu1 = Riduci360(NodoMedioLuna(jd), 1);
        const double nu2 = Riduci360(NodoMedioLuna(jd + 1), 1);
        double alfa = 0, delta = 0;
        EclitticaInEquatoriale(GradiInRadianti(nu1), 0, epsilon, alfa, delta);
        TipoCorpo& nodo = blocco.Corpi(11);
        nodo.Longitudine = nu1;
        nodo.Decl = delta;
        nodo.Retrogrado = motoNodo(nu1, nu2);
        nodo.Casa = CasaDelPunto(nu1, caseArr);
    }
}

TipoPosizioni PosizioniTema(const TipoTema& tema, std::int16_t opzioneLuna) {
    TipoPosizioni pos;
    TipoCase cuspidi;
    CalcoloCase(tema, cuspidi, pos, 1);
    CalcolaTema(tema, cuspidi, pos, opzioneLuna, 0);
    return pos;
}

}  // namespace orvandi
