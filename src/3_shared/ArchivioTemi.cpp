/*
 * Keeps charts in archive tables of the database at avvio.PercorsoDB. Every archive has the same
 * ten columns and an index on Nome. Charts pass to and from rows as RigaArchivio values, which are
 * read with LeggiRigaArchivio and written with ScriviRigaArchivio; saving, copying and
 * transferring all go through these two. Tables of geographic data and any table whose name holds
 * MSys do not count as archives. Each function that needs the database opens its own for that
 * call.
 */
#include "3_shared/ArchivioTemi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>

#include "3_shared/ControlloCelle.h"
#include "1_calc/DataOraValida.h"
#include "1_calc/FixedText.h"
#include "1_calc/LuogoValido.h"
#include "3_shared/StatoAvvio.h"
#include "2_platform/Paths.h"
#include "2_platform/TableName.h"
#include "2_platform/UiServices.h"

namespace orvandi {

namespace {

// Tables of places and time zones in the same database, never listed as archives.
constexpr const char* Geografiche[] = {"AllCity", "Estive", "Fusi", "FusiEstiveUniti", "Nazioni", "ZoneOrarie"};

// Opens the database afresh at each call, from the path in avvio.
Database apriDatabase() { return Database(avvio.PercorsoDB.toStdString()); }

// A table of the database opened as an archive: by its name, in name order.
Recordset apriArchivio(const Database& db, const std::string& nome) {
    Recordset rs = db.OpenRecordset(nome);
    rs.SetIndex(IndiceNome);
    return rs;
}

}  // namespace

TableDef TabellaArchivio(const std::string& nome) {
    TableDef def;
    def.name = nome;
    // The column order matches RigaDiTema and TemaDiRiga, with the comment Cmto last.
    def.fields = {FieldDef::text("Nome", 30),
                  FieldDef::text("City", 30),
                  FieldDef::text("Nazione", 38),
                  FieldDef::of("Day", FieldType::Double),
                  FieldDef::of("OraL", FieldType::Double),
                  FieldDef::of("Lon", FieldType::Double),
                  FieldDef::of("Lat", FieldType::Double),
                  FieldDef::of("Fuso", FieldType::Double),
                  FieldDef::of("Estiva", FieldType::Double),
                  FieldDef::memo("Cmto", true)};
    // The index on Nome that apriArchivio selects, so that Seek finds a chart by its name.
    def.indexes = {IndexDef{IndiceNome, {"Nome"}, false, false}};
    return def;
}

void CreaTabellaArchivio(Database& db, const std::string& NomeTabella) {
    db.CreateTable(TabellaArchivio(NomeTabella), NameCheck::User);
}

RigaArchivio RigaDiTema(const TipoTema& tema) {
    return {tema.Nome, tema.City, tema.Stato, tema.Day, tema.OraL, tema.Lon, tema.Lat, tema.Fuso, tema.Estiva,
            tema.Cmto};
}

bool TemaDiRiga(const RigaArchivio& riga, TipoTema& tema) {
    // A row with a null field other than Cmto is refused, and tema is left as it was.
    for (std::size_t i = 0; i + 1 < riga.size(); ++i)  // every field but the comment, the last
        if (riga[i].isNull()) return false;
    // Filled apart and moved in only at the end: fields of tema that no column holds are reset to
    // the blank record's values.
    TipoTema letto;  // the blank record
    letto.Nome = riga[0].toText();
    letto.City = riga[1].toText();
    letto.Stato = riga[2].toText();
    letto.Day = riga[3].toDouble();
    letto.OraL = riga[4].toDouble();
    letto.Lon = riga[5].toDouble();
    letto.Lat = riga[6].toDouble();
    letto.Fuso = riga[7].toDouble();
    letto.Estiva = riga[8].toDouble();
    letto.Cmto = riga[9].toText();
    tema = std::move(letto);
    return true;
}

RigaArchivio LeggiRigaArchivio(const Recordset& rs) {
    RigaArchivio riga;
    // Each field is read by the name in CampiArchivio at the same position as in the row.
    for (std::size_t i = 0; i < riga.size(); ++i) riga[i] = rs.Fields(CampiArchivio[i]);
    return riga;
}

void ScriviRigaArchivio(Recordset& rs, const RigaArchivio& riga) {
    try {
        for (std::size_t i = 0; i < riga.size(); ++i) rs.SetField(CampiArchivio[i], riga[i]);
        rs.Update();
    } catch (...) {
        rs.CancelUpdate();
        throw;
    }
}

void ScriviTemaInArchivio(Recordset& rs, const TipoTema& tema, bool nuovaRiga, bool modifica) {
    if (nuovaRiga) rs.AddNew();
    else if (modifica) rs.Edit();
    ScriviRigaArchivio(rs, RigaDiTema(tema));
}

bool LeggiTemaDaRiga(const Recordset& rs, TipoTema& tema) { return TemaDiRiga(LeggiRigaArchivio(rs), tema); }

// Copies the nine data fields and leaves Cmto and the rest of tema untouched. TemaDiRiga, by
// contrast, replaces the whole record.
void PortaCampiTema(const TipoTema& letto, TipoTema& tema) {
    tema.Nome = letto.Nome;
    tema.City = letto.City;
    tema.Stato = letto.Stato;
    tema.Day = letto.Day;
    tema.OraL = letto.OraL;
    tema.Lon = letto.Lon;
    tema.Lat = letto.Lat;
    tema.Fuso = letto.Fuso;
    tema.Estiva = letto.Estiva;
}

bool eArchivio(std::string_view nomeTabella) {
    // Geographic names must match exactly, case included, after blanks are trimmed; a name holding
    // MSys anywhere is excluded without trimming.
    const std::string nudo = trimBlanks(nomeTabella);
    for (const char* g : Geografiche)
        if (nudo == g) return false;
    return nomeTabella.find("MSys") == std::string_view::npos;
}

std::vector<std::string> ArchiviTra(const std::vector<std::string>& tabelle) {
    std::vector<std::string> archivi;
    for (const auto& t : tabelle)
        if (eArchivio(t)) archivi.push_back(t);
    return archivi;
}

std::vector<std::string> LeggiArchivi() { return ArchiviTra(apriDatabase().TableNames()); }

// Matches without regard to case, so a name that differs only in case counts as present.
bool ArchivioPresente(const Database& db, const std::string& nome) {
    const QString cercato = QString::fromStdString(nome);
    for (const auto& archivio : ArchiviTra(db.TableNames()))
        if (QString::fromStdString(archivio).compare(cercato, Qt::CaseInsensitive) == 0) return true;
    return false;
}

int PosizioneArchivioRicordato(int voci) {
    if (voci <= 0) return -1;
    const int i = avvio.IndiceArchivio;
    // A remembered index that is negative or past the list falls back to the first entry: with 3
    // entries and IndiceArchivio 5 it gives 0. An empty list gives -1.
    return i >= 0 && i < voci ? i : 0;
}

// Ignores ASCII case only; letters outside A to Z must match exactly.
bool stessaTabella(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    return std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        auto low = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        return low(x) == low(y);
    });
}

