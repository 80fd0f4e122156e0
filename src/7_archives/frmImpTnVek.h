#pragma once
// "Vek - Importa Temi da Archivio": one archive at a time in a grid; the
// chart under the cursor computed at every row change and drawn as a small
// wheel beside the grid; a chart found by the start of its name or by any
// part of it, deleted, moved to another archive, or imported into one of
// the four chart slots of the Vek menu. The menu shows it modally from
// "&Importa" and refreshes the frame of the slot filled.
//
// Every row change leaves the computed chart in TemaX and PosCorrente; a
// row that cannot be read (no current row, a field without a value) leaves
// both blank and cannot be imported. A row change shows no message of the
// calculation library: a chart whose houses are undefined says so in the
// preview, so that browsing with the arrow keys never stops at a box. An import tells the menu which slot it
// filled (PortaMenuVek::TemaImportato), so that only that frame is refreshed
// when the window closes. A move to another archive copies and deletes the
// row in one transaction. A cell written through the grid computes the row
// again, so that the preview, the comment and an import show the row as it
// now stands. Delete, move and import act only on a row that is there: one
// that another program deleted since it was shown is left for the nearest
// row, told (TemaCorrente, GrigliaArchivio.h).
#include "2_platform/Controls.h"
#include "2_platform/DBGrid.h"
#include "2_platform/DataSource.h"

namespace orvandi {

class frmImpTnVek : public Form {
public:
    frmImpTnVek();
    ~frmImpTnVek() override;

    Frame* Frame1;              // "Archivi  Disponibili"
    ListBox* lstArchivi;
    DBGrid* DBGrid1;            // the charts of the archive, in name order
    DataSource* Data1;          // the archive, hidden
    Label* Label1;              // "Cerca >>"
    TextBox* Text1;             // typed search by the start of the name
    CommandButton* cdAvanzata;  // "Es&tesa": names containing the text
    ComboBox* cbEstesa;         // the names found
    MultiLineTextBox* txtCmto;  // the comment of the chart shown
    ComboBox* cmbCambiaA;       // target archive of a move
    CommandButton* cmdCambiaA;  // "S&posta Tema"
    CommandButton* Command1;    // grid editing on and off
    Frame* Frame2;              // "Options "
    OptionButton* Option1;      // "Tema Natale"
    OptionButton* Option2;      // "Transito"
    OptionButton* Option3;      // "Rivoluzione"
    OptionButton* Option4;      // "Direzione"
    CommandButton* cmdImporta;  // "&Importa"
    CommandButton* cmdElimina;  // "&Elimina Tema"
    CommandButton* Command3;    // "E&sci"

    // False while the window loads and after it unloads; clicks in the
    // archive list count only while it is true.
    bool FinestraCaricata = false;

    // The preview of TemaX with PosCorrente, and its comment into txtCmto.
    void DisegnaRuotaAnteprima();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    enum class StatoRiga { Assente, Incompleta, Calcolata };

    void ElencaArchivi();
    void lstArchivi_Click();
    void Data1_Reposition();
    void Text1_Change();
    void cdAvanzata_Click();
    void cbEstesa_Click();
    void Command1_Click();
    void cmdElimina_Click();
    void cmdCambiaA_Click();
    void cmdImporta_Click();
    void DBGrid1_SceltaRiga();
    void DBGrid1_AfterColUpdate(int ColIndex);
    void Option1_DblClick();
    void Option2_DblClick();
    void Option3_DblClick();
    void Option4_DblClick();
    void Command3_Click();
    // The chosen option, 1 to 4; 0 for none.
    int opzioneScelta() const;
    // The window's answer to a command that needs a current row.
    void archivioVuoto();

    StatoRiga riga_ = StatoRiga::Assente;
};

}  // namespace orvandi
