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

// Widths of the right-aligned pieces: "180E00", "90N00", and the codes up
// to the largest unified code, 32767.
constexpr std::size_t LarghezzaLonZoom = 6;
constexpr std::size_t LarghezzaLatZoom = 5;
constexpr std::size_t LarghezzaCodiceZoom = 5;

// One line of the list: the city name padded to 30 characters (a longer
// name stays whole), two blanks, the longitude (Lon in hours, West
// positive) and the latitude each right-aligned in its width and followed
// by a blank, " , ", cFusi, two blanks and cEst, both right-aligned.
std::string rigaCittaZoom(const std::string& city, double lon, double lat, std::int32_t cFusi, std::int32_t cEst);

}  // namespace orvandi