void CopiaTemaInArchivio(const Recordset& sorgente, Recordset& destinazione) {
    const RigaArchivio riga = LeggiRigaArchivio(sorgente);
    destinazione.AddNew();
    ScriviRigaArchivio(destinazione, riga);
}

void TrasportaArchivio(const std::string& sorgente, const std::string& destinazione) {
    // Walking an archive while appending to it would meet its own new rows.
    if (stessaTabella(sorgente, destinazione)) throw DbError(dberr::InvalidArgument, destinazione);
    Database db = apriDatabase();
    Recordset da = apriArchivio(db, sorgente);
    Recordset a = apriArchivio(db, destinazione);
    // All the rows are copied inside the one InTransazione call.
    InTransazione(db, [&] {
        if (da.RecordCount() == 0) return;
        for (da.MoveFirst(); !da.Eof(); da.MoveNext()) CopiaTemaInArchivio(da, a);
    });
}

std::string ModelloLetterale(std::string_view testo) {
    std::string modello;
    for (char c : testo) {
        // Wraps each wildcard character of LIKE in brackets so that it matches only itself: "a*b"
        // becomes "a[*]b".
        if (c == '*' || c == '?' || c == '#' || c == '[') {
            modello += '[';
            modello += c;
            modello += ']';
        } else {
            modello += c;
        }
    }
    return modello;
}

