#include "6_output/frmOutDati.h"

#include <QImage>
#include <algorithm>
#include <functional>

#include "3_shared/StatoAvvio.h"
#include "1_calc/Case.h"
#include "1_calc/Numbers.h"
#include "1_calc/Tema.h"
#include "3_shared/Porte.h"
#include "6_output/GlifoSimbolo.h"
#include "6_output/AvvisoPasso.h"
#include "6_output/PassoTempo.h"
#include "6_output/Ruote.h"
#include "6_output/TabellaPosizioni.h"
#include "6_output/frmDomicili.h"
#include "6_output/frmSelAspetti.h"
#include "2_platform/Clock.h"
#include "2_platform/ImageCanvas.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

namespace {

// The grid's column headers (before ";") and row headers (after it).
const char* const FormatoGriglia =
    "|Segno |Longitudine |R|Casa|<Declinazione   | A.R. (h m s)"
    "|A.Obl.(h m s) "
    "|Longitudine (Dec)|Latitudine (Dec)| A.R. (Dec.)"
    ";|Asce.|II|III|FC|V|VI|Disce.|VIII|IX|MC|XI|XII|"
    "Sole|Luna|Mercurio|Venere|Marte|Giove|Saturno|"
    "Urano|Nettuno|Plutone|Nodo L.|Lil.Media|Lil.Vera";

const char* const VociNodi[] = {
    " NESSUN Nodo Planetario",
    " TUTTI  i  Nodi Planetari",
    "    TUTTI  i  NodiNord",
    "    TUTTI  i  NodiSud",
};
const char* const PianetiNodi[] = {"Mercurio", "Venere", "Marte", "Giove", "Saturno", "Urano", "Nettuno", "Plutone"};

const char* const ChiaviPassi[] = {"UnSec", "UnMin", "UnOra", "UnDay", "UnMese", "UnYear", "DbPvs", "DbNext"};
const char* const SuggerimentiPassi[] = {"Secondi", "Minuti", "Ore",
                                         "Days",    "Mesi",   "Years",
                                         "Tema Precedente - Previous", "Tema Successivo - Next"};

// A 16-pixel picture drawn by `disegna` on a transparent background.
QPixmap icona(const std::function<void(Canvas&)>& disegna) { return drawnPicture(16, 16, Qt::transparent, disegna); }

// The window's icon: a small wheel with the Sun; then the pictures of the
// tool bar's buttons, keyed like them.
void disegnaImmagini(ImageList& lista) {
    lista.Add(icona([](Canvas& c) {
        c.setFillStyle(vbFSSolid);
        c.setFillColor(QBColor(15));
        c.Circle(112, 112, 105, QBColor(1));
        c.setFillStyle(vbFSTransparent);
        c.setCurrentX(22), c.setCurrentY(22);
        GlifoSole(c, 180, 22, 22, static_cast<float>(QBColor(12)));
    }));
    const char* const lettere[] = {"s", "m", "h", "g", "M", "A"};
    for (int i = 0; i < 6; ++i) {
        lista.Add(icona([&](Canvas& c) {
                      c.setFontName("MS Sans Serif");
                      c.setFontSize(9);
                      c.setFontBold(true);
                      c.setForeColor(QBColor(1));
                      const QString t = QString::fromLatin1(lettere[i]);
                      c.setCurrentX((240 - c.TextWidth(t)) / 2);
                      c.setCurrentY((240 - c.TextHeight(t)) / 2);
                      c.Print(t);
                  }),
                  ChiaviPassi[i]);
    }
    // Previous and next chart: a record card with an arrow.
    for (int i = 0; i < 2; ++i) {
        lista.Add(icona([&](Canvas& c) {
                      c.Line(15, 30, 225, 210, QBColor(8), LineBox::Box);
                      c.setFontName("Marlett");
                      c.setFontSize(9);
                      c.setForeColor(QBColor(4));
                      const QString t = i == 0 ? "3" : "4";
                      c.setCurrentX((240 - c.TextWidth(t)) / 2);
                      c.setCurrentY((240 - c.TextHeight(t)) / 2);
                      c.Print(t);
                  }),
                  ChiaviPassi[6 + i]);
    }
}

void caricaImmagini(ImageList& lista) {
    static const std::vector<ImageList::Entry> disegnate = ImageList::Drawn(disegnaImmagini);  // once (ImageList.h)
    lista.Add(disegnate);
}

}  // namespace

