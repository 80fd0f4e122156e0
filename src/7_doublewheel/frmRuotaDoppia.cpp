/*
 * The double-wheel window builds its menu, tool bar, pictures and controls from static tables. It
 * then draws one of three wheels (plain, house coincidence or ascensional) from the shared chart
 * state in vek, through the options that opzioni() gathers. The mode k, kept as List2's tag,
 * selects which tool bar buttons appear and what they do. In mode 1 (transit) the unit buttons
 * step the transit's moment. In mode 2 (return) they relocate the return and fill the nearby-city
 * list beside the map. The fields AngoloRuota, AngoloRuotaAsc, ModoRuota, CaseEsterne and
 * CoincidenzaCase persist between drawings, and RidisegnaRuota uses them to choose which wheel to
 * draw again. ApriRuotaDoppia must run the calls in this order: check the slot, hand over the
 * charts, Riempi, ImpostaModo, draw, Show.
 */
#include "7_doublewheel/frmRuotaDoppia.h"

#include <QImage>
#include <algorithm>
#include <functional>

#include "3_shared/StatoAvvio.h"
#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "1_calc/Tema.h"
#include "3_shared/Porte.h"
#include "7_doublewheel/MappaMondo.h"
#include "7_doublewheel/Rilocazione.h"
#include "6_output/GlifoSimbolo.h"
#include "6_output/AvvisoPasso.h"
#include "6_output/PassoTempo.h"
#include "6_output/frmSelAspetti.h"
#include "2_platform/DbError.h"
#include "2_platform/ImageCanvas.h"
#include "2_platform/TextBox.h"
#include "2_platform/UpDown.h"
#include "3_shared/SlotVek.h"
#include "3_shared/StatoVek.h"
#include "3_shared/ControlliFinestre.h"

