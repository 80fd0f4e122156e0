/*
 * Builds the window that converts a point between ecliptic and equatorial coordinates, and wires
 * its two convert buttons and its exit. Both convert buttons go through converti. leggi copies
 * every box and the sign's list index into a CaselleEclEqu, and the conversion turns that into a
 * result. Depending on the outcome, scrivi writes the coordinate boxes back, or a message reports
 * a missing date or hour. A box the conversion refuses arrives as a thrown CasellaRifiutata;
 * casellaDi turns it into the window's box so AvvisaRifiuto can report it. Form_Load sets the icon
 * and selects the first sign.
 */
#include "7_events/frmEclEqu_Vek.h"

#include "3_shared/DisegniVek.h"
#include "3_shared/ControlliFinestre.h"
#include "3_shared/AvvisoCasella.h"
#include "7_events/ConversioneEclEqu.h"

namespace orvandi {

namespace {

// The window's boxes as the conversion reads them, and back.
CaselleEclEqu leggi(const frmEclEqu_Vek& f) {
    // The date, the hour and both coordinate groups are read on every press, so one reader serves
    // both buttons; the sign is passed as the combo's index, not its text.
    CaselleEclEqu c;
    c.data.giorno = textOf(f.txDay);
    c.data.mese = textOf(f.txMese);
    c.data.anno = textOf(f.txYear);
    c.ore = textOf(f.txH);
    c.minuti = textOf(f.txMn);
    c.segno = f.cbSegni->ListIndex();
    c.lonGradi = textOf(f.txLon_Gradi);
    c.lonPrimi = textOf(f.txLon_Primi);
    c.lonSec = textOf(f.txLon_Sec);
    c.latGradi = textOf(f.txLat_Gradi);
    c.latPrimi = textOf(f.txLat_Primi);
    c.arOre = textOf(f.txAR_h);
    c.arMinuti = textOf(f.txAR_m);
    c.arSec = textOf(f.txAR_s);
    c.decGradi = textOf(f.txDec_Gradi);
    c.decPrimi = textOf(f.txDec_Primi);
    return c;
}

// The date and hour boxes are never written, so a conversion leaves the typed moment as it was;
// both coordinate groups are written, whichever direction ran.
void scrivi(frmEclEqu_Vek& f, const CaselleEclEqu& c) {
    f.cbSegni->setListIndex(c.segno);
    f.txLon_Gradi->setTextFromStart(c.lonGradi);
    f.txLon_Primi->setTextFromStart(c.lonPrimi);
    f.txLon_Sec->setTextFromStart(c.lonSec);
    f.txLat_Gradi->setTextFromStart(c.latGradi);
    f.txLat_Primi->setTextFromStart(c.latPrimi);
    f.txAR_h->setTextFromStart(c.arOre);
    f.txAR_m->setTextFromStart(c.arMinuti);
    f.txAR_s->setTextFromStart(c.arSec);
    f.txDec_Gradi->setTextFromStart(c.decGradi);
    f.txDec_Primi->setTextFromStart(c.decPrimi);
}

// The window's box of each box a conversion refuses.
TextBox* casellaDi(const frmEclEqu_Vek& f, CasellaEclEqu c) {
    // Each CasellaEclEqu enumerator has its own box; the nullptr below is reached only by a value
    // outside the listed enumerators.
    switch (c) {
        case CasellaEclEqu::Giorno: return f.txDay;
        case CasellaEclEqu::Mese: return f.txMese;
        case CasellaEclEqu::Anno: return f.txYear;
        case CasellaEclEqu::Ora: return f.txH;
        case CasellaEclEqu::Minuti: return f.txMn;
        case CasellaEclEqu::LonGradi: return f.txLon_Gradi;
        case CasellaEclEqu::LonPrimi: return f.txLon_Primi;
        case CasellaEclEqu::LonSecondi: return f.txLon_Sec;
        case CasellaEclEqu::LatGradi: return f.txLat_Gradi;
        case CasellaEclEqu::LatPrimi: return f.txLat_Primi;
        case CasellaEclEqu::AROre: return f.txAR_h;
        case CasellaEclEqu::ARMinuti: return f.txAR_m;
        case CasellaEclEqu::ARSecondi: return f.txAR_s;
        case CasellaEclEqu::DecGradi: return f.txDec_Gradi;
        case CasellaEclEqu::DecPrimi: return f.txDec_Primi;
    }
    return nullptr;
}

// What a button does: the conversion, then the boxes written, or the
// message titled with the button's procedure.
template <typename F>
void converti(frmEclEqu_Vek& f, F conversione, const char* procedura) {
    // A refusal thrown by the conversion skips the switch, so on a refused box no box of the
    // window is rewritten.
    try {
        const ConversioneEclEqu r = conversione(leggi(f));
        switch (r.esito) {
        case EsitoEclEqu::Convertito: scrivi(f, r.caselle); break;
        // On a missing date or hour the boxes stay untouched and only the message, titled with the
        // button's procedure name, is shown.
        case EsitoEclEqu::NecessariaData: MsgBox("Necessaria Data!", vbInformation, procedura); break;
        case EsitoEclEqu::NecessariaOra: MsgBox("Necessaria Ora!", vbInformation, procedura); break;
        }
    } catch (const CasellaRifiutata<CasellaEclEqu>& r) {
        // The refusal is retitled with the button's procedure, and the lambda, called while f is
        // still alive, turns the refused enumerator into its box.
        AvvisaRifiuto(r.sotto(procedura), [&f](CasellaEclEqu c) { return casellaDi(f, c); });
    }
}

}  // namespace

frmEclEqu_Vek::frmEclEqu_Vek() {
    setCaption("Vek -  Eclittiche <---> Equatoriali");
    setClientSize(7680, 4005);
    // The list holds the "IconaUrano" image that Form_Load sets as the window's icon.
    ImageList1 = listaIconaVek(this, "IconaUrano");

    using F = frmEclEqu_Vek;
    // The hour and minute boxes take at most two characters; the static table is built once and
    // shared by every instance of the window.
    static const ControlProps cifre{.bold = false, .maxLength = 2};
    static const ControlTable<F> controlli = {
        {&F::Frame2, "Frame2", nullptr, "Data per il Calcolo", {120, 120, 2775, 855}, CorniceInGrassetto},
        {&F::Label3, "Label3", "Frame2", " Day   Mese   Anno", {120, 240, 1365, 195}, EtichettaSuUnaRiga},
        {&F::txDay, "txDay", "Frame2", "", {120, 450, 300, 285}, SenzaGrassetto},
        {&F::txMese, "txMese", "Frame2", "", {600, 450, 300, 285}, SenzaGrassetto},
        {&F::txYear, "txYear", "Frame2", "", {1080, 450, 600, 285}, SenzaGrassetto},
        {&F::Label4, "Label4", "Frame2", "Ora  Min", {2040, 240, 600, 195},
         {.bold = false, .tip = "Tempo Locale - quello dell'orologio", .wordWrap = false, .autoSize = true}},
        {&F::txH, "txH", "Frame2", "", {2040, 450, 300, 285}, cifre},
        {&F::txMn, "txMn", "Frame2", "", {2340, 450, 300, 285}, cifre},

        {&F::frEcl2Equ, "frEcl2Equ", nullptr, "Eclittiche ---> Equatoriali ", {120, 1200, 7455, 1095}, CorniceInGrassetto},
        {&F::lbLon_txt, "lbLon_txt", "frEcl2Equ",
         "Longitudine" + QString(28, ' ') + "Gradi" + QString(5, ' ') + "Primi" + QString(4, ' ') + "Secondi",
         {240, 360, 3800, 195}, EtichettaSuUnaRiga},
        {&F::cbSegni, "cbSegni", "frEcl2Equ", "", {240, 600, 1935, 315},
         {.bold = false, .style = 2, .items = {std::begin(SegniEclEqu), std::end(SegniEclEqu)}}},
        {&F::txLon_Gradi, "txLon_Gradi", "frEcl2Equ", "", {2280, 600, 495, 285}, SenzaGrassetto},
        {&F::txLon_Primi, "txLon_Primi", "frEcl2Equ", "", {2880, 600, 495, 285}, SenzaGrassetto},
        {&F::txLon_Sec, "txLon_Sec", "frEcl2Equ", "", {3480, 600, 495, 285}, SenzaGrassetto},
        {&F::lbLat_txt, "lbLat_txt", "frEcl2Equ",
         QString(5, ' ') + "Latitudine" + QString(15, ' ') + "Gradi" + QString(6, ' ') + "Primi ",
         {4600, 180, 1335, 405}, SenzaGrassetto},
        {&F::txLat_Gradi, "txLat_Gradi", "frEcl2Equ", "", {4800, 600, 495, 285}, SenzaGrassetto},
        {&F::txLat_Primi, "txLat_Primi", "frEcl2Equ", "", {5400, 600, 495, 285}, SenzaGrassetto},
        {&F::cmdCal_Equ, "cmdCal_Equ", "frEcl2Equ", "---> Eq&uatoriali", {6000, 590, 1335, 350}, SenzaGrassetto},

        {&F::frEqu2Ecl, "frEqu2Ecl", nullptr, "Equatoriali ---> Eclittiche ", {120, 2400, 7455, 1095}, CorniceInGrassetto},
        {&F::lbAR, "lbAR", "frEqu2Ecl", "Ascensione Retta  AR            Ore       Minuti  Secondi",
         {240, 360, 3795, 195}, EtichettaSuUnaRiga},
        {&F::txAR_h, "txAR_h", "frEqu2Ecl", "", {2280, 600, 495, 285}, SenzaGrassetto},
        {&F::txAR_m, "txAR_m", "frEqu2Ecl", "", {2880, 600, 495, 285}, SenzaGrassetto},
        {&F::txAR_s, "txAR_s", "frEqu2Ecl", "", {3480, 600, 495, 285}, SenzaGrassetto},
        {&F::lbDec, "lbDec", "frEqu2Ecl",
         QString(6, ' ') + "Declinazione" + QString(10, ' ') + "Gradi" + QString(6, ' ') + "Primi ",
         {4560, 180, 1335, 405}, SenzaGrassetto},
        {&F::txDec_Gradi, "txDec_Gradi", "frEqu2Ecl", "", {4800, 600, 495, 285}, SenzaGrassetto},
        {&F::txDec_Primi, "txDec_Primi", "frEqu2Ecl", "", {5400, 600, 495, 285}, SenzaGrassetto},
        {&F::cmdCal_Ecl, "cmdCal_Ecl", "frEqu2Ecl", "---> E&clittiche", {6000, 600, 1335, 350}, SenzaGrassetto},

        {&F::cmdEsci, "cmdEsci", nullptr, "&Esci", {4920, 3600, 2655, 375},
         {.fontName = "MS Sans Serif", .bold = true, .cancel = true}},
    };
    // Each row after a frame names that frame as its parent by the name given in the frame's own
    // row, so frames are listed before their contents.
    buildControls(*this, controlli);
    // Fitted to this system's fonts: the headings of the frames' top rows
    // under the frames' captions, the headings over columns as wide as
    // designed, the buttons' captions on one line.
    for (Label* l : {Label3, Label4}) sottoIlBordo(l, 450);
    for (Label* l : {lbLat_txt, lbDec}) sottoIlBordo(l, 600);
    // 3800 and 3795 are these headings' designed widths from the table.
    stringiAllaLarghezza(lbLon_txt, 3800);
    stringiAllaLarghezza(lbAR, 3795);
    pulsanteSuUnaRiga(cmdCal_Equ);
    pulsanteSuUnaRiga(cmdCal_Ecl);

    // cmdEsci is the cancel button in its row, so Escape also reaches cmdEsci_Click.
    ON_EVENT(cmdCal_Equ, Click);
    ON_EVENT(cmdCal_Ecl, Click);
    ON_EVENT(cmdEsci, Click);
}

void frmEclEqu_Vek::Form_Load() {
    setIcon(ImageList1->ListImage("IconaUrano"));
    // The sign list is a style-2 combo, so it starts with the first sign chosen instead of no
    // index.
    cbSegni->setListIndex(0);
}

// The procedure name only titles the messages and refusals of this conversion.
void frmEclEqu_Vek::cmdCal_Equ_Click() { converti(*this, EclitticheInEquatoriali, "cmdCal_Equ_Click"); }

void frmEclEqu_Vek::cmdCal_Ecl_Click() { converti(*this, EquatorialiInEclittiche, "cmdCal_Ecl_Click"); }

void frmEclEqu_Vek::cmdEsci_Click() { Unload(*this); }

}  // namespace orvandi
