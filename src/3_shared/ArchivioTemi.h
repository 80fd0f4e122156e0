#pragma once
// Chart archives: one table of the program's database per archive, one
// chart a row, read in name order through the index indNome. Here is what
// every archive window shares and that needs no window: the table's layout
// and its creation, the writing and reading of a chart row, the rule that
// tells archives from the other tables, the save of a chart with its
// duplicate-name question, and the copy of rows between archives.
//
// Every function opens the database at avvio.PercorsoDB itself (or works
// on the database or recordset it is given) and lets the database's refusals through as
// DbError; a write over several rows is one transaction, so a refusal
// leaves every table as it was. Table names given by the user pass the
// database's user-name check before they reach any statement.
#include <QString>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "1_calc/TipiRecord.h"
#include "2_platform/CellWrite.h"
#include "2_platform/Database.h"
#include "2_platform/DbError.h"

namespace orvandi {

// Runs `scrivi` inside a transaction of `db`: all of it or, on a fault,
// nothing (the fault goes on to the caller). The transaction ends in either
// case, also when its commit fails.
template <typename F>
void InTransazione(Database& db, F&& scrivi) {
    Transaction transazione(db);
    scrivi();
    transazione.Commit();
}

// The index of every archive: Nome ascending, neither unique nor primary.
inline constexpr const char* IndiceNome = "indNome";

// The archive table `nome`: Nome (text 30), City (text 30), Nazione (text
// 38), Day, OraL, Lon, Lat, Fuso, Estiva (doubles), Cmto (memo, zero
// length allowed), with the index indNome.
TableDef TabellaArchivio(const std::string& nome);

// Creates an empty archive table in `db`, within its transaction when one
// is open. A name the database refuses (any table's name, a reserved name,
// not a table name) throws DbError 3010 or 3125 and creates nothing.
void CreaTabellaArchivio(Database& db, const std::string& NomeTabella);

// The fields of an archive row, in table order.
inline constexpr std::array<const char*, 10> CampiArchivio = {"Nome", "City", "Nazione", "Day", "OraL",
                                                             "Lon",  "Lat",  "Fuso",    "Estiva", "Cmto"};
// The values of an archive row, in the order of CampiArchivio. Every read
// and write of a chart row goes through the four functions below.
using RigaArchivio = std::array<DbValue, CampiArchivio.size()>;

// The values of a chart: Nome, City as 30 characters, Stato as Nazione in
// 38, the six numbers, Cmto.
RigaArchivio RigaDiTema(const TipoTema& tema);
// A chart from a row's values: the blank record with the row's fields.
// False, `tema` untouched, when a field other than Cmto holds no value (a
// missing comment reads as an empty one).
bool TemaDiRiga(const RigaArchivio& riga, TipoTema& tema);
// The values of the current row as stored. DbError 3021 without a current
// row, 3167 for a row deleted meanwhile, 3265 for a table without the
// archive's fields.
RigaArchivio LeggiRigaArchivio(const Recordset& rs);
// Writes the values into the row being added or edited and saves it; a
// refusal cancels the update and goes on to the caller.
void ScriviRigaArchivio(Recordset& rs, const RigaArchivio& riga);

// Writes the fields of `tema` into a new row (nuovaRiga) or over the
// current row (modifica), and saves it.
void ScriviTemaInArchivio(Recordset& rs, const TipoTema& tema, bool nuovaRiga, bool modifica);

// Reads the current row into `tema` (TemaDiRiga of LeggiRigaArchivio).
bool LeggiTemaDaRiga(const Recordset& rs, TipoTema& tema);

// What a chart read from a row brings into a record that keeps its other
// members: the row's fields but the comment (Nome, City, Stato and the six
// numbers).
void PortaCampiTema(const TipoTema& letto, TipoTema& tema);

// The list rule: a table is an archive unless its name, blanks around it
// removed, is one of the six geographic tables (exact case), or its name
// holds "MSys" anywhere (exact case).
bool eArchivio(std::string_view nomeTabella);
// The archives among table names, in their order.
std::vector<std::string> ArchiviTra(const std::vector<std::string>& tabelle);
// The archives of the database at PercorsoDB, in the engine's order of its
// tables. DbError when the database cannot be opened.
std::vector<std::string> LeggiArchivi();
// Whether `db` holds an archive named `nome`, letter case aside (as a name
// is compared with an archive list).
bool ArchivioPresente(const Database& db, const std::string& nome);
// The entry that an archive list of `voci` entries selects for the
// remembered position IndiceArchivio: that position, the first when it lies
// outside the list; -1 for an empty list.
int PosizioneArchivioRicordato(int voci);

// Whether two archive names designate one table (the database's names
// ignore letter case).
bool stessaTabella(std::string_view a, std::string_view b);

// Copies every chart of archive `sorgente` into archive `destinazione`, in
// name order, appended after its rows; one transaction. DbError 3001 when
// both name one table; any refusal leaves the target as it was.
void TrasportaArchivio(const std::string& sorgente, const std::string& destinazione);

// Appends to `destinazione` a row with the fields of the current row of
// `sorgente` as stored.
void CopiaTemaInArchivio(const Recordset& sorgente, Recordset& destinazione);

// A text as a pattern of the database's Like that matches exactly that
// text: "*", "?", "#" and "[" each put in brackets.
std::string ModelloLetterale(std::string_view testo);
// The extended search: the Nome of every row of `archivio` that contains
// `testo` anywhere (letter case aside), in the order the database returns
// them. The text is bound to the query, never part of its text; the
// archive's name passes the user-name check. DbError when the table cannot
// be read.
std::vector<std::string> NomiContenenti(const std::string& archivio, const std::string& testo);

// Deletes an archive table found by its exact name; nothing when there is
// none.
void EliminaArchivio(const std::string& nome);

// A file of the program's folder named after an archive (the import's log,
// the text export): the name itself when it holds only letters, digits,
// blanks, "_" and "-"; otherwise every other character made "_" and "~"
// with eight hex digits drawn from the whole name added (`a"b` gives
// "a_b~18aa16b8"), so that two archives never share a file; then the
// extension (".log", ".txt").
QString FileDellArchivio(const QString& tabella, const QString& estensione);
// The archive's name for an imported file: its name without the folder,
// its first "." taken out ("nati.txt" gives "natitxt").
QString NomeArchivioDaFile(const QString& percorso);

// The duplicate-name question of a save: the 30-character name, "è GIA'
// PRESENTE nel DataBase" and the meaning of the three answers.
QString TestoTemaDoppio(const TipoTema& tema);

enum class EsitoSalvataggio { Scritto, Annullato };

// Saves a chart into an archive: the first row of its 30-character name in
// name order is looked for; without one a new row is written, with one the
// "Tema Doppio" question decides: Yes overwrites that row, No appends,
// Cancel writes nothing. With `conservaCommento` (the Selvane half, which
// has no comment box) an overwrite by a chart without a comment keeps the
// stored comment. The lookup and the write of a new row are one write
// transaction, so that copies of the program saving one name at once store
// it once; the question is asked outside it, and Yes overwrites the first
// row of the name as the archive holds it then (a new row when it has gone
// meanwhile). DbError when the archive cannot be opened as an archive or
// the row is refused; nothing written.
EsitoSalvataggio SalvaTemaInArchivio(const std::string& archivio, const TipoTema& tema, bool conservaCommento);

// The refusal of a copy or move between one archive and itself: the two
// names and what to do, `invito`.
QString TestoArchiviUguali(const QString& sorgente, const QString& destinazione, const QString& invito);

// "Crea un Archivio. File -> Gestione Archivi ": the warning of a save
// without an archive chosen.
QString TestoMancaArchivio();

// The refusal to import a row with a field that holds no value.
QString TestoTemaIncompleto();

// A cell of an archive row typed in a grid, checked as the data-entry
// windows check the box it stands for: Nome not empty (nor blanks alone);
// the six numbers must be numbers (an empty cell is none, nor is a value
// that is not finite), Day a Julian day within the program's years,
// OraL a clock time within the day, Lon, Lat, Fuso and Estiva within
// their ranges (LuogoValido.h). CellaRifiutata (ControlloCelle.h),
// without a title, for a value refused; the texts are left to their
// fields' sizes.
void ControllaCellaArchivio(const CellWrite& cella);

// A refusal of the database as the archive windows tell it: its number
// and its text.
QString TestoRifiuto(const DbError& e);
void MostraRifiuto(const DbError& e, const QString& titolo);

}  // namespace orvandi
