// Searches run from the return window, through the data-entry window on a
// fixture database: the data step as the data-entry window sees it, the
// result in TemaX, the two-returns choice, a cancelled data step, a year
// beyond the program's years, and the accept buttons always taking the
// latest search.
#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

#include <functional>

#include "3_shared/StatoAvvio.h"
#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "5_birth/frmInDatiVek.h"
#include "7_events/FinestraRitorni.h"
#include "7_events/JDdaTema.h"
#include "7_events/RicercheRitorni.h"
#include "7_events/frmCheRivoluzione.h"
#include "7_events/ApriComeIlMenu.h"
#include "7_events/TemaDiProva.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/LuogoSydney.h"
#include "fixtures/ModalDriver.h"
#include "2_platform/FormRegistry.h"
#include "3_shared/StatoVek.h"
#include "fixtures/Shots.h"

using orvandi::testing::keepShot;

using namespace orvandi;
using orvandi::testing::FakeUi;
using orvandi::testing::apriComeIlMenu;
using orvandi::testing::ModalDriver;
using orvandi::testing::temaNataleDiProva;
using orvandi::testing::unloadAllForms;

namespace {

class RicercaDallaFinestra : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoAvvio();
        temaNataleDiProva();
        db.nazione(380, "Italia");
        db.city(380, "Padova", -0.7932, 45.4064, 380, 380);
        db.fuso(380, 1893, 11, 1, "-01", "00");
        db.estiva(380, 1980, 4, 6, 2, 0, 1, 0).estiva(380, 1980, 9, 28, 3, 0, 0, 0);
        avvio.PercorsoDB = QString::fromStdString(db.path());
        vek.ImpostazioniVek.OrdineDB = "C";
    }
    void TearDown() override {
        unloadAllForms();
        resetStatoAvvio();
        resetStatoVek();
    }

    // The window as the Vek menu opens it in a mode, with entry `voce` chosen.
    frmCheRivoluzione& apri(ModoRitorno modo, int voce = -1) {
        frmCheRivoluzione& f = apriComeIlMenu(modo);
        if (voce >= 0) f.List1->setListIndex(voce);
        return f;
    }

    // The next data-entry window gets the year (and month) typed and is
    // confirmed, after `controlla` has looked at it.
    void conferma(const char* anno, const char* mese = nullptr,
                  std::function<void(frmInDatiVek&)> controlla = {}) {
        driver.whenShown<frmInDatiVek>([=](frmInDatiVek& d) {
            if (controlla) controlla(d);
            d.Text5->setText(anno);
            if (mese) d.Text4->setText(mese);
            d.cmdCalcola->click();
        });
    }
    void annulla() {
        driver.whenShown<frmInDatiVek>([](frmInDatiVek& d) { d.Command2->click(); });
    }

    FixtureDb db;
    FakeUi ui;
    ModalDriver driver;
};

void fotografa(Form& f, const char* file) {
    f.Show();
    QCoreApplication::processEvents();
    keepShot(f.grab(), file);
    f.Hide();
}

}  // namespace

// A return found in another season than the one the data step resolved
// takes the zone and summer time of its place at the instant found: the
// data step of April resolves summer time for its 1st, the Moon reaches
// the degree on the 20th, after summer time has ended.
TEST_F(RicercaDallaFinestra, AReturnFoundAfterTheSummerTimeEndsTakesStandardTime) {
    orvandi::testing::luogoSydney(db);
    vek.Tema = orvandi::testing::temaSydney("Sydney");
    const LunaRicerca luna{vek.TipoLuna, vek.Tema.Lon, vek.Tema.Lat};
    const double grado = LongitudineLuna(GiornoGiuliano(2027, 4, 20), luna);
    frmCheRivoluzione& f = apri(ModoRitorno::LunareTropico, IndiceGradoQualsiasi);
    f.Text1->setText(QString::fromStdString(generalNumber(grado)));
    conferma("2027", "4", [](frmInDatiVek& d) { EXPECT_EQ(d.Text2->Text().trimmed(), "Sydney"); });
    f.Command2->click();
    ASSERT_TRUE(f.Label5->Visible());
    const double jd = vek.JDRivoluzione;
    EXPECT_NEAR(jd, GiornoGiuliano(2027, 4, 20), 0.05);
    EXPECT_EQ(vek.TemaX.Estiva, 0);
    EXPECT_EQ(vek.TemaX.Fuso, -10);
    EXPECT_NEAR(vek.TemaX.giornoGiulianoUT(), jd, 1e-9);
    EXPECT_EQ(vek.TemaX.City.trimmed(), "Sydney");
}

