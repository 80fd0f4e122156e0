#include <gtest/gtest.h>

#include "3_shared/StartupState.h"
#include "3_shared/VekState.h"

using namespace orvandi;

TEST(VekState, ResetGivesTheValuesAtProgramStart) {
    vek.TemaX.Nome = "Mario Rossi";
    vek.TemaX.Cmto = "nota";
    vek.PosCorrente.Corpi(1).Longitudine = 123.5;
    vek.PosCorrente.Corpi(1).AR = 7.25;
    vek.TipoLuna = 0;
    vek.TipoLilith = 0;
    vek.JDRivoluzione = 2451545.0;
    vek.TransitoPresente = true;
    vek.SelezioneAspetti[3] = true;
    vek.NomiAspetti[0] = "CONGIUNZIONE      ";
    vek.Orbita = 2.5f;
    vek.ImpostazioniVek.OrdineDB = "N";

    resetVekState();

    EXPECT_EQ(vek.TemaX.Nome, TemaVuoto.Nome);
    EXPECT_EQ(vek.TemaX.Cmto, "");
    EXPECT_DOUBLE_EQ(vek.PosCorrente.Corpi(1).Longitudine, 0);
    EXPECT_TRUE(vek.PosCorrente.Corpi(1).AR.isEmpty());
    EXPECT_EQ(vek.TipoLuna, 1);
    EXPECT_EQ(vek.TipoLilith, 1);
    EXPECT_EQ(vek.JDRivoluzione, -1);
    EXPECT_EQ(vek.JDRivLunare2, -1);
    EXPECT_FALSE(vek.TransitoPresente);
    EXPECT_FALSE(vek.SelezioneAspetti[3]);
    EXPECT_EQ(vek.NomiAspetti[0], "");
    EXPECT_EQ(vek.Orbita, 0.0f);
    EXPECT_EQ(vek.ImpostazioniVek.OrdineDB, FixedText<1>());
    EXPECT_EQ(vek.ModoColori, 0);
    EXPECT_EQ(vek.AnniArcoSolare, 0.0f);
}

TEST(VekState, HandOversAreCopiesOfTheWholeRecord) {
    resetVekState();
    vek.Tema.Nome = "Natale";
    vek.Tema.Cmto = "commento";
    vek.PosTema.Corpi(2).AO = "Indefinita";
    vek.TemaX = vek.Tema;
    vek.PosCorrente = vek.PosTema;
    vek.TemaX.Nome = "Cambiato";
    EXPECT_EQ(vek.Tema.Nome.trimmed(), "Natale");
    EXPECT_EQ(vek.TemaX.Cmto, "commento");
    EXPECT_EQ(vek.PosCorrente.Corpi(2).AO.text(), "Indefinita");
    // Clearing a slot copies the blank records over it.
    vek.TemaTransito = vek.Tema;
    vek.TemaTransito = TemaVuoto;
    vek.PosTransito = PosVuoto;
    EXPECT_EQ(vek.TemaTransito.Cmto, "");
    EXPECT_TRUE(vek.PosTransito.Corpi(2).AO.isEmpty());
    resetVekState();
}

TEST(StartupState, ResetGivesTheValuesAtProgramStart) {
    startup.TemaPrincipale.City = "Padova";
    startup.PercorsoDB = "/tmp/Orvandi.Mdb";
    startup.PercorsoAstrolog = "/usr/bin/astrolog ";
    startup.DatiConfermati = true;
    startup.ModoFusiEstive = -1;
    startup.CodiceNazione = 39;
    startup.ImpostazioniIni.OrdineDB = "C";
    resetStartupState();
    EXPECT_EQ(startup.TemaPrincipale.City.trimmed(), "");
    EXPECT_TRUE(startup.PercorsoDB.isEmpty());
    EXPECT_TRUE(startup.PercorsoAstrolog.isEmpty());
    EXPECT_FALSE(startup.DatiConfermati);
    EXPECT_EQ(startup.ModoFusiEstive, 0);
    EXPECT_EQ(startup.CodiceNazione, 0);
    EXPECT_EQ(startup.ImpostazioniIni.OrdineDB.str(), " ");
}
