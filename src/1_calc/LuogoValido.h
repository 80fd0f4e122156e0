#pragma once
// The ranges of the numbers of a place and of its clock as a chart record
// and the geographic tables keep them, for every place where those numbers
// are typed one by one (a grid over an archive or over the geographic
// tables, the editor's new city): the longitude in hours, West positive,
// no more than 12 hours (180°) either side of Greenwich; the latitude in
// degrees, North positive, no more than 90° either side of the equator;
// the standard zone in hours, West positive, from -14 (the furthest zone
// East of Greenwich) to 14; the summer time in hours from 0 to 25 (the
// atlas keeps a day moved across the date line as summer time of 24 and
// 25 hours). A number beyond them is refused with the reason, one Italian
// sentence ending with a full stop, numbers in the program's form rounded
// to six places (unless that would bring them within the range), as the
// date and time checks give theirs (DataOraValida.h).
#include <optional>
#include <string>

namespace orvandi {

inline constexpr double LongitudineMassimaOre = 12;
inline constexpr double LatitudineMassima = 90;
inline constexpr double FusoMassimoOre = 14;
inline constexpr double EstivaMassimaOre = 25;

std::optional<std::string> controllaLongitudine(double oreOvest);
// The unit a longitude was typed in: hours West positive as a record keeps
// them, or a magnitude in degrees or in hours with its side of Greenwich
// chosen apart (the new city's boxes).
enum class UnitaLongitudine { OreOvest, Gradi, Ore };
// The same check, the refusal worded in the unit typed: "... al massimo 180
// gradi a Est o a Ovest di Greenwich, non 200 gradi a Est."
std::optional<std::string> controllaLongitudine(double oreOvest, UnitaLongitudine unita);
std::optional<std::string> controllaLatitudine(double gradiNord);
std::optional<std::string> controllaFuso(double oreOvest);
std::optional<std::string> controllaEstiva(double ore);

}  // namespace orvandi