TEST_F(RicercaDallaFinestra, SolarReturnOnMarsThroughTheDataStepAndAccepted) {
    vek.Tema.Nome = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";  // a name that fills all 30 characters
    frmCheRivoluzione& f = apri(ModoRitorno::Solare, 4);
    conferma("2025", nullptr, [](frmInDatiVek& d) {
        EXPECT_EQ(d.Caption(), "Vek - Rivoluzione Solare. Ritorno del SOLE su  Marte");
        EXPECT_EQ(d.Frame2->Caption(), "Anno della Rivoluzione");
        EXPECT_EQ(d.Command4->Tag(), "daRivSol");
        for (TextBox* b : {d.Text3, d.Text4, d.Text6, d.Text7, d.Text22, d.Text23}) {
            EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
            EXPECT_EQ(b->BackColor(), vbButtonFace) << b->Name().toStdString();
        }
        EXPECT_TRUE(d.Text5->Enabled());
        EXPECT_EQ(d.Text1->Text().trimmed(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ RS4");
        keepShot(d.grab(), "events_frmInDatiVek_rivoluzione.png");
    });
    f.Command2->click();

    EXPECT_FALSE(avvio.DatiConfermati);
    EXPECT_TRUE(f.Label5->Visible());
    EXPECT_EQ(f.Label5->Caption(), "ok! Trovato  JD. Calcolo  della  posizione");
    EXPECT_TRUE(f.Command4->Visible());
    EXPECT_EQ(f.Command4->Caption(), "&Calcola >>");
    EXPECT_FALSE(f.Command5->Visible());
    EXPECT_EQ(vek.TemaX.Nome.str(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ RS4");
    EXPECT_EQ(vek.TemaX.City.trimmed(), "Padova");
    EXPECT_EQ(vek.AnnoRivoluzione, 2025);
    const double jd = vek.JDRivoluzione;
    EXPECT_NEAR(LongitudineSole(jd), vek.PosTema.Corpi(5).Longitudine, 1e-9);
    EXPECT_NEAR(vek.TemaX.giornoGiulianoUT(), jd, 1e-9);
    EXPECT_EQ(vek.TemaX.Day, GiornoZeroUT(jd));

    f.Command4->click();
    EXPECT_TRUE(avvio.DatiConfermati);
    EXPECT_FALSE(forms::isLoaded<frmCheRivoluzione>());
    EXPECT_EQ(vek.JDRivoluzione, jd);
}

TEST_F(RicercaDallaFinestra, AResultPastLocalMidnightKeepsTheUtDate) {
    // A typed degree the Sun reaches at 23:30 UT on 14 March 2025; the
    // place's zone is an hour East.
    const double istante = GiornoGiuliano(2025, 3, 14) + 23.5 / 24;
    frmCheRivoluzione& f = apri(ModoRitorno::Solare, IndiceGradoQualsiasi);
    f.Text1->setText(QString::fromStdString(generalNumber(LongitudineSole(istante))));
    conferma("2025");
    f.Command2->click();
    EXPECT_NEAR(vek.JDRivoluzione, istante, 1e-6);
    EXPECT_EQ(vek.TemaX.Day, GiornoGiuliano(2025, 3, 14));
    EXPECT_EQ(vek.TemaX.Fuso, -1);
    EXPECT_NEAR(vek.TemaX.OraL, 24.5, 1e-4);
}

TEST_F(RicercaDallaFinestra, ACancelledDataStepLeavesABlankChartAndNoButton) {
    frmCheRivoluzione& f = apri(ModoRitorno::Solare, 0);
    annulla();
    f.Command2->click();
    EXPECT_EQ(vek.TemaX.Nome.str(), TemaVuoto.Nome.str());
    EXPECT_EQ(vek.TemaX.Day, 0);
    EXPECT_FALSE(f.Command4->Visible());
    EXPECT_FALSE(f.Label5->Visible());

    // A cancel after a search that found its return hides that return's
    // button too: nothing would accept the blank chart.
    conferma("2025");
    f.Command2->click();
    ASSERT_TRUE(f.Command4->Visible());
    annulla();
    f.Command2->click();
    EXPECT_FALSE(f.Command4->Visible());
    EXPECT_FALSE(f.Label5->Visible());
    EXPECT_EQ(vek.TemaX.Day, 0);
}

// A year beyond those the program computes is refused by the data step,
// with its reason, and the window offers nothing; so far out the searches
// themselves would find nothing to hold on to and give up.
TEST_F(RicercaDallaFinestra, AYearBeyondTheProgramsYearsIsRefusedAndOffersNothing) {
    EXPECT_FALSE(RitornoSolare(300000, 0).trovato());
    EXPECT_FALSE(RitornoLunareSinodico(1000000, 3, 1, 100, LunaRicerca{}).trovato());

    frmCheRivoluzione& f = apri(ModoRitorno::Solare, 0);
    conferma("2025");
    f.Command2->click();
    const double trovato = vek.JDRivoluzione;
    ASSERT_TRUE(f.Command4->Visible());

    struct Caso {
        ModoRitorno modo;
        const char *anno, *mese;
    };
    for (const Caso& c : {Caso{ModoRitorno::Solare, "300000", nullptr}, Caso{ModoRitorno::Solare, "-4713", nullptr},
                          Caso{ModoRitorno::LunareSinodico, "1000000", "3"}}) {
        SCOPED_TRACE(c.anno);
        unloadAllForms();
        frmCheRivoluzione& g = apri(c.modo, c.modo == ModoRitorno::Solare ? 0 : -1);
        ui.clearCalls();
        ui.answerMessage(vbOK);
        driver.whenShown<frmInDatiVek>([&](frmInDatiVek& d) {
            d.Text5->setText(c.anno);
            if (c.mese) d.Text4->setText(c.mese);
            d.cmdCalcola->click();
            EXPECT_TRUE(forms::isLoaded<frmInDatiVek>());
            d.Command2->click();
        });
        g.Command2->click();
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0].title, "Vek - Input Dati");
        EXPECT_TRUE(ui.messages()[0].text.startsWith(QString::fromUtf8("L'anno ") + c.anno +
                                                     QString::fromUtf8(" è fuori dagli anni che il programma "
                                                                       "calcola, da -4712 a 9999.")))
            << ui.messages()[0].text.toStdString();
        EXPECT_FALSE(g.Command4->Visible());
        EXPECT_FALSE(g.Label5->Visible());
        EXPECT_EQ(vek.JDRivoluzione, trovato);
    }

    // A search from the end of December of the last year finds its return
    // in the January after it: told, not offered.
    unloadAllForms();
    frmCheRivoluzione& h = apri(ModoRitorno::LunareTropico, 1);
    ui.clearCalls();
    ui.answerMessage(vbOK);
    conferma("9999", "12,9");
    h.Command2->click();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].title, h.Caption());
    EXPECT_EQ(ui.messages()[0].text,
              QString::fromUtf8("La data cade fuori dagli anni che il programma calcola, da -4712 a 9999."));
    EXPECT_FALSE(h.Command4->Visible());
    EXPECT_FALSE(h.Command5->Visible());
}

