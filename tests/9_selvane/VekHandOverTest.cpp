#include <gtest/gtest.h>

#include "3_shared/StartupState.h"
#include "9_selvane/VekHandOver.h"
#include "3_shared/VekState.h"

using namespace orvandi;

TEST(VekHandOver, CopiesTheWholeChartAndSettingsAndLowersTheFlags) {
    resetStartupState();
    resetVekState();
    startup.TemaPrincipale.Nome = "Prova";
    startup.TemaPrincipale.City = "Padova";
    startup.TemaPrincipale.cNaz = 380;
    startup.TemaPrincipale.Lon = -0.79;
    startup.TemaPrincipale.Cmto = "nota";
    startup.ImpostazioniIni.OrdineDB = "N";
    startup.ImpostazioniIni.CityDefault = "Padova";
    startup.DatiConfermati = true;
    vek.NataleElaborato = true;
    vek.TemaX.Nome = "vecchio";

    prepareVekHandOver();

    EXPECT_EQ(vek.TemaX.Nome, startup.TemaPrincipale.Nome);
    EXPECT_EQ(vek.TemaX.City, startup.TemaPrincipale.City);
    EXPECT_EQ(vek.TemaX.cNaz, 380);
    EXPECT_EQ(vek.TemaX.Lon, -0.79);
    EXPECT_EQ(vek.TemaX.Cmto, "nota");
    EXPECT_EQ(vek.ImpostazioniVek.OrdineDB, startup.ImpostazioniIni.OrdineDB);
    EXPECT_EQ(vek.ImpostazioniVek.CityDefault, startup.ImpostazioniIni.CityDefault);
    EXPECT_FALSE(startup.DatiConfermati);
    EXPECT_FALSE(vek.NataleElaborato);
    EXPECT_EQ(vek.Orbita, 2.5f);
    EXPECT_TRUE(vek.SelezioneAspetti[0]);
    // The hand-over never writes the Selvane chart.
    EXPECT_EQ(startup.TemaPrincipale.Nome, FixedText<30>("Prova"));
    resetStartupState();
    resetVekState();
}
