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

Label* conteggio(QWidget* frame, const char* nome, double top) {
    Label* l = nuovaEtichetta(frame, nome, "", 1320, top, 300, 285);
    l->setBorderStyle(1);
    l->setAlignment(2);
    return l;
}

// The dignity boxes hold two lines: a body's entry with its kind
// ("(Diurno + Esaltazione)") is long, and six domiciles do not stand on one
// line of the box even condensed.
MultiLineTextBox* elencoDignita(QWidget* frame, const char* nome, double top) {
    auto* t = new MultiLineTextBox(frame, nome);
    t->document()->setDocumentMargin(1);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->Move(1680, top, 4455, AltezzaDignita);
    return t;
}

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

    Frame1 = new Frame(client(), "Frame1");
    Frame1->setCaption("Quadruplicità");
    Frame1->Move(0, 240, 5295, 1455);
    Label1 = nuovaEtichetta(Frame1, "Label1", "CARDINALI", 240, 360, 975, 285);
    Label2 = nuovaEtichetta(Frame1, "Label2", "FISSI", 240, 720, 975, 285);
    Label3 = nuovaEtichetta(Frame1, "Label3", "MOBILI", 240, 1080, 975, 285);
    Label4 = conteggio(Frame1, "Label4", 360);
    Label5 = conteggio(Frame1, "Label5", 720);
    Label6 = conteggio(Frame1, "Label6", 1080);
    Text1 = nuovaCasella(Frame1, "Text1", 1680, 360, 3495, 285);
    Text2 = nuovaCasella(Frame1, "Text2", 1680, 720, 3495, 285);
    Text3 = nuovaCasella(Frame1, "Text3", 1680, 1080, 3495, 285);

    Frame2 = new Frame(client(), "Frame2");
    Frame2->setCaption("Triplicità");
    Frame2->Move(0, 1800, 5295, 1935);
    Label7 = nuovaEtichetta(Frame2, "Label7", "FUOCO", 240, 480, 975, 285);
    Label8 = nuovaEtichetta(Frame2, "Label8", "TERRA", 240, 840, 975, 285);
    Label9 = nuovaEtichetta(Frame2, "Label9", "ARIA", 240, 1200, 975, 285);
    Label10 = nuovaEtichetta(Frame2, "Label10", "ACQUA", 240, 1560, 975, 285);
    Label11 = conteggio(Frame2, "Label11", 480);
    Label12 = conteggio(Frame2, "Label12", 840);
    Label13 = conteggio(Frame2, "Label13", 1200);
    Label14 = conteggio(Frame2, "Label14", 1560);
    Text4 = nuovaCasella(Frame2, "Text4", 1680, 480, 3495, 285);
    Text5 = nuovaCasella(Frame2, "Text5", 1680, 840, 3495, 285);
    Text6 = nuovaCasella(Frame2, "Text6", 1680, 1200, 3495, 285);
    Text7 = nuovaCasella(Frame2, "Text7", 1680, 1560, 3495, 285);

    Frame3 = new Frame(client(), "Frame3");
    Frame3->setCaption("Potenza  Planetaria");
    Frame3->Move(0, 3960, 6255, 1815 + AltezzaExtra);
    const double riga[4] = {360, 360 + PassoDignita, 360 + 2 * PassoDignita, 360 + 3 * PassoDignita};
    Label15 = nuovaEtichetta(Frame3, "Label15", "DOMICILIO", 240, riga[0], 975, 285);
    Label16 = nuovaEtichetta(Frame3, "Label16", "ESILIO", 240, riga[1], 975, 285);
    Label17 = nuovaEtichetta(Frame3, "Label17", "ESALTAZIONE", 120, riga[2], 1095, 285);
    Label18 = nuovaEtichetta(Frame3, "Label18", "CADUTA", 240, riga[3], 975, 285);
    Label19 = conteggio(Frame3, "Label19", riga[0]);
    Label20 = conteggio(Frame3, "Label20", riga[1]);
    Label21 = conteggio(Frame3, "Label21", riga[2]);
    Label22 = conteggio(Frame3, "Label22", riga[3]);
    Text8 = elencoDignita(Frame3, "Text8", riga[0]);
    Text9 = elencoDignita(Frame3, "Text9", riga[1]);
    Text10 = elencoDignita(Frame3, "Text10", riga[2]);
    Text11 = elencoDignita(Frame3, "Text11", riga[3]);

    conteggi_ = {Label4, Label5, Label6, Label11, Label12, Label13, Label14, Label19, Label20, Label21, Label22};
    nomi_ = {Text1, Text2, Text3, Text4, Text5, Text6, Text7};
    dignita_ = {Text8, Text9, Text10, Text11};

    MSFlexGrid1 = new FlexGrid(client(), "MSFlexGrid1");
    MSFlexGrid1->Move(6100, 645, 3945, 3105);
    MSFlexGrid1->setFixedRows(0);
    MSFlexGrid1->setFixedCols(0);
    MSFlexGrid1->setRows(10);
    MSFlexGrid1->setCols(5);
    for (int r = 0; r < 10; ++r) MSFlexGrid1->setRowHeight(r, 300);
    MSFlexGrid1->setBackColor(0x80000018);
    // Four columns show over the drawn table; the fifth, empty, lies beyond.
    MSFlexGrid1->setScrollBars(flexScrollBarNone);
    // A table to read: its current cell is not painted as chosen.
    MSFlexGrid1->setHighLight(flexHighlightNever);

    Command1 = new CommandButton(client(), "Command1");
    Command1->setCaption("&Esci ");
    Command1->Move(8580, 5400 + AltezzaExtra, 1455, 375);
    Command1->setCancel(true);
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
