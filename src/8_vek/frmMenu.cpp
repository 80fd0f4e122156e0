/*
 * Builds the Vek menu window, loads it, and runs the chart-slot bookkeeping behind its four
 * frames. The controls come from one placement table, and riquadri_ then groups each frame with
 * its nine labels, indexed by slot number 0 to 3. A frame is marked for rewriting by putting "oK"
 * in its Tag. ElaboraTema, SlotRiscritto, TemaImportato and AggiornaFrames set or test that mark,
 * and Command2_Click acts on it and clears every mark. PuliziaFrames and the exit share svuotaSlot
 * to empty slots 1 to 3. The free Chiudi functions close the chart windows, each only when it is
 * open.
 */
#include "8_vek/frmMenu.h"

#include <string>
#include <vector>

#include "3_shared/StatoAvvio.h"
#include "3_shared/ControlliFinestre.h"
#include "3_shared/frmHelp.h"
#include "1_calc/Messages.h"
#include "1_calc/Tema.h"
#include "1_calc/TestiTema.h"
#include "3_shared/DisegniVek.h"
#include "3_shared/SlotVek.h"
#include "8_vek/frmColoriRuota.h"
#include "8_vek/frmMemo.h"
#include "6_output/frmDomicili.h"
#include "6_output/frmOutDati.h"
#include "6_output/frmSelAspetti.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

namespace {

// The colour of the option labels and of the two buttons (&H00FFFFC0).
constexpr VbColor ColoreChiaro = 0x00FFFFC0;

// Frame captions of a slot whose chart carries a comment, and without one.
const char* const TitoliConCommento[] = {"Natale  (Cmto)", "Transito (Cmto)", "Rivoluzione (Cmto)",
                                         "Direzione (Cmto)"};
// Indexed by slot number in aggiornaRiquadro, so the order must stay natal, transit, return,
// direction, matching riquadri_.
const char* const TitoliSenzaCommento[] = {"Natale", "Transito", "Rivoluzione", "Direzione"};

// Read from UTF-8 because of the accented letters; shown by mnuHeDecimali_Click.
const QString TestoDecimali = QString::fromUtf8(
    "  Separatore decimale. \r\n"
    "  Se non espressamente indicato diverso, nei TextBox \r\n"
    "  di dialogo, è di regola la  Virgola.");

// Shown by mnuHeMirate_Click in a help window with its own size and exit-button place.
const QString TestoMirate = QString::fromUtf8(
    "Rivoluzioni Rilocate.\r\n"
    "\r\n"
    "Attenzione:\r\n"
    "in una Rivoluzione calcolata con la funzione Rilocate\r\n"
    "l'Ora indicata nel riquadro Rivoluzione della finestra\r\n"
    "\"Vek - Menu\" NON è quella locale.\r\n"
    "\r\n"
    "La funzione Rilocate non può impostare correttamente\r\n"
    "il Fuso e l'ora Estiva della località.\r\n"
    "\r\n"
    "Per avere l'Ora locale si calcoli di nuovo la Rivoluzione\r\n"
    "nel modo consueto (Vek - Menu > Rivoluzioni > ecc. ecc. ,\r\n"
    "inserendo la località), prendendola dal DataBase oppure\r\n"
    "scrivendone le coordinate, il Fuso e l'ora Estiva.\r\n"
    "\r\n"
    "Le posizioni di una Rivoluzione rilocata e di una\r\n"
    "normale Rivoluzione per le stesse coordinate sono uguali.\r\n"
    "Cambia solo l'Ora indicata. Quella della normale rivoluzione  è Ora Locale.\r\n");

}  // namespace

// The order matters: collegaEventi wires handlers to the button pointers that creaControlli's
// table fills in.
frmMenu::frmMenu() {
    setCaption("Vek - Menu. Tema, Transito, Rivoluzione, Direzione Secondaria.");
    creaMenu();
    creaControlli();
    collegaEventi();
}

// ---- design -------------------------------------------------------------------

