// frmMenu: the chart commands of the menus (new charts, viewers, archives,
// prints, returns, directions, tools) and the Astrolog buttons of the
// frames. A producer whose dialog was confirmed ends with
// memorizzaTemaConfermato(k); a viewer copies its slot into the hand-over
// records (ConsegneMenu.h) and shows its window modeless. A viewer, the
// save and the comment of a slot that holds no computed chart (none yet,
// or emptied by the Moon options or the clean) refuse it by name
// (RifiutaSlotSenzaTema) before they copy or open anything.
#include "8_vek/frmMenu.h"

#include <exception>

#include "5_birth/ComandoAstrolog.h"
#include "3_shared/StatoAvvio.h"
#include "3_shared/frmHelp.h"
#include "7_archives/frmImpTnVek.h"
#include "7_archives/frmSalvoVek.h"
#include "8_vek/ConsegneMenu.h"
#include "8_vek/Direzioni.h"
#include "3_shared/SlotVek.h"
#include "8_vek/frmDirezioni.h"
#include "5_birth/frmInDatiVek.h"
#include "7_doublewheel/frmRuotaDoppia.h"
#include "7_events/frmCheRivoluzione.h"
#include "7_events/frmEclEqu_Vek.h"
#include "7_events/frmElaJD.h"
#include "7_events/frmEqT_Vek.h"
#include "7_events/frmFormatiNum.h"
#include "7_events/frmInSegni.h"
#include "7_events/frmTE_TU_Vek.h"
#include "6_output/frmDomicili.h"
#include "6_output/frmOutDati.h"
#include "6_output/frmSelAspetti.h"
#include "2_platform/Clock.h"
#include "7_print/frmStampe.h"
#include "3_shared/Adesso.h"
#include "3_shared/SuffissoNomeTema.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

namespace {

const QString TitoloFrazione = QStringLiteral("Vek - Direzioni Secondarie per Frazione di Anno");

// The explanation asked before a fraction-of-year direction.
const QString SpiegazioneFrazione = QString::fromUtf8(
    "\r\n"
    "Calcolo sperimentale, pensato per aiutare a datare gli eventi delle RS\r\n"
    "(Rivoluzioni Solari) quando una RS è stata caricata come Tema Natale.\r\n"
    "Il tempo tra la data del Tema Natale e la data di input viene ridotto\r\n"
    "a frazione di anno, come nelle Direzioni Secondarie.\r\n"
    "Le Case si muovono liberamente: in un anno percorrono tutto lo Zodiaco\r\n"
    "e tornano quasi al punto di partenza, così che nelle frazioni di anno\r\n"
    "l' Ascendente ruota di circa una Casa al mese.\r\n"
    "Esempio. Data del tema caricato come Tema Natale 11/8/1997\r\n"
    "Data di input 8/3/1998. Si ottiene la progressione 0,57.\r\n"
    "I pianeti si muovono, ma il solo moto apprezzabile è quello della Luna,\r\n"
    "circa 13 gradi al giorno.\r\n"
    "E' possibile ma inutile calcolare queste Direzioni per tempi che distano \r\n"
    "più di un anno, tra due compleanni, dal momento iniziale. ");

const QString AiutoFrazione = QString::fromUtf8(
    "Calcolando i Temi dei giorni successivi la  nascita\r\n"
    "alla stessa ora si ottengono le progressioni per gli\r\n"
    "anni futuri.\r\n"
    "\r\n"
    "Calcolando il Tema del giorno scelto come base, spesso\r\n"
    "una Rivoluzione Solare, ad un' ora diversa e nello\r\n"
    "stesso luogo, si ottiene la progressione della frazione\r\n"
    "di anno del Tema base. In queste Direzioni i soli\r\n"
    "movimenti significativi sono quelli delle Case progresse\r\n"
    "e della Luna progressa.\r\n"
    "\r\n"
    "Queste Direzioni possono aiutare a datare gli eventi di\r\n"
    "una Rivoluzione Solare.\r\n"
    "\r\n"
    "Esempio:\r\n"
    "Carichiamo come Tema Natale Una RS che cade il \r\n"
    "20/10/1997 ore 8:15\r\n"
    "Nella maschera della Frazione d' Anno inseriamo \r\n"
    " 4/3/1998  ore 12:00.\r\n"
    "Il grafico risultante è quello della RS con le Case,\r\n"
    "la Luna, e i pianeti spostati in modo proporzionale\r\n"
    "alla frazione di anno voluta. 'Progressione'  nr. 0,37\r\n");

// The data window of a fraction-of-year direction: only the date and the
// clock time are typed; the place is the chart's.
void preparaDatiFrazione(frmInDatiVek& f) {
    f.setCaption(f.Caption() + " Direzioni Frazione d' Anno");
    f.Text2->setEnabled(false);
    f.Text2->setBackColor(vbButtonFace);
    for (TextBox* t : {f.Text19, f.Text22, f.Text23}) t->setEnabled(false);
    for (Frame* r : {f.Frame3, f.Frame4, f.Frame5}) {
        r->setEnabled(false);
        r->setBackColor(vbButtonFace);
    }
    for (ListBox* l : {f.List2, f.List3, f.List4, f.List5}) l->setBackColor(vbButtonFace);
    for (TextBox* t : {f.Text8, f.Text9, f.Text10, f.Text11, f.Text13, f.Text14, f.Text15, f.Text16})
        t->setBackColor(vbButtonFace);
    f.DBGrid1->setBackColor(vbButtonFace);
}

}  // namespace

