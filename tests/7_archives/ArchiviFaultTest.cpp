// The archive management window meeting faults of the database file:
// another process reading it while an archive is created or a Solar Fire
// export is imported, a full disk during an import. The fault is told as it
// is, and what the user does next is in the file once the program closes it.
// Two copies of the program saving one chart at once store it once; an
// import whose archive list could not be read still never meets an archive
// of its name.
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <set>

#include "7_archives/ArchiviFixture.h"
#include "3_shared/ArchivioTemi.h"
#include "7_archives/frmGesArchivi.h"
#include "fixtures/ChildMode.h"
#include "fixtures/DbFaults.h"
#include "fixtures/FailingFlush.h"
#include "fixtures/FakeUi.h"
#include "fixtures/NoDialogsUi.h"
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

// Dialogs that answer every question "Annulla", counting them.
struct AnnullaSempre : NoDialogsUi {
    int domande = 0;
    int messageBox(const MessageBoxRequest&) override {
        ++domande;
        return vbCancel;
    }
};

// A save answering "Annulla" to the duplicate-name question, told as
// "scritto" or "annullato" with the number of questions, or as the fault.
std::string salvaAnnullando(const std::string& archivio, const std::string& nome) {
    AnnullaSempre annulla;
    ScopedUi dialoghi(annulla);
    try {
        const EsitoSalvataggio esito = SalvaTemaInArchivio(archivio, temaProva(nome), false);
        return (esito == EsitoSalvataggio::Scritto ? "scritto " : "annullato ") + std::to_string(annulla.domande);
    } catch (const DbError& e) {
        return "errore " + std::to_string(e.number());
    }
}

// The same save in another copy of the program: database, archive, name.
ORVANDI_CHILD(salvaAnnullando, [](const QStringList& a) {
    avvio.PercorsoDB = a.at(0);
    std::printf("%s\n", salvaAnnullando(a.at(1).toStdString(), a.at(2).toStdString()).c_str());
    return 0;
});

}  // namespace

TEST_F(ArchiviFault, TwoCopiesSavingOneNewNameAtOnceStoreItOnce) {
    archivio("Amici", {temaProva("Bruno")});
    // A third process is writing: both copies look the name up while it
    // does, and it is done a moment later.
    DbHolder terzo(f.path());
    ASSERT_TRUE(terzo.run("BEGIN IMMEDIATE; CREATE TABLE Occupato (x)").ok);
    terzo.runAfter(1000, "ROLLBACK");
    QProcess copia;
    startChild(copia, "salvaAnnullando", {QString::fromStdString(f.path()), "Amici", "Anna"});
    ASSERT_TRUE(copia.waitForStarted());
    const std::string mio = salvaAnnullando("Amici", "Anna");
    ASSERT_TRUE(copia.waitForFinished(30000));
    const std::string suo = copia.readAllStandardOutput().trimmed().toStdString();
    EXPECT_TRUE(terzo.answer().ok);
    // One wrote it without a question; the other found it, asked, and
    // wrote nothing.
    EXPECT_EQ((std::set<std::string>{mio, suo}), (std::set<std::string>{"scritto 0", "annullato 1"}));
    EXPECT_EQ(nomiIn(f.db(), "Amici"), (std::vector<std::string>{"Anna", "Bruno"}));
}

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
        g.menuItem("mnFileImpSFtxt")->click();
        EXPECT_EQ(fake.last().title, "Selvane - frmGesArchivi.mnFileImpSFtxt");
        rifiuto(fake.last(), dberr::FileInUse);
        EXPECT_TRUE(lista(g.lstArchivi).isEmpty());
        EXPECT_FALSE(fake.hourglass());
    }
    fake.answerOpen(file);
    g.menuItem("mnFileImpSFtxt")->click();
    EXPECT_EQ(lista(g.lstArchivi), QStringList({"lettotxt"}));
    EXPECT_EQ(tabelleNelFile(), std::vector<std::string>{"lettotxt"});
    EXPECT_EQ(nomiNelFile("lettotxt"), (std::vector<std::string>{"Mario Rossi", "Mario Rossi"}));
}

