// The Vek save window offscreen.
#include <gtest/gtest.h>

#include "7_archives/ArchiviFixture.h"
#include "7_archives/frmSalvoVek.h"
#include "fixtures/FakeUi.h"
#include "fixtures/ModalDriver.h"
#include "2_platform/FormRegistry.h"

using namespace orvandi;
using namespace orvandi::testing;

namespace {

// Adds nothing to ArchiviTest; the archives are created in each test.
class SalvoVek : public ArchiviTest {};

}  // namespace

TEST_F(SalvoVek, OpensOnTheRememberedArchiveAndSavesTheVekChart) {
    archivio("Amici");
    archivio("Parenti", {temaProva("Anna", 9)});
    // Index 1 selects "Parenti". It already holds an "Anna", so saving another "Anna" there raises
    // the overwrite question.
    avvio.IndiceArchivio = 1;
    // The chart to save. Its OraL of 21 and its comment "dal Vek" are what the stored record is
    // checked for afterwards.
    vek.TemaAstrolog = temaProva("Anna", 21, 1, "dal Vek");
    FakeUi fake;
    ModalDriver driver;

    // The first save: "Tema Doppio", Yes overwrites; TemaSalvato raised.
    driver.whenShown<frmSalvoVek>([&](frmSalvoVek& s) {
        EXPECT_EQ(s.Caption(), "Vek - Salvo");
        EXPECT_EQ(s.lstArchivi->ListIndex(), 1);
        EXPECT_EQ(avvio.NomeArchivio, "Parenti");
        fotografa(s, "frmSalvoVek");
        fake.answerMessage(vbYes);
        s.cmdSalva->click();
    });
    forms::get<frmSalvoVek>().Show(vbModal);
    // Pending deletions are flushed between modal shows, so the next forms::get starts from a
    // fresh window.
    flushDeletes();
    EXPECT_TRUE(vek.TemaSalvato);
    // The question begins with the chart's name padded with spaces to 30 characters.
    EXPECT_EQ(fake.last().text.left(30), "Anna" + QString(26, ' '));
    {
        Recordset rs = f.db().OpenRecordset("Parenti");
        rs.MoveFirst();
        EXPECT_EQ(rs.Fields("OraL"), DbValue(21.0));
        EXPECT_EQ(rs.Fields("Cmto"), DbValue("dal Vek"));
    }

    // Cancel: nothing written, the flag as it was, yet the archive
    // remembered and the window closed.
    vek.TemaSalvato = false;
    // First a plain save of a new name into Amici: no question, TemaSalvato is set, and index 0 is
    // remembered, as checked below.
    driver.whenShown<frmSalvoVek>([&](frmSalvoVek& s) {
        s.lstArchivi->setListIndex(0);
        s.cmdSalva->click();  // a new name in Amici: no question
        EXPECT_TRUE(vek.TemaSalvato);
    });
    forms::get<frmSalvoVek>().Show(vbModal);
    flushDeletes();
    EXPECT_EQ(avvio.IndiceArchivio, 0);
    vek.TemaSalvato = false;
    // The same name again in Amici, this time through a double click; Cancel leaves one record and
    // the flag false.
    driver.whenShown<frmSalvoVek>([&](frmSalvoVek& s) {
        EXPECT_EQ(s.lstArchivi->ListIndex(), 0);
        fake.answerMessage(vbCancel);
        s.lstArchivi->DblClick();
    });
    forms::get<frmSalvoVek>().Show(vbModal);
    EXPECT_FALSE(vek.TemaSalvato);
    EXPECT_EQ(nomiIn(f.db(), "Amici").size(), 1u);
    EXPECT_EQ(avvio.NomeArchivio, "Amici");
}

TEST_F(SalvoVek, WithoutArchivesWarnsAndStaysOpen) {
    FakeUi fake;
    // The index points past every list entry, yet the archive name stays empty because there are
    // no archive tables.
    avvio.IndiceArchivio = 3;
    frmSalvoVek& s = forms::get<frmSalvoVek>();
    EXPECT_EQ(s.lstArchivi->ListCount(), 0);
    EXPECT_EQ(avvio.NomeArchivio, "");
    fake.answerMessage(vbOK);
    s.cmdSalva->click();
    EXPECT_EQ(fake.last().text, "Crea un Archivio. File -> Gestione Archivi ");
    EXPECT_EQ(fake.last().icon, MsgIcon::Warning);
    EXPECT_FALSE(vek.TemaSalvato);
    EXPECT_TRUE(forms::isLoaded<frmSalvoVek>());

    // A table that is no archive: the refusal, the window stays usable.
    f.table(TableDef{"Note", {FieldDef::text("Testo", 10)}, {}});
    Unload(s);
    flushDeletes();
    frmSalvoVek& t = forms::get<frmSalvoVek>();
    // Index 3 is past the only entry, so the window falls back to index 0.
    EXPECT_EQ(t.lstArchivi->List(0), "Note");  // past the end: the first
    fake.answerMessage(vbOK);
    t.cmdSalva->click();
    EXPECT_TRUE(fake.last().text.startsWith("Errore 3015"));
    EXPECT_FALSE(vek.TemaSalvato);
    EXPECT_TRUE(forms::isLoaded<frmSalvoVek>());
    // A failed save leaves the remembered index at 3.
    EXPECT_EQ(avvio.IndiceArchivio, 3);
}
