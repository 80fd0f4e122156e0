/*
 * Builds and runs the chart data-entry window of the Vek half. The constructor lays out the
 * controls from one static table and wires the two buttons. It then hands the shared birth-box
 * logic the Vek chart record, the settings ordering and a rule, read from Command4's Tag, for
 * which date parts a reading covers. Form_Load picks the ordering ("C" city, "N" nations), binds
 * the place sources, shows the chart and takes a city over only when the chart's place is found.
 * cmdCalcola_Click reads into a local record, commits it to vek.TemaX only on success, stores the
 * return-mode values and closes through Command2_Click, whose unload clears the Tag.
 */
#include "5_birth/frmInDatiVek.h"

#include "5_birth/CaselleFinestraNascita.h"
#include "2_platform/ControlTable.h"
#include "3_shared/StatoAvvio.h"
#include "3_shared/DisegniVek.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

namespace {

// Used twice: as the window caption and as the title of every rejected-box message in
// cmdCalcola_Click.
const QString TitoloImmissione = QStringLiteral("Vek - Input Dati");

}  // namespace

frmInDatiVek::frmInDatiVek() {
    setCaption(TitoloImmissione);
    // Controls come first: collegaEventi and everything below dereference the pointers that
    // creaControlli fills.
    creaControlli();
    collegaEventi();

    // The ordering is passed as a lambda, so each use calls ordineDB again and sees the current
    // settings rather than those at construction.
    riunisciCampiNascita(
        CopiaNascita::Vek, vek.TemaX, [] { return ordineDB(); }, QStringLiteral("Vek"));
    temaNatale = &vek.Tema;
    // Evaluated at each reading, not here: "daRivSol" reads only the year, "daRivLun" month and
    // year, and any other Tag, including the empty one Form_Unload leaves, the whole date.
    parteData = [this] {
        const QString modo = Command4->Tag();
        if (modo == "daRivSol") return ParteData::AnnoRitorno;
        if (modo == "daRivLun") return ParteData::MeseAnnoRitorno;
        return ParteData::Tutta;
    };
}

std::string frmInDatiVek::ordineDB() { return vek.ImpostazioniVek.OrdineDB.str(); }

// ---- design -----------------------------------------------------------------------

