// The Selvane window offscreen on fixture databases: loading under both
// orderings, the grids following each other and the searches typed into the
// city and nation boxes, the red flash with no nation, the city import with
// zone and summer time, "Aggiorna DB" after a city was deleted behind the
// window, the coordinate formats, the LMT box, the state legend, the date
// and time boxes, unreadable boxes, databases that cannot be used and a file
// with damaged city pages.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QScrollBar>
#include <QTimer>
#include <set>
#include <gtest/gtest.h>

#include "5_birth/TestiNascita.h"
#include "9_selvane/frmMainSelvane.h"
#include "3_shared/ControlliFinestre.h"
#include "3_shared/StatoAvvio.h"
#include "1_calc/Primitive.h"
#include "fixtures/DamagedPages.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/Keys.h"
#include "2_platform/FormRegistry.h"
#include "fixtures/Shots.h"
#include "fixtures/UserClick.h"
#include "fixtures/GridShown.h"

using orvandi::testing::keepShot;

using namespace orvandi;
using orvandi::testing::columnTwips;
using orvandi::testing::DamagedPages;
using orvandi::testing::damageTablePages;
using orvandi::testing::FakeUi;
using orvandi::testing::flushDeletes;
using orvandi::testing::typeText;
using orvandi::testing::unloadAllForms;

namespace {

// Nations by code: 250 France, 380 Italy, 840 United States. Cities by name:
// Austin(840) Lyon(250) Milano(380) Padova(380) Paris(250) Paris(840)
// Roma(380) Zanesville(840). France and Italy change to summer time on
// 6 April 1980 at 2:00 and back on 28 September at 3:00.
void fillWorld(FixtureDb& f) {
    f.nazione(250, "France").nazione(380, "Italy").nazione(840, "United States");
    f.city(250, "Lyon", -0.3223, 45.76, 250, 250).city(250, "Paris", -0.15645, 48.8566, 250, 250);
    f.city(380, "Milano", -0.6089, 45.4642, 380, 380).city(380, "Padova", -0.7932, 45.4064, 380, 380);
    f.city(380, "Roma", -0.8323, 41.9028, 380, 380);
    f.city(840, "Austin", 6.5163, 30.2672, 840, 840).city(840, "Paris", 6.3703, 33.6609, 840, 840);
    f.city(840, "Zanesville", 5.3345, 39.9403, 840, 840);
    f.fuso(250, 1911, 3, 11, "00", "00").fuso(250, 1940, 6, 15, "-01", "00");
    f.fuso(380, 1893, 11, 1, "-01", "00");
    f.fuso(840, 1883, 11, 18, "06", "00");
    f.estiva(250, 1980, 4, 6, 2, 0, 1, 0).estiva(250, 1980, 9, 28, 3, 0, 0, 0);
    f.estiva(380, 1980, 4, 6, 2, 0, 1, 0).estiva(380, 1980, 9, 28, 3, 0, 0, 0);
    f.estiva(840, 1980, 4, 27, 2, 0, 1, 0).estiva(840, 1980, 10, 26, 2, 0, 0, 0);
}

void clear(TextBox* box) { box->setText(""); }

std::string cityOf(DataSource* d) {
    try {
        return d->Recordset().Fields("City").toText() + "/" + std::to_string(d->Recordset().Fields("cCity").toInt());
    } catch (const DbError&) {
        return "<none>";
    }
}

std::string nationOf(DataSource* d) {
    try {
        return d->Recordset().Fields("Nazione").toText();
    } catch (const DbError&) {
        return "<none>";
    }
}

std::int64_t codeOf(DataSource* d, const char* field) {
    try {
        return d->Recordset().Fields(field).toInt();
    } catch (const DbError&) {
        return -1;
    }
}

// Clicks the grid row whose field holds the text (and, for cities, whose
// nation code is `code`).
void clickRow(DBGrid* grid, const QString& field, const QString& text, long code = -1) {
    DataGridModel* m = grid->model();
    int col = -1, codeCol = -1;
    for (int c = 0; c < m->fieldCount(); ++c) {
        if (m->fieldName(c) == field) col = c;
        if (m->fieldName(c) == "cCity") codeCol = c;
    }
    ASSERT_GE(col, 0);
    for (int r = 0; r < m->rowCount(); ++r) {
        if (m->data(m->index(r, col)).toString() != text) continue;
        if (code >= 0 && m->data(m->index(r, codeCol)).toString().toLong() != code) continue;
        grid->view()->setCurrentIndex(m->index(r, col));
        return;
    }
    FAIL() << "no row " << text.toStdString();
}

void grabTo(Form& f, const char* file) {
    f.Show();
    QCoreApplication::processEvents();
    keepShot(f.grab(), file);
}

class SelvaneWindow : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoAvvio();
        fillWorld(db);
    }
    void TearDown() override {
        unloadAllForms();
        resetStatoAvvio();
    }

    // The window loaded on the fixture with the chart at a place, on
    // 15 July 1980 at 12:00.
    frmMainSelvane& open(const char* ordine, const char* stato, const char* city, FixtureDb* on = nullptr) {
        avvio.PercorsoDB = QString::fromStdString((on ? on : &db)->path());
        avvio.ImpostazioniIni.OrdineDB = ordine;
        TipoTema& t = avvio.TemaPrincipale;
        t.Nome = "Default Now ";
        t.Stato = stato;
        t.City = city;
        t.Day = GiornoGiuliano(1980, 7, 15);
        t.OraL = 12;
        t.Lon = 0.1;
        return forms::get<frmMainSelvane>();
    }

    FixtureDb db;
};

}  // namespace

