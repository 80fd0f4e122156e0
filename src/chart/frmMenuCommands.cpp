// frmMenu: the chart commands of the menus (new charts, viewers, archives,
// prints, returns, directions, tools) and the Astrolog buttons of the
// frames. A producer whose dialog was confirmed ends with
// storeConfirmedChart(k); a viewer copies its slot into the hand-over
// records and shows its window modeless.
#include "chart/frmMenu.h"

#include "app/StartupState.h"
#include "archives/frmImpTnVek.h"
#include "archives/frmSalvoVek.h"
#include "doublewheel/frmRuotaDoppia.h"
#include "events/frmEclEqu_Vek.h"
#include "events/frmElaJD.h"
#include "events/frmEqT_Vek.h"
#include "events/frmFormatiNum.h"
#include "events/frmInSegni.h"
#include "events/frmTE_TU_Vek.h"
#include "output/frmOutDati.h"
#include "shared/VekState.h"

namespace orvandi {

void frmMenu::wireCommands() {
    ON_EVENT(mnuFileImporta, Click);
    ON_EVENT(mnuFileSalvoTN, Click);
    ON_EVENT(mnuFileSalvoT, Click);
    ON_EVENT(mnuFileSalvoR, Click);
    ON_EVENT(mnuFileSalvoD, Click);
    ON_EVENT(mnuFileStampe, Click);
    ON_EVENT(mnUnCieloNuovo, Click);
    ON_EVENT(mnUnCieloPosizione, Click);
    ON_EVENT(mnUnCieloDomi, Click);
    ON_EVENT(mnUnCieloAO, Click);
    ON_EVENT(mnuTransitInput, Click);
    ON_EVENT(mnuTransitiP, Click);
    ON_EVENT(mnuTransitiD, Click);
    ON_EVENT(mnuTransitiI, Click);
    ON_EVENT(mnuTransitiR, Click);
    ON_EVENT(mnuRivSol, Click);
    ON_EVENT(mnuRivLunT, Click);
    ON_EVENT(mnuRivLunS, Click);
    ON_EVENT(mnuRivPos, Click);
    ON_EVENT(mnuRivDom, Click);
    ON_EVENT(mnuRivR, Click);
    ON_EVENT(mnuDirSec, Click);
    ON_EVENT(mnuDirFra, Click);
    ON_EVENT(mnuDirPos, Click);
    ON_EVENT(mnuDirDom, Click);
    ON_EVENT(mnuDirRuotaDoppia, Click);
    ON_EVENT(mnuVarEclEqu, Click);
    ON_EVENT(mnuVarEqT, Click);
    ON_EVENT(mnuVarJD, Click);
    ON_EVENT(mnuVarConv, Click);
    ON_EVENT(mnuVarET, Click);
    ON_EVENT(mnuHeDirFrAnno, Click);
    ON_EVENT(cmdAA_Tra, Click);
    ON_EVENT(cmdAA_Riv, Click);
    ON_EVENT(cmdAA_Dir, Click);
}

// ---- File ---------------------------------------------------------------------

void frmMenu::mnuFileImporta_Click() {
    ChiudiFinestreTema();
    forms::get<frmImpTnVek>().Show(vbModal);
    Command2_Click();
    for (MenuItem* voce : {mnuFileSalvoTN, mnuFileSalvoT, mnuFileSalvoR, mnuFileSalvoD}) voce->setChecked(false);
}

namespace {

// A slot saved into an archive: when the save window wrote a row, the
// slot's item is checked and, for a slot whose own chart has a comment,
// its frame takes the commented caption.
void salvaSlot(const TipoTema& slot, MenuItem* voce, Frame* cornice, const char* titoloCommentato) {
    vek.TemaAstrolog = slot;
    forms::get<frmSalvoVek>().Show(vbModal);
    if (!vek.TemaSalvato) return;
    voce->setChecked(true);
    if (!slot.Cmto.empty()) cornice->setCaption(titoloCommentato);
    vek.TemaSalvato = false;
}

}  // namespace

void frmMenu::mnuFileSalvoTN_Click() { salvaSlot(vek.Tema, mnuFileSalvoTN, Frame1, "Natale (Cmto)"); }
void frmMenu::mnuFileSalvoT_Click() { salvaSlot(vek.TemaTransito, mnuFileSalvoT, Frame2, "Transito (Cmto)"); }
void frmMenu::mnuFileSalvoR_Click() { salvaSlot(vek.TemaRivoluzione, mnuFileSalvoR, Frame3, "Rivoluzione (Cmto)"); }
void frmMenu::mnuFileSalvoD_Click() { salvaSlot(vek.TemaDirezione, mnuFileSalvoD, Frame4, "Direzione (Cmto)"); }

// HOOK(frmStampe): the printing window shown modeless; its self-closing when
// no chart is chosen (Show() false) ends the command quietly.
void frmMenu::mnuFileStampe_Click() {}

// ---- natal chart ----------------------------------------------------------------

// HOOK(mnUnCieloNuovo): TemaX = Tema, PosCorrente = PosVuoto, frmInDatiVek
// shown modally; when DatiConfermati: storeConfirmedChart(0).
void frmMenu::mnUnCieloNuovo_Click() {}

void frmMenu::mnUnCieloPosizione_Click() {
    vek.TemaX = vek.Tema;
    vek.PosCorrente = vek.PosTema;
    ApriPosizioni(false);
}

// HOOK(frmDomicili): PosDomicili = PosTema; the rulership window loaded, its
// caption followed by "[tema natale] " and the 30-character Nome, shown
// modeless.
void frmMenu::mnUnCieloDomi_Click() {}

// HOOK(frmSelAspetti): TemaX, TemaAspetti = Tema; PosCorrente, PosAspetti =
// PosTema; the aspect selection shown modeless, no opener flag.
void frmMenu::mnUnCieloAO_Click() {}

// ---- transits -------------------------------------------------------------------

// HOOK(mnuTransitInput): TemaX = TemaTransito, PosCorrente = PosVuoto; with no
// transit present TemaX = Tema with " Tra" over characters 25 to 28 of Nome
// (SuffissoNomeTema) and today's date and the clock time; frmInDatiVek shown
// modally; when DatiConfermati: storeConfirmedChart(1).
void frmMenu::mnuTransitInput_Click() {}

void frmMenu::mnuTransitiP_Click() {
    vek.TemaX = vek.TemaTransito;
    vek.PosCorrente = vek.PosTransito;
    ApriPosizioni(true);  // PosizioniDiTransito
}

// HOOK(frmDomicili): as mnUnCieloDomi_Click with PosTransito and "[transito] ".
void frmMenu::mnuTransitiD_Click() {}

// The ingress search, shown modally with nothing prepared: it starts from
// the natal slot and leaves what it found in TemaX.
void frmMenu::mnuTransitiI_Click() {
    forms::get<frmInSegni>().Show(vbModal);
    if (startup.DatiConfermati) storeConfirmedChart(1);
}

// The double wheel: the natal chart inside, the transit outside.
void frmMenu::mnuTransitiR_Click() { ApriRuotaDoppia(1); }

// ---- returns ----------------------------------------------------------------------

// HOOK(frmCheRivoluzione): the solar return search (icon "IconaUrano", List1
// item 0) shown modally; when DatiConfermati: storeConfirmedChart(2).
void frmMenu::mnuRivSol_Click() {}
// HOOK(frmCheRivoluzione): the tropical lunar return search ("LunTropica",
// the Moon picture through the clipboard); when DatiConfermati:
// storeConfirmedChart(2).
void frmMenu::mnuRivLunT_Click() {}
// HOOK(frmCheRivoluzione): the synodic lunar return search ("LunSinodica",
// the angle controls); when DatiConfermati: storeConfirmedChart(2).
void frmMenu::mnuRivLunS_Click() {}

void frmMenu::mnuRivPos_Click() {
    vek.TemaX = vek.TemaRivoluzione;
    vek.PosCorrente = vek.PosRivoluzione;
    ApriPosizioni(false);
}

// HOOK(frmDomicili): as mnUnCieloDomi_Click with PosRivoluzione and "[Rivoluzione] ".
void frmMenu::mnuRivDom_Click() {}

// The double wheel with the return outside.
void frmMenu::mnuRivR_Click() { ApriRuotaDoppia(2); }

// ---- directions --------------------------------------------------------------------

// HOOK(frmDirezioni): the secondary directions shown modally; when
// DatiConfermati: storeConfirmedChart(3).
void frmMenu::mnuDirSec_Click() {}

// HOOK(mnuDirFra): fraction-of-year directions through frmInDatiVek (title
// followed by " Direzioni Frazione d' Anno", place boxes disabled and
// greyed, the yes/no question first); when DatiConfermati: the direction
// computed from the natal chart, storeConfirmedChart(3).
void frmMenu::mnuDirFra_Click() {}

void frmMenu::mnuDirPos_Click() {
    vek.TemaX = vek.TemaDirezione;
    vek.PosCorrente = vek.PosDirezione;
    ApriPosizioni(false);
}

// HOOK(frmDomicili): as mnUnCieloDomi_Click with PosDirezione and "[Direzione] ".
void frmMenu::mnuDirDom_Click() {}

// The double wheel with the direction outside.
void frmMenu::mnuDirRuotaDoppia_Click() { ApriRuotaDoppia(3); }

// HOOK(mnuHeDirFrAnno): MostraAiuto("Vek - Aiuto Direzioni Frazione d' Anno",
// ...) at 6500 x 5000 twips, "&Esci" moved to 100, 5500.
void frmMenu::mnuHeDirFrAnno_Click() {}

// ---- Utility -----------------------------------------------------------------------

// The tools, modeless, nothing set beforehand (the same window again when
// it is open already).
void frmMenu::mnuVarEclEqu_Click() { forms::get<frmEclEqu_Vek>().Show(); }
void frmMenu::mnuVarEqT_Click() { forms::get<frmEqT_Vek>().Show(); }
void frmMenu::mnuVarJD_Click() { forms::get<frmElaJD>().Show(); }
void frmMenu::mnuVarConv_Click() { forms::get<frmFormatiNum>().Show(); }
void frmMenu::mnuVarET_Click() { forms::get<frmTE_TU_Vek>().Show(); }

// ---- Astrolog buttons of the frames ----------------------------------------------------

// HOOK(cmdAA_Tra): TemaAstrolog = TemaTransito, then the Vek-side Astrolog
// launch (AvviaAstrolog, one shortened retry on error 5).
void frmMenu::cmdAA_Tra_Click() {}
// HOOK(cmdAA_Riv): as cmdAA_Tra_Click with TemaRivoluzione.
void frmMenu::cmdAA_Riv_Click() {}
// HOOK(cmdAA_Dir): as cmdAA_Tra_Click with TemaDirezione.
void frmMenu::cmdAA_Dir_Click() {}

}  // namespace orvandi
