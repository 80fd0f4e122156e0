// The Vek chart data-entry window offscreen on a fixture database: opening
// on TemaX under the Vek ordering, the fields' oracles (coordinates and
// their formats, zone boxes, LMT box), and confirmation: a chart taken only
// when it reads whole, the return modes' values, cancelling, a database
// that cannot be used.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "3_shared/StatoAvvio.h"
#include "1_calc/Primitive.h"
#include "5_birth/frmInDatiVek.h"
#include "fixtures/DateInAnyOrder.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/Keys.h"
#include "fixtures/ModalDriver.h"
#include "fixtures/UserClick.h"
#include "2_platform/FormRegistry.h"
#include "3_shared/StatoVek.h"
#include "fixtures/Shots.h"

using orvandi::testing::keepShot;

using namespace orvandi;
using orvandi::testing::FakeUi;
using orvandi::testing::ModalDriver;
using orvandi::testing::typeText;
using orvandi::testing::unloadAllForms;

namespace {

std::string cityOf(DataSource* d) {
    try {
        return d->Recordset().Fields("City").toText();
    } catch (const DbError&) {
        return "<none>";
    }
}

class VekInput : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoAvvio();
        resetStatoVek();
        // Cities by name: Lyon(250) Milano(380) Padova(380) Paris(250) Roma(380).
        db.nazione(250, "France").nazione(380, "Italy");
        db.city(250, "Lyon", -0.3223, 45.76, 250, 250).city(250, "Paris", -0.15645, 48.8566, 250, 250);
        db.city(380, "Milano", -0.6089, 45.4642, 380, 380).city(380, "Padova", -0.7932, 45.4064, 380, 380);
        db.city(380, "Roma", -0.8323, 41.9028, 380, 380);
        db.fuso(250, 1911, 3, 11, "00", "00").fuso(250, 1940, 6, 15, "-01", "00");
        db.fuso(380, 1893, 11, 1, "-01", "00");
        db.estiva(250, 1980, 4, 6, 2, 0, 1, 0).estiva(250, 1980, 9, 28, 3, 0, 0, 0);
        db.estiva(380, 1980, 4, 6, 2, 0, 1, 0).estiva(380, 1980, 9, 28, 3, 0, 0, 0);
        avvio.PercorsoDB = QString::fromStdString(db.path());
        // The Selvane ordering differs: the window follows the Vek copy.
        avvio.ImpostazioniIni.OrdineDB = "N";
        vek.ImpostazioniVek.OrdineDB = "C";
        vek.Tema.Nome = "Natale";
        TipoTema& t = vek.TemaX;
        t.Nome = "Mario Rossi";
        t.Stato = "Italy";
        t.City = "Padova";
        t.Day = GiornoGiuliano(1980, 7, 15);
        t.OraL = 12.5;
        t.Lon = 0.1;
        t.Cmto = "vecchio commento";
    }
    void TearDown() override {
        unloadAllForms();
        resetStatoAvvio();
        resetStatoVek();
    }
    frmInDatiVek& open() { return forms::get<frmInDatiVek>(); }

    FixtureDb db;
    FakeUi ui;
};

}  // namespace

TEST_F(VekInput, OpensOnTemaXUnderTheVekOrderingAndTakesItsCityOver) {
    frmInDatiVek& f = open();
    EXPECT_EQ(f.Caption(), "Vek - Input Dati");
    EXPECT_EQ(f.Frame5->Caption(), " DataBase (5 City)");
    EXPECT_FALSE(f.Text19->Enabled());
    EXPECT_EQ(f.StatusBar1->Panels(1).Text(), " City ");
    EXPECT_EQ(cityOf(f.Data1), "Padova");
    EXPECT_EQ(f.Data2->Recordset().Fields("Nazione").toText(), "Italy");
    // Taken over: coordinates, zone and summer time in force.
    const TipoTema& t = vek.TemaX;
    EXPECT_DOUBLE_EQ(t.Lon, -0.7932);
    EXPECT_EQ(t.Fuso, -1);
    EXPECT_EQ(t.Estiva, 1);
    EXPECT_EQ(f.Text8->Text(), "-1");
    EXPECT_EQ(f.Text22->Text(), "1");
    EXPECT_EQ(f.Text6->Text(), "12");
    EXPECT_EQ(f.Text7->Text(), "30");
    EXPECT_EQ(f.Text5->Tag(), "1980");
    EXPECT_FALSE(avvio.DatiConfermati);

    // Typing searches the city grid, the nation grid follows.
    f.Text2->setText("");
    typeText(f.Text2, "Par");
    EXPECT_EQ(cityOf(f.Data1), "Paris");
    EXPECT_EQ(f.Data2->Recordset().Fields("Nazione").toText(), "France");

    f.Show();
    QCoreApplication::processEvents();
    keepShot(f.grab(), "chart_frmInDatiVek.png");
}