TEST_F(SelvaneWindow, CityOrderingLoadsCountsPositionsAndImportsTheChartsPlace) {
    frmMainSelvane& f = open("C", "Italy", "Padova");
    EXPECT_EQ(f.Caption(), "Selvane - Main Menu");
    EXPECT_EQ(f.Frame5->Caption(), " DataBase (8 City) ");
    EXPECT_FALSE(f.Text19->Enabled());
    EXPECT_TRUE(f.mnuFilOrdC->Checked());
    EXPECT_FALSE(f.mnuFilOrdN->Checked());
    EXPECT_EQ(f.StatusBar1->Panels(1).Text(), " City ");
    EXPECT_EQ(f.Combo1->ListIndex(), 0);
    EXPECT_EQ(f.Combo2->ListIndex(), 0);
    EXPECT_NEAR(columnTwips(*f.DBGrid1, 0), 500, 15);
    EXPECT_NEAR(columnTwips(*f.DBGrid1, 1), 3000, 15);
    EXPECT_EQ(cityOf(f.Data1), "Padova/380");
    EXPECT_EQ(nationOf(f.Data2), "Italy");
    EXPECT_EQ(codeOf(f.Data3, "cFusi"), 380);
    EXPECT_EQ(codeOf(f.Data4, "cEst"), 380);

    // The place imported: coordinates, nation, zone and summer time in force.
    const TipoTema& t = avvio.TemaPrincipale;
    EXPECT_EQ(t.cNaz, 380);
    EXPECT_DOUBLE_EQ(t.Lon, -0.7932);
    EXPECT_DOUBLE_EQ(t.Lat, 45.4064);
    EXPECT_EQ(t.Fuso, -1);
    EXPECT_EQ(t.Estiva, 1);
    EXPECT_EQ(f.Text8->Text(), "-1");
    EXPECT_EQ(f.Text22->Text(), "1");
    EXPECT_EQ(f.List2->ListIndex(), 0);  // East
    EXPECT_EQ(f.Text1->Text().toStdString(), t.Nome.str());
    EXPECT_EQ(f.Text2->Text().trimmed(), "Padova");
    EXPECT_EQ(f.Text3->Text(), "15");
    EXPECT_EQ(f.Text3->Tag(), "15");
    EXPECT_EQ(f.Text5->Text(), "1980");
    EXPECT_EQ(f.Text6->Text(), "12");
    EXPECT_EQ(f.Text7->Text(), "0");
    grabTo(f, "app_frmMainSelvane_loaded.png");
}

TEST_F(SelvaneWindow, CityOrderingTypingFindsTheCityAndItsNationAndATextAfterTheLastMovesNothing) {
    frmMainSelvane& f = open("C", "Italy", "Padova");
    const TipoTema before = avvio.TemaPrincipale;

    clear(f.Text2);
    EXPECT_EQ(cityOf(f.Data1), "Austin/840");  // an empty text finds the first row
    EXPECT_EQ(nationOf(f.Data2), "United States");
    typeText(f.Text2, "P");
    EXPECT_EQ(cityOf(f.Data1), "Padova/380");
    EXPECT_EQ(nationOf(f.Data2), "Italy");
    typeText(f.Text2, "ar");
    EXPECT_EQ(cityOf(f.Data1), "Paris/250");
    EXPECT_EQ(nationOf(f.Data2), "France");
    EXPECT_EQ(codeOf(f.Data3, "cFusi"), 250);
    EXPECT_EQ(codeOf(f.Data4, "cEst"), 250);
    EXPECT_EQ(f.SegnalibroNazione, f.Data2->Recordset().Bookmark());

    // After the last name: the nation and the zone rows stay where they were.
    const std::string fusiRow = f.Data3->Recordset().Bookmark();
    const std::string estiveRow = f.Data4->Recordset().Bookmark();
    f.Text2->setText("Zzz");
    EXPECT_EQ(cityOf(f.Data1), "<none>");
    EXPECT_EQ(nationOf(f.Data2), "France");
    EXPECT_EQ(f.Data3->Recordset().Bookmark(), fusiRow);
    EXPECT_EQ(f.Data4->Recordset().Bookmark(), estiveRow);

    // Clicking another nation does not move the city grid; browsing never
    // changes the chart.
    typeText(f.Text2, QString());
    f.Text2->setText("Roma");
    clickRow(f.DBGrid2, "Nazione", "France");
    EXPECT_EQ(nationOf(f.Data2), "France");
    EXPECT_EQ(cityOf(f.Data1), "Roma/380");
    EXPECT_EQ(avvio.TemaPrincipale.City, before.City);
    EXPECT_EQ(avvio.TemaPrincipale.Lon, before.Lon);
    // Importing takes the city with its own nation.
    f.Command4->click();
    EXPECT_EQ(avvio.TemaPrincipale.City.trimmed(), "Roma");
    EXPECT_EQ(avvio.TemaPrincipale.cNaz, 380);
    EXPECT_EQ(nationOf(f.Data2), "Italy");
}

