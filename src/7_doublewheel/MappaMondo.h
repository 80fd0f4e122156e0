#pragma once
// The world map of the relocation view: 357 x 186 pixels, land and sea in
// two flat colours, drawn so that the map's cross finds its places
// (Greenwich at x = W/2 - 120 twips and the equator at y = H/2 + 360 twips
// of a box of W x H = 5265 x 2820 twips inside; half the box per 180
// degrees of longitude and per 90 degrees of latitude, stretched north of
// 60 N and south of 30 S). Made by data/make_worldmap.py from Natural
// Earth's land (MappaMondoDati.cpp).
#include <QPixmap>
#include <cstdint>

namespace orvandi {

constexpr int LarghezzaMappaMondo = 357;
constexpr int AltezzaMappaMondo = 186;
// Per row: the number of runs, then their lengths, sea first.
extern const std::uint16_t RigheMappaMondo[];

// The map as a picture.
QPixmap MappaMondo();

}  // namespace orvandi