void frmOutDati::resetCampi() {
    ModoRuota = 0;
    AngoloRuota = 0;
    AngoloRuotaAsc = 0;
    IstanteRotazione = 0;
    RigaArchi = 13;
    SegnalibroArchivio = SegnalibroTema{};
    SceltaNodi = 0;
}

frmOutDati::frmOutDati() {
    setCaption("Vek - Posizioni di ");
    creaMenu();
    setClientSize(10950, 7335);
    creaControlli();
    // The wheel fills the client area's height: the transit's tool bar has
    // a row of its own above it, so that the Ascendant's arrow and the
    // Midheaven's circle never run under it.
    placeAboveClient(Toolbar1);
}

const MenuTable<frmOutDati>& frmOutDati::tabellaMenu() {
    using F = frmOutDati;
    static const MenuTable<F> menus = {
        {"mnFile", "&File", nullptr, nullptr},
        {"mnuAsc", "RuotAscensionale", "mnFile", nullptr},
        {"mnuAR", "A. Rette ON / OFF ", "mnuAsc", &F::mnuAR_Click, &F::mnuAR},
        {"mnuAO", "A. Oblique ON / OFF", "mnuAsc", &F::mnuAO_Click, &F::mnuAO},
        {"spAscensioni", "-", "mnFile", nullptr},
        {"mnuAspS", "&Selezione  Aspetti e Orbita", "mnFile", &F::mnuAspS_Click},
        {"mnuAspDC", "&Disegna/Cancella  Aspetti", "mnFile", &F::mnuAspDC_Click, &F::mnuAspDC},
        {"mnuAspSp2", "-", "mnFile", nullptr},
        {"mnuDom", "D&omiciliazioni", "mnFile", &F::mnuDom_Click},
        {"spD", "-", "mnFile", nullptr},
        {"mnFilCarica", "Carica Tema da Archivio", "mnFile", nullptr},
        {"mnFilCPrecedente", "Tema Precedente", "mnFilCarica", &F::mnFilCPrecedente_Click},
        {"mnFilCSuccessivo", "Tema Successivo", "mnFilCarica", &F::mnFilCSuccessivo_Click},
        {"spCar", "-", "mnFile", nullptr},
        {"mnuAspE", "&Esci  ", "mnFile", &F::mnuAspE_Click},
        {"mnuRot", "&Rotazioni", nullptr, nullptr},
        {"mnuRotAri", "Arie&te a Sinistra", "mnuRot", &F::mnuRotAri_Click},
        {"mnuRotAsc", "&Ascendente a Sinistra", "mnuRot", &F::mnuRotAsc_Click},
        {"mnuRotQ", "Angolo &Qualsiasi", "mnuRot", &F::mnuRotQ_Click},
    };
    return menus;
}

void frmOutDati::creaMenu() {
    buildMenuBar(*this, tabellaMenu());
}

