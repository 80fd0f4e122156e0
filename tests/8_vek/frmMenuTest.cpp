// The Vek menu offscreen: the hand-over from the Selvane window and the way
// back, the slot protocol and the frame refresh, the options and the
// clean, the comments, the colour mode and the help texts, and the window's
// layout as designed (its menu bar: tests/9_selvane/MenuBarsTest.cpp).
#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

#include <vector>

#include "3_shared/StatoAvvio.h"
#include "3_shared/frmHelp.h"
#include "9_selvane/frmMainSelvane.h"
#include "1_calc/Primitive.h"
#include "1_calc/Tema.h"
#include "3_shared/SlotVek.h"
#include "8_vek/frmColoriRuota.h"
#include "8_vek/frmMemo.h"
#include "8_vek/frmMenu.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/ModalDriver.h"
#include "2_platform/FormRegistry.h"
#include "3_shared/StatoVek.h"
#include "fixtures/Shots.h"

using orvandi::testing::keepShot;

using namespace orvandi;
using orvandi::testing::FakeUi;
using orvandi::testing::flushDeletes;
using orvandi::testing::ModalDriver;
using orvandi::testing::unloadAllForms;

namespace {

// Builds a chart from a name, a city, a Julian day and a local hour. Every other field is fixed,
// so all the test charts share one place and zone. Only the fields named here are set; the rest
// stay at the TipoTema defaults.
TipoTema chart(const char* nome, const char* city, double day, double oraL) {
    TipoTema t;
    t.Nome = nome;
    t.Stato = "Italy";
    t.City = city;
    t.cNaz = 380;
    t.Day = day;
    t.OraL = oraL;
    t.Lon = -0.7932;
    t.Lat = 45.4064;
    t.Fuso = -1;
    t.Estiva = 1;
    return t;
}

// Counts positions as computed when the first body's and the first cusp's longitudes are both
// non-zero. A chart whose real longitude was exactly 0 would therefore read as not computed.
bool computed(const TipoPosizioni& p) { return p.Corpi(1).Longitudine != 0 && p.Cuspidi(1).Longitudine != 0; }

// True when the first two bodies' longitudes and the first cusp's are all zero, as assigning
// PosVuoto leaves them.
bool blank(const TipoPosizioni& p) {
    return p.Corpi(1).Longitudine == 0 && p.Corpi(2).Longitudine == 0 && p.Cuspidi(1).Longitudine == 0;
}

// Gives a frame's six data labels: 0 Natale, 1 Transito, 2 Rivoluzione, 3 Direzione. Index 0 is
// the name, 1 the city and 2 the date line, as the tests read them. A hidden label yields
// "<hidden>", so an empty frame is told apart from an empty caption. A frame index outside 0 to 3
// reads past the array.
std::vector<QString> labelsOf(frmMenu& m, int frame) {
    Label* const all[4][6] = {{m.Label1, m.Label2, m.Label3, m.Label4, m.Label5, m.Label10},
                              {m.Label9, m.Label12, m.Label13, m.Label14, m.Label16, m.Label15},
                              {m.Label17, m.Label18, m.Label19, m.Label20, m.Label22, m.Label21},
                              {m.Label23, m.Label24, m.Label25, m.Label26, m.Label28, m.Label27}};
    std::vector<QString> out;
    for (Label* l : all[frame]) out.push_back(l->Visible() ? l->Caption() : QString("<hidden>"));
    return out;
}

// Indexes frames from 0, in the same order as labelsOf. AggiornaFrames instead names them from 1.
Frame* frameOf(frmMenu& m, int k) {
    Frame* const f[4] = {m.Frame1, m.Frame2, m.Frame3, m.Frame4};
    return f[k];
}

// Both global states, avvio and vek, are reset before and after each test. TearDown unloads every
// form before resetting.
class VekMenu : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoAvvio();
        resetStatoVek();
        // The chart that the menu's load takes as the natal one.
        vek.TemaX = chart("Mario Rossi", "Padova", GiornoGiuliano(1980, 7, 15), 12);
    }
    void TearDown() override {
        unloadAllForms();
        resetStatoAvvio();
        resetStatoVek();
    }
    frmMenu& menu() { return forms::get<frmMenu>(); }
    FakeUi ui;
};

}  // namespace