namespace orvandi {

namespace {

// Keys of the six time-step buttons, in tool bar order. The same index picks the tooltip in
// SuggerimentiPassi and the letter in LetterePassi, and each key also names its button's picture.
// In relocation mode "UnSec" and "UnMin" are repurposed as the east/west and north/south buttons.
const char* const ChiaviPassi[] = {"UnSec", "UnMin", "UnOra", "UnDay", "UnMese", "UnYear"};
const char* const SuggerimentiPassi[] = {" Secondi ", " Minuti ", " Ore ", " Days ", " Mesi ", " Years "};
const char* const LetterePassi[] = {"s", "mi", "h", "D", "Me", "Y"};
const QString SuggerimentoCaseTra = QStringLiteral("Cancella / Disegna  Case Transito");
const char* const SuggerimentoTempi = " Selezionare e premere uno dei pulsanti a dx ";

// Items of both planet lists. Item 0 is "TUTTI" and items 1 to 14 are the points, so the 15
// entries line up index by index with the filters that opzioni() copies into OpzioniRuotaDoppia.
const char* const VociPianeti[15] = {"TUTTI",  "Sole",    "Luna",   "Mercurio", "Venere",
                                      "Marte",  "Giove",   "Saturno", "Urano",   "Nettuno",
                                      "Plutone", "Nodo N.", "Lilith", "Ascend.", "MC"};


// Letters in bold black, centred.
std::function<void(Canvas&)> lettere(const QString& testo, double misura, double lato) {
    // Captures by value, so the returned drawer still holds the text and sizes after this call
    // returns. The text is centred on both axes: with side 240 and a text 100 wide, CurrentX is
    // (240 - 100) / 2 = 70.
    return [=](Canvas& c) {
        c.setFontName("MS Sans Serif");
        c.setFontSize(misura);
        c.setFontBold(true);
        c.setForeColor(0);
        c.setCurrentX((lato - c.TextWidth(testo)) / 2);
        c.setCurrentY((lato - c.TextHeight(testo)) / 2);
        c.Print(testo);
    };
}

// A double arrow across a 16-pixel square, horizontal or vertical.
std::function<void(Canvas&)> frecciaDoppia(bool orizzontale) {
    return [=](Canvas& c) {
        c.setDrawWidth(2);
        // For the vertical arrow the two coordinates of every point are swapped, so the same five
        // segments (a shaft from 30 to 210 at 120 and two heads) are mirrored across the diagonal.
        auto L = [&](double a1, double b1, double a2, double b2) {
            if (orizzontale) c.Line(a1, b1, a2, b2, 0);
            else c.Line(b1, a1, b2, a2, 0);
        };
        L(30, 120, 210, 120);
        L(30, 120, 90, 60);
        L(30, 120, 90, 180);
        L(210, 120, 150, 60);
        L(210, 120, 150, 180);
    };
}

// Backgrounds of the 16-pixel button pictures: grey for the arrows and step letters, pale yellow
// for the degree/prime unit pictures.
const QColor GrigioChiaro(0xD4, 0xD0, 0xC8);
const QColor GialloPallido(0xFF, 0xFF, 0xC0);

// Every picture is registered under a key. barraDiProgetto, ImpostaModo, GradiPrimiOnOff and
// Form_Load look them up by these keys, so renaming a key means changing it at each of those
// places.
void disegnaImmagini(ImageList& lista) {
    // A spanner: handle and an open ring.
    lista.Add(drawnPicture(32, 32, Qt::transparent,
                       [](Canvas& c) {
                           c.setDrawWidth(5);
                           c.Line(90, 390, 270, 210, QBColor(8));
                           c.setDrawWidth(4);
                           c.Circle(330, 150, 90, QBColor(8), 1.2, 0.4);  // open towards the upper right
                       }),
              "Chiave Inglese");
    lista.Add(drawnPicture(16, 16, GrigioChiaro, frecciaDoppia(true)), "EstOvest");
    lista.Add(drawnPicture(16, 16, GrigioChiaro, frecciaDoppia(false)), "NordSud");
    lista.Add(drawnPicture(16, 16, GialloPallido, lettere("g", 9, 240)), "UnG");
    lista.Add(drawnPicture(16, 16, GialloPallido, lettere("p", 9, 240)), "UnP");
    lista.Add(drawnPicture(11, 17, Qt::transparent,
                       [](Canvas& c) {
                           c.setCurrentX(0);
                           c.setCurrentY(45);
                           GlifoUrano(c, 165, 0, 45, static_cast<float>(QBColor(1)));
                       }),
              "IconaUrano");
    lista.Add(drawnPicture(32, 32, Qt::transparent,
                       [](Canvas& c) {
                           c.setFillStyle(vbFSSolid);
                           c.setFillColor(0);
                           c.Circle(240, 240, 180, 0);
                       }),
              "Luna Nuova");
    lista.Add(drawnPicture(32, 32, Qt::transparent,
                       [](Canvas& c) {
                           c.setDrawWidth(2);
                           c.Circle(240, 240, 180, 0);
                       }),
              "Luna Piena");
    lista.Add(drawnPicture(32, 32, Qt::transparent,
                       [](Canvas& c) {
                           c.setDrawWidth(2);
                           c.Circle(240, 240, 180, 0);
                           c.setFillStyle(vbFSSolid);
                           c.setFillColor(0);
                           c.Circle(240, 240, 180, 0, -Pi / 2, -3 * Pi / 2);  // the left half, filled
                       }),
              "Mezzaluna");
    lista.Add(drawnPicture(32, 32, Qt::transparent,
                       [](Canvas& c) {
                           // Walls, roof and door.
                           c.setDrawWidth(2);
                           c.setForeColor(QBColor(1));
                           c.Line(120, 240, 120, 420);
                           c.LineTo(360, 420);
                           c.LineTo(360, 240);
                           c.Line(60, 270, 240, 75);
                           c.LineTo(420, 270);
                           c.Line(210, 420, 210, 315);
                           c.LineTo(270, 315);
                           c.LineTo(270, 420);
                       }),
              "CaseTransito");
    // The two-letter labels "mi" and "Me" (indices 1 and 4) get size 7 instead of 9 so they fit in
    // the 16-pixel square like the one-letter ones.
    for (int i = 0; i < 6; ++i)
        lista.Add(drawnPicture(16, 16, GrigioChiaro, lettere(LetterePassi[i], i == 1 || i == 4 ? 7 : 9, 240)), ChiaviPassi[i]);
}

void caricaImmagini(ImageList& lista) {
    // Static, so the pictures are drawn once and every later window copies the same entries
    // instead of drawing them again.
    static const std::vector<ImageList::Entry> disegnate = ImageList::Drawn(disegnaImmagini);  // once (ImageList.h)
    lista.Add(disegnate);
}

}  // namespace

// Only the three rotations are zeroed; the aspect switches, the filters and CoincidenzaCase keep
// their values.
void frmRuotaDoppia::resetCampi() {
    AngoloRuota = 0;
    AngoloRuotaAsc = 0;
    AngoloRuotaEsterna = 0;
}

frmRuotaDoppia::frmRuotaDoppia() {
    setCaption(TitoloBaseRuotaDoppia);
    creaMenu();
    // Wide and high enough for every drawing whole: the outer chart's
    // glyphs and house numbers around the plain wheel, the coincidence
    // wheel's outer zodiac, the ascensional ring's outer chart; the tool bar
    // has a row of its own above the drawing.
    setClientSize(12000, 8300);
    // The controls are built after the client size is set, because Frame1's top is computed from
    // the 8300-twip height.
    creaControlli();
    // Gives the tool bar a row of its own, so the drawing's coordinates start below it.
    placeAboveClient(Toolbar1);
}

const MenuTable<frmRuotaDoppia>& frmRuotaDoppia::tabellaMenu() {
    using F = frmRuotaDoppia;
    // The cusp coincidences of house h.
    const auto casa = [](int h) { return [h](F& f) { f.DisegnaRuotaCoincidenzaCase(h); }; };
    // Each entry holds a key, a caption, the parent key, a handler and, where given, the member
    // that receives the created item (that is how mnuRascAR and the others are set). Entries
    // without a handler are submenus or "-" separators.
    static const MenuTable<F> menus = {
        {"mnuAsp", "&File", nullptr, nullptr},
        {"mnuRasc", "RuotAscensionale", "mnuAsp", nullptr},
        {"mnuRascAR", "A. Rette  ON / OFF", "mnuRasc", &F::mnuRascAR_Click, &F::mnuRascAR},
        {"mnuRascAO", "A. Oblique  ON / OFF", "mnuRasc", &F::mnuRascAO_Click, &F::mnuRascAO},
        {"spRasc", "-", "mnuAsp", nullptr},
        {"mnuAspSelezione", "&Selezione  Aspetti e Orbita", "mnuAsp", &F::mnuAspSelezione_Click},
        {"mnuAspDisegna", "&Disegna / Cancella aspetti", "mnuAsp", nullptr},
        {"mnuAspDisegnaInt", "&Interni", "mnuAspDisegna", &F::mnuAspDisegnaInt_Click, &F::mnuAspDisegnaInt},
        {"mnuAspDisegnaEst", "&Esterni", "mnuAspDisegna", &F::mnuAspDisegnaEst_Click, &F::mnuAspDisegnaEst},
        {"mnuAspDisegnaCmp", "&Comparati", "mnuAspDisegna", &F::mnuAspDisegnaCmp_Click, &F::mnuAspDisegnaCmp},
        {"mnuAspSp", "-", "mnuAsp", nullptr},
        {"mnuAspMirate", "Rivoluzioni &Rilocate On / Off", "mnuAsp", &F::mnuAspMirate_Click},
        {"mnuAspSp1", "-", "mnuAsp", nullptr},
        {"mnuAspEsci", "&Esci", "mnuAsp", &F::mnuAspEsci_Click},
        {"mnuRot", "&Rotazioni", nullptr, nullptr},
        {"mnuRotArieteSx", "Arie&te  a sinistra", "mnuRot", &F::mnuRotArieteSx_Click},
        {"mnuRotAscSx", "&Ascendente a sinistra", "mnuRot", nullptr},
        {"mnuRotAscSxINT", "tema  &Interno", "mnuRotAscSx", &F::mnuRotAscSxINT_Click},
        {"mnuRotAscSxEST", "tema  &Esterno", "mnuRotAscSx", &F::mnuRotAscSxEST_Click, &F::mnuRotAscSxEST},
        {"mnuRotQualsiasi", "Angolo  &Qualsiasi  (tema interno)", "mnuRot", &F::mnuRotQualsiasi_Click},
        {"spR1", "-", "mnuRot", nullptr},
        {"mnuArco", "Arco &Solare", "mnuRot", &F::mnuArco_Click},
        {"spR2", "-", "mnuRot", nullptr},
        {"mnFilZodiacali", "Zodiacali", "mnuRot", nullptr},
        {"MnuRCoinAsc", "A&scendenti", "mnFilZodiacali", casa(1)},
        {"mnFilZCasaII", "Casa II", "mnFilZodiacali", casa(2)},
        {"mnFilZCasaIII", "Casa III", "mnFilZodiacali", casa(3)},
        {"mnFilZCasaIV", "Casa IV", "mnFilZodiacali", casa(4)},
        {"mnFilZCasaV", "Casa V", "mnFilZodiacali", casa(5)},
        {"mnFilZCasaVI", "Casa VI", "mnFilZodiacali", casa(6)},
        {"mnFilZCasaVII", "Casa VII", "mnFilZodiacali", casa(7)},
        {"mnFilZCasaVIII", "CasaVIII", "mnFilZodiacali", casa(8)},
        {"mnFilZCasaIX", "Casa IX", "mnFilZodiacali", casa(9)},
        {"mnFilZMC", "MC", "mnFilZodiacali", casa(10)},
        {"mnFilZCasaXI", "Casa XI", "mnFilZodiacali", casa(11)},
        {"mnFilZCasaXII", "Casa XII", "mnFilZodiacali", casa(12)},
        {"mnuVarie", "&?", nullptr, nullptr},
    };
    return menus;
}

void frmRuotaDoppia::creaMenu() {
    buildMenuBar(*this, tabellaMenu());
}

void frmRuotaDoppia::creaControlli() {
    ImageList1 = new ImageList(this, "ImageList1");
    caricaImmagini(*ImageList1);
    creaBarraStrumenti();

    using F = frmRuotaDoppia;
    // Rectangles are left, top, width and height in twips. Frame1's top, 8300 - 3300 - 50 = 4950,
    // leaves it 50 above the client's bottom, and Form_Resize keeps that gap when the window is
    // resized.
    static const ControlTable<F> controlli = {
        // In the tool bar's gap; their left: piazzaTempi.
        {&F::txtTempi, "txtTempi", "Toolbar1", "1", {0, 45, 690, 330}, {.tip = SuggerimentoTempi}},
        {&F::UpDown1, "UpDown1", "Toolbar1", "", {690, 45, 255, 330}, {.tip = SuggerimentoTempi}},
        // Sized to their captions: no width or height given (-1).
        {&F::lbQuando, "lbQuando", nullptr, "", {2400, 555, -1, -1}, {.wordWrap = false, .autoSize = true}},
        {&F::Frame1, "Frame1", nullptr, " Comparati ", {50, 8300 - 3300 - 50, 2595, 3300}},
        {&F::Label1, "Label1", "Frame1", "Pianeti Interni", {60, 240, 1215, 225}},
        {&F::Label2, "Label2", "Frame1", "Pianeti Esterni", {1320, 240, 1215, 225}},
        {&F::List1, "List1", "Frame1", "", {60, 480, 1215, 2760},
         {.multiSelect = 1, .items = {std::begin(VociPianeti), std::end(VociPianeti)}}},
        {&F::List2, "List2", "Frame1", "", {1320, 480, 1215, 2760},
         {.multiSelect = 1, .items = {std::begin(VociPianeti), std::end(VociPianeti)}}},
        {&F::picFusi, "picFusi", nullptr, "", {0, 360, 5295, 2850}, {.border = 1}},
        // Wide enough for its caption in this system's font.
        {&F::cmdMirateOFF, "cmdMirateOFF", "picFusi", "Rilocate OFF", {60, 2520, 1455, 255},
         {.fontName = "Arial", .fontSize = 8.25}},
        {&F::lbCoord, "lbCoord", "picFusi", "", {2040, 2520, -1, -1},
         {.wordWrap = false, .autoSize = true, .backStyle = 1}},
        {&F::lstCityVicine, "lstCityVicine", nullptr, "", {0, 3240, 3975, 1230}},
        {&F::lbNeoIndici, "lbNeoIndici", nullptr, "Costruzione Nuovi Indici. Attendere...", {6960, 3240, 3135, 735},
         {.fontName = "MS Sans Serif", .fontSize = 13.5}},
    };
    buildControls(*this, controlli);
    // The world map is the picture of picFusi. AutoRedraw keeps the crosshair that
    // DisegnaMirinoFusi draws over it.
    picFusi->setPicture(MappaMondo());
    picFusi->setAutoRedraw(true);

    // Events are wired only after buildControls has created the controls they name.
    ON_EVENT(UpDown1, UpClick);
    ON_EVENT(UpDown1, DownClick);
    ON_EVENT(Toolbar1, ClickPulsante);
    ON_EVENT(List1, MouseUp);
    ON_EVENT(List2, MouseUp);
    ON_EVENT(cmdMirateOFF, Click);

    // Starts with every mode-specific control hidden; ImpostaModo later shows the ones its mode
    // needs.
    barraDiProgetto();
}

void frmRuotaDoppia::creaBarraStrumenti() {
    Toolbar1 = new Toolbar(client(), "Toolbar1");
    Toolbar1->setImageList(ImageList1);
    Toolbar1->AddButton("Ripristina");
    Toolbar1->AddButton("Interni", tbrCheck);
    Toolbar1->AddButton("Esterni", tbrCheck);
    Toolbar1->AddButton("Comparati", tbrCheck);
    Toolbar1->AddButton("CaseTra");
    // The 1020-twip gap holds txtTempi and UpDown1: 15 + 690 + 255 = 960 fits inside it.
    Toolbar1->AddButton(QString(), tbrPlaceholder).setWidth(1020);
    // The step buttons come after the gap, and piazzaTempi measures the gap from Buttons(6).
    for (const char* chiave : ChiaviPassi) Toolbar1->AddButton(chiave);
}

// Restores the look the controls had at creation. It runs again on every Riempi, so a reused
// window drops the previous mode's repurposed buttons and its relocation view before ImpostaModo
// sets up the new mode.
void frmRuotaDoppia::barraDiProgetto() {
    ToolbarButton& ripristina = Toolbar1->Buttons("Ripristina");
    ripristina.setImage(QString("Chiave Inglese"));
    ripristina.setToolTipText(" Aggiorna e Ripristina ");
    const char* const aspetti[3][3] = {{"Interni", "Luna Nuova", " Aspetti Interni "},
                                       {"Esterni", "Luna Piena", " Aspetti Esterni "},
                                       {"Comparati", "Mezzaluna", " Aspetti Comparati "}};
    for (const auto& a : aspetti) {
        Toolbar1->Buttons(a[0]).setImage(QString(a[1]));
        Toolbar1->Buttons(a[0]).setToolTipText(a[2]);
    }
    ToolbarButton& caseTra = Toolbar1->Buttons("CaseTra");
    // CaseTra's picture is set back here because the relocation mode replaces it with "UnG".
    caseTra.setImage(QString("CaseTransito"));
    caseTra.setToolTipText(SuggerimentoCaseTra);
    // The relocation mode keeps the unit ("UnG" or "UnP") in this tag, and GradiDelPasso reads it.
    // Emptying it keeps a transit window from inheriting a stale unit.
    caseTra.setTag("");
    caseTra.setVisible(false);
    for (int i = 0; i < 6; ++i) {
        ToolbarButton& b = Toolbar1->Buttons(ChiaviPassi[i]);
        // Each step button gets its own picture back, since the relocation mode puts the arrow
        // pictures on "UnSec" and "UnMin".
        b.setImage(QString(ChiaviPassi[i]));
        b.setToolTipText(SuggerimentiPassi[i]);
        b.setVisible(false);
    }
    txtTempi->setVisible(false);
    UpDown1->setVisible(false);
    piazzaTempi();
    picFusi->setVisible(false);
    lstCityVicine->setVisible(false);
    lbNeoIndici->setVisible(false);
}

// txtTempi and UpDown1 lie in the tool bar's gap, wherever the buttons before it put it.
void frmRuotaDoppia::piazzaTempi() {
    // The button's pixel position is converted to twips, and the 15-twip offset keeps txtTempi off
    // the gap's edge.
    const double x = pixelsToTwips(Toolbar1->Buttons(6).x());
    txtTempi->Move(x + 15, 45, 690, 330);
    UpDown1->Move(x + 15 + 690, 45, 255, 330);
}

void frmRuotaDoppia::Form_Load() {
    setIcon(ImageList1->ListImage("IconaUrano"));
    // AutoRedraw keeps the drawn wheel on the client when it is covered and uncovered.
    client()->setAutoRedraw(true);
    Riempi();
}

// Prepares the window for a freshly delivered pair of charts. ModoRuota is set to 0 and both
// ascensional items are unchecked, so the plain wheel is drawn. The rotations are not reset, and
// AngoloRuota and AngoloRuotaAsc carry over.
void frmRuotaDoppia::Riempi() {
    barraDiProgetto();
    lbQuando->setCaption("");
    // ApriRuotaDoppia sets NascondiCaseEsterne only while a transit loads, so a transit opens with
    // its houses hidden.
    CaseEsterne = !vek.NascondiCaseEsterne;
    CoincidenzaCase.fill(false);
    ModoRuota = 0;
    mnuRascAR->setChecked(false);
    mnuRascAO->setChecked(false);
    mnuRotAscSxEST->setChecked(false);
    AggiornaPulsantiAspetti();
    mnuAspDisegnaInt->setChecked(vek.AspettiInterni);
    mnuAspDisegnaEst->setChecked(vek.AspettiEsterni);
    mnuAspDisegnaCmp->setChecked(vek.AspettiComparati);
    // A list is given "TUTTI" only when nothing in it is selected; an existing selection is kept.
    for (ListBox* lista : {List1, List2})
        if (lista->SelCount() == 0) lista->setSelected(0, true);
    // The city list's height depends on whether Frame1 is visible, so piazzaCittaVicine must run
    // after Frame1's visibility is set.
    Frame1->setVisible(vek.AspettiComparati);
    piazzaCittaVicine();
    DisegnaRuotaDoppia();
}

// The slot's bar kind decides the tool bar. PassiTempo shows CaseTra and the six step buttons.
// Rilocazione repurposes CaseTra as the unit toggle (starting at "UnG"), "UnSec" as east/west and
// "UnMin" as north/south, and leaves the rest hidden. Invariata adds nothing.
void frmRuotaDoppia::ImpostaModo(int k) {
    const RuotaDoppiaSlot slot = ruotaDoppiaSlot(k);
    const BarraRuotaDoppia barra = slot.barra;
    setCaption(TitoloRuotaDoppia(k));
    // modo() reads this tag back, and every later tool bar action branches on it.
    List2->setTag(slot.tag);
    if (barra == BarraRuotaDoppia::PassiTempo) {
        Toolbar1->Buttons("CaseTra").setVisible(true);
        for (const char* chiave : ChiaviPassi) Toolbar1->Buttons(chiave).setVisible(true);
    } else if (barra == BarraRuotaDoppia::Rilocazione) {
        ToolbarButton& unita = Toolbar1->Buttons("CaseTra");
        unita.setImage(QString("UnG"));
        unita.setTag("UnG");
        unita.setToolTipText(SuggerimentoUnG);
        unita.setVisible(true);
        ToolbarButton& estOvest = Toolbar1->Buttons("UnSec");
        estOvest.setImage(QString("EstOvest"));
        estOvest.setToolTipText(SuggerimentoEstOvest);
        estOvest.setVisible(true);
        ToolbarButton& nordSud = Toolbar1->Buttons("UnMin");
        nordSud.setImage(QString("NordSud"));
        nordSud.setToolTipText(SuggerimentoNordSud);
        nordSud.setVisible(true);
    }
    if (barra != BarraRuotaDoppia::Invariata) {
        txtTempi->setVisible(true);
        UpDown1->setVisible(true);
    }
    piazzaTempi();
}

void frmRuotaDoppia::Form_Resize() {
    // Keeps the planet lists 50 twips above the bottom edge, then fits the city list above them.
    Frame1->Move(50, ScaleHeight() - Frame1->Height() - 50);
    piazzaCittaVicine();
}

// The list of nearby cities ends above the planet lists when they are shown.
void frmRuotaDoppia::piazzaCittaVicine() {
    // With Frame1 at 4950, 4950 - 3240 - 45 = 1665, so the full 1230 is kept. With Frame1 raised
    // to 4000 the list shrinks to 715.
    double altezza = 1230;
    if (Frame1->Visible()) altezza = std::min(altezza, Frame1->Top() - 3240 - 45);
    lstCityVicine->Move(0, 3240, 3975, altezza);
}

int frmRuotaDoppia::modo() const {
    try {
        // A tag that does not parse as a number gives mode 0, and no tool bar branch acts on mode
        // 0.
        return static_cast<int>(parseLocaleNumber(List2->Tag().toStdString()));
    } catch (const TypeMismatch&) {
        return 0;
    }
}

// Starts from the Vek half's options and overrides them with this window's rotations, ring mode,
// house switch, relocation view and list selections.
OpzioniRuotaDoppia frmRuotaDoppia::opzioni() const {
    OpzioniRuotaDoppia o = OpzioniDaVek();
    o.angoloRuota = AngoloRuota;
    o.angoloRuotaAsc = AngoloRuotaAsc;
    o.modoRuota = ModoRuota;
    o.caseEsterne = CaseEsterne;
    o.rilocazione = picFusi->Visible();
    // The areas to avoid are given only while the relocation view is shown, in the client's
    // coordinates, so the glyphs keep off the map and the city list.
    if (o.rilocazione)
        o.coperte = {QRectF(picFusi->Left(), picFusi->Top(), picFusi->Width(), picFusi->Height()),
                     QRectF(lstCityVicine->Left(), lstCityVicine->Top(), lstCityVicine->Width(),
                            lstCityVicine->Height())};
    o.transito = modo() == 1;
    // Copies the selection of each of the 15 items by position; item 0 is the "TUTTI" entry.
    for (int i = 0; i < 15; ++i) {
        o.filtroInterni[static_cast<std::size_t>(i)] = List1->Selected(i);
        o.filtroEsterni[static_cast<std::size_t>(i)] = List2->Selected(i);
    }
    return o;
}

// ---- drawings ---------------------------------------------------------------------

void frmRuotaDoppia::DisegnaRuotaDoppia() {
    // The inner chart is TemaX/PosCorrente and the outer is TemaEsterno/PosEsterno. The returned
    // glyph points are not kept.
    orvandi::DisegnaRuotaDoppia(canvas(), {vek.TemaX, vek.PosCorrente}, {vek.TemaEsterno, vek.PosEsterno}, opzioni());
}

void frmRuotaDoppia::DisegnaRuotaCoincidenzaCase(std::int32_t casa) {
    // The coincidence wheel does not lay out around the relocation view, so the map and the city
    // list are hidden first.
    picFusi->setVisible(false);
    lstCityVicine->setVisible(false);
    CoincidenzaCase.fill(false);
    // Only this house is marked, so RidisegnaRuota redraws this same coincidence. CoincidenzaCase
    // is indexed by house number, 1 to 12.
    CoincidenzaCase[static_cast<std::size_t>(casa)] = true;
    const DisegnoCoincidenza d = orvandi::DisegnaRuotaCoincidenzaCase(
        canvas(), {vek.TemaX, vek.PosCorrente}, {vek.TemaEsterno, vek.PosEsterno}, casa, opzioni());
    // The computed rotations replace the window's own, so a later plain wheel starts from the
    // coincidence wheel's turn.
    AngoloRuota = d.rotazioni.angoloRuota;
    AngoloRuotaEsterna = d.rotazioni.angoloRuotaEsterna;
}

void frmRuotaDoppia::DisegnaRuotAscensionaleDoppia() {
    orvandi::DisegnaRuotAscensionaleDoppia(canvas(), {vek.TemaX, vek.PosCorrente}, {vek.TemaEsterno, vek.PosEsterno},
                                           opzioni());
}

void frmRuotaDoppia::disegnaSecondoAscensione() {
    // Either ascensional item being checked selects the ascensional wheel; otherwise the plain
    // wheel is drawn.
    if (mnuRascAR->Checked() || mnuRascAO->Checked()) DisegnaRuotAscensionaleDoppia();
    else DisegnaRuotaDoppia();
}

void frmRuotaDoppia::RidisegnaRuota() {
    // A marked house takes precedence, so toggling aspects redraws the coincidence wheel rather
    // than falling back to the plain one.
    for (std::int32_t h = 1; h <= 12; ++h) {
        if (CoincidenzaCase[static_cast<std::size_t>(h)]) {
            DisegnaRuotaCoincidenzaCase(h);
            return;
        }
    }
    disegnaSecondoAscensione();
}

// ---- aspects --------------------------------------------------------------------------

void frmRuotaDoppia::AggiornaPulsantiAspetti() {
    Toolbar1->Buttons("Interni").setValue(vek.AspettiInterni ? tbrPressed : tbrUnpressed);
    Toolbar1->Buttons("Esterni").setValue(vek.AspettiEsterni ? tbrPressed : tbrUnpressed);
    Toolbar1->Buttons("Comparati").setValue(vek.AspettiComparati ? tbrPressed : tbrUnpressed);
    // The compared-aspects selection flag always follows the compared switch.
    vek.SelAspettiComparati = vek.AspettiComparati;
}

// flag is the vek switch itself. Toggling it here and then refreshing both the menu check and the
// tool bar buttons keeps them in agreement whichever of the two was clicked.
void frmRuotaDoppia::cambiaAspetti(bool& flag, MenuItem* voce) {
    flag = !flag;
    voce->setChecked(flag);
    // The planet lists matter only for compared aspects, so only that switch shows or hides Frame1
    // and refits the city list.
    if (voce == mnuAspDisegnaCmp) {
        Frame1->setVisible(vek.AspettiComparati);
        piazzaCittaVicine();
    }
    AggiornaPulsantiAspetti();
    RidisegnaRuota();
}

void frmRuotaDoppia::mnuAspDisegnaInt_Click() { cambiaAspetti(vek.AspettiInterni, mnuAspDisegnaInt); }
void frmRuotaDoppia::mnuAspDisegnaEst_Click() { cambiaAspetti(vek.AspettiEsterni, mnuAspDisegnaEst); }
void frmRuotaDoppia::mnuAspDisegnaCmp_Click() { cambiaAspetti(vek.AspettiComparati, mnuAspDisegnaCmp); }

void frmRuotaDoppia::mnuAspSelezione_Click() {
    // Exactly one kind must be on. With Interni and Comparati both on, accesi is 2 and the dialog
    // is refused.
    const int accesi = int(vek.AspettiInterni) + int(vek.AspettiEsterni) + int(vek.AspettiComparati);
    if (accesi == 0) {
        MsgBox("Bisogna impostare  1  tipo di Aspetti tra quelli possibili ", vbInformation, "Vek - Orbita Aspetti");
        return;
    }
    if (accesi > 1) {
        MsgBox("Impostare NON PIU' di  1  tipo di Aspetti tra quelli possibili ", vbInformation,
               "Vek - Orbita Aspetti");
        return;
    }
    // The dialogs are given the natal chart vek.Tema/PosTema, not the inner chart on the wheel
    // (TemaX).
    if (vek.AspettiInterni) ApriSelAspetti(vek.Tema, vek.PosTema);
    else if (vek.AspettiEsterni) ApriSelAspetti(vek.TemaEsterno, vek.PosEsterno);
    else ApriSelAspettiComparati(vek.Tema, vek.PosTema, vek.TemaEsterno, vek.PosEsterno);
}

// ---- planet lists ----------------------------------------------------------------------

void frmRuotaDoppia::List1_MouseUp(int Button, int, double, double) {
    // A left click that leaves "TUTTI" selected clears points 1 to 14. Selecting a point while
    // "TUTTI" is selected does not clear "TUTTI".
    if (Button == vbLeftButton && List1->Selected(0))
        for (int i = 1; i < List1->ListCount(); ++i) List1->setSelected(i, false);
}

void frmRuotaDoppia::List2_MouseUp(int Button, int, double, double) {
    if (Button == vbLeftButton && List2->Selected(0))
        for (int i = 1; i < List2->ListCount(); ++i) List2->setSelected(i, false);
}

// ---- ascensional wheel, rotations, solar arc -----------------------------------------------

void frmRuotaDoppia::cambiaAscensionale(MenuItem* voce, MenuItem* altra, std::int32_t modoRuota) {
    // Clicking the checked item turns the ring off and returns to the plain wheel. Clicking the
    // other one switches the ring to it (1 right, 2 oblique) and unchecks the first, so at most
    // one is checked.
    if (voce->Checked()) {
        voce->setChecked(false);
        ModoRuota = 0;
        DisegnaRuotaDoppia();
    } else {
        voce->setChecked(true);
        ModoRuota = modoRuota;
        altra->setChecked(false);
        DisegnaRuotAscensionaleDoppia();
    }
}

void frmRuotaDoppia::mnuRascAR_Click() { cambiaAscensionale(mnuRascAR, mnuRascAO, 1); }
void frmRuotaDoppia::mnuRascAO_Click() { cambiaAscensionale(mnuRascAO, mnuRascAR, 2); }

void frmRuotaDoppia::mnuRotArieteSx_Click() {
    // Aries on the left is rotation 0 for both the plain wheel and the ascensional ring; any
    // coincidence mark is dropped so the next redraw does not return to the coincidence wheel.
    CoincidenzaCase.fill(false);
    mnuRotAscSxEST->setChecked(false);
    AngoloRuota = 0;
    AngoloRuotaAsc = 0;
    disegnaSecondoAscensione();
}

// The wheel turned to an Ascendant on the left; an Ascendant without a
// right ascension keeps the ascensional ring's rotation.
void frmRuotaDoppia::ascendenteASinistra(const TipoCorpo& ascendente) {
    CoincidenzaCase.fill(false);
    // An Ascendant at 100° gives 260°, and 100 + 260 = 360 puts it where 0 Aries would lie. AR is
    // in hours: 6.5 h is 97.5°, which gives a ring rotation of 262.5°.
    AngoloRuota = static_cast<float>(360 - ascendente.Longitudine);
    if (ascendente.AR.isNumber()) AngoloRuotaAsc = static_cast<float>(360 - 15 * ascendente.AR.number());
    disegnaSecondoAscensione();
}

void frmRuotaDoppia::mnuRotAscSxINT_Click() {
    mnuRotAscSxEST->setChecked(false);
    ascendenteASinistra(vek.PosCorrente.Cuspidi(1));
}

void frmRuotaDoppia::mnuRotAscSxEST_Click() {
    // The check is kept so that RilocaRivoluzione turns the wheel again to the relocated outer
    // Ascendant.
    mnuRotAscSxEST->setChecked(true);
    ascendenteASinistra(vek.PosEsterno.Cuspidi(1));
}

void frmRuotaDoppia::mnuRotQualsiasi_Click() {
    CoincidenzaCase.fill(false);
    mnuRotAscSxEST->setChecked(false);
    const QString titolo = "Vek - Angolo di rotazione della Ruota Doppia";
    const QString domanda = QString("Inserire l'angolo di rotazione voluto.") + "\r\n" + "Riferito al tema INTERNO." +
                            "\r\n" + "Calcolato dalla posizione Asc a Sx." + "\r\n\r" +
                            "angoli  Negativi  ==> verso di rotazione  ORARIO" + "\r\n" +
                            "angoli   Positivi   ==> verso di rotazione  ANTIORARIO. " + "\r\n\r" +
                            "Il TextBox NON accetta espressioni." + "\r\n" + "Il separatore decimale é la VIRGOLA ";
    // The prompt opens with the current rotation. When no number comes back, nothing changes.
    const std::optional<float> angolo = InputBoxNumber(domanda, titolo, QString::fromStdString(generalNumber(AngoloRuota)),
                                                       "L'angolo deve essere un numero, per esempio -12,5");
    if (!angolo) return;
    AngoloRuota = *angolo;
    // An arbitrary angle turns the plain wheel and the ascensional ring by the same amount.
    AngoloRuotaAsc = *angolo;
    disegnaSecondoAscensione();
}

void frmRuotaDoppia::mnuArco_Click() {
    const QString titolo = "Vek - Arco Solare";
    const QString domanda =
        QString("La progressione Arco Solare considera ") + "\r\n" + "1 grado = 1 anno." + "\r\n\r\n" +
        "Quindi ruota il Tema Esterno, rispetto a quello Interno, di tanti gradi quanti sono gli anni di input "
        "utente." +
        "\r\n" + "Rotazione nel verso AntiOrario." + "\r\n\r\n" +
        "E' preferibile usare questa funzione dopo aver caricato 2 temi eguali, uno come Tema Natale ed un altro "
        "come Rivoluzione, ad esempio." +
        "\r\n\r\n" + "Non inserire espressioni." + "\r\n" + "Il separatore decimale è la  Virgola." + "\r\n\r\n" +
        "Input  ANNI.";
    const std::optional<float> anni = InputBoxNumber(
        domanda, titolo, QString::fromStdString(generalNumber(vek.AnniArcoSolare)), "Gli anni devono essere un numero, per esempio 10,5");
    if (!anni) return;
    // Stored in vek and picked up by OpzioniDaVek on the next drawing. 10.5 years turns the outer
    // chart 10.5° counter-clockwise against the inner one.
    vek.AnniArcoSolare = *anni;
    disegnaSecondoAscensione();
}

// ---- tool bar ---------------------------------------------------------------------------

void frmRuotaDoppia::Toolbar1_ClickPulsante(ToolbarButton& Button) {
    const QString chiave = Button.Key();
    // The mode is read once, so every branch below acts on the same value.
    const int m = modo();
    if (chiave == "Ripristina") {
        // Slots emptied meanwhile (the Moon option, the clean): refused, the
        // wheel left as it is.
        if (const std::optional<int> vuoto = m >= 1 && m <= 3 ? SlotSenzaTema(m) : std::nullopt) {
            MsgBox(QString::fromStdString(TestoSlotSenzaTema("mostrare", *vuoto)), vbExclamation,
                   TitoloBaseRuotaDoppia);
            return;
        }
        // The inner chart goes back to the natal one and the outer chart back to the mode's slot.
        // The coincidence marks are cleared and the plain wheel is drawn.
        vek.TemaX = vek.Tema;
        vek.PosCorrente = vek.PosTema;
        if (m == 1) {
            vek.TemaEsterno = vek.TemaTransito;
            vek.PosEsterno = vek.PosTransito;
        } else if (m == 2) {
            vek.TemaEsterno = vek.TemaRivoluzione;
            vek.PosEsterno = vek.PosRivoluzione;
        } else if (m == 3) {
            vek.TemaEsterno = vek.TemaDirezione;
            vek.PosEsterno = vek.PosDirezione;
        }
        CoincidenzaCase.fill(false);
        DisegnaRuotaDoppia();
    } else if (chiave == "Interni") {
        mnuAspDisegnaInt_Click();
    } else if (chiave == "Esterni") {
        mnuAspDisegnaEst_Click();
    } else if (chiave == "Comparati") {
        mnuAspDisegnaCmp_Click();
    } else if (chiave == "CaseTra") {
        // CaseTra toggles the transit's houses in mode 1 and switches the relocation unit between
        // degrees and primes in mode 2.
        if (m == 1) CaseTransitoOnOff();
        else if (m == 2) GradiPrimiOnOff(Button);
    } else if (chiave == "UnSec" || chiave == "UnMin" || chiave == "UnOra" || chiave == "UnDay" ||
               chiave == "UnMese" || chiave == "UnYear") {
        // In mode 2 the step buttons relocate the return ("UnSec" east/west, "UnMin" north/south)
        // instead of stepping time.
        if (m == 1) PassoTransito(Button);
        else if (m == 2) RilocaRivoluzione(Button);
    }
}

void frmRuotaDoppia::CaseTransitoOnOff() {
    // The next opzioni() reads this, so the transit's cusps and its aspects to the Ascendant and
    // Midheaven appear or disappear together.
    CaseEsterne = !CaseEsterne;
    disegnaSecondoAscensione();
}

void frmRuotaDoppia::UpDown1_UpClick() {
    // The count in txtTempi moves one step up or down; the text is only rewritten here, and
    // nothing is drawn until a unit button is clicked.
    txtTempi->setText(QString::fromStdString(numeroPassiDopoFreccia(textOf(txtTempi), 1)));
}

void frmRuotaDoppia::UpDown1_DownClick() {
    txtTempi->setText(QString::fromStdString(numeroPassiDopoFreccia(textOf(txtTempi), -1)));
}

// One step of the transit's moment by the button's unit and txtTempi's
// count; the chart is stepped and computed on a copy, then the outer chart,
// the transit slot, the wheel, the moment and the menu are rewritten.
void frmRuotaDoppia::PassoTransito(const ToolbarButton& pulsante) {
    // With no usable count the step is abandoned and vek is left as it was.
    const std::optional<double> n = PassiLetti(txtTempi, "Vek - Passo Temporale");
    if (!n) return;
    // The step runs on a copy, so a failed step leaves the outer chart and the transit slot
    // untouched.
    TipoTema tema = vek.TemaEsterno;
    // At the new moment, the zone and summer time of the place then.
    if (!PassoEseguito(PassoTempoNelLuogo(tema, pulsante.Key().toStdString(), *n, avvio.PercorsoDB.toStdString()),
                       txtTempi))
        return;
    // The outer chart and the transit slot take the same stepped chart and positions;
    // SlotRiscritto(1) then records the change to the transit slot.
    const TipoPosizioni pos = PosizioniTema(tema, vek.TipoLuna);
    vek.TemaEsterno = tema;
    vek.TemaTransito = tema;
    vek.PosTransito = pos;
    vek.PosEsterno = pos;
    disegnaSecondoAscensione();
    lbQuando->setCaption(QString::fromStdString(TestoQuando(tema)));
    SlotRiscritto(1);
}

// ---- relocation -----------------------------------------------------------------------------

void frmRuotaDoppia::GradiPrimiOnOff(ToolbarButton& pulsante) {
    // The tag flips between "UnG" and "UnP"; any other tag leaves the button as it is.
    if (pulsante.Tag() == "UnG") {
        pulsante.setImage(QString("UnP"));
        pulsante.setTag("UnP");
    } else if (pulsante.Tag() == "UnP") {
        pulsante.setImage(QString("UnG"));
        pulsante.setTag("UnG");
    }
}

void frmRuotaDoppia::RilocaRivoluzione(const ToolbarButton& pulsante) {
    // The index-building callback below calls DoEvents, which can deliver another click. This flag
    // drops such clicks until the search ends.
    if (inRilocazione_) return;  // a click while the index is being built
    const std::optional<double> v = PassiLetti(txtTempi, "Vek - Info Rivoluzioni");
    if (!v) return;
    // Converts the count to degrees using the unit held in CaseTra's tag.
    const double gradi = GradiDelPasso(*v, Toolbar1->Buttons("CaseTra").Tag());
    // The return as the slot holds it: after a search accepted meanwhile the
    // outer chart may be an older one.
    const bool rivoluzione = vek.JDRivoluzione != -1 && vek.RivoluzionePresente;
    const Rilocazione r =
        Riloca(vek.TemaRivoluzione, pulsante.Key(), gradi, rivoluzione, vek.TipoLuna);
    // On every refusal the function returns before vek, the crosshair or the list changes.
    switch (r.esito) {
        case Rilocazione::LongitudineOltre:
            MsgBox("Longitudine > 180°", vbExclamation, "Vek - Info Rivoluzioni");
            return;
        case Rilocazione::LatitudineOltre:
            MsgBox("Latitudine > 90°", vbExclamation, "Vek - Info Rivoluzioni");
            return;
        case Rilocazione::SenzaRivoluzione:
            MsgBox("Necessaria Rivoluzione!", vbInformation, "Vek - Info Rilocate");
            return;
        case Rilocazione::Fatta: break;
    }
    // The outer chart and the return slot take the relocated chart together; SlotRiscritto(2)
    // later records the change to the return slot.
    vek.TemaEsterno = r.tema;
    vek.TemaRivoluzione = r.tema;
    vek.PosRivoluzione = r.pos;
    vek.PosEsterno = r.pos;
    lbCoord->setCaption(QString::fromStdString(TestoCoordinate(r.tema.Lon, r.tema.Lat)));
    DisegnaMirinoFusi(r.tema.Lon, r.tema.Lat);

    lstCityVicine->Clear();
    inRilocazione_ = true;
    try {
        const std::vector<std::string> righe =
            CercaCittaVicine(avvio.PercorsoDB.toStdString(), r.tema.Lon, r.tema.Lat, [this] {
                canvas().Cls();
                lbNeoIndici->setVisible(true);
                ui().setHourglass(true);
                DoEvents();
            });
        for (const std::string& riga : righe) lstCityVicine->AddItem(QString::fromStdString(riga));
    } catch (const DbError& e) {
        MsgBox(QString("Le città vicine non si possono cercare nel DataBase:\r\n") + avvio.PercorsoDB + "\r\n\r\n" +
                   QString::fromStdString(e.what()),
               vbExclamation, "Vek - Info Rilocate");
    }
    // The visible label shows that the callback ran, so the hourglass is reset only in that case.
    if (lbNeoIndici->Visible()) {
        lbNeoIndici->setVisible(false);
        ui().setHourglass(false);
    }
    inRilocazione_ = false;
    // Long names of city and nation: the lines are condensed to stand whole
    // in the list beside the wheel.
    elencoIntero(lstCityVicine, client()->font());
    if (lstCityVicine->ListCount() > 0) lstCityVicine->setListIndex(0);
    // The first relocation opens the view; later ones only refresh it.
    if (!picFusi->Visible()) {
        picFusi->setVisible(true);
        lstCityVicine->setVisible(true);
    }
    // Relocation moves the cusps, so a wheel turned to the outer Ascendant is turned again to the
    // new one.
    if (mnuRotAscSxEST->Checked()) AngoloRuota = static_cast<float>(360 - vek.PosEsterno.Cuspidi(1).Longitudine);
    DisegnaRuotaDoppia();
    SlotRiscritto(2);
}

void frmRuotaDoppia::DisegnaMirinoFusi(double lon, double lat) {
    // The crosshair's two lines are computed from the map's scale size and the relocated
    // coordinates.
    const MirinoFusi m = CalcolaMirino(picFusi->ScaleWidth(), picFusi->ScaleHeight(), lon, lat);
    Canvas& c = picFusi->canvas();
    CanvasDrawing disegno(c);
    // Clears the previous crosshair before the new one is drawn.
    c.Cls();
    c.Line(m.verticale.x1, m.verticale.y1, m.verticale.x2, m.verticale.y2, QBColor(11));
    c.Line(m.orizzontale.x1, m.orizzontale.y1, m.orizzontale.x2, m.orizzontale.y2, QBColor(11));
}

void frmRuotaDoppia::mnuAspMirate_Click() {
    // The relocation view is laid out only around the plain wheel.
    if (mnuRascAR->Checked() || mnuRascAO->Checked()) {
        MsgBox("Deseleziona Ruota Ascensionale!");
        return;
    }
    if (modo() == 2) {
        if (picFusi->Visible()) {
            cmdMirateOFF_Click();
        } else {
            // A zero step through "UnSec" relocates by 0°, which opens the view at the return's
            // own place with its nearby cities.
            txtTempi->setText("0");
            Toolbar1_ClickPulsante(Toolbar1->Buttons("UnSec"));
        }
    } else if (vek.JDRivoluzione == -1) {
        MsgBox("Necessaria Rivoluzione!", vbInformation, "Selvane - Info Rilocate");
    }
}

void frmRuotaDoppia::cmdMirateOFF_Click() {
    // The map and the list are hidden before drawing, so opzioni() no longer passes their areas
    // and the plain wheel is drawn without them.
    picFusi->setVisible(false);
    lstCityVicine->setVisible(false);
    DisegnaRuotaDoppia();
}

void frmRuotaDoppia::mnuAspEsci_Click() { Unload(*this); }

// ---- opening -----------------------------------------------------------------------------------

void ApriRuotaDoppia(int k) {
    // A slot that holds no computed chart is never drawn (its bodies would
    // all stand at 0 Aries): it is refused by name, and a window already
    // open keeps what it shows.
    if (const std::optional<int> vuoto = SlotSenzaTema(k)) {
        // Shown before any chart is handed over, so an open window keeps what it shows.
        MsgBox(QString::fromStdString(TestoSlotSenzaTema("mostrare", *vuoto)), vbExclamation, TitoloBaseRuotaDoppia);
        return;
    }
    // The charts of slot k are handed over before Riempi, which draws from vek.
    ConsegnaRuotaDoppia(k);
    // The outer houses of a transit are hidden while its wheel loads.
    vek.NascondiCaseEsterne = k == 1;
    // Read before get, so that f.Riempi is called here only for a window that was already loaded.
    const bool aperta = forms::isLoaded<frmRuotaDoppia>();
    frmRuotaDoppia& f = forms::get<frmRuotaDoppia>();
    if (aperta) f.Riempi();
    // Cleared right after the fill, so any later Riempi shows the outer houses.
    vek.NascondiCaseEsterne = false;
    // Comes after Riempi, whose barraDiProgetto hides every mode-specific button.
    f.ImpostaModo(k);
    // Drawn again now that the mode is known (a transit hides the aspects to
    // its Ascendant and Midheaven while its houses are hidden).
    f.DisegnaRuotaDoppia();
    f.Show();
}

}  // namespace orvandi
