#pragma once
// "Vek - Selezione  Aspetti", modeless: which of the seventeen aspect kinds
// the wheels draw (SelezioneAspetti), the one orb of every aspect test
// (Orbita), and the grid of every aspect between the points of TemaX/
// PosCorrente (rows) and TemaAspetti/PosAspetti (columns), with parallels
// and contraparallels. The selection is read from the list at a release of
// the left button over it, at an orb change and by the two Esci commands
// (Escape is the button's);
// the grid is filled at every orb change, whatever the selection. An orb
// box left empty becomes "0"; a text that is no number changes nothing.
//
// Closing, by any path, calls back the window that opened it (the
// positions window, the printing window) when aspect drawing is on and
// that window is still loaded, then clears both opener flags and
// SelAspettiComparati.
#include <functional>

#include "1_calc/TipiRecord.h"
#include "2_platform/Controls.h"
#include "2_platform/MenuTable.h"

namespace orvandi {

class frmSelAspetti : public Form {
public:
    frmSelAspetti();
    // The menu bar's table (MenuTable.h).
    static const MenuTable<frmSelAspetti>& tabellaMenu();

    // What an opening does to a loaded window too: Label2 shown for
    // compared charts, the grid filled from the two chart pairs.
    void Riempi();

    // The call-backs of the two openers that want one: each opener hands
    // in its own refresh with its flag (SelAspettiDaOutDati,
    // SelAspettiDaStampe); the closing calls it when that flag is raised
    // and aspect drawing is on.
    std::function<void()> RichiamoOutDati;
    std::function<void()> RichiamoStampe;

    Frame* Frame1;
    Label* Label1;      // "Orbita degli Aspetti"
    TextBox* Text1;     // the orb
    ListBox* List1;     // the seventeen kinds, several selected
    Frame* Frame2;      // "Asp. sulla Ruota"
    OptionButton* Option1;  // "MAGGIORI"
    OptionButton* Option2;  // "TUTTI"
    Label* Label3;      // " Selezione >>>"
    CommandButton* Command1;  // "&Esci "
    Label* Label2;      // which chart lies on which axis (compared charts)
    FlexGrid* MSFlexGrid1;
    ImageList* ImageList1;
    PictureBox* Picture1;

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void List1_MouseUp(int Button, int Shift, double X, double Y);
    void Option1_Click();
    void Option2_Click();
    void Text1_Change();
    void Command1_Click();
    void mnuE_Click();
    void mnuA_Click();
    void LeggiSelezioneAspetti();
    void CalcolaAspetti();
};

// The openings. One chart: `tema`/`pos` into both chart pairs. Compared
// charts: the inner chart into TemaX/PosCorrente (rows), the outer into
// TemaAspetti/PosAspetti (columns), SelAspettiComparati raised. Either
// loads the window, or refills it when it is open, and shows it modeless.
// An opener that wants the call-back raises its flag (SelAspettiDaOutDati,
// SelAspettiDaStampe) afterwards and hands in its refresh.
frmSelAspetti& ApriSelAspetti(const TipoTema& tema, const TipoPosizioni& pos);
frmSelAspetti& ApriSelAspettiComparati(const TipoTema& interno, const TipoPosizioni& posInterno, const TipoTema& esterno,
                             const TipoPosizioni& posEsterno);

}  // namespace orvandi
