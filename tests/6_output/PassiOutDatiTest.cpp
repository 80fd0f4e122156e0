// The positions window's time steps of the transit (toolbar) and its steps
// through the current archive (menu and toolbar).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <string>
#include <vector>

#include "3_shared/StatoAvvio.h"
#include "3_shared/ArchivioTemi.h"
#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "8_vek/frmMenu.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/LuogoSydney.h"
#include "fixtures/UserClick.h"
#include "6_output/PassoTempo.h"
#include "6_output/PosizioniProva.h"
#include "6_output/frmOutDati.h"
#include "3_shared/TabellaAspetti.h"
#include "3_shared/StatoVek.h"
#include "fixtures/Shots.h"

using orvandi::testing::keepShot;

using namespace orvandi;
using orvandi::testing::calcola;
using orvandi::testing::FakeUi;

namespace {

TipoTema tema(const char* nome, int g, int m, int a, double ora) {
    TipoTema t;
    t.Nome = nome;
    t.City = "Padova";
    t.Stato = "Italia";
    t.cNaz = 380;
    t.SiglaZona = "CET";
    t.Day = GiornoGiuliano(static_cast<float>(a), static_cast<float>(m), static_cast<float>(g));
    t.OraL = ora;
    t.Lon = -0.7932;
    t.Lat = 45.4064;
    t.Fuso = -1;
    t.Estiva = 1;
    return t;
}

class PassiOutDati : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoAvvio();
        resetStatoVek();
        frmOutDati::resetCampi();
        preparaTabellaAspetti();
        vek.TemaX = tema("Natale", 15, 7, 1980, 12);
    }
    void TearDown() override {
        orvandi::testing::unloadAllForms();
        resetStatoAvvio();
        resetStatoVek();
        frmOutDati::resetCampi();
    }
    // The menu with a transit in its slot, and the transit's positions window.
    frmOutDati& transito(const TipoTema& t) {
        frmMenu& m = forms::get<frmMenu>();
        vek.TemaX = t;
        std::int16_t k = 1;
        m.memorizzaTemaConfermato(k);
        m.mnuFileSalvoT->setChecked(true);
        m.menuItem("mnuTransitiP")->click();
        return forms::get<frmOutDati>();
    }
    FakeUi ui;
};

}  // namespace

TEST_F(PassiOutDati, ATimeStepRewritesTheTransitWindowAndMenu) {
    frmOutDati& f = transito(tema("Transito", 8, 11, 2000, 23.5));
    frmMenu& m = forms::get<frmMenu>();
    EXPECT_EQ(f.txtQuando->Text(), "08/11/2000 23:30:00");
    frmOutDati::RigaArchi = 20;
    const QString caption = f.Caption();

    f.txtTempi->setText("1");
    f.Toolbar1->Buttons("UnOra").click();
    TipoTema atteso = tema("Transito", 9, 11, 2000, 0.5);
    EXPECT_DOUBLE_EQ(vek.TemaTransito.Day, atteso.Day);
    EXPECT_NEAR(vek.TemaTransito.OraL, 0.5, 1e-12);
    EXPECT_EQ(vek.TemaTransito.Estiva, 1);
    EXPECT_EQ(vek.TemaX.Day, vek.TemaTransito.Day);
    EXPECT_EQ(f.temaMostrato().Day, vek.TemaTransito.Day);
    const TipoPosizioni pos = calcola(vek.TemaTransito);
    EXPECT_EQ(vek.PosTransito.Corpi(2).Longitudine, pos.Corpi(2).Longitudine);
    EXPECT_EQ(vek.PosCorrente.Corpi(2).Longitudine, pos.Corpi(2).Longitudine);
    EXPECT_EQ(f.posizioniMostrate().Corpi(2).Longitudine, pos.Corpi(2).Longitudine);
    EXPECT_EQ(f.MSFlexGrid1->TextMatrix(14, 8).toStdString(), formatNumber(pos.Corpi(2).Longitudine, "###.#####0"));
    EXPECT_EQ(f.txtQuando->Text(), "09/11/2000 00:30:00");
    EXPECT_EQ(f.Caption(), caption);
    EXPECT_EQ(frmOutDati::RigaArchi, 13);
    // The menu: no longer saved, the frame shows the new date.
    EXPECT_FALSE(m.mnuFileSalvoT->Checked());
    bool mostrata = false;
    for (Label* l : {m.Label12, m.Label13, m.Label14, m.Label15, m.Label16})
        mostrata = mostrata || l->Caption().contains("09/11/2000") || l->Caption().contains("9/11/2000");
    EXPECT_TRUE(mostrata);

    // Half a day: the houses of the chart twelve hours later.
    f.txtTempi->setText("0,5");
    f.Toolbar1->Buttons("UnDay").click();
    EXPECT_EQ(f.txtQuando->Text(), "09/11/2000 12:30:00");
    EXPECT_NEAR(f.posizioniMostrate().Cuspidi(1).Longitudine,
                calcola(tema("Transito", 9, 11, 2000, 12.5)).Cuspidi(1).Longitudine, 1e-6);

    QCoreApplication::processEvents();
    keepShot(f.grab(), "output_frmOutDati_transito.png");
}