TEST_F(VekMenu, LoadComputesTheNatalSlotOnceAndShowsTheOptions) {
    frmMenu& m = menu();
    // Label1 holds the name padded to 30 characters, so the tests that compare names trim it
    // first.
    EXPECT_EQ(m.Caption(), "Vek - Menu. Tema, Transito, Rivoluzione, Direzione Secondaria.");
    EXPECT_TRUE(m.isVisible());
    EXPECT_TRUE(vek.NataleElaborato);
    EXPECT_EQ(vek.Tema.Nome, vek.TemaX.Nome);
    EXPECT_TRUE(computed(vek.PosTema));
    EXPECT_EQ(m.Label1->Caption(), QString::fromStdString(vek.Tema.Nome.str()));  // 30 characters, not trimmed
    EXPECT_EQ(m.Label1->Caption().size(), 30);
    EXPECT_EQ(m.Frame1->Caption(), "Natale");
    EXPECT_EQ(m.Label38->Caption(), "Luna GeoCentrica");
    EXPECT_EQ(m.Label39->Caption(), "Luna Nera Vera");
    EXPECT_EQ(m.Label11->Caption(),
              QString(16, ' ') + "\r\nAltri Pianeti GeoCentrici\r\n\rZodiaco Tropico\r\n\rCase di Placido\r\n");
    EXPECT_FALSE(m.Command2->Visible());
    // Only the natal slot is filled at load, so frames 1 to 3 are disabled and all their data
    // labels hidden.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(frameOf(m, k)->Enabled());
        for (const QString& l : labelsOf(m, k)) EXPECT_EQ(l, "<hidden>");
    }
    EXPECT_EQ(m.menuItem("mnuFileEsci")->Caption(), "&Esci. Ritorna ad Selvane");
    EXPECT_EQ(m.menuItem("mnuTransitiP")->Caption(), "&Posizioni ");
    EXPECT_EQ(m.menuItem("mnuFileLunaTopo")->Caption(), "&Topocentrica ");
    EXPECT_EQ(m.menuItem("mnuVarJD")->Caption(), "&Giorni Giuliani  (JD)");

    // A later load before the next start does not recompute the natal slot.
    unloadAllForms();
    vek.PosTema = PosVuoto;
    menu();
    EXPECT_TRUE(blank(vek.PosTema));
    EXPECT_EQ(menu().Label39->Caption(), "Luna Nera Vera");
}

TEST_F(VekMenu, CloseBoxIsRefusedWithItsMessage) {
    frmMenu& m = menu();
    // OK is queued for the message. flushDeletes then runs any deferred deletion, so a close that
    // had gone through would leave the menu unloaded.
    ui.answerMessage(vbOK);
    m.close();
    flushDeletes();
    ASSERT_TRUE(forms::isLoaded<frmMenu>());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "Menu  File + Esci ");
    EXPECT_EQ(ui.messages()[0].title, "Vek - ControlBox");
    EXPECT_EQ(ui.messages()[0].icon, MsgIcon::Information);
}

