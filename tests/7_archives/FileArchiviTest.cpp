// The two "&File" items of the archive management window: the Solar Fire
// import and the text export, with their files in the program's folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "7_archives/ArchiviFixture.h"
#include "3_shared/ArchivioTemi.h"
#include "7_archives/frmGesArchivi.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FullDisk.h"
#include "fixtures/TestFiles.h"
#include "2_platform/DbError.h"
#include "2_platform/FormRegistry.h"
#include "2_platform/Paths.h"

using namespace orvandi;
using namespace orvandi::testing;

namespace {

// Inputs go in a temporary folder. Files these tests make in the program's folder are listed in
// daTogliere and removed at teardown.
class FileArchivi : public ArchiviTest {
protected:
    void TearDown() override {
        // Removes program-folder files before the base fixture's teardown.
        for (const QString& f : daTogliere) QFile::remove(f);
        ArchiviTest::TearDown();
    }
    QString nelProgramma(const QString& nome) {
        // The path is recorded for removal even when the test only checks that the file never
        // appears.
        const QString percorso = joinPath(programFolder(), nome);
        daTogliere << percorso;
        return percorso;
    }
    // The list box's items in display order.
    QStringList lista(ListBox* l) {
        QStringList out;
        for (int i = 0; i < l->ListCount(); ++i) out << l->List(i);
        return out;
    }
    // Whatever a write left beside a file of the program's folder.
    static QStringList accanto(const QString& file) {
        const QFileInfo info(file);
        // The pattern is "." + file name + ".*", so Mille.txt matches ".Mille.txt.*". QDir::Hidden
        // is needed because such names start with a dot.
        return QDir(info.path()).entryList({"." + info.fileName() + ".*"}, QDir::Files | QDir::Hidden);
    }
    QStringList daTogliere;
    QTemporaryDir cartella;
    FakeUi fake;
};

// One valid Solar Fire line: ten quoted items, ending in CRLF.
const QByteArray Mario = "\"Mario Rossi\",\"12 Mar 1951\",\"10:05\",\"PM\",\"CET\",\"-1:00\",\"Padova\",\"Italy\",\"45N24\",\"11E53\"\r\n";

}  // namespace

