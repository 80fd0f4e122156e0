// The chart commands of the Vek menu offscreen: the producers and their
// confirmation steps, the new transit, the steps after the archive and
// printing windows, the hand-overs to the slot windows, the secondary and
// fraction-of-year directions, and the Astrolog buttons of the frames.
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

#include "3_shared/StatoAvvio.h"
#include "3_shared/frmHelp.h"
#include "1_calc/Primitive.h"
#include "8_vek/ConsegneMenu.h"
#include "3_shared/SlotVek.h"
#include "8_vek/frmColoriRuota.h"
#include "8_vek/frmDirezioni.h"
#include "5_birth/frmInDatiVek.h"
#include "8_vek/frmLunaImg.h"
#include "8_vek/frmMemo.h"
#include "7_events/frmCheRivoluzione.h"
#include "8_vek/frmMenu.h"
#include "fixtures/FakeAstrolog.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/ModalDriver.h"
#include "6_output/frmDomicili.h"
#include "6_output/frmOutDati.h"
#include "6_output/frmSelAspetti.h"
#include "2_platform/Clock.h"
#include "2_platform/FormRegistry.h"
#include "3_shared/StatoVek.h"
#include "fixtures/UserClick.h"
#include "fixtures/Shots.h"

using orvandi::testing::keepShot;

using namespace orvandi;
using orvandi::testing::FakeAstrolog;
using orvandi::testing::FakeUi;
using orvandi::testing::ModalDriver;
using orvandi::testing::unloadAllForms;

namespace {

// Born 10/12/1970 at 12:30 in Padova, zone -1, no summer time.
TipoTema nascita() {
    // cNaz 380 and the city Padova match the nation and city rows SetUp writes, so the data window
    // can look the place up in the fixture database.
    TipoTema t;
    t.Nome = "Mario Rossi";
    t.Stato = "Italy";
    t.City = "Padova";
    t.cNaz = 380;
    t.Day = GiornoGiuliano(1970, 12, 10);
    t.OraL = 12.5;
    t.Lon = -0.7932;
    t.Lat = 45.4064;
    t.Fuso = -1;
    t.Estiva = 0;
    return t;
}

// Treats positions as computed only when body 1 and cusp 1 both have a nonzero longitude.
// Positions left in their zero state fail this check.
bool computed(const TipoPosizioni& p) { return p.Corpi(1).Longitudine != 0 && p.Cuspidi(1).Longitudine != 0; }

// Each test gets a fresh fixture database, fake UI and modal driver. A menu click that opens a
// modal window returns only after the script registered with whenShown clicks one of that window's
// buttons.
class VekCommands : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoAvvio();
        resetStatoVek();
        // Gives the data window a nation, two cities, a zone row and summer-time rows to look up.
        // Every place typed in these tests resolves against these rows.
        db.nazione(380, "Italy").city(380, "Padova", -0.7932, 45.4064, 380, 380);
        db.city(380, "Roma", -0.8323, 41.9028, 380, 380);
        db.fuso(380, 1893, 11, 1, "-01", "00");
        db.estiva(380, 1980, 4, 6, 2, 0, 1, 0).estiva(380, 1980, 9, 28, 3, 0, 0, 0);
        // Set before any test calls menu(), so every window the menu opens reads the fixture file.
        avvio.PercorsoDB = QString::fromStdString(db.path());
        vek.ImpostazioniVek.OrdineDB = "C";
        vek.TemaX = nascita();  // what the hand-over from Selvane leaves
    }
    // Forms go first, then the state, so the next test's forms::get creates a new menu on a reset
    // vek.
    void TearDown() override {
        unloadAllForms();
        resetStatoAvvio();
        resetStatoVek();
    }
    // The first call loads the menu. Later calls return the same form until unloadAllForms, so
    // each loop run below that unloads the forms gets a new menu.
    frmMenu& menu() { return forms::get<frmMenu>(); }

    FixtureDb db;
    FakeUi ui;
    ModalDriver driver;
};

// Maps a slot index to its save mark: 0 natal, 1 transit, 2 return, 3 direction. k must be 0 to 3.
MenuItem* segnoSalvataggio(frmMenu& m, int k) {
    MenuItem* const s[] = {m.mnuFileSalvoTN, m.mnuFileSalvoT, m.mnuFileSalvoR, m.mnuFileSalvoD};
    return s[k];
}
// Index 0 is null because the natal slot has no Astrolog button here. Callers use it only for k >
// 0.
CommandButton* astrologButton(frmMenu& m, int k) {
    CommandButton* const b[] = {nullptr, m.cmdAA_Tra, m.cmdAA_Riv, m.cmdAA_Dir};
    return b[k];
}

// The date boxes of the data window typed, then "Ca&lcola".
void dataEConferma(frmInDatiVek& f, const char* giorno, const char* mese, const char* anno) {
    // Sets the three date boxes directly, with no focus moves, and leaves every other field as the
    // window loaded it. The date 6/5/1995 used with it is later than each slot's previous day, so
    // a confirmed run always changes Day.
    f.Text3->setText(giorno);
    f.Text4->setText(mese);
    f.Text5->setText(anno);
    f.cmdCalcola->click();
}

}  // namespace

