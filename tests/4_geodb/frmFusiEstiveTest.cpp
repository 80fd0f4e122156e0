// The history window of one code offscreen: its lines, the summer-time
// rows of a year with their row number, zone rows East and West, the line
// shown when no row is there, the unified history, and its look.
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QLocale>
#include <QStyledItemDelegate>
#include <gtest/gtest.h>

#include "3_shared/StatoAvvio.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/FormsCleanup.h"
#include "4_geodb/ListeStorie.h"
#include "4_geodb/frmFusiEstive.h"
#include "2_platform/FormRegistry.h"
#include "fixtures/Shots.h"
#include "fixtures/UserClick.h"

using orvandi::testing::keepShot;

using namespace orvandi;
using orvandi::testing::FakeUi;
using orvandi::testing::unloadAllForms;

namespace {

// Returns n spaces, so the expected lines below can spell out the width of each gap between
// columns, e.g. blanks(15) is fifteen spaces.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(HistoryWindowLines, AsTheWindowShowsThem) {
    // The eight numbers are code, day, month, year, hour, minute, summer hours and summer minutes:
    // the code is padded to three digits after a leading blank, the date and the hour are padded
    // to two digits, and the summer shift is written unpadded as "1:0".
    EXPECT_EQ(lineaEstiveFinestra({12, 27, 3, 2005, 2, 0, 1, 0}),
              " 012" + blanks(15) + "27/03/2005" + blanks(25) + "02:00" + blanks(25) + "1:0");
    // Zone hours and minutes arrive as text and are joined with a colon as given, so "-1" and "00"
    // become "-1:00" after 20 blanks.
    EXPECT_EQ(lineaFusiFinestra({5, 1, 11, 1893, "-1", "00"}), " 005" + blanks(20) + "01/11/1893" + blanks(25) + "-1:00");
    // Offset 59 is 4 for the code, 20 blanks, 10 for the date and 25 blanks, so this reads the
    // zone column alone: a bare "-" is kept as typed.
    EXPECT_EQ(lineaFusiFinestra({5, 1, 11, 1893, "-", "30"}).substr(59), "-:30");
}

class HistoryWindow : public ::testing::Test {
protected:
    // Rows are written in one transaction: zone codes 5 and 50, two 2004 summer rows for code 12
    // and one for code 20, zone 7 at one hour (1/24 of a day), and unit 10001 using zone 7 from
    // 1900. The window is then pointed at this file.
    void SetUp() override {
        resetStatoAvvio();
        db.db().BeginTrans();
        db.fuso(5, 1893, 11, 1, "-01", "00").fuso(50, 1900, 1, 1, "00", "00");
        db.estiva(12, 2004, 3, 28, 2, 0, 1, 0).estiva(12, 2004, 10, 31, 3, 0, 0, 0).estiva(20, 2004, 1, 1, 0, 0, 0, 0);
        db.zona(7, "CET", "Central European Standard Time", 1 / 24.0, "+");
        db.unita(10001, 0, 7, dateSerial(1900, 1, 1));
        db.db().CommitTrans();
        avvio.PercorsoDB = QString::fromStdString(db.path());
    }
    void TearDown() override {
        unloadAllForms();
        resetStatoAvvio();
    }
    // Returns the first column of the first row as a number; it reads a COUNT and, at the end of
    // the new-row test, a single stored value.
    long count(const char* sql) { return static_cast<long>(db.db().Query(sql).at(0).at(0).toInt()); }
    FixtureDb db;
};