TEST_F(FileArchivi, SolarFireImportMakesAnArchiveAndALog) {
    archivio("Amici");
    const QString nati = cartella.filePath("nati.txt");
    // Four lines in this order: a valid one; one with a single-byte letter in the name, read back
    // as "Niccolò"; one with the month in lower case, refused; and one with only nine items,
    // refused.
    writeFile(nati, Mario + "\"Niccol\xf2\",\"1 Jan 2000\",\"0:00\",\"AM\",\"GMT\",\"0:00\",\"London\",\"UK\",\"51N30\",\"0W07\"\r\n" +
                        "\"Errato\",\"12 mar 1951\",\"10:05\",\"PM\",\"CET\",\"-1:00\",\"Padova\",\"Italy\",\"45N24\",\"11E53\"\r\n" +
                        "\"Nove\",\"1 Jan 2000\",\"0:00\",\"AM\",\"GMT\",\"0:00\",\"London\",\"UK\",\"51N30\"\r\n");
    const QString log = nelProgramma("natitxt.log");
    // An old log is left in place, so the test can see it replaced rather than appended to.
    writeFile(log, "vecchio log\r\n");
    frmGesArchivi& g = forms::get<frmGesArchivi>();

    // Answers for the file dialog, then OK for the closing report.
    fake.answerOpen(nati).answerMessage(vbOK);
    g.menuItem("mnFileImpSFtxt")->click();
    const UiCall& dialogo = fake.calls()[0];
    EXPECT_EQ(dialogo.title, "Import Archivio Solar Fire");
    EXPECT_EQ(dialogo.filter, "File di Testo (*.txt)|*.txt|File Documento (*.doc)|*.doc|Tutti i file (*.*)|*.*");
    EXPECT_EQ(dialogo.initialDir, programFolder());
    // The archive is named from the file by dropping the dot: "nati.txt" gives "natitxt". It is
    // listed after Amici, and the first entry stays selected.
    EXPECT_EQ(lista(g.lstArchivi), QStringList({"Amici", "natitxt"}));
    EXPECT_EQ(g.lstArchivi->ListIndex(), 0);
    EXPECT_EQ(nomiIn(f.db(), "natitxt"), (std::vector<std::string>{"Mario Rossi", "Niccolò"}));
    // The old log is gone. There is one line per refused chart, in file order, naming the reason
    // and the bad item. The incomplete line repeats its nine items joined by ", ".
    EXPECT_EQ(readAll(log), "  [Errore  Mese SF: 12 mar 1951  Tema: Errato ]\r\n"
                            "  [Errore  Tema incompleto SF: Nove, 1 Jan 2000, 0:00, AM, GMT, 0:00, London, UK, 51N30 ]\r\n");
    EXPECT_EQ(fake.last().title, "Selvane - frmGesArchivi.mnFileImpSFtxt");
    // The report names the log path and uses the critical icon.
    EXPECT_EQ(fake.last().text, "Errori! Esamina il file di testo\r\n\r\n" + log);
    EXPECT_EQ(fake.last().icon, MsgIcon::Critical);
    EXPECT_FALSE(fake.hourglass());

    // The same file again: another name asked for, then a clean file with
    // no message and no log.
    writeFile(nati, Mario);
    fake.clearCalls();
    // natitxt now exists, so an input box asks for another name; the answer is natiBis.
    fake.answerOpen(nati).answerInput("natiBis");
    g.menuItem("mnFileImpSFtxt")->click();
    // calls()[1] is the name question, since calls()[0] is the file dialog.
    EXPECT_EQ(fake.calls()[1].title, "Import File - Nome Doppio");
    EXPECT_EQ(fake.calls()[1].text, "L'Archivio  natitxt  Esiste già\r\nDigitare un nome diverso o annullare \r\n"
                                    "L'import del file  " + nati);
    EXPECT_EQ(nomiIn(f.db(), "natiBis"), std::vector<std::string>{"Mario Rossi"});
    // A file with no refused chart writes no log.
    EXPECT_FALSE(QFile::exists(nelProgramma("natiBis.log")));

    // Cancel in the dialog, or an empty name: nothing.
    const auto tabelle = f.db().TableNames();
    // Cancel in the file dialog.
    fake.cancelOpen();
    g.menuItem("mnFileImpSFtxt")->click();
    // An empty name in the input box ends the import too: no table in either case.
    fake.answerOpen(nati).answerInput("");
    g.menuItem("mnFileImpSFtxt")->click();
    EXPECT_EQ(f.db().TableNames(), tabelle);
}

