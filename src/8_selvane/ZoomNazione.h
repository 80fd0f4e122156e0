#pragma once
// The lines of the nation zoom: one line per city with its coordinates in
// whole degrees and minutes and its two history codes, laid out for a
// fixed-pitch font.
#include <cstdint>
#include <string>

namespace orvandi {

// Degrees and nearest minute of a coordinate magnitude in degrees, as
// "<degrees><letter><two-digit minutes>": 11.8833 with 'E' gives "11E53".
std::string gradiPrimiZoom(double gradi, char lettera);

// One line of the list: the city name padded to 30 characters (a longer
// name stays whole), two blanks, the longitude (Lon in hours, West
// positive) and the latitude each followed by a blank, " , ", cFusi, two
// blanks and cEst.
std::string rigaCityZoom(const std::string& city, double lon, double lat, std::int32_t cFusi,
                         std::int32_t cEst);

}  // namespace orvandi
