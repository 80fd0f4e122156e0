// Secondary directions without a window: by years, by a date, by the
// fraction of the year, and their name suffixes.
#include <gtest/gtest.h>

#include "1_calc/Primitive.h"
#include "8_vek/Direzioni.h"

using namespace orvandi;

namespace {

TipoTema natale(double day, double oraL, double estiva = 0) {
    TipoTema t;
    t.Nome = "Mario Rossi";
    t.City = "Padova";
    t.Day = day;
    t.OraL = oraL;
    t.Fuso = -1;
    t.Estiva = estiva;
    t.Cmto = "commento";
    return t;
}

}  // namespace

TEST(Direzioni, ByYears) {
    struct Case {
        const char* anni;
        double oraL, estiva;
        double giorni;  // added to the natal Day
        double oraAttesa;
        const char* nome;
    } cases[] = {
        // The natal chart itself, at standard time, without comment.
        {"0", 12.5, 1, 0, 11.5, "Mario Rossi           P. 0,00 "},
        {"25,5", 12.5, 0, 25.5, 12.5, "Mario Rossi          P. 25,50 "},
        // 0:30 with an hour of summer time: 23:30 of the day before.
        {"10", 0.5, 1, 9, 23.5, "Mario Rossi          P. 10,00 "},
        {"-3", 12.5, 0, -3, 12.5, "Mario Rossi          P. -3,00 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anni);
        const TipoTema n = natale(GiornoGiuliano(1970, 12, 10), c.oraL, c.estiva);
        const std::optional<float> anni = LeggiAnni(c.anni);
        ASSERT_TRUE(anni);
        TipoTema d = DirezionePerAnni(n, *anni);
        ASSERT_TRUE(ScriviSuffissoDirezione(d.Nome, *anni));
        EXPECT_DOUBLE_EQ(d.Day, n.Day + c.giorni);
        EXPECT_DOUBLE_EQ(d.OraL, c.oraAttesa);
        EXPECT_EQ(d.Estiva, 0);
        EXPECT_EQ(d.Fuso, -1);
        EXPECT_EQ(d.Cmto, "");
        EXPECT_EQ(d.Nome.str(), c.nome);
    }
    // Not numbers, or beyond single precision.
    for (const char* bad : {"abc", "1e39", "", "2,5 anni", "1.5.3"}) EXPECT_FALSE(LeggiAnni(bad)) << bad;
    // A suffix longer than the name is refused and writes nothing.
    FixedText<30> nome("Mario Rossi");
    EXPECT_FALSE(ScriviSuffissoDirezione(nome, *LeggiAnni("1e30")));
    EXPECT_EQ(nome.trimmed(), "Mario Rossi");
    // A full name keeps its 30th character.
    nome = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
    ASSERT_TRUE(ScriviSuffissoDirezione(nome, 24));
    EXPECT_EQ(nome.str(), "ABCDEFGHIJKLMNOPQRST P. 24,004");
}

TEST(Direzioni, ByDate) {
    // Born 10/12/1970 at 12:30, target 6/5/1995 (8913 days later).
    const TipoTema n = natale(GiornoGiuliano(1970, 12, 10), 12.5);
    TipoTema target = n;
    target.Day = GiornoGiuliano(1995, 5, 6);
    EXPECT_EQ(target.Day - n.Day, 8913);
    EXPECT_FLOAT_EQ(ProgressionePerData(n, target, false), 24.0f);
    EXPECT_FLOAT_EQ(ProgressionePerData(n, target, true), 24.4f);
    // An hour of summer time at the target changes neither.
    TipoTema estate = target;
    estate.OraL = 13.5;
    estate.Estiva = 1;
    EXPECT_FLOAT_EQ(ProgressionePerData(n, estate, false), 24.0f);
    EXPECT_FLOAT_EQ(ProgressionePerData(n, estate, true), 24.4f);
    // Before the birth: negative, cut toward zero.
    TipoTema prima = n;
    prima.Day = n.Day - 200;
    EXPECT_FLOAT_EQ(ProgressionePerData(n, prima, false), 0.0f);
    EXPECT_FLOAT_EQ(ProgressionePerData(n, prima, true), -0.54f);

    TipoTema d = DirezionePerData(n, 24.4f);
    EXPECT_DOUBLE_EQ(d.Day, n.Day + 24.4f);
    EXPECT_EQ(d.OraL, 12.5);
    EXPECT_EQ(d.Cmto, "commento");
    ASSERT_TRUE(ScriviSuffissoDirezione(d.Nome, 24.4f));
    EXPECT_EQ(d.Nome.str(), "Mario Rossi          P. 24,40 ");
}

TEST(Direzioni, FractionOfTheYear) {
    struct Case {
        const char* nome;
        double natD, natM, natY, natOra;
        double inD, inM, inY, inOra;
        double anni, frazione, giorni, ora;
        const char* suffisso;
        bool avviso;
    } cases[] = {
        // A solar return loaded as natal chart.
        {"209 days", 11, 8, 1997, 8, 8, 3, 1998, 8, 0, 209.0 / 365, 0, 8 + 24 * 209.0 / 365, "P. 0,57", false},
        {"help example", 20, 10, 1997, 8.25, 4, 3, 1998, 12, 0, (135 + 3.75 / 24) / 365, 0,
         8.25 + 24 * (135 + 3.75 / 24) / 365, "P. 0,37", false},
        // Exactly one year: progression 1, no warning.
        {"one year", 11, 8, 1997, 10, 11, 8, 1998, 10, 1, 0, 1, 10, "P. 1,00", false},
        // 28 years and some months: warned.
        {"28 years", 10, 12, 1970, 12.5, 6, 5, 1999, 12.5, 28, 147.0 / 365, 28, 12.5 + 24 * 147.0 / 365,
         "P. 28,40", true},
        // A clock time carried past 24: the next day.
        {"past 24", 11, 8, 1997, 22, 25, 10, 1997, 22, 0, 75.0 / 365, 1, 22 + 24 * 75.0 / 365 - 24, "P. 0,21",
         false},
        // The anniversary itself, before the natal clock time: nothing subtracted.
        {"anniversary morning", 11, 8, 1997, 10, 11, 8, 1998, 9, 1, -1.0 / 24 / 365, 1, 10 - 1.0 / 365,
         "P. 1,00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        const TipoTema n = natale(GiornoGiuliano(c.natY, c.natM, c.natD), c.natOra);
        TipoTema in = n;
        in.Day = GiornoGiuliano(c.inY, c.inM, c.inD);
        in.OraL = c.inOra;
        const DirezioneFrazione d = CalcolaDirezioneFrazione(n, in);
        EXPECT_EQ(d.lunghezzaAnno, 365);
        EXPECT_EQ(d.anniInteri, c.anni);
        EXPECT_NEAR(d.frazione, c.frazione, 1e-6);
        EXPECT_NEAR(d.progressione, c.anni + c.frazione, 1e-6);
        EXPECT_EQ(d.avviso, c.avviso);
        EXPECT_DOUBLE_EQ(d.direzione.Day, n.Day + c.giorni);
        EXPECT_NEAR(d.direzione.OraL, c.ora, 1e-4);
        EXPECT_EQ(d.direzione.Nome.str(), fixedWidth(std::string("Mario Rossi") + std::string(10, ' ') + c.suffisso, 30));
        EXPECT_EQ(d.direzione.Cmto, "commento");
    }
    // About 17:08 for the help's example.
    TipoTema n = natale(GiornoGiuliano(1997, 10, 20), 8.25);
    TipoTema in = n;
    in.Day = GiornoGiuliano(1998, 3, 4);
    in.OraL = 12;
    const double ora = CalcolaDirezioneFrazione(n, in).direzione.OraL;
    EXPECT_EQ(static_cast<int>(ora), 17);
    EXPECT_EQ(static_cast<int>((ora - 17) * 60), 8);

    // A leap year between the anniversaries.
    n = natale(GiornoGiuliano(1999, 6, 1), 12);
    in = n;
    in.Day = GiornoGiuliano(2000, 1, 1);
    EXPECT_EQ(CalcolaDirezioneFrazione(n, in).lunghezzaAnno, 366);

    EXPECT_EQ(MessaggioApi(28.4027),
              "Attenzione! \r\nE' stata impostata una data che conduce \r\nla variabile  api (anni progressi)  \r\n"
              "ad un valore maggiore di 1. \r\n\r\napi = 28,40");
}

TEST(Direzioni, SummerTimeRemoval) {
    TipoTema t = natale(100, 0.5, 1);
    TogliEstiva(t);
    EXPECT_EQ(t.OraL, 23.5);
    EXPECT_EQ(t.Day, 99);
    EXPECT_EQ(t.Estiva, 0);
    // Universal time unchanged; nothing for a record without summer time.
    t = natale(100, 12, 0);
    TogliEstiva(t);
    EXPECT_EQ(t.OraL, 12);
    EXPECT_EQ(t.Day, 100);
}
