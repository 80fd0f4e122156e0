/*
 * The aspect selection window: a list of aspects to select, an orb box, and a grid of the aspects
 * found between the current positions and those of the aspect chart. It reads and writes the
 * shared Vek state rather than its own copy. The openers store the two charts and the comparison
 * flag before showing or refilling it. Each change to the orb reads the list's selection into
 * vek.SelezioneAspetti and recomputes the grid. On closing it calls back the positions or print
 * window that opened it, if aspect drawing is on, and then clears the opener flags.
 */
#include "6_output/frmSelAspetti.h"


#include "3_shared/frmHelp.h"
#include "3_shared/ControlliFinestre.h"
#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "6_output/AspettoInOrbita.h"
#include "6_output/GrigliaAspetti.h"
#include "2_platform/ImageCanvas.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

namespace {

// The legend for comparative selections: inner planets along the dark column, outer planets along
// the dark row. Form_Load and Riempi show it only while vek.SelAspettiComparati is set.
const char* const TestoLabel2 =
    "Pianeti  INTERNI   sulla COLONNA  scura"
    "                                                    "
    "Pianeti  ESTERNI  sulla  RIGA  scura";

// The help text: mnuA_Click joins these lines with CRLF, and the empty entries become blank lines.
const char* const RigheAiuto[] = {
    "           SELEZIONE ASPETTI e ORBITE  ",
    "",
    "Ogni Aspetto occupa due caselle della griglia. ",
    "",
    "Nella prima casella c'è il nome dell' Aspetto, ad esempio TRIGONO.",
    "Nella seconda casella ci sono due numeri. Il primo indica",
    "la differenza di longitudine che manca all'Aspetto esatto.",
    "Può essere, al massimo, ampia",
    "quanto l'Orbita digitata nella casella Orbite degli Aspetti.",
    "Il secondo numero dà la differenza di Declinazione.",
    "Se i pianeti sono entrambi a nord o a sud dell'Equatore e",
    "la differenza di declinazione è minore di 1,2 gradi si considerano in",
    "'P'arallelo. Se sono da parti opposte dell'Equatore, ma la differenza",
    "dei loro valori assoluti è minore di 1 grado, si considerano in ",
    "'C'ontroparallelo.",
    "Ad esempio l'8/11/2000 il Sole e Urano sono in aspetto di",
    "QUADRATURA. La differenza tra le loro longitudini è 90,378, ossia ",
    "arrotondando mancano 0,4 gradi alla quadratura perfetta.",
    "La differenza tra le loro declinazioni, entrambe negative,",
    "è (-16g 46p) - (-16g 25p) = 0,4g arrotondando.",
};

// A ring with the major aspects between six points of it, in the colours
// of the wheels' aspect lines, in the square of side `lato` at (x, y).
void disegnaStellaAspetti(Canvas& c, double x, double y, double lato) {
    // The ring's radius is 45% of the side, so the circle and lines keep a margin inside the
    // square; a side of 240 gives centre (120, 120) and radius 108.
    const double cx = x + lato / 2, cy = y + lato / 2, r = lato * 0.45;
    c.setDrawWidth(1);
    c.Circle(cx, cy, r, QBColor(8));
    auto punto = [&](int i, double& px, double& py) {
        // Six points 60 degrees apart, at 30, 90, ..., 330 degrees.
        const double a = GradiInRadianti(30 + 60.0 * i);
        px = CoordX(static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(r), a);
        py = CoordY(static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(r), a);
    };
    // Trines (kind 3), then oppositions (4) and sextiles (1).
    for (int k : {3, 4, 1}) {
        // Joining point i to point i+passo gives the aspect's angle: a step of 2 is 120 degrees
        // (trine), 3 is 180 (opposition) and 1 is 60 (sextile).
        const int passo = k == 3 ? 2 : k == 4 ? 3 : 1;
        for (int i = 0; i < 6; ++i) {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            punto(i, x1, y1);
            punto((i + passo) % 6, x2, y2);
            // Oppositions are drawn in QBColor(12); the other two kinds take ColoreAspetto's
            // colour.
            c.Line(x1, y1, x2, y2, k == 4 ? QBColor(12) : *ColoreAspetto(k));
        }
    }
}

// The window's icon, drawn once (ImageList.h).
QPixmap iconaSelAspetti() {
    // The static is drawn on the first call and reused by every later one.
    static const QPixmap icona =
        drawnPicture(16, 16, Qt::transparent, [](Canvas& c) { disegnaStellaAspetti(c, 0, 0, 240); });
    return icona;
}

}  // namespace

const MenuTable<frmSelAspetti>& frmSelAspetti::tabellaMenu() {
    using F = frmSelAspetti;
    static const MenuTable<F> menus = {
        {"mnuE", "&Esci ", nullptr, &F::mnuE_Click},
        {"mnuA", "&?", nullptr, &F::mnuA_Click},
    };
    return menus;
}