// Each producer runs twice, left and then confirmed. Before each run the test opens a comment and
// a positions window and checks the slot's save mark. This shows that only a confirmed chart
// closes those windows, clears the mark and fills the slot.
TEST_F(VekCommands, ProducersStoreOnlyAConfirmedChart) {
    // k is the slot the producer writes. voce picks the menu item that starts the producer.
    struct Produttore {
        const char* nome;
        std::int16_t k;
        std::function<MenuItem*(frmMenu&)> voce;
        // Scripts the dialogs: confirmed or left.
        std::function<void(ModalDriver&, FakeUi&, bool)> guida;
    };
    // Shared by the natal and transit producers and by the fraction direction. Command2 gives up
    // on the data window, as in the other tests here.
    const auto datiVek = [](ModalDriver& d, FakeUi&, bool conferma) {
        d.whenShown<frmInDatiVek>([conferma](frmInDatiVek& f) {
            if (conferma) {
                dataEConferma(f, "6", "5", "1995");
            } else {
                f.Command2->click();
            }
        });
    };
    // The last entry only runs left, because answering No stops before any data window opens.
    const Produttore produttori[] = {
        {"natal", 0, [](frmMenu& m) { return m.menuItem("mnUnCieloNuovo"); }, datiVek},
        {"transit", 1, [](frmMenu& m) { return m.menuItem("mnuTransitInput"); }, datiVek},
        {"solar return", 2, [](frmMenu& m) { return m.menuItem("mnuRivSol"); },
         [](ModalDriver& d, FakeUi&, bool conferma) {
             // Command1 leaves the search. Command2 opens the data window from inside this script,
             // so the frmInDatiVek script is queued before the menu click and is already pending
             // when that window shows. Command4 then accepts the return found for 1995.
             d.whenShown<frmCheRivoluzione>([conferma](frmCheRivoluzione& f) {
                 if (!conferma) {
                     f.Command1->click();
                     return;
                 }
                 f.Command2->click();  // the data step, then the search
                 f.Command4->click();  // the return found, accepted
             });
             if (conferma)
                 d.whenShown<frmInDatiVek>([](frmInDatiVek& f) {
                     f.Text5->setText("1995");
                     f.cmdCalcola->click();
                 });
         }},
        {"secondary", 3, [](frmMenu& m) { return m.menuItem("mnuDirSec"); },
         [](ModalDriver& d, FakeUi&, bool conferma) {
             // Ten years are typed either way. Command1 computes and Command2 leaves, so only the
             // button decides the outcome.
             d.whenShown<frmDirezioni>([conferma](frmDirezioni& f) {
                 f.Text1->setText("10");
                 (conferma ? f.Command1 : f.Command2)->click();
             });
         }},
        {"fraction", 3, [](frmMenu& m) { return m.menuItem("mnuDirFra"); },
         [datiVek](ModalDriver& d, FakeUi& u, bool conferma) {
             // The fraction direction first asks Yes/No in a message box, then opens the data
             // window. The answers are used in the order they are queued: Yes, then OK for the
             // warning that comes only when the progression exceeds 1.
             u.answerMessage(vbYes);
             datiVek(d, u, conferma);
             // The progression to 1995 is above 1: its warning.
             if (conferma) u.answerMessage(vbOK);
         }},
        {"fraction answered No", 3, [](frmMenu& m) { return m.menuItem("mnuDirFra"); },
         [](ModalDriver&, FakeUi& u, bool conferma) {
             ASSERT_FALSE(conferma);
             u.answerMessage(vbNo);
         }},
    };
    // Every combination runs on a fresh menu and a reset vek, restored at the end of the body.
    for (const Produttore& p : produttori) {
        for (bool conferma : {false, true}) {
            if (conferma && std::string(p.nome) == "fraction answered No") continue;
            SCOPED_TRACE(std::string(p.nome) + (conferma ? " confirmed" : " left"));
            // menu() loads a new form here, because the previous run ended with unloadAllForms.
            frmMenu& m = menu();
            const std::int16_t k = p.k;
            // Sets up what a confirmed chart must undo: a checked save mark, an open comment, and
            // a positions window on the natal chart. TemaX and PosCorrente are set just before
            // ApriPosizioni so that window shows the natal slot.
            segnoSalvataggio(m, k)->setChecked(true);
            ApriCommento(0);
            vek.TemaX = vek.Tema;
            vek.PosCorrente = vek.PosTema;
            ApriPosizioni(false);
            // A copy taken before the click, so the day and name can be compared afterwards.
            const TipoTema prima = slotVek(k).tema;

            p.guida(driver, ui, conferma);
            p.voce(m)->click();
            // Zero pending means every scripted window appeared and every queued message answer
            // was used. A leftover would mean the producer took another path.
            EXPECT_EQ(driver.pending(), 0u);
            EXPECT_EQ(ui.pendingAnswers(), 0u);
            // DatiConfermati is false after the command in both outcomes, so the flag does not
            // outlive a producer.
            EXPECT_FALSE(avvio.DatiConfermati);

            SlotVek s = slotVek(k);
            // A confirmed chart unloads the comment and positions windows and clears the slot's
            // save mark. Leaving keeps all three.
            EXPECT_EQ(forms::isLoaded<frmMemo>(), !conferma);
            EXPECT_EQ(forms::isLoaded<frmOutDati>(), !conferma);
            EXPECT_EQ(segnoSalvataggio(m, k)->Checked(), !conferma);
            // For slots 1 to 3, both the presence flag and the Astrolog button follow the outcome.
            // The natal slot has neither in this check.
            if (k > 0) {
                EXPECT_EQ(*s.presente, conferma);
                EXPECT_EQ(astrologButton(m, k)->Visible(), conferma);
            }
            // A confirmed chart has a new day and computed positions. A left one keeps the day and
            // name from the copy.
            if (conferma) {
                EXPECT_NE(s.tema.Day, prima.Day);
                EXPECT_TRUE(computed(s.pos));
            } else {
                EXPECT_EQ(s.tema.Day, prima.Day);
                EXPECT_EQ(s.tema.Nome, prima.Nome);
            }
            // resetStatoVek also clears OrdineDB and TemaX, so both are restored to what SetUp
            // left before the next run.
            unloadAllForms();
            resetStatoVek();
            vek.ImpostazioniVek.OrdineDB = "C";
            vek.TemaX = nascita();
        }
    }
}