// A moment found by a search comes back from its Julian day a hair short
// of its minute: the boxes show that minute and confirming stores it, not
// the minute before. Real seconds are dropped as the boxes always did.
TEST_F(VekInput, AWholeMinuteThatCameBackShortIsShownAndStoredAsThatMinute) {
    struct Caso {
        const char* nome;
        double oraL;
        const char* ore;
        const char* minuti;
        double salvata;
    };
    const Caso casi[] = {
        {"a found moment", GradiDecimali(19, 11, 59.9999), "19", "12", 19.2},
        {"a millisecond short", GradiDecimali(19, 11, 59.999), "19", "12", 19.2},
        {"real seconds", GradiDecimali(10, 30, 40), "10", "30", 10.5},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        vek.TemaX.OraL = c.oraL;
        frmInDatiVek& f = open();
        EXPECT_EQ(f.Text6->Text(), c.ore);
        EXPECT_EQ(f.Text7->Text(), c.minuti);
        if (c.salvata == 19.2) {
            f.Show();
            QCoreApplication::processEvents();
            keepShot(f.grab(), "chart_frmInDatiVek_minuto.png");
        }
        f.cmdCalcola->click();
        EXPECT_TRUE(avvio.DatiConfermati);
        EXPECT_DOUBLE_EQ(vek.TemaX.OraL, c.salvata);
        EXPECT_EQ(vek.TemaX.Day, GiornoGiuliano(1980, 7, 15));
        unloadAllForms();
        avvio.DatiConfermati = false;
    }
}

TEST_F(VekInput, NationOrderingAndAPlaceThatIsNotThere) {
    vek.ImpostazioniVek.OrdineDB = "N";
    {
        frmInDatiVek& f = open();
        EXPECT_TRUE(f.Text19->Enabled());
        EXPECT_EQ(f.StatusBar1->Panels(1).Text(), " Nazioni ");
        EXPECT_EQ(cityOf(f.Data1), "Padova");
        EXPECT_DOUBLE_EQ(vek.TemaX.Lon, -0.7932);
        f.Text19->setText("");
        typeText(f.Text19, "Fr");
        EXPECT_EQ(f.Data2->Recordset().Fields("Nazione").toText(), "France");
        EXPECT_EQ(cityOf(f.Data1), "Paris");  // the first city of France from Padova on
        unloadAllForms();
    }
    // A city after every name: the chart is shown as it came, nothing taken over.
    vek.ImpostazioniVek.OrdineDB = "C";
    vek.TemaX.City = "Zzz";
    vek.TemaX.Lon = 0.1;
    frmInDatiVek& f = open();
    EXPECT_EQ(vek.TemaX.Lon, 0.1);
    EXPECT_EQ(vek.TemaX.City.trimmed(), "Zzz");
    EXPECT_EQ(f.Text2->Text().trimmed(), "Zzz");
    EXPECT_EQ(f.List2->ListIndex(), 1);  // West, from the chart
}