TEST_F(SelvaneWindow, NationOrderingANationChangeKeepsTheCityNameWhereItCan) {
    frmMainSelvane& f = open("N", "France", "Paris");
    EXPECT_TRUE(f.Text19->Enabled());
    EXPECT_TRUE(f.mnuFilOrdN->Checked());
    EXPECT_FALSE(f.mnuFilOrdC->Checked());
    EXPECT_EQ(f.StatusBar1->Panels(1).Text(), " Nazioni ");
    EXPECT_EQ(f.DBGrid2->model()->headerData(1, Qt::Horizontal).toString(), "Nazione");
    EXPECT_NEAR(columnTwips(*f.DBGrid2, 1), 3000, 15);
    EXPECT_NEAR(columnTwips(*f.DBGrid2, 0), 500, 15);
    EXPECT_EQ(nationOf(f.Data2), "France");
    EXPECT_EQ(cityOf(f.Data1), "Paris/250");

    clickRow(f.DBGrid2, "Nazione", "United States");
    EXPECT_EQ(cityOf(f.Data1), "Paris/840");  // the same name in the new nation
    EXPECT_EQ(nationOf(f.Data2), "United States");
    EXPECT_EQ(codeOf(f.Data3, "cFusi"), 840);
    clickRow(f.DBGrid2, "Nazione", "Italy");
    EXPECT_EQ(cityOf(f.Data1), "Roma/380");  // the next name of the new nation
    EXPECT_EQ(nationOf(f.Data2), "Italy");
    clickRow(f.DBGrid2, "Nazione", "France");
    EXPECT_EQ(cityOf(f.Data1), "Lyon/250");  // nothing after Roma: the first city
    EXPECT_EQ(nationOf(f.Data2), "France");
    EXPECT_EQ(codeOf(f.Data3, "cFusi"), 250);

    // A city of the current nation leaves the nation grid where it is; a
    // search that crosses into the next nation code moves it there.
    int nationMoves = 0;
    f.Data2->Reposition = [&nationMoves] { ++nationMoves; };
    clickRow(f.DBGrid1, "City", "Paris", 250);
    EXPECT_EQ(nationOf(f.Data2), "France");
    EXPECT_EQ(nationMoves, 0);  // not even sought again
    clear(f.Text2);
    typeText(f.Text2, "Q");
    EXPECT_EQ(cityOf(f.Data1), "Milano/380");
    EXPECT_EQ(nationOf(f.Data2), "Italy");
    EXPECT_EQ(nationMoves, 1);
    f.Data2->Reposition = nullptr;

    // The nation search: letters, then a text after the last name.
    clear(f.Text19);
    typeText(f.Text19, "Uni");
    EXPECT_EQ(nationOf(f.Data2), "United States");
    EXPECT_EQ(codeOf(f.Data1, "cCity"), 840);
    typeText(f.Text19, "zz");
    EXPECT_EQ(nationOf(f.Data2), "France");  // the first nation
    EXPECT_EQ(codeOf(f.Data1, "cCity"), 250);

    // A city text after the last city of the last nation: the table's last row.
    clickRow(f.DBGrid2, "Nazione", "United States");
    clear(f.Text2);
    typeText(f.Text2, "Zz");
    EXPECT_EQ(cityOf(f.Data1), "Zanesville/840");
}

TEST_F(SelvaneWindow, NationOrderingWithoutANationFlashesTheCityBoxAndImportsNothing) {
    FixtureDb empty;
    empty.city(380, "Padova", -0.7932, 45.4064, 380, 380);
    // The flash lasts a fifth of a second while the window goes on with its
    // events: a timer that looks at every turn of them sees the box red.
    bool rossa = false;
    QTimer guarda;
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        const frmMainSelvane* window = forms::find<frmMainSelvane>();
        if (window && window->Visible() && window->Text2->BackColor() == 255) rossa = true;
    });
    guarda.start(0);
    frmMainSelvane& f = open("N", "Italy", "Padova", &empty);
    guarda.stop();
    EXPECT_TRUE(rossa);
    EXPECT_NE(f.Text2->BackColor(), 255);
    EXPECT_TRUE(f.Visible());
    // No import: the chart keeps its place as start-up set it.
    EXPECT_EQ(avvio.TemaPrincipale.Lon, 0.1);
    EXPECT_EQ(f.Frame5->Caption(), " DataBase (1 City) ");
    EXPECT_EQ(f.Text2->Text().trimmed(), "Padova");
}

TEST_F(SelvaneWindow, ImportResolvesZoneAndSummerTimeAndTheDateBoxesResolveAgain) {
    frmMainSelvane& f = open("C", "Italy", "Padova");
    f.Text1->setText("Prova");
    f.Text4->setText("1");  // January: no summer time
    clear(f.Text2);
    typeText(f.Text2, "Paris");
    f.Command4->click();
    TipoTema t = avvio.TemaPrincipale;
    EXPECT_EQ(t.Nome.trimmed(), "Prova");
    EXPECT_EQ(t.City.trimmed(), "Paris");
    EXPECT_EQ(t.Stato.trimmed(), "France");
    EXPECT_EQ(t.cNaz, 250);
    EXPECT_EQ(t.Day, GiornoGiuliano(1980, 1, 15));
    EXPECT_EQ(t.Fuso, -1);
    EXPECT_EQ(t.Estiva, 0);
    EXPECT_EQ(f.Text22->Text(), "0");

    // The month changed to July and left: resolved again, summer time in force.
    f.Text4->setText("7");
    f.Text4->LostFocus();
    t = avvio.TemaPrincipale;
    EXPECT_EQ(t.Day, GiornoGiuliano(1980, 7, 15));
    EXPECT_EQ(t.Estiva, 1);
    EXPECT_EQ(f.Text22->Text(), "1");
    EXPECT_EQ(f.Text4->Tag(), "7");
    // A time box left unchanged runs nothing; a changed hour runs once.
    f.StatusBar1->Panels(2).setText("marker");
    f.Text6->LostFocus();
    EXPECT_EQ(f.StatusBar1->Panels(2).Text(), "marker");
    f.Text6->setText("13");
    f.Text6->LostFocus();
    EXPECT_EQ(avvio.TemaPrincipale.OraL, 13);
    EXPECT_EQ(f.Text6->Tag(), "13");

    // A double click on a city imports it as the button does.
    clickRow(f.DBGrid1, "City", "Austin");
    f.DBGrid1->DblClick();
    EXPECT_EQ(avvio.TemaPrincipale.City.trimmed(), "Austin");
    EXPECT_EQ(avvio.TemaPrincipale.Fuso, 6);
    EXPECT_EQ(avvio.TemaPrincipale.Estiva, 1);
    EXPECT_EQ(f.List2->ListIndex(), 1);  // West
}

