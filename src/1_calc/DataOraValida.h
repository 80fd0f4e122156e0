#pragma once
// The check of a typed date and clock time before anything is computed
// from them: every window and tool that takes a date or a time from its
// boxes asks here, so that 31/2/1990 or 24:61 is refused with one and the
// same reason wherever it is typed, instead of being carried into another
// moment (3/3/1990, 25:01) by the calendar formula.
//
// A date is valid when the year and the month are whole numbers, the month
// 1 to 12, and the day a whole number that its month has in the calendar
// GiornoGiuliano reads: Julian up to 1582 (every fourth year a leap year,
// year 0 and the years before it counted astronomically), Gregorian after
// it; October 1582 keeps its 31 days, its 5th to 14th read as Julian
// dates. A clock time is valid with whole hours 0 to 23, whole minutes 0
// to 59 and seconds from 0 up to below 60.
#include <optional>
#include <string>

namespace orvandi {

// The days of a month (1..12) of a whole year; 0 for another month.
int giorniDelMese(double anno, int mese);

// The part of a typed date or time that is refused.
enum class CampoDataOra { Giorno, Mese, Anno, Ora, Minuti, Secondi };

struct DataOraNonValida {
    CampoDataOra campo;
    // Why, as one Italian sentence ending with a full stop, numbers in the
    // program's form ("Il giorno 31 non esiste nel mese 2 dell'anno 1990.").
    std::string motivo;
};

// How much of a date a command reads: the whole date, or what a return
// search takes from the data-entry window, the year of a solar return or
// the month and year of a lunar one, where a fraction moves the start of
// the search into the year or the month (1998,5 for July 1998, 6,5 for
// the middle of June); the boxes the search does not read are not checked.
enum class ParteData { Tutta, AnnoRitorno, MeseAnnoRitorno };

// The date of day, month and year as typed; nothing when it is valid.
std::optional<DataOraNonValida> controllaData(double giorno, double mese, double anno,
                                              ParteData parte = ParteData::Tutta);

// A clock time of hours, minutes and seconds; nothing when it is valid.
std::optional<DataOraNonValida> controllaOra(double ore, double minuti, double secondi = 0);

// A chart's local moment as the windows show it: Day (the Julian day of
// the date at 0 h) and OraL (the clock time in hours) brought to a whole
// date and a clock time from 0 up to below 24. A clock time past midnight
// (a moment found by a search keeps the date of universal time) moves the
// date, and a fraction of the day number (a direction by 25,5 years) goes
// into the clock time, so that what a window shows from a record is a date
// and a time its own check accepts. Values beyond any date stay as they
// are.
struct DataOraLocale {
    float anno = 0, mese = 0, giorno = 0;
    double ore = 0;  // hours, 0 up to below 24
};
DataOraLocale dataOraLocale(double day, double oraL);

// That local moment as a text or boxes that show hours and minutes only
// read it (OraMinutiMostrati of Primitive.h): the seconds dropped unless a
// hair short of the next minute, a carry to 24 hours moving the date on to
// the next day.
struct DataOraMinuti {
    float anno = 0, mese = 0, giorno = 0;
    double ore = 0, minuti = 0;
};
DataOraMinuti dataOraMinutiLocale(double day, double oraL);

// The same moment as a text shows it, the seconds rounded to `decimali`
// places (OraMostrata): a time that rounds up to 24 hours is 0:0:0 of the
// next date. What a window writes from a record its own check accepts, and
// reading it back gives the same Julian day.
struct DataOraMostrata {
    float anno = 0, mese = 0, giorno = 0;
    double ore = 0, minuti = 0, secondi = 0;
};
DataOraMostrata dataOraMostrata(double day, double oraL, int decimali);

}  // namespace orvandi
