/*
 * Converts the ecliptic coordinates of a tool window's boxes into equatorial ones and back. Each
 * direction builds two groups of boxes, each box paired with its field of CaselleEclEqu, and
 * passes them to converti. converti first reads the date and clock time as a Julian day, then
 * reads the groups with LeggiGruppo on a copy of the boxes, carrying a repair forward. A lambda
 * then writes the other side from the values and the obliquity. Empty date or time boxes give an
 * outcome with nothing converted, while text that is no number or an impossible date or time
 * throws CasellaRifiutata; nomeCasella names the box a message quotes.
 */
#include "7_events/ConversioneEclEqu.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "1_calc/Case.h"
#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "1_calc/TempoSiderale.h"
#include "7_events/FormatiNumerici.h"

namespace orvandi {

// Indexed by c.segno, 0 for Ariete, so sign k starts at 30 * k degrees of longitude.
const char* const SegniEclEqu[12] = {"Ariete",  "Toro",     "Gemelli",    "Cancro",     "Leone",    "Vergine",
                                     "Bilancia", "Scorpione", "Sagittario", "Capricorno", "Acquario", "Pesci"};

const char* nomeCasella(CasellaEclEqu casella) {
    switch (casella) {
        case CasellaEclEqu::Giorno: return "Day";
        case CasellaEclEqu::Mese: return "Mese";
        case CasellaEclEqu::Anno: return "Anno";
        case CasellaEclEqu::Ora: return "Ora";
        case CasellaEclEqu::Minuti: return "Min";
        case CasellaEclEqu::LonGradi: return "Longitudine - Gradi";
        case CasellaEclEqu::LonPrimi: return "Longitudine - Primi";
        case CasellaEclEqu::LonSecondi: return "Longitudine - Secondi";
        case CasellaEclEqu::LatGradi: return "Latitudine - Gradi";
        case CasellaEclEqu::LatPrimi: return "Latitudine - Primi";
        case CasellaEclEqu::AROre: return "AR - Ore";
        case CasellaEclEqu::ARMinuti: return "AR - Minuti";
        case CasellaEclEqu::ARSecondi: return "AR - Secondi";
        case CasellaEclEqu::DecGradi: return "Declinazione - Gradi";
        case CasellaEclEqu::DecPrimi: return "Declinazione - Primi";
    }
    // Reached only by a value outside the enumerators, such as an integer cast to CasellaEclEqu.
    return "";
}

namespace {

using Casella = CasellaGruppo<CasellaEclEqu>;

// The date and clock time of the boxes as a Julian day; nothing when a
// box is empty (`rifiuto` says which group), a refusal thrown when a box
// holds no number or the date or time is none.
std::optional<double> istante(const CaselleEclEqu& c, EsitoEclEqu& rifiuto) {
    const Casella data[3] = {
        {CasellaEclEqu::Giorno, c.data.giorno}, {CasellaEclEqu::Mese, c.data.mese}, {CasellaEclEqu::Anno, c.data.anno}};
    const Casella ora[2] = {{CasellaEclEqu::Ora, c.ore}, {CasellaEclEqu::Minuti, c.minuti}};
    // Empty boxes ask for the date or the time; text that is no number is named.
    auto leggi = [&](const Casella* caselle, int n, EsitoEclEqu vuote, double* valori) {
        // Emptiness is checked over the whole group before any parse, so an empty Mese gives
        // NecessariaData even when Giorno holds text that is no number.
        for (int i = 0; i < n; ++i)
            if (CasellaVuota(caselle[i].testo)) {
                rifiuto = vuote;
                return false;
            }
        // With vuotaZero false, the first box that is no number throws senzaNumero naming that
        // box.
        for (int i = 0; i < n; ++i) valori[i] = LeggiCasella(caselle[i].casella, caselle[i].testo, false);
        return true;
    };
    double d[3], t[2];
    // The short circuit leaves the time boxes unread when the date is incomplete, so rifiuto names
    // only the first group that lacks a box.
    if (!leggi(data, 3, EsitoEclEqu::NecessariaData, d) || !leggi(ora, 2, EsitoEclEqu::NecessariaOra, t))
        return std::nullopt;
    // The date is checked before the time, so a bad date is refused even when the time is also
    // bad.
    ControllaDataCaselle(CasellaEclEqu::Giorno, CasellaEclEqu::Mese, CasellaEclEqu::Anno, d[0], d[1], d[2]);
    // The tool has no seconds box, so the optional is empty and the seconds passed are 0.
    ControllaOraCaselle(CasellaEclEqu::Ora, CasellaEclEqu::Minuti, std::optional<CasellaEclEqu>(), t[0], t[1], 0);
    // The clock time enters as a fraction of a day added to the Julian day of the date, which is
    // given as year, month and day.
    return GiornoGiuliano(static_cast<float>(d[2]), static_cast<float>(d[1]), static_cast<float>(d[0])) +
           GradiDecimali(t[0], t[1], 0) / 24;
}

// A coordinate group of the boxes: each box and its field.
using Gruppo = std::vector<std::pair<CasellaEclEqu, std::string CaselleEclEqu::*>>;

// What both buttons do: the instant and its mean obliquity (degrees), then
// the two groups of the side converted from, read in order (once a group
// has been repaired every later one is), then `calcola` writes the other
// side from the two groups' values.
template <typename F>
ConversioneEclEqu converti(const CaselleEclEqu& caselle, const Gruppo& primo, const Gruppo& secondo, F calcola) {
    // Convertito unless istante finds an empty box.
    EsitoEclEqu rifiuto = EsitoEclEqu::Convertito;
    const std::optional<double> jd = istante(caselle, rifiuto);
    // The boxes come back exactly as given, with the outcome saying which group is missing.
    if (!jd) return {rifiuto, caselle};
    ConversioneEclEqu out{EsitoEclEqu::Convertito, caselle};
    // Once the first group is repaired, the second is repaired before its first reading too.
    bool riparato = false;
    std::vector<double> valori[2];
    const Gruppo* gruppi[2] = {&primo, &secondo};
    for (int i = 0; i < 2; ++i) {
        std::vector<Casella> gruppo;
        for (const auto& [casella, campo] : *gruppi[i]) gruppo.push_back({casella, out.caselle.*campo});
        // If this throws, only the local copy held the repair, so the caller's boxes stay as they
        // were.
        LetturaGruppo l = LeggiGruppo(gruppo, riparato);
        riparato = riparato || l.riparato;
        // Repaired texts, such as "0" for a blank box, go back into the returned boxes.
        for (std::size_t k = 0; k < gruppo.size(); ++k) out.caselle.*((*gruppi[i])[k].second) = gruppo[k].testo;
        valori[i] = l.valori;
    }
    calcola(out.caselle, valori[0], valori[1], ObliquitaEclittica(*jd));
    return out;
}

// Degrees and minutes, seconds above 30 adding a minute and 60 minutes a
// degree away from zero.
void gradiPrimi(double g, double p, double s, std::string& gradi, std::string& primi) {
    // Only seconds strictly above 30 round up. For example, g 23, p 59, s 45 gives 24 and 0, and g
    // -23 gives -24.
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
    const Gruppo lon{{CasellaEclEqu::LonGradi, &CaselleEclEqu::lonGradi},
                     {CasellaEclEqu::LonPrimi, &CaselleEclEqu::lonPrimi},
                     {CasellaEclEqu::LonSecondi, &CaselleEclEqu::lonSec}};
    const Gruppo lat{{CasellaEclEqu::LatGradi, &CaselleEclEqu::latGradi},
                     {CasellaEclEqu::LatPrimi, &CaselleEclEqu::latPrimi}};
    return converti(caselle, lon, lat,
                    [](CaselleEclEqu& c, const std::vector<double>& l, const std::vector<double>& b, double eps) {
                        // Degrees within the sign plus 30 per sign index; for example, segno 3
                        // with 12, 30, 0 gives 102.5.
                        const double lambda = GradiDecimali(l[0], l[1], l[2]) + 30.0 * c.segno;
                        const double beta = GradiDecimali(b[0], b[1], 0);
                        double alfa = 0, delta = 0;
                        EclitticaInEquatoriale(GradiInRadianti(lambda), GradiInRadianti(beta), GradiInRadianti(eps),
                                               alfa, delta);
                        double h = 0, m = 0, s = 0;
                        // Divided by 15 before splitting, so the three right ascension boxes read
                        // as hours, minutes and seconds.
                        DecimaliInGMS(alfa / 15, h, m, s);
                        ArrotondaSecondiMostrati(h, m, s);
                        c.arOre = generalNumber(h);
                        c.arMinuti = generalNumber(m);
                        c.arSec = generalNumber(s);
                        double g = 0, p = 0, sd = 0;
                        // The declination keeps only degrees and minutes; its seconds are folded
                        // into the minutes by gradiPrimi.
                        DecimaliInGMS(RadiantiInGradi(delta), g, p, sd);
                        gradiPrimi(g, p, sd, c.decGradi, c.decPrimi);
                    });
}

ConversioneEclEqu EquatorialiInEclittiche(const CaselleEclEqu& caselle) {
    const Gruppo ar{{CasellaEclEqu::AROre, &CaselleEclEqu::arOre},
                    {CasellaEclEqu::ARMinuti, &CaselleEclEqu::arMinuti},
                    {CasellaEclEqu::ARSecondi, &CaselleEclEqu::arSec}};
    const Gruppo dec{{CasellaEclEqu::DecGradi, &CaselleEclEqu::decGradi},
                     {CasellaEclEqu::DecPrimi, &CaselleEclEqu::decPrimi}};
    return converti(caselle, ar, dec,
                    [](CaselleEclEqu& c, const std::vector<double>& a, const std::vector<double>& d, double eps) {
                        // The hours, minutes and seconds are read as an angle and multiplied by
                        // 15; for example, 6 h becomes the angle of 90 degrees.
                        const double alfa = GMSInRadianti(a[0], a[1], a[2]) * 15;
                        // The declination has no seconds box, so 0 is passed.
                        const double delta = GMSInRadianti(d[0], d[1], 0);
                        double lambda = 0, beta = 0;
                        EquatorialeInEclittica(alfa, delta, lambda, beta, GradiInRadianti(eps));
                        std::string segno;
                        double gradi = 0, primi = 0, secondi = 0, gradiDec = 0;
                        SegnoGradi(lambda, segno, gradi, primi, secondi, gradiDec, 0);
                        // fix truncates toward zero and the clamp keeps the sign index within 0 to
                        // 11. For example, a quotient of 12 becomes 11 and a negative one 0.
                        c.segno = std::clamp(static_cast<int>(fix(lambda / 30)), 0, 11);
                        c.lonGradi = generalNumber(gradi);
                        c.lonPrimi = generalNumber(primi);
                        c.lonSec = generalNumber(secondi);
                        double g = 0, p = 0, s = 0;
                        // The latitude is split from radians, then shown to the minute as the
                        // declination is.
                        RadiantiInGMS(beta, g, p, s);
                        gradiPrimi(g, p, s, c.latGradi, c.latPrimi);
                    });
}

}  // namespace orvandi
