/*
 * Converts a star's ecliptic coordinates (sign, longitude in degrees, minutes and seconds,
 * latitude in degrees and minutes) to equatorial ones (right ascension in hours, minutes and
 * seconds, declination in degrees and minutes), and back again. The obliquity used comes from the
 * moment in the date and time boxes. Each direction reads that moment through istante first. It
 * then reads its two coordinate groups through one GruppiDelClic, so a repair made in the first
 * group carries into the second. Finally it converts and writes the results as text into a copy of
 * the boxes. A refusal returns the boxes as they came in, with the reason and, for an unreadable
 * box, which box it was.
 */
#include "events/ConversioneEclEqu.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/Case.h"
#include "calc/Numbers.h"
#include "calc/Primitive.h"
#include "calc/TempoSiderale.h"
#include "events/FormatiNumerici.h"

namespace orvandi {

// The twelve sign names in zodiac order; index k is the 30-degree span that starts at 30k, the
// same scale c.segno uses below.
const char* const SegniEclEqu[12] = {"Ariete",  "Toro",     "Gemelli",    "Cancro",     "Leone",    "Vergine",
                                     "Bilancia", "Scorpione", "Sagittario", "Capricorno", "Acquario", "Pesci"};

namespace {

// The date and clock time of the boxes as a Julian day; the refusal when a
// box is empty or no number.
std::optional<double> istante(const CaselleEclEqu& c, EsitoEclEqu& rifiuto) {
    const std::optional<double> g = LeggiNumero(c.giorno, false);
    const std::optional<double> m = LeggiNumero(c.mese, false);
    const std::optional<double> a = LeggiNumero(c.anno, false);
    // The date is checked before the time, so when both are missing the refusal is NecessariaData.
    if (!g || !m || !a) {
        rifiuto = EsitoEclEqu::NecessariaData;
        return std::nullopt;
    }
    const std::optional<double> h = LeggiNumero(c.ore, false);
    const std::optional<double> mn = LeggiNumero(c.minuti, false);
    if (!h || !mn) {
        rifiuto = EsitoEclEqu::NecessariaOra;
        return std::nullopt;
    }
    // The year, month and day are narrowed to float for GiornoGiuliano; the clock time is added as
    // a fraction of a day.
    return GiornoGiuliano(static_cast<float>(*a), static_cast<float>(*m), static_cast<float>(*g)) +
           GradiDecimali(*h, *mn, 0) / 24;
}

// Reads the coordinate groups of one click in order: once a group has
// been repaired, every later one is repaired too.
class GruppiDelClic {
public:
    // Copies each box's text into a group, reads it with the repair state reached so far, and on
    // success writes the possibly repaired texts back through the pointers. On failure the boxes
    // are left as they were and the unreadable box is kept in illeggibile.
    std::optional<std::vector<double>> leggi(std::vector<std::pair<const char*, std::string*>> caselle) {
        std::vector<CasellaGruppo> gruppo;
        for (auto& [nome, testo] : caselle) gruppo.push_back({nome, *testo});
        LetturaGruppo l = LeggiGruppo(gruppo, riparato_);
        // Sticky: once any group has been repaired, riparato_ stays true for every later call on
        // this object.
        riparato_ = riparato_ || l.riparato;
        if (l.illeggibile) {
            illeggibile = l.illeggibile;
            return std::nullopt;
        }
        for (std::size_t i = 0; i < caselle.size(); ++i) *caselle[i].second = gruppo[i].testo;
        return l.valori;
    }
    // Set only when a read fails; the caller passes it on in the refusal.
    std::optional<CasellaIllegibile> illeggibile;

private:
    bool riparato_ = false;
};

// Built from the caller's original boxes, so texts repaired in out.caselle before the refusal are
// dropped.
ConversioneEclEqu rifiutata(const CaselleEclEqu& c, EsitoEclEqu esito,
                            std::optional<CasellaIllegibile> illeggibile = std::nullopt) {
    return {esito, c, std::move(illeggibile)};
}

// Degrees and minutes, seconds above 30 adding a minute and 60 minutes a
// degree away from zero.
void gradiPrimi(double g, double p, double s, std::string& gradi, std::string& primi) {
    // Only seconds above 30 round up; exactly 30 does not. For example, 23 degrees 59 minutes 45
    // seconds becomes 24 degrees 0 minutes, and with -23 degrees it becomes -24.
    if (s > 30) {
        p += 1;
        if (p == 60) {
            p = 0;
            g = g < 0 ? g - 1 : g + 1;
        }
    }
    gradi = generalNumber(g);
    primi = generalNumber(p);
}

}  // namespace

ConversioneEclEqu EclitticheInEquatoriali(const CaselleEclEqu& caselle) {
    // Overwritten by istante only when it refuses.
    EsitoEclEqu rifiuto = EsitoEclEqu::Convertito;
    const std::optional<double> jd = istante(caselle, rifiuto);
    if (!jd) return rifiutata(caselle, rifiuto);
    const double eps = ObliquitaEclittica(*jd);
    // The result starts as a copy of the boxes; c is that copy, so the groups' repairs and the
    // outputs land in it.
    ConversioneEclEqu out{EsitoEclEqu::Convertito, caselle, std::nullopt};
    CaselleEclEqu& c = out.caselle;
    GruppiDelClic gruppi;
    const auto lon = gruppi.leggi({{"Longitudine - Gradi", &c.lonGradi},
                                   {"Longitudine - Primi", &c.lonPrimi},
                                   {"Longitudine - Secondi", &c.lonSec}});
    if (!lon) return rifiutata(caselle, EsitoEclEqu::NonNumero, gruppi.illeggibile);
    const auto lat = gruppi.leggi({{"Latitudine - Gradi", &c.latGradi}, {"Latitudine - Primi", &c.latPrimi}});
    if (!lat) return rifiutata(caselle, EsitoEclEqu::NonNumero, gruppi.illeggibile);
    // The longitude within the sign plus 30 degrees per sign: segno 3 with 12.5 degrees gives
    // 102.5.
    const double lambda = GradiDecimali((*lon)[0], (*lon)[1], (*lon)[2]) + 30.0 * c.segno;
    const double beta = GradiDecimali((*lat)[0], (*lat)[1], 0);
    double alfa = 0, delta = 0;
    EclitticaInEquatoriale(GradiInRadianti(lambda), GradiInRadianti(beta), GradiInRadianti(eps), alfa, delta);
    double h = 0, m = 0, s = 0;
    // alfa is taken in degrees and divided by 15 degrees per hour: 97.5 gives 6.5 hours.
    DecimaliInGMS(alfa / 15, h, m, s);
    ArrotondaSecondiMostrati(h, m, s);
    c.arOre = generalNumber(h);
    c.arMinuti = generalNumber(m);
    c.arSec = generalNumber(s);
    double g = 0, p = 0, sd = 0;
    DecimaliInGMS(RadiantiInGradi(delta), g, p, sd);
    // The declination is shown to the minute; its seconds only decide the rounding inside
    // gradiPrimi.
    gradiPrimi(g, p, sd, c.decGradi, c.decPrimi);
    return out;
}

ConversioneEclEqu EquatorialiInEclittiche(const CaselleEclEqu& caselle) {
    EsitoEclEqu rifiuto = EsitoEclEqu::Convertito;
    const std::optional<double> jd = istante(caselle, rifiuto);
    if (!jd) return rifiutata(caselle, rifiuto);
    const double eps = ObliquitaEclittica(*jd);
    ConversioneEclEqu out{EsitoEclEqu::Convertito, caselle, std::nullopt};
    CaselleEclEqu& c = out.caselle;
    GruppiDelClic gruppi;
    const auto ar = gruppi.leggi(
        {{"AR - Ore", &c.arOre}, {"AR - Minuti", &c.arMinuti}, {"AR - Secondi", &c.arSec}});
    if (!ar) return rifiutata(caselle, EsitoEclEqu::NonNumero, gruppi.illeggibile);
    const auto dec = gruppi.leggi({{"Declinazione - Gradi", &c.decGradi}, {"Declinazione - Primi", &c.decPrimi}});
    if (!dec) return rifiutata(caselle, EsitoEclEqu::NonNumero, gruppi.illeggibile);
    // Hours times 15 gives the angle: 6 hours stands for 90 degrees.
    const double alfa = GMSInRadianti((*ar)[0], (*ar)[1], (*ar)[2]) * 15;
    const double delta = GMSInRadianti((*dec)[0], (*dec)[1], 0);
    double lambda = 0, beta = 0;
    EquatorialeInEclittica(alfa, delta, lambda, beta, GradiInRadianti(eps));
    std::string segno;
    double gradi = 0, primi = 0, secondi = 0, gradiDec = 0;
    SegnoGradi(lambda, segno, gradi, primi, secondi, gradiDec, 0);
    // The sign index is taken from lambda in degrees, truncated and clamped: 102.5 / 30 = 3.42
    // gives 3, and a full 360 gives 12, which is clamped to 11.
    c.segno = std::clamp(static_cast<int>(fix(lambda / 30)), 0, 11);
    c.lonGradi = generalNumber(gradi);
    c.lonPrimi = generalNumber(primi);
    c.lonSec = generalNumber(secondi);
    double g = 0, p = 0, s = 0;
    // beta comes back in radians, so it is split straight from radians; the declination side first
    // converts with RadiantiInGradi.
    RadiantiInGMS(beta, g, p, s);
    gradiPrimi(g, p, s, c.latGradi, c.latPrimi);
    return out;
}

}  // namespace orvandi
