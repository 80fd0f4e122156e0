// The Selvane window as a user drives it with the keyboard and the mouse:
// a chart imported from an archive leaves the grids on its own nation and
// city, so that later dates and times are computed; a place chosen in the
// grids stays there while a date changes, until it is imported; and a date
// or time the calendar lacks, or a box that holds no number, is refused by
// leaving the box and by every command that computes or hands over the
// chart, with its reason and the focus back in the box.
#include <QApplication>
#include <gtest/gtest.h>

#include "1_calc/Primitive.h"
#include "2_platform/FormRegistry.h"
#include "3_shared/ArchivioTemi.h"
#include "3_shared/StatoAvvio.h"
#include "3_shared/StatoVek.h"
#include "7_archives/frmImpTSelvane.h"
#include "9_selvane/frmMainSelvane.h"
#include "8_vek/frmMenu.h"
#include "fixtures/FakeAstrolog.h"
#include "fixtures/DateInAnyOrder.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/ModalDriver.h"
#include "fixtures/Shots.h"
#include "fixtures/TemaDi.h"
#include "fixtures/UserClick.h"

using namespace orvandi;
using orvandi::testing::clickAsUser;
using orvandi::testing::FakeAstrolog;
using orvandi::testing::FakeUi;
using orvandi::testing::ModalDriver;
using orvandi::testing::retype;
using orvandi::testing::tabOut;

namespace {

// Argentina (32) and Italia (380). The city search for "Roma" in Argentina
// stops on Rosario, and Rosario's name in Italia on Roseto degli Abruzzi.
void fillTwoNations(FixtureDb& db) {
    db.nazione(32, "Argentina").nazione(380, "Italia");
    db.city(32, "Buenos Aires", 3.8921, -34.6037, 32, 32).city(32, "Rosario", 4.0445, -32.9468, 32, 32);
    db.city(380, "Padova", -0.7932, 45.4064, 380, 380).city(380, "Roma", -0.8323, 41.9028, 380, 380);
    db.city(380, "Roseto degli Abruzzi", -0.9346, 42.6763, 380, 380);
    db.fuso(32, 1920, 5, 1, "04", "00").fuso(32, 1969, 10, 5, "03", "00");
    db.fuso(380, 1893, 11, 1, "-01", "00");
    db.estiva(380, 1980, 4, 6, 2, 0, 1, 0).estiva(380, 1980, 9, 28, 3, 0, 0, 0);
}

std::string rowOf(DataSource* d, const char* field) {
    try {
        return trimBlanks(d->Recordset().Fields(field).toText());
    } catch (const DbError&) {
        return "<none>";
    }
}

// A picture of the window once its pending events have run (fixtures/Shots.h).
void shot(QWidget& w, const char* name) {
    QCoreApplication::processEvents();
    orvandi::testing::keepShot(w.grab(), name);
}

class SelvaneDateEntry : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoAvvio();
        resetStatoVek();
        fillTwoNations(db);
        avvio.PercorsoDB = QString::fromStdString(db.path());
        avvio.PercorsoAstrolog = astrolog.program() + " ";
        avvio.CartellaAstrolog = astrolog.folder();
        avvio.ImpostazioniIni.OrdineDB = "N";
    }
    void TearDown() override {
        orvandi::testing::unloadAllForms();
        resetStatoAvvio();
        resetStatoVek();
    }

    frmMainSelvane& open(const char* stato, const char* city, float anno, float mese, float giorno, double ora) {
        TipoTema& t = avvio.TemaPrincipale;
        t.Nome = "Default Now ";
        t.Stato = stato;
        t.City = city;
        t.Day = GiornoGiuliano(anno, mese, giorno);
        t.OraL = ora;
        frmMainSelvane& f = forms::get<frmMainSelvane>();
        f.Show();
        QApplication::setActiveWindow(&f);
        QCoreApplication::processEvents();
        return f;
    }

    FixtureDb db;
    FakeAstrolog astrolog;
};

}  // namespace