// A box that holds no number when "Ca&lcola" is clicked, the click arriving
// as the user's does: the focus leaves the box first (its LostFocus resolves
// zone and summer time again), then the button's Click runs. The window's
// message, the focus back in that box, nothing taken: TemaX and the natal
// slot stay as they were.
TEST_F(VekCommands, ABoxWithoutANumberIsToldWhenTheClickTakesTheFocus) {
    // Copy of the natal slot, compared after the window is given up to show that nothing was
    // taken.
    frmMenu& m = menu();
    const TipoTema slot = vek.Tema;
    // Runs while the data window is modal. Every case below happens inside that one showing.
    driver.whenShown<frmInDatiVek>([this](frmInDatiVek& f) {
        const TipoTema prima = vek.TemaX;
        struct Caso { TextBox* box; const char* testo; };
        // Each case puts a non-number into a single box, including letters that look like digits
        // such as "3o" and "O". The other boxes keep their valid values.
        const Caso casi[] = {{f.Text3, "1x"},  {f.Text4, "7x"},  {f.Text5, "19x0"}, {f.Text6, "12x"},
                             {f.Text7, "3o"},  {f.Text9, "O"},   {f.Text10, "2o"}, {f.Text11, "4s"},
                             {f.Text13, "4S"}, {f.Text14, "5l"}, {f.Text15, "x"}};
        for (const Caso& c : casi) {
            SCOPED_TRACE(c.box->Name().toStdString() + " = " + c.testo);
            const QString testoPrima = c.box->Text();
            // The focus must be in the box first. clickAsUser then takes it away, so LostFocus
            // runs before the button's Click, as the user's click does.
            orvandi::testing::focusInto(c.box);
            c.box->setText(c.testo);
            // Clearing the calls makes the size check count only this click's message. One OK is
            // queued to close it.
            ui.clearCalls();
            ui.answerMessage(vbOK);
            orvandi::testing::clickAsUser(f.cmdCalcola);
            // The window stays loaded and shows one message that quotes the bad text. The box
            // keeps both the text and the focus, and TemaX keeps its day, hour and coordinates.
            ASSERT_TRUE(forms::isLoaded<frmInDatiVek>());
            ASSERT_EQ(ui.messages().size(), 1u);
            EXPECT_EQ(ui.last().title, "Vek - Input Dati");
            EXPECT_TRUE(ui.last().text.contains(QString("\"") + c.testo + "\""));
            EXPECT_EQ(c.box->Text(), c.testo);
            EXPECT_TRUE(c.box->hasFocus());
            EXPECT_FALSE(avvio.DatiConfermati);
            EXPECT_EQ(vek.TemaX.Day, prima.Day);
            EXPECT_EQ(vek.TemaX.OraL, prima.OraL);
            EXPECT_EQ(vek.TemaX.Lon, prima.Lon);
            EXPECT_EQ(vek.TemaX.Lat, prima.Lat);
            // Restoring the box before the next case means only one box is wrong at a time.
            c.box->setText(testoPrima);
        }
        // Command2 leaves the window. The checks after the menu click then show that the natal
        // slot was not written.
        f.Command2->click();
    });
    m.menuItem("mnUnCieloNuovo")->click();
    EXPECT_FALSE(avvio.DatiConfermati);
    EXPECT_EQ(vek.Tema.Day, slot.Day);
    EXPECT_EQ(vek.Tema.OraL, slot.OraL);
    EXPECT_EQ(vek.Tema.Lon, slot.Lon);
}

TEST_F(VekCommands, NewTransitStartsFromTheNatalChartNowOrFromThePresentTransit) {
    // The clock a tenth of a second before midnight: date and time of one reading.
    ScopedMoment clock([] { return QDateTime(QDate(2024, 3, 10), QTime(23, 59, 59, 900)); });
    // A 30-character name. " Tra" takes characters 25 to 28, so "YZ12" is overwritten and "34"
    // stays, giving "ABCDEFGHIJKLMNOPQRSTUVWX Tra34".
    vek.TemaX.Nome = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
    frmMenu& m = menu();
    driver.whenShown<frmInDatiVek>([](frmInDatiVek& f) {
        EXPECT_EQ(vek.TemaX.Nome.str(), "ABCDEFGHIJKLMNOPQRSTUVWX Tra34");
        // With the clock at 23:59:59.9, a date and a time taken from two readings could fall on
        // different days. Expecting 10 March with 23:59 checks that both come from one reading.
        EXPECT_EQ(vek.TemaX.Day, GiornoGiuliano(2024, 3, 10));
        // (The window takes its place over from the tables, at the minute.)
        EXPECT_NEAR(vek.TemaX.OraL, 23 + 59.0 / 60, 1.0 / 60);
        EXPECT_EQ(f.Text1->Text(), "ABCDEFGHIJKLMNOPQRSTUVWX Tra34");
        EXPECT_EQ(f.Text2->Text().trimmed(), "Padova");
        EXPECT_EQ(f.Text3->Text(), "10");
        EXPECT_EQ(f.Text4->Text(), "3");
        EXPECT_EQ(f.Text5->Text(), "2024");
        EXPECT_EQ(f.Text6->Text(), "23");
        EXPECT_EQ(f.Text7->Text(), "59");
        f.cmdCalcola->click();
    });
    m.menuItem("mnuTransitInput")->click();
    EXPECT_TRUE(vek.TransitoPresente);
    EXPECT_EQ(vek.TemaTransito.Nome.str(), "ABCDEFGHIJKLMNOPQRSTUVWX Tra34");
    EXPECT_EQ(vek.TemaTransito.Day, GiornoGiuliano(2024, 3, 10));
    // The new transit is written to its own slot from TemaX, so the natal slot keeps the untouched
    // 30-character name.
    EXPECT_EQ(vek.Tema.Nome.str(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");  // the natal slot as it was

    // A transit present opens unchanged: nothing set to now.
    vek.TemaTransito.Nome = "Transito di prova";
    // TransitoPresente is now set by the first run, so TemaX is this stored transit: OraL stays
    // 7.25 instead of moving to the clock, and PosCorrente is still zero when the window shows.
    vek.TemaTransito.OraL = 7.25;
    driver.whenShown<frmInDatiVek>([](frmInDatiVek& f) {
        EXPECT_EQ(vek.TemaX.Nome.trimmed(), "Transito di prova");
        EXPECT_EQ(vek.TemaX.Day, GiornoGiuliano(2024, 3, 10));
        EXPECT_EQ(vek.TemaX.OraL, 7.25);
        EXPECT_TRUE(vek.PosCorrente.Corpi(1).Longitudine == 0);
        // Leaving the window keeps the transit slot as it was, with OraL still 7.25.
        f.Command2->click();
    });
    m.menuItem("mnuTransitInput")->click();
    EXPECT_EQ(vek.TemaTransito.OraL, 7.25);
}

TEST_F(VekCommands, StepsAfterTheArchiveAndPrintingWindows) {
    frmMenu& m = menu();
    // All four marks are checked, so any single mark cleared below shows which frame was handled.
    for (int k = 0; k < 4; ++k) segnoSalvataggio(m, k)->setChecked(true);

    // Nothing imported: no frame marked, every save mark kept.
    m.concludiImportazione();
    // With no frame tagged, concludiImportazione changes no mark.
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(segnoSalvataggio(m, k)->Checked());

    // A transit imported: its frame refreshed, only its mark cleared.
    vek.TemaTransito = nascita();
    // The "oK" tag on Frame2 marks the transit as imported. The call shows its name in Label9,
    // enables the frame, clears the tag and unchecks only mark 1.
    vek.TemaTransito.Nome = "Importato";
    m.Frame2->setTag("oK");
    m.concludiImportazione();
    EXPECT_EQ(m.Label9->Caption().trimmed(), "Importato");
    EXPECT_TRUE(m.Frame2->Enabled());
    EXPECT_EQ(m.Frame2->Tag(), "");
    for (int k = 0; k < 4; ++k) EXPECT_EQ(segnoSalvataggio(m, k)->Checked(), k != 1);

    // Saves: a commented natal chart takes "Natale (Cmto)" (one blank); an
    // empty comment keeps the caption; no row written changes nothing.
    for (int k = 0; k < 4; ++k) segnoSalvataggio(m, k)->setChecked(false);
    // concludiSalvataggio acts only when TemaSalvato is true, and it resets the flag. Slot 0 with
    // a comment gets its mark and a caption with one blank before "(Cmto)". Slot 1 has no comment
    // and keeps its caption. Slot 2 runs with the flag already false, so its mark and plain
    // caption stay as they were despite the comment.
    vek.Tema.Cmto = "nota";
    vek.TemaSalvato = true;
    m.concludiSalvataggio(0);
    EXPECT_TRUE(m.menuItem("mnuFileSalvoTN")->Checked());
    EXPECT_EQ(m.Frame1->Caption(), "Natale (Cmto)");
    EXPECT_FALSE(vek.TemaSalvato);
    const QString titolo = m.Frame2->Caption();
    vek.TemaSalvato = true;
    m.concludiSalvataggio(1);
    EXPECT_TRUE(m.menuItem("mnuFileSalvoT")->Checked());
    EXPECT_EQ(m.Frame2->Caption(), titolo);
    vek.TemaRivoluzione.Cmto = "nota";
    m.concludiSalvataggio(2);
    EXPECT_FALSE(m.menuItem("mnuFileSalvoR")->Checked());
    EXPECT_EQ(m.Frame3->Caption(), "Rivoluzione");

    // The printing window: closing itself while loading ends quietly, any
    // fault is told.
    m.mostraFinestraStampe([] { return false; });
    // The loader returning false or true shows nothing. Only an exception reaches the user, with
    // its text inside a "Vek - Stampe" box answered by the queued OK.
    m.mostraFinestraStampe([] { return true; });
    EXPECT_TRUE(ui.messages().empty());
    ui.answerMessage(vbOK);
    m.mostraFinestraStampe([]() -> bool { throw std::runtime_error("stampante assente"); });
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].title, "Vek - Stampe");
    EXPECT_TRUE(ui.messages()[0].text.contains("stampante assente"));
}