// Charts whose numbers are out of their form are refused one by one, each
// with a line of the log naming it; the others are stored; a
// file cut within its last chart loses that chart only.
TEST_F(FileArchivi, ARefusedChartCostsOnlyItself) {
    auto riga = [](const char* nome, const char* data, const char* lat, const char* lon) {
        return QByteArray("\"") + nome + "\",\"" + data + "\",\"10:05\",\"PM\",\"CET\",\"-1:00\",\"Padova\",\"Italy\",\"" +
               lat + "\",\"" + lon + "\"\r\n";
    };
    QByteArray testo = riga("Primo", "12 Mar 1951", "45N24", "11E53") + riga("Sud", "12 Mar 1951", "-45N24", "11E53") +
                       riga("Secondo", "1 Apr 1960", "45N24", "11E53") +
                       riga("Lontano", "12 Mar 999999999", "45N24", "11E53") +
                       riga("Ovest", "12 Mar 1951", "45N24", "-11E53") + riga("Terzo", "2 May 1970", "45N2430", "011E53") +
                       riga("Troncato", "3 Jun 1980", "45N24", "11E53");
    // Each line ends in `"11E53"` and CRLF. Dropping five bytes leaves the last one ending `"11E`
    // with no closing quote.
    testo.chop(5);  // the file ends within the last chart's longitude: ..."11E
    const QString file = cartella.filePath("misti.txt");
    writeFile(file, testo);
    const QString log = nelProgramma("mistitxt.log");
    frmGesArchivi& g = forms::get<frmGesArchivi>();

    fake.answerOpen(file).answerMessage(vbOK);
    g.menuItem("mnFileImpSFtxt")->click();
    // Only the three well-formed charts are kept. Terzo's latitude with seconds and its longitude
    // with a leading zero are accepted.
    EXPECT_EQ(nomiIn(f.db(), "mistitxt"), (std::vector<std::string>{"Primo", "Secondo", "Terzo"}));
    // The log lists the refusals in file order. The cut chart is refused for its quote, so the
    // charts before it still count.
    EXPECT_EQ(readAll(log).toStdString(),
              "  [Errore  Latitudine SF: -45N24  Tema: Sud ]\r\n"
              "  [Errore  Anno SF: 12 Mar 999999999  Tema: Lontano ]\r\n"
              "  [Errore  Longitudine SF: -11E53  Tema: Ovest ]\r\n"
              "  [Errore  Virgolette SF: Troncato, 3 Jun 1980, 10:05, PM, CET, -1:00, Padova, Italy, 45N24, 11E ]\r\n");
    EXPECT_EQ(fake.last().text, "Errori! Esamina il file di testo\r\n\r\n" + log);
    // Amici is not made in this test, so the new archive is the only entry.
    EXPECT_EQ(lista(g.lstArchivi), QStringList({"mistitxt"}));
    EXPECT_FALSE(fake.hourglass());
}

// Exports written in UTF-8, with or without the byte-order mark, keep
// their accents; the mark is not part of the first chart's name.
TEST_F(FileArchivi, SolarFireImportReadsUtf8Exports) {
    // Each line begins with the name's closing quote, so a name can be glued in front.
    const QByteArray riga = "\",\"1 Jan 2000\",\"0:00\",\"AM\",\"GMT\",\"0:00\",\"Forlì\",\"Italia\",\"44N13\",\"12E03\"\r\n";
    const QByteArray utf8 = "\"Niccolò" + riga + "\"André" + riga;
    struct Caso {
        const char* file;
        QByteArray testo;
    };
    frmGesArchivi& g = forms::get<frmGesArchivi>();
    // The same UTF-8 text twice: once plain, once preceded by the byte-order mark.
    for (const Caso& c : {Caso{"senza.txt", utf8}, Caso{"marcato.txt", "\xEF\xBB\xBF" + utf8}}) {
        const QString file = cartella.filePath(c.file);
        writeFile(file, c.testo);
        // Registers the possible log for removal; its name comes from NomeArchivioDaFile.
        nelProgramma(NomeArchivioDaFile(file) + ".log");
        fake.answerOpen(file);
        g.menuItem("mnFileImpSFtxt")->click();
        const std::string archivio = NomeArchivioDaFile(file).toStdString();
        EXPECT_EQ(nomiIn(f.db(), archivio), (std::vector<std::string>{"André", "Niccolò"})) << c.file;
        const auto citta = f.db().Query("SELECT DISTINCT City FROM \"" + archivio + "\"");
        ASSERT_EQ(citta.size(), 1u);
        // The city comes back decoded and padded: five characters plus 25 blanks, the field's 30.
        EXPECT_EQ(citta[0][0].toText(), "Forlì" + std::string(25, ' ')) << c.file;
    }
}

