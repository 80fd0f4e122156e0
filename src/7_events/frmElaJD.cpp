/*
 * Builds the Julian-day workshop window: a date frame with the hour, summer time and zone; the
 * Julian day box Text7; and an algebraic sum of two Julian days. vek.TemaX is the working record:
 * MostraTemaJD loads a chart into it and into the boxes. Command12 recomputes its Julian day from
 * the date boxes, Command13 its date from Text7, and Command15 stores the boxes into TemaNuovo.
 * Typing "+" or "-" in Text8 enables the operand buttons, which put a chart's Julian day into
 * Text9. Each change of Text9 sums Text7 and Text9 into Text10 and shows the resulting moment,
 * computed in vek.TemaAspetti, in Label10. Any refused box is reported by rifiuta, with the focus
 * back in it.
 */
#include "7_events/frmElaJD.h"

#include <QString>

#include "1_calc/DataOraValida.h"
#include "3_shared/DisegniVek.h"
#include "1_calc/Numbers.h"
#include "3_shared/ControlliFinestre.h"
#include "3_shared/AvvisoCasella.h"
#include "7_events/ElaboraJD.h"
#include "7_events/JDdaTema.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

namespace {

constexpr VbColor Celeste = 0xFFFFC0;
constexpr VbColor Verdeacqua = 0xC0C000;
// Title of every refusal message this window shows.
const char* const Titolo = "Vek - Elaborazioni JD";

QString testo(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmElaJD::frmElaJD() {
    setCaption("Vek - Elaborazioni di Giorni Giuliani (JD)");
    setClientSize(8295, 4800);
    ImageList1 = listaIconaVek(this, "IconaUrano");

    using F = frmElaJD;
    // The sum's boxes and the operand buttons are light blue.
    static const ControlProps operando{.enabled = false, .bold = false, .backColor = Celeste};
    // The sum's boxes start enabled, unlike the operand buttons, which wait for a sign in Text8.
    static const ControlProps somma{.bold = false, .backColor = Celeste};
    static const ControlTable<F> controlli = {
        {&F::Frame1, "Frame1", nullptr, "[Data di  (JD)]", {120, 360, 6735, 1575}},
        {&F::Label3, "Label3", "Frame1", "GG / MM / Anno", {240, 240, 1215, 195}, EtichettaSuUnaRiga},
        {&F::Text1, "Text1", "Frame1", "", {120, 480, 420, 285}, SenzaGrassetto},
        {&F::Text2, "Text2", "Frame1", "", {600, 480, 300, 285}, SenzaGrassetto},
        {&F::Text3, "Text3", "Frame1", "", {960, 480, 600, 285}, SenzaGrassetto},
        {&F::Label4, "Label4", "Frame1", "Ora   Min  Sec", {1800, 240, 1020, 195},
         {.bold = false, .tip = "Tempo Locale - quello segnato dall'orologio", .wordWrap = false, .autoSize = true}},
        {&F::Text4, "Text4", "Frame1", "", {1800, 480, 300, 285}, SenzaGrassetto},
        {&F::Text5, "Text5", "Frame1", "", {2160, 480, 300, 285}, SenzaGrassetto},
        {&F::Text11, "Text11", "Frame1", "", {2520, 480, 540, 285}, SenzaGrassetto},
        {&F::Label5, "Label5", "Frame1", "ora Estiva", {3480, 240, 825, 195}, EtichettaSuUnaRiga},
        {&F::List1, "List1", "Frame1", "", {3480, 480, 855, 450},
         {.tip = "anche detta ORA LEGALE", .items = {"0", "1", "2", "3"}}},
        {&F::Label6, "Label6", "Frame1", "  Fuso  Orario", {5040, 240, 975, 255},
         {.bold = false, .tip = "Fusi da Greenwich. 99 antecedenti  cfr. Aiuto Fusi", .wordWrap = false,
          .autoSize = true}},
        {&F::List2, "List2", "Frame1", "", {5040, 480, 735, 450}, {.items = {" EST ", " OVEST"}}},
        {&F::Text6, "Text6", "Frame1", "", {5880, 480, 300, 285},
         {.bold = false, .tip = "99  per eliminare il fuso sostituendolo con la Longitudine. "}},
        {&F::Command12, "Command12", "Frame1", "&Aggiorna  (JD) ", {120, 1080, 2415, 340}, SenzaGrassetto},
        {&F::Command15, "Command15", "Frame1", "&Memorizza (JD) su Nuovo", {4080, 1080, 2415, 340}, SenzaGrassetto},

        {&F::Frame2, "Frame2", nullptr, " JD ", {120, 2040, 6735, 1695}},
        {&F::Label2, "Label2", "Frame2", QString(12, ' ') + "(JD)", {600, 360, 1335, 195}, EtichettaSuUnaRiga},
        {&F::Text7, "Text7", "Frame2", "", {180, 620, 2340, 285}, {.bold = true}},
        {&F::Command13, "Command13", "Frame2", "A&ggiorna [Data di  (JD)]", {120, 1140, 2415, 340}, SenzaGrassetto},
        {&F::Frame3, "Frame3", "Frame2", "Somme Algebriche", {2640, 120, 3975, 1480}},
        {&F::Label7, "Label7", "Frame3", "+ | -", {120, 255, 255, 195}, EtichettaSuUnaRiga},
        {&F::Text8, "Text8", "Frame3", "", {120, 495, 255, 285}, {.bold = true, .backColor = Celeste}},
        {&F::Text9, "Text9", "Frame3", "", {480, 495, 1500, 285}, somma},
        {&F::Label1, "Label1", "Frame3", "=", {2070, 480, 135, 255}, EtichettaSuUnaRiga},
        {&F::Label9, "Label9", "Frame3", "JD  Risultato", {2520, 255, 1095, 195},
         {.enabled = false, .bold = false, .wordWrap = false, .autoSize = true}},
        {&F::Text10, "Text10", "Frame3", "", {2280, 495, 1575, 285}, somma},
        {&F::Label11, "Label11", "Frame3",
         QString(3, ' ') + "il" + QString(29, ' ') + "alle" + QString(9, ' ') + "Estiva" + QString(10, ' ') + "Fuso",
         {120, 800, 3495, 195}, EtichettaSuUnaRiga},
        {&F::Label10, "Label10", "Frame3", "", {120, 1030, 3735, 345}, {.bold = true, .backColor = Verdeacqua}},

        // Show a chart's Julian day (the right-hand column), or take it as
        // the sum's operand (the row below).
        {&F::Command1, "Command1", nullptr, "Tema &Natale", {6960, 480, 1215, 375}, SenzaGrassetto},
        {&F::Command2, "Command2", nullptr, "&Transito", {6960, 1170, 1215, 375}, SenzaGrassetto},
        {&F::Command3, "Command3", nullptr, "&Rivoluzione", {6960, 1860, 1215, 375}, SenzaGrassetto},
        {&F::Command4, "Command4", nullptr, "&Direzione", {6960, 2550, 1215, 375}, SenzaGrassetto},
        {&F::Command9, "Command9", nullptr, "N&uovo - vuoto", {6960, 3240, 1215, 375}, SenzaGrassetto},
        {&F::Command5, "Command5", nullptr, "T&ema Natale", {120, 3840, 1215, 375}, operando},
        {&F::Command6, "Command6", nullptr, "Tran&sito", {1440, 3840, 1215, 375}, operando},
        {&F::Command7, "Command7", nullptr, "R&ivoluzione", {2760, 3840, 1215, 375}, operando},
        {&F::Command8, "Command8", nullptr, "Dire&zione", {4080, 3840, 1215, 375}, operando},
        {&F::Command10, "Command10", nullptr, "Nuo&vo", {5400, 3840, 1215, 375}, operando},
        {&F::Command11, "Command11", nullptr, "Es&ci" + QString(39, ' ') + "Es&ci" + QString(43, ' ') + "Es&ci",
         {120, 4320, 8055, 375}, {.bold = false, .cancel = true}},
        {&F::Command14, "Command14", nullptr, "&?", {6960, 3840, 1215, 375}, {.visible = false, .bold = false}},
    };
    buildControls(*this, controlli);
    // 3495 is the label's designed width from the table.
    stringiAllaLarghezza(Label11, 3495);
    for (CommandButton* b : {Command12, Command15, Command13, Command1, Command2, Command3, Command4, Command9,
                             Command5, Command6, Command7, Command8, Command10, Command11, Command14})
        pulsanteSuUnaRiga(b);
    // Both fonts are taken right after the build, before any write, so scriviIntero is always
    // handed the fonts as designed.
    fontJD_ = Text7->font();
    fontSomma_ = Text9->font();

    Command1->Click = [this] { MostraTemaJD(vek.Tema); };
    Command2->Click = [this] { MostraTemaJD(vek.TemaTransito); };
    Command3->Click = [this] { MostraTemaJD(vek.TemaRivoluzione); };
    Command4->Click = [this] { MostraTemaJD(vek.TemaDirezione); };
    // TemaNuovo belongs to this window: emptied on each load, filled only by Command15.
    Command9->Click = [this] { MostraTemaJD(TemaNuovo); };
    Command5->Click = [this] { PrendiOperando(vek.Tema); };
    Command6->Click = [this] { PrendiOperando(vek.TemaTransito); };
    Command7->Click = [this] { PrendiOperando(vek.TemaRivoluzione); };
    Command8->Click = [this] { PrendiOperando(vek.TemaDirezione); };
    Command10->Click = [this] { PrendiOperando(TemaNuovo); };
    ON_EVENT(Command11, Click);
    ON_EVENT(Command12, Click);
    ON_EVENT(Command13, Click);
    ON_EVENT(Command15, Click);
    ON_EVENT(Text8, Change);
    ON_EVENT(Text9, Change);
}

void frmElaJD::Form_Load() {
    setIcon(ImageList1->ListImage("IconaUrano"));
    // Until Command15 stores something, "N&uovo - vuoto" shows an empty record and Command10 takes
    // its Julian day as the operand.
    TemaNuovo = TemaVuoto;
    // Opening shows the natal chart, which also makes it the working record.
    MostraTemaJD(vek.Tema);
}

void frmElaJD::mostraDataOra(const TipoTema& tema) {
    const CampiDataJD c = CampiDaTema(tema);
    Text1->setTextFromStart(c.data.giorno);
    Text2->setTextFromStart(c.data.mese);
    Text3->setTextFromStart(c.data.anno);
    Text4->setTextFromStart(c.ore);
    Text5->setTextFromStart(c.minuti);
    Text11->setTextFromStart(c.secondi);
}

void frmElaJD::MostraTemaJD(const TipoTema& tema) {
    // A copy first: the record shown may be the working record itself.
    const TipoTema mostrato = tema;
    mostraDataOra(mostrato);
    const CampiDataJD c = CampiDaTema(mostrato);
    // The summer-time index selects among the items "0" to "3"; index 0 of List2 is east, 1 west.
    List1->setListIndex(c.estiva);
    Text6->setTextFromStart(c.fuso);
    List2->setListIndex(c.est ? 0 : 1);
    scriviIntero(Text7, testo(generalNumber(JDdaTema(mostrato))), fontJD_);
    // From here on, Command12, Command13, Command15 and the sum all work on the chart just shown.
    vek.TemaX = TemaVuoto;
    vek.TemaX = mostrato;
}

// A Julian day of fifteen digits does not stand in the sum's small boxes in
// this system's font: written by the window, it is condensed to stand whole.
void frmElaJD::PrendiOperando(const TipoTema& tema) {
    scriviIntero(Text9, testo(generalNumber(JDdaTema(tema))), fontSomma_);
}

namespace {

// A box of the date frame, the Julian day or the sum refused: told, the
// focus back in it.
void rifiuta(const frmElaJD& f, const CasellaRifiutata<CasellaElaJD>& c) {
    // Each CasellaElaJD enumerator is turned into its own box; nullptr only for a value outside
    // them.
    AvvisaRifiuto(c.sotto(Titolo), [&f](CasellaElaJD casella) -> TextBox* {
        switch (casella) {
            case CasellaElaJD::Giorno: return f.Text1;
            case CasellaElaJD::Mese: return f.Text2;
            case CasellaElaJD::Anno: return f.Text3;
            case CasellaElaJD::Ora: return f.Text4;
            case CasellaElaJD::Minuti: return f.Text5;
            case CasellaElaJD::Secondi: return f.Text11;
            case CasellaElaJD::FusoOrario: return f.Text6;
            case CasellaElaJD::JD: return f.Text7;
            case CasellaElaJD::Operando: return f.Text9;
        }
        return nullptr;
    });
}

CampiDataJD campiDi(const frmElaJD& f) {
    CampiDataJD c;
    c.data.giorno = textOf(f.Text1);
    c.data.mese = textOf(f.Text2);
    c.data.anno = textOf(f.Text3);
    c.ore = textOf(f.Text4);
    c.minuti = textOf(f.Text5);
    c.secondi = textOf(f.Text11);
    c.estiva = f.List1->ListIndex();
    c.fuso = textOf(f.Text6);
    // With no entry of List2 selected, the index is -1, so the zone is read as west.
    c.est = f.List2->ListIndex() == 0;
    return c;
}

}  // namespace

void frmElaJD::Command12_Click() {
    try {
        // A refused box throws before AggiornaJD runs, so both TemaX and Text7 keep their previous
        // values.
        AggiornaJD(vek.TemaX, LeggiCampiDataJD(campiDi(*this)));
    } catch (const CasellaRifiutata<CasellaElaJD>& r) {
        return rifiuta(*this, r);
    }
    scriviIntero(Text7, testo(generalNumber(JDdaTema(vek.TemaX))), fontJD_);
}

void frmElaJD::Command13_Click() {
    // A Julian day whose local date leaves the program's years is refused,
    // the working record as it was.
    TipoTema x = vek.TemaX;
    // Text7 is read as a Julian day, DataDaJD sets the copy's date and hour from it, and the local
    // date is then checked against the program's years.
    try {
        DataDaJD(x, LeggiCasella(CasellaElaJD::JD, textOf(Text7), true));
        ControllaMomentoCasella(CasellaElaJD::JD, x.Day, x.OraL);
    } catch (const CasellaRifiutata<CasellaElaJD>& r) {
        return rifiuta(*this, r);
    }
    // Only the date and hour boxes are refreshed; the summer-time and zone boxes are left as they
    // are.
    vek.TemaX = x;
    mostraDataOra(vek.TemaX);
}

void frmElaJD::Command15_Click() {
    ValoriDataJD valori;
    try {
        // On a refused box, TemaNuovo and the caption of Command9 stay as they were.
        valori = LeggiCampiDataJD(campiDi(*this));
    } catch (const CasellaRifiutata<CasellaElaJD>& r) {
        return rifiuta(*this, r);
    }
    // The caption drops "- vuoto" because TemaNuovo now holds a stored record.
    Command9->setCaption("N&uovo");
    MemorizzaNuovo(TemaNuovo, vek.TemaX, valori);
}

void frmElaJD::Text8_Change() {
    // Only an exact "+" or "-" enables the operand buttons; erasing the sign later does not
    // disable them.
    if (Text8->Text() != "+" && Text8->Text() != "-") return;
    for (CommandButton* b : {Command5, Command6, Command7, Command8, Command10}) b->setEnabled(true);
    Label9->setEnabled(true);
}

void frmElaJD::Text9_Change() {
    double a = 0, b = 0;
    try {
        // Text7 and Text9 are both read first; the refusal's box tells which one failed.
        a = LeggiCasella(CasellaElaJD::JD, textOf(Text7), true);
        b = LeggiCasella(CasellaElaJD::Operando, textOf(Text9), true);
    } catch (const CasellaRifiutata<CasellaElaJD>& r) {
        // A sign or a comma typed first is a number still being typed. A box
        // that holds no number is told once, when the sum stops reading it,
        // not at every key that follows; the result stays as it was.
        if (textOf(r.casella() == CasellaElaJD::JD ? Text7 : Text9).find_first_of("0123456789") == std::string::npos) {
            // A box with no digit is still being typed, so nothing is reported; the reset lets a
            // later unreadable number be reported again. Example: "12a" in Text9 is reported once,
            // "12ab" is not, and clearing the box to "-" rearms it.
            sommaIlleggibile_.reset();
        } else if (sommaIlleggibile_ != r.casella()) {
            // sommaIlleggibile_ remembers the last box reported, so further keys in the same box
            // are not reported again.
            sommaIlleggibile_ = r.casella();
            rifiuta(*this, r);
        }
        return;
    }
    sommaIlleggibile_.reset();
    // Text8's text gives the sign of the operation.
    const double r = SommaAlgebrica(a, b, textOf(Text8));
    scriviIntero(Text10, testo(generalNumber(r)), fontSomma_);
    // TemaAspetti starts as a copy of the working record, so what DataDaJD does not set comes from
    // TemaX.
    vek.TemaAspetti = vek.TemaX;
    DataDaJD(vek.TemaAspetti, r);
    // A sum whose date leaves the program's years shows no date.
    Label10->setCaption(testo(controllaMomento(vek.TemaAspetti.Day, vek.TemaAspetti.OraL)
                                  ? "fuori dagli anni " + anniCalcolati()
                                  : RigaRisultato(vek.TemaAspetti)));
}

// Command11 is the cancel button, so Escape closes the window too.
void frmElaJD::Command11_Click() { Unload(*this); }

}  // namespace orvandi
