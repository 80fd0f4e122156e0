// The double wheel window: opening from the Vek menu in its three modes and
// again while open, the redraw rules of its commands, rotations, solar arc,
// aspect switches and hand-over, planet lists, and the relocation of a
// return with its map and nearby cities.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "3_shared/StatoAvvio.h"
#include "1_calc/Case.h"
#include "1_calc/Primitive.h"
#include "1_calc/Tema.h"
#include "8_vek/frmMenu.h"
#include "7_doublewheel/Rilocazione.h"
#include "7_doublewheel/frmRuotaDoppia.h"
#include "fixtures/DrawnApart.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/LuogoSydney.h"
#include "fixtures/UserClick.h"
#include "fixtures/GlyphBoxes.h"
#include "fixtures/TemaDi.h"
#include "6_output/PassoTempo.h"
#include "6_output/frmSelAspetti.h"
#include "2_platform/MessageBoxSink.h"
#include "3_shared/TabellaAspetti.h"
#include "3_shared/StatoVek.h"
#include "2_platform/RecordingCanvas.h"
#include "fixtures/Shots.h"

using orvandi::testing::keepShot;

using namespace orvandi;
using orvandi::testing::FakeUi;

namespace {

TipoTema tema(const char* nome, double day, double oraL, double lon, double lat, double fuso, double estiva) {
    TipoTema t = orvandi::testing::temaDi(nome, day, oraL, lon, lat, fuso, estiva);
    t.Stato = "Italia";
    t.City = "Forli";
    return t;
}

TipoPosizioni calcola(const TipoTema& t) { return PosizioniTema(t, 1); }

class RuotaDoppiaFinestra : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoVek();
        resetStatoAvvio();
        preparaTabellaAspetti();
        frmRuotaDoppia::resetCampi();
        vek.Tema = tema("Forli 1987", 2446895.5, 21.35, -0.80272, 44.2225, -1, 1);
        vek.PosTema = calcola(vek.Tema);
        vek.TemaTransito = tema("Forli 1987 Tra", GiornoGiuliano(2004, 3, 15), GradiDecimali(10, 5, 7), -0.7932,
                                45.4064, -1, 0);
        vek.PosTransito = calcola(vek.TemaTransito);
        vek.TransitoPresente = true;
        vek.TemaRivoluzione = tema("Forli 1987 RSol", GiornoGiuliano(2004, 3, 31), 5.5, -0.80272, 44.2225, -1, 0);
        vek.PosRivoluzione = calcola(vek.TemaRivoluzione);
        vek.RivoluzionePresente = true;
        vek.JDRivoluzione = vek.TemaRivoluzione.giornoGiulianoUT();
        vek.TemaDirezione = tema("Forli 1987 Dir", 2446925.5, 3.2, -0.80272, 44.2225, -1, 1);
        vek.PosDirezione = calcola(vek.TemaDirezione);
    }
    // A database of a few cities for the relocation (its path in PercorsoDB).
    FixtureDb& citta() {
        db_ = std::make_unique<FixtureDb>();
        FixtureDb& db = *db_;
        db.db().BeginTrans();
        db.nazione(380, "Italia").nazione(250, "Francia");
        db.city(380, "Forli", -0.80272, 44.2225, 380, 380)
            .city(380, "Cesena", -0.8164, 44.1391, 380, 380)
            .city(380, "Ravenna", -0.8134, 44.4184, 380, 380)
            .city(380, "Bologna", -0.7558, 44.4938, 380, 380)
            .city(380, "Rimini", -0.8376, 44.0678, 380, 380)
            .city(380, "Padova", -0.7932, 45.4064, 380, 380)
            .city(380, "Roma", -0.8330, 41.8919, 380, 380)
            .city(250, "Parigi", -0.1566, 48.8534, 250, 250);
        db.db().CommitTrans();
        avvio.PercorsoDB = QString::fromStdString(db.path());
        return db;
    }
    void TearDown() override {
        orvandi::testing::unloadAllForms();
        resetStatoVek();
        resetStatoAvvio();
        frmRuotaDoppia::resetCampi();
    }

    // The drawing the window should show, rendered apart on the same kind of surface.
    static QImage atteso(frmRuotaDoppia& f, const std::function<void(Canvas&)>& disegna) {
        return orvandi::testing::drawnApart(f, disegna);
    }
    static CartaRuota interno() { return {vek.TemaX, vek.PosCorrente}; }
    static CartaRuota esterno() { return {vek.TemaEsterno, vek.PosEsterno}; }
    static bool mostraPiana(frmRuotaDoppia& f) {
        return f.client()->surface() == atteso(f, [&](Canvas& c) { DisegnaRuotaDoppia(c, interno(), esterno(), f.opzioni()); });
    }
    static bool mostraAscensionale(frmRuotaDoppia& f) {
        return f.client()->surface() ==
               atteso(f, [&](Canvas& c) { DisegnaRuotAscensionaleDoppia(c, interno(), esterno(), f.opzioni()); });
    }
    static bool mostraCoincidenza(frmRuotaDoppia& f, int casa) {
        return f.client()->surface() == atteso(f, [&](Canvas& c) {
                   DisegnaRuotaCoincidenzaCase(c, interno(), esterno(), casa, f.opzioni());
               });
    }
    static void premi(frmRuotaDoppia& f, const char* chiave) { f.Toolbar1->Buttons(chiave).click(); }

    std::unique_ptr<FixtureDb> db_;
};

}  // namespace