TEST_F(RicercaDallaFinestra, TwoTropicalReturnsInAMonthOfferTheChoice) {
    // A degree the Moon reaches at noon of 2 March 2001: it comes back on
    // the 29th.
    const double primo = GiornoGiuliano(2001, 3, 2.5f);
    frmCheRivoluzione& f = apri(ModoRitorno::LunareTropico, IndiceGradoQualsiasi);
    f.Text1->setText(QString::fromStdString(generalNumber(LongitudineLuna(primo, LunaRicerca{}))));
    conferma("2001", "3", [](frmInDatiVek& d) {
        EXPECT_TRUE(d.Caption().startsWith("Vek - Rivoluzione Lunare Tropica. Ritorno di LUNA sul Grado   "));
        EXPECT_EQ(d.Frame2->Caption(), "Mese e Anno della Rivoluzione");
        EXPECT_EQ(d.Command4->Tag(), "daRivLun");
        EXPECT_TRUE(d.Text4->Enabled());
        EXPECT_FALSE(d.Text3->Enabled());
        EXPECT_EQ(d.Text3->Text().trimmed(), "1");  // day 1 of the natal month
    });
    f.Command2->click();

    EXPECT_EQ(f.Label5->Tag(), "2RivTropiche");
    EXPECT_EQ(f.Label5->Caption(),
              "Sono state trovate in questo mese 2 rivoluzioni Lunari Tropiche. Scegliere tra:");
    EXPECT_NEAR(f.Label5->Top(), 5925, 15);
    EXPECT_EQ(f.Command4->Caption(), "2/3/2001");
    EXPECT_EQ(f.Command5->Caption(), "29/3/2001");
    EXPECT_NEAR(f.Command4->Top(), 5880, 15);
    EXPECT_NEAR(f.Command4->Height(), 285, 15);
    EXPECT_NEAR(f.Command5->Top(), 6240, 15);
    EXPECT_TRUE(f.Command5->Visible());
    EXPECT_TRUE(f.Text2->Visible());
    EXPECT_NEAR(vek.JDRivLunare2, primo, 1e-6);
    EXPECT_NEAR(vek.TemaRivLunare2.giornoGiulianoUT(), primo, 1e-6);
    EXPECT_NEAR(vek.JDRivoluzione - primo, MeseTropico, 0.5);
    EXPECT_NEAR(vek.TemaX.giornoGiulianoUT(), vek.JDRivoluzione, 1e-9);
    EXPECT_EQ(vek.TemaX.Nome.str().substr(21, 7), " RL Tro");
    fotografa(f, "events_frmCheRivoluzione_due_ritorni.png");

    // "&Calcola >>", now the earlier date, accepts the earlier return.
    f.Command4->click();
    EXPECT_TRUE(avvio.DatiConfermati);
    EXPECT_NEAR(vek.JDRivoluzione, primo, 1e-6);
    EXPECT_NEAR(vek.TemaX.giornoGiulianoUT(), primo, 1e-6);

    // The second date button accepts the later one.
    avvio.DatiConfermati = false;
    frmCheRivoluzione& g = apri(ModoRitorno::LunareTropico, IndiceGradoQualsiasi);
    g.Text1->setText(QString::fromStdString(generalNumber(LongitudineLuna(primo, LunaRicerca{}))));
    conferma("2001", "3");
    g.Command2->click();
    const double dopo = vek.JDRivoluzione;
    g.Command5->click();
    EXPECT_TRUE(avvio.DatiConfermati);
    EXPECT_FALSE(forms::isLoaded<frmCheRivoluzione>());
    EXPECT_EQ(vek.JDRivoluzione, dopo);
    EXPECT_NEAR(vek.TemaX.giornoGiulianoUT(), dopo, 1e-9);
}

