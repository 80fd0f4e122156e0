/*
 * Converts between calendar dates, fractional day counts and Momento, a whole count of seconds
 * whose day 0 is 30/12/1899 at midnight, and formats a Momento as text. formaMomento checks the
 * parts and builds a Momento through giorniDaData. momentoDaGiorni and giorniDaMomento convert to
 * and from fractional days and invert each other. testoDataGenerale splits the seconds into day
 * and time by floor division and turns the day back into a date with dataDaGiorni.
 */
#include "app/Momento.h"

#include <cmath>
#include <cstdio>

namespace orvandi {

namespace {

constexpr std::int64_t SecondiGiorno = 86400;

// Days from 1 March of year 0 style civil counting (proleptic Gregorian),
// shifted so that 30/12/1899 is day 0.
std::int64_t giorniDaData(std::int64_t y, std::int64_t m, std::int64_t d) {
    // Worked check for 1/1/1970: y becomes 1969, era 4, yoe 369, doy 306 and doe 135080, so
    // giorni1970 is 0 and the result is 25569.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t giorni1970 = era * 146097 + doe - 719468;
    return giorni1970 + 25569;  // 30/12/1899 is 25569 days before 1/1/1970
}

// This inverts giorniDaData, so day 25569 gives back 1/1/1970.
void dataDaGiorni(std::int64_t giorni, std::int64_t& y, std::int64_t& m, std::int64_t& d) {
    const std::int64_t z = giorni - 25569 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = yoe + era * 400 + (m <= 2 ? 1 : 0);
}

// Rejects NaN, infinities and any fractional part.
bool intero(double x) { return std::isfinite(x) && x == std::floor(x); }

// m must be 1..12 because it indexes the table. 1900 is not a leap year and 2000 is.
int giorniDelMese(std::int64_t y, std::int64_t m) {
    static const int giorni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisestile = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && bisestile ? 29 : giorni[m - 1];
}

// Floor division for a positive b. -1 / 86400 gives -1, where plain C++ division truncates to 0.
std::int64_t divisioneIntera(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

}  // namespace

std::optional<Momento> formaMomento(double anno, double mese, double giorno, double ora,
                                    double minuti) {
    if (!intero(anno) || !intero(mese) || !intero(giorno) || !intero(ora) || !intero(minuti))
        return std::nullopt;
    if (anno < 100 || anno > 9999 || mese < 1 || mese > 12 || ora < 0 || ora > 23 || minuti < 0 ||
        minuti > 59)
        return std::nullopt;
    const auto y = static_cast<std::int64_t>(anno);
    const auto m = static_cast<std::int64_t>(mese);
    // This is checked after the month range so that giorniDelMese gets a valid month. 29/2/1900
    // fails here.
    if (giorno < 1 || giorno > giorniDelMese(y, m)) return std::nullopt;
    const auto d = static_cast<std::int64_t>(giorno);
    return Momento{giorniDaData(y, m, d) * SecondiGiorno + static_cast<std::int64_t>(ora) * 3600 +
                   static_cast<std::int64_t>(minuti) * 60};
}

Momento momentoDaGiorni(double giorni) {
    // Before the zero date the whole part counts the days backwards while
    // the fraction still runs forward from that day's midnight.
    const double interi = std::trunc(giorni);
    const double frazione = std::fabs(giorni - interi);
    const auto secondiOra = static_cast<std::int64_t>(std::llround(frazione * SecondiGiorno));
    // -1.25 days gives -86400 + 21600 = -64800 seconds.
    return Momento{static_cast<std::int64_t>(interi) * SecondiGiorno + secondiOra};
}

double giorniDaMomento(Momento m) {
    const std::int64_t giorno = divisioneIntera(m.secondi, SecondiGiorno);
    const std::int64_t resto = m.secondi - giorno * SecondiGiorno;
    const double frazione = static_cast<double>(resto) / SecondiGiorno;
    // Negative days subtract the fraction to mirror momentoDaGiorni. -64800 seconds floors to day
    // -1 with 21600 left over, which gives back -1.25.
    return giorno >= 0 ? static_cast<double>(giorno) + frazione
                       : static_cast<double>(giorno) - frazione;
}

std::string testoOra(std::int64_t secondi) {
    std::int64_t s = secondi % SecondiGiorno;
    // % keeps the sign of the dividend, so -60 becomes 86340 and prints as 23:59:00.
    if (s < 0) s += SecondiGiorno;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(s / 3600),
                  static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
    return buf;
}

std::string testoDataGenerale(Momento m) {
    const std::int64_t giorno = divisioneIntera(m.secondi, SecondiGiorno);
    const std::int64_t resto = m.secondi - giorno * SecondiGiorno;
    // A Momento on day 0 prints only as a time. A date at midnight prints without a time.
    if (giorno == 0) return testoOra(resto);
    std::int64_t y = 0, mo = 0, d = 0;
    dataDaGiorni(giorno, y, mo, d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", static_cast<int>(d), static_cast<int>(mo),
                  static_cast<int>(y));
    std::string testo = buf;
    if (resto != 0) testo += " " + testoOra(resto);
    return testo;
}

}  // namespace orvandi
