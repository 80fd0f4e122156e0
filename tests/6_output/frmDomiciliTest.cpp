// The rulership window: lists and counts of its left half, the drawn table
// with its glyph grid, the birth line and the rulers of the Ascendant; the
// one opening for the menu and the positions window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QStyle>

#include "1_calc/Case.h"
#include "1_calc/Tema.h"
#include "fixtures/FormsCleanup.h"
#include "6_output/frmDomicili.h"
#include "6_output/frmOutDati.h"
#include "2_platform/RecordingCanvas.h"
#include "3_shared/StatoVek.h"
#include "fixtures/Shots.h"

using orvandi::testing::keepShot;

using namespace orvandi;

namespace {

TipoPosizioni posizioni(const std::array<double, 12>& lon) {
    TipoPosizioni pos;
    for (int i = 1; i <= 10; ++i) pos.Corpi(i).Longitudine = lon[static_cast<std::size_t>(i - 1)];
    pos.Cuspidi(1).Longitudine = lon[10];
    pos.Cuspidi(4).Longitudine = lon[11];
    return pos;
}

std::vector<Primitive> testi(const RecordingCanvas& c) { return c.primitives(Primitive::Text); }

const Primitive* testo(const RecordingCanvas& c, const QString& t) {
    static std::vector<Primitive> trovati;
    trovati = testi(c);
    for (const Primitive& p : trovati)
        if (p.text == t) return &p;
    return nullptr;
}

class Domicili : public ::testing::Test {
protected:
    void SetUp() override { resetStatoVek(); }
    void TearDown() override {
        orvandi::testing::unloadAllForms();
        resetStatoVek();
    }
};

}  // namespace

TEST_F(Domicili, OpeningFillsListsCountsGridAndCaption) {
    // Sole 30 (Toro), Luna just below 30 (Ariete), Mercurio Vergin, Venere
    // Bilan, Marte Ariete, Giove Cancro, Saturno Acqua, Urano Acqua,
    // Nettuno Sagit, Plutone Scorp; ASC Cancro, MC Ariete.
    const TipoPosizioni pos = posizioni({30, 29.9999, 160, 190, 10, 100, 305, 320, 250, 220, 95, 0});
    vek.PosCorrente.Corpi(1).Longitudine = 111;
    ApriDomicili(pos, QString("[tema natale] ") + "Forli 1987" + QString(20, ' '));
    frmDomicili& f = forms::get<frmDomicili>();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Caption(), "Vek - Domiciliazioni di [tema natale] Forli 1987" + QString(20, ' '));
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 10290);
    // Taller than designed by the second line of the four dignity boxes.
    EXPECT_DOUBLE_EQ(f.ScaleHeight(), 6675);
    // The rulership window writes no chart record.
    EXPECT_EQ(vek.PosCorrente.Corpi(1).Longitudine, 111);

    EXPECT_EQ(f.Text2->Text(), "  Sole  Saturno  Urano  Plutone");
    EXPECT_EQ(f.Label5->Caption(), "4");
    EXPECT_EQ(f.Text1->Text(), "  Luna  Venere  Marte  Giove  ASC  MC");
    EXPECT_EQ(f.Label4->Caption(), "6");
    EXPECT_EQ(f.Label6->Caption(), "2");
    EXPECT_EQ(f.Text5->Text(), "  Sole  Mercurio");
    EXPECT_EQ(f.Text8->Text(), "  Mercurio(Diurno + Esaltazione)  Venere(Diurno)  Marte(Notturno)  "
                               "Saturno(Notturno)  Urano  Plutone(Notturno)");
    EXPECT_EQ(f.Label19->Caption(), "6");
    EXPECT_EQ(f.Text9->Text(), "");
    EXPECT_EQ(f.Label20->Caption(), "0");
    EXPECT_EQ(f.Text10->Text(), "  Giove");
    EXPECT_EQ(f.Label21->Caption(), "1");
    EXPECT_EQ(f.Label22->Caption(), "0");
    EXPECT_EQ(f.NumeroPunti, 12);
    EXPECT_EQ(f.PuntiDomicili(11).NomePunto, "ASC");
    EXPECT_EQ(f.ReggenteDiurno, "_");
    EXPECT_EQ(f.ReggenteNotturno, "");

    // The dignity grid: the font's letters kept, their symbols shown.
    FlexGrid* g = f.MSFlexGrid1;
    EXPECT_EQ(g->FixedRows(), 0);
    EXPECT_EQ(g->FixedCols(), 0);
    EXPECT_EQ(g->Rows(), 10);
    EXPECT_EQ(g->Cols(), 5);
    EXPECT_EQ(g->TextMatrix(0, 0), "P");
    EXPECT_EQ(g->item(0, 0)->text(), QString(QChar(0x264C)));
    EXPECT_EQ(g->TextMatrix(7, 0), "b     Ta");
    EXPECT_EQ(g->TextMatrix(5, 0), "[     \\");
    EXPECT_EQ(g->TextMatrix(9, 2), "");
    EXPECT_NEAR(g->ColWidth(4), 970, 15);

    QCoreApplication::processEvents();
    keepShot(f.grab(), "output_frmDomicili.png");
    // The current cell is row 0, but no cell is painted as chosen: cell
    // (0, 0) has the grid's background like the others.
    EXPECT_EQ(g->Row(), 0);
    EXPECT_TRUE(g->selectedItems().isEmpty());
    const QImage griglia = g->viewport()->grab().toImage();
    const QRect primaCella = g->visualItemRect(g->item(0, 0));
    const QRect altraCella = g->visualItemRect(g->item(1, 1));
    EXPECT_EQ(griglia.pixelColor(primaCella.topLeft() + QPoint(3, 3)),
              griglia.pixelColor(altraCella.topLeft() + QPoint(3, 3)));

    // Opening again while open: filled anew, the caption from its base.
    ApriDomicili(posizioni({340, 0, 340, 0, 0, 0, 0, 0, 0, 40, 31, 0}), "Altro");
    EXPECT_EQ(f.Caption(), "Vek - Domiciliazioni di Altro");
    EXPECT_EQ(f.Text9->Text(), "  Mercurio(Diurno + Caduta)  Venere(Diurno)  Plutone(Notturno)");
    EXPECT_EQ(f.Label22->Caption(), "1");  // Saturno in Ariete
    EXPECT_EQ(f.ReggenteDiurno, "");
    EXPECT_EQ(f.ReggenteNotturno, "E");

    f.Command1->click();
    EXPECT_FALSE(forms::isLoaded<frmDomicili>());
}