// A file that gives no chart creates no archive, and says so: the
// program's own text export (nine items a chart, every one refused) and an
// empty file.
TEST_F(FileArchivi, AnImportThatReadsNoChartCreatesNothing) {
    archivio("Esportato", {temaProva("Anna"), temaProva("Bruno")});
    frmGesArchivi& g = forms::get<frmGesArchivi>();
    fake.answerMessage(vbOK).answerMessage(vbOK);
    // Two OKs: one for the export question and one for the report. Esportato.txt goes to the
    // program folder.
    g.menuItem("mnFileTT")->click();
    const QString esportato = nelProgramma("Esportato.txt");
    ASSERT_TRUE(QFile::exists(esportato));
    const QString vuoto = cartella.filePath("vuoto.txt");
    writeFile(vuoto, "");

    struct Caso {
        QString file;
        QString archivio;
        bool log;
    };
    // The export gives a log of refusals. The empty file gives no refusal and therefore no log.
    for (const Caso& c : {Caso{esportato, "Esportatotxt", true}, Caso{vuoto, "vuototxt", false}}) {
        const QString log = nelProgramma(c.archivio + ".log");
        // An old log is seeded each time. In the empty-file case it must be gone afterwards.
        writeFile(log, "vecchio log\r\n");
        const auto tabelle = f.db().TableNames();
        fake.clearCalls();
        fake.answerOpen(c.file).answerMessage(vbOK);
        g.menuItem("mnFileImpSFtxt")->click();
        EXPECT_EQ(f.db().TableNames(), tabelle) << c.archivio.toStdString();
        EXPECT_EQ(lista(g.lstArchivi), QStringList({"Esportato"}));
        const QString nessuno = "Nessun Tema letto dal file: l'Archivio  " + c.archivio + "  non è stato creato.";
        EXPECT_EQ(fake.last().title, "Selvane - frmGesArchivi.mnFileImpSFtxt");
        if (c.log) {
            // The report joins the log notice and the no-archive note. Two "Tema incompleto"
            // lines, one per chart, show that every exported line is refused.
            EXPECT_EQ(fake.last().text, "Errori! Esamina il file di testo\r\n\r\n" + log + "\r\n\r\n" + nessuno);
            EXPECT_EQ(readAll(log).count("Tema incompleto"), 2);
        } else {
            // With nothing refused, only the note is shown, with the information icon.
            EXPECT_EQ(fake.last().text, nessuno);
            EXPECT_EQ(fake.last().icon, MsgIcon::Information);
            EXPECT_FALSE(QFile::exists(log));
        }
        EXPECT_FALSE(fake.hourglass());
    }
}

TEST_F(FileArchivi, AnImportTheDatabaseRefusesMidwayLeavesNoArchive) {
    QByteArray molti;
    // 3000 copies of the valid line, far more than four pages hold.
    for (int i = 0; i < 3000; ++i) molti += Mario;
    const QString file = cartella.filePath("molti.txt");
    writeFile(file, molti);
    const QString log = nelProgramma("moltitxt.log");
    // The database may grow by a few pages only.
    const auto pagine = f.db().Query("PRAGMA page_count");
    // The database may grow by four pages only, so the import fails partway.
    f.db().Execute("PRAGMA max_page_count = " + std::to_string(pagine.at(0).at(0).toInt() + 4));
    const auto tabelle = f.db().TableNames();
    frmGesArchivi& g = forms::get<frmGesArchivi>();
    fake.answerOpen(file).answerMessage(vbOK);
    g.menuItem("mnFileImpSFtxt")->click();
    EXPECT_EQ(fake.last().title, "Selvane - frmGesArchivi.mnFileImpSFtxt");
    EXPECT_TRUE(fake.last().text.startsWith("Errore "));
    // The part already written is gone: no new table and nothing in the list.
    EXPECT_EQ(f.db().TableNames(), tabelle);
    EXPECT_EQ(g.lstArchivi->ListCount(), 0);
    // A failed import writes no log.
    EXPECT_FALSE(QFile::exists(log));
    EXPECT_FALSE(fake.hourglass());
}

