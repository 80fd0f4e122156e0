#pragma once
// Window glue shared by the archive windows: the archive list with the
// remembered archive, and the archive shown in a data-bound grid (binding,
// typed search, direct editing, deleting the current chart).
#include <QString>
#include <QStringList>

#include "2_platform/Controls.h"
#include "2_platform/DBGrid.h"
#include "2_platform/DataSource.h"

namespace orvandi {

// The archives of the database, in the engine's order. A database that
// cannot be opened gives none; its refusal is told under `titolo`, or
// passed over when `titolo` is empty.
QStringList ArchiviPerLista(const QString& titolo);
// Selects in an archive list just filled the remembered archive (by
// position; the first when the position lies past the end) and makes it
// the remembered name. Nothing for an empty list. The selection raises the
// list's Click.
void SelezionaArchivioRicordato(ListBox* lista);

// The caption of the grid-editing button at opening; the two it switches
// between; its tool tip.
extern const QString GrigliaEditabileApertura;
extern const QString GrigliaEditabileAccesa;
extern const QString GrigliaEditabileSpenta;
extern const char* const SuggerimentoGrigliaEditabile;

// The source Data1 of an import window, made on `finestra` and never shown,
// with the grid bound to it and marking its whole current row; no archive
// until MostraArchivioInGriglia binds one.
DataSource* SorgenteArchivio(QObject* finestra, DBGrid* DBGrid1);

// Binds `Data1` to the archive `archivio` of the database at PercorsoDB in
// name order (moves before the first or past the last row stay on it), the
// grid following: its first two columns 2200 and 2100 twips wide, its
// caption the archive's name, two blanks and the row count. Every new
// current row raises Data1's Reposition. A cell typed in the grid is
// written only when the data-entry windows would take it
// (ControllaCellaArchivio, told as ControlloCelle.h tells it). Whenever the
// grid reads its rows again, its caption counts them again. A table that cannot be opened in
// name order (no archive) leaves Data1 closed and the grid empty, captioned
// with the name, and gives false.
bool MostraArchivioInGriglia(DataSource* Data1, DBGrid* DBGrid1, const QString& archivio);
// The archive chosen in the list of an import window: shown in the grid
// and remembered (its position and name). False when it could not be
// shown; nothing for a list without a choice.
bool ScegliArchivio(ListBox* lstArchivi, DataSource* Data1, DBGrid* DBGrid1);

// The grid's caption for the archive bound to Data1: its name, two blanks
// and its row count as it stands (after a delete or a move, one less). A
// count that cannot be read leaves the caption as it was.
void AggiornaTitoloGriglia(const DataSource* Data1, DBGrid* DBGrid1);

// The typed search: the first row, in name order, whose Nome is equal to or
// greater than the text as typed; an empty text goes to the first row.
// Nothing when no archive is bound.
void CercaNomeDigitato(DataSource* Data1, const QString& testo);

// Switches direct editing of the grid on (the caption holds "OFF") or off,
// with the button's captions.
void CommutaGrigliaEditabile(CommandButton* Command1, DBGrid* DBGrid1);

// What a command that acts on the current chart finds under the cursor:
// Presente, an archive bound and its current row in the file; Nessuno, no
// archive bound or no current row (an empty archive, a typed search past
// the last name), which the window answers with its "Archivio vuoto";
// Sparito, a current row that another program deleted since the grid
// showed it (or whose rowid now holds another chart): the grid has gone to
// the nearest row, whose row change has run, and told the user so; the
// command stops there, so that it never acts on a chart the user did not
// see.
enum class TemaSottoCursore { Presente, Nessuno, Sparito };
TemaSottoCursore TemaCorrente(DataSource* Data1, DBGrid* DBGrid1);
// Whether a command may act on the current chart (TemaCorrente): when there
// is none, the window's `vuoto` is told under `titolo` (information icon).
bool TemaDaUsare(DataSource* Data1, DBGrid* DBGrid1, const QString& vuoto, const QString& titolo);

// The delete of the current chart: asks (OK, Cancel; the row's Nome as
// stored and "Sarà Eliminato senza possibilità di recupero") under
// `titolo`, deletes the row on OK and moves the cursor and counts the rows
// as after a delete (CursoreDopoEliminazione). The caller has made sure
// there is a current row. A refusal is told (MostraRifiutoSullaRiga): a row
// that another program changed while the question was open is kept, and
// shown as it is now; one it deleted is left for the nearest row.
void EliminaTemaCorrente(DataSource* Data1, DBGrid* DBGrid1, const QString& titolo);

// A refusal of the file met while acting on the current chart, told under
// `titolo` (MostraRifiuto's words). When the current row is gone (deleted
// by another program, or its rowid holding another chart) the grid leaves
// it for the nearest row (DBGrid::LeaveVanishedRow) and the message says
// so; after a refusal because the row changed meanwhile (3197) the grid
// reads its rows again and the row change runs on the current row as the
// file holds it now.
void MostraRifiutoSullaRiga(const DbError& e, const QString& titolo, DataSource* Data1, DBGrid* DBGrid1);

// After the current row was deleted: the cursor to the previous row, or to
// the first when that leaves it before the first and rows remain (the
// grid's nearest row); then the grid's caption counts the rows again
// (AggiornaTitoloGriglia).
void CursoreDopoEliminazione(DataSource* Data1, DBGrid* DBGrid1);

}  // namespace orvandi