std::vector<std::string> NomiContenenti(const std::string& archivio, const std::string& testo) {
    const Database db = apriDatabase();
    const auto righe = db.Query("SELECT Nome FROM " + quoteUserTableName(archivio) + " WHERE Nome LIKE ?",
                                {"*" + ModelloLetterale(testo) + "*"});
    std::vector<std::string> nomi;
    for (const auto& riga : righe) nomi.push_back(riga.at(0).toText());
    return nomi;
}

void EliminaArchivio(const std::string& nome) {
    Database db = apriDatabase();
    const auto tabelle = db.TableNames();
    // The name must equal a table name exactly, case included. An absent name drops nothing and
    // raises no error.
    if (std::find(tabelle.begin(), tabelle.end(), nome) != tabelle.end()) db.DropTable(nome, NameCheck::User);
}

QString FileDellArchivio(const QString& tabella, const QString& estensione) {
    QString nome = tabella;
    bool sostituito = false;
    for (QChar& c : nome)
        if (!c.isLetterOrNumber() && c != ' ' && c != '_' && c != '-') {
            c = '_';
            sostituito = true;
        }
    // Names that differ only in the characters replaced would share a file:
    // a replaced name carries a fingerprint of the whole name (32-bit FNV-1a
    // of its UTF-8, the same on every machine and in every run) after a "~",
    // which no name left as it is can hold.
    if (sostituito) {
        std::uint32_t impronta = 2166136261u;
        for (const char b : tabella.toUtf8()) {
            impronta ^= static_cast<unsigned char>(b);
            impronta *= 16777619u;
        }
        nome += QStringLiteral("~%1").arg(impronta, 8, 16, QLatin1Char('0'));
    }
    return joinPath(programFolder(), nome + estensione);
}

QString NomeArchivioDaFile(const QString& percorso) {
    // The part after the last slash or backslash; with neither, the whole path.
    QString nome = percorso.mid(std::max(percorso.lastIndexOf('/'), percorso.lastIndexOf('\\')) + 1);
    const int punto = nome.indexOf('.');
    // Only the first dot is removed, and the text after it stays: "Temi.mdb" gives "Temimdb".
    if (punto >= 0) nome.remove(punto, 1);
    return nome;
}

QString TestoTemaDoppio(const TipoTema& tema) {
    return QString::fromStdString(tema.Nome.str()) +
           QStringLiteral("\r\n\r\nè GIA' PRESENTE nel DataBase\r\n\r\n"
                          "Sì =          Sovrascrivo\r\n"
                          "No =         Aggiungo senza sovrascrivere\r\n"
                          "Annulla =  Nessun salvataggio\r\n\r\n");
}

