#!/usr/bin/env python3
"""Builds the world map of the double wheel's relocation view.

Reads the land of Natural Earth at 1:110 million (public domain), as the npm
package world-atlas ships it in TopoJSON (land-110m.json), and writes
src/7_doublewheel/MappaMondoDati.cpp: a picture of 357 x 186 pixels, land and
sea, as run lengths per row.

The map is drawn in the projection that the map's cross assumes (a picture
box whose inner area is W x H twips, 15 twips a pixel, the picture at its
top-left corner):
  Greenwich at x = W/2 - 120 twips, the equator at y = H/2 + 360 twips;
  longitude: W/2 twips per 180 degrees (East to the right);
  latitude: H/2 twips per 90 degrees, 15 twips more per degree north of
  60 N and 3.6 twips more per degree south of 30 S (North up).
Each pixel is land when its centre lies inside the land (even-odd rule over
the rings, their longitudes unwrapped across the antimeridian).

Standard library only. Run from anywhere, with the package's file:

  npm pack world-atlas@2.0.2 && tar xzf world-atlas-2.0.2.tgz
  python3 data/make_worldmap.py package/land-110m.json
"""
import json
import os
import sys

LARGHEZZA, ALTEZZA = 357, 186        # pixels
W, H = 5265.0, 2820.0                # inner size of the map's box, twips
TWIPS = 15.0                         # twips per pixel


def anelli(topologia):
    """The rings of every polygon, as lists of (longitude, latitude)."""
    sx, sy = topologia["transform"]["scale"]
    tx, ty = topologia["transform"]["translate"]
    archi = []
    for arco in topologia["arcs"]:
        x = y = 0
        punti = []
        for dx, dy in arco:
            x += dx
            y += dy
            punti.append((x * sx + tx, y * sy + ty))
        archi.append(punti)

    def anello(indici):
        punti = []
        for i in indici:
            a = archi[i] if i >= 0 else list(reversed(archi[~i]))
            punti.extend(a if not punti else a[1:])
        return punti

    risultato = []
    for geometria in topologia["objects"]["land"]["geometries"]:
        poligoni = geometria["arcs"] if geometria["type"] == "MultiPolygon" else [geometria["arcs"]]
        for poligono in poligoni:
            for indici in poligono:
                risultato.append(anello(indici))
    return risultato


def latitudine(y):
    """The latitude (degrees, North positive) of the height y in twips."""
    k = (H / 2) / 90
    dy = (H / 2 + 360) - y
    if dy > 60 * k:
        return (dy + 60 * 15) / (k + 15)
    if dy < -30 * k:
        return (dy - 30 * 3.6) / (k + 3.6)
    return dy / k


def longitudine(x):
    """The longitude (degrees, East positive, -180 to 180) of x in twips."""
    ovest = ((W / 2 - 120) - x) * 180 / (W / 2)
    est = -ovest
    return (est + 180) % 360 - 180


def srotolato(punti):
    """The ring with its longitudes made continuous across the antimeridian;
    None for a ring around a pole (Antarctica, south of the map)."""
    risultato = [punti[0]]
    for x, y in punti[1:]:
        xp = risultato[-1][0]
        while x - xp > 180:
            x -= 360
        while x - xp < -180:
            x += 360
        risultato.append((x, y))
    if abs(risultato[-1][0] - risultato[0][0]) > 180:
        return None
    return risultato


def intervalli(lat, anello):
    """The longitudes (-180 to 180) inside one ring along a parallel."""
    incroci = sorted(x1 + (lat - y1) * (x2 - x1) / (y2 - y1)
                     for (x1, y1), (x2, y2) in zip(anello, anello[1:] + anello[:1])
                     if (y1 <= lat < y2) or (y2 <= lat < y1))
    risultato = []
    for a, b in zip(incroci[0::2], incroci[1::2]):
        while a >= 180:
            a, b = a - 360, b - 360
        while a < -180:
            a, b = a + 360, b + 360
        if b > 180:
            risultato += [(a, 180), (-180, b - 360)]
        else:
            risultato.append((a, b))
    return risultato


def terra(lon, tratti):
    """Even-odd over every ring: land where an odd number of rings holds lon."""
    return sum(1 for a, b in tratti if a <= lon < b) % 2 == 1


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as f:
        tutti = [a for a in (srotolato(r) for r in anelli(json.load(f))) if a]
    corse = []
    terre = 0
    for py in range(ALTEZZA):
        lat = latitudine((py + 0.5) * TWIPS)
        tratti = [t for anello in tutti for t in intervalli(lat, anello)] if -90 < lat < 90 else []
        bit = [terra(longitudine((px + 0.5) * TWIPS), tratti) for px in range(LARGHEZZA)]
        terre += sum(bit)
        lunghezze = []
        valore, n = False, 0
        for b in bit:
            if b == valore:
                n += 1
            else:
                lunghezze.append(n)
                valore, n = b, 1
        lunghezze.append(n)
        corse.append(lunghezze)

    uscita = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "7_doublewheel",
                          "MappaMondoDati.cpp")
    with open(uscita, "w", encoding="utf-8") as f:
        f.write("// Generated by data/make_worldmap.py from Natural Earth's 1:110m land (public\n")
        f.write("// domain), as the npm package world-atlas 2.0.2 ships it. Do not edit.\n")
        f.write("// Each row: the number of runs, then the runs' lengths, sea first.\n")
        f.write('#include "7_doublewheel/MappaMondo.h"\n\nnamespace orvandi {\n\n')
        f.write("const std::uint16_t RigheMappaMondo[] = {\n")
        for lunghezze in corse:
            f.write("    " + ", ".join(str(v) for v in [len(lunghezze)] + lunghezze) + ",\n")
        f.write("};\n\n}  // namespace orvandi\n")
    print(f"{uscita}: {LARGHEZZA} x {ALTEZZA}, land {terre} pixels")


if __name__ == "__main__":
    main()