TEST_F(VekInput, CoordinatesAndTheirFormats) {
    frmInDatiVek& f = open();
    vek.TemaX.Lon = -0.75;
    vek.TemaX.Lat = -33.5;
    f.MostraTema();
    EXPECT_EQ(f.List2->ListIndex(), 0);  // East
    EXPECT_EQ(f.List4->ListIndex(), 1);  // South
    EXPECT_EQ((std::vector<QString>{f.Text9->Text(), f.Text10->Text(), f.Text11->Text()}),
              (std::vector<QString>{"11", "15", "0"}));
    EXPECT_FALSE(f.Text12->Visible());

    f.List3->setListIndex(1);
    EXPECT_EQ((std::vector<QString>{f.Text9->Text(), f.Text10->Text(), f.Text11->Text()}),
              (std::vector<QString>{"0", "45", "0"}));
    f.List3->setListIndex(2);
    EXPECT_EQ(f.Text12->Text(), "11,25");
    EXPECT_TRUE(f.Text12->Visible());
    EXPECT_FALSE(f.Text9->Visible());
    f.List3->setListIndex(3);
    EXPECT_EQ(f.Text12->Text(), "0,75");
    f.List5->setListIndex(1);
    EXPECT_EQ(f.Text16->Text(), "33,5");

    // The boxes of the chosen formats read back, with the side lists.
    TipoTema letto = TemaVuoto;
    ASSERT_TRUE(f.LeggiTema(letto));
    EXPECT_DOUBLE_EQ(letto.Lon, -0.75);
    EXPECT_DOUBLE_EQ(letto.Lat, -33.5);
    EXPECT_EQ(letto.Cmto, "");
    // MostraTema brings both back to sexagesimal degrees.
    f.MostraTema();
    EXPECT_EQ(f.List3->ListIndex(), 0);
    EXPECT_EQ(f.List5->ListIndex(), 0);
    EXPECT_TRUE(f.Text9->Visible());
}

TEST_F(VekInput, ZoneBoxesAndTheLmtBox) {
    frmInDatiVek& f = open();
    struct Case {
        const char* hours;
        const char* minutes;
        double fuso;  // 1000: the chart's longitude
    };
    for (const Case c : {Case{"99", "", 1000}, Case{"-99", "0", 1000}, Case{"-1", "0", -1}, Case{"0", "-30", -0.5},
                         Case{"5", "30", 5.5}, Case{"abc", "", 0}}) {
        SCOPED_TRACE(c.hours);
        f.Text8->setText(c.hours);
        f.Text18->setText(c.minutes);
        TipoTema letto = TemaVuoto;
        ASSERT_TRUE(f.LeggiTema(letto));
        EXPECT_DOUBLE_EQ(letto.Fuso, c.fuso == 1000 ? letto.Lon : c.fuso);
    }

    f.chkSolare->setValue(vbChecked);
    EXPECT_EQ((std::vector<QString>{f.Text8->Text(), f.Text18->Text(), f.Text22->Text(), f.Text23->Text()}),
              (std::vector<QString>{"99", "", "0", "0"}));
    vek.TemaX.Fuso = -1;
    vek.TemaX.Estiva = 1;
    f.chkSolare->setValue(vbUnchecked);
    EXPECT_EQ((std::vector<QString>{f.Text8->Text(), f.Text18->Text(), f.Text22->Text(), f.Text23->Text()}),
              (std::vector<QString>{"-1", "0", "1", "0"}));
    vek.TemaX.Fuso = 5.75;
    f.chkSolare->setValue(vbChecked);
    f.chkSolare->setValue(vbUnchecked);
    EXPECT_EQ(f.Text8->Text(), "5");
    EXPECT_EQ(f.Text18->Text(), "45");
}