TEST_F(RuotaDoppiaFinestra, OpeningInEachMode) {
    FakeUi ui;
    struct Caso {
        int k;
        const char* testo;
        const char* tag;
        bool caseEsterne;
        std::vector<const char*> visibili;
        std::vector<const char*> nascosti;
        bool tempi;
    };
    const Caso casi[] = {
        {1, ": Interno [Tema Natale],  Esterno [Transito]", "1", false,
         {"CaseTra", "UnSec", "UnMin", "UnOra", "UnDay", "UnMese", "UnYear"}, {}, true},
        {2, ": Interno [Tema Natale],  Esterno [Rivoluzione]", "2", true,
         {"CaseTra", "UnSec", "UnMin"}, {"UnOra", "UnDay", "UnMese", "UnYear"}, true},
        {3, ": Interno [Tema Natale],  Esterno [Direzione]", "3", true,
         {}, {"CaseTra", "UnSec", "UnMin", "UnOra", "UnDay", "UnMese", "UnYear"}, false},
    };
    for (const Caso& caso : casi) {
        ApriRuotaDoppia(caso.k);
        frmRuotaDoppia& f = forms::get<frmRuotaDoppia>();
        EXPECT_TRUE(f.Visible());
        EXPECT_FALSE(f.isShownModal());
        EXPECT_EQ(f.Caption(), QString("Vek - Ruota Doppia") + caso.testo) << caso.k;
        EXPECT_EQ(f.List2->Tag(), caso.tag);
        EXPECT_EQ(f.CaseEsterne, caso.caseEsterne) << caso.k;
        EXPECT_FALSE(vek.NascondiCaseEsterne);
        for (const char* chiave : caso.visibili) EXPECT_TRUE(f.Toolbar1->Buttons(chiave).Visible()) << chiave;
        for (const char* chiave : caso.nascosti) EXPECT_FALSE(f.Toolbar1->Buttons(chiave).Visible()) << chiave;
        EXPECT_EQ(f.txtTempi->Visible(), caso.tempi);
        EXPECT_EQ(f.UpDown1->Visible(), caso.tempi);
        EXPECT_TRUE(f.List1->Selected(0));
        EXPECT_TRUE(f.List2->Selected(0));
        EXPECT_TRUE(mostraPiana(f));
        Unload(f);
        orvandi::testing::flushDeletes();
    }
    // Return mode: the unit button carries "UnG", the steps their arrows.
    ApriRuotaDoppia(2);
    frmRuotaDoppia& f = forms::get<frmRuotaDoppia>();
    EXPECT_EQ(f.Toolbar1->Buttons("CaseTra").Tag(), "UnG");
    EXPECT_EQ(f.Toolbar1->Buttons("CaseTra").ImageKey(), "UnG");
    EXPECT_EQ(f.Toolbar1->Buttons("UnSec").ImageKey(), "EstOvest");
    EXPECT_EQ(f.Toolbar1->Buttons("UnMin").ToolTipText(), "Positivi: Nord     Negativi: Sud");
}

TEST_F(RuotaDoppiaFinestra, Look) {
    FakeUi ui;
    citta();
    vek.AspettiInterni = vek.AspettiEsterni = vek.AspettiComparati = true;
    ApriRuotaDoppia(2);
    frmRuotaDoppia& f = forms::get<frmRuotaDoppia>();
    // The views as pictures.
    auto foto = [&](const char* nome) {
        const QImage shot = f.grab().toImage();
        EXPECT_FALSE(shot.isNull());
        keepShot(shot, QStringLiteral("frmRuotaDoppia_%1.png").arg(nome));
    };
    foto("piana");
    f.menuItem("MnuRCoinAsc")->click();
    foto("coincidenza");
    f.mnuRascAR->click();
    foto("ascensionale");
    f.mnuRascAR->click();
    f.menuItem("mnuAspMirate")->click();
    foto("rilocazione");
    EXPECT_TRUE(f.picFusi->Visible());
    // The cross lies on the map's Forli: land under it.
    const MirinoFusi m = CalcolaMirino(f.picFusi->ScaleWidth(), f.picFusi->ScaleHeight(), vek.TemaEsterno.Lon,
                                       vek.TemaEsterno.Lat);
    const QColor terra = f.picFusi->Picture().toImage().pixelColor(twipsToPixels(m.verticale.x1),
                                                                   twipsToPixels(m.orizzontale.y1));
    EXPECT_EQ(terra, QColor(196, 178, 112));
    // The transit's tool bar, after a step.
    ApriRuotaDoppia(1);
    f.Toolbar1->Buttons("UnDay").click();
    EXPECT_FALSE(f.lbQuando->Caption().isEmpty());
    foto("transito");
}

// A transit step into another season takes the zone and summer time of
// its place then, as the data entry does for a typed date.
TEST_F(RuotaDoppiaFinestra, ATransitStepIntoAnotherSeasonTakesTheSummerTimeOfThePlaceThen) {
    FakeUi ui;
    const orvandi::testing::DbSydney sydneyDb;
    vek.TemaTransito = orvandi::testing::temaSydney("Sydney Tra");
    vek.PosTransito = calcola(vek.TemaTransito);
    ApriRuotaDoppia(1);
    frmRuotaDoppia& f = forms::get<frmRuotaDoppia>();
    f.txtTempi->setText("6");
    premi(f, "UnMese");
    EXPECT_EQ(vek.TemaTransito.Day, GiornoGiuliano(2027, 7, 15));
    EXPECT_EQ(vek.TemaTransito.OraL, 12);
    EXPECT_EQ(vek.TemaTransito.Estiva, 0);
    EXPECT_EQ(vek.TemaEsterno.Estiva, 0);
    EXPECT_EQ(vek.PosTransito.Corpi(2).Longitudine, calcola(vek.TemaTransito).Corpi(2).Longitudine);
    // A count that is no number: told, the focus back in the count.
    f.txtTempi->setText("sei");
    ui.answerMessage(vbOK);
    premi(f, "UnMese");
    EXPECT_EQ(f.focusWidget(), f.txtTempi);
    EXPECT_EQ(vek.TemaTransito.Day, GiornoGiuliano(2027, 7, 15));
}

// Stepping the transit an hour at a time across the end of summer time
// moves the real instant by an hour each time: the clock reads 2:30 twice,
// once in summer time, once in standard time. A day's step keeps the clock
// time, and one into the hour the clock skips moves on by that hour.
TEST_F(RuotaDoppiaFinestra, TransitStepsOfAnHourAcrossAChangeOfTheClockAreHoursOfRealTime) {
    FakeUi ui;
    const orvandi::testing::DbSydney sydneyDb;
    vek.TemaTransito = orvandi::testing::temaSydney("Sydney Tra", 4, 4, 2027, 1.5, 1);
    vek.PosTransito = calcola(vek.TemaTransito);
    ApriRuotaDoppia(1);
    frmRuotaDoppia& f = forms::get<frmRuotaDoppia>();
    f.show();
    struct Passo {
        const char* chiave;
        const char* conteggio;
        double ore;  // of real time
        const char* quando;
        double estiva;
    };
    const Passo passi[] = {
        {"UnOra", "1", 1, "04/04/2027 02:30:00", 1},
        {"UnOra", "1", 1, "04/04/2027 02:30:00", 0},
        {"UnOra", "1", 1, "04/04/2027 03:30:00", 0},
        {"UnOra", "-2", -2, "04/04/2027 02:30:00", 1},
        {"UnMese", "6", 183 * 24, "04/10/2027 02:30:00", 1},
        {"UnDay", "-1", -23, "03/10/2027 03:30:00", 1},  // the clock skips 2:30
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(std::string(p.chiave) + " " + p.conteggio + " to " + p.quando);
        const double prima = vek.TemaTransito.giornoGiulianoUT();
        f.txtTempi->setText(p.conteggio);
        orvandi::testing::clickAsUser(&f.Toolbar1->Buttons(p.chiave));
        EXPECT_EQ(f.lbQuando->Caption(), p.quando);
        EXPECT_EQ(vek.TemaTransito.Estiva, p.estiva);
        EXPECT_EQ(vek.TemaEsterno.Estiva, p.estiva);
        EXPECT_NEAR((vek.TemaTransito.giornoGiulianoUT() - prima) * 24, p.ore, 1e-6);
        EXPECT_EQ(vek.PosEsterno.Cuspidi(1).Longitudine, calcola(vek.TemaTransito).Cuspidi(1).Longitudine);
    }
    QCoreApplication::processEvents();
    keepShot(f.grab(), "frmRuotaDoppia_passi_sydney.png");
}

