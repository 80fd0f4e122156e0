#include "9_selvane/ZoomNazione.h"

#include <cmath>

#include "1_calc/FixedText.h"
#include "1_calc/Primitive.h"

namespace orvandi {

std::string gradiPrimiZoom(double gradi, char lettera) {
    double g = 0, p = 0, s = 0;
    DecimaliInGMS(std::fabs(gradi), g, p, s);
    if (s > 30) p += 1;  // nearest whole minute; exactly 30 seconds stay down
    if (p >= 60) {
        g += 1;
        p = 0;
    }
    const long gi = std::lround(g);
    const long pi = std::lround(p);
    std::string testo = std::to_string(gi);
    testo += lettera;
    if (pi < 10) testo += '0';
    testo += std::to_string(pi);
    return testo;
}

namespace {

// A piece right-aligned in `larghezza` characters (a wider one stays whole).
std::string aDestra(const std::string& testo, std::size_t larghezza) {
    return testo.size() < larghezza ? std::string(larghezza - testo.size(), ' ') + testo : testo;
}

}  // namespace

std::string rigaCittaZoom(const std::string& city, double lon, double lat, std::int32_t cFusi, std::int32_t cEst) {
    std::string nome = trimBlanks(city);
    const std::size_t lunghezza = utf8Length(nome);
    if (lunghezza < 30) nome.append(30 - lunghezza, ' ');
    // The pieces are padded on the left to their widest, so that in the
    // fixed-pitch face the letters, the minutes and the codes of every line
    // stand in one column.
    std::string riga = nome + "  ";
    riga += aDestra(gradiPrimiZoom(std::fabs(lon) * 15, lon < 0 ? 'E' : 'W'), LarghezzaLonZoom) + " ";
    riga += aDestra(gradiPrimiZoom(std::fabs(lat), lat < 0 ? 'S' : 'N'), LarghezzaLatZoom) + " ";
    riga += " , ";
    riga += aDestra(std::to_string(cFusi), LarghezzaCodiceZoom) + "  " + aDestra(std::to_string(cEst), LarghezzaCodiceZoom);
    return riga;
}

}  // namespace orvandi