void frmMenu::creaControlli() {
    // Form_Load takes the window icon from this list at index 1.
    ImageList1 = listaIconaVek(this);

    using F = frmMenu;
    // The option labels: no background of their own, their text drawn over
    // the sky in the light colour.
    static const ControlProps sulCielo{.foreColor = ColoreChiaro, .alignment = 2, .backStyle = 0};
    // Used by the "S&elvane" button.
    static const ControlProps chiaro{.backColor = ColoreChiaro};
    // Without word wrap, each line stays a single 255-twip row.
    static const ControlProps riga{.wordWrap = false};
    // Frames 2 to 4 start disabled; aggiornaRiquadro enables one when its slot is refreshed, and
    // PuliziaFrames disables them again.
    static const ControlProps spento{.enabled = false};
    // Hidden until TemaImportato or memorizzaTemaConfermato shows the button of its slot.
    static const ControlProps astrolog{.visible = false, .fontName = "MS Serif"};
    // The places of a frame's labels, the same in the four frames, and the
    // headers' captions.
    constexpr TwipsRect Nome{120, 480, 2895, 255}, Citta{120, 795, 2895, 255}, Intestazione1{240, 1185, 2655, 255},
        Riga1{120, 1440, 2895, 255}, Intestazione2{120, 1905, 2775, 255}, Riga2{120, 2160, 2175, 255},
        Riga4{2400, 2160, 615, 255}, Intestazione3{120, 2505, 2775, 255}, Riga3{120, 2760, 2895, 255},
        Astrolog{1800, 180, 1215, 260};
    // Header captions shared by all four frames; the runs of spaces place each word above its
    // column in the line below.
    static const QString il = "   il                             alle         Estiva";
    static const QString longitudine = "  longitudine        latitudine          fuso";
    static const QString tsl = "  TSL                             JD";
    // Each entry gives the member pointer, the control name, the parent frame's name (nullptr for
    // the form), the caption, the place in twips and optional properties. Every frame comes before
    // the labels inside it.
    static const ControlTable<F> controlli = {
        // The left column: the sky with the option labels over it, the
        // planet below with the two buttons.
        {&F::Image1, "Image1", nullptr, "", {120, 240, 2985, 3840}},
        {&F::Image2, "Image2", nullptr, "", {120, 4080, 2985, 2400}},
        {&F::Label38, "Label38", nullptr, "", {120, 600, 1440, 495}, sulCielo},
        {&F::Label39, "Label39", nullptr, "", {120, 1320, 1440, 495}, sulCielo},
        {&F::Label11, "Label11", nullptr, "", {120, 2040, 1440, 1815}, sulCielo},
        {&F::Command2, "Command2", nullptr, "A&ggiorna", {240, 5520, 1455, 375},
         {.visible = false, .backColor = ColoreChiaro}},
        {&F::Command1, "Command1", nullptr, "S&elvane", {240, 6000, 1455, 375}, chiaro},

        // The four frames: name, city, header, line 1, header, line 2,
        // line 4, header, line 3. All but the natal one stay disabled until
        // a chart comes into their slot.
        {&F::Frame1, "Frame1", nullptr, " Natale", {3240, 120, 3135, 3135}},
        {&F::Label1, "Label1", "Frame1", "Vuoto", Nome, riga},
        {&F::Label2, "Label2", "Frame1", "Vuoto", Citta, riga},
        {&F::Label6, "Label6", "Frame1", il, Intestazione1, riga},
        {&F::Label3, "Label3", "Frame1", "", Riga1, riga},
        {&F::Label7, "Label7", "Frame1", longitudine, Intestazione2, riga},
        {&F::Label4, "Label4", "Frame1", "", Riga2, riga},
        {&F::Label10, "Label10", "Frame1", "", Riga4, riga},
        {&F::Label8, "Label8", "Frame1", tsl, Intestazione3, riga},
        {&F::Label5, "Label5", "Frame1", "", Riga3, riga},

        {&F::Frame2, "Frame2", nullptr, "Transito", {6480, 120, 3135, 3135}, spento},
        {&F::Label9, "Label9", "Frame2", "", Nome, riga},
        {&F::Label12, "Label12", "Frame2", "", Citta, riga},
        {&F::Label29, "Label29", "Frame2", il, Intestazione1, riga},
        {&F::Label13, "Label13", "Frame2", "", Riga1, riga},
        {&F::Label32, "Label32", "Frame2", longitudine, Intestazione2, riga},
        {&F::Label14, "Label14", "Frame2", "", Riga2, riga},
        {&F::Label15, "Label15", "Frame2", "", Riga4, riga},
        {&F::Label35, "Label35", "Frame2", tsl, Intestazione3, riga},
        {&F::Label16, "Label16", "Frame2", "", Riga3, riga},
        {&F::cmdAA_Tra, "cmdAA_Tra", "Frame2", "A&vvia  Astrolog", Astrolog, astrolog},

        {&F::Frame3, "Frame3", nullptr, "Rivoluzione", {3240, 3360, 3135, 3135}, spento},
        {&F::Label17, "Label17", "Frame3", "", Nome, riga},
        {&F::Label18, "Label18", "Frame3", "", Citta, riga},
        {&F::Label30, "Label30", "Frame3", il, Intestazione1, riga},
        {&F::Label19, "Label19", "Frame3", "", Riga1, riga},
        {&F::Label33, "Label33", "Frame3", longitudine, Intestazione2, riga},
        {&F::Label20, "Label20", "Frame3", "", Riga2, riga},
        {&F::Label21, "Label21", "Frame3", "", Riga4, riga},
        {&F::Label36, "Label36", "Frame3", tsl, Intestazione3, riga},
        {&F::Label22, "Label22", "Frame3", "", Riga3, riga},
        {&F::cmdAA_Riv, "cmdAA_Riv", "Frame3", "A&vvia  Astrolog", Astrolog, astrolog},

        {&F::Frame4, "Frame4", nullptr, "Direzione", {6480, 3360, 3135, 3135}, spento},
        {&F::Label23, "Label23", "Frame4", "", Nome, riga},
        {&F::Label24, "Label24", "Frame4", "", Citta, riga},
        {&F::Label31, "Label31", "Frame4", il, Intestazione1, riga},
        {&F::Label25, "Label25", "Frame4", "", Riga1, riga},
        {&F::Label34, "Label34", "Frame4", longitudine, Intestazione2, riga},
        {&F::Label26, "Label26", "Frame4", "", Riga2, riga},
        {&F::Label27, "Label27", "Frame4", "", Riga4, riga},
        {&F::Label37, "Label37", "Frame4", tsl, Intestazione3, riga},
        {&F::Label28, "Label28", "Frame4", "", Riga3, riga},
        {&F::cmdAA_Dir, "cmdAA_Dir", "Frame4", "A&vvia  Astrolog", Astrolog, astrolog},
    };
    // Fills every member pointer named in the table; nothing above touches a control.
    buildControls(*this, controlli);

    Image1->setStretch(true);
    // The picture is drawn at the control's pixel size: at 15 twips per pixel, 2985 × 3840 twips
    // gives 199 × 256 pixels. Stretch keeps it filling the image if the sizes differ.
    Image1->setPicture(disegnoCieloVek(twipsToPixels(2985), twipsToPixels(3840)));
    Image2->setStretch(true);
    Image2->setPicture(disegnoPianetaVek(twipsToPixels(2985), twipsToPixels(2400)));
    riquadri_ = {{
        {Frame1, Label1, Label2, Label6, Label3, Label7, Label4, Label10, Label8, Label5},
        {Frame2, Label9, Label12, Label29, Label13, Label32, Label14, Label15, Label35, Label16},
        {Frame3, Label17, Label18, Label30, Label19, Label33, Label20, Label21, Label36, Label22},
        {Frame4, Label23, Label24, Label31, Label25, Label34, Label26, Label27, Label37, Label28},
    }};
    // The frames' texts were spaced for a narrower screen font: the
    // condensed face keeps their columns within the frames' places.
    for (const EtichetteRiquadro& r : riquadri_)
        for (Label* l : r.etichette()) facciaStretta(l);
    // The three Astrolog buttons get the same condensed face.
    for (CommandButton* b : {cmdAA_Tra, cmdAA_Riv, cmdAA_Dir}) facciaStretta(b);

    // Size in twips: the right frames end at 6480 + 3135 = 9615, plus a 120 margin; the lower
    // frames end at 3360 + 3135 = 6495.
    setClientSize(9735, 6615);
}