TEST_F(PassiOutDati, TheTableKeepsItsHeadingsInSightAfterEachStep) {
    // The table is filled row by row down to its last row, then row 1 made
    // current: the view goes back up to the heading row ("Segno",
    // "Longitudine", ...) and to the column of the names, at opening and
    // after each step clicked with the mouse.
    frmOutDati& f = transito(tema("Transito", 8, 11, 2000, 23.5));
    f.show();
    QCoreApplication::processEvents();
    auto intestazioniInVista = [&](const char* quando) {
        QCoreApplication::processEvents();
        EXPECT_EQ(f.MSFlexGrid1->rowAt(0), 0) << quando;
        EXPECT_EQ(f.MSFlexGrid1->columnAt(0), 0) << quando;
        EXPECT_EQ(f.MSFlexGrid1->Row(), 1) << quando;
    };
    intestazioniInVista("at opening");
    f.txtTempi->setText("1");
    for (const char* passo : {"UnOra", "UnDay", "UnMese"}) {
        orvandi::testing::clickAsUser(&f.Toolbar1->Buttons(passo));
        intestazioniInVista(passo);
    }
}

// A step into another season takes the zone and summer time of the place
// then, as the data entry does for a typed date: the clock time stays.
TEST_F(PassiOutDati, AStepIntoAnotherSeasonTakesTheSummerTimeOfThePlaceThen) {
    const orvandi::testing::DbSydney sydneyDb;
    frmOutDati& f = transito(orvandi::testing::temaSydney("Transito"));
    f.txtTempi->setText("6");
    f.Toolbar1->Buttons("UnMese").click();
    EXPECT_EQ(vek.TemaTransito.Day, GiornoGiuliano(2027, 7, 15));
    EXPECT_EQ(vek.TemaTransito.OraL, 12);
    EXPECT_EQ(vek.TemaTransito.Estiva, 0);
    EXPECT_EQ(vek.TemaTransito.Fuso, -10);
    EXPECT_EQ(f.temaMostrato().Estiva, 0);
    EXPECT_EQ(f.txtQuando->Text(), "15/07/2027 12:00:00");
    f.txtTempi->setText("-6");
    f.Toolbar1->Buttons("UnMese").click();
    EXPECT_EQ(vek.TemaTransito.Day, GiornoGiuliano(2027, 1, 15));
    EXPECT_EQ(vek.TemaTransito.Estiva, 1);
}

namespace {

// A transit at Sydney on a local date and clock time, in summer time or not.
TipoTema sydney(int g, int m, int a, double ora, double estiva) {
    return orvandi::testing::temaSydney("Transito", g, m, a, ora, estiva);
}

}  // namespace