TEST_F(RuotaDoppiaFinestra, ReopeningRefillsTheOpenWindow) {
    FakeUi ui;
    citta();
    ApriRuotaDoppia(2);
    frmRuotaDoppia& f = forms::get<frmRuotaDoppia>();
    ui.answerInput("-30");
    f.menuItem("mnuRotQualsiasi")->click();
    f.menuItem("mnFilZCasaII")->click();
    f.menuItem("mnuAspMirate")->click();  // the map and the list shown
    f.mnuRascAO->click();
    ASSERT_TRUE(f.picFusi->Visible());

    // The transit while open: the same window, caption from its base, the
    // tool bar of the transit only, the mode reset, the angles kept.
    ApriRuotaDoppia(1);
    EXPECT_EQ(forms::find<frmRuotaDoppia>(), &f);
    EXPECT_EQ(f.Caption(), "Vek - Ruota Doppia: Interno [Tema Natale],  Esterno [Transito]");
    EXPECT_EQ(f.List2->Tag(), "1");
    EXPECT_EQ(f.Toolbar1->Buttons("CaseTra").ImageKey(), "CaseTransito");
    EXPECT_EQ(f.Toolbar1->Buttons("CaseTra").Tag(), "");
    EXPECT_EQ(f.Toolbar1->Buttons("UnSec").ImageKey(), "UnSec");
    EXPECT_EQ(f.Toolbar1->Buttons("UnSec").ToolTipText(), " Secondi ");
    EXPECT_TRUE(f.Toolbar1->Buttons("UnYear").Visible());
    EXPECT_FALSE(f.picFusi->Visible());
    EXPECT_FALSE(f.lstCityVicine->Visible());
    EXPECT_FALSE(f.mnuRascAO->Checked());
    EXPECT_EQ(f.ModoRuota, 0);
    EXPECT_FALSE(f.CaseEsterne);
    for (bool c : f.CoincidenzaCase) EXPECT_FALSE(c);
    EXPECT_FLOAT_EQ(frmRuotaDoppia::AngoloRuota, 360 - static_cast<float>(vek.PosTema.Cuspidi(1).Longitudine));
    EXPECT_FLOAT_EQ(frmRuotaDoppia::AngoloRuotaAsc, -30);
    EXPECT_TRUE(mostraPiana(f));

    // The direction: every step button hidden again, so none is left from the
    // transit that would step a chart in direction mode.
    ApriRuotaDoppia(3);
    for (const char* chiave : {"CaseTra", "UnSec", "UnMin", "UnOra", "UnDay", "UnMese", "UnYear"})
        EXPECT_FALSE(f.Toolbar1->Buttons(chiave).Visible()) << chiave;
    EXPECT_FALSE(f.txtTempi->Visible());

    // Closed and opened again: the angles of the run stay.
    Unload(f);
    orvandi::testing::flushDeletes();
    ApriRuotaDoppia(3);
    EXPECT_FLOAT_EQ(frmRuotaDoppia::AngoloRuotaAsc, -30);
    EXPECT_TRUE(mostraPiana(forms::get<frmRuotaDoppia>()));
}

TEST_F(RuotaDoppiaFinestra, EachCommandDrawsItsWheel) {
    FakeUi ui;
    ApriRuotaDoppia(1);
    frmRuotaDoppia& f = forms::get<frmRuotaDoppia>();
    // "Casa II", "A. Rette", then an aspect switch: the coincidence wheel.
    f.menuItem("mnFilZCasaII")->click();
    EXPECT_TRUE(f.CoincidenzaCase[2]);
    EXPECT_TRUE(mostraCoincidenza(f, 2));
    f.mnuRascAR->click();
    EXPECT_EQ(f.ModoRuota, 1);
    EXPECT_TRUE(mostraAscensionale(f));
    premi(f, "Interni");
    EXPECT_TRUE(vek.AspettiInterni);
    EXPECT_TRUE(mostraCoincidenza(f, 2));
    // Outer houses with the ascensional item checked: the ascensional wheel.
    premi(f, "CaseTra");
    EXPECT_TRUE(f.CaseEsterne);
    EXPECT_TRUE(mostraAscensionale(f));
    // A rotation clears the coincidence.
    f.menuItem("mnuRotArieteSx")->click();
    EXPECT_FALSE(f.CoincidenzaCase[2]);
    EXPECT_TRUE(mostraAscensionale(f));
    f.mnuRascAR->click();
    EXPECT_TRUE(mostraPiana(f));

    // "Ripristina" with "A. Oblique" checked: the plain wheel, then the next
    // aspect switch the oblique one again; the natal chart back inside.
    f.mnuRascAO->click();
    vek.TemaX = vek.TemaDirezione;
    vek.PosCorrente = vek.PosDirezione;
    premi(f, "Ripristina");
    EXPECT_EQ(vek.PosCorrente.Corpi(1).Longitudine, vek.PosTema.Corpi(1).Longitudine);
    EXPECT_TRUE(f.mnuRascAO->Checked());
    EXPECT_TRUE(mostraPiana(f));
    premi(f, "Esterni");
    EXPECT_EQ(f.ModoRuota, 2);
    EXPECT_TRUE(mostraAscensionale(f));
}

