/*
 * Drives the return window: the list, the degree box or the synodic angle box give the target, and
 * Command2 checks the typed number and starts the solar, tropical or synodic search named by its
 * Tag. Each search first runs PassoDati, which resets the result area, copies the natal slot
 * vek.Tema into vek.TemaX and shows the data-entry window modally. Only with the data confirmed
 * does it run the search of RicercheRitorni.h from vek.AnnoRivoluzione (and, for the lunar ones,
 * the month and day). A found instant is turned into a chart at the place's zone by NegliAnni,
 * then PassoRisultato or DueRitorni fills vek.TemaX and vek.JDRivoluzione and shows the buttons.
 * Command4 or Command5 confirms and closes.
 */
#include "7_events/frmCheRivoluzione.h"

#include <tuple>
#include <vector>

#include "1_calc/DataOraValida.h"
#include "3_shared/StatoAvvio.h"
#include "3_shared/frmHelp.h"
#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "3_shared/DisegniVek.h"
#include "5_birth/frmInDatiVek.h"
#include "3_shared/ControlliFinestre.h"
#include "3_shared/AvvisoCasella.h"
#include "7_events/FinestraRitorni.h"
#include "7_events/ImmaginiRitorni.h"
#include "7_events/JDdaTema.h"
#include "7_events/RicercheRitorni.h"
#include "3_shared/SuffissoNomeTema.h"
#include "3_shared/StatoVek.h"
#include "7_events/CaselleNumeriche.h"