TEST_F(SelvaneDateEntry, AChartImportedFromAnArchiveTakesItsNewDateAndTime) {
    TipoTema roma = orvandi::testing::temaDi("Roma 1927", GiornoGiuliano(1927, 4, 30), 23.5, -0.8323, 41.9028, -1, 0);
    roma.City = "Roma";
    roma.Stato = "Italia";
    db.table(TabellaArchivio("Amici"));
    {
        Recordset rs = db.db().OpenRecordset("Amici");
        ScriviTemaInArchivio(rs, roma, true, false);
    }
    frmMainSelvane& f = open("Argentina", "Buenos Aires", 1980, 6, 1, 12);
    ASSERT_EQ(rowOf(f.Data1, "City"), "Buenos Aires");

    ModalDriver driver;
    driver.whenShown<frmImpTSelvane>([](frmImpTSelvane& w) { clickAsUser(w.cmdImporta); });
    f.menuItem("mnuFilImp")->click();
    EXPECT_EQ(f.Text19->Text().trimmed(), "Italia");
    EXPECT_EQ(f.Text2->Text().trimmed(), "Roma");
    EXPECT_EQ(rowOf(f.Data2, "Nazione"), "Italia");
    EXPECT_EQ(rowOf(f.Data1, "City"), "Roma");
    shot(f, "selvane_imported_chart.png");

    // The day typed and left with Tab, the hour typed and left with a click.
    retype(f.Text3, "15");
    tabOut(f.Text3);
    EXPECT_EQ(avvio.TemaPrincipale.Day, GiornoGiuliano(1927, 4, 15));
    retype(f.Text6, "10");
    clickAsUser(f.Text1);
    const TipoTema& t = avvio.TemaPrincipale;
    EXPECT_EQ(t.Day, GiornoGiuliano(1927, 4, 15));
    EXPECT_EQ(t.OraL, 10.5);  // 10:30, the archive's minutes kept
    EXPECT_EQ(t.City.trimmed(), "Roma");
    EXPECT_EQ(t.Stato.trimmed(), "Italia");
    EXPECT_EQ(t.cNaz, 380);
    EXPECT_EQ(t.Fuso, -1);

    // The hand-over carries the new moment.
    f.menuItem("mnuFilAvvVek")->click();
    ASSERT_TRUE(forms::isLoaded<frmMenu>());
    EXPECT_EQ(vek.TemaX.Day, GiornoGiuliano(1927, 4, 15));
    EXPECT_EQ(vek.TemaX.OraL, 10.5);
}

// After a chart is imported from an archive, status panel 2 describes the
// chart's own place at its own date, as importing that city with the
// chart's date writes it, not the place shown before; the chart keeps its
// own zone and summer time.
TEST_F(SelvaneDateEntry, AChartImportedFromAnArchiveHasItsOwnPlaceInTheStatusBar) {
    struct Caso {
        const char* nome;
        const char* city;
        float anno, mese, giorno;
        double estiva;
        const char* pannello;
        bool comeImportaCity;  // the grids hold the place: "Importa City" writes the same
    };
    const Caso casi[] = {
        {"before the summer-time rows", "Roma", 1927, 4, 30, 0,
         "Estive di  ITALIA non disponibili o con inizio posteriore al 30/4/1927 ", true},
        {"in a summer the rows know", "Padova", 1980, 7, 15, 0, "", true},
        {"a place the tables lack", "Jolly", 1980, 7, 15, 1, "", false},
    };
    db.table(TabellaArchivio("Amici"));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        db.db().Execute("DELETE FROM Amici");
        TipoTema tema;
        tema.Nome = c.nome;
        tema.City = c.city;
        tema.Stato = "Italia";
        tema.Day = GiornoGiuliano(c.anno, c.mese, c.giorno);
        tema.OraL = 23.5;
        tema.Lon = -0.8323;
        tema.Lat = 41.9028;
        tema.Fuso = -1;
        tema.Estiva = c.estiva;
        {
            Recordset rs = db.db().OpenRecordset("Amici");
            ScriviTemaInArchivio(rs, tema, true, false);
        }
        frmMainSelvane& f = open("Argentina", "Buenos Aires", 1980, 6, 1, 12);
        ASSERT_EQ(f.StatusBar1->Panels(2).Text().toStdString(),
                  "Estive di  ARGENTINA non disponibili o con inizio posteriore al 1/6/1980 ");

        ModalDriver driver;
        driver.whenShown<frmImpTSelvane>([](frmImpTSelvane& w) { clickAsUser(w.cmdImporta); });
        f.menuItem("mnuFilImp")->click();
        ASSERT_EQ(avvio.TemaPrincipale.City.trimmed(), c.city);
        EXPECT_EQ(f.StatusBar1->Panels(2).Text().toStdString(), c.pannello);
        EXPECT_EQ(avvio.TemaPrincipale.Estiva, c.estiva);
        EXPECT_EQ(avvio.TemaPrincipale.Fuso, -1);
        if (c.city == std::string("Roma")) shot(f, "selvane_imported_chart_status.png");

        if (c.comeImportaCity) {
            clickAsUser(f.Command4);
            EXPECT_EQ(f.StatusBar1->Panels(2).Text().toStdString(), c.pannello);
        }
        orvandi::testing::unloadAllForms();
    }
}

TEST_F(SelvaneDateEntry, APlaceChosenInTheGridsStaysThereWhileADateChangesUntilItIsImported) {
    frmMainSelvane& f = open("Italia", "Roma", 1980, 7, 15, 12);
    ASSERT_EQ(rowOf(f.Data1, "City"), "Roma");

    retype(f.Text19, "Argentina");
    retype(f.Text2, "Buenos Aires");
    EXPECT_EQ(rowOf(f.Data2, "Nazione"), "Argentina");
    EXPECT_EQ(rowOf(f.Data1, "City"), "Buenos Aires");

    retype(f.Text3, "16");
    tabOut(f.Text3);
    EXPECT_EQ(rowOf(f.Data2, "Nazione"), "Argentina");
    EXPECT_EQ(rowOf(f.Data1, "City"), "Buenos Aires");
    EXPECT_EQ(f.Text2->Text().trimmed(), "Buenos Aires");

    clickAsUser(f.Command4);
    const TipoTema& t = avvio.TemaPrincipale;
    EXPECT_EQ(t.City.trimmed(), "Buenos Aires");
    EXPECT_EQ(t.Stato.trimmed(), "Argentina");
    EXPECT_EQ(t.Day, GiornoGiuliano(1980, 7, 16));
    EXPECT_EQ(t.OraL, 12);
    EXPECT_EQ(t.Fuso, 3);
    EXPECT_EQ(t.Estiva, 0);
}