TEST_F(RuotaDoppiaFinestra, AspectSwitchesAndHandOver) {
    FakeUi ui;
    ui.setAutoOk(true);
    ApriRuotaDoppia(3);
    frmRuotaDoppia& f = forms::get<frmRuotaDoppia>();
    EXPECT_FALSE(f.Frame1->Visible());
    f.mnuAspDisegnaCmp->click();
    EXPECT_TRUE(vek.AspettiComparati);
    EXPECT_TRUE(f.mnuAspDisegnaCmp->Checked());
    EXPECT_EQ(f.Toolbar1->Buttons("Comparati").Value(), tbrPressed);
    EXPECT_TRUE(f.Frame1->Visible());
    EXPECT_TRUE(vek.SelAspettiComparati);
    premi(f, "Comparati");
    EXPECT_FALSE(vek.AspettiComparati);
    EXPECT_EQ(f.Toolbar1->Buttons("Comparati").Value(), tbrUnpressed);
    EXPECT_FALSE(f.Frame1->Visible());

    // The hand-over wants exactly one kind of lines.
    f.menuItem("mnuAspSelezione")->click();
    EXPECT_EQ(ui.last().text, "Bisogna impostare  1  tipo di Aspetti tra quelli possibili ");
    EXPECT_EQ(ui.last().title, "Vek - Orbita Aspetti");
    premi(f, "Interni");
    premi(f, "Esterni");
    f.menuItem("mnuAspSelezione")->click();
    EXPECT_EQ(ui.last().text, "Impostare NON PIU' di  1  tipo di Aspetti tra quelli possibili ");
    premi(f, "Interni");
    f.menuItem("mnuAspSelezione")->click();
    ASSERT_TRUE(forms::isLoaded<frmSelAspetti>());
    EXPECT_TRUE(forms::get<frmSelAspetti>().Visible());
    EXPECT_FALSE(vek.SelAspettiComparati);
    EXPECT_EQ(vek.PosCorrente.Corpi(1).Longitudine, vek.PosDirezione.Corpi(1).Longitudine);
    EXPECT_EQ(vek.PosAspetti.Corpi(1).Longitudine, vek.PosDirezione.Corpi(1).Longitudine);
    // The outer chart is inside now: "tema Interno" turns to its Ascendant
    // until "Ripristina" brings the natal chart back.
    f.menuItem("mnuRotAscSxINT")->click();
    EXPECT_FLOAT_EQ(frmRuotaDoppia::AngoloRuota, static_cast<float>(360 - vek.PosDirezione.Cuspidi(1).Longitudine));
    premi(f, "Ripristina");
    f.menuItem("mnuRotAscSxINT")->click();
    EXPECT_FLOAT_EQ(frmRuotaDoppia::AngoloRuota, static_cast<float>(360 - vek.PosTema.Cuspidi(1).Longitudine));
    // Compared: the natal chart against the outer one.
    premi(f, "Esterni");
    premi(f, "Comparati");
    vek.SelAspettiComparati = false;
    f.menuItem("mnuAspSelezione")->click();
    EXPECT_EQ(vek.PosCorrente.Corpi(1).Longitudine, vek.PosTema.Corpi(1).Longitudine);
    EXPECT_EQ(vek.PosAspetti.Corpi(1).Longitudine, vek.PosDirezione.Corpi(1).Longitudine);
    EXPECT_TRUE(vek.SelAspettiComparati);
}

TEST_F(RuotaDoppiaFinestra, PlanetListsKeepTuttiAlone) {
    FakeUi ui;
    vek.AspettiComparati = true;
    ApriRuotaDoppia(3);
    frmRuotaDoppia& f = forms::get<frmRuotaDoppia>();
    f.List1->setSelected(3, true);
    f.List1->setSelected(5, true);
    f.List1->MouseUp(vbLeftButton, 0, 0, 0);
    EXPECT_TRUE(f.List1->Selected(0));
    EXPECT_EQ(f.List1->SelCount(), 1);
    f.List1->setSelected(0, false);
    f.List1->setSelected(1, true);
    f.List1->MouseUp(vbLeftButton, 0, 0, 0);
    EXPECT_EQ(f.List1->SelCount(), 1);
    EXPECT_TRUE(f.List1->Selected(1));
    const OpzioniRuotaDoppia o = f.opzioni();
    EXPECT_FALSE(o.filtroInterni[0]);
    EXPECT_TRUE(o.filtroInterni[1]);
    EXPECT_TRUE(o.filtroEsterni[0]);
}

TEST_F(RuotaDoppiaFinestra, RotationsAndSolarArc) {
    FakeUi ui;
    ui.setAutoOk(true);
    ApriRuotaDoppia(2);
    frmRuotaDoppia& f = forms::get<frmRuotaDoppia>();
    ui.answerInput("-30");
    f.menuItem("mnuRotQualsiasi")->click();
    EXPECT_EQ(ui.last().title, "Vek - Angolo di rotazione della Ruota Doppia");
    EXPECT_EQ(ui.last().defaultText, "0");
    EXPECT_FLOAT_EQ(frmRuotaDoppia::AngoloRuota, -30);
    EXPECT_FLOAT_EQ(frmRuotaDoppia::AngoloRuotaAsc, -30);
    ui.answerInput("trenta");
    f.menuItem("mnuRotQualsiasi")->click();
    EXPECT_EQ(ui.last().kind, orvandi::testing::UiCallKind::MessageBox);
    EXPECT_FLOAT_EQ(frmRuotaDoppia::AngoloRuota, -30);
    ui.answerInput("");
    f.menuItem("mnuRotQualsiasi")->click();
    EXPECT_FLOAT_EQ(frmRuotaDoppia::AngoloRuota, 0);

    f.mnuRotAscSxEST->click();
    EXPECT_TRUE(f.mnuRotAscSxEST->Checked());
    EXPECT_FLOAT_EQ(frmRuotaDoppia::AngoloRuota, static_cast<float>(360 - vek.PosEsterno.Cuspidi(1).Longitudine));
    EXPECT_FLOAT_EQ(frmRuotaDoppia::AngoloRuotaAsc,
                    static_cast<float>(360 - 15 * vek.PosEsterno.Cuspidi(1).AR.number()));
    f.menuItem("mnuRotArieteSx")->click();
    EXPECT_FALSE(f.mnuRotAscSxEST->Checked());
    EXPECT_EQ(frmRuotaDoppia::AngoloRuota, 0);
    EXPECT_EQ(frmRuotaDoppia::AngoloRuotaAsc, 0);
    // An Ascendant at 0 gives 360; one without a right ascension keeps the ring's angle.
    vek.PosCorrente.Cuspidi(1).Longitudine = 0;
    vek.PosCorrente.Cuspidi(1).AR = "NonDefinita";
    frmRuotaDoppia::AngoloRuotaAsc = 12;
    f.menuItem("mnuRotAscSxINT")->click();
    EXPECT_EQ(frmRuotaDoppia::AngoloRuota, 360);
    EXPECT_EQ(frmRuotaDoppia::AngoloRuotaAsc, 12);

    // Solar arc: kept across a close; an empty answer is 0; a text no number is refused.
    ui.answerInput("10");
    f.menuItem("mnuArco")->click();
    EXPECT_EQ(ui.last().title, "Vek - Arco Solare");
    EXPECT_TRUE(ui.last().text.endsWith("Input  ANNI."));
    EXPECT_EQ(vek.AnniArcoSolare, 10);
    Unload(f);
    orvandi::testing::flushDeletes();
    ApriRuotaDoppia(2);
    frmRuotaDoppia& g = forms::get<frmRuotaDoppia>();
    EXPECT_EQ(g.opzioni().arcoSolare, 10);
    ui.answerInput("dieci");
    g.menuItem("mnuArco")->click();
    EXPECT_EQ(vek.AnniArcoSolare, 10);
    ui.answerInput("");
    g.menuItem("mnuArco")->click();
    EXPECT_EQ(vek.AnniArcoSolare, 0);
    EXPECT_EQ(ui.pendingAnswers(), 0u);
}

