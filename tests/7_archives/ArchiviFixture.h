#pragma once
// What the archive tests share: a fixture database with the geographic
// tables and a few archives, the program's paths pointing at it, and
// sample charts. The tests of the menus' archive items (tests/8_vek,
// tests/9_selvane) use it too.
#include <QCoreApplication>
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "3_shared/ArchivioTemi.h"
#include "3_shared/StatoAvvio.h"
#include "1_calc/Primitive.h"
#include "1_calc/TipiRecord.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/Shots.h"
#include "2_platform/Form.h"
#include "3_shared/StatoVek.h"

namespace orvandi::testing {

// A chart: Padova, 45°24' N 11°53' E, zone -1, on the given date and time.
inline TipoTema temaProva(const std::string& nome, double oraL = 14.0 + 5.0 / 60, double estiva = 0,
                          const std::string& cmto = "") {
    TipoTema t;
    t.Nome = nome;
    t.City = "Padova";
    t.Stato = "Italy";
    t.Day = GiornoGiuliano(1970, 3, 15);
    t.OraL = oraL;
    t.Lon = -(11 + 53 / 60.0) / 15;
    t.Lat = 45 + 24 / 60.0;
    t.Fuso = -1;
    t.Estiva = estiva;
    t.Cmto = cmto;
    return t;
}

// Shows a window, lets it paint and keeps its picture as
// "archives_<nome>.png" where ORVANDI_SHOTS says, to be looked at.
inline void fotografa(Form& f, const char* nome) {
    if (!f.Visible()) f.Show();
    QCoreApplication::processEvents();
    keepShot(f.grab(), QStringLiteral("archives_%1.png").arg(nome));
}

// The rows of an archive in name order: Nome trimmed, or "<null>".
inline std::vector<std::string> nomiIn(Database& db, const std::string& archivio) {
    Recordset rs = db.OpenRecordset(archivio);
    rs.SetIndex("indNome");
    std::vector<std::string> nomi;
    if (rs.RecordCount() == 0) return nomi;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const DbValue v = rs.Fields("Nome");
        nomi.push_back(v.isNull() ? "<null>" : trimBlanks(v.toText()));
    }
    return nomi;
}

class ArchiviTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoAvvio();
        resetStatoVek();
        avvio.PercorsoDB = QString::fromStdString(f.path());
        // The fixture's file need not survive a crash of the machine: writes
        // do not wait for the disk.
        f.db().Execute("PRAGMA synchronous = OFF");
    }
    void TearDown() override {
        unloadAllForms();
        resetStatoAvvio();
        resetStatoVek();
    }
    // Creates an archive with these charts, written in this order.
    void archivio(const std::string& nome, const std::vector<TipoTema>& temi = {}) {
        f.table(TabellaArchivio(nome));
        Recordset rs = f.db().OpenRecordset(nome);
        for (const auto& t : temi) ScriviTemaInArchivio(rs, t, true, false);
    }

    FixtureDb f;
};

}  // namespace orvandi::testing