TEST_F(RicercaDallaFinestra, TheAcceptButtonsTakeTheLatestSearchOnly) {
    // Two returns in March 2001, then a single one in April: the
    // earlier March return must not come back.
    const double primo = GiornoGiuliano(2001, 3, 2.5f);
    frmCheRivoluzione& f = apri(ModoRitorno::LunareTropico, IndiceGradoQualsiasi);
    f.Text1->setText(QString::fromStdString(generalNumber(LongitudineLuna(primo, LunaRicerca{}))));
    conferma("2001", "3");
    f.Command2->click();
    ASSERT_EQ(f.Label5->Tag(), "2RivTropiche");
    conferma("2001", "4");
    f.Command2->click();
    EXPECT_EQ(f.Label5->Tag(), "");
    EXPECT_EQ(f.Label5->Caption(), "ok! Trovato  JD. Calcolo  della  posizione");
    EXPECT_NEAR(f.Label5->Top(), 6045, 15);
    EXPECT_EQ(f.Command4->Caption(), "&Calcola >>");
    EXPECT_NEAR(f.Command4->Top(), 6000, 15);
    EXPECT_NEAR(f.Command4->Height(), 360, 15);
    EXPECT_FALSE(f.Command5->Visible());
    const double aprile = vek.JDRivoluzione;
    EXPECT_GT(aprile, GiornoGiuliano(2001, 4, 1));
    f.Command4->click();
    EXPECT_EQ(vek.JDRivoluzione, aprile);
    EXPECT_NEAR(vek.TemaX.giornoGiulianoUT(), aprile, 1e-9);
}