TEST_F(VekCommands, HandOversToTheSlotWindows) {
    frmMenu& m = menu();
    // The return and transit slots are filled by hand with distinct body-1 longitudes, 123 and 45.
    // TemaX is named "altro" so the test can see whether a hand-over overwrites it.
    vek.TemaRivoluzione = nascita();
    vek.TemaRivoluzione.Nome = "Ritorno";
    vek.PosRivoluzione.Corpi(1).Longitudine = 123;
    vek.PosRivoluzione.Corpi(1).AR = 8.1;  // as every computed chart has it
    vek.TemaTransito.Nome = "Transito";
    vek.PosTransito.Corpi(1).Longitudine = 45;
    vek.PosTransito.Corpi(1).AR = 2.9;
    vek.TemaX.Nome = "altro";

    // The rulership window: the slot's positions, its caption set from its
    // base each time (the 30-character name kept), an open one refilled.
    m.menuItem("mnuRivDom")->click();
    // PosDomicili takes the return's positions while TemaX stays "altro". The name part of the
    // caption is 30 characters wide: "Ritorno" (7) plus 23 blanks.
    ASSERT_TRUE(forms::isLoaded<frmDomicili>());
    EXPECT_EQ(vek.PosDomicili.Corpi(1).Longitudine, 123);
    EXPECT_EQ(vek.TemaX.Nome.trimmed(), "altro");  // not touched
    EXPECT_EQ(forms::get<frmDomicili>().Caption(),
              "Vek - Domiciliazioni di [Rivoluzione] Ritorno" + QString(23, ' '));
    // A second click refills the window that is already open. The caption is rebuilt from its base
    // rather than appended to: the 11-character natal name plus 19 blanks.
    m.menuItem("mnUnCieloDomi")->click();
    m.menuItem("mnUnCieloDomi")->click();
    EXPECT_EQ(forms::get<frmDomicili>().Caption(),
              "Vek - Domiciliazioni di [tema natale] Mario Rossi" + QString(19, ' '));
    // The slot label comes before the name padded to 30 characters: "Transito" (8) plus 22 blanks.
    // The direction slot, never named here, gives 30 blanks.
    EXPECT_EQ(TitoloDomiciliSlot(1), "[transito] Transito" + QString(22, ' '));
    EXPECT_EQ(TitoloDomiciliSlot(3), "[Direzione] " + QString(30, ' '));

    // The aspect selection: the natal chart against itself, no opener flag.
    m.menuItem("mnUnCieloAO")->click();
    // The aspect selection compares the natal chart with itself. TemaX, TemaAspetti and PosAspetti
    // all come from the natal slot, and neither opener flag is set.
    EXPECT_TRUE(forms::isLoaded<frmSelAspetti>());
    EXPECT_EQ(vek.TemaX.Nome, vek.Tema.Nome);
    EXPECT_EQ(vek.TemaAspetti.Nome, vek.Tema.Nome);
    EXPECT_EQ(vek.PosAspetti.Corpi(1).Longitudine, vek.PosTema.Corpi(1).Longitudine);
    EXPECT_FALSE(vek.SelAspettiDaOutDati);
    EXPECT_FALSE(vek.SelAspettiComparati);
    // ChiudiFinestreTema unloads both the rulership and the aspect windows.
    ChiudiFinestreTema();
    EXPECT_FALSE(forms::isLoaded<frmDomicili>());
    EXPECT_FALSE(forms::isLoaded<frmSelAspetti>());

    // Direct hand-over for slot 1: the inner wheel gets the natal chart and the outer wheel gets
    // the transit in TemaEsterno and PosEsterno.
    ConsegnaRuotaDoppia(1);
    EXPECT_EQ(vek.TemaX.Nome, vek.Tema.Nome);
    EXPECT_EQ(vek.PosCorrente.Corpi(1).Longitudine, vek.PosTema.Corpi(1).Longitudine);
    EXPECT_EQ(vek.TemaEsterno.Nome.trimmed(), "Transito");
    EXPECT_EQ(vek.PosEsterno.Corpi(1).Longitudine, 45);
    // The titles put two blanks after the comma.
    EXPECT_EQ(TitoloRuotaDoppia(1), "Vek - Ruota Doppia: Interno [Tema Natale],  Esterno [Transito]");
    EXPECT_EQ(TitoloRuotaDoppia(2), "Vek - Ruota Doppia: Interno [Tema Natale],  Esterno [Rivoluzione]");
    EXPECT_EQ(TitoloRuotaDoppia(3), "Vek - Ruota Doppia: Interno [Tema Natale],  Esterno [Direzione]");
    // Each slot carries its digit as a tag and a toolbar: time steps for the transit, relocation
    // for the return, and unchanged for the direction. Only slots 1 to 3 exist, so 0 throws
    // out_of_range.
    EXPECT_EQ(QString(ruotaDoppiaSlot(1).tag), "1");
    EXPECT_EQ(QString(ruotaDoppiaSlot(3).tag), "3");
    EXPECT_EQ(ruotaDoppiaSlot(1).barra, BarraRuotaDoppia::PassiTempo);
    EXPECT_EQ(ruotaDoppiaSlot(2).barra, BarraRuotaDoppia::Rilocazione);
    EXPECT_EQ(ruotaDoppiaSlot(3).barra, BarraRuotaDoppia::Invariata);
    EXPECT_THROW(ruotaDoppiaSlot(0), std::out_of_range);

    // The menu items hand over; the outer houses are hidden only while the
    // wheel loads.
    m.menuItem("mnuRivR")->click();
    // The menu items hand over the outer chart in the same way. NascondiCaseEsterne is back to
    // false once the wheel has loaded.
    EXPECT_EQ(vek.TemaEsterno.Nome.trimmed(), "Ritorno");
    m.menuItem("mnuTransitiR")->click();
    EXPECT_FALSE(vek.NascondiCaseEsterne);
}