void frmOutDati::creaControlli() {
    ImageList1 = new ImageList(this, "ImageList1");
    caricaImmagini(*ImageList1);

    using F = frmOutDati;
    static const ControlTable<F> controlli = {
        {&F::MSFlexGrid1, "MSFlexGrid1", nullptr, "", {0, 480, 3200, 6105}},
        // Above the table, where no wheel ever reaches (the Midheaven's circle
        // turns through the window's upper right corner).
        {&F::comboNodi, "comboNodi", nullptr, "", {0, 120, 2590, 315},
         {.tip = " Scegli i Pianeti dei quali visualizzare sulla Ruota i Nodi Nord e Sud ", .style = 2}},
        {&F::Command1, "Command1", nullptr, "5", {7020, 3150, 420, 435},
         {.fontName = "Marlett", .tip = "Ruota in senso Orario"}},
        {&F::Command2, "Command2", nullptr, "6", {7020, 3690, 420, 435},
         {.fontName = "Marlett", .tip = "Ruota in senso AntiOrario"}},
        {&F::Command4, "Command4", nullptr, "Aggiorna ", {9480, 6550, 1335, 375},
         {.fontName = "MS Sans Serif", .bold = true, .tip = " Aggiorna gli Aspetti della Ruota "}},
        {&F::Command3, "Command3", nullptr, "&Esci ", {9480, 6960, 1335, 375}},
        // As wide as its text in this system's fonts: below.
        {&F::Label2, "Label2", nullptr, "archi di longitudine, Diff.Declinazione, Asp.Sferici", {0, 6600, 3855, 255},
         {.fontName = "MS Serif", .fontSize = 6.75, .bold = true, .wordWrap = false}},
        // The arcs take two lines, each whole: no wrapping, wide enough for
        // the longest names and numbers (the wheel's drawing starts further
        // right at this height), down to the window's bottom edge.
        {&F::Label1, "Label1", nullptr, "", {0, 6855, 5250, 480}, {.wordWrap = false}},
    };
    buildControls(*this, controlli);

    MSFlexGrid1->setRows(26);
    MSFlexGrid1->setCols(11);
    for (const char* voce : VociNodi) comboNodi->AddItem(voce);
    for (const char* pianeta : PianetiNodi) {
        comboNodi->AddItem(QString(" ") + pianeta);
        comboNodi->AddItem(QString("    ") + pianeta + "  NodoNord");
        comboNodi->AddItem(QString("    ") + pianeta + "  NodoSud");
    }
    // The text a few pixels in from the window's edge, which would cut the
    // first letter of this bold serif face, and the label as wide as that
    // takes.
    Label2->setIndent(4);
    Label2->setWidth(std::max(3855.0, pixelsToTwips(Label2->sizeHint().width())));

    Timer1 = new TimerControl(this, "Timer1");
    Timer1->setInterval(500);
    Timer1->setEnabled(false);
    Timer2 = new TimerControl(this, "Timer2");
    Timer2->setInterval(500);
    Timer2->setEnabled(false);

    ON_EVENT(MSFlexGrid1, PremiMouse);
    ON_EVENT(comboNodi, Click);
    ON_EVENT(Command1, MouseDown);
    ON_EVENT(Command1, MouseUp);
    ON_EVENT(Command2, MouseDown);
    ON_EVENT(Command2, MouseUp);
    ON_EVENT(Timer1, Timer);
    ON_EVENT(Timer2, Timer);
    ON_EVENT(Command4, Click);
    ON_EVENT(Command3, Click);

    creaBarraStrumenti();
}

void frmOutDati::creaBarraStrumenti() {
    Toolbar1 = new Toolbar(client(), "Toolbar1");
    Toolbar1->setImageList(ImageList1);
    // The date and time of the chart, the six units, the number of units,
    // the two archive steps.
    Toolbar1->AddButton(QString(), tbrPlaceholder).setWidth(2520);
    for (int i = 0; i < 6; ++i) Toolbar1->AddButton(ChiaviPassi[i]).setToolTipText(SuggerimentiPassi[i]);
    Toolbar1->AddButton(QString(), tbrPlaceholder).setWidth(1020);
    Toolbar1->AddButton(QString(), tbrSeparator);
    for (int i = 6; i < 8; ++i) Toolbar1->AddButton(ChiaviPassi[i]).setToolTipText(SuggerimentiPassi[i]);

    using F = frmOutDati;
    static const ControlTable<F> controlli = {
        {&F::txtQuando, "txtQuando", "Toolbar1", "", {45, 45, 2460, 330}},
        // In the tool bar's gap after the six units: their left follows the
        // buttons before the gap (below).
        {&F::txtTempi, "txtTempi", "Toolbar1", "1", {0, 45, 690, 330},
         {.tip = "Selezionare e premere uno dei pulsanti a dx "}},
        {&F::UpDown1, "UpDown1", "Toolbar1", "", {690, 45, 255, 330}},
    };
    buildControls(*this, controlli);
    txtTempi->setLeft(pixelsToTwips(Toolbar1->Buttons(8).x()) + 15);
    UpDown1->setLeft(txtTempi->Left() + 690);
    ON_EVENT(UpDown1, UpClick);
    ON_EVENT(UpDown1, DownClick);
    ON_EVENT(Toolbar1, ClickPulsante);
    Toolbar1->setVisible(false);
}

void frmOutDati::Form_Load() {
    setIcon(ImageList1->ListImage(1));
    client()->setAutoRedraw(true);
    MSFlexGrid1->setFormatString(FormatoGriglia);
    // The list shows the node choice kept from before (the wheel is drawn
    // once, by the fill below).
    caricamento_ = true;
    comboNodi->setListIndex(SceltaNodi);
    caricamento_ = false;
    Riempi();
}