TEST_F(HistoryWindow, SummerTimeRowsOfAYear) {
    avvio.CodiceEstive = 12;
    avvio.AnnoEstive = 2005;
    frmFusiEstive& f = forms::get<frmFusiEstive>();
    // Only the two 2004 rows of code 12 are listed, not code 20's.
    ASSERT_EQ(f.List1->ListCount(), 2);
    EXPECT_EQ(f.List1->List(0).toStdString(), lineaEstiveFinestra({12, 28, 3, 2004, 2, 0, 1, 0}));
    EXPECT_EQ(f.Text2->Text(), " Cod         Dal           h:m         Estive");
    // With no 2005 row yet the label reads "(1)", and after one row is added it reads "(2)": it
    // numbers the row about to be typed.
    EXPECT_EQ(f.Label6->Caption(), "(1)");
    EXPECT_EQ(f.Text5->Text(), "2005");
    // Installed before any click that can show a message; each answerMessage queues the reply to
    // the next one.
    FakeUi ui;
    // Day and month typed, the year preset.
    f.Text17->setText("27");
    f.Text8->setText("3");
    f.Text6->setText("2");
    f.Text22->setText("1");
    f.Command1->click();
    EXPECT_EQ(f.List1->ListCount(), 3);
    EXPECT_EQ(f.Label6->Caption(), "(2)");
    EXPECT_EQ(f.Text5->Text(), "2005");
    EXPECT_EQ(f.Text17->Text(), "");
    // Text6 is stored as h and Text22 as HE_h.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Estive WHERE cEst = 12 AND Anno = 2005 AND h = 2 AND HE_h = 1"), 1);
    // 31 February, and a time outside the day, are refused with what is
    // wrong, nothing written.
    f.Text17->setText("31");
    f.Text8->setText("2");
    ui.answerMessage(vbOK);
    f.Command1->click();
    EXPECT_EQ(ui.last().title, "Selvane - Errore Estive");
    EXPECT_EQ(ui.last().text, "Il giorno 31 non esiste nel mese 2 dell'anno 2005.\r\nNessuna riga aggiunta.");
    f.Text5->setText("1990");
    f.Text6->setText("25");
    f.Text7->setText("61");
    ui.answerMessage(vbOK);
    f.Command1->click();
    // Both refusals are listed, one per line, before the closing sentence.
    EXPECT_EQ(ui.last().text, "Il giorno 31 non esiste nel mese 2 dell'anno 1990.\r\nL'ora deve essere un numero "
                              "intero da 0 a 23, non 25.\r\nNessuna riga aggiunta.");
    f.Text5->setText("2005");
    f.Text6->setText("2");
    f.Text7->setText("");
    f.Text17->setText("30");
    f.Text8->setText("10");
    // Minutes left empty are accepted. After this second 2005 row the row-number label is hidden
    // and the year box is emptied.
    f.Command1->click();
    EXPECT_FALSE(f.Label6->Visible());
    EXPECT_EQ(f.Text5->Text(), "");
    // No year now: refused as a box left empty.
    f.Text17->setText("1");
    f.Text8->setText("1");
    ui.answerMessage(vbOK);
    f.Command1->click();
    // Three messages: the two refusals and this one. The accepted rows showed none.
    EXPECT_EQ(ui.messages().size(), 3u);
    EXPECT_EQ(ui.last().text, "Caselle Nuova Riga vuote");
    // Four rows: the two 2004 rows from the fixture and the two accepted 2005 rows, so the refused
    // clicks wrote nothing.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Estive WHERE cEst = 12"), 4);
}

