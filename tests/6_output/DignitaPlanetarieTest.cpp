// Qualities, elements, dignities and rulers of the Ascendant, and what the
// rulership window lists from them.
#include <gtest/gtest.h>

#include "6_output/DignitaPlanetarie.h"

using namespace orvandi;

namespace {

// Positions with the ten bodies, the Ascendant and the MC at the given
// longitudes (index 0 to 9 the bodies, 10 ASC, 11 MC).
TipoPosizioni posizioni(const std::array<double, 12>& lon) {
    TipoPosizioni pos;
    for (int i = 1; i <= 10; ++i) pos.Corpi(i).Longitudine = lon[static_cast<std::size_t>(i - 1)];
    pos.Cuspidi(1).Longitudine = lon[10];
    pos.Cuspidi(4).Longitudine = lon[11];
    // Points the window leaves out: they must not count.
    pos.Corpi(11).Longitudine = 15;
    pos.Cuspidi(2).Longitudine = 45;
    pos.LunaNeraVera.Longitudine = 75;
    return pos;
}

int somma(const Domiciliazioni& d, int da, int a) {
    int s = 0;
    for (int i = da; i <= a; ++i) s += d.conteggi[static_cast<std::size_t>(i)];
    return s;
}

}  // namespace

TEST(DignitaPlanetarie, SignOfALongitudeAtTheBoundaries) {
    EXPECT_EQ(SegnoDi(0), "Ariete");
    EXPECT_EQ(SegnoDi(29.999999), "Ariete");
    EXPECT_EQ(SegnoDi(30), "Toro");
    EXPECT_EQ(SegnoDi(359.9), "Pesci");
    EXPECT_EQ(SegnoDi(-31), "");
}

TEST(DignitaPlanetarie, EverySignHasOneQualityAndOneElement) {
    const int qualita[12] = {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2};
    const int elemento[12] = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3};
    for (int s = 0; s < 12; ++s) {
        const std::string segno = SegnoDi(30.0 * s + 1);
        EXPECT_EQ(Qualita(segno), qualita[s]) << segno;
        EXPECT_EQ(Elemento(segno), elemento[s]) << segno;
    }
    EXPECT_EQ(Qualita(""), -1);
    EXPECT_EQ(Elemento("Sagittario"), -1);
}

TEST(DignitaPlanetarie, DignityCodesAndTheClassTheyCountIn) {
    struct Caso {
        int corpo;
        const char* segno;
        int codice;
        int classe;
    };
    const Caso casi[] = {
        {0, "Leone", 1, 0},    {0, "Bilan", 4, 3},     {1, "Capri", 2, 1},   {2, "Vergin", 111, 0},
        {2, "Pesci", 211, 1},  {2, "Gemell", 12, 0},   {3, "Bilan", 11, 0},  {3, "Pesci", 3, 2},
        {4, "Toro", 21, 1},    {6, "Leone", 22, 1},    {9, "Scorp", 12, 0},  {9, "Toro", 22, 1},
        {9, "Ariete", 0, -1},  {9, "Bilan", 0, -1},    {7, "Capri", 0, -1},  {8, "Sagit", 0, -1},
        {10, "Leone", 0, -1},  {0, "leone", 0, -1},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(CodiceDignita(c.corpo, c.segno), c.codice) << c.corpo << " " << c.segno;
        EXPECT_EQ(ClasseDignita(c.codice), c.classe) << c.codice;
    }
}

TEST(DignitaPlanetarie, RulersOfTheAscendant) {
    auto r = ReggentiAscendente("Toro");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->diurno, -1);
    EXPECT_EQ(r->notturno, 3);  // Venere
    r = ReggentiAscendente("Cancro");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->diurno, 1);  // Luna
    EXPECT_EQ(r->notturno, -1);
    r = ReggentiAscendente("Ariete");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->diurno, 9);
    EXPECT_EQ(r->notturno, 4);
    EXPECT_FALSE(ReggentiAscendente(""));
}