TEST_F(SelvaneWindow, AggiornaDbAfterACityWasDeletedBehindTheWindow) {
    frmMainSelvane& f = open("C", "Italy", "Padova");
    const TipoTema before = avvio.TemaPrincipale;
    Database other(db.path());
    other.Execute("DELETE FROM AllCity WHERE City = 'Padova'");
    f.Command5->click();
    EXPECT_EQ(cityOf(f.Data1), "Paris/250");  // the row after it in name order
    EXPECT_EQ(nationOf(f.Data2), "France");
    EXPECT_EQ(codeOf(f.Data3, "cFusi"), 250);
    EXPECT_EQ(codeOf(f.Data4, "cEst"), 250);
    EXPECT_EQ(f.DBGrid1->model()->rowCount(), 7);
    EXPECT_NEAR(columnTwips(*f.DBGrid1, 1), 3000, 15);
    EXPECT_EQ(avvio.TemaPrincipale.City, before.City);  // the chart is left as it is
    EXPECT_EQ(avvio.TemaPrincipale.Lon, before.Lon);

    // Nation ordering: the chart's nation lost its last city.
    f.Unload();
    flushDeletes();
    other.Execute("DELETE FROM AllCity WHERE cCity = 380");
    frmMainSelvane& g = open("N", "Italy", "Roma");
    g.Command5->click();
    EXPECT_NE(cityOf(g.Data1), "<none>");
    EXPECT_EQ(codeOf(g.Data1, "cCity"), codeOf(g.Data2, "cNaz"));
}

TEST_F(SelvaneWindow, FormatListsConvertFromTheRecordNotFromTheBoxes) {
    frmMainSelvane& f = open("C", "Italy", "Padova");
    avvio.TemaPrincipale.Lon = -(10 + 29 / 60.0 + 59.997 / 3600) / 15;
    avvio.TemaPrincipale.Lat = -(33 + 52 / 60.0 + 0.04 / 3600);
    f.Text9->setText("7");
    f.List3->setListIndex(2);
    EXPECT_TRUE(f.Text12->Visible());
    EXPECT_FALSE(f.Text9->Visible());
    EXPECT_EQ(f.Text12->Text().toStdString(), generalNumber(std::fabs(avvio.TemaPrincipale.Lon) * 15));
    f.List3->setListIndex(3);
    EXPECT_EQ(f.Text12->Text().toStdString(), generalNumber(std::fabs(avvio.TemaPrincipale.Lon)));
    f.List3->setListIndex(0);
    EXPECT_TRUE(f.Text9->Visible());
    EXPECT_FALSE(f.Text12->Visible());
    EXPECT_EQ(f.Text9->Text(), "10");
    EXPECT_EQ(f.Text10->Text(), "30");
    EXPECT_EQ(f.Text11->Text(), "0");
    f.List3->setListIndex(1);
    EXPECT_EQ(f.Text9->Text(), "0");
    EXPECT_EQ(f.Text10->Text(), "42");

    f.List5->setListIndex(1);
    EXPECT_TRUE(f.Text16->Visible());
    EXPECT_FALSE(f.Text13->Visible());
    EXPECT_EQ(f.Text16->Text().toStdString(), generalNumber(33 + 52 / 60.0 + 0.04 / 3600));
    f.List5->setListIndex(0);
    EXPECT_EQ(f.Text13->Text(), "33");
    EXPECT_EQ(f.Text14->Text(), "52");
    EXPECT_EQ(f.Text15->Text(), "0");

    // MostraTema: sexagesimal degrees again, senses from the record (0 keeps
    // the user's choice).
    f.List3->setListIndex(2);
    f.MostraTema();
    EXPECT_EQ(f.List3->ListIndex(), 0);
    EXPECT_TRUE(f.Text9->Visible());
    EXPECT_EQ(f.List2->ListIndex(), 0);
    EXPECT_EQ(f.List4->ListIndex(), 1);
    avvio.TemaPrincipale.Lon = 0;
    avvio.TemaPrincipale.Lat = 0;
    f.List2->setListIndex(1);
    f.List4->setListIndex(1);
    f.MostraTema();
    EXPECT_EQ(f.List2->ListIndex(), 1);
    EXPECT_EQ(f.List4->ListIndex(), 1);

    // An exactly empty coordinate box becomes "0"; blanks stay.
    f.Text10->setText("");
    f.Text10->LostFocus();
    EXPECT_EQ(f.Text10->Text(), "0");
    f.Text14->setText("  ");
    f.Text14->LostFocus();
    EXPECT_EQ(f.Text14->Text(), "  ");
}