TEST_F(HistoryWindow, ZoneRowsEastAndWest) {
    avvio.ModoFusiEstive = -1;
    avvio.CodiceFusi = 5;
    frmFusiEstive& f = forms::get<frmFusiEstive>();
    EXPECT_EQ(f.Text2->Text(), " Cod          Dal           Fuso");
    EXPECT_EQ(f.Label2->Caption(), "Fuso");
    EXPECT_FALSE(f.Text6->Visible());
    // In zone mode the hour box gives way to the East/West combo, which starts on EST.
    EXPECT_TRUE(f.Combo5->Visible());
    EXPECT_EQ(f.Combo5->Text(), "EST");
    f.Text17->setText("1");
    f.Text8->setText("1");
    f.Text5->setText("1940");
    f.Text22->setText("1");
    f.Command1->click();
    auto r = db.db().Query("SELECT fH_h, fH_m FROM Fusi WHERE cFusi = 5 AND Anno = 1940");
    ASSERT_EQ(r.size(), 1u);
    // One hour East is stored as "-1", with no zero padding, unlike the fixture's "-01".
    EXPECT_EQ(r[0][0].toText(), "-1");
    EXPECT_EQ(r[0][1].toText(), "00");
    // The fixture's 1893 row for code 5 plus the new 1940 row; code 50 is not listed.
    EXPECT_EQ(f.List1->ListCount(), 2);
    EXPECT_EQ(f.Text22->Text(), "");
    f.Combo5->setListIndex(1);
    f.Text17->setText("1");
    f.Text8->setText("1");
    f.Text5->setText("1950");
    f.Text22->setText("5");
    f.Command1->click();
    // West keeps the sign off, so 5 hours is stored as "5". The combo stays on OVEST after the
    // add.
    EXPECT_EQ(db.db().Query("SELECT fH_h FROM Fusi WHERE Anno = 1950").at(0).at(0).toText(), "5");
    EXPECT_EQ(f.Combo5->Text(), "OVEST");
}

// The new-row area typed with the keys and added with the mouse, in zone
// and summer-time mode: hours and minutes refused as the editor's zone tab
// and grids refuse them, in the same words; the box keeps its text and
// the focus, and nothing is written.
TEST_F(HistoryWindow, NewRowsAreCheckedAsTheEditorChecksThem) {
    using orvandi::testing::clickAsUser;
    using orvandi::testing::focusedControl;
    using orvandi::testing::retype;
    FakeUi ui;
    // Every refusal box answers itself, so the clicks do not wait.
    ui.setAutoOk(true);
    // fuso picks zone or summer-time mode, casella is the object name of the box retyped, and
    // testo is its text. An empty titolo means the row must be accepted without a message.
    struct Caso {
        bool fuso;
        const char* casella;
        const char* testo;
        const char* titolo;
        const char* motivo;  // the start of the text; "" written
    };
    // The last two cases are the accepted limits: 25 summer hours, and 14 zone hours East.
    const Caso casi[] = {
        {false, "Text22", "x", "Selvane - Estive", "La casella \"Ore estive\" non contiene un numero: \"x\"."},
        {false, "Text22", "30", "Selvane - Estive", "L'ora estiva deve essere da 0 a 25 ore, non 30."},
        {false, "Text23", "75", "Selvane - Estive", "I minuti devono essere un numero intero da 0 a 59, non 75."},
        {false, "Text7", "x", "Selvane - Errore Estive", "La casella \"Minuti\" non contiene un numero: \"x\"."},
        {true, "Text22", "x", "Selvane - Fusi", "Le ore del fuso si scrivono in cifre, senza segno"},
        {true, "Text22", "20", "Selvane - Fusi",
         "Il fuso deve essere da -14 a 14 ore (Est di Greenwich negativo), non -20."},
        {true, "Text23", "75", "Selvane - Fusi", "I minuti devono essere un numero intero da 0 a 59, non 75."},
        {false, "Text22", "25", "", ""},
        {true, "Text22", "14", "", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.testo) + " in " + c.casella);
        avvio.ModoFusiEstive = c.fuso ? -1 : 0;
        avvio.CodiceFusi = 5;
        avvio.CodiceEstive = 12;
        avvio.AnnoEstive = 2031;
        frmFusiEstive& f = forms::get<frmFusiEstive>();
        f.Show();
        // Both row counts are packed into one number, e.g. 3 Fusi and 5 Estive rows give 305. An
        // accepted zone row adds 100 and a summer row adds 1, as long as Estive stays under 100
        // rows.
        const long prima = count("SELECT (SELECT COUNT(*) FROM Fusi) * 100 + (SELECT COUNT(*) FROM Estive)");
        // Fills a valid row for 15/2/2031. Boxes hidden in the current mode are skipped, such as
        // Text6 in zone mode.
        for (auto [box, text] : {std::pair{f.Text17, "15"}, {f.Text8, "2"}, {f.Text5, "2031"}, {f.Text6, "2"},
                                 {f.Text7, "0"}, {f.Text22, "1"}, {f.Text23, "0"}})
            if (box->isVisible()) retype(box, text);
        TextBox* casella = f.findChild<TextBox*>(c.casella);
        // Only the box under test then gets the text of the case.
        retype(casella, c.testo);
        ui.clearCalls();
        clickAsUser(f.Command1);
        // Lets queued events run before the messages and the focus are checked.
        QCoreApplication::processEvents();
        const long dopo = count("SELECT (SELECT COUNT(*) FROM Fusi) * 100 + (SELECT COUNT(*) FROM Estive)");
        if (*c.titolo) {
            ASSERT_EQ(ui.messages().size(), 1u);
            EXPECT_EQ(ui.last().title.toStdString(), c.titolo);
            EXPECT_TRUE(ui.last().text.startsWith(QString::fromUtf8(c.motivo))) << ui.last().text.toStdString();
            EXPECT_EQ(casella->Text(), c.testo);
            EXPECT_EQ(focusedControl(), c.casella);
            EXPECT_EQ(dopo, prima);
            // The sixth case, 20 zone hours: the default East sign makes it the "-20" that the
            // message names.
            if (&c == casi + 5) keepShot(f.grab(), "geodb_frmFusiEstive_riga_rifiutata.png");
        } else {
            EXPECT_TRUE(ui.messages().empty());
            EXPECT_EQ(dopo, prima + (c.fuso ? 100 : 1));
        }
        Unload(f);
    }
    // count reads the stored HE_h here: the 25-hour case was accepted.
    EXPECT_EQ(count("SELECT HE_h FROM Estive WHERE cEst = 12 AND Anno = 2031"), 25);
    // The 14-hour case was stored East, hence negative.
    EXPECT_EQ(db.db().Query("SELECT fH_h FROM Fusi WHERE cFusi = 5 AND Anno = 2031").at(0).at(0).toText(), "-14");
}