TEST_F(RuotaDoppiaFinestra, RelocationListStandsWhole) {
    FakeUi ui;
    FixtureDb& db = citta();
    // A longer city and nation name just East of Forli: the walk lists it.
    db.nazione(674, "San Marino").city(674, "Citta di San Marino", -0.8030, 44.23, 674, 674);
    vek.TemaX = vek.Tema;
    forms::get<frmMenu>().menuItem("mnuRivR")->click();
    frmRuotaDoppia& f = forms::get<frmRuotaDoppia>();
    f.menuItem("mnuAspMirate")->click();
    QCoreApplication::processEvents();
    ASSERT_GT(f.lstCityVicine->ListCount(), 0);
    bool lunga = false;
    const QFontMetrics fm(f.lstCityVicine->font());
    const int cornice = f.lstCityVicine->frameWidth();
    const int barra = f.lstCityVicine->verticalScrollBar()->isVisible() ? f.lstCityVicine->verticalScrollBar()->width() : 0;
    for (int i = 0; i < f.lstCityVicine->ListCount(); ++i) {
        const QString riga = f.lstCityVicine->List(i);
        lunga = lunga || riga.startsWith("Citta di San Marino - San Marino - ");
        EXPECT_LE(fm.horizontalAdvance(riga), f.lstCityVicine->width() - 2 * cornice - barra) << riga.toStdString();
    }
    EXPECT_TRUE(lunga);
    EXPECT_GE(f.lstCityVicine->font().pointSizeF(), 6);
    keepShot(f.grab(), "frmRuotaDoppia_rilocazione_lunga.png");
}

TEST_F(RuotaDoppiaFinestra, RelocationZeroStepFromTheMenu) {
    FakeUi ui;
    citta();
    vek.TemaX = vek.Tema;
    frmMenu& menu = forms::get<frmMenu>();
    menu.mnuFileSalvoR->setChecked(true);
    const TipoPosizioni prima = vek.PosRivoluzione;
    const double istante = vek.TemaRivoluzione.giornoGiulianoUT();
    menu.menuItem("mnuRivR")->click();
    frmRuotaDoppia& f = forms::get<frmRuotaDoppia>();
    f.menuItem("mnuAspMirate")->click();

    const TipoTema& r = vek.TemaRivoluzione;
    EXPECT_EQ(f.txtTempi->Text(), "0");
    EXPECT_EQ(r.City.str(), "Jolly" + std::string(25, ' '));
    EXPECT_EQ(r.Stato.str(), "Jolly" + std::string(33, ' '));
    EXPECT_EQ(r.Fuso, r.Lon);
    EXPECT_EQ(r.Estiva, 0);
    EXPECT_EQ(r.Day, vek.TemaRivoluzione.Day);
    EXPECT_NEAR(r.OraL, 4.5 + 0.80272, 1e-9);  // local mean time of the same instant
    EXPECT_NEAR(r.giornoGiulianoUT(), istante, 1e-9);
    EXPECT_NEAR(vek.PosRivoluzione.Corpi(2).Longitudine, prima.Corpi(2).Longitudine, 1e-9);
    EXPECT_NEAR(vek.PosRivoluzione.Cuspidi(1).Longitudine, prima.Cuspidi(1).Longitudine, 1e-9);
    EXPECT_EQ(vek.TemaEsterno.City, r.City);
    EXPECT_EQ(vek.PosEsterno.Cuspidi(4).Longitudine, vek.PosRivoluzione.Cuspidi(4).Longitudine);
    EXPECT_TRUE(f.picFusi->Visible());
    EXPECT_TRUE(f.lstCityVicine->Visible());
    EXPECT_EQ(f.lbCoord->Caption(), "12E02 26,9   44N13 21,0");
    ASSERT_GT(f.lstCityVicine->ListCount(), 0);
    EXPECT_EQ(f.lstCityVicine->ListIndex(), 0);
    EXPECT_EQ(f.lstCityVicine->List(0), "Forli - Italia - 12E02 26,9   44N13 21,0");
    QCoreApplication::processEvents();
    keepShot(f.grab(), "frmRuotaDoppia_rilocazione.png");
    EXPECT_TRUE(mostraPiana(f));
    // The menu: the save mark gone, the return frame rewritten.
    EXPECT_FALSE(menu.mnuFileSalvoR->Checked());
    EXPECT_EQ(menu.Frame3->Tag(), "");
    EXPECT_TRUE(menu.Label18->Caption().contains("Jolly"));

    // With the outer Ascendant held on the left, a step keeps it there; the
    // menu item switches the view off again.
    f.mnuRotAscSxEST->click();
    f.txtTempi->setText("10");
    f.Toolbar1->Buttons("UnSec").click();
    EXPECT_FLOAT_EQ(frmRuotaDoppia::AngoloRuota, static_cast<float>(360 - vek.PosEsterno.Cuspidi(1).Longitudine));
    f.menuItem("mnuAspMirate")->click();
    EXPECT_FALSE(f.picFusi->Visible());
    EXPECT_TRUE(mostraPiana(f));
}