TEST_F(VekCommands, SecondaryDirectionsWindow) {
    frmMenu& m = menu();
    // Opens on " Anni " with that option's layout.
    driver.whenShown<frmDirezioni>([](frmDirezioni& f) {
        // The window opens on years with "0". Choosing Option2 swaps the years box for Check1 and
        // renames Command1. An emptied box reads "0" again after LostFocus.
        EXPECT_EQ(f.Caption(), "Vek - Direzioni secondarie");
        EXPECT_TRUE(f.Option1->Value());
        EXPECT_TRUE(f.Text1->Visible());
        EXPECT_FALSE(f.Check1->Visible());
        EXPECT_EQ(f.Command1->Caption(), "&Calcola");
        EXPECT_EQ(f.Text1->Text(), "0");
        f.Option2->setValue(true);
        EXPECT_FALSE(f.Text1->Visible());
        EXPECT_TRUE(f.Check1->Visible());
        EXPECT_EQ(f.Command1->Caption(), "&Input dati >>");
        QCoreApplication::processEvents();
        keepShot(f.grab(), "chart_frmDirezioni_data.png");
        f.Option1->setValue(true);
        // LostFocus is called directly, so the empty text is restored without any click.
        f.Text1->setText("");
        f.Text1->LostFocus();
        EXPECT_EQ(f.Text1->Text(), "0");
        QCoreApplication::processEvents();
        keepShot(f.grab(), "chart_frmDirezioni.png");

        // Refused: not a number, beyond single precision, a suffix too long
        // for the name, a direction whose date leaves the program's years.
        // The window stays open and nothing changes.
        const QString fuori = QString::fromUtf8("La data cade fuori dagli anni che il programma calcola");
        // A FakeUi created inside the loop receives the messages while it lives. The first three
        // cases expect an empty prefix, so only the count and the title are checked. The last two
        // must start with the out-of-years text. In every case the window stays open and TemaX
        // keeps the natal name.
        for (const auto& [anni, motivo] : {std::pair{"abc", QString()}, std::pair{"1e39", QString()},
                                           std::pair{"1e30", QString()}, std::pair{"3000000", fuori},
                                           std::pair{"-2500000", fuori}}) {
            SCOPED_TRACE(anni);
            FakeUi fake;
            fake.answerMessage(vbOK);
            f.Text1->setText(anni);
            f.Command1->click();
            ASSERT_EQ(fake.messages().size(), 1u);
            EXPECT_EQ(fake.messages()[0].title, "Vek - Direzioni secondarie");
            EXPECT_TRUE(fake.messages()[0].text.startsWith(motivo)) << fake.messages()[0].text.toStdString();
            EXPECT_TRUE(forms::isLoaded<frmDirezioni>());
            EXPECT_FALSE(avvio.DatiConfermati);
            EXPECT_EQ(vek.TemaX.Nome, vek.Tema.Nome);
        }
        // A comma is the decimal separator: 25,5 years adds 25.5 days to the natal day. The name
        // is padded to 21 columns, followed by "P. " and the progression with two decimals, 30
        // characters in all.
        f.Text1->setText("25,5");
        f.Command1->click();
    });
    m.menuItem("mnuDirSec")->click();
    EXPECT_EQ(driver.pending(), 0u);
    EXPECT_TRUE(vek.DirezionePresente);
    EXPECT_EQ(vek.TemaDirezione.Day, vek.Tema.Day + 25.5);
    EXPECT_EQ(vek.TemaDirezione.Nome.str(), "Mario Rossi          P. 25,50 ");
    EXPECT_EQ(m.Label23->Caption(), "Mario Rossi          P. 25,50 ");

    // By date: 10/12/1970 12:30 to 6/5/1995, with the fraction of the year.
    for (bool frazione : {false, true}) {
        // From 10/12/1970 to 6/5/1995, whole years give 24. With the fraction, 24.4 matches the
        // 147 days from the 1994 birthday over 365, which is 0.40.
        driver.whenShown<frmDirezioni>([frazione](frmDirezioni& f) {
            f.Option2->setValue(true);
            f.Check1->setValue(frazione ? vbChecked : vbUnchecked);
            f.Command1->click();
        });
        driver.whenShown<frmInDatiVek>([](frmInDatiVek& f) {
            // By date, the time boxes are disabled and show the natal hour, so the direction keeps
            // OraL 12.5.
            EXPECT_EQ(f.Caption(), "Vek - Input Data Direzione Secondaria di  Mario Rossi" + QString(19, ' '));
            for (TextBox* t : {f.Text6, f.Text7}) {
                EXPECT_FALSE(t->Enabled());
                EXPECT_EQ(t->BackColor(), vbButtonFace);
            }
            EXPECT_EQ(f.Text6->Text(), "12");
            dataEConferma(f, "6", "5", "1995");
        });
        m.menuItem("mnuDirSec")->click();
        EXPECT_EQ(driver.pending(), 0u);
        // The float literals make the expected offsets single-precision values converted to
        // double, which the day must equal exactly.
        EXPECT_DOUBLE_EQ(vek.TemaDirezione.Day, vek.Tema.Day + (frazione ? 24.4f : 24.0f));
        EXPECT_EQ(vek.TemaDirezione.OraL, 12.5);
        EXPECT_EQ(vek.TemaDirezione.Nome.trimmed(), frazione ? "Mario Rossi          P. 24,40" : "Mario Rossi          P. 24,00");
        EXPECT_TRUE(computed(vek.PosDirezione));
    }
}