void frmOutDati::Riempi() {
    impostaTema(vek.TemaX, vek.PosCorrente);
    if (vek.PosizioniDiTransito) {
        for (const char* chiave : ChiaviPassi) Toolbar1->Buttons(chiave).setImage(QString(chiave));
        Toolbar1->setVisible(true);
    } else {
        Toolbar1->setVisible(false);
    }
    ModoRuota = 0;
    mnuAR->setChecked(false);
    mnuAO->setChecked(false);
    Command1->setVisible(true);
    Command2->setVisible(true);
    mnuAspDC->setChecked(vek.AspettiInterni);
    RiempiTabellaPosizioni(tema_, pos_);
    DisegnaRuota(tema_, pos_);
    RigaArchi = 13;
    Label1->setCaption(" Fare Click su un Pianeta o su una Casa\r\n della Tabella");
    MostraQuando(tema_);
}

void frmOutDati::impostaTema(const TipoTema& tema, const TipoPosizioni& pos) {
    tema_ = tema;
    pos_ = pos;
    setCaption("Vek - Posizioni di " + tema_.Nome.str());
}

void frmOutDati::RiempiTabellaPosizioni(const TipoTema& tema, const TipoPosizioni& pos) {
    const TestiTabella testi = testiTabellaPosizioni(tema, pos);
    for (int riga = 1; riga <= RigheTabella; ++riga) {
        MSFlexGrid1->setRow(riga);
        for (int colonna = 1; colonna <= 10; ++colonna)
            if (const auto& t = testi(riga, colonna)) MSFlexGrid1->setTextMatrix(riga, colonna, QString::fromStdString(*t));
    }
    MSFlexGrid1->setRow(1);
    MSFlexGrid1->setCol(1);
}

void frmOutDati::MostraArchi(const TipoTema& tema, const TipoPosizioni& pos) {
    const int vecchia = RigaArchi;
    const int nuova = MSFlexGrid1->MouseRow();
    const std::string testo = testoArchi(puntiTabella(tema, pos), vecchia, nuova,
                                         MSFlexGrid1->TextMatrix(vecchia, 0).toStdString(),
                                         MSFlexGrid1->TextMatrix(nuova, 0).toStdString());
    Label1->setCaption(QString::fromStdString(testo));
    RigaArchi = static_cast<std::int16_t>(nuova);
}

void frmOutDati::RidisegnaRuota() {
    if (mnuAR->Checked() || mnuAO->Checked()) DisegnaRuotAscensionale();
    else DisegnaRuota(tema_, pos_);
}

void frmOutDati::AggiornAspetti() { Command4_Click(); }

OpzioniRuota frmOutDati::opzioniRuota() const {
    OpzioniRuota o;
    o.angolo = AngoloRuota;
    o.angoloAsc = AngoloRuotaAsc;
    o.modo = ModoRuota;
    o.sceltaNodi = SceltaNodi;
    o.modoColori = vek.ModoColori;
    o.tipoLilith = vek.TipoLilith;
    o.aspetti = vek.AspettiInterni;
    return o;
}

void frmOutDati::DisegnaRuota(const TipoTema& tema, const TipoPosizioni& pos) {
    orvandi::DisegnaRuota(canvas(), tema, pos, opzioniRuota());
}

void frmOutDati::DisegnaRuotAscensionale() {
    orvandi::DisegnaRuotAscensionale(canvas(), tema_, pos_, opzioniRuota());
}

void frmOutDati::MostraQuando(const TipoTema& tema) { txtQuando->setText(TestoQuando(tema)); }

void frmOutDati::comboNodi_Click() {
    const int indice = comboNodi->ListIndex();
    if (indice < 0) return;
    if (indice >= 25) {
        MsgBox("Calcolo dei Nodi di Plutone inattivo", vbInformation, "Vek - Info Nodi");
        comboNodi->setListIndex(SceltaNodi);  // runs this handler again with the kept choice
        return;
    }
    SceltaNodi = indice;
    if (!caricamento_) RidisegnaRuota();
}

void frmOutDati::Command4_Click() {
    if (vek.AspettiInterni) RidisegnaRuota();
}

void frmOutDati::mnuAspDC_Click() {
    vek.AspettiInterni = !vek.AspettiInterni;
    mnuAspDC->setChecked(!mnuAspDC->Checked());
    RidisegnaRuota();
}