TEST_F(FileArchivi, TextExportWritesEveryChartInNameOrder) {
    TipoTema carla = temaProva("Carla", 14 + 7 / 60.0 + 29 / 3600.0);
    TipoTema anna = temaProva("Anna", 23 + 59 / 60.0 + 30 / 3600.0);
    // Third argument 1 turns the -1 zone into "-02:00" in the line.
    TipoTema bruno = temaProva("Bruno", 9.5, 1);
    // "Città" checks the export's encoding: the à is written as a single byte.
    bruno.City = "Città";
    archivio("Da esportare", {carla, anna, bruno});
    const QString file = nelProgramma("Da esportare.txt");
    frmGesArchivi& g = forms::get<frmGesArchivi>();

    fake.answerMessage(vbOK).answerMessage(vbOK);
    g.menuItem("mnFileTT")->click();
    EXPECT_EQ(fake.messages()[0].title, "Selvane - Export Archivi");
    // The first question names the full path of the file to write.
    EXPECT_EQ(fake.messages()[0].text, "Scrittura del file " + file);
    EXPECT_EQ(fake.messages()[0].buttons, MsgButtons::OKCancel);
    EXPECT_EQ(fake.last().title, "Selvane - Info File GesArchivi");
    EXPECT_EQ(fake.last().text, "Tabella  Da esportare\r\n\r\nScritta nel File  \r\n" + file + "\r\nNumero di Records: 3");
    const QByteArray scritto = readAll(file);
    const QList<QByteArray> righe = scritto.split('\n');
    // Split on LF: three lines plus the empty piece after the last one. Each line keeps its CR, so
    // the file uses CRLF.
    ASSERT_EQ(righe.size(), 4);
    EXPECT_EQ(righe[3], "");
    // The lines come in name order (Anna, Bruno, Carla), not insertion order. Anna's 23:59:30
    // rounds to 00:00 of the next day, 16/03.
    EXPECT_TRUE(righe[0].startsWith("* Anna, 16/03/1970, 00:00,  , -01:00, Padova, Italy, 011E53 45N24, "));
    EXPECT_TRUE(righe[1].startsWith("* Bruno, 15/03/1970, 09:30,  , -02:00, Citt\xe0, Italy, 011E53 45N24, "));
    EXPECT_TRUE(righe[2].startsWith("* Carla, 15/03/1970, 14:07,  , -01:00, Padova, Italy, 011E53 45N24, "));
    for (const QByteArray& r : righe.mid(0, 3)) EXPECT_TRUE(r.endsWith("\r")) << r.toStdString();

    // Again: the file replaced. Cancel: nothing written.
    fake.answerMessage(vbOK).answerMessage(vbOK);
    g.menuItem("mnFileTT")->click();
    // A second export replaces the file with the same bytes.
    EXPECT_EQ(readAll(file), scritto);
    QFile::remove(file);
    // Cancel at the question writes no file.
    fake.answerMessage(vbCancel);
    g.menuItem("mnFileTT")->click();
    EXPECT_FALSE(QFile::exists(file));
}

// The export keeps its code page; the charts with letters it lacks are
// told, by name, before the report.
TEST_F(FileArchivi, ExportTellsTheNamesItCouldNotWriteAsTheyAre) {
    TipoTema polacco = temaProva("Żółć Łódź");
    TipoTema citta = temaProva("Bruno");
    citta.City = "Łódź";
    archivio("Misto", {polacco, citta, temaProva("Niccolò")});
    const QString file = nelProgramma("Misto.txt");
    frmGesArchivi& g = forms::get<frmGesArchivi>();
    // Three OKs: the question, the warning about missing letters, and the report.
    fake.answerMessage(vbOK).answerMessage(vbOK).answerMessage(vbOK);
    g.menuItem("mnFileTT")->click();

    const QList<QByteArray> righe = readAll(file).split('\n');
    ASSERT_EQ(righe.size(), 4);
    // Letters the code page lacks become '?'. Those it has keep their single byte.
    EXPECT_TRUE(righe[0].startsWith("* Bruno, 15/03/1970, 14:05,  , -01:00, ?\xf3" "d?, Italy, "));
    EXPECT_TRUE(righe[1].startsWith("* Niccol\xf2, "));
    EXPECT_TRUE(righe[2].startsWith("* ?\xf3?? ?\xf3" "d?, "));
    const auto& m = fake.messages();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[1].title, "Selvane - Export Archivi");
    EXPECT_EQ(m[1].icon, MsgIcon::Warning);
    // The warning names the two charts with missing letters, Bruno for his city. Niccolò is absent
    // because 'ò' is in the code page.
    EXPECT_EQ(m[1].text, "Lettere che il file (Windows-1252) non ha, scritte come \"?\", in 2 Temi:\r\n"
                         "Bruno, Żółć Łódź.");
    EXPECT_EQ(m[2].title, "Selvane - Info File GesArchivi");
}