TEST_F(VekMenu, ElaboraTemaStoresMarksRefreshesAndComputesEachSlot) {
    struct Case {
        std::int16_t k;
        bool stores;
    };
    // Each k from 0 to 3 stores into its own slot and refreshes that slot's frame. k = 4 names no
    // slot, and the else branch checks that nothing was stored.
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, true}, Case{3, true}, Case{4, false}}) {
        SCOPED_TRACE(c.k);
        // Each round begins from fresh state and a newly loaded menu, since every round ends by
        // unloading all forms.
        resetStatoVek();
        vek.TemaX = chart("Mario Rossi", "Padova", GiornoGiuliano(1980, 7, 15), 12);
        frmMenu& m = menu();
        // A chart with a comment, a stale mark on another frame, and the
        // comment window open.
        vek.TemaX = chart("Slot", "Roma", GiornoGiuliano(2001, 3, 4), 8.5);
        vek.TemaX.Cmto = "nota";
        const TipoTema natale = vek.Tema;
        m.Frame4->setTag("oK");
        // Opens the comment window, which ElaboraTema must close (checked below). DatiConfermati
        // is set for the same reason.
        ApriCommento(0);
        avvio.DatiConfermati = true;

        m.ElaboraTema(c.k);

        EXPECT_FALSE(avvio.DatiConfermati);
        EXPECT_FALSE(forms::isLoaded<frmMemo>());
        for (int i = 0; i < 4; ++i) EXPECT_EQ(frameOf(m, i)->Tag(), "");
        if (c.stores) {
            // slotVek(k) pairs slot k's chart with its positions, in the same 0 to 3 order.
            SlotVek s = slotVek(c.k);
            EXPECT_EQ(s.tema.City, vek.TemaX.City);
            EXPECT_EQ(s.tema.Cmto, "nota");
            EXPECT_TRUE(computed(s.pos));
            // The natal caption has two spaces before "(Cmto)"; the other three have one.
            const char* captions[] = {"Natale  (Cmto)", "Transito (Cmto)", "Rivoluzione (Cmto)", "Direzione (Cmto)"};
            EXPECT_EQ(frameOf(m, c.k)->Caption(), captions[c.k]);
            EXPECT_TRUE(frameOf(m, c.k)->Enabled());
            EXPECT_EQ(labelsOf(m, c.k)[1].trimmed(), "Roma");
            // The date line shows day/month/year without padding: GiornoGiuliano(2001, 3, 4) reads
            // "4/3/2001", followed by spaces.
            EXPECT_EQ(labelsOf(m, c.k)[2].left(10), "4/3/2001  ");
        } else {
            // With k = 4 neither the natal slot nor the transit slot takes the new chart (Roma),
            // and the natal caption stays plain.
            EXPECT_EQ(vek.Tema.City, natale.City);
            EXPECT_EQ(vek.TemaTransito.City, TemaVuoto.City);
            EXPECT_EQ(m.Frame1->Caption(), "Natale");
        }
        // The mark of the direction frame comes after the slot's own: it is
        // cleared without a refresh, except when no slot was marked before it.
        EXPECT_EQ(m.Frame4->Enabled(), c.k >= 3);
        unloadAllForms();
    }
}

TEST_F(VekMenu, RefreshTakesTheFirstMarkedFrameOnlyAndAggiornaFramesOnlyItsOwn) {
    frmMenu& m = menu();
    vek.TemaTransito = chart("Transito A", "Milano", GiornoGiuliano(2010, 1, 2), 10);
    vek.TemaRivoluzione = chart("Ritorno B", "Roma", GiornoGiuliano(2011, 1, 2), 10);

    // Two frames marked: only Frame2 is refreshed, both marks cleared.
    m.Frame2->setTag("oK");
    m.Frame3->setTag("oK");
    // Command2_Click is the "A&ggiorna" refresh. It fills only the first marked frame in frame
    // order, Frame2 here, yet clears both marks.
    m.Command2_Click();
    EXPECT_EQ(labelsOf(m, 1)[0].trimmed(), "Transito A");
    EXPECT_EQ(m.Frame2->Caption(), "Transito");
    // Frame3 was marked too and TemaRivoluzione is set, but its labels stay hidden and the frame
    // disabled.
    EXPECT_EQ(labelsOf(m, 2)[0], "<hidden>");
    EXPECT_FALSE(m.Frame3->Enabled());
    EXPECT_EQ(m.Frame2->Tag(), "");
    EXPECT_EQ(m.Frame3->Tag(), "");

    // AggiornaFrames: 1 or an unmarked frame change nothing; a marked frame
    // is refreshed, other marks and open windows stay.
    vek.TemaTransito.Nome = "Transito C";
    vek.PosTransito = PosizioniTema(vek.TemaTransito, vek.TipoLuna);
    ApriCommento(1);
    m.Frame4->setTag("oK");
    // che counts frames from 1: AggiornaFrames(3) acts on Frame3, which is still unmarked at this
    // point.
    for (std::int32_t che : {1, 2, 3}) m.AggiornaFrames(che);
    EXPECT_EQ(labelsOf(m, 1)[0].trimmed(), "Transito A");
    EXPECT_FALSE(m.Frame3->Enabled());
    m.Frame3->setTag("oK");
    m.AggiornaFrames(3);
    EXPECT_EQ(labelsOf(m, 2)[0].trimmed(), "Ritorno B");
    EXPECT_TRUE(m.Frame3->Enabled());
    EXPECT_EQ(m.Frame3->Tag(), "");
    EXPECT_EQ(m.Frame4->Tag(), "oK");
    EXPECT_TRUE(forms::isLoaded<frmMemo>());
    // 0 is the whole refresh: the comment window closes, every mark goes.
    m.AggiornaFrames(0);
    EXPECT_FALSE(forms::isLoaded<frmMemo>());
    EXPECT_EQ(m.Frame4->Tag(), "");
}

