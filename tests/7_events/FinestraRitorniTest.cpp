// The return window's decisions without its widgets: targets, captions,
// the name's suffix, the result's clock time, the two-returns dates, the
// failure message and the help.
#include <gtest/gtest.h>

#include "1_calc/Primitive.h"
#include "7_events/FinestraRitorni.h"
#include "7_events/JDdaTema.h"
#include "3_shared/SuffissoNomeTema.h"

using namespace orvandi;

namespace {

// Bodies 1 to 11 sit at 10.5 times their index, from 10.5 up to 115.5. Only six cusps are stored,
// and the other six houses are read from these as opposites.
TipoPosizioni natale() {
    TipoPosizioni p;
    for (int k = 1; k <= 11; ++k) p.Corpi(k).Longitudine = 10.5 * k;
    const double cuspidi[] = {100, 130, 160, 250, 280, 310};  // I, II, III, X, XI, XII
    for (int k = 1; k <= 6; ++k) p.Cuspidi(k).Longitudine = cuspidi[k - 1];
    return p;
}

}  // namespace

TEST(FinestraRitorni, TheTargetOfEveryEntry) {
    const TipoPosizioni p = natale();
    // List entries 0 to 10 are the bodies in order, so entry i expects 10.5 * (i + 1); for
    // example, entry 4 gives 52.5.
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(BersaglioDaElenco(i, "", p), 10.5 * (i + 1)) << i;
    const double cuspidi[] = {100, 130, 160, 70, 100, 130, 280, 310, 340, 250, 280, 310};
    for (int i = 11; i <= 22; ++i) EXPECT_EQ(BersaglioDaElenco(i, "", p), cuspidi[i - 11]) << i;
    EXPECT_EQ(ElencoBersagli[14], std::string("    Fondo Cielo"));  // the MC at 250 gives 70

    // A typed degree uses a comma as its decimal point and is reduced into 0 to 360. So 725,5 less
    // two rounds is 5,5, -10 becomes 350, and text that is not a number gives 0.
    const struct {
        const char* scritto;
        double atteso;
    } gradi[] = {{"360", 0}, {"-10", 350}, {"abc", 0}, {"", 0}, {"115,3568", 115.3568}, {"725,5", 5.5}};
    for (const auto& g : gradi)
        EXPECT_DOUBLE_EQ(BersaglioDaElenco(IndiceGradoQualsiasi, g.scritto, p), g.atteso) << g.scritto;
}

// With the natal flag the angle is body 1 less body 2, reduced into 0 to 360: 100 - 10 = 90, and
// swapped, 10 - 100 = -90 becomes 270.
TEST(FinestraRitorni, TheSynodicAngleNatalOrTyped) {
    TipoPosizioni p;
    p.Corpi(1).Longitudine = 100;
    p.Corpi(2).Longitudine = 10;
    EXPECT_EQ(AngoloSinodico(true, "", p), 90);  // last quarter
    std::swap(p.Corpi(1).Longitudine, p.Corpi(2).Longitudine);
    EXPECT_EQ(AngoloSinodico(true, "", p), 270);  // first quarter
    // Without the flag the text is read like a typed degree, so -0,5 wraps to 359,5.
    EXPECT_EQ(AngoloSinodico(false, "180", p), 180);
    EXPECT_EQ(AngoloSinodico(false, "", p), 0);
    EXPECT_EQ(AngoloSinodico(false, "luna", p), 0);
    EXPECT_EQ(AngoloSinodico(false, "-0,5", p), 359.5);
}

