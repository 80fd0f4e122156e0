/*
 * Carries the shared parts of the archive tests: a sample chart for a fixed place and date, a
 * window picture kept for inspection, the names of an archive read through its name index, and a
 * fixture that points the program's database path at its own file and can create archives.
 */
#include "7_archives/ArchiviFixture.h"

#include <QCoreApplication>
#include <QDir>

#include "3_shared/ArchivioTemi.h"
#include "1_calc/Primitive.h"
#include "fixtures/Shots.h"

using orvandi::testing::keepShot;

namespace orvandi::testing {

TipoTema temaProva(const std::string& nome, double oraL, double estiva, const std::string& cmto) {
    TipoTema t;
    t.Nome = nome;
    t.City = "Padova";
    t.Stato = "Italy";
    t.Day = GiornoGiuliano(1970, 3, 15);
    t.OraL = oraL;
    // Longitude is kept in hours with east negative: 11°53' E gives -(11 + 53/60)/15 ≈ -0.7922.
    t.Lon = -(11 + 53 / 60.0) / 15;
    t.Lat = 45 + 24 / 60.0;
    t.Fuso = -1;
    t.Estiva = estiva;
    t.Cmto = cmto;
    return t;
}

void fotografa(Form& f, const char* nome) {
    if (!f.Visible()) f.Show();
    QCoreApplication::processEvents();
    keepShot(f.grab(), QStringLiteral("archives_%1.png").arg(nome));
}

std::vector<std::string> nomiIn(Database& db, const std::string& archivio) {
    Recordset rs = db.OpenRecordset(archivio);
    rs.SetIndex("indNome");
    std::vector<std::string> nomi;
    // An empty archive returns before MoveFirst, which is never called on no records.
    if (rs.RecordCount() == 0) return nomi;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const DbValue v = rs.Fields("Nome");
        nomi.push_back(v.isNull() ? "<null>" : trimBlanks(v.toText()));
    }
    return nomi;
}

void ArchiviTest::SetUp() {
    resetStartupState();
    resetVekState();
    // The startup state is reset before the path is set, so the tests' database is the fixture's
    // file.
    startup.PercorsoDB = QString::fromStdString(f.path());
    // The fixture's file need not survive a crash of the machine: writes do
    // not wait for the disk.
    f.db().Execute("PRAGMA synchronous = OFF");
}

void ArchiviTest::TearDown() {
    unloadAllForms();
    resetStartupState();
    resetVekState();
}

void ArchiviTest::archivio(const std::string& nome, const std::vector<TipoTema>& temi) {
    f.table(TabellaArchivio(nome));
    Recordset rs = f.db().OpenRecordset(nome);
    // Charts are written in the order given, so insertion order differs from the name order that
    // nomiIn reads.
    for (const auto& t : temi) ScriviTemaInArchivio(rs, t, true, false);
}

}  // namespace orvandi::testing