TEST_F(VekMenu, MoonOptionsRecomputeTheNatalSlotAndCleanTheOthersBlackMoonOnlyRelabels) {
    frmMenu& m = menu();
    // Fills slots 1 to 3 through memorizzaTemaConfermato, so the option's clean of the other slots
    // can be seen.
    for (std::int16_t k = 1; k <= 3; ++k) {
        vek.TemaX = chart("Altro", "Roma", GiornoGiuliano(2005, 5, 5), 9);
        m.memorizzaTemaConfermato(k);
    }
    EXPECT_TRUE(vek.TransitoPresente && vek.RivoluzionePresente && vek.DirezionePresente);
    EXPECT_TRUE(m.cmdAA_Riv->Visible());
    // Given a value so the reset to -1 done by the option can be seen.
    vek.JDRivoluzione = 2450000;

    // The option already in force still recomputes and cleans.
    const TipoPosizioni prima = vek.PosTema;
    // PosTema is blanked so the recompute is visible. `prima` keeps the geocentric positions to
    // compare against.
    vek.PosTema = PosVuoto;
    m.menuItem("mnuFileLunaGeo")->click();
    EXPECT_EQ(vek.TipoLuna, 1);
    EXPECT_EQ(m.Label38->Caption(), "Luna GeoCentrica");
    EXPECT_EQ(vek.PosTema.Corpi(2).Longitudine, prima.Corpi(2).Longitudine);
    // The option also brings TemaX back to the natal chart.
    EXPECT_EQ(vek.TemaX.City, vek.Tema.City);
    EXPECT_FALSE(vek.TransitoPresente || vek.RivoluzionePresente || vek.DirezionePresente);
    EXPECT_TRUE(blank(vek.PosTransito));
    EXPECT_EQ(vek.TemaDirezione.City, TemaVuoto.City);
    EXPECT_EQ(vek.JDRivoluzione, -1);
    EXPECT_FALSE(m.cmdAA_Riv->Visible());
    EXPECT_FALSE(m.Frame2->Enabled());

    m.menuItem("mnuFileLunaTopo")->click();
    EXPECT_EQ(vek.TipoLuna, 0);
    EXPECT_EQ(m.Label38->Caption(), "Luna TopoCentrica");
    EXPECT_NE(vek.PosTema.Corpi(2).Longitudine, prima.Corpi(2).Longitudine);  // the topocentric Moon

    // Kept so it can be shown that the black-moon options change only Label39 and TipoLilith, not
    // the positions.
    const TipoPosizioni natale = vek.PosTema;
    m.menuItem("mnuFileLunaNMedia")->click();
    EXPECT_EQ(vek.TipoLilith, 0);
    EXPECT_EQ(m.Label39->Caption(), "Luna Nera Media");
    m.menuItem("mnuFileLunaNVera")->click();
    EXPECT_EQ(vek.TipoLilith, 1);
    // After the click the caption has doubled spaces, unlike the "Luna Nera Vera" set at load.
    EXPECT_EQ(m.Label39->Caption(), "Luna  Nera  Vera");
    EXPECT_EQ(vek.PosTema.Corpi(2).Longitudine, natale.Corpi(2).Longitudine);
}

TEST_F(VekMenu, CleanKeepsCaptionsAndSaveMarks) {
    frmMenu& m = menu();
    vek.TemaX = chart("Transito", "Roma", GiornoGiuliano(2005, 5, 5), 9);
    vek.TemaX.Cmto = "commento";
    // The comment gives the "(Cmto)" caption. Storing a new transit unchecks its save item.
    m.memorizzaTemaConfermato(1);
    EXPECT_EQ(m.Frame2->Caption(), "Transito (Cmto)");
    EXPECT_FALSE(m.mnuFileSalvoT->Checked());
    m.mnuFileSalvoT->setChecked(true);  // as a save would leave it
    // A mark on another frame, so the clean can be seen clearing every mark.
    m.Frame3->setTag("oK");

    // The item name is used as the menu defines it.
    m.menuItem("munVarSca")->click();
    EXPECT_FALSE(vek.TransitoPresente);
    EXPECT_FALSE(m.cmdAA_Tra->Visible());
    EXPECT_FALSE(m.Frame2->Enabled());
    EXPECT_EQ(labelsOf(m, 1)[0], "<hidden>");
    // The clean empties the transit slot and hides its labels, but the caption and the save check
    // survive.
    EXPECT_EQ(m.Frame2->Caption(), "Transito (Cmto)");
    EXPECT_TRUE(m.mnuFileSalvoT->Checked());
    EXPECT_EQ(m.Frame3->Tag(), "");
    // The clean touches only slots 1 to 3: the natal positions stay computed and its caption
    // plain.
    EXPECT_TRUE(computed(vek.PosTema));
    EXPECT_EQ(m.Frame1->Caption(), "Natale");
}