TEST(FinestraRitorni, TheSuffixOfEachKindInAFullName) {
    const struct {
        ModoRitorno modo;
        std::int16_t tipoLuna;
        const char* nome;
    } casi[] = {
        {ModoRitorno::Solare, 1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ RS4"},
        {ModoRitorno::LunareTropico, 0, "ABCDEFGHIJKLMNOPQRSTU RL Tro34"},
        {ModoRitorno::LunareSinodico, 1, "ABCDEFGHIJKLMNOPQRST RL Sin G4"},
        {ModoRitorno::LunareSinodico, 0, "ABCDEFGHIJKLMNOPQRST RL Sin T4"},
    };
    // Each suffix overwrites the full 30-character name from its own start and keeps the
    // characters after it. " RS" covers places 27 to 29 and the final 4 stays, while " RL Sin G"
    // starts at place 21 and also leaves the 4.
    for (const auto& c : casi) {
        FixedText<30> nome("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
        // The moon type matters only for the synodic kind, where 1 gives G and 0 gives T.
        const SuffissoRitorno s = suffissoRitorno(c.modo, c.tipoLuna);
        ASSERT_TRUE(SuffissoNomeTema(nome, s.testo, s.posizione));
        EXPECT_EQ(nome.str(), c.nome);
    }
}

TEST(FinestraRitorni, CaptionsOfTheDataEntryWindow) {
    EXPECT_EQ(didascaliaDati(ModoRitorno::Solare, 4, ElencoBersagli[4], 0),
              "Vek - Rivoluzione Solare. Ritorno del SOLE su  Marte");
    // For the any-degree entry the caption says "sul Grado" and prints the degree with a comma as
    // its decimal point.
    EXPECT_EQ(didascaliaDati(ModoRitorno::Solare, IndiceGradoQualsiasi, ElencoBersagli[23], 115.3568),
              "Vek - Rivoluzione Solare. Ritorno del SOLE sul Grado   115,3568");
    EXPECT_EQ(didascaliaDati(ModoRitorno::LunareTropico, 1, ElencoBersagli[1], 0),
              "Vek - Rivoluzione Lunare Tropica. Ritorno di LUNA su  Luna");
    EXPECT_EQ(didascaliaDati(ModoRitorno::LunareTropico, IndiceGradoQualsiasi, "", 237.5),
              "Vek - Rivoluzione Lunare Tropica. Ritorno di LUNA sul Grado   237,5");
    // With the natal flag the caption says Natale instead of the angle passed. A typed angle keeps
    // at least one decimal (180,0) and is rounded to four (7,1235).
    EXPECT_EQ(didascaliaDatiSinodica(1, true, 90),
              "Vek - Rivoluzione Lunare Sinodica Geocentrica. Angolo Luna - Sole:  Natale");
    EXPECT_EQ(didascaliaDatiSinodica(0, false, 180),
              "Vek - Rivoluzione Lunare Sinodica Topocentrica. Angolo Luna - Sole: 180,0");
    EXPECT_EQ(didascaliaDatiSinodica(1, false, 7.123456),
              "Vek - Rivoluzione Lunare Sinodica Geocentrica. Angolo Luna - Sole: 7,1235");
    EXPECT_EQ(didascaliaDataDati(ModoRitorno::Solare), "Anno della Rivoluzione");
    EXPECT_EQ(didascaliaDataDati(ModoRitorno::LunareSinodico), "Mese e Anno della Rivoluzione");
}

TEST(FinestraRitorni, TheResultsClockTimeIsNotWrapped) {
    TipoTema t;
    const double giorno = GiornoGiuliano(2024, 3, 14);
    // UT 23,5 h, zone -1 (an hour East): 24,5 h local on the UT date.
    t.Fuso = -1;
    // Local time is UT less the zone plus the summer hour, and it is left above 24 rather than
    // moved to the next day: 23,5 - (-1) = 24,5, while Day stays the UT date.
    DataDaJD(t, giorno + 23.5 / 24);
    EXPECT_EQ(t.Day, giorno);
    EXPECT_NEAR(t.OraL, 24.5, 1e-6);
    EXPECT_NEAR(t.giornoGiulianoUT(), giorno + 23.5 / 24, 1e-9);
    // Summer time adds; without zone and summer time it is UT.
    t.Fuso = 5;
    t.Estiva = 1;
    // A quarter of a day is 6 h UT, so 6 - 5 + 1 = 2 hours local.
    DataDaJD(t, giorno + 0.25);
    EXPECT_NEAR(t.OraL, 2, 1e-6);
    t.Fuso = 0;
    t.Estiva = 0;
    DataDaJD(t, giorno + 0.75);
    EXPECT_NEAR(t.OraL, 18, 1e-6);
}

TEST(FinestraRitorni, ModesDatesMessageAndHelp) {
    EXPECT_EQ(modoDaTag(""), ModoRitorno::Solare);
    EXPECT_EQ(modoDaTag("LunTropica"), ModoRitorno::LunareTropico);
    EXPECT_EQ(modoDaTag("LunSinodica"), ModoRitorno::LunareSinodico);
    // Tags match only with exact case, and any other text gives Nessuno.
    EXPECT_EQ(modoDaTag("lunsinodica"), ModoRitorno::Nessuno);

    // The short date is day/month/year without leading zeros and drops the fraction of the day, so
    // 4.9 shows as 4.
    EXPECT_EQ(dataBreve(GiornoGiuliano(2001, 3, 4.9f)), "4/3/2001");
    EXPECT_EQ(dataBreve(GiornoGiuliano(1999, 12, 31.2f)), "31/12/1999");

    // The title puts the routine name in brackets after the window's name.
    EXPECT_EQ(titoloErroreRicerca("RivSol"), "Selvane - Errori  [frmCheRivoluzione.RivSol]");
    EXPECT_EQ(testoErroreRicerca(), "Selvane Entrato in un Loop infinito.\r\nIstruzione STOP\r\n");

    const AiutoRitorno solare = aiutoRitorno(ModoRitorno::Solare);
    EXPECT_EQ(solare.titolo, "Vek - Aiuto Rivoluzioni Solari");
    EXPECT_TRUE(solare.testo.startsWith("RIVOLUZIONI SOLARI\r\n\r\nCalcolare o caricare"));
    EXPECT_TRUE(solare.testo.endsWith("\r\nsia difficile."));
    EXPECT_EQ(solare.testo.count("\r\n"), 21);
    EXPECT_TRUE(solare.testo.contains("Per avere una RSM bisogna cambiare la città nel form di \r\n"));
    const AiutoRitorno tropico = aiutoRitorno(ModoRitorno::LunareTropico);
    EXPECT_EQ(tropico.titolo, "Vek - Aiuto Rivoluzioni Lunari Tropiche");
    // Each mode has its own help size. In both lunar helps the exit button's top sits 1000 above
    // the height: 7500 - 6500 and 7000 - 6000.
    EXPECT_EQ(tropico.altezza, 7500);
    EXPECT_EQ(tropico.esciCima, 6500);
    EXPECT_EQ(tropico.testo.count("\r\n"), 25);
    const AiutoRitorno sinodico = aiutoRitorno(ModoRitorno::LunareSinodico);
    EXPECT_EQ(sinodico.titolo, "Vek - Aiuto Rivoluzioni Lunari Sinodiche");
    EXPECT_EQ(sinodico.altezza, 7000);
    EXPECT_EQ(sinodico.larghezza, 5800);
    EXPECT_EQ(sinodico.esciCima, 6000);
    EXPECT_TRUE(sinodico.testo.contains("evidenzierà il momento di massimo oscuramento della località."));
}