// The directions and the data they ask for by keys alone, as the user
// presses them: Escape is "&Annulla", Enter the button that goes on
// ("&Calcola", "&Input dati >>", then "Ca&lcola" of the data window).
TEST_F(VekCommands, DirectionsByEnterAndEscape) {
    using orvandi::testing::retype;
    frmMenu& m = menu();
    driver.whenShown<frmDirezioni>([](frmDirezioni& f) {
        // Escape gives up with nothing stored. Return on the same "7" computes, adding 7 days to
        // the natal day.
        retype(f.Text1, "7");
        QTest::keyClick(f.Text1, Qt::Key_Escape);
    });
    m.menuItem("mnuDirSec")->click();
    EXPECT_EQ(driver.pending(), 0u);
    EXPECT_FALSE(vek.DirezionePresente);

    driver.whenShown<frmDirezioni>([](frmDirezioni& f) {
        retype(f.Text1, "7");
        QTest::keyClick(f.Text1, Qt::Key_Return);
    });
    m.menuItem("mnuDirSec")->click();
    EXPECT_EQ(driver.pending(), 0u);
    EXPECT_TRUE(vek.DirezionePresente);
    EXPECT_EQ(vek.TemaDirezione.Day, vek.Tema.Day + 7);

    // By date: Enter on the option goes on to the data window, where Escape
    // gives up and Enter in a date box confirms.
    for (Qt::Key tasto : {Qt::Key_Escape, Qt::Key_Return}) {
        // Escape in the data window leaves the direction at the earlier 7. Enter confirms 24 whole
        // years, since Check1 stays as the window opens it.
        SCOPED_TRACE(tasto == Qt::Key_Escape ? "Escape" : "Enter");
        driver.whenShown<frmDirezioni>([](frmDirezioni& f) {
            f.Option2->setValue(true);
            orvandi::testing::focusInto(f.Option2);
            QTest::keyClick(f.Option2, Qt::Key_Return);
        });
        driver.whenShown<frmInDatiVek>([tasto](frmInDatiVek& f) {
            retype(f.Text3, "6");
            retype(f.Text4, "5");
            retype(f.Text5, "1995");
            QTest::keyClick(f.Text5, tasto);
        });
        m.menuItem("mnuDirSec")->click();
        EXPECT_EQ(driver.pending(), 0u);
        EXPECT_DOUBLE_EQ(vek.TemaDirezione.Day, vek.Tema.Day + (tasto == Qt::Key_Escape ? 7 : 24));
    }
}

// The wheel's colours have no cancel button: Escape leaves the colours as
// they were; Enter on one of its buttons chooses it.
TEST_F(VekCommands, WheelColoursByEnterAndEscape) {
    frmMenu& m = menu();
    for (Qt::Key tasto : {Qt::Key_Escape, Qt::Key_Return}) {
        // Escape leaves ModoColori at 0. Enter on "256 Colori" chooses it and sets 1.
        driver.whenShown<frmColoriRuota>([tasto](frmColoriRuota& f) {
            orvandi::testing::focusInto(f.Command1);  // "256 Colori"
            QTest::keyClick(f.Command1, tasto);
        });
        m.menuItem("mnuFileColori")->click();
        EXPECT_EQ(driver.pending(), 0u);
        EXPECT_EQ(vek.ModoColori, tasto == Qt::Key_Escape ? 0 : 1);
    }
}

