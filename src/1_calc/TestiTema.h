#pragma once
// Chart and coordinate texts: the four summary lines of a chart, the
// compact place text of the archive export, the reading of the place texts
// of an imported file, and one coordinate for the lists.
//
// Numbers are written in the program's number form (1_calc/Numbers.h).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "1_calc/TipiRecord.h"

namespace orvandi {

// A place text with no hemisphere letter (neither "E" nor "W" for a
// longitude, neither "N" nor "S" for a latitude), or whose numbers give no
// finite coordinate.
class ErroreTestoLuogo : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The four summary lines of a chart: date, clock time and summer time;
// longitude and latitude; local sidereal time and the Julian day of the
// instant; the zone in 5 characters.
void TestoDatiTema(const TipoTema& tema, std::string& riga1, std::string& riga2, std::string& riga3,
                   std::string& riga4);
// Place text of 12 characters ("012E30 45N24") of a longitude in hours
// (West positive) and a latitude in degrees (North positive).
std::string CoordinateInTesto(double lonOre, double lat);
// Longitude in hours (West positive) of a place text such as "12E30" or
// "7W05" (seconds may follow the two minute digits: "12E3015"). correzione
// -1 or +1 takes one minute off or adds one. Throws ErroreTestoLuogo for a
// text with neither "E" nor "W" or a result that is not finite.
double LeggiLongitudine(std::string_view testo, double correzione);
// Latitude in degrees (North positive) of a place text such as "45N24" or
// "33S55"; as LeggiLongitudine with "N" and "S".
double LeggiLatitudine(std::string_view testo, double correzione);
// One coordinate as text: degrees (inOre = 0) or hours turned into degrees
// (inOre = 1), the letter E/W (tipo 0) or S/N (tipo 1), two-digit minutes
// and, unless senzaSecondi, the seconds with one decimal.
std::string LonLatInTesto(double valore, std::int32_t inOre, std::int32_t tipo, bool senzaSecondi);

}  // namespace orvandi