namespace orvandi {

namespace {

// The boxes a search reads: the degree (Text1) and the synodic angle
// (Text3Sin).
enum class CasellaRitorno { Grado, Angolo };
// The name of a box of a refused entry; the empty string after the switch is only reached by a
// value outside the two enumerators.
const char* nomeCasella(CasellaRitorno casella) {
    switch (casella) {
        case CasellaRitorno::Grado: return "Grado";
        case CasellaRitorno::Angolo: return "Angolo";
    }
    return "";
}

// The design state of the result area.
constexpr const char* MessaggioTrovato = "ok! Trovato  JD. Calcolo  della  posizione";
constexpr const char* MessaggioDueRitorni =
    "Sono state trovate in questo mese 2 rivoluzioni Lunari Tropiche. Scegliere tra:";
// Set on Label5 by DueRitorni and cleared by RipristinaRisultato; Command4_Click reads it to tell
// that its button holds the first of two returns.
constexpr const char* TagDueRitorni = "2RivTropiche";
// Design tops and heights, in twips, that RipristinaRisultato puts back after DueRitorni moved
// Label5, Command4 and Command5 to fit two dates.
constexpr double CimaLabel5 = 6045, CimaCommand4 = 6000, AltezzaCommand4 = 360;
constexpr double CimaCommand5 = 6480, AltezzaCommand5 = 195;
constexpr const char* TestoCalcola = "&Calcola >>";

constexpr VbColor RossoScuro = 0x0000C0;
constexpr VbColor TitoloLunare = 0xC0FFFF;  // light yellow over the Moon
constexpr const char* SuggerimentoVirgola = "Separatore decimale:  virgola";

}  // namespace

frmCheRivoluzione::frmCheRivoluzione() {
    setCaption("Vek - Rivoluzioni Solari");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setClientSize(7575, 6600);

    ImageList1 = listaIconaVek(this, "IconaUrano");

    using F = frmCheRivoluzione;
    static const ControlTable<F> controlli = {
        {&F::Label7, "Label7", nullptr, "Ritorno Su:", {240, 120, 1200, 195}},
        {&F::List1, "List1", nullptr, "", {120, 360, 2055, 4740},
         {.items = {ElencoBersagli.begin(), ElencoBersagli.end()}}},
        {&F::Label1, "Label1", nullptr, "Pianeti", {2400, 1440, 615, 195}},
        {&F::Label2, "Label2", nullptr, "Case", {2400, 3600, 615, 195}},
        // Brackets joining each half of the list to its heading.
        {&F::Line1, "Line1", nullptr, "", {2280, 420, 2280, 2460}},
        {&F::Line2, "Line2", nullptr, "", {2220, 420, 2280, 420}},
        {&F::Line3, "Line3", nullptr, "", {2220, 2460, 2280, 2460}},
        {&F::Line4, "Line4", nullptr, "", {2280, 1537, 2385, 1537}},
        {&F::Line5, "Line5", nullptr, "", {2280, 2580, 2280, 4620}},
        {&F::Line6, "Line6", nullptr, "", {2220, 2580, 2280, 2580}},
        {&F::Line8, "Line8", nullptr, "", {2220, 4620, 2280, 4620}},
        {&F::Line9, "Line9", nullptr, "", {2280, 3697, 2385, 3697}},
        {&F::Line7, "Line7", nullptr, "", {3000, 5280, 7455, 5280}},
        {&F::Line10, "Line10", nullptr, "", {120, 5130, 2175, 5130}},
        {&F::Label3, "Label3", nullptr, "Inserire il grado:", {240, 5160, 1695, 255}, {.enabled = false}},
        {&F::Text1, "Text1", nullptr, "", {120, 5400, 2055, 300},
         {.enabled = false, .backColor = vbButtonFace, .tip = SuggerimentoVirgola}},
        {&F::Picture1, "Picture1", nullptr, "", {3000, 360, 4455, 4815}},
        {&F::Label4, "Label4", "Picture1",
         "Il ritorno del SOLE può essere calcolato in qualsiasi punto della Eclittica. Selezionare un "
         "elemento della lista     (Es.  Sole), o scrivere  il grado desiderato (Es.  115,3568). ",
         {240, 2160, 3975, 1095}},
        {&F::Label6, "Label6", "Picture1", "Lunare  ", {1200, 1200, 2295, 375},
         {.visible = false, .fontSize = 9.75, .bold = true, .foreColor = TitoloLunare}},
        {&F::Frame2Sin, "Frame2Sin", nullptr, "Angolo Luna  --> Sole ", {120, 3000, 2655, 1455}, {.visible = false}},
        {&F::Check1Sin, "Check1Sin", "Frame2Sin", "  Angolo di Nascita", {480, 450, 2055, 255}},
        {&F::Text3Sin, "Text3Sin", "Frame2Sin", "", {190, 840, 795, 300}, {.tip = SuggerimentoVirgola}},
        {&F::Label2Sin, "Label2Sin", "Frame2Sin", "Angolo   qualsiasi", {1080, 885, 1500, 255}, {.wordWrap = false}},
        {&F::Label1Sin, "Label1Sin", nullptr,
         "Calcola QUANDO si forma un prefissato angolo Dalla Luna  Al Sole. Fasi Lunari." + QString(57, ' ') +
             "L'angolo si conta nel verso dei Segni o antiorario." + QString(50, ' ') +
             "Ampiezza dell'angolo a piacere." + QString(67, ' ') + "Inserire l' Angolo ",
         {120, 240, 2655, 2535}, {.visible = false}},
        {&F::Label38, "Label38", nullptr, "Label38", {120, 5280, 1440, 495}, {.visible = false}},
        {&F::Text2, "Text2", nullptr, "", {120, 6000, 2055, 300}, {.visible = false, .backColor = vbButtonFace}},
        // The result area; RipristinaRisultato below gives it its design state.
        {&F::Label5, "Label5", nullptr, "", {2400, CimaLabel5, 3615, 420}, {.foreColor = RossoScuro}},
        {&F::Command1, "Command1", nullptr, "&Annulla", {4560, 5400, 1335, 360}, {.cancel = true}},
        {&F::Command3, "Command3", nullptr, "&?", {3000, 5400, 1335, 360}},
        {&F::Command2, "Command2", nullptr, "&Input Dati >>", {6120, 5400, 1335, 360}},
        {&F::Command4, "Command4", nullptr, "", {6120, CimaCommand4, 1335, AltezzaCommand4}},
        {&F::Command5, "Command5", nullptr, "", {6120, CimaCommand5, 1335, AltezzaCommand5}},
    };
    buildControls(*this, controlli);

    // As the old list boxes: no scroll bar sideways (a bar would take the
    // last of the 24 rows that fill the height). This system's font draws
    // the last entry wider than the list: condensed while needed, so that
    // every entry stands whole.
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    elencoIntero(List1, List1->font());
    // The Sun drawing is sized in pixels from the picture box's size in twips, so it fills the box
    // exactly.
    Picture1->setPicture(disegnoSole(twipsToPixels(4455), twipsToPixels(4815)));
    pulsanteSuUnaRiga(Command2);
    // The result area starts hidden, with Command2 as the Enter button.
    RipristinaRisultato();

    ON_EVENT(Command1, Click);
    ON_EVENT(Command2, Click);
    ON_EVENT(Command3, Click);
    ON_EVENT(Command4, Click);
    ON_EVENT(Command5, Click);
    ON_EVENT(List1, Click);
    ON_EVENT(Text1, LostFocus);
    ON_EVENT(Check1Sin, Click);
    ON_EVENT(Text3Sin, GotFocus);
    ON_EVENT(Text3Sin, LostFocus);
}

void frmCheRivoluzione::Command1_Click() { Unload(*this); }

void frmCheRivoluzione::Command2_Click() {
    // A typed degree or angle that is no number is refused, not searched as 0.
    const ModoRitorno modo = modoDaTag(Command2->Tag());
    // The degree box is checked only for the solar or tropical kind with the free-degree entry
    // chosen, and the angle box only for the synodic kind with the natal angle unchecked; other
    // choices never read these boxes here.
    const bool grado = (modo == ModoRitorno::Solare || modo == ModoRitorno::LunareTropico) &&
                       List1->ListIndex() == IndiceGradoQualsiasi;
    const bool angolo = modo == ModoRitorno::LunareSinodico && Check1Sin->Value() != vbChecked;
    try {
        if (grado) LeggiCasella(CasellaRitorno::Grado, textOf(Text1), true);
        if (angolo) LeggiCasella(CasellaRitorno::Angolo, textOf(Text3Sin), true);
    } catch (const CasellaRifiutata<CasellaRitorno>& r) {
        AvvisaRifiuto(r.sotto(Caption().toStdString()), [this](CasellaRitorno c) -> TextBox* {
            switch (c) {
                case CasellaRitorno::Grado: return Text1;
                case CasellaRitorno::Angolo: return Text3Sin;
            }
            return nullptr;
        });
        return;
    }
    // The synodic kind reads its angle inside RivLunSin, so only the two longitude searches read
    // Bersaglio first; Nessuno, a tag naming no kind, does nothing.
    switch (modo) {
        case ModoRitorno::Solare:
            LeggiBersaglio();
            RivSol();
            break;
        case ModoRitorno::LunareTropico:
            LeggiBersaglio();
            RivLunTro();
            break;
        case ModoRitorno::LunareSinodico: RivLunSin(); break;
        case ModoRitorno::Nessuno: break;
    }
}

void frmCheRivoluzione::Command3_Click() {
    const ModoRitorno modo = modoDaTag(Command2->Tag());
    // With no kind chosen there is no help to show.
    if (modo == ModoRitorno::Nessuno) return;
    const AiutoRitorno aiuto = aiutoRitorno(modo);
    OpzioniAiuto opzioni;
    opzioni.Altezza = aiuto.altezza;
    opzioni.Larghezza = aiuto.larghezza;
    opzioni.EsciSinistra = 300;
    opzioni.EsciCima = aiuto.esciCima;
    MostraAiuto(aiuto.titolo, aiuto.testo, opzioni);
}

void frmCheRivoluzione::Command4_Click() {
    // With two returns on show Command4 carries the first one's date, so the first chart and
    // instant saved by DueRitorni replace the second ones; otherwise the single result already in
    // vek.TemaX is accepted as it stands.
    if (Label5->Tag() == TagDueRitorni) {
        vek.TemaX = vek.TemaRivLunare2;
        vek.JDRivoluzione = vek.JDRivLunare2;
    }
    avvio.DatiConfermati = true;
    Unload(*this);
}

// Command5 only appears with two returns and carries the second one, already in vek.TemaX and
// vek.JDRivoluzione.
void frmCheRivoluzione::Command5_Click() {
    avvio.DatiConfermati = true;
    Unload(*this);
}

void frmCheRivoluzione::List1_Click() {
    // The degree box is open only for the free-degree entry; any other entry takes its longitude
    // from the list.
    const bool grado = List1->ListIndex() == IndiceGradoQualsiasi;
    Label3->setEnabled(grado);
    Text1->setEnabled(grado);
    Text1->setBackColor(grado ? vbWindowBackground : vbButtonFace);
}

void frmCheRivoluzione::Text1_LostFocus() {
    // An emptied box reads as 0, so a cleared degree is searched as 0 rather than refused by
    // Command2.
    if (Text1->Text().isEmpty()) Text1->setText("0");
}

// Choosing the natal angle empties the typed one.
void frmCheRivoluzione::Check1Sin_Click() { Text3Sin->setText(""); }

// Entering the angle box unchecks the natal angle, so the typed value is the one used.
void frmCheRivoluzione::Text3Sin_GotFocus() { Check1Sin->setValue(vbUnchecked); }

void frmCheRivoluzione::Text3Sin_LostFocus() {
    if (Text3Sin->Text().isEmpty()) Text3Sin->setText("0");
}

void frmCheRivoluzione::LeggiBersaglio() {
    // The target longitude from the list entry, the degree box text and the natal positions in
    // vek.PosTema.
    Bersaglio = BersaglioDaElenco(List1->ListIndex(), Text1->Text(), vek.PosTema);
}

void frmCheRivoluzione::RipristinaRisultato() {
    // Each search shows only its own result: nothing of an earlier one
    // (its message, its dates, the chart its buttons would accept) stays
    // past the next data step.
    Label5->setCaption(MessaggioTrovato);
    Label5->setTop(CimaLabel5);
    // An empty tag keeps Command4 from swapping in a first return left over from an earlier
    // search.
    Label5->setTag("");
    Label5->setVisible(false);
    Command4->setCaption(TestoCalcola);
    Command4->setTop(CimaCommand4);
    Command4->setHeight(AltezzaCommand4);
    Command4->setVisible(false);
    Command5->setCaption("");
    Command5->setTop(CimaCommand5);
    Command5->setHeight(AltezzaCommand5);
    Command5->setVisible(false);
    Command2->setDefault(true);  // Enter asks for the data
}

// True only when the data window was confirmed; the flag is cleared at once so that the next
// window again starts unconfirmed.
bool frmCheRivoluzione::PassoDati(ModoRitorno modo, const QString& didascalia) {
    RipristinaRisultato();
    // vek.TemaX starts from the natal chart, so the lunar searches take its place (Lon, Lat) and
    // the found charts keep its name, suffixed below.
    vek.TemaX = vek.Tema;
    if (modo != ModoRitorno::Solare) {
        // The data-entry window shows day 1 of the natal month.
        float anno, mese, giorno;
        DataDaGiuliano(vek.Tema.Day, anno, mese, giorno);
        vek.TemaX.Day = GiornoGiuliano(anno, mese, 1);
    }
    const SuffissoRitorno suffisso = suffissoRitorno(modo, vek.TipoLuna);
    SuffissoNomeTema(vek.TemaX.Nome, suffisso.testo, suffisso.posizione);

    // The data-entry window in its return-input mode: of the date and time
    // only the year (solar) or the month and year (lunar) stay open.
    frmInDatiVek& dati = forms::get<frmInDatiVek>();
    // The Tag tells the data window whether a solar or a lunar return opened it.
    dati.Command4->setTag(modo == ModoRitorno::Solare ? "daRivSol" : "daRivLun");
    dati.setCaption(didascalia);
    dati.Frame2->setCaption(didascaliaDataDati(modo));
    std::vector<TextBox*> chiuse{dati.Text3, dati.Text6, dati.Text7, dati.Text22, dati.Text23};
    // The solar search needs one more box closed than the lunar ones, which also keep the month
    // open.
    if (modo == ModoRitorno::Solare) chiuse.push_back(dati.Text4);
    for (TextBox* casella : chiuse) {
        casella->setEnabled(false);
        casella->setBackColor(vbButtonFace);
    }
    dati.Show(vbModal);

    if (!avvio.DatiConfermati) {
        // A cancelled window leaves vek.TemaX empty, so no half-filled chart remains as a result.
        vek.TemaX = TemaVuoto;
        return false;
    }
    avvio.DatiConfermati = false;
    return true;
}

void frmCheRivoluzione::PassoRisultato(double jd, const TipoTema& tema) {
    // The exact instant is kept here; the rounded one only shows in Text2.
    vek.JDRivoluzione = jd;
    vek.TemaX = tema;
    Label5->setVisible(true);
    Command4->setVisible(true);
    // Enter now accepts the return found through Command4.
    Command4->setDefault(true);  // Enter takes the return found
}

void frmCheRivoluzione::DueRitorni(double jdPrimo, const TipoTema& primo, double jdSecondo,
                                   const TipoTema& secondo) {
    // The first return waits in TemaRivLunare2 and JDRivLunare2 until Command4 takes it; the
    // second is already in place as what Command5 accepts.
    vek.TemaRivLunare2 = primo;
    vek.JDRivLunare2 = jdPrimo;
    vek.TemaX = secondo;
    vek.JDRivoluzione = jdSecondo;

    Label5->setCaption(MessaggioDueRitorni);
    // The label and both buttons move and shrink so that the two dates stand one under the other.
    Label5->setTop(5925);
    Label5->setVisible(true);
    Command4->setTop(5880);
    Command4->setHeight(285);
    Command4->setCaption(dataBreve(jdPrimo));
    Command4->setVisible(true);
    Command5->setTop(6240);
    Command5->setHeight(285);
    Command5->setCaption(dataBreve(jdSecondo));
    Command5->setVisible(true);
    // Enter no longer reopens the data step.
    Command2->setDefault(false);  // one of the two is the user's to choose
    Label5->setTag(TagDueRitorni);
}

void frmCheRivoluzione::RicercaFallita(const char* procedura) {
    // The procedure's name goes into the critical box's title; the result area stays as PassoDati
    // reset it.
    MsgBox(testoErroreRicerca(), vbOKOnly + vbCritical, titoloErroreRicerca(procedura));
}

std::optional<TipoTema> frmCheRivoluzione::NegliAnni(double jd) {
    // Built on a copy, so a refused moment leaves vek.TemaX untouched.
    TipoTema x = vek.TemaX;
    DataDaJDNelLuogo(x, jd, avvio.PercorsoDB.toStdString());
    // A moment whose date or time controllaMomento rejects is reported with its reason and yields
    // no chart; every caller then stops without showing a result.
    const std::optional<DataOraNonValida> fuori = controllaMomento(x.Day, x.OraL);
    if (!fuori) return x;
    MsgBox(QString::fromStdString(fuori->motivo), vbOKOnly + vbExclamation, Caption());
    return std::nullopt;
}

void frmCheRivoluzione::MostraJD(double jd) {
    Text2->setVisible(true);
    // Rounded as shown; JDRivoluzione keeps the instant found.
    Text2->setText(roundedNumber(jd, DecimaliJD));
}

void frmCheRivoluzione::RivSol() {
    const QString didascalia =
        didascaliaDati(ModoRitorno::Solare, List1->ListIndex(), List1->Text(), Bersaglio);
    if (!PassoDati(ModoRitorno::Solare, didascalia)) return;
    // The search's window is that year with a month on either side, so a failure here means no
    // return was reached inside it.
    const RisultatoRicerca r = RitornoSolare(vek.AnnoRivoluzione, Bersaglio);
    if (!r.trovato()) {
        RicercaFallita("RivSol");
        return;
    }
    const std::optional<TipoTema> tema = NegliAnni(r.JD);
    if (!tema) return;
    PassoRisultato(r.JD, *tema);
    float anno, mese, giorno;
    DataDaGiuliano(r.JD, anno, mese, giorno);
    // The calendar year of the return found replaces the year the search started from.
    vek.AnnoRivoluzione = anno;
}

void frmCheRivoluzione::RivLunTro() {
    const QString didascalia =
        didascaliaDati(ModoRitorno::LunareTropico, List1->ListIndex(), List1->Text(), Bersaglio);
    if (!PassoDati(ModoRitorno::LunareTropico, didascalia)) return;
    // The start day is shown while the search runs and stays shown if it fails.
    MostraJD(GiornoGiuliano(vek.AnnoRivoluzione, vek.MeseRivoluzione, vek.GiornoRivoluzione));
    const RitorniTropici r =
        RitorniLunariTropici(vek.AnnoRivoluzione, vek.MeseRivoluzione, vek.GiornoRivoluzione, Bersaglio,
                             LunaRicerca{vek.TipoLuna, vek.TemaX.Lon, vek.TemaX.Lat});
    if (!r.trovato()) {
        RicercaFallita("RivLunTro");
        return;
    }
    // Both charts are built before anything is shown, so a refused second moment leaves the result
    // area as PassoDati reset it.
    const std::optional<TipoTema> primo = NegliAnni(r.JDPrimo);
    if (!primo) return;
    std::optional<TipoTema> secondo;
    // A second chart is needed only when both returns fall in the first one's month; otherwise
    // only the first is offered.
    if (r.DueNelMese) {
        secondo = NegliAnni(r.JDSecondo);
        if (!secondo) return;
    }
    MostraJD(r.SecondaRicerca ? r.JDSecondo : r.JDPrimo);
    if (r.DueNelMese)
        DueRitorni(r.JDPrimo, *primo, r.JDSecondo, *secondo);
    else
        PassoRisultato(r.JDPrimo, *primo);
}

void frmCheRivoluzione::RivLunSin() {
    const bool natale = Check1Sin->Value() == vbChecked;
    // The angle comes from the typed text, or from the natal positions when the natal angle is
    // checked.
    const double angolo = AngoloSinodico(natale, Text3Sin->Text(), vek.PosTema);
    if (!PassoDati(ModoRitorno::LunareSinodico, didascaliaDatiSinodica(vek.TipoLuna, natale, angolo))) return;
    // As in the tropical search, the start day is shown first and is replaced only by an instant
    // found.
    MostraJD(GiornoGiuliano(vek.AnnoRivoluzione, vek.MeseRivoluzione, vek.GiornoRivoluzione));
    const RisultatoRicerca r = RitornoLunareSinodico(vek.AnnoRivoluzione, vek.MeseRivoluzione,
                                                     vek.GiornoRivoluzione, angolo,
                                                     LunaRicerca{vek.TipoLuna, vek.TemaX.Lon, vek.TemaX.Lat});
    if (!r.trovato()) {
        RicercaFallita("RivLunSin");
        return;
    }
    const std::optional<TipoTema> tema = NegliAnni(r.JD);
    if (!tema) return;
    PassoRisultato(r.JD, *tema);
    MostraJD(r.JD);
}

}  // namespace orvandi