TEST_F(VekInput, ConfirmingTakesOnlyAWholeChart) {
    frmInDatiVek& f = open();
    const TipoTema prima = vek.TemaX;

    // No city: the message, the window open, nothing changed.
    f.Text2->setText("");
    ui.answerMessage(vbOK);
    f.cmdCalcola->click();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].title, "Vek - Manca Città");
    EXPECT_EQ(ui.messages()[0].text, "Attenzione! \rNon è stata scelta nessuna Città");
    EXPECT_TRUE(forms::isLoaded<frmInDatiVek>());
    EXPECT_FALSE(avvio.DatiConfermati);
    EXPECT_EQ(vek.TemaX.City, prima.City);
    EXPECT_EQ(vek.TemaX.Cmto, prima.Cmto);

    // A year that is no number: told, the focus back in the box.
    f.Text2->setText("Padova");
    f.Text5->setText("19x0");
    ui.answerMessage(vbOK);
    f.cmdCalcola->click();
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[1].title, "Vek - Input Dati");
    EXPECT_TRUE(ui.messages()[1].text.contains("19x0"));
    EXPECT_TRUE(forms::isLoaded<frmInDatiVek>());
    EXPECT_FALSE(avvio.DatiConfermati);
    EXPECT_EQ(vek.TemaX.Day, prima.Day);

    // Mended: the chart is taken.
    f.Text5->setText("1981");
    f.Text1->setText("Anna");
    f.cmdCalcola->click();
    EXPECT_FALSE(forms::isLoaded<frmInDatiVek>());
    EXPECT_TRUE(avvio.DatiConfermati);
    EXPECT_EQ(vek.TemaX.Nome.trimmed(), "Anna");
    EXPECT_EQ(vek.TemaX.Day, GiornoGiuliano(1981, 7, 15));
    EXPECT_DOUBLE_EQ(vek.TemaX.Lon, -0.7932);
    EXPECT_EQ(vek.TemaX.Cmto, "");
    // Plain entry leaves the return values.
    EXPECT_EQ(vek.AnnoRivoluzione, 0);
    EXPECT_EQ(vek.MeseRivoluzione, 0);
}

// A date its month lacks or a time outside the day, confirmed with the
// mouse: told once (the box's own leaving gives way to the button's
// message), the focus back in the box, the window open, TemaX as it was.
TEST_F(VekInput, ConfirmingRefusesADateItsMonthLacksAndATimeOutsideTheDay) {
    frmInDatiVek& f = open();
    f.Show();
    struct Caso {
        TextBox* box;
        const char* testo;
        const char* motivo;
    };
    const Caso casi[] = {
        {f.Text4, "2", "Il giorno 31 non esiste nel mese 2 dell'anno 2020."},
        {f.Text6, "24", "L'ora deve essere un numero intero da 0 a 23, non 24."},
        {f.Text7, "61", "I minuti devono essere un numero intero da 0 a 59, non 61."},
    };
    f.Text3->setText("31");
    f.Text4->setText("1");
    f.Text5->setText("2020");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.box->Name().toStdString());
        const QString testoPrima = c.box->Text();
        orvandi::testing::focusInto(c.box);  // a valid date left meanwhile is taken
        const TipoTema prima = vek.TemaX;
        c.box->setText(c.testo);
        ui.clearCalls();
        ui.answerMessage(vbOK);
        orvandi::testing::clickAsUser(f.cmdCalcola);
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.last().title, "Vek - Input Dati");
        EXPECT_TRUE(ui.last().text.startsWith(QString::fromUtf8(c.motivo))) << ui.last().text.toStdString();
        EXPECT_TRUE(forms::isLoaded<frmInDatiVek>());
        EXPECT_FALSE(avvio.DatiConfermati);
        EXPECT_EQ(vek.TemaX.Day, prima.Day);
        EXPECT_EQ(vek.TemaX.OraL, prima.OraL);
        c.box->setText(testoPrima);
    }
    // The day at fault takes the focus back.
    f.Text4->setText("2");
    ui.answerMessage(vbOK);
    orvandi::testing::clickAsUser(f.cmdCalcola);
    EXPECT_TRUE(f.Text3->hasFocus());

    // A day typed and the date's boxes left with Tab: told too, the reason
    // in the status bar.
    ui.clearCalls();
    ui.answerMessage(vbOK);
    orvandi::testing::retype(f.Text3, "30");
    for (TextBox* b : {f.Text3, f.Text4, f.Text5}) orvandi::testing::tabOut(b);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.last().title, "Selvane - data di Nascita ");
    EXPECT_TRUE(f.StatusBar1->Panels(2).Text().startsWith("Il giorno 30 non esiste"));
    EXPECT_TRUE(f.Text3->hasFocus());
    QCoreApplication::processEvents();  // the status bar laid out for its new text
    keepShot(f.grab(), "vek_input_refused_day.png");
    ui.clearCalls();
}

