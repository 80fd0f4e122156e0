#include "1_calc/Lilith.h"

#include <cmath>
#include <string>

#include "1_calc/Luna.h"
#include "1_calc/Messages.h"
#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"

namespace orvandi {

namespace {

constexpr double MotoMedioLuna = 13.176397;  // degrees per day
constexpr double PassoApogeo = 360 / MotoMedioLuna;  // days from one apogee to the one before
constexpr double ToleranzaRicerca = 0.000001;  // days

// Earth-Moon distance in kilometres at jd.
double distanza(double jd) {
    return 6378.14 / std::sin(GradiInRadianti(ParallasseLuna(jd)));
}

// One instant of the apogee search: its parallax from the search's quick
// evaluator and its exact distance, each computed when a comparison first
// needs it (the last trial instant of a search is never compared).
class Istante {
public:
    Istante(double jd, const ParallasseVicina& vicina) : jd_(jd), vicina_(&vicina) {}

    double parallasse() {
        if (!conParallasse_) {
            parallasse_ = (*vicina_)(jd_);
            conParallasse_ = true;
        }
        return parallasse_;
    }

    double distanzaEsatta() {
        if (!conDistanza_) {
            distanza_ = distanza(jd_);
            conDistanza_ = true;
        }
        return distanza_;
    }

private:
    double jd_;
    const ParallasseVicina* vicina_;
    double parallasse_ = 0;
    double distanza_ = 0;
    bool conParallasse_ = false;
    bool conDistanza_ = false;
};

// -1 when the Moon is nearer at a than at b, 1 when it is farther, 0 when
// the two distances are equal, as the exact distances compare. Parallaxes
// further apart than the quick evaluator's error allows decide at once (the
// greater parallax is the smaller distance); closer ones, and equal ones,
// are settled by the exact distances.
int confronta(Istante& a, Istante& b) {
    const double differenza = a.parallasse() - b.parallasse();
    if (differenza > 2 * ParallasseVicina::Scarto) return -1;
    if (differenza < -2 * ParallasseVicina::Scarto) return 1;
    const double da = a.distanzaEsatta();
    const double db = b.distanzaEsatta();
    if (da < db) return -1;
    if (da > db) return 1;
    return 0;
}

// The apogee nearest to t within a bracket of two days on either side,
// narrowed by halving. The trial instants and every comparison are those of
// the exact distances; only the evaluation of the clear ones is quicker.
double cercaApogeo(double t) {
    const ParallasseVicina vicina(t);
    double a = t - 2;
    double b = t + 2;
    Istante it(t, vicina);
    Istante ia(a, vicina);
    Istante ib(b, vicina);
    for (;;) {
        const int confronto = confronta(ia, ib);
        if (confronto < 0) {
            a = t;
            ia = it;
        } else if (confronto > 0) {
            b = t;
            ib = it;
        } else {
            return t;
        }
        if (std::fabs(a - b) <= ToleranzaRicerca) return t;
        t = (a + b) / 2;
        // So far from the epoch that no instant lies between the two ends:
        // the bracket cannot narrow any more.
        if (t == a || t == b) return t;
        it = Istante(t, vicina);
    }
}

void mostraErrore(const std::string& titolo, double jd) {
    showMessage(titolo,
                "Lilith Vera del\r\nGiul = " + generalNumber(jd) +
                    "\r\nNON è compresa nei giusti Apogei\r\nImpossibile Calcolo. Rivedere il sorgente.",
                MessageKind::Critical);
}

}  // namespace

double LilithMedia(double jd) {
    return Riduci360(154.383 + (jd - 2415020) * 6144.03 / 55151, 1);
}

bool LilithVera(double jd, double lilithMedia, double lonLuna, double& longitudine,
                double& latitudine) {
    int tentativi = 0;
    double tolleranza = 0.000001;
    bool ripartiUnGiorno = false;
    bool ripartiUnPasso = false;

    for (;;) {
        if (tentativi >= 5) tolleranza = 0.05;

        double delta = lilithMedia - lonLuna;
        if (delta < 0) delta = Riduci360(delta, 1);
        double t = jd + delta / MotoMedioLuna;
        if (ripartiUnGiorno) {
            t = jd + 1;
            ripartiUnGiorno = false;
        }
        if (ripartiUnPasso) {
            t = jd + PassoApogeo;
            ripartiUnPasso = false;
        }

        const double JDxQuesto = cercaApogeo(t);
        double lon1, lat1;
        longitudineLatitudineLuna(JDxQuesto, lon1, lat1);
        const double JDxScorso = cercaApogeo(JDxQuesto - PassoApogeo);
        double lon2, lat2;
        longitudineLatitudineLuna(JDxScorso, lon2, lat2);

        if (JDxScorso - 0.000001 <= jd && jd <= JDxQuesto + 0.000001) {
            // The way from the earlier apogee to the later one, also across
            // 0 degrees (the apogee moves by some degrees a month, either way).
            double differenza = lon1 - lon2;
            if (differenza > 180) differenza -= 360;
            if (differenza < -180) differenza += 360;
            const double frazione = (jd - JDxScorso) / (JDxQuesto - JDxScorso);
            longitudine = Riduci360(lon2 + differenza * frazione, 1);
            latitudine = 0.104 * (lat2 + (lat1 - lat2) * frazione);
            return true;
        }
        if (jd <= JDxScorso) {
            if (std::fabs(jd - JDxScorso) <= tolleranza) {
                longitudine = lon2;
                latitudine = 0.104 * lat2;
                return true;
            }
            ripartiUnGiorno = true;
            ++tentativi;
            if (tentativi >= 10) {
                mostraErrore("Vek - errore 'JDxScorso' LilithVera.Modulo1", jd);
                return false;
            }
            continue;
        }
        if (jd < JDxQuesto) continue;
        if (std::fabs(jd - JDxQuesto) <= tolleranza) {
            longitudine = lon1;
            latitudine = 0.104 * lat1;
            return true;
        }
        ripartiUnPasso = true;
        ++tentativi;
        if (tentativi >= 10) {
            mostraErrore("LilithVera - errore 'JDxQuesto' LilithVera.Modulo1", jd);
            return false;
        }
    }
}

}  // namespace orvandi
