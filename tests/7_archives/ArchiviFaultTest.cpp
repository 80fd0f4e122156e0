// The archive management window meeting faults of the database file:
// another process reading it while an archive is created or a Solar Fire
// export is imported, a full disk during an import. The fault is told as it
// is, and what the user does next is in the file once the program closes it.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "7_archives/ArchiviFixture.h"
#include "3_shared/ArchivioTemi.h"
#include "7_archives/frmGesArchivi.h"
#include "fixtures/DbFaults.h"
#include "fixtures/FakeUi.h"
#include "fixtures/TestFiles.h"
#include "2_platform/FormRegistry.h"
#include "2_platform/Paths.h"

using namespace orvandi;
using namespace orvandi::testing;

namespace {

const QByteArray Mario =
    "\"Mario Rossi\",\"12 Mar 1951\",\"10:05\",\"PM\",\"CET\",\"-1:00\",\"Padova\",\"Italy\",\"45N24\",\"11E53\"\r\n";

class ArchiviFault : public ArchiviTest {
protected:
    void TearDown() override {
        for (const QString& f : daTogliere) QFile::remove(f);
        ArchiviTest::TearDown();
    }
    // A Solar Fire export of `righe` charts; its archive's log, in the
    // program's folder, goes with the test.
    QString esportazione(const QString& nome, int righe) {
        QByteArray testo;
        for (int i = 0; i < righe; ++i) testo += Mario;
        const QString file = cartella.filePath(nome + QStringLiteral(".txt"));
        writeFile(file, testo);
        daTogliere << joinPath(programFolder(), nome + QStringLiteral("txt.log"));
        return file;
    }
    QStringList lista(ListBox* l) {
        QStringList out;
        for (int i = 0; i < l->ListCount(); ++i) out << l->List(i);
        return out;
    }
    // The tables and the charts of one archive the file holds for another
    // reader, once the program has closed it.
    std::vector<std::string> tabelleNelFile() {
        unloadAllForms();
        f.close();
        return readFromFile(f.path(), "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT IN "
                                      "('AllCity', 'Nazioni', 'Fusi', 'Estive', 'FusiEstiveUniti', 'ZoneOrarie') "
                                      "ORDER BY name");
    }
    std::vector<std::string> nomiNelFile(const std::string& archivio) {
        return readFromFile(f.path(), "SELECT rtrim(Nome) FROM \"" + archivio + "\" ORDER BY rowid");
    }
    // The message of a refusal: its number, the file named, and nothing of
    // a later fault in its place.
    void rifiuto(const UiCall& messaggio, int numero) {
        const std::string testo = messaggio.text.toStdString();
        EXPECT_TRUE(messaggio.text.startsWith(QStringLiteral("Errore %1\r\n").arg(numero))) << testo;
        EXPECT_TRUE(messaggio.text.contains(QString::fromStdString(f.path()))) << testo;
        EXPECT_FALSE(messaggio.text.contains(QStringLiteral("savepoint"))) << testo;
    }

    QStringList daTogliere;
    QTemporaryDir cartella;
    FakeUi fake;
};

}  // namespace

TEST_F(ArchiviFault, ACreateThatCannotCommitIsToldAndLaterSavesReachTheFile) {
    archivio("Amici");
    frmGesArchivi& g = forms::get<frmGesArchivi>();
    {
        ShortBusyWait breve;
        DbHolder lettore(f.path(), DbHolder::Hold::Read);
        g.Text1->setText("Nuovo");
        fake.answerMessage(vbOK);
        g.cmdCrea->click();
        EXPECT_EQ(fake.last().title, "Selvane - Gestione Archivi ");
        rifiuto(fake.last(), dberr::FileInUse);
        EXPECT_EQ(lista(g.lstArchivi), QStringList({"Amici"}));
    }
    // The reader gone: a chart saved, the archive created.
    EXPECT_EQ(SalvaTemaInArchivio("Amici", temaProva("Salvato"), false), EsitoSalvataggio::Scritto);
    g.cmdCrea->click();
    EXPECT_EQ(lista(g.lstArchivi), QStringList({"Amici", "Nuovo"}));
    // Another process may write the file meanwhile.
    DbHolder(f.path(), DbHolder::Hold::Write).release();
    EXPECT_EQ(tabelleNelFile(), (std::vector<std::string>{"Amici", "Nuovo"}));
    EXPECT_EQ(nomiNelFile("Amici"), std::vector<std::string>{"Salvato"});
}

TEST_F(ArchiviFault, AnImportThatCannotCommitIsToldAndImportsAgain) {
    const QString file = esportazione(QStringLiteral("letto"), 2);
    frmGesArchivi& g = forms::get<frmGesArchivi>();
    {
        ShortBusyWait breve;
        DbHolder lettore(f.path(), DbHolder::Hold::Read);
        fake.answerOpen(file).answerMessage(vbOK);
        g.mnFileImpSFtxt->click();
        EXPECT_EQ(fake.last().title, "Selvane - frmGesArchivi.mnFileImpSFtxt");
        rifiuto(fake.last(), dberr::FileInUse);
        EXPECT_TRUE(lista(g.lstArchivi).isEmpty());
        EXPECT_FALSE(fake.hourglass());
    }
    fake.answerOpen(file);
    g.mnFileImpSFtxt->click();
    EXPECT_EQ(lista(g.lstArchivi), QStringList({"lettotxt"}));
    EXPECT_EQ(tabelleNelFile(), std::vector<std::string>{"lettotxt"});
    EXPECT_EQ(nomiNelFile("lettotxt"), (std::vector<std::string>{"Mario Rossi", "Mario Rossi"}));
}

TEST_F(ArchiviFault, AFullDiskDuringAnImportIsToldAsSuch) {
    const QString molti = esportazione(QStringLiteral("pieno"), 3000);
    const QString pochi = esportazione(QStringLiteral("dopo"), 1);
    const long long pagine = f.db().Query("PRAGMA page_count").at(0).at(0).integer();
    f.db().Query("PRAGMA max_page_count = " + std::to_string(pagine + 4));
    frmGesArchivi& g = forms::get<frmGesArchivi>();
    fake.answerOpen(molti).answerMessage(vbOK);
    g.mnFileImpSFtxt->click();
    rifiuto(fake.last(), dberr::DiskFull);
    EXPECT_TRUE(lista(g.lstArchivi).isEmpty());

    f.db().Query("PRAGMA max_page_count = 1000000");
    fake.answerOpen(pochi);
    g.mnFileImpSFtxt->click();
    EXPECT_EQ(lista(g.lstArchivi), QStringList({"dopotxt"}));
    EXPECT_EQ(tabelleNelFile(), std::vector<std::string>{"dopotxt"});
    EXPECT_EQ(nomiNelFile("dopotxt"), std::vector<std::string>{"Mario Rossi"});
}