// The window opened while another process held the file: its list is
// empty, though the file holds the archive "piccolotxt". Importing
// piccolo.txt then finds the name taken in the file and asks for another,
// as it does for a listed one; Cancel there imports nothing.
TEST_F(ArchiviFault, AnImportWhoseListCouldNotBeReadAsksForAnotherNameAsForAListedOne) {
    archivio("piccolotxt", {temaProva("Gia")});
    const QString file = esportazione(QStringLiteral("piccolo"), 2);
    daTogliere << joinPath(programFolder(), QStringLiteral("altro.log"));
    {
        ShortBusyWait breve;
        DbHolder scrittore(f.path(), DbHolder::Hold::Write);
        fake.answerMessage(vbOK);
        frmGesArchivi& g = forms::get<frmGesArchivi>();
        rifiuto(fake.last(), dberr::FileInUse);
        ASSERT_TRUE(lista(g.lstArchivi).isEmpty());
    }
    frmGesArchivi& g = forms::get<frmGesArchivi>();
    const std::string duplicato = "L'Archivio  piccolotxt  Esiste già\r\nDigitare un nome diverso o annullare "
                                  "\r\nL'import del file  " + file.toStdString();
    fake.answerOpen(file).answerInput("");
    g.menuItem("mnFileImpSFtxt")->click();
    EXPECT_EQ(fake.last().kind, UiCallKind::InputBox);
    EXPECT_EQ(fake.last().title, "Import File - Nome Doppio");
    EXPECT_EQ(fake.last().text.toStdString(), duplicato);
    EXPECT_TRUE(lista(g.lstArchivi).isEmpty());

    fake.answerOpen(file).answerInput("altro");
    g.menuItem("mnFileImpSFtxt")->click();
    EXPECT_EQ(fake.last().kind, UiCallKind::InputBox);
    EXPECT_EQ(lista(g.lstArchivi), QStringList({"altro"}));
    EXPECT_EQ(tabelleNelFile(), (std::vector<std::string>{"altro", "piccolotxt"}));
    EXPECT_EQ(nomiNelFile("piccolotxt"), std::vector<std::string>{"Gia"});
    EXPECT_EQ(nomiNelFile("altro"), (std::vector<std::string>{"Mario Rossi", "Mario Rossi"}));
}

TEST_F(ArchiviFault, AFullDiskDuringAnImportIsToldAsSuch) {
    const QString molti = esportazione(QStringLiteral("pieno"), 3000);
    const QString pochi = esportazione(QStringLiteral("dopo"), 1);
    const long long pagine = f.db().Query("PRAGMA page_count").at(0).at(0).integer();
    f.db().Query("PRAGMA max_page_count = " + std::to_string(pagine + 4));
    frmGesArchivi& g = forms::get<frmGesArchivi>();
    fake.answerOpen(molti).answerMessage(vbOK);
    g.menuItem("mnFileImpSFtxt")->click();
    rifiuto(fake.last(), dberr::DiskFull);
    EXPECT_TRUE(lista(g.lstArchivi).isEmpty());

    f.db().Query("PRAGMA max_page_count = 1000000");
    fake.answerOpen(pochi);
    g.menuItem("mnFileImpSFtxt")->click();
    EXPECT_EQ(lista(g.lstArchivi), QStringList({"dopotxt"}));
    EXPECT_EQ(tabelleNelFile(), std::vector<std::string>{"dopotxt"});
    EXPECT_EQ(nomiNelFile("dopotxt"), std::vector<std::string>{"Mario Rossi"});
}

// A disk that fills at a flush of a chart save, each in turn: the save is
// refused and the archive keeps what it had; at the final flush, the
// file's own at the commit, the refusal is the full disk it is (3026,
// naming the file). Once the disk flushes again the save goes through.
TEST_F(ArchiviFault, AFullDiskAtTheFinalFlushOfASaveIsToldAsSuch) {
    archivio("Amici");
    f.close();
    std::optional<DbError> ultimo;
    std::optional<DbError> errore;
    eachFlushFailing(
        19,
        [&] {
            errore.reset();
            try {
                SalvaTemaInArchivio("Amici", temaProva("Anna"), false);
            } catch (const DbError& e) {
                errore = e;
            }
        },
        [&](bool fallito) {
            if (!fallito) {
                EXPECT_FALSE(errore) << errore->what();
                return;
            }
            ASSERT_TRUE(errore);
            EXPECT_EQ(nomiNelFile("Amici"), std::vector<std::string>());
            ultimo = errore;
        });
    if (HasFatalFailure()) return;
    ASSERT_TRUE(ultimo);
    EXPECT_EQ(ultimo->number(), dberr::DiskFull) << ultimo->what();
    EXPECT_EQ(ultimo->what(), dbErrorText(dberr::DiskFull, f.path()));
    EXPECT_EQ(nomiNelFile("Amici"), std::vector<std::string>{"Anna"});
}
