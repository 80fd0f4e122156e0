// The archive table, its writer and reader, the list rule, the save with
// its duplicate-name question, the transfer and the extended search, on
// fixture databases.
#include <gtest/gtest.h>

#include "7_archives/ArchiviFixture.h"
#include "3_shared/ArchivioTemi.h"
#include "fixtures/FakeUi.h"
#include "2_platform/DbError.h"
#include "2_platform/UiServices.h"

using namespace orvandi;
using namespace orvandi::testing;

namespace {

// Adds nothing to ArchiviTest. The tests below get their suite name from it, and all database
// setup and helpers come from the base fixture.
class Archivio : public ArchiviTest {};

}  // namespace

// The whole layout is compared, not only the names. That covers the three text widths (30, 30,
// 38), the six doubles and the memo. CampiArchivio must match the table's names in the same order,
// because rows are read and written by position in that list.
TEST_F(Archivio, CreatesTheTenFieldsAndTheNameIndex) {
    CreaTabellaArchivio(f.db(), "Amici");
    const TableDef def = f.db().TableDefinition("Amici");
    ASSERT_EQ(def.fields.size(), 10u);
    const std::vector<FieldDef> attesi = {
        FieldDef::text("Nome", 30), FieldDef::text("City", 30), FieldDef::text("Nazione", 38),
        FieldDef::of("Day", FieldType::Double), FieldDef::of("OraL", FieldType::Double),
        FieldDef::of("Lon", FieldType::Double), FieldDef::of("Lat", FieldType::Double),
        FieldDef::of("Fuso", FieldType::Double), FieldDef::of("Estiva", FieldType::Double),
        FieldDef::memo("Cmto", true)};
    // Comparing whole FieldDef values also checks type and width. A change from 30 to 40 in Nome
    // fails here, not just a renamed field.
    EXPECT_EQ(def.fields, attesi);
    // The row reader and writer name the table's fields in its order.
    ASSERT_EQ(CampiArchivio.size(), def.fields.size());
    for (std::size_t i = 0; i < CampiArchivio.size(); ++i) EXPECT_EQ(CampiArchivio[i], def.fields[i].name);
    // The single index is on Nome with both flags false. Compare the birthday key, where both are
    // true for a unique primary index.
    ASSERT_EQ(def.indexes.size(), 1u);
    EXPECT_EQ(def.indexes[0], (IndexDef{"indNome", {"Nome"}, false, false}));

    // Every archive has its own indNome.
    CreaTabellaArchivio(f.db(), "Parenti");
    // A second archive also gets an index called indNome. So the index name is per table and does
    // not clash across archives.
    EXPECT_TRUE(f.db().HasIndex("Parenti", "indNome"));
}

// Each refused name must throw before anything is made. The table list at the end must equal the
// list taken before the loop.
TEST_F(Archivio, RefusedNamesCreateNothing) {
    archivio("Amici");
    const auto prima = f.db().TableNames();
    // One name to try and the dberr number its refusal must carry.
    struct Caso {
        const char* nome;
        int errore;
    };
    // Reserved names give InvalidName even with blanks around them, as " AllCity " shows. So do
    // names with '.' or brackets, and names starting "MSys". An existing name gives TableExists
    // even in another case, as AMICI shows, so the clash check ignores case.
    for (const Caso& c : {Caso{"Nazioni", dberr::InvalidName}, Caso{" AllCity ", dberr::InvalidName},
                          Caso{"a.b", dberr::InvalidName}, Caso{"x[1]", dberr::InvalidName},
                          Caso{"MSysQualcosa", dberr::InvalidName}, Caso{"Amici", dberr::TableExists},
                          Caso{"AMICI", dberr::TableExists}}) {
        // The name is streamed after the check, so a failure says which case broke.
        EXPECT_EQ(errorOf([&] { CreaTabellaArchivio(f.db(), c.nome); }), c.errore) << c.nome;
    }
    // Compared as an ordered list: no failed create added, removed or reordered a table.
    EXPECT_EQ(f.db().TableNames(), prima);
}

