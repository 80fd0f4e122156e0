/*
 * Turns local dates and times into whole seconds from the zero date, and back again. formaMomento
 * checks five numbers and builds a Momento from them. momentoDaGiorni and giorniDaMomento convert
 * to and from the stored day-fraction number. testoDataGenerale and testoOra write the general
 * text. All of them depend on giornoDi, which splits the seconds into a day and a time of day that
 * is never negative.
 */
#include "3_shared/Momento.h"

#include <cmath>
#include <cstdio>

#include "2_platform/DbValue.h"

namespace orvandi {

namespace {

constexpr std::int64_t SecondiGiorno = 86400;

bool intero(double x) { return std::isfinite(x) && x == std::floor(x); }

// Floor division, not truncation. For example -3600 seconds gives day -1 with 82800 seconds left,
// not day 0 with -3600.
std::int64_t giornoDi(std::int64_t secondi) {
    std::int64_t g = secondi / SecondiGiorno;
    if (secondi % SecondiGiorno != 0 && secondi < 0) --g;
    return g;
}

}  // namespace

std::optional<Momento> formaMomento(double anno, double mese, double giorno, double ora,
                                    double minuti) {
    if (!intero(anno) || !intero(mese) || !intero(giorno) || !intero(ora) || !intero(minuti))
        return std::nullopt;
    // Ranges are checked before the casts to int, so a huge year cannot overflow the cast.
    if (anno < 100 || anno > 9999 || mese < 1 || mese > 12 || giorno < 1 || giorno > 31 || ora < 0 ||
        ora > 23 || minuti < 0 || minuti > 59)
        return std::nullopt;
    const int y = static_cast<int>(anno), m = static_cast<int>(mese), d = static_cast<int>(giorno);
    // A day beyond its month rolls into the next one: not a valid date.
    const double giorni = dateSerial(y, m, d);
    int y2 = 0, m2 = 0, d2 = 0, h2 = 0, mi2 = 0;
    double s2 = 0;
    dateParts(giorni, y2, m2, d2, h2, mi2, s2);
    // The date is read back from its serial and compared. 31 April reads back as 1 May, so it is
    // rejected.
    if (y2 != y || m2 != m || d2 != d) return std::nullopt;
    // llround strips any floating-point error in the serial before it is scaled to seconds.
    return Momento{static_cast<std::int64_t>(std::llround(giorni)) * SecondiGiorno +
                   static_cast<std::int64_t>(ora) * 3600 + static_cast<std::int64_t>(minuti) * 60};
}

Momento momentoDaGiorni(double giorni) {
    return Momento{static_cast<std::int64_t>(std::llround(giorni * SecondiGiorno))};
}

double giorniDaMomento(Momento m) {
    const std::int64_t giorno = giornoDi(m.secondi);
    return static_cast<double>(giorno) +
           static_cast<double>(m.secondi - giorno * SecondiGiorno) / SecondiGiorno;
}

// A negative remainder is lifted into 0..86399. For example -3600 gives 82800, which prints
// "23:00:00".
std::string testoOra(std::int64_t secondi) {
    std::int64_t s = secondi % SecondiGiorno;
    if (s < 0) s += SecondiGiorno;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(s / 3600),
                  static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
    return buf;
}

std::string testoDataGenerale(Momento m) {
    const std::int64_t giorno = giornoDi(m.secondi);
    const std::int64_t resto = m.secondi - giorno * SecondiGiorno;
    // Day 0 is the zero date, so only the clock time is written there.
    if (giorno == 0) return testoOra(resto);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    double s = 0;
    dateParts(static_cast<double>(giorno), y, mo, d, h, mi, s);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d, mo, y);
    std::string testo = buf;
    if (resto != 0) {
        testo += ' ';
        testo += testoOra(resto);
    }
    return testo;
}

}  // namespace orvandi