TEST_F(FileArchivi, ExportRefusalsAndTheZoneWarning) {
    archivio("Vuoto");
    TipoTema secondi = temaProva("Secondi");
    secondi.Fuso = -(1 + 20 / 3600.0);
    archivio("a/b", {secondi});
    frmGesArchivi& g = forms::get<frmGesArchivi>();
    fake.setAutoOk(true);

    fake.answerMessage(vbOK);
    // The export question is asked before the emptiness is found. The empty archive then writes
    // nothing.
    g.menuItem("mnFileTT")->click();  // the question, then the empty archive
    EXPECT_EQ(fake.last().text, "L'Archivio  Vuoto  è vuoto: nessun file scritto.");
    EXPECT_FALSE(QFile::exists(nelProgramma("Vuoto.txt")));

    // A name that cannot be a file name as it stands; a zone with seconds.
    g.lstArchivi->setListIndex(1);
    // The file name FileDellArchivio gives for "a/b", since '/' cannot appear in a file name.
    const QString file = nelProgramma("a_b~3a8e75c1.txt");
    fake.answerMessage(vbOK);
    g.menuItem("mnFileTT")->click();
    const auto m = fake.messages();
    ASSERT_GE(m.size(), 3u);
    // The zone warning comes just before the report.
    EXPECT_EQ(m[m.size() - 2].title, "AVVISO frmGesArchivi.mnFileTT");
    // The name appears padded: "Secondi" plus 23 blanks fills 30.
    EXPECT_TRUE(m[m.size() - 2].text.startsWith("Errore TimeZone con secondi!!! Secondi" + QString(23, ' ') + ", "));
    // The seconds of the zone are dropped, leaving "-01:00".
    EXPECT_TRUE(readAll(file).startsWith("* Secondi, 15/03/1970, 14:05,  , -01:00, "));

    // No archive chosen.
    Unload(g);
    // The form is unloaded and its deletion run, so the next get builds a new form. With both
    // tables dropped, its list is empty.
    flushDeletes();
    f.db().DropTable("Vuoto");
    f.db().DropTable("a/b");
    frmGesArchivi& h = forms::get<frmGesArchivi>();
    h.menuItem("mnFileTT")->click();
    // With no archive selected, no export happens.
    EXPECT_EQ(fake.last().text, "Nessun Archivio selezionato: nessun file scritto.");
}