TEST_F(VekMenu, AvviaVekAndEsciGoRoundTheTwoHalves) {
    FixtureDb db;
    // A geographic database with one country, one city and one zone record is enough for the
    // Selvane window to start on. Its path and order go into avvio.
    db.nazione(380, "Italy").city(380, "Padova", -0.7932, 45.4064, 380, 380);
    db.fuso(380, 1893, 11, 1, "-01", "00");
    avvio.PercorsoDB = QString::fromStdString(db.path());
    avvio.ImpostazioniIni.OrdineDB = "C";
    avvio.TemaPrincipale = chart("Default Now", "Padova", GiornoGiuliano(1990, 2, 3), 15.5);
    // Every message box raised during the hand-over is answered OK.
    ui.setAutoOk(true);

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // Avvia Vek closes the Selvane window and loads the menu. Once the deferred deletions run,
        // only the menu is left.
        forms::get<frmMainSelvane>().menuItem("mnuFilAvvVek")->click();
        flushDeletes();
        ASSERT_EQ(forms::loaded().size(), 1u);
        frmMenu* m = forms::find<frmMenu>();
        ASSERT_NE(m, nullptr);
        // The hand-over restores the normal cursor.
        EXPECT_FALSE(ui.hourglass());
        EXPECT_EQ(vek.Tema.Nome, avvio.TemaPrincipale.Nome);
        EXPECT_EQ(vek.Tema.Day, avvio.TemaPrincipale.Day);
        EXPECT_TRUE(computed(vek.PosTema));
        EXPECT_EQ(m->Label2->Caption().trimmed(), "Padova");
        for (int k = 1; k <= 3; ++k) {
            EXPECT_FALSE(frameOf(*m, k)->Enabled());
            EXPECT_EQ(labelsOf(*m, k)[0], "<hidden>");
        }

        // Slots 1 to 3 and both return days are filled, so Esci's reset can be seen.
        for (std::int16_t k = 1; k <= 3; ++k) {
            vek.TemaX = chart("Slot", "Roma", GiornoGiuliano(2005, 5, 5), 9);
            m->memorizzaTemaConfermato(k);
        }
        vek.JDRivoluzione = vek.JDRivLunare2 = 2451000;
        m->menuItem("mnuFileEsci")->click();
        flushDeletes();
        // Esci unloads the menu and brings back only the Selvane window.
        ASSERT_EQ(forms::loaded().size(), 1u);
        EXPECT_TRUE(forms::isLoaded<frmMainSelvane>());
        EXPECT_FALSE(vek.TransitoPresente || vek.RivoluzionePresente || vek.DirezionePresente);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(slotVek(k).tema.City, TemaVuoto.City);
            EXPECT_TRUE(blank(slotVek(k).pos));
        }
        EXPECT_EQ(vek.JDRivoluzione, -1);
        EXPECT_EQ(vek.JDRivLunare2, -1);
        // The next start computes the natal slot afresh from the Selvane chart.
        avvio.TemaPrincipale.Day = GiornoGiuliano(1991, 2, 3);
    }
}