TEST_F(SelvaneWindow, LmtBoxWritesNinetyNineAndClearingBringsBackTheRecordsZone) {
    frmMainSelvane& f = open("C", "Italy", "Padova");
    f.chkSolare->setValue(vbChecked);
    EXPECT_EQ(f.Text8->Text(), "99");
    EXPECT_EQ(f.Text18->Text(), "");
    EXPECT_EQ(f.Text22->Text(), "0");
    EXPECT_EQ(f.Text23->Text(), "0");
    f.chkSolare->setValue(vbUnchecked);
    EXPECT_EQ(f.Text8->Text(), "-1");
    EXPECT_EQ(f.Text18->Text(), "0");
    EXPECT_EQ(f.Text22->Text(), "1");

    f.chkSolare->setValue(vbChecked);
    ASSERT_TRUE(f.LeggiTema(avvio.TemaPrincipale));
    EXPECT_EQ(avvio.TemaPrincipale.Fuso, avvio.TemaPrincipale.Lon);
    EXPECT_EQ(avvio.TemaPrincipale.Estiva, 0);
    EXPECT_NEAR(avvio.TemaPrincipale.Lon, -0.7932, 1e-5);

    // The resolution's LMT mark ticks the box at the next display, then goes.
    f.chkSolare->setValue(vbUnchecked);
    f.chkSolare->setTag("Ok");
    f.MostraTema();
    EXPECT_EQ(f.chkSolare->Value(), vbChecked);
    EXPECT_EQ(f.chkSolare->Tag(), "");
    EXPECT_EQ(f.Text8->Text(), "99");
}

TEST_F(SelvaneWindow, StatusBarLegendFollowsTheChartsNationAndCity) {
    frmMainSelvane& f = open("C", "Italy", "Padova");
    EXPECT_EQ(f.StatusBar1->Panels(3).Text(), "");
    avvio.TemaPrincipale.Stato = "Canada";
    avvio.TemaPrincipale.City = "Halifax NS ON";
    f.MostraTema();
    EXPECT_EQ(f.StatusBar1->Panels(3).Text(), "(NS) = Nova Scotia ");
    avvio.TemaPrincipale.Stato = "Italy";
    avvio.TemaPrincipale.City = "Padova";
    f.MostraTema();
    EXPECT_EQ(f.StatusBar1->Panels(3).Text(), "");
}

TEST_F(SelvaneWindow, UnreadableBoxesLeaveTheRecordAndTheDayCheckWarns) {
    frmMainSelvane& f = open("C", "Italy", "Padova");
    const TipoTema before = avvio.TemaPrincipale;
    FakeUi fake;
    fake.setAutoOk(true);

    f.Text3->setText("abc");
    try {
        f.LeggiTema(avvio.TemaPrincipale);
        ADD_FAILURE() << "no fault";
    } catch (const CasellaRifiutata<CasellaNascita>& e) {
        EXPECT_EQ(e.casella(), CasellaNascita::Giorno);
    }
    EXPECT_EQ(avvio.TemaPrincipale.Day, before.Day);
    EXPECT_EQ(avvio.TemaPrincipale.Nome, before.Nome);

    // Leaving the day box at a text that reads 0: the warning, no resolution.
    for (const char* day : {"abc", "", "0", "-3"}) {
        SCOPED_TRACE(day);
        f.Text3->setText(day);
        f.Text3->LostFocus();
        ASSERT_EQ(fake.messages().size(), 1u);
        EXPECT_EQ(fake.last().title, "Selvane - data di Nascita ");
        EXPECT_EQ(fake.last().text.toStdString(), testoControllaData(1));
        EXPECT_EQ(fake.last().icon, orvandi::MsgIcon::Information);
        EXPECT_EQ(f.Text3->Tag(), "15");
        fake.clearCalls();
    }
    // The focus goes back into the box.
    f.Text3->setText("15");
    f.Show();
    QApplication::setActiveWindow(&f);
    QCoreApplication::processEvents();  // the day box took the focus back
    EXPECT_TRUE(f.Text3->hasFocus());
    fake.clearCalls();
    f.Text4->SetFocus();
    QCoreApplication::processEvents();
    f.Text4->setText("0");
    f.Text5->SetFocus();  // leaving the month box
    QCoreApplication::processEvents();
    EXPECT_TRUE(fake.last().text.contains("MESE"));
    EXPECT_TRUE(f.Text4->hasFocus());
    fake.clearCalls();
    EXPECT_EQ(avvio.TemaPrincipale.Day, before.Day);

    // A bad year in the boxes: the resolution leaves the chart, says why
    // (in a message once the focus has moved, and in the status bar), and
    // nothing breaks; the import refuses it the same way.
    f.Text3->setText("15");
    f.Text4->setText("7");
    f.Text5->setText("19x0");
    f.Text5->LostFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(avvio.TemaPrincipale.Day, before.Day);
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.last().title, "Selvane - data di Nascita ");
    EXPECT_TRUE(fake.last().text.contains("\"Anno\" non contiene un numero: \"19x0\""));
    EXPECT_FALSE(f.StatusBar1->Panels(2).Text().isEmpty());
    EXPECT_TRUE(f.Text5->hasFocus());
    f.Text5->setText("19x0");
    f.Command4->click();
    ASSERT_EQ(fake.messages().size(), 2u);
    EXPECT_TRUE(fake.last().text.contains("\"Anno\" non contiene un numero: \"19x0\""));
    EXPECT_EQ(avvio.TemaPrincipale.Day, before.Day);
    EXPECT_EQ(avvio.TemaPrincipale.City, before.City);
    EXPECT_FALSE(f.StatusBar1->Panels(2).Text().isEmpty());
    EXPECT_EQ(f.Text5->Text(), "19x0");  // left for the user to mend
    f.Command5->click();
    typeText(f.Text2, "x");  // the searches still run
    fake.clearCalls();

    // No city: the message, and the record keeps its values.
    f.Text5->setText("1980");
    f.Text2->setText("");
    EXPECT_FALSE(f.LeggiTema(avvio.TemaPrincipale));
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.last().title, "Selvane - Manca Città");
    EXPECT_EQ(fake.last().text, "Attenzione! \rNon è stata scelta nessuna Città");
    EXPECT_EQ(avvio.TemaPrincipale.City, before.City);
}