TEST_F(Domicili, EveryListStandsWholeInItsBox) {
    struct Caso {
        const char* nome;
        std::array<double, 12> lon;
    };
    const Caso casi[] = {
        // Ten names among the cardinal signs.
        {"ten cardinal", {5, 95, 20, 185, 275, 100, 280, 285, 40, 215, 5, 275}},
        // Six domiciles, two of them with their kind.
        {"six domiciles", {30, 29.9999, 160, 190, 10, 100, 305, 320, 250, 220, 95, 0}},
        // Every body in its domicile: the longest dignity list there is.
        {"ten domiciles", {130, 100, 160, 190, 220, 250, 280, 310, 340, 225, 95, 0}},
        // A short list, in the window's own font.
        {"short", {45, 200, 75, 135, 300, 160, 330, 10, 250, 190, 95, 0}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        ApriDomicili(posizioni(caso.lon), QString("[tema natale] "));
        frmDomicili& f = forms::get<frmDomicili>();
        QCoreApplication::processEvents();
        for (TextBox* b : {f.Text1, f.Text2, f.Text3, f.Text4, f.Text5, f.Text6, f.Text7}) {
            const int cornice = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
            EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->Text()), b->width() - 2 * cornice - 4)
                << b->objectName().toStdString() << ": " << b->Text().toStdString();
            EXPECT_GE(b->font().pointSizeF(), 6);
        }
        for (MultiLineTextBox* b : {f.Text8, f.Text9, f.Text10, f.Text11}) {
            const QRect area = b->contentsRect().adjusted(1, 1, -1, -1);  // less the document's margin
            const QRect usata = QFontMetrics(b->font()).boundingRect(QRect(0, 0, area.width(), 10000),
                                                                     Qt::TextWordWrap, b->Text());
            EXPECT_LE(usata.height(), area.height()) << b->objectName().toStdString() << ": " << b->Text().toStdString();
            EXPECT_GE(b->font().pointSizeF(), 6);
        }
        if (std::string(caso.nome) == "ten domiciles") {
            EXPECT_EQ(f.Label19->Caption(), "10");
            keepShot(f.grab(), "output_frmDomicili_lunghi.png");
        }
        if (std::string(caso.nome) == "short") {
            // Nothing to condense: the design font.
            EXPECT_EQ(f.Text1->font(), f.Frame1->font());
            EXPECT_EQ(f.Text8->font(), f.Frame3->font());
        }
        Unload(f);
        orvandi::testing::flushDeletes();
    }
}

