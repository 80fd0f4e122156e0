#pragma once
// A local date and clock time as the zone histories hold it: whole seconds
// counted from the system's zero date, 30 December 1899 at 0 h (proleptic
// Gregorian calendar). Whole seconds compare exactly, so a moment that
// falls on a history row's date is found equal to it.
#include <cstdint>
#include <optional>
#include <string>

namespace orvandi {

struct Momento {
    std::int64_t secondi = 0;  // from 30/12/1899 00:00:00

    friend auto operator<=>(const Momento&, const Momento&) = default;
};

// The moment of a calendar date and clock time, or nothing when the five
// numbers do not form a valid one: each must be whole, the year 100 to
// 9999, the month 1 to 12, the day within its month, the hour 0 to 23 and
// the minute 0 to 59.
std::optional<Momento> formaMomento(double anno, double mese, double giorno, double ora,
                                    double minuti);

// The moment of a stored date-and-time number (days from the zero date, the
// time of day as the fraction, one linear scale also before the zero
// date), rounded to the second.
Momento momentoDaGiorni(double giorni);
// The stored value of a moment, the inverse of momentoDaGiorni.
double giorniDaMomento(Momento m);

// The system's general date-and-time text: "dd/mm/yyyy hh:mm:ss"; the date
// alone at midnight, the time alone on the zero date (so the zero moment
// shows "00:00:00").
std::string testoDataGenerale(Momento m);
// A time of day given in seconds as "hh:mm:ss" (whole days dropped).
std::string testoOra(std::int64_t secondi);

}  // namespace orvandi
