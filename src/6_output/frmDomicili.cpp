#include "6_output/frmDomicili.h"

#include <QTextDocument>
#include <cmath>

#include "6_output/GlifoSimbolo.h"
#include "2_platform/FontNames.h"
#include "2_platform/ImageCanvas.h"
#include "3_shared/StatoVek.h"
#include "3_shared/ControlliFinestre.h"

namespace orvandi {

namespace {

// Rows of the dignity frame: two lines of the window's font in each box.
constexpr double AltezzaDignita = 495;
constexpr double PassoDignita = 555;
// What the frame, the window and the button below it grow by: the last
// box ends that much lower than the designed one (top 1440, 285 high).
constexpr double AltezzaExtra = 360 + 3 * PassoDignita + AltezzaDignita - (1440 + 285);

// The window's icon: the Sun in its domicile, Leo; drawn once (ImageList.h).
QPixmap iconaDomicili() {
    static const QPixmap icona = drawnPicture(16, 16, Qt::transparent, [](Canvas& c) {
        GlifoLeone(c, 225, 8, 8, static_cast<std::int32_t>(QBColor(12)));
    });
    return icona;
}

// The tops of the dignity frame's four rows.
constexpr double RigaDignita[4] = {360, 360 + PassoDignita, 360 + 2 * PassoDignita, 360 + 3 * PassoDignita};

}  // namespace

frmDomicili::frmDomicili() {
    setCaption(TitoloDomicili);
    // 120 twips wider than designed: this system's 14-point face runs the
    // title of the rulers to the right edge. Taller by the second line of
    // each dignity box.
    setClientSize(10290, 5880 + AltezzaExtra);
    // The drawing's font: the header of the table was spaced for a narrower
    // screen font, which this size matches.
    canvas().setFontSize(7);

    ImageList1 = new ImageList(this, "ImageList1");
    ImageList1->Add(iconaDomicili());

    using F = frmDomicili;
    // A count of a class: centred in a box of its own.
    static const ControlProps conta{.alignment = 2, .border = 1};
    static const ControlTable<F> controlli = {
        {&F::Frame1, "Frame1", nullptr, "Quadruplicità", {0, 240, 5295, 1455}},
        {&F::Label1, "Label1", "Frame1", "CARDINALI", {240, 360, 975, 285}},
        {&F::Label2, "Label2", "Frame1", "FISSI", {240, 720, 975, 285}},
        {&F::Label3, "Label3", "Frame1", "MOBILI", {240, 1080, 975, 285}},
        {&F::Label4, "Label4", "Frame1", "", {1320, 360, 300, 285}, conta},
        {&F::Label5, "Label5", "Frame1", "", {1320, 720, 300, 285}, conta},
        {&F::Label6, "Label6", "Frame1", "", {1320, 1080, 300, 285}, conta},
        {&F::Text1, "Text1", "Frame1", "", {1680, 360, 3495, 285}},
        {&F::Text2, "Text2", "Frame1", "", {1680, 720, 3495, 285}},
        {&F::Text3, "Text3", "Frame1", "", {1680, 1080, 3495, 285}},

        {&F::Frame2, "Frame2", nullptr, "Triplicità", {0, 1800, 5295, 1935}},
        {&F::Label7, "Label7", "Frame2", "FUOCO", {240, 480, 975, 285}},
        {&F::Label8, "Label8", "Frame2", "TERRA", {240, 840, 975, 285}},
        {&F::Label9, "Label9", "Frame2", "ARIA", {240, 1200, 975, 285}},
        {&F::Label10, "Label10", "Frame2", "ACQUA", {240, 1560, 975, 285}},
        {&F::Label11, "Label11", "Frame2", "", {1320, 480, 300, 285}, conta},
        {&F::Label12, "Label12", "Frame2", "", {1320, 840, 300, 285}, conta},
        {&F::Label13, "Label13", "Frame2", "", {1320, 1200, 300, 285}, conta},
        {&F::Label14, "Label14", "Frame2", "", {1320, 1560, 300, 285}, conta},
        {&F::Text4, "Text4", "Frame2", "", {1680, 480, 3495, 285}},
        {&F::Text5, "Text5", "Frame2", "", {1680, 840, 3495, 285}},
        {&F::Text6, "Text6", "Frame2", "", {1680, 1200, 3495, 285}},
        {&F::Text7, "Text7", "Frame2", "", {1680, 1560, 3495, 285}},

        {&F::Frame3, "Frame3", nullptr, "Potenza  Planetaria", {0, 3960, 6255, 1815 + AltezzaExtra}},
        {&F::Label15, "Label15", "Frame3", "DOMICILIO", {240, RigaDignita[0], 975, 285}},
        {&F::Label16, "Label16", "Frame3", "ESILIO", {240, RigaDignita[1], 975, 285}},
        {&F::Label17, "Label17", "Frame3", "ESALTAZIONE", {120, RigaDignita[2], 1095, 285}},
        {&F::Label18, "Label18", "Frame3", "CADUTA", {240, RigaDignita[3], 975, 285}},
        {&F::Label19, "Label19", "Frame3", "", {1320, RigaDignita[0], 300, 285}, conta},
        {&F::Label20, "Label20", "Frame3", "", {1320, RigaDignita[1], 300, 285}, conta},
        {&F::Label21, "Label21", "Frame3", "", {1320, RigaDignita[2], 300, 285}, conta},
        {&F::Label22, "Label22", "Frame3", "", {1320, RigaDignita[3], 300, 285}, conta},
        {&F::Text8, "Text8", "Frame3", "", {1680, RigaDignita[0], 4455, AltezzaDignita}},
        {&F::Text9, "Text9", "Frame3", "", {1680, RigaDignita[1], 4455, AltezzaDignita}},
        {&F::Text10, "Text10", "Frame3", "", {1680, RigaDignita[2], 4455, AltezzaDignita}},
        {&F::Text11, "Text11", "Frame3", "", {1680, RigaDignita[3], 4455, AltezzaDignita}},

        {&F::MSFlexGrid1, "MSFlexGrid1", nullptr, "", {6100, 645, 3945, 3105}, {.backColor = 0x80000018}},
        {&F::Command1, "Command1", nullptr, "&Esci ", {8580, 5400 + AltezzaExtra, 1455, 375}, {.cancel = true}},
    };
    buildControls(*this, controlli);
    // The dignity boxes hold two lines: a body's entry with its kind
    // ("(Diurno + Esaltazione)") is long, and six domiciles do not stand on
    // one line of the box even condensed.
    for (MultiLineTextBox* t : {Text8, Text9, Text10, Text11}) {
        t->document()->setDocumentMargin(1);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    conteggi_ = {Label4, Label5, Label6, Label11, Label12, Label13, Label14, Label19, Label20, Label21, Label22};
    nomi_ = {Text1, Text2, Text3, Text4, Text5, Text6, Text7};
    dignita_ = {Text8, Text9, Text10, Text11};

    MSFlexGrid1->setFixedRows(0);
    MSFlexGrid1->setFixedCols(0);
    MSFlexGrid1->setRows(10);
    MSFlexGrid1->setCols(5);
    for (int r = 0; r < 10; ++r) MSFlexGrid1->setRowHeight(r, 300);
    // Four columns show over the drawn table; the fifth, empty, lies beyond.
    MSFlexGrid1->setScrollBars(flexScrollBarNone);
    // A table to read: its current cell is not painted as chosen.
    MSFlexGrid1->setHighLight(flexHighlightNever);

    ON_EVENT(Command1, Click);
}

void frmDomicili::Form_Load() {
    setIcon(ImageList1->ListImage(1));
    Riempi();
}

void frmDomicili::Riempi() {
    NumeroPunti = NumeroPuntiDomicili;
    PuntiDomicili = orvandi::PuntiDomicili(vek.PosDomicili);
    const Domiciliazioni d = CalcolaDomiciliazioni(vek.PosDomicili);
    // A long list is condensed to stand whole in its box.
    for (std::size_t i = 0; i < nomi_.size(); ++i)
        scriviIntero(nomi_[i], QString::fromStdString(d.testi[i]), nomi_[i]->parentWidget()->font());
    for (std::size_t i = 0; i < dignita_.size(); ++i)
        scriviIntero(dignita_[i], QString::fromStdString(d.testi[nomi_.size() + i]),
                     dignita_[i]->parentWidget()->font());
    for (std::size_t i = 0; i < conteggi_.size(); ++i) conteggi_[i]->setCaption(QString::number(d.conteggi[i]));
    ReggenteDiurno = d.reggenteDiurno;
    ReggenteNotturno = d.reggenteNotturno;
    RiempiGrigliaDomicili();
}

void frmDomicili::RiempiGrigliaDomicili() {
    const TipoPosizioni& pos = vek.PosDomicili;
    client()->setAutoRedraw(true);
    canvas().Cls();
    DisegnaTabellaDomicili(canvas(), TipoNascita(pos.Corpi(1).Longitudine, pos.Cuspidi(1).Longitudine),
                           ReggenteDiurno, ReggenteNotturno);
    MSFlexGrid1->setFontName(SymbolFont);
    MSFlexGrid1->setFontSize(10);
    MSFlexGrid1->setRow(0);
    for (int col = 0; col < MSFlexGrid1->Cols(); ++col) MSFlexGrid1->setColWidth(col, 970);
    for (int r = 0; r < NumeroCorpiDignita; ++r)
        for (int col = 0; col < 4; ++col)
            MSFlexGrid1->setTextMatrix(r, col, GrigliaDignita[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)]);
}

void DisegnaTabellaDomicili(Canvas& c, Nascita nascita, const std::string& reggenteDiurno,
                            const std::string& reggenteNotturno) {
    const QString fontSalvato = c.FontName();
    const double dimensioneSalvata = std::round(c.FontSize());

    // The frame of the table: outline, column rules, row rules.
    c.setDrawWidth(2);
    c.Line(5400, 350, 5400 + 4640, 350 + 3350, std::nullopt, LineBox::Box);
    c.setDrawWidth(1);
    for (double w : {3640, 2670, 1700, 700}) c.Line(5400, 350, 5400 + w, 350 + 3350, std::nullopt, LineBox::Box);
    for (int i = 1; i <= 10; ++i) c.Line(5400, 370, 5400 + 4640, 370 + 300.0 * i, std::nullopt, LineBox::Box);

    c.setCurrentX(5400);
    c.setCurrentY(400);
    c.Print(" Pianeta    Domicilio         Esilio              Esaltazione    Caduta ");

    c.setFontName(SymbolFont);
    c.setFontSize(14);
    for (int i = 1; i <= 10; ++i) {
        c.setCurrentX(5700);
        c.setCurrentY(350 + 300.0 * i);
        c.Print(bodyLetter(i - 1));
    }

    // Below the frame, a fifth of its left edge in: the birth line, the
    // title and the rulers.
    const double x = 5400 + 0.2 * 5400;
    c.setFontName(fontSalvato);
    c.setFontSize(14);
    c.setCurrentX(x);
    c.setCurrentY(3700 + 0.1 * 3350);
    c.Print(QString("Nascita ") + TestoNascita(nascita));
    c.setCurrentX(x);
    c.setCurrentY(3700 + 0.25 * 3350);
    c.Print("Reggente dell'Ascendente ");

    const double y0 = 3700 + 0.35 * 3350;
    auto pezzo = [&c](const QString& testo, const QString& font, double dimensione, double y, PrintEnd fine) {
        c.setFontName(font);
        c.setFontSize(dimensione);
        c.setCurrentY(y);
        c.Print(testo, fine);
    };
    c.setCurrentX(x);
    pezzo(QString::fromStdString(reggenteDiurno), SymbolFont, 18, y0, PrintEnd::StayOnLine);
    pezzo("(Diurno)     ", fontSalvato, 12, y0 + 100, PrintEnd::StayOnLine);
    pezzo(QString::fromStdString(reggenteNotturno), SymbolFont, 18, y0, PrintEnd::StayOnLine);
    pezzo("(Notturno)", fontSalvato, 12, y0 + 100, PrintEnd::NewLine);

    c.setFontName(fontSalvato);
    c.setFontSize(dimensioneSalvata);
}

void frmDomicili::Command1_Click() { Unload(*this); }

void ApriDomicili(const TipoPosizioni& pos, const TextArg& titolo) {
    vek.PosDomicili = pos;
    const bool aperta = forms::isLoaded<frmDomicili>();
    frmDomicili& f = forms::get<frmDomicili>();
    if (aperta) f.Riempi();
    f.setCaption(TitoloDomicili + titolo.str());
    f.Show();
}

}  // namespace orvandi
