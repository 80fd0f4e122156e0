/*
 * Searches for the moment a chosen body reaches a target ecliptic degree and hands a found moment
 * back to the caller. The static GradoBersaglio and JDTrovato outlive the window. Form_Load fills
 * the boxes from them, and a successful search stores its target and Julian day in them, so a
 * reopened window starts from the last result. Command1_Click checks the boxes and calls
 * IngressiPinS with a UsciteFinestra that writes into the output boxes and reveals the station
 * warnings. It then checks the date left in vek.TemaX. Command4 confirms that moment by setting
 * avvio.DatiConfermati before unloading.
 */
#include "7_events/frmInSegni.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "1_calc/DataOraValida.h"
#include "3_shared/StatoAvvio.h"
#include "3_shared/frmHelp.h"
#include "3_shared/DisegniVek.h"
#include "1_calc/Numbers.h"
#include "3_shared/AvvisoCasella.h"
#include "7_events/CaselleNumeriche.h"
#include "3_shared/ControlliFinestre.h"
#include "7_events/IngressiPinS.h"
#include "7_events/JDdaTema.h"
#include "2_platform/DbError.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

// These values are shared by every opening of the window. Both start at 0, which is what the first
// opening shows as target and start.
double frmInSegni::GradoBersaglio = 0;
double frmInSegni::JDTrovato = 0;

namespace {

const char* const Titolo = "Vek - Ingressi nei Segni";

// The boxes a search reads: the target degree (Text1) and the start
// (txtPartenza).
enum class CasellaRicerca { GradoBersaglio, JDPartenza };
// Gives the box's name for refusal messages. The empty string only answers a value outside the two
// cases.
const char* nomeCasella(CasellaRicerca casella) {
    switch (casella) {
        case CasellaRicerca::GradoBersaglio: return "Grado Bersaglio";
        case CasellaRicerca::JDPartenza: return "JD Partenza";
    }
    return "";
}

// A Julian day and an angle as the boxes show them: rounded, while the
// window keeps the values whole.
QString numeroJD(double jd) { return QString::fromStdString(roundedNumber(jd, DecimaliJD)); }
// The rounding only affects what is shown. JDTrovato and GradoBersaglio keep the unrounded values
// the search returned.
QString numeroGradi(double gradi) { return QString::fromStdString(roundedNumber(gradi, DecimaliGradi)); }

constexpr VbColor GrigioUscite = 0xE0E0E0;
constexpr VbColor RossoScuro = 0x0000C0;
// Where the design places the two station warnings.
constexpr double SinistraAvvisi = 3480;
// Together these give the right edge the warnings must keep, 3480 + 4575 = 8055.
constexpr double LarghezzaAvvisi = 4575;

// The window's output boxes as the search's output.
class UsciteFinestra : public UsciteIngressi {
public:
    // Keeps a reference to the window, so the object must not outlive it. Command1_Click builds
    // one on the stack for each search.
    explicit UsciteFinestra(frmInSegni& f) : f_(f) {}
    // Each output the search names goes to the box of the same name. Every CasellaIngressi value
    // has a case, so box is set before it is used.
    void Scrivi(CasellaIngressi casella, double valore) override {
        TextBox* box = nullptr;
        switch (casella) {
        case CasellaIngressi::Text3: box = f_.Text3; break;
        case CasellaIngressi::Text4: box = f_.Text4; break;
        case CasellaIngressi::Text5: box = f_.Text5; break;
        case CasellaIngressi::Text6: box = f_.Text6; break;
        case CasellaIngressi::Text7: box = f_.Text7; break;
        case CasellaIngressi::Text8: box = f_.Text8; break;
        }
        // Text4 holds a longitude, Text7 and Text8 whole counters, the
        // others Julian days.
        box->setTextFromStart(casella == CasellaIngressi::Text4 ? numeroGradi(valore) : numeroJD(valore));
    }
    // Called at a station. It reveals both warnings, the two counters and the last Julian day, and
    // appends the motion and the extreme to the fixed captions.
    void Stazione(std::string_view moto, std::string_view estremo) override {
        for (QWidget* w : std::initializer_list<QWidget*>{f_.Label7, f_.Label8, f_.Label9, f_.Text7, f_.Text8, f_.Text6})
            w->setVisible(true);
        // fromUtf8 is given both data and size because a string_view need not end in a null.
        f_.Label7->setCaption(QString(frmInSegni::CaptionLabel7) + QString::fromUtf8(moto.data(), moto.size()));
        f_.Label8->setCaption(QString(frmInSegni::CaptionLabel8) +
                              QString::fromUtf8(estremo.data(), estremo.size()));
        // The labels take the width of their captions; with "RETROGRADO"
        // this system's font runs past the window's edge. Both move left
        // together, as little as needed to end where the design ends them.
        const double destra = SinistraAvvisi + LarghezzaAvvisi;
        // Worked: destra is 8055. A caption 5000 wide gives min(3480, 3055) = 3055, while one 4000
        // wide keeps 3480, so the labels never move right of the design.
        const double sinistra =
            std::min(SinistraAvvisi, destra - std::max(f_.Label7->Width(), f_.Label8->Width()));
        f_.Label7->setLeft(sinistra);
        f_.Label8->setLeft(sinistra);
    }

private:
    frmInSegni& f_;
};

}  // namespace