frmSelAspetti::frmSelAspetti() {
    setCaption("Vek - Selezione  Aspetti");
    buildMenuBar(*this, tabellaMenu());
    setClientSize(11880, 6600);

    ImageList1 = new ImageList(this, "ImageList1");
    ImageList1->Add(iconaSelAspetti());

    using F = frmSelAspetti;
    static const ControlTable<F> controlli = {
        {&F::Picture1, "Picture1", nullptr, "", {480, 120, 2055, 2055}},
        {&F::Frame1, "Frame1", nullptr, "", {6840, 0, 4935, 2655}},
        {&F::Label1, "Label1", "Frame1", "Orbita degli Aspetti", {120, 360, 1545, 255}},
        {&F::Text1, "Text1", "Frame1", "Text1", {1680, 240, 3135, 285}},
        {&F::List1, "List1", "Frame1", "", {1680, 600, 3135, 1950},
         {.fontName = "OCR A Extended", .fontSize = 8.25, .multiSelect = 1}},
        {&F::Frame2, "Frame2", "Frame1", "Asp. sulla Ruota", {120, 720, 1455, 1335}},
        {&F::Option1, "Option1", "Frame2", "MAGGIORI", {120, 360, 1215, 255}},
        {&F::Option2, "Option2", "Frame2", "TUTTI", {120, 600, 1215, 255}},
        {&F::Label3, "Label3", "Frame2", " Selezione >>>", {120, 960, 1335, 255}},
        {&F::Command1, "Command1", "Frame1", "&Esci ", {120, 2230, 1455, 315}, {.cancel = true}},
        // Wide enough for each sentence on a line of its own in the default
        // face (the box was measured for a narrower screen font); the blanks
        // between them end the first line.
        {&F::Label2, "Label2", nullptr, TestoLabel2, {2760, 1560, 3600, 1095}, {.visible = false}},
        {&F::MSFlexGrid1, "MSFlexGrid1", nullptr, "", {0, 2760, 11775, 3855}},
    };
    buildControls(*this, controlli);
    // The caption was measured for a narrower screen font: the condensed
    // face and the room up to the orb box keep it on one line.
    facciaStretta(Label1);

    ON_EVENT(List1, MouseUp);
    ON_EVENT(Option1, Click);
    ON_EVENT(Option2, Click);
    ON_EVENT(Text1, Change);
    ON_EVENT(Command1, Click);
}

void frmSelAspetti::Form_Load() {
    setIcon(ImageList1->ListImage(1));
    // The star fills Picture1 across its scale width, from its top left corner.
    disegnaStellaAspetti(Picture1->canvas(), 0, 0, Picture1->ScaleWidth());
    Label2->setVisible(vek.SelAspettiComparati);
    // Each entry reads "name  angle°", and its index is the aspect's index in
    // vek.SelezioneAspetti.
    for (int i = 0; i < NumeroAspetti; ++i)
        List1->AddItem(QString::fromStdString(vek.NomiAspetti[static_cast<std::size_t>(i)] + "  " +
                                              generalNumber(vek.AngoliAspetti[static_cast<std::size_t>(i)]) + "°"));
    // Restores the selection kept from before.
    for (int i = 0; i < List1->ListCount(); ++i)
        if (vek.SelezioneAspetti[static_cast<std::size_t>(i)]) List1->setSelected(i, true);
    // Writing the orb runs Text1_Change: the grid is filled here.
    Text1->setText(QString::fromStdString(generalNumber(vek.Orbita)));
}

void frmSelAspetti::Riempi() {
    Label2->setVisible(vek.SelAspettiComparati);
    CalcolaAspetti();
}

// Copies each list row's selected state into the shared selection; this runs before the grid is
// computed and before closing, so the state matches the list.
void frmSelAspetti::LeggiSelezioneAspetti() {
    for (int i = 0; i < List1->ListCount(); ++i) vek.SelezioneAspetti[static_cast<std::size_t>(i)] = List1->Selected(i);
}

void frmSelAspetti::List1_MouseUp(int Button, int, double, double) {
    if (Button != vbLeftButton) return;
    LeggiSelezioneAspetti();
    // A selection by hand clears both option buttons, since it may no longer match MAGGIORI or
    // TUTTI.
    Option1->setValue(false);
    Option2->setValue(false);
}

void frmSelAspetti::Option1_Click() {
    for (int i = 0; i < List1->ListCount(); ++i) {
        // MAGGIORI selects exactly the first five entries (indexes 0 to 4).
        vek.SelezioneAspetti[static_cast<std::size_t>(i)] = i <= 4;
        List1->setSelected(i, i <= 4);
    }
    List1->setTopIndex(0);
}