TEST_F(SelvaneWindow, ADatabaseThatCannotBeUsedIsToldAndTheWindowStaysUsable) {
    // No file; a file without the city index; a file without the nation table.
    FixtureDb noIndex(FixtureDb::Tables::None);
    noIndex.table(TableDef{"AllCity",
                           {FieldDef::of("cCity", FieldType::Long), FieldDef::text("City", 50),
                            FieldDef::of("Lon", FieldType::Double), FieldDef::of("Lat", FieldType::Double),
                            FieldDef::of("cFusi", FieldType::Long), FieldDef::of("cEst", FieldType::Long)},
                           {}});
    noIndex.row("AllCity", {380, "Padova", -0.7932, 45.4064, 380, 380});
    struct Case {
        std::string path;
        const char* says;
    } cases[] = {
        {db.folder() + "/gone/Orvandi.mdb", "gone"},
        {noIndex.path(), "indCity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        FakeUi fake;
        fake.setAutoOk(true);
        avvio.PercorsoDB = QString::fromStdString(c.path);
        avvio.ImpostazioniIni.OrdineDB = "C";
        avvio.TemaPrincipale.City = "Padova";
        frmMainSelvane& f = forms::get<frmMainSelvane>();
        ASSERT_GE(fake.messages().size(), 1u);
        EXPECT_EQ(fake.messages()[0].title, "Selvane - DataBase");
        EXPECT_TRUE(fake.messages()[0].text.contains(c.says)) << fake.messages()[0].text.toStdString();
        EXPECT_EQ(fake.messages().size(), 1u);
        fake.clearCalls();

        // Typing, importing, refreshing and reading the fields all still work.
        clear(f.Text2);
        typeText(f.Text2, "Pad");
        f.Command4->click();
        f.Command5->click();
        f.DBGrid2->view()->setFocus();
        f.Text9->setText("12");
        f.Text10->setText("0");
        f.Text11->setText("0");
        ASSERT_TRUE(f.LeggiTema(avvio.TemaPrincipale));
        EXPECT_EQ(avvio.TemaPrincipale.City.trimmed(), "Pad");
        EXPECT_DOUBLE_EQ(avvio.TemaPrincipale.Lon, -0.8);
        EXPECT_TRUE(fake.messages().empty());
        f.Unload();
        flushDeletes();
    }
}

TEST_F(SelvaneWindow, LoadingAgainUnderTheOtherOrderingResetsTheListsAndImportsAgain) {
    frmMainSelvane& f = open("C", "France", "Paris");
    f.Combo1->setListIndex(3);
    f.Combo2->setListIndex(5);
    f.List3->setListIndex(2);
    f.List5->setListIndex(1);
    f.Text2->setText("Roma");
    avvio.ImpostazioniIni.OrdineDB = "N";
    f.Form_Load();
    EXPECT_EQ(f.Combo1->ListIndex(), 0);
    EXPECT_EQ(f.Combo2->ListIndex(), 0);
    EXPECT_EQ(f.List3->ListIndex(), 0);
    EXPECT_EQ(f.List5->ListIndex(), 0);
    EXPECT_TRUE(f.mnuFilOrdN->Checked());
    EXPECT_FALSE(f.mnuFilOrdC->Checked());
    EXPECT_TRUE(f.Text19->Enabled());
    EXPECT_EQ(f.StatusBar1->Panels(1).Text(), " Nazioni ");
    EXPECT_EQ(nationOf(f.Data2), "France");
    EXPECT_EQ(cityOf(f.Data1), "Paris/250");
    EXPECT_EQ(avvio.TemaPrincipale.City.trimmed(), "Paris");
    EXPECT_EQ(avvio.TemaPrincipale.cNaz, 250);
}

TEST_F(SelvaneWindow, ANewUserPicksNationCityDateAndTimeAndSeesEveryFormat) {
    frmMainSelvane& f = open("N", "Italy", "Padova");
    grabTo(f, "app_frmMainSelvane_1_start.png");
    clear(f.Text1);
    typeText(f.Text1, "Maria Rossi");
    clear(f.Text19);
    typeText(f.Text19, "Fr");
    clear(f.Text2);
    typeText(f.Text2, "Par");
    EXPECT_EQ(cityOf(f.Data1), "Paris/250");
    f.Command4->click();
    grabTo(f, "app_frmMainSelvane_2_city.png");
    for (auto [box, text] : {std::pair{f.Text3, "21"}, std::pair{f.Text4, "6"}, std::pair{f.Text5, "1980"},
                             std::pair{f.Text6, "23"}, std::pair{f.Text7, "45"}}) {
        box->setText(text);
        box->LostFocus();
    }
    const TipoTema& t = avvio.TemaPrincipale;
    EXPECT_EQ(t.Nome.trimmed(), "Maria Rossi");
    EXPECT_EQ(t.Day, GiornoGiuliano(1980, 6, 21));
    EXPECT_DOUBLE_EQ(t.OraL, 23.75);
    EXPECT_EQ(t.Fuso, -1);
    EXPECT_EQ(t.Estiva, 1);
    EXPECT_EQ(f.Text8->Text(), "-1");
    EXPECT_EQ(f.Text22->Text(), "1");
    // Paris at 2 deg 20' 48" East, 48 deg 51' 24" North, in every format.
    EXPECT_EQ(f.List2->ListIndex(), 0);
    EXPECT_EQ(f.List4->ListIndex(), 0);
    EXPECT_EQ(f.Text9->Text(), "2");
    EXPECT_EQ(f.Text10->Text(), "20");
    EXPECT_EQ(f.Text13->Text(), "48");
    EXPECT_EQ(f.Text14->Text(), "51");
    f.List3->setListIndex(1);
    EXPECT_EQ(f.Text9->Text() + " " + f.Text10->Text(), "0 9");
    f.List3->setListIndex(2);
    EXPECT_EQ(f.Text12->Text(), "2,34675");
    f.List3->setListIndex(3);
    EXPECT_EQ(f.Text12->Text(), "0,15645");
    f.List5->setListIndex(1);
    EXPECT_EQ(f.Text16->Text(), "48,8566");
    grabTo(f, "app_frmMainSelvane_3_formats.png");
}

TEST_F(SelvaneWindow, AnyTextInAnyBoxIsReadOrRefusedWithoutBreakingTheWindow) {
    frmMainSelvane& f = open("C", "Italy", "Padova");
    FakeUi fake;
    fake.setAutoOk(true);
    const QString texts[] = {"", " ", "abc", "1e30", "-1e30", "1e400", "99999999999", "-2147483649", "12,5",
                             "1.234,5", "nan", "inf", "è€", QString(300, '9'), "0x1F", "--1"};
    TextBox* boxes[] = {f.Text1, f.Text2, f.Text19, f.Text3, f.Text4, f.Text5, f.Text6, f.Text7, f.Text8,
                        f.Text18, f.Text22, f.Text23, f.Text9, f.Text10, f.Text11, f.Text12, f.Text13,
                        f.Text14, f.Text15, f.Text16};
    for (TextBox* box : boxes) {
        for (const QString& text : texts) {
            SCOPED_TRACE(box->Name().toStdString() + " = " + text.left(20).toStdString());
            f.MostraTema();
            const TipoTema before = avvio.TemaPrincipale;
            box->setText(text);
            box->LostFocus();
            try {
                if (f.LeggiTema(avvio.TemaPrincipale)) f.MostraTema();
            } catch (const CasellaRifiutata<CasellaNascita>& e) {
                EXPECT_EQ(f.casella(e.casella()), box);
                EXPECT_EQ(avvio.TemaPrincipale.Day, before.Day);
                EXPECT_EQ(avvio.TemaPrincipale.Nome, before.Nome);
            }
            box->setText(text);
            f.Command4->click();
            f.Command5->click();
            // Back to a sound chart for the next case.
            avvio.TemaPrincipale = before;
            fake.clearCalls();
        }
    }
    f.MostraTema();
    EXPECT_EQ(f.Text2->Text().trimmed(), avvio.TemaPrincipale.City.trimmed().c_str());
}

TEST_F(SelvaneWindow, DamagedCityPagesShowEmptyRowsTheFileIsToldOnceAndTheWindowGoesOn) {
    // Two thousand more cities in name order, so that each page of AllCity
    // holds a run of names; then 8 KB of garbage over two of its pages.
    db.db().BeginTrans();
    for (int i = 0; i < 2000; ++i)
        db.city(380, QString("Borgo %1").arg(i, 4, 10, QChar('0')).toStdString(), -0.7, 45.0, 380, 380);
    db.db().CommitTrans();
    db.close();
    const DamagedPages damage = damageTablePages(db.path(), "AllCity", 2);
    ASSERT_EQ(damage.pages.size() * static_cast<std::size_t>(damage.pageSize), 8192u);
    const std::set<std::int64_t> unreadable(damage.rowids.begin(), damage.rowids.end());
    // The fixture's eight cities come first: Borgo n is row 9 + n.
    auto nameOfRow = [](std::int64_t rowid) { return QString("Borgo %1").arg(rowid - 9, 4, 10, QChar('0')); };

    FakeUi fake;
    fake.answerMessage(vbOK);  // the one message about the file
    frmMainSelvane& f = open("C", "Italy", "Padova");
    f.Show();
    QApplication::processEvents();
    DataGridModel* m = f.DBGrid1->model();
    QTableView* view = f.DBGrid1->view();

    // Scrolling over the whole table, screen by screen, as the user drags
    // the scroll bar; each screen painted.
    for (int value = 0; value <= view->verticalScrollBar()->maximum(); value += 5) {
        view->verticalScrollBar()->setValue(value);
        QApplication::processEvents();
        f.DBGrid1->grab();
    }
    const QString firstDamaged = nameOfRow(*unreadable.begin());
    view->scrollTo(m->index(m->rowOf(*unreadable.begin()), 0), QAbstractItemView::PositionAtCenter);
    grabTo(f, "app_frmMainSelvane_damaged.png");

    // Empty cells for the rows that cannot be read, every other row whole.
    ASSERT_EQ(m->rowCount(), 2008);
    for (int r = 0; r < m->rowCount(); ++r) {
        const std::int64_t rowid = m->rowIdAt(r);
        const QString city = m->data(m->index(r, 1)).toString();
        if (unreadable.count(rowid)) {
            EXPECT_EQ(city, "") << "row " << rowid;
            EXPECT_EQ(m->data(m->index(r, 0)).toString(), "") << "row " << rowid;
        } else if (rowid > 8) {
            EXPECT_EQ(city, nameOfRow(rowid)) << "row " << rowid;
        }
    }

    // Typing the name of a damaged city, then of cities around the damage.
    for (const QString& text : {firstDamaged, nameOfRow(*unreadable.rbegin()), QString("Borgo"), firstDamaged}) {
        clear(f.Text2);
        typeText(f.Text2, text);
        QApplication::processEvents();
        f.grab();
    }

    // Told once, naming the file and the way out.
    QApplication::processEvents();
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.messages()[0].title, "Selvane - DataBase");
    EXPECT_EQ(fake.messages()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(fake.messages()[0].text.contains(QString::fromStdString(db.path()))) << fake.messages()[0].text.toStdString();
    EXPECT_TRUE(fake.messages()[0].text.startsWith("Il file del DataBase è danneggiato"));
    EXPECT_TRUE(fake.messages()[0].text.contains("Db Compact"));
    EXPECT_TRUE(fake.messages()[0].text.contains("copia di sicurezza"));

    // The window still answers: a readable city is found and imported.
    const std::int64_t readable = *unreadable.begin() - 1;
    clear(f.Text2);
    typeText(f.Text2, nameOfRow(readable));
    EXPECT_EQ(cityOf(f.Data1), nameOfRow(readable).toStdString() + "/380");
    EXPECT_EQ(nationOf(f.Data2), "Italy");
    f.Command4->click();
    EXPECT_EQ(QString::fromStdString(avvio.TemaPrincipale.City.trimmed()), nameOfRow(readable));
    clear(f.Text2);
    typeText(f.Text2, "Par");
    EXPECT_EQ(cityOf(f.Data1), "Paris/250");
    QApplication::processEvents();
    EXPECT_EQ(fake.messages().size(), 1u);
}

// The coordinates of the places a user picks stand whole in their boxes, in
// each sexagesimal format: each text no wider than its box gives it in the
// box's own font.
TEST_F(SelvaneWindow, CoordinateBoxesShowTheirNumbersWhole) {
    frmMainSelvane& f = open("C", "Italy", "Padova");
    f.Show();
    const struct {
        const char* city;
        long code;
    } places[] = {{"Padova", 380}, {"Paris", 250}, {"Austin", 840}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.city);
        clickRow(f.DBGrid1, "City", p.city, p.code);
        f.Command4->click();
        for (int format : {0, 1}) {
            f.List3->setListIndex(format);
            for (TextBox* b : {f.Text9, f.Text10, f.Text11, f.Text13, f.Text14, f.Text15})
                EXPECT_LE(b->fontMetrics().horizontalAdvance(b->Text()) + 1, larghezzaTestoCasella(b))
                    << format << " " << b->objectName().toStdString() << ": " << b->Text().toStdString();
        }
    }
    f.List3->setListIndex(0);
    grabTo(f, "app_frmMainSelvane_secondi.png");
}