void frmInDatiVek::creaControlli() {
    // Form_Load takes the window icon from this list's first image.
    ImageList1 = listaIconaVek(this);

    using F = frmInDatiVek;
    // Static, so the table is built once for every instance; each rectangle is left, top, width,
    // height in twips, e.g. Image2's 1335 by 1275 is the size its picture is drawn at.
    static const ControlTable<F> controlli = {
        {&F::Image2, "Image2", nullptr, "", {120, 120, 1335, 1275}},
        // Name and place.
        controlloNascita<F>("Frame1", nullptr, {1560, 60, 3435, 1335}),
        controlloNascita<F>("Label2", "Frame1", {120, 150, 2500, 220}),
        controlloNascita<F>("Text1", "Frame1", {120, 370, 3195, 300}, "Text1"),
        controlloNascita<F>("Label7", "Frame1", {120, 720, 1500, 220}, "Nazione"),
        controlloNascita<F>("Text19", "Frame1", {120, 940, 1560, 300}, "Text19"),
        controlloNascita<F>("Text2", "Frame1", {1740, 940, 1575, 300}, "Text2"),
        {&F::Label8, "Label8", "Frame1", "City", {1740, 720, 1500, 220}},
        // Date, clock time and summer time.
        controlloNascita<F>("Frame2", nullptr, {120, 1440, 4875, 1095}),
        controlloNascita<F>("Label3", "Frame2", {120, 240, 1900, 220}),
        controlloNascita<F>("Text3", "Frame2", {120, 480, 480, 300}, "Text3"),
        controlloNascita<F>("Text4", "Frame2", {660, 480, 480, 300}, "Text4"),
        controlloNascita<F>("Text5", "Frame2", {1200, 480, 720, 300}, "Text5"),
        controlloNascita<F>("Label4", "Frame2", {2160, 240, 1000, 220}, "",
                            ControlProps{.tip = "Tempo Locale - quello dell'orologio "}),
        controlloNascita<F>("Text6", "Frame2", {2160, 480, 480, 300}),
        controlloNascita<F>("Text7", "Frame2", {2700, 480, 480, 300}),
        controlloNascita<F>("Label5", "Frame2", {3540, 240, 1200, 220}),
        controlloNascita<F>("Text22", "Frame2", {3540, 480, 480, 300}),
        controlloNascita<F>("Text23", "Frame2", {4080, 480, 480, 300}),
        controlloNascita<F>("Label1", "Frame2", {3420, 420, 1335, 540}, "Compresa nel Fuso. Inside  time zone."),
        // Longitude and zone.
        controlloNascita<F>("Frame3", nullptr, {120, 2580, 4875, 1815}),
        controlloNascita<F>("List2", "Frame3", {120, 260, 2000, 540}),
        controlloNascita<F>("List3", "Frame3", {2640, 260, 2115, 1020}),
        controlloNascita<F>("Text9", "Frame3", {120, 900, 560, 300}),
        controlloNascita<F>("Text10", "Frame3", {740, 900, 480, 300}),
        controlloNascita<F>("Text11", "Frame3", {1280, 900, 840, 300}),
        controlloNascita<F>("Text12", "Frame3", {120, 900, 2000, 300}),
        controlloNascita<F>("Label6", "Frame3", {120, 1410, 500, 220}),
        controlloNascita<F>("Text8", "Frame3", {660, 1380, 480, 300}),
        controlloNascita<F>("Text18", "Frame3", {1200, 1380, 480, 300}),
        controlloNascita<F>("chkSolare", "Frame3", {1860, 1380, 860, 300}),
        // Latitude.
        controlloNascita<F>("Frame4", nullptr, {120, 4440, 4875, 1335}),
        controlloNascita<F>("List4", "Frame4", {120, 260, 2000, 540}),
        controlloNascita<F>("List5", "Frame4", {2640, 260, 2115, 540}),
        controlloNascita<F>("Text13", "Frame4", {120, 900, 560, 300}),
        controlloNascita<F>("Text14", "Frame4", {740, 900, 480, 300}),
        controlloNascita<F>("Text15", "Frame4", {1280, 900, 840, 300}),
        controlloNascita<F>("Text16", "Frame4", {120, 900, 2000, 300}),
        // The place chooser.
        controlloNascita<F>("Frame5", nullptr, {5100, 60, 4455, 6375}),
        controlloNascita<F>("Command4", "Frame5", {120, 240, 1935, 375}),
        controlloNascita<F>("Command5", "Frame5", {2400, 240, 1935, 375}),
        controlloNascita<F>("DBGrid1", "Frame5", {120, 720, 4215, 3495}),
        controlloNascita<F>("DBGrid2", "Frame5", {120, 4320, 4215, 1935}),
        // Confirmation.
        {&F::cmdCalcola, "cmdCalcola", nullptr, "Ca&lcola", {120, 5895, 1455, 420}, {.isDefault = true}},
        {&F::Command2, "Command2", nullptr, "&Annulla", {1800, 5895, 1455, 420}, {.cancel = true}},
    };
    // Fills the member pointers; Image2 is used on the next lines, so nothing may touch a control
    // before this call.
    buildControls(*this, controlli);

    Image2->setStretch(true);
    // The picture is rendered at Image2's table size, 1335 by 1275 twips, converted to pixels.
    Image2->setPicture(disegnoPianetaVek(twipsToPixels(1335), twipsToPixels(1275)));
    creaBarraStatoESorgenti(client());

    // Wide and tall enough for the farthest control: Frame5 ends at 5100 + 4455 = 9555 across and
    // 60 + 6375 = 6435 down.
    setClientSize(9675, 6840);
}