// Every box that reading refuses, confirmed holding a word: the message
// names the box as the window always has, and the focus goes back into
// that very box (the window's one map from the boxes refused to its
// controls).
TEST_F(VekInput, EveryRefusedBoxIsNamedAndTakesTheFocusBack) {
    frmInDatiVek& f = open();
    f.Show();
    struct Caso {
        TextBox* box;
        const char* nome;
        int formatoLon, formatoLat;
    };
    const Caso casi[] = {
        {f.Text3, "Day", 0, 0},
        {f.Text4, "Mese", 0, 0},
        {f.Text5, "Anno", 0, 0},
        {f.Text6, "Ora", 0, 0},
        {f.Text7, "Min", 0, 0},
        {f.Text9, "Longitudine: gradi / ore", 0, 0},
        {f.Text10, "Longitudine: primi", 1, 0},
        {f.Text11, "Longitudine: secondi", 0, 0},
        {f.Text12, "Longitudine decimale", 2, 0},
        {f.Text13, "Latitudine: gradi", 0, 0},
        {f.Text14, "Latitudine: primi", 0, 0},
        {f.Text15, "Latitudine: secondi", 0, 0},
        {f.Text16, "Latitudine decimale", 0, 1},
        {f.Text22, "ora Estiva: ore", 0, 0},
        {f.Text23, "ora Estiva: minuti", 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        f.MostraTema();
        orvandi::testing::focusInto(f.Text1);
        f.List3->setListIndex(c.formatoLon);
        f.List5->setListIndex(c.formatoLat);
        c.box->setText("x");
        ui.clearCalls();
        ui.answerMessage(vbOK);
        orvandi::testing::clickAsUser(f.cmdCalcola);
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.last().text, QString::fromUtf8("La casella \"") + QString::fromUtf8(c.nome) +
                                      QString::fromUtf8("\" non contiene un numero: \"x\".\r\n"
                                                        "Il separatore decimale è la VIRGOLA.\r\n"
                                                        "Il Tema non è stato aggiornato."));
        QCoreApplication::processEvents();
        EXPECT_TRUE(c.box->hasFocus());
        EXPECT_FALSE(avvio.DatiConfermati);
    }
    ui.clearCalls();
}

// A date typed in any order, as in the Selvane window.
TEST_F(VekInput, ADateIsTypedInAnyOrderAndItsDayCheckedOnceTheDateIsComplete) {
    vek.TemaX.Day = GiornoGiuliano(1990, 2, 15);
    frmInDatiVek& f = open();
    f.Show();
    QApplication::setActiveWindow(&f);
    orvandi::testing::walkDateInAnyOrder(
        {f.Text3, f.Text4, f.Text5, f.StatusBar1, &vek.TemaX, "Selvane - data di Nascita "}, ui);
}