TEST_F(HistoryWindow, NoRowAtOrAboveTheCode) {
    avvio.ModoFusiEstive = -1;
    avvio.CodiceFusi = 99;
    frmFusiEstive& zone = forms::get<frmFusiEstive>();
    // Code 99 is above every zone code, so the list holds only the placeholder line and the
    // heading is hidden.
    ASSERT_EQ(zone.List1->ListCount(), 1);
    EXPECT_EQ(zone.List1->List(0), QString(15, ' ') + "NON DISPONIBILE");
    EXPECT_FALSE(zone.Text2->Visible());
    unloadAllForms();
    // A code without rows below other codes: the header over an empty list.
    avvio.CodiceFusi = 6;
    // Code 6 has no rows, but code 50 lies above it, so the list is empty and the heading stays.
    EXPECT_EQ(forms::get<frmFusiEstive>().List1->ListCount(), 0);
    EXPECT_TRUE(forms::get<frmFusiEstive>().Text2->Visible());
    unloadAllForms();
    // Summer time too; the window stays usable for a first row.
    avvio.ModoFusiEstive = 0;
    avvio.CodiceEstive = 99;
    avvio.AnnoEstive = 2000;
    frmFusiEstive& estive = forms::get<frmFusiEstive>();
    EXPECT_EQ(estive.List1->List(0), QString(15, ' ') + "NON DISPONIBILE");
    estive.Text17->setText("26");
    estive.Text8->setText("3");
    // Adding the first row for code 99 replaces the placeholder and brings the heading back.
    estive.Command1->click();
    ASSERT_EQ(estive.List1->ListCount(), 1);
    EXPECT_TRUE(estive.List1->List(0).startsWith(" 099"));
    EXPECT_TRUE(estive.Text2->Visible());
}

