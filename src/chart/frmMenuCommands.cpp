// frmMenu: the chart commands of the menus (new charts, viewers, archives,
// prints, returns, directions, tools) and the Astrolog buttons of the
// frames. A producer whose dialog was confirmed ends with
// storeConfirmedChart(k); a viewer copies its slot into the hand-over
// records and shows its window modeless.
#include "chart/frmMenu.h"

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

// HOOK(frmImpTnVek): ChiudiFinestreTema(); the import window shown modally
// (it stores the chosen chart into a slot and marks that frame);
// Command2_Click(); the four save marks cleared.
void frmMenu::mnuFileImporta_Click() {}

// HOOK(frmSalvoVek): TemaAstrolog = the slot's record; the save window shown
// modally with this window as owner; when TemaSalvato: the slot's save mark
// checked, the frame caption "Natale (Cmto)" (and so on) when the slot's own
// Cmto is not empty, TemaSalvato = false.
void frmMenu::mnuFileSalvoTN_Click() {}
// HOOK(frmSalvoVek): as mnuFileSalvoTN_Click for the transit ("Transito (Cmto)").
void frmMenu::mnuFileSalvoT_Click() {}
// HOOK(frmSalvoVek): as mnuFileSalvoTN_Click for the return ("Rivoluzione (Cmto)").
void frmMenu::mnuFileSalvoR_Click() {}
// HOOK(frmSalvoVek): as mnuFileSalvoTN_Click for the direction ("Direzione (Cmto)").
void frmMenu::mnuFileSalvoD_Click() {}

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

// HOOK(frmInSegni): the ingress search shown modally with nothing prepared;
// when DatiConfermati: storeConfirmedChart(1).
void frmMenu::mnuTransitiI_Click() {}

// HOOK(frmRuotaDoppia): inner chart the natal slot, outer the transit;
// NascondiCaseEsterne true while the window loads; caption followed by
// ": Interno [Tema Natale],  Esterno [Transito]", List2.Tag "1", the
// time-stepping toolbar; shown modeless.
void frmMenu::mnuTransitiR_Click() {}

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

// HOOK(frmRuotaDoppia): as mnuTransitiR_Click for the return (": Interno [Tema
// Natale],  Esterno [Rivoluzione]", List2.Tag "2", the relocation toolbar).
void frmMenu::mnuRivR_Click() {}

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

// HOOK(frmRuotaDoppia): as mnuTransitiR_Click for the direction (": Interno
// [Tema Natale],  Esterno [Direzione]", List2.Tag "3", toolbar unchanged).
void frmMenu::mnuDirRuotaDoppia_Click() {}

// HOOK(mnuHeDirFrAnno): MostraAiuto("Vek - Aiuto Direzioni Frazione d' Anno",
// ...) at 6500 x 5000 twips, "&Esci" moved to 100, 5500.
void frmMenu::mnuHeDirFrAnno_Click() {}

// ---- Utility -----------------------------------------------------------------------

// HOOK(frmEclEqu_Vek): the ecliptic-equatorial tool shown modeless.
void frmMenu::mnuVarEclEqu_Click() {}
// HOOK(frmEqT_Vek): the equation-of-time tool shown modeless.
void frmMenu::mnuVarEqT_Click() {}
// HOOK(frmElaJD): the Julian-day tool shown modeless.
void frmMenu::mnuVarJD_Click() {}
// HOOK(frmFormatiNum): the numeric-format tool shown modeless.
void frmMenu::mnuVarConv_Click() {}
// HOOK(frmTE_TU_Vek): the ephemeris-time tool shown modeless.
void frmMenu::mnuVarET_Click() {}

// ---- Astrolog buttons of the frames ----------------------------------------------------

// HOOK(cmdAA_Tra): TemaAstrolog = TemaTransito, then the Vek-side Astrolog
// launch (AvviaAstrolog, one shortened retry on error 5).
void frmMenu::cmdAA_Tra_Click() {}
// HOOK(cmdAA_Riv): as cmdAA_Tra_Click with TemaRivoluzione.
void frmMenu::cmdAA_Riv_Click() {}
// HOOK(cmdAA_Dir): as cmdAA_Tra_Click with TemaDirezione.
void frmMenu::cmdAA_Dir_Click() {}

}  // namespace orvandi