void frmOutDati::mnuAspS_Click() {
    // The aspect window reads the chart of this window from both hand-over pairs.
    frmSelAspetti& aspetti = ApriSelAspetti(tema_, pos_);
    vek.SelAspettiDaOutDati = true;
    aspetti.RichiamoOutDati = [] {
        if (frmOutDati* f = forms::find<frmOutDati>()) f->AggiornAspetti();
    };
}

void frmOutDati::mnuDom_Click() { ApriDomicili(pos_, tema_.Nome); }

void frmOutDati::mnuAspE_Click() {
    SegnalibroArchivio = SegnalibroTema{SegnalibroTema::Nullo, {}, {}};
    Unload(*this);
}

void frmOutDati::Command3_Click() { mnuAspE_Click(); }

void frmOutDati::Form_Unload(int&) { vek.PosizioniDiTransito = false; }

void frmOutDati::MSFlexGrid1_PremiMouse(int Button, int, double, double) {
    const int riga = MSFlexGrid1->MouseRow();
    if (Button == vbLeftButton && MSFlexGrid1->MouseCol() == 0 && riga >= 1 && riga <= RigheTabella)
        MostraArchi(tema_, pos_);
}

// A press turns the wheel by one degree; while the button is held its
// timer goes on at 50 degrees per second of the time between the end of one
// drawing and the next tick.
void frmOutDati::Command1_MouseDown(int Button, int, double, double) {
    if (Button != vbLeftButton) return;
    AngoloRuota = AngoloRuota - 1;
    DisegnaRuota(tema_, pos_);
    IstanteRotazione = secondsSinceMidnight();
    Timer1->setEnabled(true);
}

void frmOutDati::Command1_MouseUp(int, int, double, double) { Timer1->setEnabled(false); }

void frmOutDati::Command2_MouseDown(int Button, int, double, double) {
    if (Button != vbLeftButton) return;
    AngoloRuota = AngoloRuota + 1;
    DisegnaRuota(tema_, pos_);
    IstanteRotazione = secondsSinceMidnight();
    Timer2->setEnabled(true);
}

void frmOutDati::Command2_MouseUp(int, int, double, double) { Timer2->setEnabled(false); }

void frmOutDati::passoRotazione(int verso) {
    double trascorso = secondsSinceMidnight() - IstanteRotazione;
    if (trascorso < 0) trascorso += 86400;  // the clock went past midnight
    AngoloRuota = static_cast<float>(AngoloRuota + verso * trascorso * 50);
    DisegnaRuota(tema_, pos_);
    IstanteRotazione = secondsSinceMidnight();
}

void frmOutDati::Timer1_Timer() { passoRotazione(-1); }

void frmOutDati::Timer2_Timer() { passoRotazione(1); }

void frmOutDati::mnuRotAri_Click() {
    AngoloRuota = 0;
    AngoloRuotaAsc = 0;
    RidisegnaRuota();
}

void frmOutDati::ascendenteASinistra() {
    const TipoCorpo& ascendente = pos_.Cuspidi(1);
    AngoloRuota = static_cast<float>(360 - ascendente.Longitudine);
    // An undefined right ascension leaves the ascensional rotation as it is.
    if (ascendente.AR.isNumber()) AngoloRuotaAsc = static_cast<float>(360 - 15 * ascendente.AR.number());
}

void frmOutDati::mnuRotAsc_Click() {
    ascendenteASinistra();
    RidisegnaRuota();
}

void frmOutDati::mnuRotQ_Click() {
    const QString titolo = "Vek - Angolo di rotazione della Ruota";
    const QString domanda = QString("Inserire l'angolo di rotazione voluto.") + "\r\n\r" +
                            "angoli  Negativi  ==> verso di rotazione  ORARIO" + "\r\n" +
                            "angoli   Positivi   ==> verso di rotazione  ANTIORARIO. " + "\r\n\r" +
                            "Il TextBox NON accetta espressioni." + "\r\n" + "Il separatore decimale é la VIRGOLA ";
    const std::optional<float> angolo = InputBoxNumber(domanda, titolo, QString::fromStdString(generalNumber(AngoloRuota)),
                                                       "L'angolo deve essere un numero, per esempio -12,5");
    if (!angolo) return;
    AngoloRuota = *angolo;
    AngoloRuotaAsc = *angolo;
    RidisegnaRuota();
}

