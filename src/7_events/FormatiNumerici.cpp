/*
 * Converts one angle between the five groups of the numeric formats tool. ConvertiFormati reads
 * the edited group through LeggiGruppo and turns it into decimal degrees D. It then rewrites every
 * other group from D alone, with 15 degrees to the hour.
 */
#include "7_events/FormatiNumerici.h"

#include <cmath>
#include <vector>

#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"

namespace orvandi {

void ArrotondaSecondiMostrati(double& g, double& p, double& s) {
    // Only a fraction above 0.99 rounds: 12.995 s becomes 13 s, and 59.995 s becomes 0 s with a
    // minute more. A negative s has a fraction of zero or below and is left as it is.
    if (s - std::trunc(s) > 0.99) {
        if (s > 59) {
            p += 1;
            s = 0;
        } else {
            s = std::trunc(s) + 1;
        }
        // Only the branch above 59 changes p, so only it can bring it to 60; with g = -3 the carry
        // gives -4.
        if (p == 60) {
            p = 0;
            g = g < 0 ? g - 1 : g + 1;
        }
    }
}

// Boxes 1-3 give group 1, boxes 4-6 give group 2, and boxes 7, 8 and 9 give groups 3, 4 and 5.
int GruppoFormati(int casella) {
    if (casella <= 3) return 1;
    if (casella <= 6) return 2;
    return casella - 4;
}

namespace {

// The boxes of a group, first and last index (0-based).
std::pair<int, int> caselleDelGruppo(int gruppo) {
    switch (gruppo) {
    case 1: return {0, 2};
    case 2: return {3, 5};
    // Groups 3 to 5 hold one box each: group 3 is index 6 and group 5 is index 8.
    default: return {gruppo + 3, gruppo + 3};
    }
}

void scriviSessagesimali(CaselleFormati& c, int primo, double valore) {
    // The seconds to the tenth the box shows, carried.
    double g = 0, p = 0, s = 0;
    GMSMostrati(valore, 1, g, p, s);
    c[primo] = generalNumber(g);
    c[primo + 1] = generalNumber(p);
    c[primo + 2] = formatNumber(s, "#0.0");
}

}  // namespace

const char* nomeCasella(CasellaFormati casella) {
    switch (casella) {
        case CasellaFormati::GradiSessagesimali: return "Gradi Sessagesimali (gradi)";
        case CasellaFormati::PrimiGradi: return "Gradi Sessagesimali (minuti)";
        case CasellaFormati::SecondiGradi: return "Gradi Sessagesimali (secondi)";
        case CasellaFormati::OreSessagesimali: return "Ore Sessagesimali (ore)";
        case CasellaFormati::MinutiOre: return "Ore Sessagesimali (minuti)";
        case CasellaFormati::SecondiOre: return "Ore Sessagesimali (secondi)";
        case CasellaFormati::GradiDecimali: return "Gradi Decimali";
        case CasellaFormati::OreDecimali: return "Ore Decimali";
        case CasellaFormati::Radianti: return "Radianti";
    }
    return "";
}

CaselleFormati ConvertiFormati(const CaselleFormati& caselle, int gruppo) {
    CaselleFormati c = caselle;
    const auto [primo, ultimo] = caselleDelGruppo(gruppo);
    std::vector<CasellaGruppo<CasellaFormati>> sorgente;
    for (int i = primo; i <= ultimo; ++i) sorgente.push_back({static_cast<CasellaFormati>(i), caselle[i]});
    LetturaGruppo l = LeggiGruppo(sorgente);
    // The source boxes take back the texts LeggiGruppo left in the list, so a repaired box shows
    // in the result.
    for (int i = primo; i <= ultimo; ++i) c[i] = sorgente[i - primo].testo;
    double D = 0;
    switch (gruppo) {
    case 1: D = GradiDecimali(l.valori[0], l.valori[1], l.valori[2]); break;
    // Sexagesimal hours times 15: 1 h 30 m 0 s gives 1.5 × 15 = 22.5 degrees.
    case 2: D = GradiDecimali(l.valori[0], l.valori[1], l.valori[2]) * 15; break;
    case 3: D = l.valori[0]; break;
    case 4: D = l.valori[0] * 15; break;
    default: D = RadiantiInGradi(l.valori[0]); break;
    }
    // Each group but the source is written from D, with hours as D / 15, so 22.5 degrees puts 1.5
    // in box 8.
    if (gruppo != 1) scriviSessagesimali(c, 0, D);
    if (gruppo != 2) scriviSessagesimali(c, 3, D / 15);
    if (gruppo != 3) c[6] = formatNumber(D, "##0.0####");
    if (gruppo != 4) c[7] = formatNumber(D / 15, "##0.0####");
    if (gruppo != 5) c[8] = formatNumber(GradiInRadianti(D), "0.0####");
    return c;
}

}  // namespace orvandi
