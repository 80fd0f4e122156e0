/*
 * Checks the hand-over from the start state to Vek: after filling the start chart and settings and
 * raising both flags, one call to preparaConsegnaVek must leave Vek holding the same values, both
 * flags lowered, Orbita at 2.5 and the first aspect selected.
 */
#include <gtest/gtest.h>

#include "3_shared/StatoAvvio.h"
#include "9_selvane/ConsegnaVek.h"
#include "3_shared/StatoVek.h"

using namespace orvandi;

TEST(VekHandOver, CopiesTheWholeChartAndSettingsAndLowersTheFlags) {
    // Both shared states start from their reset values, so nothing left by another test shows
    // through.
    resetStatoAvvio();
    resetStatoVek();
    avvio.TemaPrincipale.Nome = "Prova";
    avvio.TemaPrincipale.City = "Padova";
    avvio.TemaPrincipale.cNaz = 380;
    avvio.TemaPrincipale.Lon = -0.79;
    avvio.TemaPrincipale.Cmto = "nota";
    avvio.ImpostazioniIni.OrdineDB = "N";
    avvio.ImpostazioniIni.CityDefault = "Padova";
    avvio.DatiConfermati = true;
    vek.NataleElaborato = true;
    // A stale name, so the check below proves the copy overwrites it.
    vek.TemaX.Nome = "vecchio";

    preparaConsegnaVek();

    EXPECT_EQ(vek.TemaX.Nome, avvio.TemaPrincipale.Nome);
    EXPECT_EQ(vek.TemaX.City, avvio.TemaPrincipale.City);
    EXPECT_EQ(vek.TemaX.cNaz, 380);
    EXPECT_EQ(vek.TemaX.Lon, -0.79);
    EXPECT_EQ(vek.TemaX.Cmto, "nota");
    EXPECT_EQ(vek.ImpostazioniVek.OrdineDB, avvio.ImpostazioniIni.OrdineDB);
    EXPECT_EQ(vek.ImpostazioniVek.CityDefault, avvio.ImpostazioniIni.CityDefault);
    EXPECT_FALSE(avvio.DatiConfermati);
    EXPECT_FALSE(vek.NataleElaborato);
    EXPECT_EQ(vek.Orbita, 2.5f);
    EXPECT_TRUE(vek.SelezioneAspetti[0]);
    // The hand-over never writes the Selvane chart.
    EXPECT_EQ(avvio.TemaPrincipale.Nome, FixedText<30>("Prova"));
    // Reset again so later tests see defaults.
    resetStatoAvvio();
    resetStatoVek();
}
