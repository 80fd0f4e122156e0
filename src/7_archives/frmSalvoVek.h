#pragma once
// "Vek - Salvo": saves the Vek chart TemaAstrolog into an archive, as the
// Selvane save does, with the duplicate-name question. The Vek menu's
// "S&alvo" items fill TemaAstrolog from a slot and show it modally; a
// written row raises TemaSalvato for the menu to read.
#include "2_platform/Controls.h"

namespace orvandi {

class frmSalvoVek : public Form {
public:
    frmSalvoVek();

    Frame* Frame1;            // "Archivi  Disponibili"
    ListBox* lstArchivi;
    CommandButton* cmdSalva;  // "&Salva  Tema"
    CommandButton* Command4;  // "Esc&i"

protected:
    void Form_Load() override;

private:
    // The archives into lstArchivi, the remembered one selected and named.
    void ElencaArchivi();
    void cmdSalva_Click();
    void lstArchivi_DblClick();
    void Command4_Click();
};

}  // namespace orvandi