// The buttons; the menu items get their commands from their table.
void frmMenu::collegaEventi() {
    // Command2 is never shown but is still wired; ElaboraTema and AggiornaFrames also call
    // Command2_Click directly.
    ON_EVENT(Command1, Click);
    ON_EVENT(Command2, Click);
    ON_EVENT(cmdAA_Tra, Click);
    ON_EVENT(cmdAA_Riv, Click);
    ON_EVENT(cmdAA_Dir, Click);
}

// ---- loading and closing ----------------------------------------------------------

void frmMenu::Form_Load() {
    setIcon(ImageList1->ListImage(1));
    // Only slots 1 to 3 are hidden; the natal labels stay visible with their "Vuoto" captions
    // until ElaboraTema(0) fills them.
    for (int i = 1; i <= 3; ++i) nascondiEtichetteSlot(i);
    Label11->setCaption(QString(16, ' ') +
                        "\r\nAltri Pianeti GeoCentrici\r\n\rZodiaco Tropico\r\n\rCase di Placido\r\n");
    // Option captions read from vek: TipoLuna 0 means topocentric and any other value geocentric;
    // TipoLilith 0 means mean and any other value true.
    Label38->setCaption(vek.TipoLuna == 0 ? "Luna TopoCentrica" : "Luna GeoCentrica");
    Label39->setCaption(vek.TipoLilith == 0 ? "Luna Nera Media" : "Luna Nera Vera");
    // On screen before the natal chart is computed.
    Show();
    // NataleElaborato keeps the natal computation to the first load; a later load of the window
    // skips ElaboraTema.
    if (!vek.NataleElaborato) {
        ElaboraTema(0);
        vek.NataleElaborato = true;
    }
}

