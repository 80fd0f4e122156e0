#pragma once
// A time step of a chart: its local date and clock time moved forward or
// back by n seconds, minutes, hours, days, months or years, the place, the
// zone and the summer time kept, or at its place with the zone and summer
// time in force after the step; and the text of a chart's moment as the
// positions window's date box shows it. Plain functions: the positions
// window and the double wheel step their transit with them.
#include <string>
#include <string_view>

#include "1_calc/CasellaRifiutata.h"
#include "1_calc/TipiRecord.h"

namespace orvandi {

// Moves tema.Day and tema.OraL by n units of the toolbar key: "UnSec",
// "UnMin", "UnOra", "UnDay", "UnMese", "UnYear". The time is split into
// hours, minutes and seconds and the date into year, month and day, n is
// added to the key's unit, whole units carry upward keeping their sign,
// negative or full remainders borrow or carry (59.99 seconds or minutes
// count as a whole minute or hour), and the month comes into 1..12 by whole
// years; the day is not brought into its month (31 January plus one month
// is 3 March). The fraction of a day step goes into the hours, so that Day
// stays the date at 0 h. Nothing is changed for another key, nor for a
// step whose result falls outside the years the program computes
// (DataOraValida.h: a count that takes the date beyond 9999 or before
// -4712, or so large that the year, the day or the seconds overflow, or a
// count that is itself infinite).
enum class EsitoPasso { Fatto, AltraChiave, FuoriCalendario };
EsitoPasso PassoTempo(TipoTema& tema, std::string_view chiave, double n);

// A time step of a chart at its place, as the positions window and the
// double wheel step their transit: PassoTempo, then the zone and summer
// time of the place after the step from the geographic tables of
// `percorsoDB` (5_birth/RisoluzioneZona.h). The unit decides what a step
// keeps:
// - "UnSec", "UnMin", "UnOra" move the instant: the step is taken on the
//   chart's own clock, and the clock then reads as the place's clock reads
//   at the new instant (ZonaEstivaAllIstante), so that each step of an hour
//   is an hour of real time and the clock jumps or repeats an hour where
//   the place's clock does, no instant repeated or skipped;
// - "UnDay", "UnMese", "UnYear" keep the clock time on the new date (the
//   same time the next day), with the zone and summer time in force then
//   (ZonaEstivaAllOraLocale: a time the clock repeats keeps the chart's own
//   pass, a time the clock skips moves on by the gap); the fraction of a
//   day's step moves the clock by its hours and is read the same way.
// A clock time pushed out of 0..24 by the change comes back by one day
// step. A place the tables lack (a relocated chart, a city typed by hand)
// keeps its zone and summer time: the step is the clock's. The outcomes
// are PassoTempo's, the chart left as it was unless Fatto.
EsitoPasso PassoTempoNelLuogo(TipoTema& tema, std::string_view chiave, double n, const std::string& percorsoDB);

// What a window tells when its step count is not a number.
inline const char* const TestoPassoIlleggibile =
    "Il numero di unità del passo deve essere un numero, per esempio 1, -2 o 0,5";
// What it tells when the step would take the date outside the years the
// program computes (FuoriCalendario).
std::string TestoPassoFuoriAnni();
// The box of the step count (txtTempi of the positions window and the
// double wheel).
enum class CasellaPasso { Passi };
// The step count typed (Italian form, Numbers.h): CasellaRifiutata of the
// box Passi with TestoPassoIlleggibile, without a title, when it is no
// finite number.
double LeggiPassi(const std::string& testo);
// Whether a step was taken (Fatto) or the key was none (AltraChiave); a step
// outside the years (FuoriCalendario) is a refusal of the step count:
// CasellaRifiutata of the box Passi with TestoPassoFuoriAnni, titled "Vek - Passo
// Temporale".
bool PassoFatto(EsitoPasso esito);

// The step count after a press of one of the arrows beside its box, in the
// positions window and the double wheel alike: the box's number (0 when it
// holds none) plus `verso` (+1 up, -1 down), in the general number form
// ("1,5" up is "2,5").
std::string numeroPassiDopoFreccia(const std::string& testo, int verso);

// The chart's local date and clock time, "dd/mm/yyyy hh:mm:ss" in the
// general date form (the date alone at midnight); when they form no valid
// moment, the day, month, year, hours, minutes and whole seconds as numbers
// ("D-M-Y h:m:s").
std::string TestoQuando(const TipoTema& tema);

}  // namespace orvandi