// ---- File ---------------------------------------------------------------------

void frmMenu::mnuFileImporta_Click() {
    ChiudiFinestreTema();
    forms::get<frmImpTnVek>().Show(vbModal);
    concludiImportazione();
}

void frmMenu::concludiImportazione() {
    // The import window marks the frame of the slot it filled, and only it.
    int importato = -1;
    for (int k = 0; k < 4 && importato < 0; ++k)
        if (riquadri_[k].riquadro->Tag() == "oK") importato = k;
    Command2_Click();
    if (importato >= 0) segnoSalvataggio(importato)->setChecked(false);
}

namespace {

// The save window on a copy of the slot's chart.
void mostraSalvo(int k) {
    if (RifiutaSlotSenzaTema(k, "salvare", QStringLiteral("Vek - Salvo"))) return;
    vek.TemaAstrolog = slotVek(k).tema;
    forms::get<frmSalvoVek>().Show(vbModal);
}

}  // namespace

void frmMenu::concludiSalvataggio(std::int16_t k) {
    static const char* const titoliCommentati[] = {"Natale (Cmto)", "Transito (Cmto)", "Rivoluzione (Cmto)",
                                                   "Direzione (Cmto)"};
    if (!vek.TemaSalvato || k < 0 || k > 3) return;
    segnoSalvataggio(k)->setChecked(true);
    if (!slotVek(k).tema.Cmto.empty()) riquadri_[k].riquadro->setCaption(titoliCommentati[k]);
    vek.TemaSalvato = false;
}

void frmMenu::mnuFileSalvoTN_Click() {
    mostraSalvo(0);
    concludiSalvataggio(0);
}
void frmMenu::mnuFileSalvoT_Click() {
    mostraSalvo(1);
    concludiSalvataggio(1);
}
void frmMenu::mnuFileSalvoR_Click() {
    mostraSalvo(2);
    concludiSalvataggio(2);
}
void frmMenu::mnuFileSalvoD_Click() {
    mostraSalvo(3);
    concludiSalvataggio(3);
}

// The printing window, modeless: it asks for the chart while it loads and
// unloads itself when none is chosen (Show() answers false: nothing more to
// do). An open window only comes to the front.
void frmMenu::mnuFileStampe_Click() {
    mostraFinestraStampe([] { return forms::get<frmStampe>().Show(); });
}