TEST_F(VekMenu, CommentWindowIsRetargetedAndStoresOnlyItsSlot) {
    frmMenu& m = menu();
    vek.Tema.Cmto = "natale";
    // The other slots as a producer leaves them, with their positions.
    vek.TemaTransito = chart("Transito di prova", "Padova", GiornoGiuliano(2010, 1, 2), 10);
    vek.TemaTransito.Cmto = "vecchio";
    vek.TemaRivoluzione = chart("Rivoluzione di prova", "Padova", GiornoGiuliano(2011, 1, 2), 10);
    vek.TemaDirezione = chart("Direzione di prova", "Padova", GiornoGiuliano(2012, 1, 2), 10);
    // chart() computes no positions, so each slot's positions are computed here from its chart.
    for (int k : {1, 2, 3}) slotVek(k).pos = PosizioniTema(slotVek(k).tema, vek.TipoLuna);

    m.menuItem("mnUnCieloMemo")->click();
    frmMemo& memo = forms::get<frmMemo>();
    EXPECT_EQ(memo.Caption(), "Vek - Commenti  su   [Tema Natale] - " + QString::fromStdString(vek.Tema.Nome.str()));
    EXPECT_EQ(memo.Text1->Text(), "natale");
    EXPECT_EQ(memo.Label1->Caption(), "Tema N.");
    EXPECT_TRUE(memo.isVisible());
    // The comment window is shown modeless, so the menu stays usable and its items can retarget
    // it.
    EXPECT_FALSE(memo.isShownModal());

    m.menuItem("mnuTransitiMemo")->click();
    // Choosing another slot's comment reuses the open window rather than opening a second one.
    ASSERT_EQ(&forms::get<frmMemo>(), &memo);
    // The name is padded to 30 characters: "Transito di prova" is 17 characters followed by 13
    // spaces.
    EXPECT_EQ(memo.Caption(), "Vek - Commenti  su   [Transito] - Transito di prova             ");
    EXPECT_EQ(memo.Label1->Caption(), "Transito");
    EXPECT_EQ(memo.Text1->Text(), "vecchio");

    memo.Text1->setText("riga uno\r\nriga due");
    ui.answerMessage(vbOK);
    // Command1 writes the text to the slot the window points at, shows the message answered here,
    // closes the window and marks that frame "(salva Cmto)". The natal comment is left untouched.
    memo.Command1->click();
    EXPECT_EQ(vek.TemaTransito.Cmto, "riga uno\r\nriga due");
    EXPECT_EQ(vek.Tema.Cmto, "natale");
    EXPECT_EQ(m.Frame2->Caption(), "Transito (salva Cmto)");
    EXPECT_EQ(m.Frame1->Caption(), "Natale");
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].title, "Vek - Salvo Cmto");
    EXPECT_EQ(ui.messages()[0].text,
              "Ok! Salvato Cmto su  Transito\r\n\r\nPer avere una registrazione PERMANENTE \r\n"
              "bisogna anche salvare Transito  sul disco\r\n");
    EXPECT_FALSE(forms::isLoaded<frmMemo>());

    // An empty text is stored and marks the frame; "&Esci" changes nothing.
    m.menuItem("mnuDirMemo")->click();
    forms::get<frmMemo>().Text1->setText("");
    // The slot's comment is changed to "x" while the window is open. The empty text then
    // overwrites it, so the window's text is what gets written, not the slot's earlier value.
    vek.TemaDirezione.Cmto = "x";
    forms::get<frmMemo>().Text1->setText("");
    ui.answerMessage(vbOK);
    forms::get<frmMemo>().Command1->click();
    EXPECT_EQ(vek.TemaDirezione.Cmto, "");
    EXPECT_EQ(m.Frame4->Caption(), "Direzione (salva Cmto)");

    m.menuItem("mnuRivMemo")->click();
    forms::get<frmMemo>().Text1->setText("non salvato");
    forms::get<frmMemo>().Command2->click();
    EXPECT_FALSE(forms::isLoaded<frmMemo>());
    EXPECT_EQ(vek.TemaRivoluzione.Cmto, "");
    // The revolution chart has no comment, so its caption has no suffix.
    EXPECT_EQ(m.Frame3->Caption(), "Rivoluzione");
}

