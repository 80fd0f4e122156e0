#pragma once
// "Selvane - Importa Temi da Archivio": one archive at a time in a grid,
// a chart found by the start of its name, deleted, or copied into the
// Selvane chart TemaPrincipale. Nothing is computed. The Selvane menu shows
// it modally and shows TemaPrincipale again when it closes.
#include "2_platform/Controls.h"
#include "2_platform/DBGrid.h"
#include "2_platform/DataSource.h"

namespace orvandi {

class frmImpTSelvane : public Form {
public:
    frmImpTSelvane();
    ~frmImpTSelvane() override;

    Frame* Frame1;            // "Archivi  Disponibili"
    ListBox* lstArchivi;
    DBGrid* DBGrid1;          // the charts of the archive, in name order
    DataSource* Data1;        // the archive, hidden
    Frame* Frame3;            // "Cerca >>"
    TextBox* Text1;           // typed search by the start of the name
    CommandButton* Command1;  // grid editing on and off
    CommandButton* cmdImporta;  // "&Importa"
    CommandButton* cmdElimina;  // "&Elimina Tema"
    CommandButton* Command3;    // "E&sci"

    // False while the window loads and after it unloads.
    bool FinestraCaricata = false;

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void ElencaArchivi();
    void lstArchivi_Click();
    void Text1_Change();
    void Command1_Click();
    void cmdElimina_Click();
    void cmdImporta_Click();
    void DBGrid1_SceltaRiga();
    void Command3_Click();
};

}  // namespace orvandi