TEST_F(RicercaDallaFinestra, SynodicReturnToTheNatalAngle) {
    frmCheRivoluzione& f = apri(ModoRitorno::LunareSinodico);
    const double angolo = Riduci360(vek.PosTema.Corpi(1).Longitudine - vek.PosTema.Corpi(2).Longitudine, 1);
    conferma("2025", "3", [](frmInDatiVek& d) {
        EXPECT_EQ(d.Caption(), "Vek - Rivoluzione Lunare Sinodica Geocentrica. Angolo Luna - Sole:  Natale");
        EXPECT_EQ(d.Command4->Tag(), "daRivLun");
    });
    f.Command2->click();
    ASSERT_TRUE(f.Command4->Visible());
    const double jd = vek.JDRivoluzione;
    EXPECT_NEAR(Riduci360(LongitudineSole(jd) - LongitudineLuna(jd, LunaRicerca{}), 1), angolo, 1e-7);
    EXPECT_GE(jd, GiornoGiuliano(2025, 3, 1) - 1);
    EXPECT_LT(jd, GiornoGiuliano(2025, 4, 1));
    EXPECT_EQ(vek.TemaX.Nome.str().substr(20, 9), " RL Sin G");
    // The instant found shows to 6 decimals; the return keeps it whole.
    EXPECT_EQ(f.Text2->Text().toStdString(), roundedNumber(jd, 6));
    EXPECT_NE(parseLocaleNumber(f.Text2->Text().toStdString()), jd);

    // The topocentric Moon seen from the confirmed place, a typed angle.
    vek.TipoLuna = 0;
    f.Check1Sin->setValue(0);
    f.Text3Sin->setText("359,5");
    conferma("2025", "3", [](frmInDatiVek& d) {
        EXPECT_EQ(d.Caption(), "Vek - Rivoluzione Lunare Sinodica Topocentrica. Angolo Luna - Sole: 359,5");
    });
    f.Command2->click();
    const LunaRicerca topo{0, vek.TemaX.Lon, vek.TemaX.Lat};
    EXPECT_NEAR(RiduciDifferenza(LongitudineSole(vek.JDRivoluzione) - LongitudineLuna(vek.JDRivoluzione, topo) -
                                 359.5),
                0, 1e-7);
    EXPECT_EQ(vek.TemaX.Nome.str().substr(20, 9), " RL Sin T");
}