TEST_F(VekCommands, FractionOfTheYearThroughTheMenu) {
    frmMenu& m = menu();
    // A solar return on 20/10/1997 at 8:15 loaded as the natal chart.
    vek.TemaX = nascita();
    // ElaboraTema(0) computes the natal slot from this chart, so the fraction is counted from
    // 20/10/1997 8:15.
    vek.TemaX.Day = GiornoGiuliano(1997, 10, 20);
    vek.TemaX.OraL = 8.25;
    vek.TemaX.Nome = "RS 1997";
    m.ElaboraTema(0);

    // The checks run while the Yes/No box is on screen, before its answer. This shows the data
    // window has already been loaded and prepared, with its place box and frames disabled and
    // greyed.
    ui.answerMessageAfter(
        [](const orvandi::testing::UiCall& c) {
            EXPECT_EQ(c.title, "Vek - Direzioni Secondarie per Frazione di Anno");
            EXPECT_EQ(c.buttons, MsgButtons::YesNo);
            EXPECT_EQ(c.icon, MsgIcon::Information);
            EXPECT_TRUE(c.text.startsWith("\r\nCalcolo sperimentale"));
            EXPECT_TRUE(c.text.contains("Esempio. Data del tema caricato come Tema Natale 11/8/1997\r\n"
                                        "Data di input 8/3/1998. Si ottiene la progressione 0,57.\r\n"));
            EXPECT_TRUE(c.text.endsWith("più di un anno, tra due compleanni, dal momento iniziale. "));
            // The data window is loaded and prepared before the answer.
            frmInDatiVek& f = forms::get<frmInDatiVek>();
            EXPECT_EQ(f.Caption(), "Vek - Input Dati Direzioni Frazione d' Anno");
            EXPECT_FALSE(f.Text2->Enabled());
            EXPECT_EQ(f.Text2->BackColor(), vbButtonFace);
            for (TextBox* t : {f.Text19, f.Text22, f.Text23}) EXPECT_FALSE(t->Enabled());
            for (Frame* r : {f.Frame3, f.Frame4, f.Frame5}) {
                EXPECT_FALSE(r->Enabled());
                EXPECT_EQ(r->BackColor(), vbButtonFace);
            }
            for (ListBox* l : {f.List2, f.List3, f.List4, f.List5}) {
                EXPECT_TRUE(l->Enabled());
                EXPECT_EQ(l->BackColor(), vbButtonFace);
            }
            EXPECT_EQ(f.Text12->BackColor() == vbButtonFace, false);
            EXPECT_TRUE(f.Text3->Enabled());
            EXPECT_TRUE(f.Text6->Enabled());
        },
        vbYes);
    // Time 12:00 on 4/3/1998. The 135 days since 20/10/1997 over 365 give about 0.37.
    driver.whenShown<frmInDatiVek>([](frmInDatiVek& f) {
        f.Show();
        QCoreApplication::processEvents();
        keepShot(f.grab(), "chart_frmInDatiVek_frazione.png");
        f.Text6->setText("12");
        f.Text7->setText("0");
        dataEConferma(f, "4", "3", "1998");
    });
    m.menuItem("mnuDirFra")->click();
    EXPECT_EQ(driver.pending(), 0u);
    EXPECT_TRUE(vek.DirezionePresente);
    EXPECT_TRUE(m.cmdAA_Dir->Visible());
    // The direction keeps the natal day and moves only the hour: 0.37 of a day is about 8 h 53
    // min, which added to 8:15 gives about 17:08. The name is padded to 30 characters.
    EXPECT_EQ(vek.TemaDirezione.Day, vek.Tema.Day);
    EXPECT_NEAR(vek.TemaDirezione.OraL, 17 + 8.0 / 60, 1.0 / 60);
    EXPECT_EQ(vek.TemaDirezione.Nome.str(), fixedWidth("RS 1997              P. 0,37", 30));
    EXPECT_TRUE(computed(vek.PosDirezione));

    // Answered No: the data window goes, nothing changes.
    const TipoTema direzione = vek.TemaDirezione;
    // Answering No unloads the data window and leaves the stored direction as it was.
    ui.answerMessage(vbNo);
    m.menuItem("mnuDirFra")->click();
    EXPECT_FALSE(forms::isLoaded<frmInDatiVek>());
    EXPECT_EQ(vek.TemaDirezione.OraL, direzione.OraL);

    // The help.
    driver.whenShown<frmHelp>([](frmHelp& f) {
        // Size and button position are checked within 15 units.
        EXPECT_EQ(f.Caption(), "Vek - Aiuto Direzioni Frazione d' Anno");
        EXPECT_NEAR(f.Height(), 6500, 15);
        EXPECT_NEAR(f.Width(), 5000, 15);
        EXPECT_NEAR(f.Command1->Left(), 100, 15);
        EXPECT_NEAR(f.Command1->Top(), 5500, 15);
        const QString testo = f.lbHelpFuso->Caption();
        EXPECT_TRUE(testo.startsWith("Calcolando i Temi dei giorni successivi la  nascita\r\n"));
        EXPECT_TRUE(testo.contains("anni futuri.\r\n\r\n"));
        EXPECT_TRUE(testo.contains("progressa.\r\n\r\n"));
        EXPECT_TRUE(testo.contains("una Rivoluzione Solare.\r\n\r\nEsempio:\r\n"));
        EXPECT_TRUE(testo.endsWith("alla frazione di anno voluta. 'Progressione'  nr. 0,37\r\n"));
        keepShot(f.grab(), "chart_frmHelp_frazione.png");
        f.Command1->click();
    });
    m.menuItem("mnuHeDirFrAnno")->click();
    EXPECT_EQ(driver.pending(), 0u);
}

TEST_F(VekCommands, AstrologButtonsStartAstrologOnTheirSlot) {
    // The trailing blank in the program path is dropped: the failure message below shows the path
    // followed directly by CRLF.
    FakeAstrolog astrolog;
    avvio.PercorsoAstrolog = astrolog.program() + " ";
    avvio.CartellaAstrolog = astrolog.folder();
    frmMenu& m = menu();

    // Slots filled as the producers fill them (frame and button shown).
    const auto riempi = [&m](std::int16_t k, const TipoTema& t) {
        vek.TemaX = t;
        m.memorizzaTemaConfermato(k);
    };
    // The direction slot of the example, its clock time past midnight.
    TipoTema direzione = nascita();
    // OraL 24.5 passes midnight, so Astrolog gets "0:30" on day 11 from a copy in TemaAstrolog,
    // while the slot keeps 24.5. The 20 seconds of longitude do not appear in "11E53".
    direzione.Lon = -GradiDecimali(11, 53, 20) / 15;
    direzione.Lat = GradiDecimali(45, 24, 0);
    direzione.OraL = 24.5;
    riempi(3, direzione);
    m.cmdAA_Dir->click();
    auto run = astrolog.waitForRun();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->arguments, QStringList({"=X", "-z", "-1:00:00", "-z0", "0:00", "-zl", "11E53", "45N24", "-zt",
                                           "0:30", "-zd", "11", "-zm", "12", "-zy", "1970", "-zi", "Mario Rossi",
                                           "Padova"}));
    EXPECT_EQ(QDir(run->workingFolder).canonicalPath(), QDir(astrolog.folder()).canonicalPath());
    EXPECT_EQ(vek.TemaDirezione.OraL, 24.5);  // the slot as it was; the copy moved
    EXPECT_EQ(vek.TemaAstrolog.OraL, 0.5);

    // The transit at 12:30 of 10/12/1970 with a blank name.
    TipoTema transito = nascita();
    // A blank name is still passed as an empty argument before the city.
    transito.Nome = "";
    riempi(1, transito);
    m.cmdAA_Tra->click();
    run = astrolog.waitForRun();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->arguments.mid(8, 2), QStringList({"-zt", "12:30"}));
    EXPECT_EQ(run->arguments.mid(16), QStringList({"-zi", "", "Padova"}));

    // A name the system cannot hand over: the retry with "M." and "P.".
    TipoTema ritorno = nascita();
    // A name containing a NUL cannot go into a process argument. The retry passes "M." and "P."
    // instead, shows no message and leaves the slot's city as it was.
    ritorno.Nome = std::string("M\0ario", 6);
    riempi(2, ritorno);
    m.cmdAA_Riv->click();
    run = astrolog.waitForRun();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->arguments.mid(16), QStringList({"-zi", "M.", "P."}));
    EXPECT_EQ(vek.TemaRivoluzione.City.trimmed(), "Padova");
    EXPECT_TRUE(ui.messages().empty());
    QCoreApplication::processEvents();
    keepShot(m.grab(), "chart_frmMenu_slots.png");

    // A start that failed is told, with the path.
    avvio.PercorsoAstrolog = astrolog.folder() + "/manca/astrolog ";
    // A failed start shows a Critical box with the missing path, and no process run is recorded.
    ui.answerMessage(vbOK);
    m.cmdAA_Tra->click();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].title, "Vek - Avvia Astrolog");
    EXPECT_EQ(ui.messages()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(ui.messages()[0].text.contains(astrolog.folder() + "/manca/astrolog\r\n"));
    EXPECT_FALSE(astrolog.hasRun());
}