void frmMenu::mostraFinestraStampe(const std::function<bool()>& show) {
    try {
        // False: no chart was chosen and the window closed itself.
        show();
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("Impossibile aprire la finestra Stampe:\r\n") + QString::fromUtf8(e.what()) +
                   QStringLiteral("\r\n"),
               vbOKOnly + vbCritical, "Vek - Stampe");
    }
}

// ---- natal chart ----------------------------------------------------------------

void frmMenu::mnUnCieloNuovo_Click() {
    vek.TemaX = vek.Tema;
    vek.PosCorrente = PosVuoto;
    forms::get<frmInDatiVek>().Show(vbModal);
    if (avvio.DatiConfermati) memorizzaTemaConfermato(0);
}

namespace {

// The positions window on slot k (time stepping for the transit).
void mostraPosizioni(int k) {
    if (RifiutaSlotSenzaTema(k, "mostrare", QStringLiteral("Vek - Posizioni"))) return;
    const SlotVek slot = slotVek(k);
    vek.TemaX = slot.tema;
    vek.PosCorrente = slot.pos;
    ApriPosizioni(k == 1);  // PosizioniDiTransito
}

}  // namespace

void frmMenu::mnUnCieloPosizione_Click() { mostraPosizioni(0); }

void frmMenu::mnUnCieloDomi_Click() { apriDomicili(0); }

// The natal chart against itself, no opener flag.
void frmMenu::mnUnCieloAO_Click() { ApriSelAspetti(vek.Tema, vek.PosTema); }

// ---- transits -------------------------------------------------------------------

void frmMenu::mnuTransitInput_Click() {
    vek.TemaX = vek.TemaTransito;
    vek.PosCorrente = PosVuoto;
    if (!vek.TransitoPresente) {
        // The natal chart at this moment, named as its transit.
        vek.TemaX = vek.Tema;
        SuffissoNomeTema(vek.TemaX.Nome, " Tra", 25);
        ImpostaAdesso(vek.TemaX, currentMoment());
    }
    forms::get<frmInDatiVek>().Show(vbModal);
    if (avvio.DatiConfermati) memorizzaTemaConfermato(1);
}

void frmMenu::mnuTransitiP_Click() { mostraPosizioni(1); }

void frmMenu::mnuTransitiD_Click() { apriDomicili(1); }

// The ingress search, shown modally with nothing prepared: it starts from
// the natal slot and leaves what it found in TemaX.
void frmMenu::mnuTransitiI_Click() {
    forms::get<frmInSegni>().Show(vbModal);
    if (avvio.DatiConfermati) memorizzaTemaConfermato(1);
}

void frmMenu::mnuTransitiR_Click() { apriRuotaDoppia(1); }

// ---- returns ----------------------------------------------------------------------

void frmMenu::mnuRivSol_Click() { cercaRitorno(ModoRitorno::Solare); }
void frmMenu::mnuRivLunT_Click() { cercaRitorno(ModoRitorno::LunareTropico); }
void frmMenu::mnuRivLunS_Click() { cercaRitorno(ModoRitorno::LunareSinodico); }

void frmMenu::cercaRitorno(ModoRitorno modo) {
    PreparaRicercaRitorno(modo).Show(vbModal);
    if (avvio.DatiConfermati) memorizzaTemaConfermato(2);
}

void frmMenu::mnuRivPos_Click() { mostraPosizioni(2); }

void frmMenu::mnuRivDom_Click() { apriDomicili(2); }

void frmMenu::mnuRivR_Click() { apriRuotaDoppia(2); }

// ---- directions --------------------------------------------------------------------

void frmMenu::mnuDirSec_Click() {
    frmDirezioni& direzioni = forms::get<frmDirezioni>();
    direzioni.setIcon(direzioni.ImageList1->ListImage("IconaUrano"));
    direzioni.Show(vbModal);
    if (avvio.DatiConfermati) memorizzaTemaConfermato(3);
}

