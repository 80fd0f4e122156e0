#pragma once
// The check of a typed date and clock time before anything is computed
// from them: every window and tool that takes a date or a time from its
// boxes asks here, so that 31/2/1990 or 24:61 is refused with one and the
// same reason wherever it is typed, instead of being carried into another
// moment (3/3/1990, 25:01) by the calendar formula.
//
// A date is valid when the year is a whole number within the years the
// program computes (PrimoAnno to UltimoAnno), the month a whole number 1
// to 12, and the day a whole number that its month has in the calendar
// GiornoGiuliano reads: Julian up to 1582 (every fourth year a leap year,
// year 0 and the years before it counted astronomically), Gregorian after
// it; October 1582 keeps its 31 days, its 5th to 14th read as Julian
// dates. A clock time is valid with whole hours 0 to 23, whole minutes 0
// to 59 and seconds from 0 up to below 60.
//
// The same range of years holds for every date the program makes itself:
// a time step, a direction, a Julian day typed in a tool, a chart read from
// an import. Within it every date goes through the calendar formulas and
// comes back as it was typed: its Julian day is not below that of the first
// day of -4712 (earlier ones the formula turns into other dates: 1/1/-10000
// would come back as 2/1/-9999), and the year stands exactly in the single
// precision of the calendar's numbers; beyond 9999 the years no longer fit
// the year boxes of four digits, nor the analytical theory the ephemeris
// rests on. A date outside it is refused with the reason, never carried
// into another year.
#include <optional>
#include <string>

namespace orvandi {

// A date as its three boxes hold it, each text as typed: the one form in
// which every window hands its typed date to the code that reads it.
struct DataInCaselle {
    std::string giorno, mese, anno;
};

// The first and the last year the program computes: from the first year
// of the Julian days, -4712 (4713 BC), to 9999.
inline constexpr double PrimoAnno = -4712;
inline constexpr double UltimoAnno = 9999;
// Those years as the messages name them: "da -4712 a 9999".
std::string anniCalcolati();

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

// One box of a date on its own, as it is left while the focus stays among
// the date's boxes: what controllaData refuses in that box whatever the
// others hold (a year outside the range, a month outside 1 to 12, a day
// that is not whole or outside 1 to 31). A day that its month lacks is
// left to controllaData, once the date is complete: 30 typed over the 15
// of 15/2/1990 waits for the month that follows it.
std::optional<DataOraNonValida> controllaCasellaData(CampoDataOra campo, double valore,
                                                     ParteData parte = ParteData::Tutta);

// A local moment the program made itself (a step, a direction, a Julian
// day turned into a date: Day, the Julian day of the date at 0 h, and
// OraL, the clock time in hours, in any range) within the years from
// PrimoAnno to UltimoAnno; else why, as one sentence.
std::optional<DataOraNonValida> controllaMomento(double day, double oraL);

// A clock time of hours, minutes and seconds; nothing when it is valid.
std::optional<DataOraNonValida> controllaOra(double ore, double minuti, double secondi = 0);

// The numbers a record keeps of its date and clock time, typed where the
// record's own numbers are edited (a grid over an archive), checked as the
// boxes they stand for: Day, the Julian day of the local date, within the
// years the program computes (the year refused as controllaData refuses
// it: a Julian day of 9999999 is "L'anno 22666 ..."); OraL, the clock time
// in decimal hours, from 0 up to below 24 (25,5 is "L'ora deve essere un
// numero da 0 a meno di 24, in ore decimali ..., non 25,5."). Nothing when
// valid.
std::optional<DataOraNonValida> controllaGiornoGiuliano(double day);
std::optional<DataOraNonValida> controllaOraDecimale(double oraL);

// A chart's local moment as the windows show it: Day (the Julian day of
// the date at 0 h) and OraL (the clock time in hours) brought to a whole
// date and a clock time from 0 up to below 24. A clock time past midnight
// (a moment found by a search keeps the date of universal time) moves the
// date, and a fraction of the day number (a direction by 25,5 years) goes
// into the clock time, so that what a window shows from a record is a date
// and a time its own check accepts. Values beyond any date stay as they
// are.
//
// As a text or boxes that show hours and minutes only read it
// (OraMinutiMostrati of Primitive.h): the seconds dropped unless a hair
// short of the next minute, a carry to 24 hours moving the date on to the
// next day.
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