// ArchiviTra filters but never sorts: survivors keep the order they came in. Reserved names are
// matched whole and case-sensitively after trimming. So " Nazioni " goes but "nazioni" stays, and
// "Fusi2" stays though "Fusi" goes. "MSys" drops a name wherever it appears in exact case
// ("xMSysx"), while "msys" stays.
TEST_F(Archivio, ListRuleKeepsTheEnginesOrder) {
    // Reserved names only as they stand (blanks around them aside); "MSys"
    // in exact case anywhere.
    EXPECT_EQ(ArchiviTra({"Zeta", "AllCity", " Nazioni ", "nazioni", "xMSysx", "msys", "Alfa", "Q_uno", "FusiEstiveUniti",
                          "ZoneOrarie", "Estive", "Fusi", "Fusi2"}),
              (std::vector<std::string>{"Zeta", "nazioni", "msys", "Alfa", "Q_uno", "Fusi2"}));

    // Zeta is made before Alfa, so an alphabetical list would fail the next check. LeggiArchivi
    // must return the engine's order.
    archivio("Zeta");
    archivio("Alfa");
    EXPECT_EQ(LeggiArchivi(), (std::vector<std::string>{"Zeta", "Alfa"}));

    // The remembered position selects its entry, the first past the end.
    avvio.IndiceArchivio = 1;
    // With IndiceArchivio 1 and two archives, entry 1 exists and is selected.
    EXPECT_EQ(PosizioneArchivioRicordato(2), 1);
    // With one archive, index 1 is past the end, so the first entry (0) is taken instead.
    EXPECT_EQ(PosizioneArchivioRicordato(1), 0);
    // With no archives there is nothing to select: -1.
    EXPECT_EQ(PosizioneArchivioRicordato(0), -1);
}

// Text fields are stored padded with blanks to their width. "Anna" gets 26 blanks for Nome's 30,
// "Padova" 24 for City's 30, and "Italy" 33 for Nazione's 38.
TEST_F(Archivio, WritesPaddedTextsAndAnEmptyComment) {
    archivio("Amici", {temaProva("Anna")});
    Recordset rs = f.db().OpenRecordset("Amici");
    rs.MoveFirst();
    EXPECT_EQ(rs.Fields("Nome").toText(), "Anna" + std::string(26, ' '));
    EXPECT_EQ(rs.Fields("City").toText(), "Padova" + std::string(24, ' '));
    EXPECT_EQ(rs.Fields("Nazione").toText(), "Italy" + std::string(33, ' '));
    // An absent comment is stored as an empty string, not as null. The test chart's Fuso is stored
    // as -1.0.
    EXPECT_EQ(rs.Fields("Cmto"), DbValue(""));
    EXPECT_EQ(rs.Fields("Fuso"), DbValue(-1.0));

    // Read back: the blank record with the ten fields.
    TipoTema letto;
    // Two fields outside the ten are preset to non-blank values. They come back as 0 and blanks,
    // showing that the reader starts from a blank record and does not merge into the one passed
    // in.
    letto.cNaz = 380;
    letto.SiglaZona = "CET";
    ASSERT_TRUE(LeggiTemaDaRiga(rs, letto));
    const TipoTema atteso = temaProva("Anna");
    EXPECT_EQ(letto.Nome, atteso.Nome);
    EXPECT_EQ(letto.Stato, atteso.Stato);
    EXPECT_EQ(letto.Day, atteso.Day);
    EXPECT_EQ(letto.Lon, atteso.Lon);
    EXPECT_EQ(letto.cNaz, 0);
    EXPECT_EQ(letto.SiglaZona.trimmed(), "");
}

