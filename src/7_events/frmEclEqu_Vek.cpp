#include "7_events/frmEclEqu_Vek.h"

#include "3_shared/DisegniVek.h"
#include "3_shared/ControlliFinestre.h"
#include "3_shared/AvvisoCasella.h"
#include "7_events/ConversioneEclEqu.h"

namespace orvandi {

namespace {

// The window's boxes as the conversion reads them, and back.
CaselleEclEqu leggi(const frmEclEqu_Vek& f) {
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
    try {
        const ConversioneEclEqu r = conversione(leggi(f));
        switch (r.esito) {
        case EsitoEclEqu::Convertito: scrivi(f, r.caselle); break;
        case EsitoEclEqu::NecessariaData: MsgBox("Necessaria Data!", vbInformation, procedura); break;
        case EsitoEclEqu::NecessariaOra: MsgBox("Necessaria Ora!", vbInformation, procedura); break;
        }
    } catch (const CasellaRifiutata<CasellaEclEqu>& r) {
        AvvisaRifiuto(r.sotto(procedura), [&f](CasellaEclEqu c) { return casellaDi(f, c); });
    }
}

}  // namespace

frmEclEqu_Vek::frmEclEqu_Vek() {
    setCaption("Vek -  Eclittiche <---> Equatoriali");
    setClientSize(7680, 4005);
    ImageList1 = new ImageList(this, "ImageList1");
    ImageList1->Add(iconaVek(), "IconaUrano");

    Frame2 = nuovaCornice(client(), "Frame2", "Data per il Calcolo", 120, 120, 2775, 855, true);
    Label3 = etichettaSuUnaRiga(Frame2, "Label3", " Day   Mese   Anno", 120, 240, 1365, 195);
    txDay = casellaSenzaGrassetto(Frame2, "txDay", 120, 450, 300);
    txMese = casellaSenzaGrassetto(Frame2, "txMese", 600, 450, 300);
    txYear = casellaSenzaGrassetto(Frame2, "txYear", 1080, 450, 600);
    Label4 = etichettaSuUnaRiga(Frame2, "Label4", "Ora  Min", 2040, 240, 600, 195);
    Label4->setToolTipText("Tempo Locale - quello dell'orologio");
    txH = casellaSenzaGrassetto(Frame2, "txH", 2040, 450, 300);
    txH->setMaxLength(2);
    txMn = casellaSenzaGrassetto(Frame2, "txMn", 2340, 450, 300);
    txMn->setMaxLength(2);
    sottoIlBordo(Label3, 450);
    sottoIlBordo(Label4, 450);

    frEcl2Equ = nuovaCornice(client(), "frEcl2Equ", "Eclittiche ---> Equatoriali ", 120, 1200, 7455, 1095, true);
    lbLon_txt = etichettaSuUnaRiga(frEcl2Equ, "lbLon_txt",
                          "Longitudine" + QString(28, ' ') + "Gradi" + QString(5, ' ') + "Primi" + QString(4, ' ') +
                              "Secondi",
                          240, 360, 3800, 195);
    stringiAllaLarghezza(lbLon_txt, 3800);
    cbSegni = new ComboBox(frEcl2Equ, "cbSegni", 2);
    cbSegni->setFontBold(false);
    for (const char* s : SegniEclEqu) cbSegni->AddItem(s);
    cbSegni->Move(240, 600, 1935, 315);
    txLon_Gradi = casellaSenzaGrassetto(frEcl2Equ, "txLon_Gradi", 2280, 600, 495);
    txLon_Primi = casellaSenzaGrassetto(frEcl2Equ, "txLon_Primi", 2880, 600, 495);
    txLon_Sec = casellaSenzaGrassetto(frEcl2Equ, "txLon_Sec", 3480, 600, 495);
    lbLat_txt = etichettaSuUnaRiga(frEcl2Equ, "lbLat_txt",
                          QString(5, ' ') + "Latitudine" + QString(15, ' ') + "Gradi" + QString(6, ' ') + "Primi ",
                          4600, 180, 1335, 405);
    lbLat_txt->setAutoSize(false);
    lbLat_txt->setWordWrap(true);
    lbLat_txt->Move(4600, 180, 1335, 405);
    sottoIlBordo(lbLat_txt, 600);
    txLat_Gradi = casellaSenzaGrassetto(frEcl2Equ, "txLat_Gradi", 4800, 600, 495);
    txLat_Primi = casellaSenzaGrassetto(frEcl2Equ, "txLat_Primi", 5400, 600, 495);
    cmdCal_Equ = pulsanteSuUnaRiga(frEcl2Equ, "cmdCal_Equ", "---> Eq&uatoriali", 6000, 590, 1335, 350);

    frEqu2Ecl = nuovaCornice(client(), "frEqu2Ecl", "Equatoriali ---> Eclittiche ", 120, 2400, 7455, 1095, true);
    lbAR = etichettaSuUnaRiga(frEqu2Ecl, "lbAR", "Ascensione Retta  AR            Ore       Minuti  Secondi", 240, 360, 3795,
                          195);
    stringiAllaLarghezza(lbAR, 3795);
    txAR_h = casellaSenzaGrassetto(frEqu2Ecl, "txAR_h", 2280, 600, 495);
    txAR_m = casellaSenzaGrassetto(frEqu2Ecl, "txAR_m", 2880, 600, 495);
    txAR_s = casellaSenzaGrassetto(frEqu2Ecl, "txAR_s", 3480, 600, 495);
    lbDec = etichettaSuUnaRiga(frEqu2Ecl, "lbDec",
                      QString(6, ' ') + "Declinazione" + QString(10, ' ') + "Gradi" + QString(6, ' ') + "Primi ",
                      4560, 180, 1335, 405);
    lbDec->setAutoSize(false);
    lbDec->setWordWrap(true);
    lbDec->Move(4560, 180, 1335, 405);
    sottoIlBordo(lbDec, 600);
    txDec_Gradi = casellaSenzaGrassetto(frEqu2Ecl, "txDec_Gradi", 4800, 600, 495);
    txDec_Primi = casellaSenzaGrassetto(frEqu2Ecl, "txDec_Primi", 5400, 600, 495);
    cmdCal_Ecl = pulsanteSuUnaRiga(frEqu2Ecl, "cmdCal_Ecl", "---> E&clittiche", 6000, 600, 1335, 350);

    cmdEsci = new CommandButton(client(), "cmdEsci");
    cmdEsci->setFontName("MS Sans Serif");
    cmdEsci->setFontBold(true);
    cmdEsci->setCaption("&Esci");
    cmdEsci->Move(4920, 3600, 2655, 375);
    cmdEsci->setCancel(true);

    ON_EVENT(cmdCal_Equ, Click);
    ON_EVENT(cmdCal_Ecl, Click);
    ON_EVENT(cmdEsci, Click);
}

void frmEclEqu_Vek::Form_Load() {
    setIcon(ImageList1->ListImage("IconaUrano"));
    cbSegni->setListIndex(0);
}

void frmEclEqu_Vek::cmdCal_Equ_Click() { converti(*this, EclitticheInEquatoriali, "cmdCal_Equ_Click"); }

void frmEclEqu_Vek::cmdCal_Ecl_Click() { converti(*this, EquatorialiInEclittiche, "cmdCal_Ecl_Click"); }

void frmEclEqu_Vek::cmdEsci_Click() { Unload(*this); }

}  // namespace orvandi
