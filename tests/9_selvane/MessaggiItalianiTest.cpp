// The program's own messages read Italian only: the messages that used to
// carry an English line, or were English, built as the program builds
// them. None of the old English texts is left in any of them.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "5_birth/ComandoAstrolog.h"
#include "5_birth/TestiNascita.h"
#include "5_birth/RisoluzioneZona.h"
#include "9_selvane/FileImpostazioni.h"
#include "3_shared/StatoAvvio.h"
#include "9_selvane/modOrvandi.h"
#include "3_shared/ArchivioTemi.h"
#include "7_archives/Compleanni.h"
#include "1_calc/Numbers.h"
#include "fixtures/FixtureDb.h"
#include "4_geodb/Avviso.h"
#include "4_geodb/CodiciUnificati.h"
#include "4_geodb/EliminaCitta.h"
#include "4_geodb/RigheStoria.h"
#include "4_geodb/SorgentiDbEdit.h"
#include "6_output/PassoTempo.h"
#include "2_platform/Application.h"
#include "2_platform/Database.h"
#include "2_platform/FaultNotice.h"
#include "2_platform/DbError.h"
#include "2_platform/Process.h"
#include "2_platform/Recordset.h"
#include "2_platform/FileError.h"
#include "2_platform/SystemErrorText.h"

using namespace orvandi;

namespace {

// The status text of a resolution of the city "Padova" with these boxes.
QString statoRisoluzione(const FixtureDb& f, const std::string& giorno, const std::string& anno, CopiaNascita copia,
                         bool conCitta = true) {
    // Each call opens its own connection to the fixture file. The city row is sought by name and
    // the nation row by code 380, then both are read into the input; the zone and summer-time
    // recordsets get only their indexes and are passed on as they are.
    Database db(f.path());
    Recordset citta = db.OpenRecordset("AllCity");
    citta.SetIndex("indCity");
    citta.Seek("=", "Padova");
    Recordset nazioni = db.OpenRecordset("Nazioni");
    nazioni.SetIndex("IndCoNazi");
    nazioni.Seek("=", 380);
    Recordset fusi = db.OpenRecordset("Fusi");
    fusi.SetIndex("iFusi");
    Recordset estive = db.OpenRecordset("Estive");
    estive.SetIndex("IndEstiTbEstive");
    IngressoRisoluzione in;
    in.copia = copia;
    // The day and year come from the caller. The cases below pass unreadable ones such as "19x0"
    // and "1x" to draw the texts of a refused resolution.
    in.campi = CampiNascita{"Mario Rossi", {giorno, "7", anno}, "12", "0"};
    // Without conCitta the city field keeps its default, which gives the "no city" case.
    if (conCitta) in.citta = leggiRigaCitta(citta);
    in.nazione = leggiRigaNazione(nazioni);
    TipoTema tema;
    const EsitoRisoluzione e = risolviFusoEstiva(in, fusi, estive, f.path(), tema);
    // Only the text of the second status panel is returned. A resolution that sets none yields an
    // empty string, which the non-empty check in the loop below reports.
    return QString::fromStdString(e.pannello2.value_or(std::string()));
}

}  // namespace

