#pragma once
// The numeric formats tool (frmFormatiNum) as plain functions: one angle
// in five forms, sexagesimal degrees, sexagesimal hours, decimal degrees,
// decimal hours and radians (15 degrees to the hour), converted from the
// group the user edited last into the other four.
#include <array>
#include <string>

#include "7_events/CaselleNumeriche.h"

namespace orvandi {

// The rounding of split seconds that the ecliptic-equatorial conversion
// applies to the right ascension, whose seconds it shows with all their
// digits: seconds whose fraction is above 0.99 become the next whole
// second, or, above 59, a minute more; 60 minutes carry one unit away from
// zero. Negative seconds (an angle below one unit) are never rounded. (The
// boxes of this tool show a tenth of a second: GMSMostrati.)
void ArrotondaSecondiMostrati(double& g, double& p, double& s);

// The nine boxes Text1 .. Text9: degrees, minutes, seconds; hours,
// minutes, seconds; decimal degrees; decimal hours; radians.
using CaselleFormati = std::array<std::string, 9>;

// The nine boxes, in the same order.
enum class CasellaFormati {
    GradiSessagesimali, PrimiGradi, SecondiGradi,  // Text1, Text2, Text3
    OreSessagesimali, MinutiOre, SecondiOre,       // Text4, Text5, Text6
    GradiDecimali, OreDecimali, Radianti,          // Text7, Text8, Text9
};
// The name a refusal gives the box ("Gradi Decimali").
const char* nomeCasella(CasellaFormati casella);

// The group (1 to 5) of a box (1 to 9).
int GruppoFormati(int casella);

// Reads the source group (repairing its boxes that read as 0, as the tool
// does) and writes the other four groups; the source keeps its text: the
// nine texts after the conversion. A source box that holds no number
// throws CasellaRifiutata<CasellaFormati>: nothing converted.
CaselleFormati ConvertiFormati(const CaselleFormati& caselle, int gruppo);

}  // namespace orvandi