// The keyboard alone: Tab walks every enabled control in the order of the
// window's layout (name and place, date and zone, longitude, latitude, the
// grids with their buttons, the Astrolog frame) and round to the first,
// Shift+Tab walks it back; passing through the grids changes neither
// grid's row. A blank-padded name reached by Tab shows from its start.
TEST_F(SelvaneWindow, TabWalksEveryControlInLayoutOrderAndLeavesTheGridsOnTheirRows) {
    frmMainSelvane& f = open("N", "Italy", "Padova");
    f.Show();
    QCoreApplication::processEvents();
    const std::string city = cityOf(f.Data1), nation = nationOf(f.Data2);
    ASSERT_EQ(city, "Padova/380");
    const QStringList order = {"Text19", "Text2",  "Text3",  "Text4",    "Text5",    "Text6",   "Text7",
                               "Text22", "Text23", "Text8",  "Text18",   "chkSolare", "List2",  "Text9",
                               "Text10", "Text11", "List3",  "List4",    "Text13",   "Text14",  "Text15",
                               "List5",  "DBGrid2", "DBGrid1", "Command4", "Command5", "Combo1", "Combo2",
                               "ChkGEO", "Command1", "Command6", "Text1"};
    const auto round = orvandi::testing::tabRound(f.Text1, order);
    EXPECT_EQ(round.walked, round.expected);
    EXPECT_EQ(cityOf(f.Data1), city);
    EXPECT_EQ(nationOf(f.Data2), nation);

    // The padded nation and city, reached by Tab, read from their start.
    orvandi::testing::tabWalk(Qt::Key_Tab, 1);
    ASSERT_EQ(orvandi::testing::focusedControl(), "Text19");
    EXPECT_EQ(f.Text19->cursorPosition(), 0);
    EXPECT_EQ(f.Text19->selectedText(), f.Text19->Text());
    orvandi::testing::tabWalk(Qt::Key_Tab, 1);
    EXPECT_EQ(f.Text2->cursorPosition(), 0);
    grabTo(f, "app_frmMainSelvane_tab_city.png");
}