void frmMenu::mnuDirFra_Click() {
    // The data window opens on TemaX as it is; it is prepared before the
    // question so that it is ready when the answer is Yes.
    frmInDatiVek& dati = forms::get<frmInDatiVek>();
    preparaDatiFrazione(dati);
    if (MsgBox(SpiegazioneFrazione, vbYesNo + vbInformation, TitoloFrazione) != vbYes) {
        avvio.DatiConfermati = false;
        Unload(dati);
        return;
    }
    dati.Show(vbModal);
    if (!avvio.DatiConfermati) return;
    const DirezioneFrazione direzione = CalcolaDirezioneFrazione(vek.Tema, vek.TemaX);
    if (direzione.avviso) MsgBox(MessaggioApi(direzione.progressione), vbOKOnly + vbInformation, TitoloAvvisoApi);
    vek.TemaX = direzione.direzione;
    memorizzaTemaConfermato(3);
}

void frmMenu::mnuDirPos_Click() { mostraPosizioni(3); }

void frmMenu::mnuDirDom_Click() { apriDomicili(3); }

void frmMenu::mnuDirRuotaDoppia_Click() { apriRuotaDoppia(3); }

void frmMenu::mnuHeDirFrAnno_Click() {
    OpzioniAiuto opzioni;
    opzioni.Altezza = 6500;
    opzioni.Larghezza = 5000;
    opzioni.EsciSinistra = 100;
    opzioni.EsciCima = 5500;
    MostraAiuto("Vek - Aiuto Direzioni Frazione d' Anno", AiutoFrazione, opzioni);
}

// ---- windows of a slot -------------------------------------------------------------

void frmMenu::apriDomicili(int k) {
    if (RifiutaSlotSenzaTema(k, "mostrare", QStringLiteral("Vek - Domiciliazioni"))) return;
    ApriDomicili(slotVek(k).pos, TitoloDomiciliSlot(k));
}

void frmMenu::apriRuotaDoppia(int k) { ApriRuotaDoppia(k); }

// ---- Utility -----------------------------------------------------------------------

// The tools, modeless, nothing set beforehand (the same window again when
// it is open already).
void frmMenu::mnuVarEclEqu_Click() { forms::get<frmEclEqu_Vek>().Show(); }
void frmMenu::mnuVarEqT_Click() { forms::get<frmEqT_Vek>().Show(); }
void frmMenu::mnuVarJD_Click() { forms::get<frmElaJD>().Show(); }
void frmMenu::mnuVarConv_Click() { forms::get<frmFormatiNum>().Show(); }
void frmMenu::mnuVarET_Click() { forms::get<frmTE_TU_Vek>().Show(); }

// ---- Astrolog buttons of the frames ----------------------------------------------------

// Each button starts Astrolog on a copy of its slot; the launch may shorten
// the copy's name or move its clock time, never the slot.
void frmMenu::cmdAA_Tra_Click() {
    vek.TemaAstrolog = vek.TemaTransito;
    AvviaAstrolog();
}
void frmMenu::cmdAA_Riv_Click() {
    vek.TemaAstrolog = vek.TemaRivoluzione;
    AvviaAstrolog();
}
void frmMenu::cmdAA_Dir_Click() {
    vek.TemaAstrolog = vek.TemaDirezione;
    AvviaAstrolog();
}

void frmMenu::AvviaAstrolog() {
    const AvvioAstrolog lancio =
        orvandi::AvviaAstrolog(vek.TemaAstrolog, OpzioniAstrologVek(), avvio.PercorsoAstrolog, avvio.CartellaAstrolog);
    if (!lancio.esito.started())
        MsgBox(MessaggioAvvioFallito(avvio.PercorsoAstrolog, lancio.esito), vbOKOnly + vbCritical,
               "Vek - Avvia Astrolog");
}

}  // namespace orvandi