TEST_F(Archivio, ARowWithAMissingValueIsNotRead) {
    archivio("Amici");
    // Only four values are given, so OraL and every later field are null.
    f.row("Amici", {"Senza ora", "Padova", "Italy", 2440660.5});  // OraL onwards null
    // Nine values: everything but Cmto, which stays null.
    f.row("Amici", {"Senza commento", "Padova", "Italy", 2440660.5, 12.0, 0.5, 45.0, -1.0, 0.0});
    Recordset rs = f.db().OpenRecordset("Amici");
    // Through indNome the rows come in name order. "Senza commento" sorts before "Senza ora", so
    // the complete row is read first.
    rs.SetIndex("indNome");
    rs.MoveFirst();
    TipoTema t = temaProva("Invariato");
    // A null Cmto alone does not refuse the row; it reads as "".
    EXPECT_TRUE(LeggiTemaDaRiga(rs, t));  // a missing comment is an empty one
    EXPECT_EQ(t.Nome.trimmed(), "Senza commento");
    EXPECT_EQ(t.Cmto, "");
    rs.MoveNext();
    t = temaProva("Invariato");
    // A null numeric field makes the reader return false and leave the record untouched. Nome
    // still holds the name set before the call.
    EXPECT_FALSE(LeggiTemaDaRiga(rs, t));
    EXPECT_EQ(t.Nome.trimmed(), "Invariato");
    rs.MoveNext();
    // Past the last row the engine's NoCurrentRecord error comes through as a throw, not as a
    // false return.
    EXPECT_EQ(errorOf([&] { LeggiTemaDaRiga(rs, t); }), dberr::NoCurrentRecord);
}

