/*
 * Holds the glue the archive windows share: filling the archive list, binding a DataSource and its
 * DBGrid to one archive, and guarding commands that act on the current chart. The grid's caption
 * is kept as the archive name plus a row count. Shared state lives in avvio (database path,
 * remembered archive index and name) and in the grid's RowsRead callback. SorgenteArchivio makes
 * the source and MostraArchivioInGriglia or ScegliArchivio binds it. Most later calls return early
 * while no archive is bound.
 */
#include "7_archives/GrigliaArchivio.h"

#include "3_shared/StatoAvvio.h"
#include "3_shared/ArchivioTemi.h"
#include "3_shared/ControlloCelle.h"

namespace orvandi {

// The opening and off captions differ only in their blanks. The state is read back from the "OFF"
// in the caption, so the off captions must keep that word and the on caption must not contain it.
const QString GrigliaEditabileApertura = QStringLiteral("Griglia Editabile         Grids       Updatable  OFF");
const QString GrigliaEditabileAccesa = QStringLiteral("Griglia Editabile        Grids       Updatable    ON");
const QString GrigliaEditabileSpenta = QStringLiteral("Griglia Editabile      Grids       Updatable  OFF");
const char* const SuggerimentoGrigliaEditabile = "Attiva la modifica diretta interattiva delle griglie di dati.";

QStringList ArchiviPerLista(const QString& titolo) {
    QStringList nomi;
    try {
        // A refusal from LeggiArchivi comes before any name is added, so the list is then empty.
        for (const auto& nome : LeggiArchivi()) nomi << QString::fromStdString(nome);
    } catch (const DbError& e) {
        if (!titolo.isEmpty()) MostraRifiuto(e, titolo);
    }
    return nomi;
}

void SelezionaArchivioRicordato(ListBox* lista) {
    // A negative position means an empty list: nothing is selected or remembered.
    const int i = PosizioneArchivioRicordato(lista->ListCount());
    if (i < 0) return;
    // Selecting raises the list's Click, which runs before the name below is remembered.
    lista->setListIndex(i);
    avvio.NomeArchivio = lista->List(i);
}

DataSource* SorgenteArchivio(QObject* finestra, DBGrid* DBGrid1) {
    auto* Data1 = new DataSource(finestra, "Data1");
    DBGrid1->setDataSource(Data1);
    DBGrid1->setMarqueeStyle(dbgHighlightRow);
    return Data1;
}

namespace {

// The grid's caption: the archive's name and how many charts it holds.
void scriviTitolo(const DataSource* Data1, DBGrid* DBGrid1, long righe) {
    DBGrid1->setCaption(Data1->RecordSource() + QStringLiteral("  ") + QString::number(righe));
}

}  // namespace

bool MostraArchivioInGriglia(DataSource* Data1, DBGrid* DBGrid1, const QString& archivio) {
    Data1->setVisible(false);
    Data1->setDatabaseName(avvio.PercorsoDB);
    Data1->setRecordSource(archivio);
    Data1->setBOFAction(vbBOFActionMoveFirst);
    Data1->setEOFAction(vbEOFActionMoveLast);
    ControllaCelle(DBGrid1, ControllaCellaArchivio);
    // The rows read again: the caption counts them as read (the table as it
    // stands, also after another program deleted some).
    DBGrid1->RowsRead = [Data1, DBGrid1] { scriviTitolo(Data1, DBGrid1, DBGrid1->model()->rowCount()); };
    try {
        // Refresh opens the table, and SetIndex fails on a table with no name index; either
        // failure is treated as no archive.
        Data1->Refresh();
        Data1->Recordset().SetIndex(IndiceNome);
    } catch (const DbError&) {
        // Closing leaves Data1 unbound, so the calls that test IsOpen do nothing until another
        // archive is shown.
        Data1->Close();
        DBGrid1->setCaption(archivio);
        return false;
    }
    // The widths are set only with at least two columns, so a narrower table is never indexed past
    // its end.
    if (DBGrid1->ColumnCount() > 1) {
        DBGrid1->Columns(0).setWidth(2200);
        DBGrid1->Columns(1).setWidth(2100);
    }
    // The first caption uses the recordset's count, once it is open in name order.
    AggiornaTitoloGriglia(Data1, DBGrid1);
    return true;
}

void AggiornaTitoloGriglia(const DataSource* Data1, DBGrid* DBGrid1) {
    if (!Data1->IsOpen()) return;
    try {
        scriviTitolo(Data1, DBGrid1, Data1->Recordset().RecordCount());
    } catch (const DbError&) {
        // The count could not be read: the caption stays as it was.
    }
}

bool ScegliArchivio(ListBox* lstArchivi, DataSource* Data1, DBGrid* DBGrid1) {
    const int i = lstArchivi->ListIndex();
    // With no choice the call reports success and avvio is left untouched.
    if (i < 0) return true;
    const bool mostrato = MostraArchivioInGriglia(Data1, DBGrid1, lstArchivi->List(i));
    // The position and name are remembered even when the archive could not be shown.
    avvio.IndiceArchivio = i;
    avvio.NomeArchivio = lstArchivi->List(i);
    return mostrato;
}

void CercaNomeDigitato(DataSource* Data1, const QString& testo) {
    if (!Data1->IsOpen()) return;
    Recordset& rs = Data1->Recordset();
    try {
        // Seek ">=" lands on the first name at or after the text in name order: typing "Ro" finds
        // "Rossi" before "Russo".
        if (testo.isEmpty()) rs.MoveFirst();
        else rs.Seek(">=", testo.toStdString());
    } catch (const DbError&) {
        // An empty archive has no first row: the grid shows none.
    }
}

void CommutaGrigliaEditabile(CommandButton* Command1, DBGrid* DBGrid1) {
    const bool accendi = Command1->Caption().contains(QStringLiteral("OFF"));
    DBGrid1->setAllowUpdate(accendi);
    Command1->setCaption(accendi ? GrigliaEditabileAccesa : GrigliaEditabileSpenta);
}

TemaSottoCursore TemaCorrente(DataSource* Data1, DBGrid* DBGrid1) {
    if (!Data1->IsOpen()) return TemaSottoCursore::Nessuno;
    // A row gone since it was shown is left here, before any field of it is read.
    if (DBGrid1->LeaveVanishedRow(true)) return TemaSottoCursore::Sparito;
    try {
        // Reading Nome tests for a current row: it throws on an empty archive or after a search
        // past the last name.
        Data1->Recordset().Fields("Nome");
        return TemaSottoCursore::Presente;
    } catch (const DbError&) {
        return TemaSottoCursore::Nessuno;
    }
}

bool TemaDaUsare(DataSource* Data1, DBGrid* DBGrid1, const QString& vuoto, const QString& titolo) {
    switch (TemaCorrente(Data1, DBGrid1)) {
    case TemaSottoCursore::Presente: return true;
    case TemaSottoCursore::Nessuno: MsgBox(vuoto, vbOKOnly + vbInformation, titolo); return false;
    case TemaSottoCursore::Sparito: return false;
    }
    // This line is not reached for the three values; it keeps every path returning.
    return false;
}

void EliminaTemaCorrente(DataSource* Data1, DBGrid* DBGrid1, const QString& titolo) {
    Recordset& rs = Data1->Recordset();
    // The name is read as stored before the question, so the user sees exactly which chart goes.
    const QString nome = QString::fromStdString(rs.Fields("Nome").toText());
    if (MsgBox(nome + QStringLiteral("\r\n\r\nSarà Eliminato senza possibilità di recupero\r\n\r\n"),
               vbOKCancel + vbInformation, titolo) != vbOK)
        return;
    try {
        rs.Delete();
    } catch (const DbError& e) {
        MostraRifiutoSullaRiga(e, titolo, Data1, DBGrid1);
        return;
    }
    CursoreDopoEliminazione(Data1, DBGrid1);
}

void MostraRifiutoSullaRiga(const DbError& e, const QString& titolo, DataSource* Data1, DBGrid* DBGrid1) {
    // This is checked before the message, so the text can add that the row is gone.
    const bool lasciata = Data1->IsOpen() && DBGrid1->LeaveVanishedRow(false);
    QString testo = TestoRifiuto(e);
    if (lasciata) testo += QStringLiteral("\r\n\r\n") + DBGrid::VanishedRowText(true);
    MsgBox(testo, vbOKOnly + vbExclamation, titolo);
    // The re-read happens only for a 3197 on a row still present and bound; a vanished row has
    // already been left.
    if (lasciata || e.number() != dberr::ChangedMeanwhile || !Data1->IsOpen()) return;
    DBGrid1->Refresh();
    try {
        Recordset& rs = Data1->Recordset();
        // Setting the bookmark to itself re-reads the current row, so its row change runs on the
        // data as stored now.
        rs.SetBookmark(rs.Bookmark());
    } catch (const DbError&) {
        // No current row any more: the grid shows the table as it stands.
    }
}

void CursoreDopoEliminazione(DataSource* Data1, DBGrid* DBGrid1) {
    // The deleted row is left like a vanished one, for the nearest row, before the count is taken
    // again.
    DBGrid1->LeaveVanishedRow(false);
    AggiornaTitoloGriglia(Data1, DBGrid1);
}

}  // namespace orvandi