TEST_F(RuotaDoppiaFinestra, RelocationStepsAndRefusals) {
    FakeUi ui;
    ui.setAutoOk(true);
    citta();
    vek.TemaRivoluzione.Lon = 11.5;
    vek.TemaRivoluzione.Lat = 89.5;
    ApriRuotaDoppia(2);
    frmRuotaDoppia& f = forms::get<frmRuotaDoppia>();
    auto passo = [&](const char* conteggio, const char* chiave) {
        f.txtTempi->setText(conteggio);
        f.Toolbar1->Buttons(chiave).click();
    };
    passo("10", "UnSec");  // 11.5 h West and 10 degrees more
    EXPECT_EQ(ui.last().text, "Longitudine > 180°");
    EXPECT_EQ(ui.last().title, "Vek - Info Rivoluzioni");
    EXPECT_EQ(ui.last().icon, MsgIcon::Warning);
    EXPECT_EQ(vek.TemaRivoluzione.Lon, 11.5);
    EXPECT_FALSE(f.picFusi->Visible());
    passo("1", "UnMin");
    EXPECT_EQ(ui.last().text, "Latitudine > 90°");
    EXPECT_EQ(vek.TemaRivoluzione.Lat, 89.5);
    passo("uno", "UnMin");
    EXPECT_EQ(ui.last().title, "Vek - Info Rivoluzioni");
    EXPECT_EQ(vek.TemaRivoluzione.Lat, 89.5);
    passo("7,5", "UnSec");  // exactly 12 hours
    EXPECT_EQ(vek.TemaRivoluzione.Lon, 12);
    EXPECT_TRUE(f.picFusi->Visible());

    // Arc-minutes: 30 of them are 2 minutes of time.
    premi(f, "CaseTra");
    EXPECT_EQ(f.Toolbar1->Buttons("CaseTra").Tag(), "UnP");
    EXPECT_EQ(f.Toolbar1->Buttons("CaseTra").ImageKey(), "UnP");
    passo("-30", "UnSec");
    EXPECT_NEAR(vek.TemaRivoluzione.Lon, 12 - 2.0 / 60, 1e-12);
    passo("30", "UnSec");
    EXPECT_NEAR(vek.TemaRivoluzione.Lon, 12, 1e-12);
    premi(f, "CaseTra");
    EXPECT_EQ(f.Toolbar1->Buttons("CaseTra").Tag(), "UnG");

    // Exactly 90 degrees North reaches the houses, which are undefined there.
    MessageBoxSink sink;
    MessageSink* primo = setMessageSink(&sink);
    ui.clearCalls();
    passo("0,5", "UnMin");
    setMessageSink(primo);
    EXPECT_EQ(vek.TemaRivoluzione.Lat, 90);
    EXPECT_NE(vek.PosRivoluzione.CaseIndefinite, 0);
    bool estrema = false;
    for (const auto& m : ui.messages()) estrema = estrema || m.text.contains("Latitudine estrema");
    EXPECT_TRUE(estrema);
}

TEST_F(RuotaDoppiaFinestra, RelocationCastsTheSlotsReturnAtItsOwnInstant) {
    FakeUi ui;
    ui.setAutoOk(true);
    citta();
    ApriRuotaDoppia(2);
    frmRuotaDoppia& f = forms::get<frmRuotaDoppia>();
    const double istante = vek.TemaRivoluzione.giornoGiulianoUT();
    // A search found another year's return and was cancelled: the slot keeps
    // its return, JDRivoluzione names the other instant.
    vek.JDRivoluzione = istante + 365.25;
    f.menuItem("mnuAspMirate")->click();
    EXPECT_NEAR(vek.TemaRivoluzione.giornoGiulianoUT(), istante, 1e-9);
    f.menuItem("mnuAspMirate")->click();

    // A return accepted while the window is open: the step starts from it,
    // not from the outer chart the window still shows.
    vek.TemaRivoluzione = tema("Forli 1987 RSol", GiornoGiuliano(2005, 3, 31), 11.25, -0.80272, 44.2225, -1, 0);
    vek.PosRivoluzione = calcola(vek.TemaRivoluzione);
    f.txtTempi->setText("1");
    f.Toolbar1->Buttons("UnMin").click();
    EXPECT_NEAR(vek.TemaRivoluzione.giornoGiulianoUT(), GiornoGiuliano(2005, 3, 31) + 10.25 / 24, 1e-9);
    EXPECT_NEAR(vek.TemaRivoluzione.Lat, 45.2225, 1e-12);
    EXPECT_EQ(vek.TemaEsterno.Day, vek.TemaRivoluzione.Day);

    // Far West early in the universal day: a negative local time on the universal date.
    vek.TemaRivoluzione = tema("Presto", GiornoGiuliano(2005, 3, 31), 1, 0, 45, 0, 0);
    vek.PosRivoluzione = calcola(vek.TemaRivoluzione);
    f.txtTempi->setText("150");
    f.Toolbar1->Buttons("UnSec").click();
    EXPECT_EQ(vek.TemaRivoluzione.Day, GiornoGiuliano(2005, 3, 31));
    EXPECT_NEAR(vek.TemaRivoluzione.OraL, 1 - 10, 1e-7);

    // No return: told, nothing changed.
    f.txtTempi->setText("1");
    const TipoTema prima = vek.TemaRivoluzione;
    for (int caso = 0; caso < 2; ++caso) {
        vek.JDRivoluzione = caso == 0 ? -1 : istante;
        vek.RivoluzionePresente = caso == 1 ? false : true;
        ui.clearCalls();
        f.Toolbar1->Buttons("UnSec").click();
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.last().text, "Necessaria Rivoluzione!");
        EXPECT_EQ(ui.last().title, "Vek - Info Rilocate");
        EXPECT_EQ(vek.TemaRivoluzione.Lon, prima.Lon);
    }
    // In another mode the menu item only tells that no return was computed.
    vek.JDRivoluzione = -1;
    ApriRuotaDoppia(1);
    ui.clearCalls();
    f.menuItem("mnuAspMirate")->click();
    EXPECT_EQ(ui.last().title, "Selvane - Info Rilocate");
    EXPECT_FALSE(f.picFusi->Visible());
    // With an ascensional wheel the item refuses.
    ApriRuotaDoppia(2);
    f.mnuRascAR->click();
    ui.clearCalls();
    f.menuItem("mnuAspMirate")->click();
    EXPECT_EQ(ui.last().text, "Deseleziona Ruota Ascensionale!");
}

TEST_F(RuotaDoppiaFinestra, RelocationBuildsTheIndexOnceAndSurvivesADatabaseFault) {
    FakeUi ui;
    FixtureDb& db = citta();
    db.db().DropIndex("AllCity", "iLonLat");
    ApriRuotaDoppia(2);
    frmRuotaDoppia& f = forms::get<frmRuotaDoppia>();
    // A click while the index is built does nothing.
    int clicSotto = 0;
    ui.onDoEvents([&] {
        ++clicSotto;
        EXPECT_TRUE(f.lbNeoIndici->Visible());
        EXPECT_TRUE(ui.hourglass());
        f.Toolbar1->Buttons("UnMin").click();
    });
    f.menuItem("mnuAspMirate")->click();
    EXPECT_EQ(clicSotto, 1);
    EXPECT_TRUE(db.db().HasIndex("AllCity", "iLonLat"));
    EXPECT_FALSE(f.lbNeoIndici->Visible());
    EXPECT_FALSE(ui.hourglass());
    EXPECT_EQ(vek.TemaRivoluzione.Lat, 44.2225);  // the click inside did not step
    EXPECT_GT(f.lstCityVicine->ListCount(), 0);
    f.Toolbar1->Buttons("UnSec").click();
    EXPECT_EQ(clicSotto, 1);

    // A database that cannot be opened: told, the list empty, the chart relocated.
    avvio.PercorsoDB = QString::fromStdString(db.file("manca.mdb"));
    ui.setAutoOk(true);
    ui.clearCalls();
    f.txtTempi->setText("1");
    f.Toolbar1->Buttons("UnMin").click();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.last().title, "Vek - Info Rilocate");
    EXPECT_EQ(f.lstCityVicine->ListCount(), 0);
    EXPECT_NEAR(vek.TemaRivoluzione.Lat, 45.2225, 1e-12);
}