TEST_F(Archivio, SaveAsksOnADuplicateName) {
    // The two Annas differ in OraL (10 and 11) and comment. That lets the checks below tell which
    // one was overwritten.
    archivio("Amici", {temaProva("Anna", 10, 0, "prima"), temaProva("Anna", 11, 0, "seconda"),
                       temaProva("Bruno")});
    // FakeUi stands in for the message boxes. Queued answers are used in order, one per question,
    // and every call is recorded.
    FakeUi fake;

    // A new name: written without a question.
    EXPECT_EQ(SalvaTemaInArchivio("Amici", temaProva("Carla"), false), EsitoSalvataggio::Scritto);
    // No dialog at all when no row has the name.
    EXPECT_TRUE(fake.calls().empty());

    // Yes overwrites the first of the two in name order.
    fake.answerMessage(vbYes);
    EXPECT_EQ(SalvaTemaInArchivio("Amici", temaProva("Anna", 20, 1, "nuovo"), false), EsitoSalvataggio::Scritto);
    ASSERT_EQ(fake.messages().size(), 1u);
    const UiCall& domanda = fake.messages()[0];
    EXPECT_EQ(domanda.title, "Tema Doppio");
    EXPECT_EQ(domanda.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(domanda.icon, MsgIcon::Question);
    // The name in the question is the stored, padded form (Anna plus 26 blanks). The text uses
    // CRLF line breaks and spells out what each button does.
    EXPECT_EQ(domanda.text, "Anna" + QString(26, ' ') +
                                "\r\n\r\nè GIA' PRESENTE nel DataBase\r\n\r\nSì =          Sovrascrivo\r\n"
                                "No =         Aggiungo senza sovrascrivere\r\nAnnulla =  Nessun salvataggio\r\n\r\n");
    {
        Recordset rs = f.db().OpenRecordset("Amici");
        rs.SetIndex("indNome");
        // Seek lands on the first Anna in index order. It now carries OraL 20 and "nuovo", while
        // the Anna after it keeps "seconda".
        rs.Seek("=", "Anna");
        EXPECT_EQ(rs.Fields("OraL"), DbValue(20.0));
        EXPECT_EQ(rs.Fields("Cmto"), DbValue("nuovo"));
        rs.MoveNext();
        EXPECT_EQ(rs.Fields("Cmto"), DbValue("seconda"));
    }

    // No appends; Cancel writes nothing.
    fake.answerMessage(vbNo).answerMessage(vbCancel);
    // No still counts as written: a second Bruno is appended.
    EXPECT_EQ(SalvaTemaInArchivio("Amici", temaProva("Bruno"), false), EsitoSalvataggio::Scritto);
    EXPECT_EQ(SalvaTemaInArchivio("Amici", temaProva("Bruno"), false), EsitoSalvataggio::Annullato);
    // Five names: Carla from the first save, a second Bruno from No, and nothing from Cancel.
    EXPECT_EQ(nomiIn(f.db(), "Amici"), (std::vector<std::string>{"Anna", "Anna", "Bruno", "Bruno", "Carla"}));
}

TEST_F(Archivio, YesWritesTheChartEvenWhenItsRowWentWhileTheQuestionWasOpen) {
    archivio("Amici", {temaProva("Anna", 10, 0, "prima")});
    FakeUi fake;
    // While the question is open, the callback empties the table. So the row Yes should overwrite
    // is gone when the answer returns.
    fake.answerMessageAfter([&](const UiCall&) { f.db().Execute("DELETE FROM Amici"); }, vbYes);
    // Yes still stores the chart instead of failing on the vanished row.
    EXPECT_EQ(SalvaTemaInArchivio("Amici", temaProva("Anna", 20, 0, "nuova"), true), EsitoSalvataggio::Scritto);
    Recordset rs = f.db().OpenRecordset("Amici");
    // Exactly one row: the chart was written once, not twice and not zero times.
    ASSERT_EQ(rs.RecordCount(), 1);
    rs.MoveFirst();
    EXPECT_EQ(rs.Fields("OraL"), DbValue(20.0));
    EXPECT_EQ(rs.Fields("Cmto"), DbValue("nuova"));
}

TEST_F(Archivio, AnOverwriteWithoutACommentKeepsTheStoredOneWhenAsked) {
    archivio("Amici", {temaProva("Anna", 10, 0, "nota")});
    FakeUi fake;
    // Three Yes answers, one for each save below, since each meets the stored Anna.
    fake.answerMessage(vbYes).answerMessage(vbYes).answerMessage(vbYes);
    auto commento = [&] {
        Recordset rs = f.db().OpenRecordset("Amici");
        rs.MoveFirst();
        return rs.Fields("Cmto").toText();
    };
    // Third argument true and no new comment: the stored "nota" survives the overwrite.
    SalvaTemaInArchivio("Amici", temaProva("Anna", 12), true);
    EXPECT_EQ(commento(), "nota");
    // True with a new comment: the new one replaces the stored one.
    SalvaTemaInArchivio("Amici", temaProva("Anna", 12, 0, "altra"), true);
    EXPECT_EQ(commento(), "altra");
    // False with no comment: the stored comment is cleared to "".
    SalvaTemaInArchivio("Amici", temaProva("Anna", 12), false);
    EXPECT_EQ(commento(), "");
}

TEST_F(Archivio, SaveIntoATableThatIsNoArchiveIsRefused) {
    f.table(TableDef{"Note", {FieldDef::text("Testo", 50)}, {}});
    // The save refuses a table without the archive's name index with NotAnIndex. A table that does
    // not exist gives TableNotFound.
    EXPECT_EQ(errorOf([&] { SalvaTemaInArchivio("Note", temaProva("Anna"), false); }), dberr::NotAnIndex);
    EXPECT_EQ(errorOf([&] { SalvaTemaInArchivio("Manca", temaProva("Anna"), false); }), dberr::TableNotFound);
}

TEST_F(Archivio, TransferAppendsInNameOrderAndRefusesOneArchiveOnBothSides) {
    archivio("Da", {temaProva("Zeno"), temaProva("Anna", 10, 1, "c")});
    archivio("A", {temaProva("Anna")});
    // Da's rows are appended to A. A's own Anna stays, so A ends with two.
    TrasportaArchivio("Da", "A");
    EXPECT_EQ(nomiIn(f.db(), "A"), (std::vector<std::string>{"Anna", "Anna", "Zeno"}));
    // The source is left as it was: the transfer copies, it does not move.
    EXPECT_EQ(nomiIn(f.db(), "Da"), (std::vector<std::string>{"Anna", "Zeno"}));

    // Both sides naming the same archive is refused before any row moves.
    EXPECT_EQ(errorOf([&] { TrasportaArchivio("Da", "Da"); }), dberr::InvalidArgument);
    // The sameness check ignores case: "DA" is still Da.
    EXPECT_EQ(errorOf([&] { TrasportaArchivio("Da", "DA"); }), dberr::InvalidArgument);
    EXPECT_EQ(nomiIn(f.db(), "Da").size(), 2u);

    // An empty source copies nothing.
    archivio("Vuoto");
    // No rows in Vuoto: A keeps its three.
    TrasportaArchivio("Vuoto", "A");
    EXPECT_EQ(nomiIn(f.db(), "A").size(), 3u);
}

TEST_F(Archivio, ARowRefusedMidwayLeavesTheTargetUnchanged) {
    // A source whose names may be longer than an archive's 30 characters:
    // the second row in name order does not fit.
    TableDef largo = TabellaArchivio("Largo");
    largo.fields[0] = FieldDef::text("Nome", 50);
    f.table(largo);
    f.row("Largo", {"Anna", "Padova", "Italy", 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, ""});
    // Forty 'B's sort after "Anna", so one row goes in before this one fails on the target's
    // 30-character Nome.
    f.row("Largo", {std::string(40, 'B'), "Padova", "Italy", 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, ""});
    archivio("A", {temaProva("Carla")});
    EXPECT_EQ(errorOf([&] { TrasportaArchivio("Largo", "A"); }), dberr::FieldTooSmall);
    // Only Carla remains. The Anna written before the failure was taken back, so the transfer
    // lands whole or not at all.
    EXPECT_EQ(nomiIn(f.db(), "A"), (std::vector<std::string>{"Carla"}));
}

TEST_F(Archivio, ExtendedSearchFindsTheTextAsTyped) {
    archivio("Gli amici", {temaProva("Anna Maria"), temaProva("Marco"), temaProva("L'amico*"),
                           temaProva("Voto 10"), temaProva("A?B"), temaProva("[Nota]"), temaProva("Ombra")});
    // Matches are trimmed because stored names are padded. They are sorted because the order the
    // search returns is not under test.
    auto trovati = [](const std::string& testo) {
        std::vector<std::string> out;
        for (const auto& n : NomiContenenti("Gli amici", testo)) out.push_back(trimBlanks(n));
        std::sort(out.begin(), out.end());
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(trovati("ar"), (V{"Anna Maria", "Marco"}));
    // The search ignores case: "MAR" finds the same two as "ar".
    EXPECT_EQ(trovati("MAR"), (V{"Anna Maria", "Marco"}));
    // '*', '?', '#' and '[' are special in a LIKE pattern, yet each is matched as a plain
    // character. '#' finds nothing, while "1" finds the digit in "Voto 10".
    EXPECT_EQ(trovati("*"), (V{"L'amico*"}));
    EXPECT_EQ(trovati("?"), (V{"A?B"}));
    EXPECT_EQ(trovati("#"), V{});
    EXPECT_EQ(trovati("1"), (V{"Voto 10"}));
    EXPECT_EQ(trovati("["), (V{"[Nota]"}));
    // ']' together with a letter still matches literally, inside "[Nota]".
    EXPECT_EQ(trovati("a]"), (V{"[Nota]"}));
    EXPECT_EQ(trovati("'"), (V{"L'amico*"}));
    // Quotes and SQL words are looked for as plain text. The query finds no name containing that
    // whole string and is not changed by it.
    EXPECT_EQ(trovati("' OR 1=1 --"), V{});
    // Empty text matches all seven names.
    EXPECT_EQ(trovati("").size(), 7u);

    // ModelloLetterale puts each of '*', '?', '#' and '[' inside brackets. ']' is left as it
    // stands, so "e]" stays "e]".
    EXPECT_EQ(ModelloLetterale("a*b?c#d[e]"), "a[*]b[?]c[#]d[[]e]");
    // A reserved table name is refused before any search is made.
    EXPECT_EQ(errorOf([&] { NomiContenenti("Nazioni", "a"); }), dberr::InvalidName);
}

TEST_F(Archivio, DeletesAnArchiveByItsExactName) {
    archivio("Amici");
    // Deletion goes by the listed name exactly. "amici" matches no listed archive, so the table
    // stays.
    EliminaArchivio("amici");  // not listed under that name: nothing
    EXPECT_TRUE(f.db().HasTable("Amici"));
    EliminaArchivio("Amici");
    EXPECT_FALSE(f.db().HasTable("Amici"));
    // Deleting an archive that no longer exists does not throw.
    EliminaArchivio("Amici");
}