void frmSelAspetti::Option2_Click() {
    for (int i = 0; i < List1->ListCount(); ++i) {
        vek.SelezioneAspetti[static_cast<std::size_t>(i)] = true;
        List1->setSelected(i, true);
    }
    List1->setTopIndex(0);
}

// An empty box becomes "0" (which runs this handler again). A text that is
// no number, such as a lone minus sign while typing, changes nothing.
void frmSelAspetti::Text1_Change() {
    if (Text1->Text().isEmpty()) {
        Text1->setText("0");
        return;
    }
    float orbita = 0;
    try {
        orbita = parseLocaleSingle(textOf(Text1));
    } catch (const TypeMismatch&) {
        return;
    }
    // The orb and the selection go to the shared state first, because CalcolaAspetti reads them
    // from there.
    vek.Orbita = orbita;
    LeggiSelezioneAspetti();
    CalcolaAspetti();
}

void frmSelAspetti::CalcolaAspetti() {
    // Positions of the current chart against the aspect chart, with the orb, the comparison flag
    // and the solar arc years.
    const CelleAspetti celle =
        orvandi::CalcolaAspetti(vek.PosCorrente, vek.PosAspetti,
                                {vek.Orbita, vek.SelAspettiComparati, vek.AnniArcoSolare});
    // Clearing and resetting the format removes the previous cells. The loops start at 1 because
    // row 0 and column 0 hold the headers from the format string.
    MSFlexGrid1->Clear();
    MSFlexGrid1->setFormatString(FormatoGrigliaAspetti);
    for (int r = 1; r < RigheGrigliaAspetti; ++r)
        for (int c = 1; c < ColonneGrigliaAspetti; ++c)
            MSFlexGrid1->setTextMatrix(r, c, celle[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    // Every name and number whole: the columns as wide as their texts.
    MSFlexGrid1->resizeColumnsToContents();
}

// The selection is saved before the window goes.
void frmSelAspetti::Command1_Click() {
    LeggiSelezioneAspetti();
    Unload(*this);
}

void frmSelAspetti::mnuE_Click() { Command1_Click(); }

void frmSelAspetti::mnuA_Click() {
    QString testo;
    for (const char* riga : RigheAiuto) testo += QString::fromUtf8(riga) + "\r\n";
    // The help window's size and the position of its exit button, in the same units as the form
    // sizes.
    OpzioniAiuto opzioni;
    opzioni.Larghezza = 5500;
    opzioni.Altezza = 6500;
    opzioni.EsciSinistra = 300;
    opzioni.EsciCima = 5500;
    MostraAiuto("Vek - Aiuto Aspetti", testo, opzioni);
}

void frmSelAspetti::Form_Unload(int&) {
    // A callback runs only when its opener's flag is set, aspect drawing is on and the callback
    // was installed; the positions window sets both its flag and RichiamoOutDati.
    if (vek.SelAspettiDaOutDati && vek.AspettiInterni && RichiamoOutDati) RichiamoOutDati();
    if (vek.SelAspettiDaStampe && vek.AspettiInterni && RichiamoStampe) RichiamoStampe();
    // Both openers' flags go with every closing: a later closing must not
    // call back a window that did not open this one.
    vek.SelAspettiDaOutDati = false;
    vek.SelAspettiDaStampe = false;
    // Resets the comparison, so a later plain opening shows no legend.
    vek.SelAspettiComparati = false;
    Label2->setVisible(false);
}

namespace {

frmSelAspetti& apri() {
    // Checked before get: a window not yet loaded is filled by its Form_Load, while one already
    // open is refilled by Riempi.
    const bool aperta = forms::isLoaded<frmSelAspetti>();
    frmSelAspetti& f = forms::get<frmSelAspetti>();
    if (aperta) f.Riempi();
    f.Show();
    return f;
}

}  // namespace

// Both slots get the same chart, so the grid shows the aspects within that chart.
frmSelAspetti& ApriSelAspetti(const TipoTema& tema, const TipoPosizioni& pos) {
    vek.TemaX = tema;
    vek.PosCorrente = pos;
    vek.TemaAspetti = tema;
    vek.PosAspetti = pos;
    vek.SelAspettiComparati = false;
    return apri();
}

// The inner chart becomes the current chart and the outer chart the aspect chart, with the
// comparison legend shown.
frmSelAspetti& ApriSelAspettiComparati(const TipoTema& interno, const TipoPosizioni& posInterno, const TipoTema& esterno,
                             const TipoPosizioni& posEsterno) {
    vek.TemaX = interno;
    vek.PosCorrente = posInterno;
    vek.TemaAspetti = esterno;
    vek.PosAspetti = posEsterno;
    vek.SelAspettiComparati = true;
    return apri();
}

}  // namespace orvandi