void frmMenu::Form_QueryUnload(int& Cancel, int UnloadMode) {
    // Only the close box is refused; any other unload mode goes through, which lets the exit close
    // this window.
    if (UnloadMode != vbFormControlMenu) return;
    Cancel = 1;
    MsgBox("Menu  File + Esci ", vbOKOnly + vbInformation, "Vek - ControlBox");
}

// ---- the slot protocol --------------------------------------------------------------

void frmMenu::nascondiEtichetteSlot(int index) {
    // All nine labels are hidden, headers included; the frame itself stays.
    for (Label* l : riquadri_[index].etichette()) l->setVisible(false);
}

// Formats the slot's chart into four text lines with TestoDatiTema and writes them with the name
// and city. The caption marks whether the chart has a comment.
void frmMenu::aggiornaRiquadro(int index) {
    const TipoTema& tema = slotVek(index).tema;
    std::string riga1, riga2, riga3, riga4;
    TestoDatiTema(tema, riga1, riga2, riga3, riga4);
    const EtichetteRiquadro& f = riquadri_[index];
    // The natal frame is never disabled or hidden, so only slots 1 to 3 need enabling and showing.
    if (index > 0) {
        f.riquadro->setEnabled(true);
        for (Label* l : f.etichette()) l->setVisible(true);
    }
    f.nome->setCaption(tema.Nome.str());
    f.citta->setCaption(tema.City.str());
    f.riga1->setCaption(riga1);
    f.riga2->setCaption(riga2);
    f.riga3->setCaption(riga3);
    f.riga4->setCaption(riga4);
    // Rewritten on every refresh, so the caption follows the Cmto of the chart now in the slot.
    f.riquadro->setCaption(tema.Cmto.empty() ? TitoliSenzaCommento[index] : TitoliConCommento[index]);
}

void frmMenu::SlotRiscritto(std::int16_t k) {
    // Only the transit (1) and return (2) slots are handled. The save mark is cleared because the
    // slot no longer matches what was saved.
    if (k != 1 && k != 2) return;
    (k == 1 ? mnuFileSalvoT : mnuFileSalvoR)->setChecked(false);
    (k == 1 ? Frame2 : Frame3)->setTag("oK");
    // k + 1 turns the slot into AggiornaFrames' frame number, which maps it back: slot 1 gives
    // frame 2, which gives index 1.
    AggiornaFrames(k + 1);
}

void frmMenu::TemaImportato(int k) {
    if (k < 0 || k > 3) return;
    // All marks are cleared first, so concludiImportazione finds exactly the imported slot's
    // frame.
    for (const EtichetteRiquadro& f : riquadri_) f.riquadro->setTag("");
    riquadri_[k].riquadro->setTag("oK");
    // The natal slot has no Astrolog button, hence the nullptr at index 0.
    CommandButton* astrolog[] = {nullptr, cmdAA_Tra, cmdAA_Riv, cmdAA_Dir};
    if (astrolog[k]) astrolog[k]->setVisible(true);
}