TEST(Rilocazione, NearbyCitiesAndTheirMissingRecords) {
    FixtureDb db;
    db.db().BeginTrans();
    db.nazione(380, "Italia");
    db.city(380, "Forli", -0.80272, 44.2225, 380, 380)
        .city(380, "Cesena", -0.8164, 44.1391, 380, 380)
        .city(999, "Senza Nazione", -0.7000, 40.0, 1, 1)
        .city(380, "Bologna", -0.7558, 44.4938, 380, 380);
    db.db().CommitTrans();
    auto cerca = [&](double lon, double lat) {
        Recordset citta = db.db().OpenRecordset("AllCity");
        citta.SetIndex("iLonLat");
        Recordset nazioni = db.db().OpenRecordset("Nazioni");
        nazioni.SetIndex("IndCoNazi");
        return CittaVicine(citta, nazioni, lon, lat);
    };
    // At a city: every pass finds it or one east of it.
    std::vector<std::string> righe = cerca(-0.80272, 44.2225);
    ASSERT_EQ(righe.size(), 11u);
    EXPECT_EQ(righe[0], "Forli - Italia - 12E02 26,9   44N13 21,0");
    // A city without its nation: an empty nation.
    righe = cerca(-0.7000, 40.0);
    ASSERT_FALSE(righe.empty());
    EXPECT_EQ(righe[0], "Senza Nazione -  - 10E30 0,0   40N00 0,0");
    // East of every city: no seek finds one, no line.
    EXPECT_TRUE(cerca(-5, 44).empty());
    // An empty table.
    db.db().Execute("DELETE FROM AllCity");
    EXPECT_TRUE(cerca(-0.8, 44).empty());
}

TEST(Rilocazione, TheMapsCross) {
    // Greenwich and the equator, the box 5265 x 2820 twips inside.
    MirinoFusi m = CalcolaMirino(5265, 2820, 0, 0);
    EXPECT_DOUBLE_EQ(m.verticale.x1, 2512.5);
    EXPECT_DOUBLE_EQ(m.verticale.y1, 1410);
    EXPECT_DOUBLE_EQ(m.verticale.y2, 11 * 2820.0 / 14);
    EXPECT_DOUBLE_EQ(m.orizzontale.y1, 1770);
    EXPECT_DOUBLE_EQ(m.orizzontale.x1, 2106);
    EXPECT_DOUBLE_EQ(m.orizzontale.x2, 3 * (5265 - 360) / 5.0);
    // 6 hours West moves left by a quarter of the box; 70 N moves up 15
    // twips more a degree past 60; 40 S down 3.6 more a degree past 30.
    m = CalcolaMirino(5265, 2820, 6, 70);
    EXPECT_DOUBLE_EQ(m.verticale.x1, 2512.5 - 2632.5 / 2);
    EXPECT_DOUBLE_EQ(m.orizzontale.y1, 1770 - (1410 * 70 / 90.0 + 150));
    m = CalcolaMirino(5265, 2820, -6, -40);
    EXPECT_DOUBLE_EQ(m.verticale.x1, 2512.5 + 2632.5 / 2);
    EXPECT_DOUBLE_EQ(m.orizzontale.y1, 1770 - (1410 * -40 / 90.0 - 36));
}

TEST_F(RuotaDoppiaFinestra, TransitSteps) {
    FakeUi ui;
    ui.setAutoOk(true);
    vek.TemaX = vek.Tema;
    frmMenu& menu = forms::get<frmMenu>();
    menu.menuItem("mnuTransitiR")->click();
    frmRuotaDoppia& f = forms::get<frmRuotaDoppia>();
    EXPECT_TRUE(f.lbQuando->Caption().isEmpty());
    auto passo = [&](const char* conteggio, const char* chiave) {
        f.txtTempi->setText(conteggio);
        f.Toolbar1->Buttons(chiave).click();
    };
    // The carries of the steps, each from its own start.
    struct Caso {
        double inizio;   // Julian day of the local date
        double ora;      // local hours
        const char* conteggio;
        const char* chiave;
        double giorno;   // expected
        double oraAttesa;
    };
    const double g = GiornoGiuliano(2004, 3, 15);
    const Caso casi[] = {
        {g, GradiDecimali(23, 59, 30), "45", "UnSec", g + 1, GradiDecimali(0, 0, 15)},
        {g, GradiDecimali(0, 10, 0), "-15", "UnMin", g - 1, GradiDecimali(23, 55, 0)},
        {g, 1, "-25", "UnOra", g - 1, 0},
        {GiornoGiuliano(2001, 1, 31), 12, "1", "UnMese", GiornoGiuliano(2001, 3, 3), 12},
        {GiornoGiuliano(2004, 1, 31), 12, "1", "UnMese", GiornoGiuliano(2004, 3, 2), 12},
        {GiornoGiuliano(2004, 2, 29), 12, "-1", "UnYear", GiornoGiuliano(2003, 3, 1), 12},
        {GiornoGiuliano(2003, 12, 15), 12, "1", "UnMese", GiornoGiuliano(2004, 1, 15), 12},
        {GiornoGiuliano(2003, 3, 15), 12, "15", "UnMese", GiornoGiuliano(2004, 6, 15), 12},
        {GiornoGiuliano(2003, 1, 15), 12, "-13", "UnMese", GiornoGiuliano(2001, 12, 15), 12},
        // A day and a half: Day stays the date at 0 h, the half goes to the clock.
        {g, GradiDecimali(10, 5, 7), "1,5", "UnDay", g + 1, GradiDecimali(22, 5, 7)},
    };
    for (const Caso& c : casi) {
        vek.TemaEsterno.Day = c.inizio;
        vek.TemaEsterno.OraL = c.ora;
        passo(c.conteggio, c.chiave);
        EXPECT_EQ(vek.TemaTransito.Day, c.giorno) << c.conteggio << " " << c.chiave;
        EXPECT_NEAR(vek.TemaTransito.OraL, c.oraAttesa, 1e-9) << c.conteggio << " " << c.chiave;
    }
    // The last step: slot, outer chart and positions at the right moment.
    const TipoPosizioni attese = calcola(vek.TemaTransito);
    EXPECT_EQ(vek.PosTransito.Cuspidi(1).Longitudine, attese.Cuspidi(1).Longitudine);
    EXPECT_EQ(vek.PosEsterno.Corpi(2).Longitudine, attese.Corpi(2).Longitudine);
    EXPECT_EQ(vek.TemaEsterno.Day, vek.TemaTransito.Day);
    EXPECT_EQ(f.lbQuando->Caption(), "16/03/2004 22:05:07");
    EXPECT_TRUE(mostraPiana(f));
    // The menu: save mark cleared, the transit frame rewritten.
    menu.mnuFileSalvoT->setChecked(true);
    passo("0", "UnSec");
    EXPECT_FALSE(menu.mnuFileSalvoT->Checked());
    EXPECT_EQ(menu.Frame2->Tag(), "");

    // With the ascensional wheel checked the step draws it; a coincidence stays chosen.
    f.menuItem("mnFilZCasaIII")->click();
    f.mnuRascAO->click();
    passo("1", "UnOra");
    EXPECT_TRUE(f.CoincidenzaCase[3]);
    EXPECT_TRUE(mostraAscensionale(f));

    // Counts that are no number, or that take the date outside the years
    // the program computes (so large that it overflows, or 99999999 years
    // that would come back to another year): told, nothing changed.
    const TipoTema prima = vek.TemaTransito;
    const QString nonNumero = QString::fromUtf8(TestoPassoIlleggibile);
    const QString fuoriAnni = QString::fromStdString(TestoPassoFuoriAnni());
    for (const auto& [conteggio, messaggio] : {std::pair{"", nonNumero}, std::pair{"uno", nonNumero},
                                               std::pair{"1e300", fuoriAnni}, std::pair{"99999999", fuoriAnni},
                                               std::pair{"-7000", fuoriAnni}}) {
        ui.clearCalls();
        passo(conteggio, "UnYear");
        ASSERT_EQ(ui.messages().size(), 1u) << conteggio;
        EXPECT_EQ(ui.last().text, messaggio) << conteggio;
        EXPECT_EQ(vek.TemaTransito.Day, prima.Day) << conteggio;
        EXPECT_EQ(vek.TemaEsterno.OraL, prima.OraL) << conteggio;
    }
    // The up-down control steps the count by one.
    f.txtTempi->setText("1,5");
    f.UpDown1->stepUp();
    EXPECT_EQ(f.txtTempi->Text(), "2,5");
    f.UpDown1->stepDown();
    f.UpDown1->stepDown();
    EXPECT_EQ(f.txtTempi->Text(), "0,5");
}