TEST_F(HistoryWindow, UnifiedHistoryWithItsZones) {
    avvio.CodiceEstive = 10001;
    frmFusiEstive& f = forms::get<frmFusiEstive>();
    EXPECT_EQ(f.Text2->Text(), "Cod $ ExtraCod , ZZonenNummer * Data [ZonaOraria]");
    ASSERT_EQ(f.List1->ListCount(), 1);
    // The unit row is shown with zone 7's offset of 1/24 of a day written as 01:00:00.
    EXPECT_EQ(f.List1->List(0), "10001 $ 0 , 007 * 01/01/1900 [ - 01:00:00] ");
    EXPECT_TRUE(f.cmbZoneOrarie->Visible());
    EXPECT_EQ(f.cmbZoneOrarie->ListCount(), 1);
    unloadAllForms();
    FakeUi ui;
    ui.answerMessage(vbOK);
    // A code with no unit row: an "Info Codici" message, answered OK, and an empty list.
    avvio.CodiceEstive = 40000;
    EXPECT_EQ(forms::get<frmFusiEstive>().List1->ListCount(), 0);
    EXPECT_EQ(ui.last().title, "Info Codici");
}

TEST_F(HistoryWindow, ColumnsStandUnderTheirHeadings) {
    // Each word of a line, between runs of blanks, and the heading word
    // above it: the line's word reaches into the heading's span.
    auto parole = [](const QString& riga, const QFont& font) {
        const QFontMetricsF fm(font);
        std::vector<std::pair<qreal, qreal>> spazi;
        for (qsizetype i = 0; i < riga.size();) {
            if (riga[i].isSpace()) {
                ++i;
                continue;
            }
            qsizetype fine = i;
            while (fine < riga.size() && !riga[fine].isSpace()) ++fine;
            spazi.push_back({fm.horizontalAdvance(riga.left(i)), fm.horizontalAdvance(riga.left(fine))});
            i = fine;
        }
        return spazi;
    };
    for (int mode : {0, -1}) {
        SCOPED_TRACE(mode);
        avvio.ModoFusiEstive = static_cast<std::int16_t>(mode);
        avvio.CodiceFusi = 5;
        avvio.CodiceEstive = 12;
        frmFusiEstive& f = forms::get<frmFusiEstive>();
        ASSERT_GT(f.List1->ListCount(), 0);
        const auto titoli = parole(f.Text2->Text(), f.Text2->font());
        // The line as the list draws it.
        const auto* delegato = qobject_cast<const QStyledItemDelegate*>(f.List1->itemDelegate());
        ASSERT_NE(delegato, nullptr);
        // The text is taken through the list's delegate, as it is painted.
        const QString mostrata = delegato->displayText(f.List1->List(0), QLocale());
        const auto riga = parole(mostrata, f.List1->font());
        // Each word of the line must pair with a heading word.
        ASSERT_EQ(riga.size(), titoli.size()) << f.List1->List(0).toStdString();
        for (std::size_t k = 0; k < riga.size(); ++k) {
            // The spans overlap: the line's word starts before the heading word ends and ends
            // after it starts.
            EXPECT_LT(riga[k].first, titoli[k].second) << k;
            EXPECT_GT(riga[k].second, titoli[k].first) << k;
        }
        unloadAllForms();
    }
}

TEST_F(HistoryWindow, Look) {
    for (int mode : {0, -1}) {
        avvio.ModoFusiEstive = static_cast<std::int16_t>(mode);
        avvio.CodiceFusi = 5;
        avvio.CodiceEstive = 12;
        avvio.AnnoEstive = 2005;
        frmFusiEstive& f = forms::get<frmFusiEstive>();
        f.setCaption("Selvane - Estive di   Italia - Roma");
        f.Show();
        // Lets the layout settle before the picture is grabbed and the geometry is read.
        QCoreApplication::processEvents();
        keepShot(f.grab(), QString("frmFusiEstive_%1.png").arg(mode == 0 ? "estive" : "fusi"));
        // Each direct child of Frame6 must lie wholly inside the frame, in both modes.
        for (QWidget* w : f.Frame6->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(f.Frame6->rect().contains(w->geometry())) << w->objectName().toStdString();
        unloadAllForms();
    }
}

}  // namespace