void frmMenu::Command2_Click() {
    for (int i = 0; i < 4; ++i) {
        // If frames 1 and 2 are both marked, only slot 1 is rewritten, and the loop below still
        // clears both marks.
        if (riquadri_[i].riquadro->Tag() == "oK") {
            aggiornaRiquadro(i);  // only the first marked frame
            break;
        }
    }
    for (const EtichetteRiquadro& f : riquadri_) f.riquadro->setTag("");
    // The windows that may show the old chart are closed.
    ChiudiDomicili();
    ChiudiMemo();
    ChiudiSelAspetti();
}

void frmMenu::AggiornaFrames(std::int32_t cheFrame) {
    if (cheFrame == 0) {
        Command2_Click();
    } else if (cheFrame == 2 || cheFrame == 3) {
        const int index = cheFrame - 1;
        Frame* frame = riquadri_[index].riquadro;
        // An unmarked frame is left exactly as it is.
        if (frame->Tag() != "oK") return;
        aggiornaRiquadro(index);
        frame->setTag("");
    }
}

void frmMenu::ElaboraTema(std::int16_t k) {
    // Lowered on every call, before the range check, whether or not k is a slot.
    avvio.DatiConfermati = false;
    const bool slot = k >= 0 && k <= 3;
    if (!slot) {
        Command2_Click();
        return;
    }
    // The chart is computed before it goes into its slot, on blank
    // positions (a point that the computation cannot find, the true black
    // moon, stays blank rather than showing the old chart's), and stored
    // with them: the slot never holds a record without its positions, not
    // even while a message of the computation is on the screen. Those
    // messages are kept and shown once the frame has been refreshed and
    // the windows closed, as when the slot was computed in place.
    TipoPosizioni pos;
    std::vector<CollectedMessage> messaggi;
    {
        MessageCollector raccolta;
        pos = PosizioniTema(vek.TemaX, vek.TipoLuna);
        // The collector ends with this block, so the saved messages are shown later by the loop
        // below, not while they are collected.
        messaggi = std::move(raccolta.messages);
    }
    SlotVek s = slotVek(k);
    s.tema = vek.TemaX;
    s.pos = pos;
    // The frame is marked just before the refresh, so Command2_Click rewrites this frame unless a
    // lower-numbered frame is still marked.
    riquadri_[k].riquadro->setTag("oK");
    Command2_Click();
    // Messages are replayed in the order collected; a beep entry sounds instead of opening a box.
    for (const CollectedMessage& m : messaggi) {
        if (m.beep) soundBeep();
        else showMessage(m.title, m.text, m.kind);
    }
}

void frmMenu::svuotaSlot() {
    // Only slots 1 to 3 are emptied; the natal slot is kept.
    for (int k = 1; k <= 3; ++k) {
        SlotVek s = slotVek(k);
        s.tema = TemaVuoto;
        s.pos = PosVuoto;
        *s.presente = false;
    }
    for (CommandButton* b : {cmdAA_Tra, cmdAA_Riv, cmdAA_Dir}) b->setVisible(false);
    // Both return days are reset to -1.
    vek.JDRivoluzione = -1;
    vek.JDRivLunare2 = -1;
}

// After the slots are emptied, their frames are hidden, disabled and unmarked; captions and save
// marks stay as they were.
void frmMenu::PuliziaFrames() {
    svuotaSlot();
    for (int k = 1; k <= 3; ++k) {
        nascondiEtichetteSlot(k);
        riquadri_[k].riquadro->setEnabled(false);
        riquadri_[k].riquadro->setTag("");
    }
}

MenuItem* frmMenu::segnoSalvataggio(int k) const {
    // The array index is the slot number; every caller keeps k within 0 to 3 before calling.
    MenuItem* const salvo[] = {mnuFileSalvoTN, mnuFileSalvoT, mnuFileSalvoR, mnuFileSalvoD};
    return salvo[k];
}

void frmMenu::memorizzaTemaConfermato(std::int16_t k) {
    // The chart windows are closed before the slot changes, so none still shows the previous
    // chart.
    ChiudiFinestreTema();
    CommandButton* const astrolog[] = {nullptr, cmdAA_Tra, cmdAA_Riv, cmdAA_Dir};
    if (k >= 1 && k <= 3) {
        *slotVek(k).presente = true;
        astrolog[k]->setVisible(true);
    }
    // For a k outside 0 to 3, nothing is marked and ElaboraTema only refreshes.
    if (k >= 0 && k <= 3) segnoSalvataggio(k)->setChecked(false);
    ElaboraTema(k);
}

