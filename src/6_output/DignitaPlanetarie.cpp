/*
 * Holds the sign, dignity and ruler tables and the lookups over them, keyed by the sign text
 * SegnoDi returns. Quality and element come from a substring search in concatenated sign lists,
 * dignity from a per-body table of codes, and ClasseDignita maps a code to one of four classes.
 * CalcolaDomiciliazioni walks the twelve rows of PuntiDomicili and appends each name to eleven
 * buckets: 0 to 2 qualities, 3 to 6 elements, 7 to 10 dignity classes. It then fills the Ascendant
 * rulers' letters.
 */
#include "6_output/DignitaPlanetarie.h"

#include "1_calc/Primitive.h"
#include "2_platform/FontNames.h"

namespace orvandi {

namespace {

// Rows shorter than six are padded by aggregate initialisation with segno null and codice 0, which
// CodiceDignita skips.
struct Voce {
    const char* segno;
    int codice;
};

// Dignity codes by body, for the signs where the body has one.
const std::array<std::array<Voce, 6>, NumeroCorpiDignita> TabellaDignita = {{
    {{{"Leone", 1}, {"Acqua", 2}, {"Ariete", 3}, {"Bilan", 4}}},
    {{{"Cancro", 1}, {"Capri", 2}, {"Toro", 3}, {"Scorp", 4}}},
    {{{"Vergin", 111}, {"Gemell", 12}, {"Pesci", 211}, {"Sagit", 22}}},
    {{{"Bilan", 11}, {"Toro", 12}, {"Ariete", 21}, {"Scorp", 22}, {"Pesci", 3}, {"Vergin", 4}}},
    {{{"Scorp", 11}, {"Ariete", 12}, {"Toro", 21}, {"Bilan", 22}, {"Capri", 3}, {"Cancro", 4}}},
    {{{"Sagit", 11}, {"Pesci", 12}, {"Gemell", 21}, {"Vergin", 22}, {"Cancro", 3}, {"Capri", 4}}},
    {{{"Capri", 11}, {"Acqua", 12}, {"Cancro", 21}, {"Leone", 22}, {"Bilan", 3}, {"Ariete", 4}}},
    {{{"Acqua", 1}, {"Leone", 2}, {"Scorp", 3}, {"Toro", 4}}},
    {{{"Pesci", 1}, {"Vergin", 2}, {"Cancro", 3}, {"Capri", 4}}},
    {{{"Scorp", 12}, {"Toro", 22}}},
}};

// The rulers of the Ascendant, sign by sign in zodiac order.
const std::array<Reggenti, 12> TabellaReggenti = {{
    {9, 4},   // Ariete: Plutone, Marte
    {-1, 3},  // Toro: Venere by night
    {-1, 2},  // Gemell: Mercurio by night
    {1, -1},  // Cancro: Luna by day
    {0, -1},  // Leone: Sole
    {2, -1},  // Vergin: Mercurio
    {3, -1},  // Bilan: Venere
    {4, 9},   // Scorp: Marte, Plutone
    {5, 8},   // Sagit: Giove, Nettuno
    {6, 7},   // Capri: Saturno, Urano
    {7, 6},   // Acqua: Urano, Saturno
    {8, 5},   // Pesci: Nettuno, Giove
}};

// Finds the first list containing segno as a substring: "Leone" lies in "ToroLeoneScorpAcqua",
// giving quality 1.
template <std::size_t N>
int primaListaCon(const std::array<const char*, N>& liste, std::string_view segno) {
    // Needed because an empty text is found at position 0 of every list and would otherwise count
    // as class 0.
    if (segno.empty()) return -1;
    for (std::size_t i = 0; i < N; ++i)
        if (std::string_view(liste[i]).find(segno) != std::string_view::npos) return static_cast<int>(i);
    return -1;
}

// The window's suffix after a body's name, by code.
const char* suffissoFinestra(int codice) {
    // Plain codes 1 to 4 get no suffix, so the name shows alone.
    switch (codice) {
        case 11:
        case 21: return "(Diurno)";
        case 12:
        case 22: return "(Notturno)";
        case 111: return "(Diurno + Esaltazione)";
        case 211: return "(Diurno + Caduta)";
        default: return "";
    }
}

// Index 0 to 9 matches the body numbers, so row i of PuntiDomicili takes NomiCorpi[i - 1].
const char* const NomiCorpi[NumeroCorpiDignita] = {"Sole",  "Luna",    "Mercurio", "Venere",  "Marte",
                                                   "Giove", "Saturno", "Urano",    "Nettuno", "Plutone"};

}  // namespace

const std::array<const char*, 3> ListeQualita = {"ArieteCancroBilanCapri", "ToroLeoneScorpAcqua",
                                                 "GemellVerginSagitPesci"};
const std::array<const char*, 4> ListeElementi = {"ArieteLeoneSagit", "ToroVerginCapri", "GemellBilanAcqua",
                                                  "CancroScorpPesci"};

const std::array<std::array<const char*, 4>, NumeroCorpiDignita> GrigliaDignita = {{
    {"P", "b", "L", "Y"},
    {"O", "a", "M", "Z"},
    {"Q      N", "\\      [", "Q", "\\"},
    {"Y     M", "L     Z", "\\", "Q"},
    {"Z     L", "M     Y", "a", "O"},
    {"[     \\", "N     Q", "O", "a"},
    {"a     b", "O     P", "Y", "L"},
    {"b     Ta", "P", "Z", "M"},
    {"\\      T[", "Q", "O", "a"},
    {"TL     Z", "       M", "", ""},
}};

std::string SegnoDi(double longitudine) {
    std::string segno;
    double gradi = 0, primi = 0, secondi = 0, gradiDec = 0;
    // Only the sign text is kept; the degree outputs are discarded.
    SegnoGradi(longitudine, segno, gradi, primi, secondi, gradiDec, 0);
    return segno;
}

int Qualita(std::string_view segno) { return primaListaCon(ListeQualita, segno); }

int Elemento(std::string_view segno) { return primaListaCon(ListeElementi, segno); }

int CodiceDignita(int corpo, std::string_view segno) {
    // An out-of-range body has no dignity rather than indexing past the table.
    if (corpo < 0 || corpo >= NumeroCorpiDignita) return 0;
    for (const Voce& v : TabellaDignita[static_cast<std::size_t>(corpo)])
        if (v.segno && segno == v.segno) return v.codice;
    return 0;
}

int ClasseDignita(int codice) {
    switch (codice) {
        case 1:
        case 11:
        case 12:
        case 111: return 0;
        case 2:
        case 21:
        case 22:
        case 211: return 1;
        case 3: return 2;
        case 4: return 3;
        default: return -1;
    }
}

std::optional<Reggenti> ReggentiAscendente(std::string_view segno) {
    for (std::size_t i = 0; i < 12; ++i)
        if (segno == AbbreviazioniSegni[i]) return TabellaReggenti[i];
    return std::nullopt;
}

Nascita TipoNascita(double longitudineSole, double longitudineAscendente) {
    // E.g. Sun 100 and Ascendant 10 give 90, below 180, so a night birth.
    const double r = Riduci360(longitudineSole - longitudineAscendente, 1);
    // Exact equality only; 179.999 is already a night birth.
    if (r == 0 || r == 180) return Nascita::SullAsse;
    return r < 180 ? Nascita::Notturna : Nascita::Diurna;
}

const char* TestoNascita(Nascita n) {
    switch (n) {
        case Nascita::Diurna: return " Diurna";
        case Nascita::Notturna: return " Notturna";
        case Nascita::SullAsse: return " sull'Asse AscDisc";
    }
    // Reached only for a value outside the enum.
    return "";
}

Array1<TipoPuntoDomicilio, NumeroPuntiDomicili> PuntiDomicili(const TipoPosizioni& pos) {
    Array1<TipoPuntoDomicilio, NumeroPuntiDomicili> punti;
    for (int i = 1; i <= NumeroCorpiDignita; ++i) punti(i) = {pos.Corpi(i), NomiCorpi[i - 1]};
    punti(11) = {pos.Cuspidi(1), "ASC"};
    punti(12) = {pos.Cuspidi(4), "MC"};
    return punti;
}

Domiciliazioni CalcolaDomiciliazioni(const TipoPosizioni& pos) {
    Domiciliazioni d;
    const auto punti = PuntiDomicili(pos);
    // Each hit appends two blanks and the name, and counts it: Sole in "Leone" lands in bucket 1
    // (fixed), bucket 3 (fire) and, with code 1, bucket 7 as "  Sole".
    auto aggiungi = [&d](int classe, const std::string& testo) {
        d.testi[static_cast<std::size_t>(classe)] += "  " + testo;
        ++d.conteggi[static_cast<std::size_t>(classe)];
    };
    for (int i = 1; i <= NumeroPuntiDomicili; ++i) {
        const TipoPuntoDomicilio& p = punti(i);
        const std::string segno = SegnoDi(p.Corpo.Longitudine);
        if (const int q = Qualita(segno); q >= 0) aggiungi(q, p.NomePunto);
        if (const int e = Elemento(segno); e >= 0) aggiungi(3 + e, p.NomePunto);
        // Rows 11 and 12 are the two cusps, which have no dignity rows and count only for quality
        // and element.
        if (i <= NumeroCorpiDignita) {
            const int codice = CodiceDignita(i - 1, segno);
            if (const int c = ClasseDignita(codice); c >= 0) aggiungi(7 + c, p.NomePunto + suffissoFinestra(codice));
        }
    }
    // No ruler letters are set when row 11's longitude gives no sign text.
    if (const auto r = ReggentiAscendente(SegnoDi(punti(11).Corpo.Longitudine))) {
        if (r->diurno >= 0) d.reggenteDiurno = bodyLetter(r->diurno).toStdString();
        if (r->notturno >= 0) d.reggenteNotturno = bodyLetter(r->notturno).toStdString();
    }
    return d;
}

}  // namespace orvandi