TEST(MessaggiItaliani, NoOldEnglishTextIsLeft) {
    FixtureDb f;
    f.nazione(380, "Italy").city(380, "Padova", -0.7932, 45.4064, 380, 380);
    f.fuso(380, 1893, 11, 1, "-01", "00").estiva(380, 1980, 4, 6, 2, 0, 1, 0);
    // The fixture is closed before statoRisoluzione reopens the file through its own Database.
    f.close();
    // The temporary folder stays empty, so the paths built in it name files, folders and programs
    // that do not exist.
    const QTemporaryDir cartella;

    // origine labels each text in SCOPED_TRACE, so a failure names the message that kept an old
    // phrase.
    struct Messaggio { const char* origine; QString testo; };
    std::vector<Messaggio> messaggi = {
        {"no city", statoRisoluzione(f, "15", "1980", CopiaNascita::Selvane, false)},
        {"year", statoRisoluzione(f, "15", "19x0", CopiaNascita::Selvane)},
        {"Vek date", statoRisoluzione(f, "1x", "1980", CopiaNascita::Vek)},
        {"sidereal", MessaggioSideraleRifiutato()},
        {"unreadable box",
         QString::fromStdString(
             CasellaRifiutata<CasellaNascita>::senzaNumero(CasellaNascita::Anno, "19x0").testo())},
    };
    // Astrolog that cannot be started: the reasons as the platform gives them.
    const QString mancante = cartella.filePath("astrolog");
    // Three failed starts: a program path that does not exist, an empty program name, and an
    // existing program given a working folder that does not exist.
    messaggi.push_back({"start", MessaggioAvvioFallito(mancante, startProgram(mancante, {}, cartella.path()))});
    messaggi.push_back({"no program", MessaggioAvvioFallito("", startProgram("", {}, cartella.path()))});
    messaggi.push_back({"no folder", MessaggioAvvioFallito(mancante, startProgram("/bin/true", {}, mancante))});
    // The first set has month 13 and the second an unreadable year. Each refusal thrown by
    // ControllaCaselleInfo adds its text; a set that passes adds nothing.
    for (CaselleInfo c : {CaselleInfo{{"15", "13", "1970"}, "14", "5", "0", "0"},
                          CaselleInfo{{"15", "3", "19x0"}, "14", "5", "0", "0"}}) {
        try {
            ControllaCaselleInfo(c);
        } catch (const CasellaRifiutata<CasellaNascita>& r) {
            messaggi.push_back({"info", QString::fromStdString(r.testo())});
        }
    }
    // Start-up without usable paths.
    resetStatoAvvio();
    messaggi.push_back({"paths", testoPercorsiInusabili()});
    avvio.PercorsoDB = cartella.filePath("Orvandi.Mdb");
    // A database path inside the empty folder draws the text for a chosen file that is missing.
    messaggi.push_back({"missing database", testoPercorsiInusabili()});
    // Resetting again keeps that path out of the texts built after it.
    resetStatoAvvio();
    messaggi.push_back(
        {"settings file", testoErroreFileImpostazioni(cartella.filePath("Orvandi.ini"), FileError(75, "x"))});
    // The database layer's texts.
    try {
        // Opening a database that is not there is expected to throw DbError. If it does not throw,
        // no "database" text is added, and nothing in this test fails for it.
        Database db(cartella.filePath("manca.mdb").toStdString());
    } catch (const DbError& e) {
        messaggi.push_back({"database", QString::fromUtf8(e.what())});
    }
    // Each error code becomes its text, with "Tabella" as the name the text mentions.
    for (int numero : {dberr::NoCurrentRecord, dberr::RecordDeleted, dberr::DuplicateKey, dberr::TableNotFound})
        messaggi.push_back({"database", QString::fromStdString(dbErrorText(numero, "Tabella"))});
    messaggi.push_back({"number", QString::fromUtf8(TypeMismatch("19x0").what())});
    // The geographic editor, the archives, the time step.
    const auto avviso = [](const Avviso& a) { return QString::fromStdString(a.testo); };
    const std::string manca = cartella.filePath("manca.mdb").toStdString();
    messaggi.push_back({"refused row", QString::fromStdString(testoScritturaRifiutata("motivo"))});
    messaggi.push_back({"delete city", avviso(avvisoEliminazioneFallita("motivo"))});
    messaggi.push_back({"no row", avviso(avvisoNessunaRigaCorrente(TabellaStoria::Fusi))});
    // 40000 lies above 32767, the limit the notice is named for.
    messaggi.push_back({"code", avviso(avvisoCodiceOltre32767(40000))});
    // The text is built from the list of what mancanzeDbEdit finds missing for the absent file.
    messaggi.push_back({"editor", QString::fromStdString(testoMancanzeDbEdit(manca, mancanzeDbEdit(manca)))});
    messaggi.push_back({"archive", TestoTemaIncompleto()});
    messaggi.push_back({"birthdays", TestoRifiutoCompleanni(DbError(dberr::UnrecognisedFormat, "x"), "AstDbTmp.mdb")});
    messaggi.push_back({"step", QString::fromUtf8(TestoPassoIlleggibile)});
    messaggi.push_back({"step outside the years", QString::fromStdString(TestoPassoFuoriAnni())});
    // The guard around every event and the notice of a damaged file.
    messaggi.push_back({"untrapped", untrappedFaultText("x")});
    messaggi.push_back({"damaged", damagedFileText("Orvandi.mdb")});

    // These are fragments rather than whole sentences, so an old text embedded in a longer message
    // is still found. The match is case-sensitive.
    const char* const vecchi[] = {
        "No city chosen", "The year is not a number", "The date or time is not valid", "Time zones cannot be read",
        "Astrolog could not be started", "File not found", "Path not found", "Invalid procedure call",
        "could not be started", "no program named", "sidereal offset must be", "Info not saved",
        "is not a number", "the chart was not updated", "No database file was chosen", "does not exist",
        "Please choose the paths", "The settings file cannot", "No current record", "Record is deleted",
        "duplicate values", "Cannot find", "No such file or directory", "The field", "Type mismatch",
        "The database refused", "Deletion failed", "No row chosen", "Code above", "The file cannot be opened",
        "The database cannot be edited", "holds no value", "not a database of this program", "The number of units",
        "Unexpected error", "The database file is damaged", "program's own database",
    };
    // Every message must hold visible text and none of the fragments. The failure output names the
    // fragment and the whole text.
    for (const Messaggio& m : messaggi) {
        SCOPED_TRACE(m.origine);
        EXPECT_FALSE(m.testo.trimmed().isEmpty());
        for (const char* vecchio : vecchi) EXPECT_FALSE(m.testo.contains(vecchio)) << vecchio << " in " << m.testo.toStdString();
    }

    // As the user reads them now.
    EXPECT_EQ(messaggi[1].testo, "L'Anno non è un numero: tema non aggiornato.");
    // Index 5 is the first "start" message, built from a program path that does not exist. The
    // platform's reason appears there in Italian, within parentheses.
    EXPECT_TRUE(messaggi[5].testo.contains("(Impossibile trovare il file: File o cartella inesistente)"));
    // systemErrorText gives its own Italian wording for ENOSPC, the errno value for a full disk.
    EXPECT_EQ(systemErrorText(ENOSPC), "Spazio esaurito sul disco");
}