TEST_F(Domicili, DrawnTableBirthLineAndRulers) {
    RecordingCanvas c;
    c.setFontName("MS Sans Serif");
    c.setFontSize(8.25);
    DisegnaTabellaDomicili(c, Nascita::SullAsse, "", "E");
    const auto box = c.primitives(Primitive::Box);
    ASSERT_EQ(box.size(), 15u);
    EXPECT_EQ(box[0].state.drawWidth, 2);
    EXPECT_DOUBLE_EQ(box[0].x2, 10040);
    EXPECT_DOUBLE_EQ(box[0].y2, 3700);
    EXPECT_DOUBLE_EQ(box[1].x2, 9040);
    EXPECT_DOUBLE_EQ(box[14].y2, 3370);

    const auto t = testi(c);
    ASSERT_EQ(t.size(), 1u + 10 + 2 + 3);
    EXPECT_EQ(t[0].text, " Pianeta    Domicilio         Esilio              Esaltazione    Caduta ");
    EXPECT_DOUBLE_EQ(t[0].x1, 5400);
    EXPECT_DOUBLE_EQ(t[0].y1, 400);
    EXPECT_EQ(t[1].text, "C");
    EXPECT_EQ(t[1].state.fontName, "Bookshelf Symbol 3");
    EXPECT_DOUBLE_EQ(t[1].y1, 650);
    EXPECT_EQ(t[10].text, "^");
    EXPECT_DOUBLE_EQ(t[10].y1, 3350);
    EXPECT_EQ(t[11].text, "Nascita  sull'Asse AscDisc");
    EXPECT_DOUBLE_EQ(t[11].x1, 6480);
    EXPECT_DOUBLE_EQ(t[11].y1, 4035);
    EXPECT_EQ(t[11].state.fontName, "MS Sans Serif");
    EXPECT_EQ(t[11].state.fontSize, 14);
    EXPECT_DOUBLE_EQ(t[12].y1, 4537.5);
    // Ascendant in Toro: no day ruler, so "(Diurno)     " opens the line.
    EXPECT_EQ(t[13].text, "(Diurno)     ");
    EXPECT_DOUBLE_EQ(t[13].x1, 6480);
    EXPECT_DOUBLE_EQ(t[13].y1, 4972.5);
    EXPECT_EQ(t[13].state.fontSize, 12);
    EXPECT_EQ(t[14].text, "E");
    EXPECT_EQ(t[14].state.fontSize, 18);
    EXPECT_DOUBLE_EQ(t[14].x1, t[13].x2);
    EXPECT_DOUBLE_EQ(t[14].y1, 4872.5);
    EXPECT_EQ(t[15].text, "(Notturno)");
    EXPECT_DOUBLE_EQ(t[15].x1, t[14].x2);
    // The font comes back, its size whole.
    EXPECT_EQ(c.FontName(), "MS Sans Serif");
    EXPECT_EQ(c.FontSize(), 8);
}

TEST_F(Domicili, BirthByDayOrNight) {
    struct Caso {
        double sole, asc;
        const char* riga;
    };
    const Caso casi[] = {
        {100, 100, "Nascita  sull'Asse AscDisc"}, {280, 100, "Nascita  sull'Asse AscDisc"},
        {100.01, 100, "Nascita  Notturna"},      {99.99, 100, "Nascita  Diurna"},
        {5, 350, "Nascita  Notturna"},
    };
    for (const Caso& k : casi) {
        RecordingCanvas c;
        DisegnaTabellaDomicili(c, TipoNascita(k.sole, k.asc), "", "");
        EXPECT_TRUE(testo(c, k.riga)) << k.sole << " " << k.asc;
    }
    // Cancro: the Moon by day, then directly "(Notturno)".
    RecordingCanvas c;
    DisegnaTabellaDomicili(c, Nascita::Diurna, "_", "");
    const auto t = testi(c);
    ASSERT_EQ(t.size(), 16u);
    EXPECT_EQ(t[13].text, "_");
    EXPECT_EQ(t[14].text, "(Diurno)     ");
    EXPECT_DOUBLE_EQ(t[14].x1, t[13].x2);
    EXPECT_EQ(t[15].text, "(Notturno)");
    EXPECT_DOUBLE_EQ(t[15].x1, t[14].x2);
}

TEST_F(Domicili, FromThePositionsWindowWithTheChartsName) {
    TipoTema t;
    t.Nome = "Forli 1987";
    t.Day = 2446895.5;
    t.OraL = 21.35;
    t.Lat = 44.2225;
    TipoCase caseArr;
    CalcoloCase(t, caseArr, vek.PosCorrente, 1);
    CalcolaTema(t, caseArr, vek.PosCorrente, 1, 0);
    vek.TemaX = t;
    ApriPosizioni(false);
    forms::get<frmOutDati>().menuItem("mnuDom")->click();
    ASSERT_TRUE(forms::isLoaded<frmDomicili>());
    EXPECT_EQ(forms::get<frmDomicili>().Caption(), "Vek - Domiciliazioni di Forli 1987" + QString(20, ' '));
    EXPECT_EQ(vek.PosDomicili.Corpi(1).Longitudine, vek.PosCorrente.Corpi(1).Longitudine);
}