TEST(DignitaPlanetarie, DayOrNightBirth) {
    EXPECT_EQ(TipoNascita(100, 100), Nascita::SullAsse);
    EXPECT_EQ(TipoNascita(280, 100), Nascita::SullAsse);
    EXPECT_EQ(TipoNascita(100.001, 100), Nascita::Notturna);
    EXPECT_EQ(TipoNascita(99.999, 100), Nascita::Diurna);
    // A Sun below the Ascendant's longitude: the difference is reduced first.
    EXPECT_EQ(TipoNascita(10, 350), Nascita::Notturna);
    EXPECT_EQ(TipoNascita(350, 10), Nascita::Diurna);
    EXPECT_STREQ(TestoNascita(Nascita::SullAsse), " sull'Asse AscDisc");
}

TEST(DignitaPlanetarie, WindowListsAndCounts) {
    // Sole Leone, Luna Toro, Mercurio Vergin, Venere Bilan, Marte Ariete,
    // Giove Cancro, Saturno Acqua, Urano Acqua, Nettuno Sagit, Plutone
    // Scorp, ASC Cancro (just at 90), MC Ariete.
    const Domiciliazioni d = CalcolaDomiciliazioni(
        posizioni({125, 45, 160, 190, 10, 100, 305, 320, 250, 220, 90, 0}));
    EXPECT_EQ(somma(d, 0, 2), 12);
    EXPECT_EQ(somma(d, 3, 6), 12);
    EXPECT_EQ(d.testi[0], "  Venere  Marte  Giove  ASC  MC");
    EXPECT_EQ(d.conteggi[0], 5);
    EXPECT_EQ(d.testi[1], "  Sole  Luna  Saturno  Urano  Plutone");
    EXPECT_EQ(d.testi[2], "  Mercurio  Nettuno");
    EXPECT_EQ(d.testi[6], "  Giove  Plutone  ASC");  // water
    EXPECT_EQ(d.testi[7], "  Sole  Mercurio(Diurno + Esaltazione)  Venere(Diurno)  Marte(Notturno)  "
                          "Saturno(Notturno)  Urano  Plutone(Notturno)");
    EXPECT_EQ(d.conteggi[7], 7);
    EXPECT_EQ(d.testi[8], "");  // no exile
    EXPECT_EQ(d.conteggi[8], 0);
    // Mercurio's exaltation is not listed nor counted apart.
    EXPECT_EQ(d.testi[9], "  Luna  Giove");
    EXPECT_EQ(d.conteggi[9], 2);
    EXPECT_EQ(d.testi[10], "");
    EXPECT_EQ(d.conteggi[10], 0);
    EXPECT_EQ(d.reggenteDiurno, "_");  // Cancro: the Moon by day
    EXPECT_EQ(d.reggenteNotturno, "");
}

TEST(DignitaPlanetarie, ExileByDayWithFallCountsAsExileOnly) {
    // Mercurio in Pesci, Plutone in Toro, ASC in Toro.
    const Domiciliazioni d = CalcolaDomiciliazioni(posizioni({250, 250, 340, 250, 250, 130, 250, 250, 250, 40, 31, 0}));
    EXPECT_EQ(d.testi[8], "  Mercurio(Diurno + Caduta)  Plutone(Notturno)");
    EXPECT_EQ(d.conteggi[8], 2);
    EXPECT_EQ(d.conteggi[10], 0);
    EXPECT_EQ(d.reggenteDiurno, "");
    EXPECT_EQ(d.reggenteNotturno, "E");
}

TEST(DignitaPlanetarie, FixedGridInTheLettersOfTheSymbolFont) {
    EXPECT_STREQ(GrigliaDignita[2][0], "Q      N");
    EXPECT_STREQ(GrigliaDignita[2][1], "\\      [");
    EXPECT_STREQ(GrigliaDignita[5][0], "[     \\");
    EXPECT_STREQ(GrigliaDignita[8][0], "\\      T[");
    EXPECT_STREQ(GrigliaDignita[9][1], "       M");
    EXPECT_STREQ(GrigliaDignita[9][2], "");
    EXPECT_STREQ(GrigliaDignita[9][3], "");
}