// Names made of letters, digits, blanks, "_" and "-" keep their file; any
// other name gets a file of its own, the same in every run.
TEST(FileDellArchivio, EveryArchiveHasAFileOfItsOwn) {
    struct Caso {
        QString archivio, file;
    };
    // A name keeps its own file unless a character is not a letter, digit, blank, "_" or "-". Then
    // such characters become "_" and a "~" suffix follows, keeping the file distinct.
    const Caso casi[] = {
        {"Amici", "Amici.log"},
        {"Da esportare", "Da esportare.log"},
        {QString::fromUtf8("Città_2-b"), QString::fromUtf8("Città_2-b.log")},
        {"a_b", "a_b.log"},
        {"a\"b", "a_b~18aa16b8.log"},
        {"a;b", "a_b~32c005f5.log"},
        {"a/b", "a_b~3a8e75c1.log"},
        {"%", "_~200c87a0.log"},
        {"*", "_~2f0c9f3d.log"},
        {"?", "_~3a0cb08e.log"},
        {"#", "_~260c9112.log"},
        {"\\", "_~d90c17db.log"},
        {QString::fromUtf8("Niccolò & C."), QString::fromUtf8("Niccolò _ C_~73a21e43.log")},
        {QString::fromUtf8("😀"), "__~33a29608.log"},
    };
    QSet<QString> file;
    for (const Caso& c : casi) {
        // The full path lies in the program folder.
        EXPECT_EQ(FileDellArchivio(c.archivio, ".log").toStdString(), joinPath(programFolder(), c.file).toStdString());
        file.insert(FileDellArchivio(c.archivio, ".log"));
    }
    // A set as large as the case list: no two names share a file.
    EXPECT_EQ(file.size(), static_cast<qsizetype>(std::size(casi)));
}

// Both names would become "a_b" once cleaned. Each still exports to a file of its own.
TEST_F(FileArchivi, TwoArchivesThatWouldShareAFileExportToTwo) {
    archivio("a\"b", {temaProva("Primo")});
    archivio("a;b", {temaProva("Secondo")});
    const QString uno = nelProgramma("a_b~18aa16b8.txt");
    const QString due = nelProgramma("a_b~32c005f5.txt");
    // The plain a_b.txt is registered too, so it is removed if either export wrote there.
    nelProgramma("a_b.txt");
    frmGesArchivi& g = forms::get<frmGesArchivi>();
    for (const QString& nome : lista(g.lstArchivi)) {
        // Selects each listed archive in turn before exporting it.
        g.lstArchivi->setListIndex(static_cast<int>(lista(g.lstArchivi).indexOf(nome)));
        fake.answerMessage(vbOK).answerMessage(vbOK);
        g.menuItem("mnFileTT")->click();
    }
    EXPECT_TRUE(readAll(uno).startsWith("* Primo, "));
    EXPECT_TRUE(readAll(due).startsWith("* Secondo, "));
}

// A disk that fills while the export or the import's log is written: the
// user is told that the disk is full, naming the file, never that it was
// written, and nothing is left beside it. The old export stays as it was;
// the old log, which told of an earlier import, is gone as after any import,
// and no cut one takes its place.
TEST_F(FileArchivi, AFullDiskLeavesTheOldExportAndLogAsTheyWere) {
    std::vector<TipoTema> mille;
    // 1000 charts, enough for an export over the 40 KiB limit below.
    for (int i = 0; i < 1000; ++i) mille.push_back(temaProva("Tema " + std::to_string(1000 + i)));
    archivio("Mille", mille);
    const QString esportato = nelProgramma("Mille.txt");
    // Old export content that must survive a failed export.
    writeFile(esportato, "export di ieri\r\n");
    // A Solar Fire file whose refused charts give a log far longer than the
    // database grows.
    QByteArray errati;
    // 20000 refused lines, giving a log far larger than the database's growth.
    for (int i = 0; i < 20000; ++i)
        errati += "\"Errato " + QByteArray::number(i) +
                  "\",\"12 mar 1951\",\"10:05\",\"PM\",\"CET\",\"-1:00\",\"Padova\",\"Italy\",\"45N24\",\"11E53\"\r\n";
    const QString nati = cartella.filePath("errati.txt");
    writeFile(nati, Mario + errati);
    const QString log = nelProgramma("erratitxt.log");
    writeFile(log, "log di ieri\r\n");
    frmGesArchivi& g = forms::get<frmGesArchivi>();
    ASSERT_EQ(g.lstArchivi->List(0), "Mille");
    g.lstArchivi->setListIndex(0);
    // The database file size, used to set a limit with room for the import but not its log.
    const auto dimensione = static_cast<rlim_t>(std::filesystem::file_size(f.path()));

    struct Caso {
        const char* nome;
        QString file;
        QByteArray dopo;
        rlim_t spazio;
        std::function<void()> fai;
    } casi[] = {
        {"export", esportato, "export di ieri\r\n", 40 * 1024, [&] {
             fake.answerMessage(vbOK);
             g.menuItem("mnFileTT")->click();
         }},
        {"log", log, "<missing>", dimensione + 512 * 1024, [&] {
             fake.answerOpen(nati);
             g.menuItem("mnFileImpSFtxt")->click();
         }},
    };
    fake.setAutoOk(true);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        fake.clearCalls();
        {
            // The limit holds only inside this block, for this case's action.
            FullDisk pieno(c.spazio);
            c.fai();
        }
        EXPECT_EQ(fake.last().icon, MsgIcon::Critical);
        // The critical message gives the disk-full text for this very file.
        EXPECT_TRUE(fake.last().text.contains(QString::fromStdString(dbErrorText(dberr::DiskFull, c.file.toStdString()))))
            << fake.last().text.toStdString();
        // No message may claim the file was written.
        for (const UiCall& m : fake.messages()) EXPECT_FALSE(m.text.contains("Scritta nel File"));
        EXPECT_EQ(readAll(c.file), c.dopo);
        // Nothing is left beside the file after the failed write.
        EXPECT_EQ(accanto(c.file), QStringList());
        EXPECT_FALSE(fake.hourglass());
    }
    // The import itself went through: only its log could not be written.
    EXPECT_EQ(nomiIn(f.db(), "erratitxt"), std::vector<std::string>{"Mario Rossi"});
}

