/*
 * Checks codes and clock fields. Whole-number and digit-text helpers support code checks against
 * the 32-bit range. Zone and summer-time checks throw CasellaRifiutata naming the hours or minutes
 * part at fault. The ranges themselves come from controllaOra, controllaFuso and controllaEstiva.
 * This file decides the order of the checks and which part is blamed.
 */
#include "4_geodb/CampiGeografici.h"

#include <cmath>
#include <limits>

#include "1_calc/DataOraValida.h"
#include "1_calc/FixedText.h"
#include "1_calc/LuogoValido.h"
#include "1_calc/Numbers.h"

namespace orvandi {

namespace {

// isfinite is needed because infinity equals its own trunc and would otherwise pass as whole.
bool intero(double x) { return std::isfinite(x) && x == std::trunc(x); }

// Digits alone, after an optional sign when `segno`.
bool cifre(const std::string& t, bool segno) {
    // The sign is skipped only when segno is set. An empty text, or a sign alone, leaves i at the
    // end and is refused.
    std::size_t i = segno && !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
    if (i == t.size()) return false;
    for (; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

// The number of a text of digits (checked by cifre); beyond the range of
// doubles, an infinity that every range refuses.
double valoreCifre(const std::string& t) { return *readLeadingNumber(t); }

}  // namespace

std::optional<std::string> controllaCodice(const std::string& campo, double codice) {
    // Both bounds are inclusive. For example, 5.5 fails as a fraction and 3e9 fails the upper
    // bound.
    if (intero(codice) && codice >= std::numeric_limits<std::int32_t>::min() &&
        codice <= std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return "Il codice " + campo + " deve essere un numero intero da " +
           std::to_string(std::numeric_limits<std::int32_t>::min()) + " a " +
           std::to_string(std::numeric_limits<std::int32_t>::max()) + ", non " + generalNumber(codice) + ".";
}

std::optional<double> numeroCodice(const std::string& testo) {
    // A blank text is code 0. A missing or non-finite leading number is refused, so the caller can
    // report a box with no number.
    if (trimBlanks(testo).empty()) return 0.0;
    const std::optional<double> x = readLeadingNumber(testo);
    if (!x || !std::isfinite(*x)) return std::nullopt;
    return x;
}

void controllaTestiFuso(const std::string& fH_h, const std::string& fH_m) {
    constexpr ParteOrario casellaOre = ParteOrario::Ore, casellaMinuti = ParteOrario::Minuti;
    // The checks run on trimmed texts, but the messages quote what was typed.
    const std::string ore = trimBlanks(fH_h), minuti = trimBlanks(fH_m);
    if (ore != "-" && !cifre(ore, true))
        throw CasellaRifiutata(casellaOre,
                               "Le ore del fuso devono essere un numero intero (\"-\" solo per meno di un'ora a Est), "
                               "non \"" + fH_h + "\".",
                               TitoloFusi);
    if (!cifre(minuti, false))
        throw CasellaRifiutata(casellaMinuti,
                               "I minuti del fuso devono essere un numero intero da 0 a 59, non \"" + fH_m + "\".",
                               TitoloFusi);
    // The minutes are checked alone before the zone as a whole, so a bad minute blames the minutes
    // box.
    const double m = valoreCifre(minuti);
    if (const auto r = controllaOra(0, m)) throw CasellaRifiutata(casellaMinuti, r->motivo, TitoloFusi);
    // ore is never empty here, since cifre refused "", so ore[0] is valid. "-" with "30" gives
    // -0.5, "+5" with "15" gives 5.25, and "-5" with "15" gives -5.25, because fabs drops the sign
    // before it is applied to the whole sum.
    const double h = ore == "-" ? 0 : std::fabs(valoreCifre(ore));
    const double zona = (ore[0] == '-' ? -1 : 1) * (h + m / 60);
    if (const auto r = controllaFuso(zona)) throw CasellaRifiutata(casellaOre, *r, TitoloFusi);
}

void controllaOreFusoDigitate(const std::string& ore) {
    // An empty text is accepted. Otherwise only digits pass, and a sign is refused.
    if (ore.empty() || cifre(ore, false)) return;
    throw CasellaRifiutata(ParteOrario::Ore,
                           "Le ore del fuso si scrivono in cifre, senza segno (il lato di Greenwich si sceglie con EST "
                           "o OVEST), non \"" + ore + "\".",
                           TitoloFusi);
}

void controllaOraEstiva(double HE_h, double HE_m) {
    constexpr ParteOrario casellaOre = ParteOrario::Ore, casellaMinuti = ParteOrario::Minuti;
    // Whole hours are checked first, then the minutes alone, then their sum. For example, 1 and 30
    // is checked as 1.5.
    if (!intero(HE_h))
        throw CasellaRifiutata(casellaOre,
                               "Le ore estive devono essere un numero intero, non " + generalNumber(HE_h) + ".",
                               TitoloEstive);
    if (const auto r = controllaOra(0, HE_m)) throw CasellaRifiutata(casellaMinuti, r->motivo, TitoloEstive);
    if (const auto r = controllaEstiva(HE_h + HE_m / 60)) throw CasellaRifiutata(casellaOre, *r, TitoloEstive);
}

std::optional<double> numeroOrario(const std::string& testo) {
    if (trimBlanks(testo).empty()) return 0.0;
    try {
        // The whole text must read as a number. A TypeMismatch becomes nullopt, and the caller
        // chooses the message.
        return parseLocaleNumber(testo);
    } catch (const TypeMismatch&) {
        return std::nullopt;
    }
}

}  // namespace orvandi
