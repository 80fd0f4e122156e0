#pragma once
// Qualities, elements and dignities of the points of a chart, and the
// rulers of the Ascendant: the tables that the rulership window and the
// printed chart page share. Everything here works on the sign texts that
// SegnoGradi gives ("Ariete" ... "Pesci", exact letters and case) and on
// body numbers 0 (Sole) to 9 (Plutone), the order of Corpi(1) to
// Corpi(10); each window adds its own texts (the window writes "(Diurno)"
// after a name, the page "Domicilio D").
//
// The rulership window's own content (its eleven lists and counts, the
// ruler letters, the fixed dignity grid in the letters of the sign and
// body font, the day or night line) is here too, as plain values that the
// window shows.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "1_calc/TipiRecord.h"

namespace orvandi {

constexpr int NumeroCorpiDignita = 10;  // Sole to Plutone

// The sign text of a longitude in degrees (SegnoGradi, nothing rounded);
// empty where SegnoGradi finds no sign (360 or more, -30 or less).
std::string SegnoDi(double longitudine);

// Qualities: 0 cardinal, 1 fixed, 2 mutable. Elements: 0 fire, 1 earth,
// 2 air, 3 water. The class of a sign is the first list, in this order,
// that holds its text; -1 for a text no list holds (an empty one too).
extern const std::array<const char*, 3> ListeQualita;
extern const std::array<const char*, 4> ListeElementi;
int Qualita(std::string_view segno);
int Elemento(std::string_view segno);

// Dignity codes: 1 domicile, 2 exile, 3 exaltation, 4 fall; 11 and 12
// domicile by day and by night, 21 and 22 exile by day and by night; 111
// domicile by day with exaltation, 211 exile by day with fall. 0: none.
int CodiceDignita(int corpo, std::string_view segno);
// The class a code counts in: 0 domicile, 1 exile, 2 exaltation, 3 fall;
// -1 for 0 or an unknown code. 111 counts as domicile only, 211 as exile
// only.
int ClasseDignita(int codice);

// The day and the night ruler of the Ascendant's sign, as body numbers
// (-1: none); nothing for a text that is no sign.
struct Reggenti {
    int diurno = -1;
    int notturno = -1;
};
std::optional<Reggenti> ReggentiAscendente(std::string_view segno);

// Birth by day or by night: the Sun's distance from the Ascendant in the
// order of the signs, Riduci360(sole - ascendente). 0 or 180 exactly: on
// the axis; below 180: by night; otherwise by day.
enum class Nascita { Diurna, Notturna, SullAsse };
Nascita TipoNascita(double longitudineSole, double longitudineAscendente);

// ---- the rulership window ----

// The fixed dignity grid, body by column (0 domicile, 1 exile, 2
// exaltation, 3 fall), in the letters of the sign and body font: by-day
// sign first, blanks, by-night sign; "T" marks the three outer domiciles.
extern const std::array<std::array<const char*, 4>, NumeroCorpiDignita> GrigliaDignita;
// " Diurna", " Notturna", " sull'Asse AscDisc".
const char* TestoNascita(Nascita n);

// One row of the window: the point and its name as the lists write it.
struct TipoPuntoDomicilio {
    TipoCorpo Corpo;
    std::string NomePunto;
};
constexpr int NumeroPuntiDomicili = 12;
// Rows 1 to 12: Sole to Plutone, "ASC" (cusp I), "MC" (cusp X).
Array1<TipoPuntoDomicilio, NumeroPuntiDomicili> PuntiDomicili(const TipoPosizioni& pos);

// What the window shows on its left half and in its ruler line.
struct Domiciliazioni {
    // Text1 to Text11: cardinal, fixed, mutable; fire, earth, air, water;
    // domicile, exile, exaltation, fall. Each name follows two blanks.
    std::array<std::string, 11> testi;
    // The counts of the same eleven classes.
    std::array<int, 11> conteggi{};
    // Letters of the rulers of the Ascendant (empty: none).
    std::string reggenteDiurno;
    std::string reggenteNotturno;
};
Domiciliazioni CalcolaDomiciliazioni(const TipoPosizioni& pos);

}  // namespace orvandi