// Each line is followed by CR LF, and the empty entries make the blank lines between paragraphs.
QString TestoAiutoIngressi() {
    const char* righe[] = {
        "  Permette di calcolare quando un Pianeta sarà ad un certo grado della  Eclittica.  ",
        "",
        "  Oltre al calcolo degli Ingressi di Pianeti in Segni, questa funzione può essere usata ad es.  ",
        "  per trovare le Rivoluzioni  Planetarie.  ",
        "",
        "  E' necessario impostare JD Partenza, un giorno giuliano abbastanza vicino a quello",
        "  esatto. Più è vicino, più facile sarà il calcolo.",
        "",
        "  Esempio:",
        "  Si vuole sapere quando Mercurio, che ora è a 22g Scorpione, entrerà nel Sagittario.  ",
        "",
        "  Ora è il 26/10/1998. ",
        "  JD = 2451113. ",
        "  Longitudine di Mercurio = 232.1265 gradi decimali",
        "",
        "  Per la funzione Ingressi nei Segni impostiamo i seguenti dati: ",
        "  Pianeta Mercurio.  Bersaglio 240g decimali.  JD = 2451113 giorno giuliano di partenza.",
        "  Click su Avvio ricerca. ",
        "  Eseguiti i calcoli troviamo che Mercurio sarà a 0° Sagittario il 1/11/1998   h 16:58 ",
        "  Nella cornice JD Partenza i pulsanti TN, T, R, D, sono di aiuto. Premerli equivale a",
        "  digitare i giorni giuliani già calcolati.",
        "",
        "  Gli altri dati necessari al calcolo vengono automaticamente prelevati dal Tema Natale.",
        "",
    };
    QString testo;
    for (const char* r : righe) testo += QString::fromUtf8(r) + "\r\n";
    return testo;
}

// The only menu entry, the guide, runs the same help as Command3.
const MenuTable<frmInSegni>& frmInSegni::tabellaMenu() {
    using F = frmInSegni;
    static const MenuTable<F> menus = {
        {"mnuGuida", "&?", nullptr, &F::mnuGuida_Click},
    };
    return menus;
}