// ---- exit and options -------------------------------------------------------------------

void frmMenu::Command1_Click() { mnuFileEsci_Click(); }

void frmMenu::mnuFileEsci_Click() {
    // Slots 1 to 3 are emptied before the unload, even if some window then refuses to close.
    svuotaSlot();
    // Every window goes, this one included (it is deleted only once this
    // handler has returned, its way back kept apart first); a window that
    // refuses stays, and the Selvane window comes back all the same.
    const std::function<void()> ritorno = RitornoSelvane;
    forms::unloadAll();
    if (ritorno) ritorno();
}

void frmMenu::ScegliLuna(std::int16_t tipoLuna) {
    // Caption mapping: 1 means geocentric and any other value topocentric, the same as Form_Load
    // for 0 and 1.
    vek.TipoLuna = tipoLuna;
    Label38->setCaption(tipoLuna == 1 ? "Luna GeoCentrica" : "Luna TopoCentrica");
    // The natal record is recomputed with the new Moon type, then slots 1 to 3 are emptied, so no
    // slot keeps positions computed with the other type.
    vek.TemaX = vek.Tema;
    ElaboraTema(0);
    PuliziaFrames();
}

void frmMenu::mnuFileLunaGeo_Click() { ScegliLuna(1); }

void frmMenu::mnuFileLunaTopo_Click() { ScegliLuna(0); }

void frmMenu::mnuFileLunaNMedia_Click() {
    // Only the option and its caption change; no slot is recomputed.
    vek.TipoLilith = 0;
    Label39->setCaption("Luna Nera Media");
}

void frmMenu::mnuFileLunaNVera_Click() {
    vek.TipoLilith = 1;
    Label39->setCaption("Luna  Nera  Vera");
}

// munVarSca_Click is the same clean as PuliziaFrames.
void frmMenu::munVarSca_Click() { PuliziaFrames(); }

// ---- comments, colours, help ------------------------------------------------------------

void frmMenu::mnUnCieloMemo_Click() { ApriCommento(0); }
// The number passed to ApriCommento is the slot, as in riquadri_.
void frmMenu::mnuTransitiMemo_Click() { ApriCommento(1); }
void frmMenu::mnuRivMemo_Click() { ApriCommento(2); }
void frmMenu::mnuDirMemo_Click() { ApriCommento(3); }

// The colour dialog is modal, so the menu waits for it to close.
void frmMenu::mnuFileColori_Click() { forms::get<frmColoriRuota>().Show(vbModal); }

// The help window uses its default options here.
void frmMenu::mnuHeDecimali_Click() { MostraAiuto("Vek - Aiuto Vek ", TestoDecimali); }

void frmMenu::mnuHeMirate_Click() {
    // Size and exit-button place for this text's help window.
    OpzioniAiuto opzioni;
    opzioni.Altezza = 6200;
    opzioni.Larghezza = 5700;
    opzioni.EsciSinistra = 250;
    opzioni.EsciCima = 5000;
    MostraAiuto("Vek - Aiuto Rivoluzioni Rilocate", TestoMirate, opzioni);
}

// ---- closing the chart windows -------------------------------------------------------------

void ChiudiDomicili() {
    // forms::find gives no window when none is open, so nothing is created only to be unloaded.
    if (frmDomicili* domicili = forms::find<frmDomicili>()) Unload(*domicili);
}

void ChiudiMemo() {
    if (frmMemo* memo = forms::find<frmMemo>()) Unload(*memo);
}

void ChiudiOutDati() {
    if (frmOutDati* posizioni = forms::find<frmOutDati>()) Unload(*posizioni);
}

void ChiudiSelAspetti() {
    if (frmSelAspetti* aspetti = forms::find<frmSelAspetti>()) Unload(*aspetti);
}

// The four closers run in this order; each one does nothing when its window is not open.
void ChiudiFinestreTema() {
    ChiudiDomicili();
    ChiudiMemo();
    ChiudiOutDati();
    ChiudiSelAspetti();
}

}  // namespace orvandi
