// The three steps of the Solar Fire import without its window: the export
// file read into charts, the new archive written with them into the
// database it is given, and the log of the charts refused.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "2_platform/DbError.h"
#include "2_platform/FileError.h"
#include "3_shared/StatoAvvio.h"
#include "7_archives/ArchiviFixture.h"
#include "7_archives/ArchivioSolarFire.h"
#include "fixtures/DbFaults.h"
#include "fixtures/TestFiles.h"

using namespace orvandi;
using namespace orvandi::testing;

namespace {

const QByteArray Coda = "\",\"1 Jan 2000\",\"0:00\",\"AM\",\"GMT\",\"0:00\",\"London\",\"UK\",\"51N30\",\"0W07\"\r\n";

int numeroDi(const std::function<void()>& f) {
    try {
        f();
    } catch (const FileError& e) {
        return e.number();
    }
    return 0;
}

class ArchivioSolarFire : public ArchiviTest {
protected:
    QTemporaryDir cartella;
};

}  // namespace

// An export is read as UTF-8 when it is well-formed UTF-8 (with its mark or
// without), else as Windows-1252; only a regular file of at most 1 GB is
// read.
TEST_F(ArchivioSolarFire, ReadsAnExportInEitherEncodingAndOnlyARegularFile) {
    const struct {
        const char* caso;
        QByteArray testo;
    } casi[] = {
        {"Windows-1252", "\"Niccol\xf2" + Coda},
        {"UTF-8", "\"Niccol\xc3\xb2" + Coda},
        {"UTF-8 with its mark", "\xef\xbb\xbf\"Niccol\xc3\xb2" + Coda},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        const QString file = cartella.filePath(QStringLiteral("nati.txt"));
        writeFile(file, c.testo);
        const LetturaSolarFire l = LeggiFileSolarFire(file);
        ASSERT_EQ(l.temi.size(), 1u);
        EXPECT_EQ(l.temi[0].Nome.trimmed(), "Niccolò");
        EXPECT_TRUE(l.log.empty());
    }

    const QString enorme = cartella.filePath(QStringLiteral("enorme.txt"));
    {
        QFile f(enorme);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize((qint64(1) << 30) + 1));  // sparse: nothing written
    }
    EXPECT_EQ(numeroDi([&] { LeggiFileSolarFire(enorme); }), 75);
    EXPECT_EQ(numeroDi([&] { LeggiFileSolarFire(cartella.path()); }), 75);
    EXPECT_NE(numeroDi([&] { LeggiFileSolarFire(cartella.filePath(QStringLiteral("assente.txt"))); }), 0);
}

// The archive and its charts go into the database named, in the file's
// order, whatever database the program's settings name: here another file,
// which is left as it was.
TEST_F(ArchivioSolarFire, WritesTheArchiveIntoTheDatabaseItIsGiven) {
    FixtureDb altro;
    avvio.PercorsoDB = QString::fromStdString(altro.path());
    const auto altroPrima = altro.db().TableNames();

    ASSERT_TRUE(CreaArchivioSolarFire(f.path(), "nati", {temaProva("Zeno"), temaProva("Anna"), temaProva("Zeno")}));
    EXPECT_EQ(nomiIn(f.db(), "nati"), (std::vector<std::string>{"Anna", "Zeno", "Zeno"}));
    EXPECT_EQ(readFromFile(f.path(), "SELECT rtrim(Nome) FROM nati ORDER BY rowid"),
              (std::vector<std::string>{"Zeno", "Anna", "Zeno"}));
    EXPECT_TRUE(f.db().HasIndex("nati", IndiceNome));
    EXPECT_EQ(altro.db().TableNames(), altroPrima);
}

// A name taken in the file (letter case aside) gives false and writes
// nothing; a name the database refuses, or a disk that fills part-way,
// throws and leaves no table behind.
TEST_F(ArchivioSolarFire, ANameTakenOrARefusalWritesNothing) {
    archivio("Nati", {temaProva("Gia")});
    const auto prima = f.db().TableNames();

    EXPECT_FALSE(CreaArchivioSolarFire(f.path(), "NATI", {temaProva("Nuovo")}));
    EXPECT_EQ(nomiIn(f.db(), "Nati"), std::vector<std::string>{"Gia"});

    EXPECT_EQ(errorOf([&] { CreaArchivioSolarFire(f.path(), "a.b", {temaProva("Nuovo")}); }), dberr::InvalidName);

    const std::vector<TipoTema> molti(3000, temaProva("Uno dei tanti"));
    const long long pagine = f.db().Query("PRAGMA page_count").at(0).at(0).integer();
    f.db().Query("PRAGMA max_page_count = " + std::to_string(pagine + 4));
    EXPECT_EQ(errorOf([&] { CreaArchivioSolarFire(f.path(), "molti", molti); }), dberr::DiskFull);
    f.db().Query("PRAGMA max_page_count = 1000000");

    EXPECT_EQ(f.db().TableNames(), prima);
    EXPECT_EQ(readFromFile(f.path(), "SELECT count(*) FROM sqlite_master WHERE name = 'molti'"),
              std::vector<std::string>{"0"});
}

// The log: an old one removed; lines written whole in Windows-1252, each
// ending in CR LF; none, no file. A log that cannot be written throws.
TEST_F(ArchivioSolarFire, TheLogReplacesTheOldOneOrGoesWhenNothingWasRefused) {
    const QString log = cartella.filePath(QStringLiteral("nati.log"));
    writeFile(log, "vecchio log\r\n");
    ScriviLogSolarFire(log, {"  [Errore  Mese SF: 1 mar 2000  Tema: Niccolò ]", "seconda"});
    EXPECT_EQ(readAll(log), "  [Errore  Mese SF: 1 mar 2000  Tema: Niccol\xf2 ]\r\nseconda\r\n");

    ScriviLogSolarFire(log, {});
    EXPECT_FALSE(QFile::exists(log));
    EXPECT_EQ(entries(cartella.path()), QStringList{});

    const QString file = cartella.filePath(QStringLiteral("un file"));
    writeFile(file, "x");
    EXPECT_NE(numeroDi([&] { ScriviLogSolarFire(file + QStringLiteral("/nati.log"), {"riga"}); }), 0);
}
