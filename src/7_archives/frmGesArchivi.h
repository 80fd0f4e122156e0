#pragma once
// The archive window of the Selvane half, "Selvane - Gestione Archivi Temi
// Natali": the list of archives, and creating, deleting, copying all the
// charts of one archive into another, saving the Selvane chart into one,
// the birthday import (when "AstDbTmp.mdb" lies in the program's folder)
// and, from its menu, the Solar Fire import and the text export.
//
// Two modes, fixed at opening: management (the window as designed, both
// columns) and save (ModoSalvataggio: only the archive list with
// "&Salva  Tema" and "Esc&i", 3000 twips wide). The Selvane menu opens it
// modeless in either mode (ApriGestioneArchivi, ApriSalvataggioArchivi).
//
// The birthday file is refused before any question when it is the
// program's own database (Compleanni.h). The Solar Fire import
// (ArchivioSolarFire.h) reads only a regular file of at most 1 GB, as
// UTF-8 when it is well-formed UTF-8, else as Windows-1252, creates the
// archive and writes its charts in one transaction, within which it first
// looks the name up among the archives of the file itself (the list may be
// out of date or could not be read: a name taken there is asked about as a
// listed one is); a file that gives no chart creates no archive, and says
// so; when charts were refused, it writes their log beside the program.
// The text export writes its lines in name order, one at a time, in
// Windows-1252, and tells which charts had letters the code page lacks
// (written as "?"). Both files are named after the archive
// (FileDellArchivio) and written whole or not at all (FileReplace.h): a
// full disk is told, naming the file, and leaves no part of one.
#include <QString>
#include <cstdint>
#include <string>

#include "2_platform/Controls.h"
#include "2_platform/MenuTable.h"
#include "2_platform/Database.h"

namespace orvandi {

class frmGesArchivi : public Form {
public:
    frmGesArchivi();
    // The menu bar's table (MenuTable.h).
    static const MenuTable<frmGesArchivi>& tabellaMenu();

    // The save mode: create, transfer and delete hidden, the caption
    // "Selvane - Salvo", "&Salva  Tema" shown, 3000 twips wide.
    void ModoSalvataggio();
    bool inModoSalvataggio() const { return modoSalvataggio_; }

    // Whether the table `nome` stays taken by a table that the user keeps:
    // false when there is none (letter case aside) or the user agrees to
    // replace it ("La tabella esiste già. Eliminarla?" Yes; the table is
    // replaced once the new copy is complete), true on No. A refusal of the
    // database goes to the caller.
    bool DupeTableName(const Database& db, const std::string& nome);

    Frame* Frame1;             // "Archivi  Disponibili"
    ListBox* lstArchivi;
    CommandButton* cmdSalva;   // "&Salva  Tema", save mode only
    CommandButton* Command4;   // "Esc&i"

    Frame* Frame4;             // birthday import, when the file exists
    CommandButton* Command2;   // "Importa"; then the number of rows imported
    CommandButton* Command3;   // "?"

    Frame* Frame2;             // "Crea Nuovo Archivio"
    TextBox* Text1;            // the new archive's name
    CommandButton* cmdCrea;    // "Ok  &Crea"
    ComboBox* Combo1;          // the names that no archive may take
    Label* Label1;             // "  Nomi  Non Validi"

    CommandButton* cmdElimina; // "&Elimina Archivio Selezionato"

    Frame* Frame3;             // "Trasporta  Archivi"
    CommandButton* cmdTrasporta;    // "&Trasporta"
    CommandButton* cmdOkTrasporta;  // "Ok   --->", while choosing the target
    CommandButton* Command1;        // "?", while choosing the target
    ListBox* List1;                 // the transfer targets

protected:
    void Form_Load() override;

private:
    // 0 fills lstArchivi, 1 fills List1 (the first entry selected); any
    // other value does nothing.
    void ElencaArchivi(std::int32_t modo);
    void cmdCrea_Click();
    void cmdElimina_Click();
    void cmdTrasporta_Click();
    void cmdOkTrasporta_Click();
    void Command1_Click();
    void cmdSalva_Click();
    void lstArchivi_DblClick();
    void Command2_Click();
    void Command3_Click();
    void mnFileImpSFtxt_Click();
    void mnFileTT_Click();
    void Command4_Click();
    void mostraTrasporto(bool aperto);

    bool modoSalvataggio_ = false;
};

// "&Gestione Archivi Temi" of the Selvane menu: the window in management
// mode, modeless (a window left open in save mode is opened afresh).
void ApriGestioneArchivi();
// "Sa&lva  Tema": the window in save mode, modeless.
void ApriSalvataggioArchivi();

}  // namespace orvandi