TEST_F(VekCommands, ReturnSearchesAsTheMenuSetsThemUp) {
    frmMenu& m = menu();
    // Whatever the user had copied stays on the clipboard.
    QPixmap copiata(10, 10);
    // A pixmap is put on the clipboard so the test can see that loading the Moon image for the
    // search windows does not replace it.
    copiata.fill(Qt::red);
    QGuiApplication::clipboard()->setPixmap(copiata);

    // The tropical lunar search selects " Luna" at index 1 and shows the stored Moon image at 350
    // by 350. The separate Moon window stays hidden. Command1 leaves the search.
    driver.whenShown<frmCheRivoluzione>([](frmCheRivoluzione& f) {
        EXPECT_EQ(f.Command2->Tag(), "LunTropica");
        EXPECT_EQ(f.Caption(), "Vek - Rivoluzione Lunare Tropica");
        EXPECT_EQ(f.List1->ListIndex(), 1);
        EXPECT_EQ(f.List1->List(1), " Luna");
        EXPECT_TRUE(f.Label6->Visible());
        EXPECT_EQ(f.Label6->Caption(), "Lunare  TROPICA");
        EXPECT_EQ(f.Label4->BackColor(), vbInfoBackground);
        EXPECT_TRUE(f.Label4->Caption().startsWith("Il ritorno della LUNA può essere calcolato "));
        EXPECT_TRUE(f.Label4->Caption().endsWith("il grado desiderato (es. 237,4176)"));
        // The Moon of the store, 350 by 350.
        EXPECT_EQ(f.Picture1->Picture().size(), QSize(350, 350));
        EXPECT_EQ(f.Picture1->Picture().toImage(), immagineLunaDeposito().toImage());
        EXPECT_FALSE(forms::isLoaded<frmLunaImg>() && forms::get<frmLunaImg>().isVisible());
        f.Show();
        QCoreApplication::processEvents();
        keepShot(f.grab(), "chart_frmCheRivoluzione_tropica.png");
        f.Command1->click();
    });
    m.menuItem("mnuRivLunT")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->pixmap().size(), QSize(10, 10));

    // The synodic layout is checked for both Moon types: TipoLuna 0 gives "Luna TopoCentrica" and
    // 1 gives "Luna GeoCentrica". The solar controls are hidden and the synodic frame and check
    // box are shown.
    for (std::int16_t luna : {0, 1}) {
        vek.TipoLuna = luna;
        driver.whenShown<frmCheRivoluzione>([luna](frmCheRivoluzione& f) {
            EXPECT_EQ(f.Command2->Tag(), "LunSinodica");
            EXPECT_EQ(f.Caption(), "Vek - Rivoluzione Lunare Sinodica (Fasi Lunari)");
            EXPECT_EQ(f.List1->ListIndex(), 1);
            EXPECT_EQ(f.Label6->Caption(), "Lunare  SINODICA");
            for (QWidget* w : std::initializer_list<QWidget*>{f.List1, f.Line1, f.Line6, f.Line10, f.Label7,
                                                              f.Label1, f.Label2, f.Label3, f.Label4, f.Text1})
                EXPECT_FALSE(w->isVisibleTo(&f)) << w->objectName().toStdString();
            EXPECT_TRUE(f.Line7->isVisibleTo(&f));
            EXPECT_EQ(f.Label38->Caption(), luna == 0 ? "Luna TopoCentrica" : "Luna GeoCentrica");
            EXPECT_TRUE(f.Label38->isVisibleTo(&f));
            EXPECT_TRUE(f.Frame2Sin->isVisibleTo(&f));
            EXPECT_TRUE(f.Label1Sin->isVisibleTo(&f));
            EXPECT_EQ(f.Check1Sin->Value(), vbChecked);
            EXPECT_EQ(f.Picture1->Picture().size(), QSize(350, 350));
            if (luna == 0) {
                f.Show();
                QCoreApplication::processEvents();
                keepShot(f.grab(), "chart_frmCheRivoluzione_sinodica.png");
            }
            f.Command1->click();
        });
        m.menuItem("mnuRivLunS")->click();
    }
    EXPECT_EQ(QGuiApplication::clipboard()->pixmap().size(), QSize(10, 10));

    // A solar search after a synodic one: the window's own design again.
    driver.whenShown<frmCheRivoluzione>([](frmCheRivoluzione& f) {
        // A solar search after the synodic one returns to the window's own layout, with an empty
        // tag, " Sole" at index 0 and a different picture size. Leaving stores no return and keeps
        // its Astrolog button hidden.
        EXPECT_EQ(f.Command2->Tag(), "");
        EXPECT_EQ(f.Caption(), "Vek - Rivoluzioni Solari");
        EXPECT_EQ(f.List1->ListIndex(), 0);
        EXPECT_EQ(f.List1->List(0), " Sole");
        for (QWidget* w : std::initializer_list<QWidget*>{f.List1, f.Line1, f.Label7, f.Label4, f.Text1})
            EXPECT_TRUE(w->isVisibleTo(&f)) << w->objectName().toStdString();
        EXPECT_FALSE(f.Frame2Sin->isVisibleTo(&f));
        EXPECT_NE(f.Picture1->Picture().size(), QSize(350, 350));  // the Sun
        f.Command1->click();
    });
    m.menuItem("mnuRivSol")->click();
    EXPECT_EQ(driver.pending(), 0u);
    EXPECT_FALSE(vek.RivoluzionePresente);
    EXPECT_FALSE(m.cmdAA_Riv->Visible());
}