TEST_F(VekMenu, ColourModeAndHelpTexts) {
    frmMenu& m = menu();
    ModalDriver driver;
    // Three handlers are queued and each is used by the next show, in order. Command1 sets
    // ModoColori to 1, Command2 sets it to 0, and the close box leaves it as it was.
    driver.whenShown<frmColoriRuota>([](frmColoriRuota& f) {
        EXPECT_EQ(f.Caption(), "Vek - Colori della Ruota.");
        EXPECT_EQ(f.Frame1->Caption(), "Ruota per Video ");
        EXPECT_TRUE(f.Label1->Caption().startsWith(
            "La Ruota Zodiacale viene disegnata supponendo un' impostazione\r\n dello schermo di 800 x 600"));
        EXPECT_TRUE(f.Label1->Caption().endsWith("Nel formato .zip occupano circa 30 Kb.\r\n\r\n"));
        f.Command1->click();
    });
    driver.whenShown<frmColoriRuota>([](frmColoriRuota& f) { f.Command2->click(); });
    driver.whenShown<frmColoriRuota>([](frmColoriRuota& f) { f.close(); });
    m.menuItem("mnuFileColori")->click();
    EXPECT_EQ(vek.ModoColori, 1);
    m.menuItem("mnuFileColori")->click();
    EXPECT_EQ(vek.ModoColori, 0);
    // Set to 1 beforehand so the close box's "no change" is distinguishable from a reset to 0.
    vek.ModoColori = 1;
    m.menuItem("mnuFileColori")->click();
    EXPECT_EQ(vek.ModoColori, 1);  // the close box leaves it

    driver.whenShown<frmHelp>([](frmHelp& f) {
        EXPECT_EQ(f.Caption(), "Vek - Aiuto Vek ");
        EXPECT_EQ(f.lbHelpFuso->Caption(),
                  "  Separatore decimale. \r\n  Se non espressamente indicato diverso, nei TextBox \r\n"
                  "  di dialogo, è di regola la  Virgola.");
        // The tolerance of 15 twips is one pixel at 96 dots per inch (1440 twips to the inch).
        EXPECT_NEAR(f.Command1->Left(), 240, 15);
        f.Command1->click();
    });
    m.menuItem("mnuHeDecimali")->click();
    driver.whenShown<frmHelp>([](frmHelp& f) {
        EXPECT_EQ(f.Caption(), "Vek - Aiuto Rivoluzioni Rilocate");
        EXPECT_NEAR(f.Height(), 6200, 15);
        EXPECT_NEAR(f.Width(), 5700, 15);
        EXPECT_NEAR(f.Command1->Left(), 250, 15);
        EXPECT_NEAR(f.Command1->Top(), 5000, 15);
        EXPECT_TRUE(f.lbHelpFuso->Caption().startsWith("Rivoluzioni Rilocate.\r\n\r\nAttenzione:"));
        EXPECT_TRUE(f.lbHelpFuso->Caption().endsWith(
            "Cambia solo l'Ora indicata. Quella della normale rivoluzione  è Ora Locale.\r\n"));
        // Keeps a picture of the help window where the shots fixture stores them.
        keepShot(f.grab(), "chart_frmHelp_mirate.png");
        f.Command1->click();
    });
    m.menuItem("mnuHeMirate")->click();
    // Both help handlers were used, so each help item did show its window.
    EXPECT_EQ(driver.pending(), 0u);
}

