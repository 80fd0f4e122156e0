/*
 * Checks that resetStatoVek and resetStatoAvvio put the shared globals vek and avvio back to their
 * start-up values. It also checks that assigning one record of vek to another copies the whole
 * record instead of linking the two. Each test first sets fields of many kinds (fixed text,
 * per-body positions, integers, Julian days, flag and name arrays, floats, nested settings) to
 * non-default values, then checks them after the reset. The tests share these globals, so each
 * ends with the state reset.
 */
#include <gtest/gtest.h>

#include "3_shared/StatoAvvio.h"
#include "3_shared/StatoVek.h"

using namespace orvandi;

// The values differ from the start-up ones. TipoLuna and TipoLilith start at 1, so 0 is set here,
// and JDRivoluzione starts at -1, not 0.
TEST(StatoVek, ResetGivesTheValuesAtProgramStart) {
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

    resetStatoVek();

    EXPECT_EQ(vek.TemaX.Nome, TemaVuoto.Nome);
    EXPECT_EQ(vek.TemaX.Cmto, "");
    EXPECT_DOUBLE_EQ(vek.PosCorrente.Corpi(1).Longitudine, 0);
    EXPECT_TRUE(vek.PosCorrente.Corpi(1).AR.isEmpty());
    EXPECT_EQ(vek.TipoLuna, 1);
    EXPECT_EQ(vek.TipoLilith, 1);
    // The two Julian days come back as -1, unlike the other numbers, which come back as 0.
    // JDRivLunare2 is checked even though the test never set it.
    EXPECT_EQ(vek.JDRivoluzione, -1);
    EXPECT_EQ(vek.JDRivLunare2, -1);
    EXPECT_FALSE(vek.TransitoPresente);
    EXPECT_FALSE(vek.SelezioneAspetti[3]);
    EXPECT_EQ(vek.NomiAspetti[0], "");
    EXPECT_EQ(vek.Orbita, 0.0f);
    // OrdineDB is compared with a default-constructed FixedText<1>, not with a literal.
    EXPECT_EQ(vek.ImpostazioniVek.OrdineDB, FixedText<1>());
    EXPECT_EQ(vek.ModoColori, 0);
    EXPECT_EQ(vek.AnniArcoSolare, 0.0f);
}

// TemaX is changed after being assigned from Tema. Tema keeping "Natale" shows that the assignment
// copied the record.
TEST(StatoVek, HandOversAreCopiesOfTheWholeRecord) {
    resetStatoVek();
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
    // TemaVuoto and PosVuoto are the blank records. Assigning them empties Cmto and leaves body
    // 2's AO with no text.
    vek.TemaTransito = TemaVuoto;
    vek.PosTransito = PosVuoto;
    EXPECT_EQ(vek.TemaTransito.Cmto, "");
    EXPECT_TRUE(vek.PosTransito.Corpi(2).AO.isEmpty());
    // Reset again so later tests in the same process do not see Tema's values.
    resetStatoVek();
}

TEST(StatoAvvio, ResetGivesTheValuesAtProgramStart) {
    avvio.TemaPrincipale.City = "Padova";
    avvio.PercorsoDB = "/tmp/Orvandi.Mdb";
    avvio.PercorsoAstrolog = "/usr/bin/astrolog ";
    avvio.DatiConfermati = true;
    avvio.ModoFusiEstive = -1;
    avvio.CodiceNazione = 39;
    avvio.ImpostazioniIni.OrdineDB = "C";
    resetStatoAvvio();
    // City is fixed-width text, so it is compared after trimming its padding.
    EXPECT_EQ(avvio.TemaPrincipale.City.trimmed(), "");
    EXPECT_TRUE(avvio.PercorsoDB.isEmpty());
    EXPECT_TRUE(avvio.PercorsoAstrolog.isEmpty());
    EXPECT_FALSE(avvio.DatiConfermati);
    EXPECT_EQ(avvio.ModoFusiEstive, 0);
    EXPECT_EQ(avvio.CodiceNazione, 0);
    // A reset OrdineDB reads as one blank, the full width of the field, not as an empty string.
    EXPECT_EQ(avvio.ImpostazioniIni.OrdineDB.str(), " ");
}