// Steps of seconds, minutes and hours move the real instant by the step,
// whatever the clock does: across the end of summer time the clock reads
// 2:30 twice, across its start it jumps from 2:00 to 3:00; stepping back
// retraces the same instants. Clicked with the mouse, as a user steps.
TEST_F(PassiOutDati, StepsOfHoursAcrossAChangeOfTheClockMoveTheInstantByTheirLength) {
    const orvandi::testing::DbSydney sydneyDb;
    struct Passo {
        const char* chiave;
        const char* conteggio;
        double minuti;  // of real time
        const char* quando;
        double estiva;
    };
    struct Caso {
        const char* nome;
        TipoTema inizio;
        std::vector<Passo> passi;
    };
    const std::vector<Caso> casi = {
        {"summer time ends on 4 April 2027 at 3:00",
         sydney(4, 4, 2027, 0.5, 1),
         {{"UnOra", "1", 60, "04/04/2027 01:30:00", 1},
          {"UnOra", "1", 60, "04/04/2027 02:30:00", 1},
          {"UnOra", "1", 60, "04/04/2027 02:30:00", 0},
          {"UnOra", "1", 60, "04/04/2027 03:30:00", 0},
          {"UnOra", "-1", -60, "04/04/2027 02:30:00", 0},
          {"UnOra", "-1", -60, "04/04/2027 02:30:00", 1},
          {"UnOra", "-1", -60, "04/04/2027 01:30:00", 1},
          {"UnMin", "90", 90, "04/04/2027 02:00:00", 0},
          {"UnSec", "-1", -1.0 / 60, "04/04/2027 02:59:59", 1}}},
        {"summer time begins on 3 October 2027 at 2:00",
         sydney(3, 10, 2027, 0.5, 0),
         {{"UnOra", "1", 60, "03/10/2027 01:30:00", 0},
          {"UnOra", "1", 60, "03/10/2027 03:30:00", 1},
          {"UnOra", "1", 60, "03/10/2027 04:30:00", 1},
          {"UnOra", "-1", -60, "03/10/2027 03:30:00", 1},
          {"UnOra", "-1", -60, "03/10/2027 01:30:00", 0},
          {"UnMin", "30", 30, "03/10/2027 03:00:00", 1},
          {"UnSec", "-1", -1.0 / 60, "03/10/2027 01:59:59", 0},
          {"UnOra", "-2,5", -150, "02/10/2027 23:29:59", 0}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        frmOutDati& f = transito(c.inizio);
        f.show();
        for (const Passo& p : c.passi) {
            SCOPED_TRACE(std::string(p.chiave) + " " + p.conteggio + " to " + p.quando);
            const double prima = vek.TemaTransito.giornoGiulianoUT();
            f.txtTempi->setText(p.conteggio);
            orvandi::testing::clickAsUser(&f.Toolbar1->Buttons(p.chiave));
            EXPECT_EQ(f.txtQuando->Text(), p.quando);
            EXPECT_EQ(vek.TemaTransito.Estiva, p.estiva);
            EXPECT_EQ(vek.TemaTransito.Fuso, -10);
            EXPECT_NEAR((vek.TemaTransito.giornoGiulianoUT() - prima) * 24 * 60, p.minuti, 1e-5);
            EXPECT_EQ(f.temaMostrato().Estiva, p.estiva);
            EXPECT_EQ(vek.PosTransito.Cuspidi(1).Longitudine, calcola(vek.TemaTransito).Cuspidi(1).Longitudine);
        }
        QCoreApplication::processEvents();
        keepShot(f.grab(), QStringLiteral("output_frmOutDati_passi_%1.png").arg(c.inizio.Estiva == 1 ? "aprile" : "ottobre"));
        orvandi::testing::unloadAllForms();
    }
}

// Steps of days, months and years keep the clock time on the new date. A
// time the clock repeats keeps the pass the transit was on (a step of
// nothing keeps its instant); a time the clock skips moves on by the hour
// lost, to the instant the clock before the change would name.
TEST_F(PassiOutDati, StepsOfDaysKeepTheClockTimeAndASoundPassWhereTheClockSkipsOrRepeatsIt) {
    const orvandi::testing::DbSydney sydneyDb;
    struct Caso {
        const char* nome;
        TipoTema inizio;
        const char* chiave;
        const char* conteggio;
        const char* quando;
        double estiva;
    };
    const Caso casi[] = {
        {"into the skipped hour from the day before", sydney(2, 10, 2027, 2.5, 0), "UnDay", "1",
         "03/10/2027 03:30:00", 1},
        {"into the skipped hour from the day after", sydney(4, 10, 2027, 2.5, 1), "UnDay", "-1",
         "03/10/2027 03:30:00", 1},
        {"into the skipped hour by a month", sydney(3, 9, 2027, 2.5, 0), "UnMese", "1", "03/10/2027 03:30:00", 1},
        {"into the skipped hour by a year", sydney(4, 10, 2027, 2.5, 1), "UnYear", "-1", "04/10/2026 03:30:00", 1},
        {"into the repeated hour from summer time", sydney(3, 4, 2027, 2.5, 1), "UnDay", "1",
         "04/04/2027 02:30:00", 1},
        {"into the repeated hour from standard time", sydney(5, 4, 2027, 2.5, 0), "UnDay", "-1",
         "04/04/2027 02:30:00", 0},
        {"into the repeated hour by a month from summer time", sydney(4, 3, 2027, 2.5, 1), "UnMese", "1",
         "04/04/2027 02:30:00", 1},
        {"nothing, on the second pass", sydney(4, 4, 2027, 2.5, 0), "UnDay", "0", "04/04/2027 02:30:00", 0},
        {"nothing, on the first pass", sydney(4, 4, 2027, 2.5, 1), "UnDay", "0", "04/04/2027 02:30:00", 1},
        {"out of the skipped day", sydney(3, 10, 2027, 3.5, 1), "UnDay", "1", "04/10/2027 03:30:00", 1},
        {"into winter", sydney(15, 1, 2027, 12, 1), "UnMese", "6", "15/07/2027 12:00:00", 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        frmOutDati& f = transito(c.inizio);
        f.show();
        f.txtTempi->setText(c.conteggio);
        orvandi::testing::clickAsUser(&f.Toolbar1->Buttons(c.chiave));
        EXPECT_EQ(f.txtQuando->Text(), c.quando);
        EXPECT_EQ(vek.TemaTransito.Estiva, c.estiva);
        EXPECT_EQ(vek.TemaTransito.Fuso, -10);
        orvandi::testing::unloadAllForms();
    }
    // The clock skips 2:30 of 3 October: the instant is 2:30 of the clock
    // before the change, 16:30 UT of the day before.
    frmOutDati& f = transito(sydney(2, 10, 2027, 2.5, 0));
    f.txtTempi->setText("1");
    f.Toolbar1->Buttons("UnDay").click();
    EXPECT_NEAR(vek.TemaTransito.giornoGiulianoUT(), GiornoGiuliano(2027, 10, 2) + 16.5 / 24, 1e-9);
}

TEST_F(PassiOutDati, AStepCountThatIsNoNumberChangesNothing) {
    frmOutDati& f = transito(tema("Transito", 8, 11, 2000, 12));
    const double day = vek.TemaTransito.Day;
    f.txtTempi->setText("due");
    ui.answerMessage(vbOK);
    f.Toolbar1->Buttons("UnMin").click();
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].title, "Vek - Passo Temporale");
    EXPECT_EQ(vek.TemaTransito.Day, day);
    EXPECT_EQ(vek.TemaTransito.OraL, 12);
    EXPECT_EQ(f.txtQuando->Text(), "08/11/2000 12:00:00");
    EXPECT_EQ(f.focusWidget(), f.txtTempi);  // the count to mend
}

TEST_F(PassiOutDati, AStepOutsideTheProgramsYearsIsToldAndChangesNothing) {
    frmOutDati& f = transito(tema("Transito", 8, 11, 2000, 12));
    frmMenu& m = forms::get<frmMenu>();
    const TipoTema slot = vek.TemaTransito;
    const double ascendente = vek.PosCorrente.Cuspidi(1).Longitudine;
    auto cornice = [&] {
        QString testo;
        for (Label* l : {m.Label12, m.Label13, m.Label14, m.Label15, m.Label16}) testo += l->Caption() + "|";
        return testo;
    };
    const QString primaCornice = cornice();
    ui.setAutoOk(true);
    struct Caso {
        const char* conteggio;
        const char* chiave;
    };
    for (const Caso c : {Caso{"1e300", "UnSec"}, Caso{"-1e300", "UnSec"}, Caso{"1e39", "UnDay"},
                         Caso{"1e39", "UnYear"}, Caso{"99999999", "UnYear"}, Caso{"8000", "UnYear"}}) {
        ui.clearCalls();
        f.txtTempi->setText(c.conteggio);
        f.Toolbar1->Buttons(c.chiave).click();
        ASSERT_EQ(ui.messages().size(), 1u) << c.conteggio << " " << c.chiave;
        EXPECT_EQ(ui.last().text, QString::fromStdString(TestoPassoFuoriAnni()));
        EXPECT_EQ(ui.last().title, "Vek - Passo Temporale");
        EXPECT_EQ(vek.TemaTransito.Day, slot.Day) << c.conteggio << " " << c.chiave;
        EXPECT_EQ(vek.TemaTransito.OraL, slot.OraL);
        EXPECT_EQ(vek.TemaX.Day, slot.Day);
        EXPECT_EQ(f.temaMostrato().Day, slot.Day);
        EXPECT_EQ(vek.PosCorrente.Cuspidi(1).Longitudine, ascendente);
        EXPECT_EQ(f.txtQuando->Text(), "08/11/2000 12:00:00");
        EXPECT_EQ(cornice(), primaCornice);
        EXPECT_TRUE(m.mnuFileSalvoT->Checked());
    }
    // The transit can still be stepped back.
    f.txtTempi->setText("-1");
    f.Toolbar1->Buttons("UnDay").click();
    EXPECT_EQ(f.txtQuando->Text(), "07/11/2000 12:00:00");
}

TEST_F(PassiOutDati, ArchiveStepsLoadAComputedChartWithTheAscendantLeft) {
    FixtureDb db(FixtureDb::Tables::None);
    db.table(TabellaArchivio("Amici"));
    {
        Recordset rs = db.db().OpenRecordset("Amici");
        for (const char* nome : {"Alfa", "Beta", "Gamma"})
            ScriviTemaInArchivio(rs, tema(nome, 1, 3, 1970, 10), true, false);
    }
    avvio.PercorsoDB = QString::fromStdString(db.path());
    avvio.NomeArchivio = "Amici";

    frmOutDati& f = transito(tema("Beta", 8, 11, 2000, 12));
    const TipoTema slot = vek.TemaTransito;
    f.menuItem("mnFilCSuccessivo")->click();
    EXPECT_EQ(f.Caption(), "Vek - Posizioni di Gamma" + QString(25, ' '));
    EXPECT_EQ(vek.TemaX.Nome, f.temaMostrato().Nome);
    EXPECT_EQ(f.temaMostrato().cNaz, 0);
    EXPECT_EQ(f.temaMostrato().SiglaZona.str(), std::string(7, ' '));
    const TipoPosizioni pos = calcola(f.temaMostrato());
    EXPECT_EQ(vek.PosCorrente.Cuspidi(1).Longitudine, pos.Cuspidi(1).Longitudine);
    EXPECT_EQ(frmOutDati::AngoloRuota, static_cast<float>(360 - pos.Cuspidi(1).Longitudine));
    EXPECT_EQ(frmOutDati::AngoloRuotaAsc, static_cast<float>(360 - 15 * pos.Cuspidi(1).AR.number()));
    EXPECT_EQ(f.txtQuando->Text(), "01/03/1970 10:00:00");
    // The slots are not touched.
    EXPECT_EQ(vek.TemaTransito.Nome, slot.Nome);
    EXPECT_EQ(vek.TemaTransito.Day, slot.Day);

    // At the end: told, nothing changes; the toolbar key runs the same step.
    ui.answerMessage(vbOK);
    f.Toolbar1->Buttons("DbNext").click();
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].text, "Ultimo record di Amici");
    EXPECT_EQ(ui.calls()[0].title, "Vek - Ultimo record");
    EXPECT_EQ(f.temaMostrato().Nome.str().substr(0, 5), "Gamma");
    f.Toolbar1->Buttons("DbPvs").click();
    EXPECT_EQ(f.temaMostrato().Nome.str().substr(0, 4), "Beta");

    // A time step now puts the archive chart, stepped, into the transit slot.
    f.Toolbar1->Buttons("UnYear").click();
    EXPECT_EQ(vek.TemaTransito.Nome, f.temaMostrato().Nome);
    EXPECT_EQ(TestoQuando(vek.TemaTransito), "01/03/1971 10:00:00");

    // Esci forgets the bookmark: the next opening walks by name again.
    f.Command3->click();
    EXPECT_EQ(frmOutDati::SegnalibroArchivio.stato, SegnalibroTema::Nullo);
}

TEST_F(PassiOutDati, NoArchiveIsToldUnderEachCommandsTitle) {
    vek.TemaX = tema("Natale", 15, 7, 1980, 12);
    vek.PosCorrente = calcola(vek.TemaX);
    ApriPosizioni(false);
    frmOutDati& f = forms::get<frmOutDati>();
    ui.answerMessage(vbOK).answerMessage(vbOK);
    f.menuItem("mnFilCPrecedente")->click();
    f.menuItem("mnFilCSuccessivo")->click();
    ASSERT_EQ(ui.calls().size(), 2u);
    EXPECT_EQ(ui.calls()[0].text, "Nessun Archivio impostato");
    EXPECT_EQ(ui.calls()[0].title, "Vek - Info TN Precedente");
    EXPECT_EQ(ui.calls()[1].title, "Vek - Info TN Successivo");
    EXPECT_EQ(f.temaMostrato().Nome, vek.TemaX.Nome);
}