void frmInDatiVek::collegaEventi() {
    ON_EVENT(cmdCalcola, Click);
    ON_EVENT(Command2, Click);
}

// ---- opening, refresh, closing ----------------------------------------------------

void frmInDatiVek::Form_Load() {
    setIcon(ImageList1->ListImage(1));
    const std::string ordine = ordineDB();
    // Any ordering other than "C" or "N" leaves the country box as built and skips the grid search
    // below.
    const bool perCity = ordine == "C";
    const bool perNazioni = ordine == "N";
    if (perCity) Text19->setEnabled(false);
    else if (perNazioni) Text19->setEnabled(true);

    // Sources are bound before the chart is shown and before the city count in Frame5's caption is
    // asked for.
    luogo_.collegaSorgenti(avvio.PercorsoDB, "Vek - DataBase");

    StatusBar1->Panels(2).setAutoSize(sbrContents);
    if (perCity) StatusBar1->Panels(1).setText(" City ");
    else if (perNazioni) StatusBar1->Panels(1).setText(" Nazioni ");

    MostraTema();
    // E.g. with 1200 cities the caption reads " DataBase (1200 City)".
    Frame5->setCaption(" DataBase (" + QString::number(luogo_.numeroCitta()) + " City)");

    // The grids on the chart's place; a place that is not there takes no
    // city over: the chart stays as it came.
    if (perNazioni && !luogo_.cercaNazioneTema()) {
        // Shown again from TemaX so the boxes display the chart as it came, whatever the search
        // did to the grids.
        MostraTema();
        return;
    }
    if (perCity || perNazioni) luogo_.cercaLuogoTema(false);
    if (!luogo_.haCittaCorrente()) {
        MostraTema();
        return;
    }
    // Takes the grid's current city over, as the import button does.
    Command4_Click();
}

void frmInDatiVek::Form_Unload(int& Cancel) {
    // The base unload runs first; clearing the Tag afterwards makes the next opening read the
    // whole date unless its caller sets a mode again.
    FinestraDatiNascita::Form_Unload(Cancel);
    Command4->setTag("");
}

// ---- confirmation ---------------------------------------------------------------------

void frmInDatiVek::cmdCalcola_Click() {
    // The boxes into a record of our own: TemaX, which the boxes and the
    // conversions still show, changes only when the whole reading succeeds.
    TipoTema letto = TemaVuoto;
    try {
        // letto is local, so any early return here leaves vek.TemaX untouched.
        if (!LeggiTema(letto)) return;  // no city: told, the window stays open
    } catch (const CasellaRifiutata<CasellaNascita>& e) {
        // The rejection is reported under this window's title; the window stays open for
        // correction.
        avvisaRifiutoNascita(*this, e, TitoloImmissione);
        return;
    }
    // Committed only here, after the whole reading succeeded.
    vek.TemaX = letto;
    avvio.DatiConfermati = true;
    // The values of the return modes, as that reading found them.
    const auto single = [](const TextBox* box) { return parseLocaleSingle(textOf(box)); };
    // Must be read before Command2_Click below, because unloading clears the Tag.
    const QString modo = Command4->Tag();
    // E.g. "daRivSol" stores only Text5 as the year; "daRivLun" stores Text4 as month, Text5 as
    // year and Text3 as day.
    if (modo == "daRivSol") {
        vek.AnnoRivoluzione = single(Text5);
    } else if (modo == "daRivLun") {
        vek.MeseRivoluzione = single(Text4);
        vek.AnnoRivoluzione = single(Text5);
        vek.GiornoRivoluzione = single(Text3);
    }
    Command2_Click();
}

// Unloading runs Form_Unload, which also resets Command4's Tag.
void frmInDatiVek::Command2_Click() { Unload(*this); }

}  // namespace orvandi