// An import file that is no regular file, or one too large to be an
// archive, is refused before anything is read from it: nothing waits on a
// pipe or reads a device without end, and no archive is made.
TEST_F(FileArchivi, AnImportOfSomethingOtherThanAFileIsRefused) {
    struct Caso {
        const char* nome;
        std::function<void(const QString&)> metti;
        const char* dice;
    } casi[] = {
        {"a pipe", [](const QString& at) { ASSERT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0600), 0); },
         "non è un file ordinario"},
        {"a link to /dev/zero", [](const QString& at) { ASSERT_TRUE(QFile::link("/dev/zero", at)); },
         "non è un file ordinario"},
        {"a folder", [](const QString& at) { ASSERT_TRUE(QDir().mkdir(at)); }, "cartella"},
        {"a file past 1 GB (sparse)",
         [](const QString& at) {
             writeFile(at, Mario);
             // Extended to one byte past 1 GB without writing the rest, so the file is sparse.
             std::filesystem::resize_file(at.toStdString(), (std::uintmax_t(1) << 30) + 1);
         },
         "il file supera 1 GB"},
    };
    frmGesArchivi& g = forms::get<frmGesArchivi>();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case gets its own path from its position in the array: nati0.txt to nati3.txt.
        const QString at = cartella.filePath(QString("nati%1.txt").arg(&c - casi));
        c.metti(at);
        const auto tabelle = f.db().TableNames();
        fake.clearCalls();
        fake.answerOpen(at).answerMessage(vbOK);
        g.menuItem("mnFileImpSFtxt")->click();
        EXPECT_EQ(fake.last().title, "Selvane - frmGesArchivi.mnFileImpSFtxt");
        // Every refusal opens the same way, with the path on its own line and the reason in
        // brackets.
        EXPECT_TRUE(fake.last().text.startsWith("Impossibile leggere il file\r\n" + at + "\r\n("));
        EXPECT_TRUE(fake.last().text.contains(QString::fromUtf8(c.dice))) << fake.last().text.toStdString();
        EXPECT_EQ(f.db().TableNames(), tabelle);
        // No archive is created, and the list stays empty.
        EXPECT_EQ(g.lstArchivi->ListCount(), 0);
    }
}
