// Steps through a chart archive: by name, by bookmark, at the ends, and
// the faults that load nothing.
#include <gtest/gtest.h>

#include "3_shared/ArchivioTemi.h"
#include "1_calc/Primitive.h"
#include "fixtures/FixtureDb.h"
#include "6_output/PassoArchivio.h"
#include "2_platform/UiServices.h"

using namespace orvandi;

namespace {

// Builds a chart at Padova on the given day of March 1970 at 14 h, with the comment "nota". The
// tests write it into the archive and read it back. Only the name tells the charts apart, because
// the date and time are the same for every day passed as 1.
TipoTema temaProva(const std::string& nome, int giorno) {
    TipoTema t;
    t.Nome = nome;
    t.City = "Padova";
    t.Stato = "Italia";
    t.Day = GiornoGiuliano(1970, 3, static_cast<float>(giorno));
    t.OraL = 14;
    t.Lon = -0.79;
    t.Lat = 45.4;
    t.Fuso = -1;
    t.Cmto = "nota";
    return t;
}

class PassoArchivioTest : public ::testing::Test {
protected:
    // Gives the walk three rows written as Gamma, Alfa, Beta, so the name order is Alfa, Beta,
    // Gamma.
    void SetUp() override {
        f.table(TabellaArchivio("Amici"));
        Recordset rs = f.db().OpenRecordset("Amici");
        // Written out of name order: the walk follows the name index.
        for (const char* nome : {"Gamma", "Alfa", "Beta"}) ScriviTemaInArchivio(rs, temaProva(nome, 1), true, false);
    }
    // Runs one step on the fixture's database, by default with no bookmark and on the Amici table;
    // a test passes another table name to check a bookmark taken elsewhere.
    EsitoPassoArchivio passo(VersoArchivio v, const TipoTema& corrente, const SegnalibroTema& s = {},
                             const std::string& archivio = "Amici") {
        return PassoArchivio(v, archivio, f.path(), corrente, s);
    }
    // Returns the loaded chart's name without its padding, or "-" when nothing was loaded, so a
    // failed step never equals a real name.
    static std::string nome(const EsitoPassoArchivio& e) { return e.tema ? trimBlanks(e.tema->Nome.str()) : "-"; }

    FixtureDb f{FixtureDb::Tables::None};
    const VersoArchivio indietro = VersoArchivio::Precedente;
    const VersoArchivio avanti = VersoArchivio::Successivo;
};

}  // namespace

// An empty archive name is told only as information, titled by the direction. The second call,
// with a path to no file, is titled the same way.
TEST_F(PassoArchivioTest, NoArchiveChosen) {
    EsitoPassoArchivio e = PassoArchivio(indietro, "", f.path(), temaProva("Alfa", 1), {});
    EXPECT_FALSE(e.tema);
    EXPECT_FALSE(e.segnalibro);
    EXPECT_EQ(e.testo, "Nessun Archivio impostato");
    EXPECT_EQ(e.stile, vbInformation);
    EXPECT_EQ(e.titolo, "Vek - Info TN Precedente");
    e = PassoArchivio(avanti, "", "/no/such/file", temaProva("Alfa", 1), {});
    EXPECT_EQ(e.titolo, "Vek - Info TN Successivo");
}

// Alfa is first by name, so stepping back loads nothing and says so, each time it is asked.
// Stepping forward from Alfa by name loads Beta and returns a bookmark on the Amici table.
TEST_F(PassoArchivioTest, WalkByNameThenByBookmark) {
    // The first chart: nothing before it, however often asked.
    for (int volta = 0; volta < 2; ++volta) {
        const EsitoPassoArchivio e = passo(indietro, temaProva("Alfa", 1));
        EXPECT_FALSE(e.tema);
        EXPECT_FALSE(e.segnalibro);
        EXPECT_EQ(e.testo, "Primo record di Amici");
        EXPECT_EQ(e.titolo, "Vek - Primo record");
        EXPECT_EQ(e.stile, vbInformation);
    }
    EsitoPassoArchivio e = passo(avanti, temaProva("Alfa", 1));
    ASSERT_EQ(nome(e), "Beta");
    ASSERT_TRUE(e.segnalibro);
    EXPECT_EQ(e.segnalibro->stato, SegnalibroTema::Segnalibro);
    EXPECT_EQ(e.segnalibro->tabella, "Amici");
    // The ten fields, over a blank record.
    EXPECT_EQ(e.tema->Nome.str(), "Beta" + std::string(26, ' '));
    // Stato comes back padded to 38 characters, as Nome comes back padded to 30.
    EXPECT_EQ(e.tema->Stato.str().size(), 38u);
    EXPECT_EQ(e.tema->Cmto, "nota");
    EXPECT_EQ(e.tema->cNaz, 0);
    EXPECT_EQ(e.tema->SiglaZona.str(), std::string(7, ' '));
    EXPECT_EQ(e.tema->Fuso, -1);

    // From now on by bookmark, whatever chart is shown.
    const SegnalibroTema s = *e.segnalibro;
    // With a bookmark, the shown chart's name "Zeta" plays no part: the walk goes on from Beta to
    // Gamma.
    e = passo(avanti, temaProva("Zeta", 1), s);
    EXPECT_EQ(nome(e), "Gamma");
    e = passo(avanti, temaProva("Zeta", 1), *e.segnalibro);
    EXPECT_EQ(e.testo, "Ultimo record di Amici");
    EXPECT_EQ(e.titolo, "Vek - Ultimo record");
    EXPECT_EQ(nome(passo(indietro, temaProva("Zeta", 1), s)), "Alfa");
}