EsitoSalvataggio SalvaTemaInArchivio(const std::string& archivio, const TipoTema& tema, bool conservaCommento) {
    Database db = apriDatabase();
    Recordset rs = apriArchivio(db, archivio);
    {
        // The lookup and the write of a new name are one transaction, which
        // no other writer enters: two copies of the program saving the same
        // new name cannot both find it missing and both write it.
        Transaction transazione(db);
        // Seek on the name index finds a row of that name, and NoMatch tells whether there was
        // one.
        rs.Seek("=", tema.Nome);
        if (rs.NoMatch()) {
            // A name not yet present is written and committed without any question.
            ScriviTemaInArchivio(rs, tema, true, false);
            transazione.Commit();
            return EsitoSalvataggio::Scritto;
        }
    }
    // The question is asked with the file left free to the others.
    switch (MsgBox(TestoTemaDoppio(tema), vbYesNoCancel + vbQuestion, QStringLiteral("Tema Doppio"))) {
    case vbYes: {
        // The first row of the name as it stands now: another copy may have
        // changed the archive while the question was open.
        Transaction transazione(db);
        rs.Seek("=", tema.Nome);
        TipoTema scritto = tema;
        if (rs.NoMatch()) {
            // The row may have gone while the question was open; the chart is then added as a new
            // row.
            ScriviTemaInArchivio(rs, scritto, true, false);
        } else {
            // With conservaCommento set, an empty comment in the new chart keeps the comment
            // already stored.
            if (conservaCommento && scritto.Cmto.empty()) scritto.Cmto = rs.Fields("Cmto").toText();
            ScriviTemaInArchivio(rs, scritto, false, true);
        }
        transazione.Commit();
        return EsitoSalvataggio::Scritto;
    }
    case vbNo:
        // A further row of the same name is added beside the existing one.
        ScriviTemaInArchivio(rs, tema, true, false);
        return EsitoSalvataggio::Scritto;
    default:
        return EsitoSalvataggio::Annullato;
    }
}

QString TestoArchiviUguali(const QString& sorgente, const QString& destinazione, const QString& invito) {
    return QStringLiteral("Archivio sorgente  ") + sorgente + QStringLiteral("\r\nUGUALE \r\nArchivio destinazione  ") +
           destinazione + QStringLiteral("\r\n\r\n") + invito;
}

QString TestoMancaArchivio() { return QStringLiteral("Crea un Archivio. File -> Gestione Archivi "); }

QString TestoTemaIncompleto() {
    return QStringLiteral("Il Tema ha un campo senza valore: non può essere importato.");
}

QString TestoRifiuto(const DbError& e) {
    // The error number, a blank line, then the error's message read as UTF-8.
    return QStringLiteral("Errore %1\r\n\r\n").arg(e.number()) + QString::fromUtf8(e.what());
}

void ControllaCellaArchivio(const CellWrite& cella) {
    // A chart is found by its name: a row without one could be neither
    // searched for nor told apart in the lists.
    if (cella.is("Nome") && trimBlanks(cella.value.toText()).empty())
        throw CellaRifiutata(cella, "Il Nome non può essere vuoto: scrivere il nome della persona o "
                                    "dell'evento, al massimo 30 caratteri.");
    // Only these six columns are checked as numbers; any other column except Nome passes with no
    // check.
    static const char* const Numeri[] = {"Day", "OraL", "Lon", "Lat", "Fuso", "Estiva"};
    const char* const* campo = std::find_if(std::begin(Numeri), std::end(Numeri),
                                            [&](const char* n) { return cella.is(n); });
    if (campo == std::end(Numeri)) return;
    const std::string nome = *campo;
    // A value that is no number, or is infinite or NaN, is refused before any range check.
    if (!cella.value.isNumber() || !std::isfinite(cella.value.toDouble()))
        throw CellaRifiutata(cella, Rifiuto::senzaNumero(nome, cella.typed));
    const double x = cella.value.toDouble();
    std::optional<std::string> motivo;
    if (nome == "Day") {
        // The Day and OraL checks return a result that carries the reason; the other checks return
        // the reason itself, or nothing when the value is accepted.
        if (const auto r = controllaGiornoGiuliano(x)) motivo = r->motivo;
    } else if (nome == "OraL") {
        if (const auto r = controllaOraDecimale(x)) motivo = r->motivo;
    } else if (nome == "Lon") {
        motivo = controllaLongitudine(x);
    } else if (nome == "Lat") {
        motivo = controllaLatitudine(x);
    } else if (nome == "Fuso") {
        motivo = controllaFuso(x);
    } else {
        // Any name that reaches this branch is Estiva, the last of the six.
        motivo = controllaEstiva(x);
    }
    if (motivo) throw CellaRifiutata(cella, *motivo);
}

void MostraRifiuto(const DbError& e, const QString& titolo) {
    MsgBox(TestoRifiuto(e), vbOKOnly + vbExclamation, titolo);
}

}  // namespace orvandi