frmInSegni::frmInSegni() {
    setCaption(Titolo);
    buildMenuBar(*this, tabellaMenu());
    setClientSize(8235, 5115);
    ImageList1 = listaIconaVek(this);

    using F = frmInSegni;
    static const ControlProps uscita{.bold = false, .backColor = GrigioUscite};
    static const ControlProps uscitaNascosta{.visible = false, .bold = false, .backColor = GrigioUscite};
    // The grey output boxes have a hidden variant for the counters and the last Julian day. The
    // warnings size themselves to their captions, and Stazione measures that width.
    static const ControlProps avviso{.visible = false, .bold = false, .wordWrap = false, .autoSize = true};
    static const ControlTable<F> controlli = {
        {&F::Label10, "Label10", nullptr, "Inputs", {120, 120, 1095, 255}, EtichettaSuUnaRigaInGrassetto},
        {&F::Label2, "Label2", nullptr, "Grado Bersaglio", {240, 600, 1215, 255}, EtichettaSuUnaRiga},
        {&F::Text1, "Text1", nullptr, "", {1680, 600, 1215, 300},
         {.bold = false, .tip = "Separatore decimale:  virgola"}},
        {&F::Label1, "Label1", nullptr, "Pianeta", {3600, 360, 855, 255}, EtichettaSuUnaRiga},
        // 1455 twips wide in the design: too narrow for " Nodo Luna Nord!" in this font.
        {&F::List1, "List1", nullptr, "", {3480, 600, 1695, 1815},
         {.items = {std::begin(CorpiIngressi), std::end(CorpiIngressi)}}},

        {&F::Frame1, "Frame1", nullptr, "JD Partenza ", {120, 1200, 2850, 1215}},
        {&F::txtPartenza, "txtPartenza", "Frame1", "", {960, 360, 1815, 300},
         {.bold = false, .tip = "separatore decimale:  virgola"}},
        {&F::cmdTN, "cmdTN", "Frame1", "TN", {960, 750, 375, 375}, {.bold = false, .tip = "Tema Natale "}},
        {&F::cmdT, "cmdT", "Frame1", "T", {1440, 750, 375, 375}, {.bold = false, .tip = " Transito "}},
        {&F::cmdR, "cmdR", "Frame1", "R", {1920, 750, 375, 375}, {.bold = false, .tip = " Rivoluzione "}},
        {&F::cmdD, "cmdD", "Frame1", "D", {2400, 750, 375, 375}, {.bold = false, .tip = " Direzione "}},

        {&F::Command1, "Command1", nullptr, "&Avvio ricerca", {6960, 600, 1095, 375},
         {.bold = false, .isDefault = true}},
        {&F::Command2, "Command2", nullptr, "A&nnulla", {6960, 1320, 1095, 375}, {.bold = false, .cancel = true}},
        {&F::Command3, "Command3", nullptr, "&?", {6960, 2040, 1095, 375}, SenzaGrassetto},
        {&F::Line1, "Line1", nullptr, "", {100, 2640, 8160, 2640}},

        // The outputs; the station warnings, the counters, the last Julian
        // day and the result stay hidden until a station or a result.
        {&F::Label11, "Label11", nullptr, "Outputs", {120, 2880, 1095, 255}, EtichettaSuUnaRigaInGrassetto},
        {&F::Label7, "Label7", nullptr, CaptionLabel7, {SinistraAvvisi, 2880, LarghezzaAvvisi, 255}, avviso},
        {&F::Label8, "Label8", nullptr, CaptionLabel8, {SinistraAvvisi, 3120, LarghezzaAvvisi, 255}, avviso},
        {&F::Label4, "Label4", nullptr, "Giul Zero", {480, 3600, 735, 255}, EtichettaSuUnaRiga},
        {&F::Text3, "Text3", nullptr, "", {480, 3840, 1700, 300}, uscita},
        {&F::Text7, "Text7", nullptr, "", {120, 3840, 300, 300}, uscitaNascosta},
        {&F::Text8, "Text8", nullptr, "", {3480, 3840, 300, 300}, uscitaNascosta},
        {&F::Label9, "Label9", nullptr, "Giul ", {3840, 3600, 735, 255}, avviso},
        {&F::Text6, "Text6", nullptr, "", {3840, 3840, 1695, 300}, uscitaNascosta},
        {&F::Label6, "Label6", nullptr, "Giul Bersaglio", {6240, 3600, 960, 195}, EtichettaSuUnaRiga},
        {&F::Text5, "Text5", nullptr, "", {6240, 3840, 1815, 300}, uscita},
        {&F::Label5, "Label5", nullptr, "Longitudine Giul Bersaglio", {6240, 4320, 1830, 195}, EtichettaSuUnaRiga},
        {&F::Text4, "Text4", nullptr, "", {6240, 4560, 1815, 300}, uscita},
        // 12 points in the design; this font at 12 points would run into "&Calcola ".
        {&F::Label12, "Label12", nullptr, "Centro!  Calcolo posizione  >>", {120, 4560, 3615, 375},
         {.visible = false, .fontName = "MS Sans Serif", .fontSize = 10.5, .bold = true, .foreColor = RossoScuro}},
        {&F::Command4, "Command4", nullptr, "&Calcola ", {3840, 4540, 1695, 350}, {.visible = false, .bold = false}},
    };
    buildControls(*this, controlli);

    // The nine bodies stand in the list without scrolling.
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (CommandButton* b : {cmdTN, cmdT, cmdR, cmdD, Command1, Command2, Command3, Command4}) pulsanteSuUnaRiga(b);
    // Kept inside the window, ending with its box at the latest.
    Label5->setLeft(std::min(Label5->Left(), 6240 + 1815 - Label5->Width()));

    ON_EVENT(cmdTN, Click);
    ON_EVENT(cmdT, Click);
    ON_EVENT(cmdR, Click);
    ON_EVENT(cmdD, Click);
    ON_EVENT(Text1, LostFocus);
    ON_EVENT(txtPartenza, LostFocus);
    ON_EVENT(Command1, Click);
    ON_EVENT(Command2, Click);
    ON_EVENT(Command3, Click);
    ON_EVENT(Command4, Click);
}

// Restores the last target and found Julian day, rounded as the boxes show them.
void frmInSegni::Form_Load() {
    setIcon(ImageList1->ListImage(1));
    Text1->setTextFromStart(numeroGradi(GradoBersaglio));
    txtPartenza->setTextFromStart(numeroJD(JDTrovato));
}

// Each of the four buttons puts the Julian day of one chart slot into the start box. The search
// reads the rounded text back, not the unrounded value.
void frmInSegni::cmdTN_Click() { txtPartenza->setTextFromStart(numeroJD(JDdaTema(vek.Tema))); }
void frmInSegni::cmdT_Click() { txtPartenza->setTextFromStart(numeroJD(JDdaTema(vek.TemaTransito))); }
void frmInSegni::cmdR_Click() { txtPartenza->setTextFromStart(numeroJD(JDdaTema(vek.TemaRivoluzione))); }
void frmInSegni::cmdD_Click() { txtPartenza->setTextFromStart(numeroJD(JDdaTema(vek.TemaDirezione))); }