// A name not found starts from the far end: back gives the last chart (Gamma), forward gives the
// first (Alfa).
TEST_F(PassoArchivioTest, AChartNotInTheArchiveStartsAtAnEnd) {
    EXPECT_EQ(nome(passo(indietro, temaProva("Zeta", 1))), "Gamma");
    EXPECT_EQ(nome(passo(avanti, temaProva("Zeta", 1))), "Alfa");
    // A null bookmark counts as none.
    EXPECT_EQ(nome(passo(avanti, temaProva("Beta", 1), SegnalibroTema{SegnalibroTema::Nullo, {}, {}})), "Gamma");
}

// Each fault loads nothing, gives no bookmark, and is told with the exclamation style. Three
// tables remain (Amici, Vuoto, SenzaIndice), so the statement-like name dropped nothing.
TEST_F(PassoArchivioTest, FaultsAreToldAndLoadNothing) {
    f.table(TabellaArchivio("Vuoto"));
    TableDef senzaIndice = TabellaArchivio("SenzaIndice");
    senzaIndice.indexes.clear();
    f.table(senzaIndice);
    f.row("SenzaIndice", {DbValue("Alfa")});
    struct Caso {
        std::string archivio, percorso;
        QString inizio;
    };
    const Caso casi[] = {
        {"AllCity", f.path(), "Errore 3125"},           // a reserved name
        {"Amici; DROP TABLE Amici", f.path(), "Errore 3078"},  // a name, never a statement
        {"Nessuno", f.path(), "Errore 3078"},           // no such table
        {"SenzaIndice", f.path(), "Errore 3015"},       // no name index
        {"Vuoto", f.path(), "L'Archivio Vuoto non contiene Temi."},
        {"Amici", f.file("manca.mdb"), "Errore 3024"},  // no database file
    };
    for (const Caso& c : casi) {
        const EsitoPassoArchivio e = PassoArchivio(avanti, c.archivio, c.percorso, temaProva("Alfa", 1), {});
        EXPECT_FALSE(e.tema) << c.archivio;
        EXPECT_FALSE(e.segnalibro) << c.archivio;
        EXPECT_TRUE(e.testo.startsWith(c.inizio)) << c.archivio << ": " << e.testo.toStdString();
        EXPECT_EQ(e.titolo, "Vek - Info TN Successivo");
        EXPECT_EQ(e.stile, vbExclamation);
    }
    EXPECT_EQ(f.db().TableNames().size(), 3u);
}

// A bookmark taken on Amici and used on the empty table Altri loads nothing and comes back with
// the Vuoto state. After Beta is deleted, its bookmark loads nothing either. The next step goes by
// name from Beta, which is no longer there, so stepping back reaches Gamma at the end.
TEST_F(PassoArchivioTest, ABookmarkOfADeletedRowOrOfAnotherTableIsForgotten) {
    const SegnalibroTema s = *passo(avanti, temaProva("Alfa", 1)).segnalibro;  // Beta
    f.table(TabellaArchivio("Altri"));
    EsitoPassoArchivio e = passo(avanti, temaProva("Beta", 1), s, "Altri");
    EXPECT_FALSE(e.tema);
    ASSERT_TRUE(e.segnalibro);
    EXPECT_EQ(e.segnalibro->stato, SegnalibroTema::Vuoto);
    EXPECT_EQ(e.titolo, "Vek - Info TN Successivo");
    // The other table was empty; with the bookmark gone the walk goes by name.
    f.db().Execute("DELETE FROM Amici WHERE Nome = 'Beta'");
    e = passo(indietro, temaProva("Beta", 1), s);
    EXPECT_FALSE(e.tema);
    ASSERT_TRUE(e.segnalibro);
    EXPECT_TRUE(e.segnalibro->vuotoONullo());
    EXPECT_EQ(e.titolo, "Vek - Info TN Precedente");
    EXPECT_EQ(nome(passo(indietro, temaProva("Beta", 1), *e.segnalibro)), "Gamma");
    // The table's name in another case is the same table.
    SegnalibroTema maiuscolo = *passo(avanti, temaProva("Alfa", 1)).segnalibro;  // Gamma
    maiuscolo.tabella = "AMICI";
    EXPECT_EQ(nome(passo(indietro, temaProva("x", 1), maiuscolo)), "Alfa");
}

// Bravo sorts between Beta and Gamma, and its fourth field is null. The step stops on it, names it
// in the message, and bookmarks it, so the next step passes over it to Gamma.
TEST_F(PassoArchivioTest, ARowWithANullNumberIsToldAndPassedOver) {
    f.row("Amici", {DbValue("Bravo"), DbValue("Padova"), DbValue("Italia"), DbValue()});
    EsitoPassoArchivio e = passo(avanti, temaProva("Beta", 1));
    EXPECT_FALSE(e.tema);
    EXPECT_TRUE(e.testo.startsWith("Il Tema Bravo ha un campo senza valore")) << e.testo.toStdString();
    EXPECT_EQ(e.titolo, "Vek - Info TN Successivo");
    ASSERT_TRUE(e.segnalibro);
    EXPECT_EQ(nome(passo(avanti, temaProva("Beta", 1), *e.segnalibro)), "Gamma");
}