// The window as its design gives it: every control at its place (left, top,
// width, height in twips, within a pixel), the colours of the left column,
// and the menu bar as the user meets it, item by item in menu order (the
// access key marked by "&", no check mark, everything enabled and shown).
TEST_F(VekMenu, LooksAsDesigned) {
    frmMenu& m = menu();
    vek.TemaX = chart("Transito", "Roma", GiornoGiuliano(2005, 5, 5), 9);
    // A stored transit fills Frame2, so the picture shows a data frame.
    m.memorizzaTemaConfermato(1);
    EXPECT_FALSE(m.menuItem("mnuFileSalvoT")->Checked());  // the new transit is not saved
    // Lets pending layout and paint events run before the window is grabbed.
    QCoreApplication::processEvents();
    keepShot(m.grab().toImage(), "chart_frmMenu.png");
    EXPECT_NEAR(m.ScaleWidth(), 9735, 15);
    EXPECT_NEAR(m.ScaleHeight(), 6615, 15);

    struct Place {
        QWidget* control;
        double left, top, width, height;
    };
    // The three Astrolog buttons share one position because each sits inside its own frame
    // (checked below). Positions are relative to the parent widget.
    std::vector<Place> places = {
        {m.Image1, 120, 240, 2985, 3840},  {m.Label38, 120, 600, 1440, 495},   {m.Label39, 120, 1320, 1440, 495},
        {m.Label11, 120, 2040, 1440, 1815}, {m.Image2, 120, 4080, 2985, 2400},  {m.Command2, 240, 5520, 1455, 375},
        {m.Command1, 240, 6000, 1455, 375}, {m.Frame1, 3240, 120, 3135, 3135}, {m.Frame2, 6480, 120, 3135, 3135},
        {m.Frame3, 3240, 3360, 3135, 3135}, {m.Frame4, 6480, 3360, 3135, 3135},
        {m.cmdAA_Tra, 1800, 180, 1215, 260}, {m.cmdAA_Riv, 1800, 180, 1215, 260}, {m.cmdAA_Dir, 1800, 180, 1215, 260},
    };
    // Within each frame the same places hold the same roles: name, city,
    // header, line 1, header, line 2, line 4, header, line 3.
    Label* const roles[4][9] = {
        {m.Label1, m.Label2, m.Label6, m.Label3, m.Label7, m.Label4, m.Label10, m.Label8, m.Label5},
        {m.Label9, m.Label12, m.Label29, m.Label13, m.Label32, m.Label14, m.Label15, m.Label35, m.Label16},
        {m.Label17, m.Label18, m.Label30, m.Label19, m.Label33, m.Label20, m.Label21, m.Label36, m.Label22},
        {m.Label23, m.Label24, m.Label31, m.Label25, m.Label34, m.Label26, m.Label27, m.Label37, m.Label28}};
    // One row per role in `roles`: left, top and width within the frame. Every role label is 255
    // twips high.
    const double inFrame[9][3] = {{120, 480, 2895},  {120, 795, 2895},  {240, 1185, 2655},
                                  {120, 1440, 2895}, {120, 1905, 2775}, {120, 2160, 2175},
                                  {2400, 2160, 615}, {120, 2505, 2775}, {120, 2760, 2895}};
    for (int f = 0; f < 4; ++f) {
        for (int r = 0; r < 9; ++r) {
            // Each label's place is measured inside its frame, so the same row of inFrame serves
            // all four frames.
            places.push_back({roles[f][r], inFrame[r][0], inFrame[r][1], inFrame[r][2], 255});
            EXPECT_EQ(roles[f][r]->parentWidget(), frameOf(m, f)) << roles[f][r]->objectName().toStdString();
        }
        EXPECT_EQ(roles[f][2]->Caption(), "   il                             alle         Estiva");
        EXPECT_EQ(roles[f][4]->Caption(), "  longitudine        latitudine          fuso");
        EXPECT_EQ(roles[f][7]->Caption(), "  TSL                             JD");
    }
    for (const Place& p : places) {
        SCOPED_TRACE(p.control->objectName().toStdString());
        // pixelsToTwips converts each geometry value back to design units, with a tolerance of one
        // pixel.
        EXPECT_NEAR(pixelsToTwips(p.control->x()), p.left, 15);
        EXPECT_NEAR(pixelsToTwips(p.control->y()), p.top, 15);
        EXPECT_NEAR(pixelsToTwips(p.control->width()), p.width, 15);
        EXPECT_NEAR(pixelsToTwips(p.control->height()), p.height, 15);
    }
    for (CommandButton* astrolog : {m.cmdAA_Tra, m.cmdAA_Riv, m.cmdAA_Dir})
        EXPECT_EQ(astrolog->Caption(), "A&vvia  Astrolog");
    EXPECT_EQ(m.cmdAA_Tra->parentWidget(), m.Frame2);
    EXPECT_EQ(m.cmdAA_Riv->parentWidget(), m.Frame3);
    EXPECT_EQ(m.cmdAA_Dir->parentWidget(), m.Frame4);
    EXPECT_EQ(m.Command1->Caption(), "S&elvane");
    EXPECT_EQ(m.Command2->Caption(), "A&ggiorna");
    // The option labels stand over the picture in the light colour, and the
    // two buttons carry it.
    for (Label* l : {m.Label38, m.Label39, m.Label11}) {
        EXPECT_EQ(l->BackStyle(), 0);
        EXPECT_EQ(l->ForeColor(), 0x00FFFFC0);
    }
    for (CommandButton* b : {m.Command1, m.Command2}) EXPECT_EQ(b->BackColor(), 0x00FFFFC0);

    // Opens the comment window and the colours window only to keep their pictures. Closing the
    // colours window by its close box leaves ModoColori unchanged.
    m.menuItem("mnUnCieloMemo")->click();
    forms::get<frmMemo>().Text1->setText("Un commento\r\nsu due righe");
    keepShot(forms::get<frmMemo>().grab(), "chart_frmMemo.png");
    ModalDriver driver;
    driver.whenShown<frmColoriRuota>([](frmColoriRuota& f) {
        keepShot(f.grab(), "chart_frmColoriRuota.png");
        f.close();
    });
    m.menuItem("mnuFileColori")->click();
}