// "A. Rette ON / OFF " and "A. Oblique ON / OFF": the ascensional wheel in
// one mode, the other mode, or back to the ecliptic wheel; the rotation
// buttons show only on the ecliptic wheel.
void frmOutDati::cambiaModo(MenuItem* voce, MenuItem* altra, std::int32_t modo) {
    if (voce->Checked()) {
        voce->setChecked(false);
        ModoRuota = 0;
        Command1->setVisible(true);
        Command2->setVisible(true);
        DisegnaRuota(tema_, pos_);
    } else {
        voce->setChecked(true);
        ModoRuota = modo;
        altra->setChecked(false);
        Command1->setVisible(false);
        Command2->setVisible(false);
        DisegnaRuotAscensionale();
    }
}

void frmOutDati::mnuAR_Click() { cambiaModo(mnuAR, mnuAO, 1); }

void frmOutDati::mnuAO_Click() { cambiaModo(mnuAO, mnuAR, 2); }

void frmOutDati::mnFilCPrecedente_Click() { passoArchivio(VersoArchivio::Precedente); }

void frmOutDati::mnFilCSuccessivo_Click() { passoArchivio(VersoArchivio::Successivo); }

// The chart before or after the one shown: computed, shown with the
// Ascendant on the left. The menu's slots are not touched.
void frmOutDati::passoArchivio(VersoArchivio verso) {
    const EsitoPassoArchivio esito = PassoArchivio(verso, avvio.NomeArchivio.toStdString(),
                                                   avvio.PercorsoDB.toStdString(), tema_, SegnalibroArchivio);
    if (esito.segnalibro) SegnalibroArchivio = *esito.segnalibro;
    if (!esito.tema) {
        MsgBox(esito.testo, esito.stile, esito.titolo);
        return;
    }
    const TipoPosizioni pos = PosizioniTema(*esito.tema, vek.TipoLuna);
    vek.TemaX = *esito.tema;
    vek.PosCorrente = pos;
    impostaTema(*esito.tema, pos);
    RiempiTabellaPosizioni(tema_, pos_);
    ascendenteASinistra();
    RidisegnaRuota();
    MostraQuando(tema_);
}

// The arrows beside txtTempi step its count by one, as on the double wheel.
void frmOutDati::UpDown1_UpClick() {
    txtTempi->setText(QString::fromStdString(numeroPassiDopoFreccia(textOf(txtTempi), 1)));
}

void frmOutDati::UpDown1_DownClick() {
    txtTempi->setText(QString::fromStdString(numeroPassiDopoFreccia(textOf(txtTempi), -1)));
}

// A time step of the transit shown ("UnSec" ... "UnYear"), or an archive
// step ("DbPvs", "DbNext"). The step works on a copy: the transit slot, the
// current chart, the window and the menu's transit frame change together,
// once the stepped chart is computed.
void frmOutDati::Toolbar1_ClickPulsante(ToolbarButton& Button) {
    const QString chiave = Button.Key();
    if (chiave == "DbPvs") {
        mnFilCPrecedente_Click();
        return;
    }
    if (chiave == "DbNext") {
        mnFilCSuccessivo_Click();
        return;
    }
    const std::optional<double> n = PassiLetti(txtTempi, "Vek - Passo Temporale");
    if (!n) return;
    TipoTema tema = tema_;
    // At the new moment, the zone and summer time of the place then.
    if (!PassoEseguito(PassoTempoNelLuogo(tema, chiave.toStdString(), *n, avvio.PercorsoDB.toStdString()), txtTempi))
        return;
    const TipoPosizioni pos = PosizioniTema(tema, vek.TipoLuna);

    vek.TemaTransito = tema;
    vek.PosTransito = pos;
    vek.TemaX = tema;
    vek.PosCorrente = pos;
    impostaTema(tema, pos);
    RiempiTabellaPosizioni(tema_, pos_);
    RidisegnaRuota();
    RigaArchi = 13;
    MostraQuando(tema_);

    // The menu's transit frame; the transit is no longer the one saved.
    SlotRiscritto(1);
}

void ApriPosizioni(bool transito) {
    vek.PosizioniDiTransito = transito;
    const bool aperta = forms::isLoaded<frmOutDati>();
    frmOutDati& f = forms::get<frmOutDati>();
    if (aperta) f.Riempi();
    f.Show();
}

}  // namespace orvandi
