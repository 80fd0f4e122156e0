#pragma once
// A time step of a chart: its local date and clock time moved forward or
// back by n seconds, minutes, hours, days, months or years, the place, the
// zone and the summer time kept, or with the zone and summer time of the
// place at the new moment; and the text of a chart's moment as the
// positions window's date box shows it. Plain functions: the positions
// window and the double wheel step their transit with them.
#include <string>
#include <string_view>

#include "1_calc/Records.h"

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
// step whose result is no finite date (a count so large that the year, the
// day or the seconds overflow, or a count that is itself infinite).
enum class EsitoPasso { Fatto, AltraChiave, FuoriCalendario };
EsitoPasso PassoTempo(TipoTema& tema, std::string_view chiave, double n);
// The step of the windows: PassoTempo and then, when it is done, the zone
// and summer time in force at the chart's place at the new moment, from the
// geographic tables of the file `percorsoDB` (ZonaEstivaDelLuogo of
// 5_birth/RisoluzioneZona.h: a place the tables lack keeps its own).
EsitoPasso PassoTempoNelLuogo(TipoTema& tema, std::string_view chiave, double n, const std::string& percorsoDB);

// What a window tells when its step count is not a number, or is a number
// that takes the date beyond any finite moment.
inline const char* const TestoPassoIllegibile =
    "Il numero di unit\u00E0 del passo deve essere un numero, per esempio 1, -2 o 0,5";

// The step count after a press of one of the arrows beside its box, in the
// positions window and the double wheel alike: the box's number (0 when it
// holds none) plus `verso` (+1 up, -1 down), in the general number form
// ("1,5" up is "2,5").
std::string stepCountAfterArrow(const std::string& testo, int verso);

// The chart's local date and clock time, "dd/mm/yyyy hh:mm:ss" in the
// general date form (the date alone at midnight); when they form no valid
// moment, the day, month, year, hours, minutes and whole seconds as numbers
// ("D-M-Y h:m:s").
std::string TestoQuando(const TipoTema& tema);

}  // namespace orvandi
