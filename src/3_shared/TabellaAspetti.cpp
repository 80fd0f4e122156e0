/*
 * Holds the seventeen fixed aspect names and angles. It copies them into any pair of lists, and
 * sets up the shared Vek table from them.
 */
#include "3_shared/TabellaAspetti.h"

namespace orvandi {

namespace {

struct Aspetto {
    const char* nome;  // with its trailing blanks
    double angolo;
};

// 51.4 and 102.9 as written, not 360/7 and 720/7.
const Aspetto Aspetti[NumeroAspetti] = {
    {"CONGIUNZIONE      ", 0},    {"SESTILE          ", 60},    {"QUADRATURA       ", 90},
    {"TRIGONO         ", 120},    {"OPPOSIZIONE     ", 180},    {"SemiSestile      ", 30},
    {"Novile           ", 40},    {"SemiQuadratura   ", 45},    {"Settile        ", 51.4},
    {"Quintile         ", 72},    {"BiNovile         ", 80},    {"BiSettile     ", 102.9},
    {"TriDecile       ", 108},    {"SesquiQuadratura", 135},    {"BiQuintile      ", 144},
    {"Quinconce       ", 150},    {"TetraNovile     ", 160},
};

}  // namespace

void riempiNomiEAngoliAspetti(std::array<std::string, NumeroAspetti>& nomi, std::array<double, NumeroAspetti>& angoli) {
    for (int i = 0; i < NumeroAspetti; ++i) {
        // Names are copied with their trailing blanks, which differ in length from one name to
        // another.
        nomi[i] = Aspetti[i].nome;
        angoli[i] = Aspetti[i].angolo;
    }
}

void preparaTabellaAspetti() {
    riempiNomiEAngoliAspetti(vek.NomiAspetti, vek.AngoliAspetti);
    // Only indices 0 to 4 are set true. Indices 5 to 16 keep whatever selection they already had.
    for (int i = 0; i <= 4; ++i) vek.SelezioneAspetti[i] = true;
    // An orb that is not zero is kept. Only the zero of a fresh or reset state becomes 2.5.
    if (vek.Orbita == 0) vek.Orbita = 2.5f;
}

}  // namespace orvandi