TEST_F(RuotaDoppiaFinestra, EveryDrawingStaysWholeInsideTheClientArea) {
    ApriRuotaDoppia(2);
    frmRuotaDoppia& f = forms::get<frmRuotaDoppia>();
    QCoreApplication::processEvents();
    const double larga = f.ScaleWidth(), alta = f.ScaleHeight();
    const QRectF area(0, 0, larga, alta);
    // The tool bar stands above the drawing, not on it.
    EXPECT_LE(f.Toolbar1->mapTo(&f, QPoint(0, f.Toolbar1->height())).y(), f.client()->mapTo(&f, QPoint(0, 0)).y());

    // In the relocation view the map and the list of cities stand on the
    // drawing: the glyphs keep off them.
    f.picFusi->setVisible(true);
    f.lstCityVicine->setVisible(true);
    const std::vector<QRectF> coperte = f.opzioni().coperte;
    ASSERT_EQ(coperte.size(), 2u);
    EXPECT_EQ(coperte[0], QRectF(f.picFusi->Left(), f.picFusi->Top(), f.picFusi->Width(), f.picFusi->Height()));

    // The charts of the slots and the crowded ones, each turned so that
    // an outer house number stands straight below the centre, to the right
    // and above, and as they come.
    std::vector<std::pair<TipoPosizioni, TipoPosizioni>> coppie = {{vek.PosTema, vek.PosRivoluzione},
                                                                   {vek.PosTema, vek.PosTransito}};
    for (const auto& c : orvandi::testing::crowdedCharts())
        coppie.emplace_back(orvandi::testing::crowdedPositions(c), orvandi::testing::crowdedPositions(c));
    for (const auto& [dentro, fuori] : coppie) {
        const TipoCase esterne = CuspidiComplete(vek.TemaRivoluzione, fuori);
        std::vector<double> rotazioni = {0};
        for (double verso : {90.0, 180.0, 270.0})
            for (std::size_t h : {1, 4, 10}) rotazioni.push_back(verso - 3 - esterne(h).Longitudine);
        for (double rotazione : rotazioni) {
            OpzioniRuotaDoppia o = f.opzioni();
            o.angoloRuota = static_cast<float>(rotazione);
            o.angoloRuotaAsc = static_cast<float>(rotazione);
            o.caseEsterne = true;
            const CartaRuota interno{vek.Tema, dentro}, esterno{vek.TemaRivoluzione, fuori};
            std::vector<std::pair<std::string, std::function<void(Canvas&)>>> disegni = {
                {"plain", [&](Canvas& c) { DisegnaRuotaDoppia(c, interno, esterno, o); }},
                {"relocated",
                 [&](Canvas& c) {
                     OpzioniRuotaDoppia r = o;
                     r.rilocazione = true;
                     r.coperte = coperte;
                     DisegnaRuotaDoppia(c, interno, esterno, r);
                 }},
                {"coincidence", [&](Canvas& c) { DisegnaRuotaCoincidenzaCase(c, interno, esterno, 4, o); }},
                {"right ascension",
                 [&](Canvas& c) {
                     OpzioniRuotaDoppia r = o;
                     r.modoRuota = 1;
                     DisegnaRuotAscensionaleDoppia(c, interno, esterno, r);
                 }},
                {"oblique ascension",
                 [&](Canvas& c) {
                     OpzioniRuotaDoppia r = o;
                     r.modoRuota = 2;
                     DisegnaRuotAscensionaleDoppia(c, interno, esterno, r);
                 }},
            };
            for (const auto& [nome, disegna] : disegni) {
                RecordingCanvas c(larga, alta);
                disegna(c);
                for (const Primitive& p : c.primitives()) {
                    if (p.kind == Primitive::Clear) continue;
                    const QRectF b = p.bounds();
                    EXPECT_TRUE(area.contains(b)) << nome << " turned " << rotazione << ": " << p.kind << " at ("
                                                  << b.left() << ", " << b.top() << ")-(" << b.right() << ", "
                                                  << b.bottom() << ")";
                }
                if (nome != "relocated") continue;
                for (const auto& g : orvandi::testing::bodyGlyphBoxes(c))
                    for (const QRectF& k : coperte)
                        EXPECT_FALSE(orvandi::testing::overlap(g.box, k)) << "turned " << rotazione << ": "
                                                                           << g.name.toStdString();
            }
        }
    }
}