TEST_F(SelvaneDateEntry, ADateOrTimeTheCalendarLacksIsRefusedByLeavingTheBoxAndByEveryCommand) {
    frmMainSelvane& f = open("Italia", "Roma", 1990, 2, 15, 12);
    FakeUi fake;
    fake.setAutoOk(true);
    struct Caso {
        TextBox* box;
        const char* testo;
        const char* motivo;
    };
    const Caso casi[] = {
        {f.Text3, "31", "Il giorno 31 non esiste nel mese 2 dell'anno 1990."},
        {f.Text3, "29", "Il giorno 29 non esiste nel mese 2 dell'anno 1990."},
        {f.Text4, "13", "Il mese deve essere un numero intero da 1 a 12, non 13."},
        {f.Text5, "19x0", "La casella \"Anno\" non contiene un numero: \"19x0\""},
        {f.Text6, "ab", "La casella \"Ora\" non contiene un numero: \"ab\""},
        {f.Text6, "24", "L'ora deve essere un numero intero da 0 a 23, non 24."},
        {f.Text7, "61", "I minuti devono essere un numero intero da 0 a 59, non 61."},
    };
    const TipoTema prima = avvio.TemaPrincipale;
    auto invariato = [&] {
        EXPECT_EQ(avvio.TemaPrincipale.Day, prima.Day);
        EXPECT_EQ(avvio.TemaPrincipale.OraL, prima.OraL);
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.box->Name().toStdString() + " = " + c.testo);
        const QString testoPrima = c.box->Text();

        // Left with Tab: told once the focus has moved (for a day against
        // its month, out of the date's boxes), the focus back.
        fake.clearCalls();
        retype(c.box, c.testo);
        tabOut(c.box);
        for (QWidget* w = QApplication::focusWidget(); fake.messages().empty() && (w == f.Text4 || w == f.Text5);
             w = QApplication::focusWidget())
            tabOut(w);
        ASSERT_EQ(fake.messages().size(), 1u);
        EXPECT_EQ(fake.last().title, "Selvane - data di Nascita ");
        EXPECT_TRUE(fake.last().text.contains(QString::fromUtf8(c.motivo))) << fake.last().text.toStdString();
        EXPECT_TRUE(c.box->hasFocus());
        invariato();
        if (c.box == f.Text3 && QString(c.testo) == "31") shot(f, "selvane_refused_day.png");

        // Each command: one message of its own, nothing computed or handed over.
        struct Comando {
            std::function<void()> esegui;
            const char* titolo;
        };
        const Comando comandi[] = {
            {[&] { clickAsUser(f.Command1); }, "Selvane - Astrolog"},
            {[&] { clickAsUser(f.Command6); }, "Selvane - Salva Info"},
            {[&] { clickAsUser(f.Command4); }, "Selvane - data di Nascita "},
            {[&] { f.menuItem("mnuFilAvvVek")->click(); }, "Selvane - Avvia Vek"},
        };
        for (const Comando& comando : comandi) {
            SCOPED_TRACE(comando.titolo);
            fake.clearCalls();
            comando.esegui();
            QCoreApplication::processEvents();
            ASSERT_EQ(fake.messages().size(), 1u);
            EXPECT_EQ(fake.last().title, comando.titolo);
            EXPECT_TRUE(c.box->hasFocus());
            invariato();
        }
        EXPECT_FALSE(forms::isLoaded<frmMenu>());
        c.box->setText(testoPrima);
    }
    EXPECT_FALSE(astrolog.hasRun());

    // A leap day of a leap year is a day.
    fake.clearCalls();
    retype(f.Text5, "1992");
    tabOut(f.Text5);
    retype(f.Text3, "29");
    tabOut(f.Text3);
    EXPECT_TRUE(fake.messages().empty());
    EXPECT_EQ(avvio.TemaPrincipale.Day, GiornoGiuliano(1992, 2, 29));
}

// A date typed in any order: 30/4/1990 over 15/2/1990 with the day first
// is no refusal, the day being checked against its month once the date's
// boxes are left.
TEST_F(SelvaneDateEntry, ADateIsTypedInAnyOrderAndItsDayCheckedOnceTheDateIsComplete) {
    frmMainSelvane& f = open("Italia", "Roma", 1990, 2, 15, 12);
    FakeUi fake;
    orvandi::testing::walkDateInAnyOrder(
        {f.Text3, f.Text4, f.Text5, f.StatusBar1, &avvio.TemaPrincipale, "Selvane - data di Nascita "}, fake);
}