// An emptied box is reset to 0 rather than left blank. Command1_Click relies on this before
// reading.
void frmInSegni::Text1_LostFocus() {
    if (Text1->Text().isEmpty()) Text1->setText("0");
}

void frmInSegni::txtPartenza_LostFocus() {
    if (txtPartenza->Text().isEmpty()) txtPartenza->setText("0");
}

void frmInSegni::Command1_Click() {
    // The boxes as the focus leaving them for the button leaves them.
    Text1_LostFocus();
    txtPartenza_LostFocus();
    // ListIndex is negative when no body is chosen. Otherwise CodiceCorpoIngressi turns the row
    // into the body's code.
    if (List1->ListIndex() < 0) {
        MsgBox("Attenzione!\rSelezionare un Pianeta", vbInformation, "Vek - Manca il Pianeta");
        return;
    }
    DatiIngressi dati;
    dati.codice = CodiceCorpoIngressi(List1->ListIndex());
    try {
        // Each read throws CasellaRifiutata naming its box. The first refusal stops the remaining
        // reads and the check.
        dati.bersaglio = LeggiCasella(CasellaRicerca::GradoBersaglio, textOf(Text1), false);
        dati.jdPartenza = LeggiCasella(CasellaRicerca::JDPartenza, textOf(txtPartenza), false);
        // A start whose date leaves the program's years is refused like a
        // box that holds no number.
        ControllaMomentoCasella(CasellaRicerca::JDPartenza, dati.jdPartenza, 0);
    } catch (const CasellaRifiutata<CasellaRicerca>& r) {
        // The warning carries the window's title and points at Text1 or txtPartenza. The search
        // does not start.
        AvvisaRifiuto(r.sotto(Titolo), [this](CasellaRicerca c) -> TextBox* {
            switch (c) {
                case CasellaRicerca::GradoBersaglio: return Text1;
                case CasellaRicerca::JDPartenza: return txtPartenza;
            }
            return nullptr;
        });
        return;
    }

    // What an earlier search showed does not describe this one.
    for (QWidget* w : std::initializer_list<QWidget*>{Label12, Command4, Label7, Label8, Label9, Text7, Text8, Text6})
        w->setVisible(false);
    // A previous success gave the default to Command4, so it is taken back here.
    Command1->setDefault(true);  // Enter searches again

    RisultatoIngressi esito;
    try {
        // A DbError stops the search and shows its message. Whatever the outputs received before
        // it stays shown.
        TabellaPinS tabella;
        UsciteFinestra uscite(*this);
        esito = IngressiPinS(dati, tabella, uscite);
    } catch (const DbError& err) {
        MsgBox(QString::fromUtf8(err.what()), vbCritical, Titolo);
        return;
    }
    // Only a found moment is checked, using the day and time read from vek.TemaX after the search.
    // An out-of-range moment is not stored, and Command4 stays hidden.
    const std::optional<DataOraNonValida> trovatoFuori =
        esito.trovato ? controllaMomento(vek.TemaX.Day, vek.TemaX.OraL) : std::nullopt;
    if (trovatoFuori) {
        // Found beyond the last (or before the first) of the program's years.
        MsgBox(QString::fromStdString(trovatoFuori->motivo), vbExclamation, Titolo);
    } else if (esito.trovato) {
        // These are stored only on success, so the next opening starts from this target and this
        // moment.
        GradoBersaglio = esito.bersaglio;
        JDTrovato = esito.jd;
        Label12->setVisible(true);
        Command4->setVisible(true);
        Command4->setDefault(true);  // Enter takes the moment found
    } else if (!esito.testo.empty()) {
        MsgBox(QString::fromStdString(esito.testo), vbCritical, QString::fromStdString(esito.titolo));
    }
}

void frmInSegni::Command2_Click() { Unload(*this); }

// Sets the height and width of the help window and the position of its exit button.
void frmInSegni::Command3_Click() {
    OpzioniAiuto o;
    o.Altezza = 6500;
    o.Larghezza = 7000;
    o.EsciSinistra = 300;
    o.EsciCima = 5500;
    MostraAiuto("Vek - Aiuto Ingressi nei Segni", TestoAiutoIngressi(), o);
}

void frmInSegni::mnuGuida_Click() { Command3_Click(); }

// Confirms the found moment to the caller through avvio.DatiConfermati and then closes. JDTrovato
// stays set for the next opening.
void frmInSegni::Command4_Click() {
    avvio.DatiConfermati = true;
    Unload(*this);
}

}  // namespace orvandi