TEST_F(VekInput, ReturnModesHandOverTheTypedValuesAndCancellingConfirmsNothing) {
    ModalDriver driver;
    struct Case {
        const char* tag;
        float anno, mese, giorno;
    };
    for (const Case c : {Case{"daRivSol", 2005, 0, 0}, Case{"daRivLun", 2005, 3, 12}}) {
        SCOPED_TRACE(c.tag);
        vek.AnnoRivoluzione = vek.MeseRivoluzione = vek.GiornoRivoluzione = 0;
        avvio.DatiConfermati = false;
        frmInDatiVek& f = open();
        f.Command4->setTag(c.tag);
        f.setCaption("Vek - Rivoluzione Solare. Ritorno del SOLE su  Sole");
        f.Frame2->setCaption("Anno della Rivoluzione");
        for (TextBox* b : {f.Text3, f.Text4, f.Text6, f.Text7, f.Text22, f.Text23}) {
            b->setEnabled(false);
            b->setBackColor(0x8000000F);
        }
        driver.whenShown<frmInDatiVek>([c](frmInDatiVek& w) {
            if (std::string(c.tag) == "daRivSol")
                keepShot(w.grab(), "chart_frmInDatiVek_solare.png");
            w.Text3->setText("12");
            w.Text4->setText("3");
            w.Text5->setText("2005");
            w.cmdCalcola->click();
        });
        f.Show(vbModal);
        EXPECT_TRUE(avvio.DatiConfermati);
        EXPECT_EQ(vek.AnnoRivoluzione, c.anno);
        EXPECT_EQ(vek.MeseRivoluzione, c.mese);
        EXPECT_EQ(vek.GiornoRivoluzione, c.giorno);
        unloadAllForms();
    }

    // "&Annulla" and the close box: nothing confirmed, the next opening
    // starts with an empty mode.
    avvio.DatiConfermati = false;
    driver.whenShown<frmInDatiVek>([](frmInDatiVek& w) { w.Command2->click(); });
    driver.whenShown<frmInDatiVek>([](frmInDatiVek& w) { w.close(); });
    for (int i = 0; i < 2; ++i) {
        frmInDatiVek& f = open();
        EXPECT_EQ(f.Command4->Tag(), "");
        f.Command4->setTag("daRivSol");
        f.Show(vbModal);
        EXPECT_FALSE(avvio.DatiConfermati);
        EXPECT_FALSE(forms::isLoaded<frmInDatiVek>());
        orvandi::testing::flushDeletes();
    }
    EXPECT_EQ(vek.AnnoRivoluzione, 2005);
}

TEST_F(VekInput, ADatabaseThatCannotBeOpenedIsToldOnceAndTheWindowStaysUsable) {
    avvio.PercorsoDB = QString::fromStdString(db.file("manca.mdb"));
    ui.answerMessage(vbOK);
    frmInDatiVek& f = open();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].title, "Vek - DataBase");
    EXPECT_EQ(f.Frame5->Caption(), " DataBase (0 City)");
    EXPECT_EQ(f.Text2->Text().trimmed(), "Padova");
    f.Text2->setText("");
    typeText(f.Text2, "Vicenza");
    f.Command5->click();
    f.Command4->click();
    f.cmdCalcola->click();
    EXPECT_TRUE(avvio.DatiConfermati);
    EXPECT_EQ(vek.TemaX.City.trimmed(), "Vicenza");
}

// The keyboard alone: Tab walks every enabled control in the order of the
// window's layout (name and place, date, longitude and zone, latitude, the
// place chooser, then "Ca&lcola" and "&Annulla") and round to the first,
// Shift+Tab walks it back, and neither grid's row changes on the way.
TEST_F(VekInput, TabWalksEveryControlInLayoutOrderAndLeavesTheGridsOnTheirRows) {
    frmInDatiVek& f = open();
    f.Show();
    QCoreApplication::processEvents();
    const std::string city = cityOf(f.Data1);
    const std::string nation = f.Data2->Recordset().Fields("Nazione").toText();
    const QStringList order = {"Text2",  "Text3",   "Text4",    "Text5",    "Text6",   "Text7",  "Text22",
                               "Text23", "List2",   "List3",    "Text9",    "Text10",  "Text11", "Text8",
                               "Text18", "chkSolare", "List4",  "List5",    "Text13",  "Text14", "Text15",
                               "Command4", "Command5", "DBGrid1", "DBGrid2", "cmdCalcola", "Command2", "Text1"};
    const auto round = orvandi::testing::tabRound(f.Text1, order);
    EXPECT_EQ(round.walked, round.expected);
    EXPECT_EQ(cityOf(f.Data1), city);
    EXPECT_EQ(f.Data2->Recordset().Fields("Nazione").toText(), nation);
    EXPECT_TRUE(ui.calls().empty());
}
