// The five tool windows: opening, their buttons on the cases they are
// known by, refusals of boxes that hold no number, and how they look.
#include <QCoreApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "1_calc/Numbers.h"
#include "7_events/TemaDiProva.h"
#include "7_events/DeltaT.h"
#include "7_events/frmEclEqu_Vek.h"
#include "7_events/frmElaJD.h"
#include "7_events/frmEqT_Vek.h"
#include "7_events/frmFormatiNum.h"
#include "7_events/frmInSegni.h"
#include "7_events/frmTE_TU_Vek.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/Keys.h"
#include "fixtures/Shots.h"
#include "fixtures/UserClick.h"

using orvandi::testing::keepShot;

using namespace orvandi;
using orvandi::testing::FakeUi;
using orvandi::testing::typeText;

namespace {

class Strumenti : public ::testing::Test {
protected:
    void SetUp() override { orvandi::testing::temaNataleDiProva(); }
    void TearDown() override {
        orvandi::testing::unloadAllForms();
        resetStatoVek();
    }
};

template <typename F>
F& apri() {
    F& f = forms::get<F>();
    f.Show();
    QCoreApplication::processEvents();
    return f;
}

void salva(Form& f, const char* file) {
    QCoreApplication::processEvents();
    keepShot(f.grab(), file);
}

QString data(const frmElaJD& f) {
    return f.Text1->Text() + "/" + f.Text2->Text() + "/" + f.Text3->Text() + " " + f.Text4->Text() + " " +
           f.Text5->Text() + " " + f.Text11->Text();
}

void scriviData(frmElaJD& f, const char* g, const char* m, const char* a, const char* h, const char* mn,
                const char* s) {
    f.Text1->setText(g);
    f.Text2->setText(m);
    f.Text3->setText(a);
    f.Text4->setText(h);
    f.Text5->setText(mn);
    f.Text11->setText(s);
}

}  // namespace

TEST_F(Strumenti, JulianDaysOfTheSlotsTypedMomentsAndBack) {
    frmElaJD& f = apri<frmElaJD>();
    EXPECT_EQ(f.Caption(), "Vek - Elaborazioni di Giorni Giuliani (JD)");
    EXPECT_FALSE(f.isShownModal());
    // The natal chart is shown and becomes the working record.
    EXPECT_EQ(data(f), "17/5/1960 10 30 0,0");
    EXPECT_EQ(f.List1->ListIndex(), 0);
    EXPECT_EQ(f.Text6->Text(), "1");
    EXPECT_EQ(f.List2->ListIndex(), 0);  // East
    EXPECT_EQ(f.Text7->Text().toStdString(), generalNumber(vek.Tema.giornoGiulianoUT()));
    EXPECT_EQ(vek.TemaX.Nome.str(), vek.Tema.Nome.str());
    for (CommandButton* b : {f.Command5, f.Command6, f.Command7, f.Command8, f.Command10}) EXPECT_FALSE(b->Enabled());
    EXPECT_FALSE(f.Label9->isEnabled());
    EXPECT_FALSE(f.Command14->Visible());

    // 26/10/1998 0:00:00 in zone 0 and back.
    scriviData(f, "26", "10", "1998", "0", "0", "0");
    f.Text6->setText("0");
    f.List2->setListIndex(1);
    f.Command12->click();
    EXPECT_EQ(f.Text7->Text(), "2451112,5");
    EXPECT_EQ(vek.TemaX.Fuso, 0);
    scriviData(f, "", "", "", "", "", "");
    f.Command13->click();
    EXPECT_EQ(data(f), "26/10/1998 0 0 0,0");
    f.Text7->setText("2451113,25");
    f.Command13->click();
    EXPECT_EQ(data(f), "26/10/1998 18 0 0,0");
    // A Julian day whose time comes back a hair below the minute.
    f.Text7->setText("2451545,3");
    f.Command13->click();
    EXPECT_EQ(data(f), "1/1/2000 19 12 0,0");
    salva(f, "frmElaJD_jd_al_minuto.png");

    // A slot shown with its time past midnight: on its local date.
    vek.TemaTransito.Day = GiornoGiuliano(2004, 2, 29);
    vek.TemaTransito.OraL = 24.5;
    f.Command2->click();
    EXPECT_EQ(data(f), "1/3/2004 0 30 0,0");
    const QString jd = f.Text7->Text();
    f.Command12->click();
    EXPECT_EQ(f.Text7->Text(), jd);
    f.Command3->click();  // a slot never filled
    EXPECT_EQ(f.Text7->Text(), "0");
    salva(f, "events_frmElaJD.png");
    f.Command11->click();
    EXPECT_FALSE(forms::isLoaded<frmElaJD>());
}

TEST_F(Strumenti, ZonesInHoursOrTheLongitudeAndTheWindowsOwnChart) {
    frmElaJD& f = apri<frmElaJD>();
    // 5.5 hours East: "99" and EST; Aggiorna takes the longitude, East.
    vek.TemaDirezione = vek.Tema;
    vek.TemaDirezione.Fuso = -5.5;
    vek.TemaDirezione.Lon = -5.1;
    f.Command4->click();
    EXPECT_EQ(f.Text6->Text(), "99");
    EXPECT_EQ(f.List2->ListIndex(), 0);
    f.Command12->click();
    EXPECT_EQ(vek.TemaX.Fuso, -5.1);
    // 99 East at 0.5 hours West: -0.5 for Aggiorna, +0.5 stored in Nuovo.
    vek.TemaDirezione.Lon = 0.5;
    f.Command4->click();
    f.Command12->click();
    EXPECT_EQ(vek.TemaX.Fuso, -0.5);
    EXPECT_EQ(f.Command9->Caption(), "N&uovo - vuoto");
    f.Command15->click();
    EXPECT_EQ(f.Command9->Caption(), "N&uovo");
    EXPECT_EQ(f.TemaNuovo.Fuso, 0.5);
    EXPECT_EQ(f.TemaNuovo.Nome.str().substr(0, 8), "Nuovo JD");
    f.Command1->click();
    f.Command9->click();
    EXPECT_EQ(vek.TemaX.City.str().substr(0, 13), "City di Nuovo");
    // No summer hour chosen: the record keeps its own.
    vek.TemaX.Estiva = 2;
    f.List1->setListIndex(-1);
    f.Command12->click();
    EXPECT_EQ(vek.TemaX.Estiva, 2);
}

TEST_F(Strumenti, SumsOfJulianDays) {
    frmElaJD& f = apri<frmElaJD>();
    // No operator yet: the result is 0, and typing "+" afterwards changes
    // nothing until the operand changes.
    f.Text9->setText("10");
    EXPECT_EQ(f.Text10->Text(), "0");
    f.Text8->setText("+");
    EXPECT_EQ(f.Text10->Text(), "0");
    for (CommandButton* b : {f.Command5, f.Command6, f.Command7, f.Command8, f.Command10}) EXPECT_TRUE(b->Enabled());
    EXPECT_TRUE(f.Label9->isEnabled());
    f.Text8->setText("x");  // nothing disables them again
    EXPECT_TRUE(f.Command5->Enabled());
    f.Text8->setText("+");
    f.Text7->setText("2451112,5");
    f.Text9->setText("10,25");
    EXPECT_EQ(f.Text10->Text(), "2451122,75");
    // The natal chart's zone is one hour East: 7 h on 5 November.
    EXPECT_TRUE(f.Label10->Caption().startsWith("5/11/1998       7:0:0        0       "));
    EXPECT_TRUE(f.Label10->Caption().endsWith("1    E"));
    EXPECT_EQ(vek.TemaAspetti.Day, GiornoGiuliano(1998, 11, 5));
    f.Text8->setText("-");
    f.Command5->click();
    EXPECT_EQ(f.Text9->Text().toStdString(), generalNumber(vek.Tema.giornoGiulianoUT()));
    EXPECT_EQ(f.Text10->Text().toStdString(),
              generalNumber(2451112.5 - parseLocaleNumber(f.Text9->Text().toStdString())));
    // Julian days of fifteen digits stand whole in the sum's small boxes.
    for (TextBox* b : {f.Text7, f.Text9, f.Text10}) {
        const int cornice = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->Text()), b->width() - 2 * cornice - 4)
            << b->objectName().toStdString() << ": " << b->Text().toStdString();
    }
    salva(f, "events_frmElaJD_somma.png");
}

TEST_F(Strumenti, JulianDayToolNamesABoxThatHoldsNoNumber) {
    FakeUi fake;
    fake.setAutoOk(true);
    frmElaJD& f = apri<frmElaJD>();
    const TipoTema prima = vek.TemaX;
    f.Text3->setText("19x8");
    f.Command12->click();
    f.Command15->click();
    ASSERT_EQ(fake.messages().size(), 2u);
    EXPECT_TRUE(fake.messages()[0].text.contains("Anno"));
    EXPECT_EQ(fake.messages()[0].title, "Vek - Elaborazioni JD");
    EXPECT_EQ(vek.TemaX.Day, prima.Day);
    EXPECT_EQ(f.Command9->Caption(), "N&uovo - vuoto");
    f.Text7->setText("2451,5,");
    f.Command13->click();
    ASSERT_EQ(fake.messages().size(), 3u);
    EXPECT_TRUE(fake.messages()[2].text.contains("JD"));
    // A sign typed first in the operand is a number on its way: no message.
    f.Text7->setText("2451112,5");
    f.Text9->setText("-");
    EXPECT_EQ(fake.messages().size(), 3u);
    f.Text9->setText("1a");
    EXPECT_EQ(fake.messages().size(), 4u);
}

TEST_F(Strumenti, TheSumTellsAnUnreadableBoxOnceNotAtEveryKey) {
    FakeUi fake;
    fake.setAutoOk(true);
    frmElaJD& f = apri<frmElaJD>();
    f.Text8->setText("+");
    f.Text7->setText("2451112,5");
    // "12.5" with a point: told once, at the point; the result stays that of "12".
    typeText(f.Text9, "12.5");
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_TRUE(fake.messages()[0].text.contains("Operando"));
    EXPECT_EQ(f.Text10->Text(), "2451124,5");
    const QString riga = f.Label10->Caption();
    EXPECT_TRUE(riga.startsWith("7/11/1998"));
    // Readable again, then unreadable again: told again.
    f.Text9->setText("12");
    EXPECT_EQ(fake.messages().size(), 1u);
    typeText(f.Text9, "x");
    EXPECT_EQ(fake.messages().size(), 2u);
    EXPECT_EQ(f.Label10->Caption(), riga);

    // A Julian day with a point left in Text7: typing the 7 digits of an
    // operand tells it once.
    f.Text9->setText("");
    const QString vuoto = f.Label10->Caption();
    f.Text7->setText("2451112.5");
    typeText(f.Text9, "2451113");
    ASSERT_EQ(fake.messages().size(), 3u);
    EXPECT_TRUE(fake.messages()[2].text.contains("JD"));
    EXPECT_EQ(f.Label10->Caption(), vuoto);
}

TEST_F(Strumenti, ButtonCaptionsStandOnOneLineInTheirDesignedPlaces) {
    // The captions that this system's font draws wider than their buttons
    // are drawn narrower, not broken onto a second line; the buttons stay
    // where and as large as the windows were laid out.
    struct Caso {
        CommandButton* pulsante;
        double left, top, width, height;
    };
    frmElaJD& j = apri<frmElaJD>();
    frmEclEqu_Vek& e = apri<frmEclEqu_Vek>();
    const Caso casi[] = {
        {j.Command1, 6960, 480, 1215, 375},   {j.Command9, 6960, 3240, 1215, 375},
        {j.Command5, 120, 3840, 1215, 375},   {j.Command12, 120, 1080, 2415, 340},
        {e.cmdCal_Equ, 6000, 590, 1335, 350}, {e.cmdCal_Ecl, 6000, 600, 1335, 350},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.pulsante->Caption().toStdString());
        EXPECT_FALSE(c.pulsante->text().contains('\n'));
        EXPECT_NEAR(c.pulsante->Left(), c.left, 15);
        EXPECT_NEAR(c.pulsante->Top(), c.top, 15);
        EXPECT_NEAR(c.pulsante->Width(), c.width, 15);
        EXPECT_NEAR(c.pulsante->Height(), c.height, 15);
    }
    // A caption that fits keeps the window's face.
    EXPECT_EQ(j.Command12->font().stretch(), j.Command13->font().stretch());
    EXPECT_NE(j.Command1->font().stretch(), j.Command12->font().stretch());
}

TEST_F(Strumenti, DeltaTFromTheYearTheDateOrNot) {
    FakeUi fake;
    fake.setAutoOk(true);
    frmTE_TU_Vek& f = apri<frmTE_TU_Vek>();
    EXPECT_EQ(f.Caption(), "Vek - Tempo delle Effemeridi, Tempo Universale");
    EXPECT_NEAR(f.Left(), 50, 15);
    EXPECT_EQ(f.Label1->Caption(), "Label1");
    EXPECT_EQ(f.Label2->Caption().count("\r\n"), 13);
    // The explanation keeps its word that the value is an estimate.
    EXPECT_TRUE(f.Label2->Caption().contains("stima"));
    // The printed table shows the tool's own values, the forecast marked E.
    EXPECT_TRUE(f.Label6->Caption().startsWith("-----------------|"));
    EXPECT_TRUE(f.Label6->Caption().contains(
        QString::fromStdString("   1990   +" + formatNumber(DeltaTSecondi(1990) / 60, "0.000"))));
    EXPECT_TRUE(f.Label6->Caption().contains(" E 2030   +1,1"));
    f.Text5->setText("1998");
    f.CommandOK->click();
    EXPECT_EQ(f.Label1->Caption(), "DeltaT = 62,95s  = 1,0491m  = 0,0175h");
    f.Text3->setText("1");
    f.Text4->setText("1");
    f.Text5->setText("2000");
    f.CommandOK->click();
    EXPECT_EQ(f.Label1->Caption(), "DeltaT = 63,86s  = 1,0643m  = 0,0177h");
    salva(f, "events_frmTE_TU_Vek.png");
    f.Text5->setText("19x8");
    f.CommandOK->click();
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_TRUE(fake.messages()[0].text.contains("Anno"));
    EXPECT_EQ(f.Label1->Caption(), "DeltaT = 63,86s  = 1,0643m  = 0,0177h");
    EXPECT_EQ(f.Text5->Text(), "19x8");
    f.Command2->click();
    EXPECT_FALSE(forms::isLoaded<frmTE_TU_Vek>());
}

TEST_F(Strumenti, EquationOfTime) {
    FakeUi fake;
    fake.setAutoOk(true);
    frmEqT_Vek& f = apri<frmEqT_Vek>();
    EXPECT_EQ(f.Caption(), "Vek - Equazione del Tempo");
    EXPECT_EQ(f.Label1->Caption(), "Eqt = ");
    f.CommandOK->click();  // empty boxes become "0", and month 0 is refused
    for (TextBox* b : {f.Text3, f.Text4, f.Text5, f.Text6, f.Text7}) EXPECT_EQ(b->Text(), "0");
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.last().text, "Il mese deve essere un numero intero da 1 a 12, non 0.");
    EXPECT_EQ(f.Label1->Caption(), "Eqt = ");
    fake.clearCalls();
    f.Text3->setText("3");
    f.Text4->setText("11");
    f.Text5->setText("2004");
    f.CommandOK->click();
    EXPECT_EQ(f.Label1->Caption(), "EqT = 0,0718773 radianti");
    salva(f, "events_frmEqT_Vek.png");
    f.Text6->setText("1h");
    f.CommandOK->click();
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_TRUE(fake.messages()[0].text.contains("Ora"));
    EXPECT_EQ(f.Label1->Caption(), "EqT = 0,0718773 radianti");
}

// Enter in a date box is " &Ok  >>" (the tool computes), Escape "&Esci".
TEST_F(Strumenti, EnterComputesAndEscapeCloses) {
    using orvandi::testing::retype;
    FakeUi fake;
    frmEqT_Vek& eqt = apri<frmEqT_Vek>();
    retype(eqt.Text3, "3");
    retype(eqt.Text4, "11");
    retype(eqt.Text5, "2004");
    QTest::keyClick(eqt.Text5, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(eqt.Label1->Caption(), "EqT = 0,0718773 radianti");
    QTest::keyClick(eqt.Text5, Qt::Key_Escape);
    EXPECT_FALSE(forms::isLoaded<frmEqT_Vek>());

    frmTE_TU_Vek& te = apri<frmTE_TU_Vek>();
    retype(te.Text5, "1998");
    QTest::keyClick(te.Text5, Qt::Key_Return);
    EXPECT_EQ(te.Label1->Caption(), "DeltaT = 62,95s  = 1,0491m  = 0,0175h");
    QTest::keyClick(te.Text5, Qt::Key_Escape);
    EXPECT_FALSE(forms::isLoaded<frmTE_TU_Vek>());
}

TEST_F(Strumenti, EclipticAndEquatorialCoordinates) {
    FakeUi fake;
    fake.setAutoOk(true);
    frmEclEqu_Vek& f = apri<frmEclEqu_Vek>();
    EXPECT_EQ(f.Caption(), "Vek -  Eclittiche <---> Equatoriali");
    EXPECT_EQ(f.cbSegni->ListIndex(), 0);
    EXPECT_EQ(f.cbSegni->ListCount(), 12);
    EXPECT_EQ(f.cbSegni->Style(), 2);
    f.txDay->setText("1");
    f.txYear->setText("2000");
    f.cmdCal_Equ->click();
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.messages()[0].text, "Necessaria Data!");
    EXPECT_EQ(fake.messages()[0].title, "cmdCal_Equ_Click");
    EXPECT_EQ(fake.messages()[0].icon, MsgIcon::Information);
    EXPECT_TRUE(f.txLon_Gradi->Text().isEmpty());
    f.txMese->setText("1");
    f.txH->setText("0");
    f.txMn->setText("0");
    f.cbSegni->setListIndex(3);
    f.cmdCal_Equ->click();  // empty coordinates become "0"
    EXPECT_EQ(f.txLon_Gradi->Text(), "0");
    EXPECT_EQ(f.txAR_h->Text() + " " + f.txAR_m->Text() + " " + f.txAR_s->Text(), "6 0 0");
    EXPECT_EQ(f.txDec_Gradi->Text() + " " + f.txDec_Primi->Text(), "23 26");
    f.cbSegni->setListIndex(0);
    f.cmdCal_Ecl->click();
    EXPECT_EQ(f.cbSegni->ListIndex(), 3);
    EXPECT_EQ(f.txLat_Gradi->Text(), "0");
    salva(f, "events_frmEclEqu_Vek.png");
    f.txAR_s->setText("12abc");
    f.cmdCal_Ecl->click();
    ASSERT_EQ(fake.messages().size(), 2u);
    EXPECT_EQ(fake.messages()[1].title, "cmdCal_Ecl_Click");
    EXPECT_TRUE(fake.messages()[1].text.contains("AR - Secondi"));
    f.cmdEsci->click();
    EXPECT_FALSE(forms::isLoaded<frmEclEqu_Vek>());
}

TEST_F(Strumenti, EclipticAndEquatorialLabelsStandWholeUnderTheirFramesLines) {
    // Every label in a frame stands under the frame's caption and line,
    // shows its text whole (broken at blanks where it wraps) and covers no
    // other control of its frame: "Declinazione" keeps its last letter,
    // "Latitudine" and "Day Mese Anno" stay off the line.
    frmEclEqu_Vek& f = apri<frmEclEqu_Vek>();
    int viste = 0;
    for (Frame* cornice : f.findChildren<Frame*>()) {
        const int linea = cornice->contentsRect().top();
        for (Label* e : cornice->findChildren<Label*>(Qt::FindDirectChildrenOnly)) {
            ++viste;
            const std::string nome = e->objectName().toStdString();
            EXPECT_GE(e->y(), linea) << nome;
            const QRect usata = e->fontMetrics().boundingRect(QRect(0, 0, e->width(), 100000),
                                                              e->wordWrap() ? Qt::TextWordWrap : 0, e->text());
            EXPECT_LE(usata.width(), e->width()) << nome;
            EXPECT_LE(usata.height(), e->height()) << nome;
            for (QWidget* altro : cornice->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (altro == e || !altro->isVisible()) continue;
                EXPECT_FALSE(e->geometry().intersects(altro->geometry()))
                    << nome << " over " << altro->objectName().toStdString();
            }
        }
    }
    EXPECT_EQ(viste, 6);
    // The frames one under the other, the button under them, all inside.
    const QRect cliente = f.client()->rect();
    EXPECT_LE(f.Frame2->geometry().bottom(), f.frEcl2Equ->geometry().top());
    EXPECT_LE(f.frEcl2Equ->geometry().bottom(), f.frEqu2Ecl->geometry().top());
    EXPECT_LE(f.frEqu2Ecl->geometry().bottom(), f.cmdEsci->geometry().top());
    EXPECT_TRUE(cliente.contains(f.cmdEsci->geometry()));
    salva(f, "events_frmEclEqu_Vek_etichette.png");
}

TEST_F(Strumenti, NumericFormatsStandWholeInTheirBoxes) {
    frmFormatiNum& f = apri<frmFormatiNum>();
    struct Caso {
        TextBox* fonte;
        const char* testo;
    };
    // Angles whose forms are the longest the boxes get: negative, near a
    // whole turn, beyond it, with all their decimals.
    const Caso casi[] = {
        {f.Text7, "-359,99999"}, {f.Text7, "359,123456"}, {f.Text9, "-6,2831"},
        {f.Text7, "-1000,55555"}, {f.Text8, "-23,99999"}, {f.Text7, "0,5"},
    };
    for (const Caso& c : casi) {
        c.fonte->setText(c.testo);
        f.CommandOK->click();
        for (TextBox* b : {f.Text1, f.Text2, f.Text3, f.Text4, f.Text5, f.Text6, f.Text7, f.Text8, f.Text9}) {
            if (b == c.fonte) continue;  // the typed text stays as typed
            const int cornice = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
            EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->Text()), b->width() - 2 * cornice - 4)
                << c.testo << " " << b->objectName().toStdString() << ": " << b->Text().toStdString();
        }
        if (QString(c.testo) == "-359,99999") salva(f, "events_frmFormatiNum_lunghi.png");
    }
    // A short value after a long one: back in the boxes' own font.
    EXPECT_EQ(f.Text9->font(), f.Text1->font());
    EXPECT_EQ(f.Text9->Text(), "0,00873");
}

TEST_F(Strumenti, NumericFormatsFromTheBoxEditedLast) {
    FakeUi fake;
    fake.setAutoOk(true);
    frmFormatiNum& f = apri<frmFormatiNum>();
    EXPECT_EQ(f.Caption(), "Vek - Formati Numerici Coordinate");
    f.Text7->setText("15");
    f.CommandOK->click();
    QStringList testi;
    for (TextBox* b : {f.Text1, f.Text2, f.Text3, f.Text4, f.Text5, f.Text6, f.Text8, f.Text9}) testi << b->Text();
    EXPECT_EQ(testi.join("|"), "15|0|0,0|1|0|0,0|1,0|0,2618");
    salva(f, "events_frmFormatiNum.png");
    // A second press converts nothing.
    f.Text1->blockSignals(true);
    f.Text1->setText("99");
    f.Text1->blockSignals(false);
    f.CommandOK->click();
    EXPECT_EQ(f.Text8->Text(), "1,0");
    // Text1 edited, then Text8: the conversion starts from Text8.
    f.Text1->setText("30");
    f.Text8->setText("12,5");
    f.CommandOK->click();
    EXPECT_EQ(f.Text1->Text(), "187");
    EXPECT_EQ(f.Text2->Text(), "30");
    EXPECT_EQ(f.Text7->Text(), "187,5");
    f.Text4->setText("12");
    f.Text5->setText("30");
    f.Text6->setText("0");
    f.CommandOK->click();
    EXPECT_EQ(f.Text1->Text() + " " + f.Text2->Text(), "187 30");
    EXPECT_EQ(f.Text7->Text(), "187,5");
    EXPECT_EQ(f.Text8->Text(), "12,5");
    EXPECT_EQ(f.Text4->Text() + " " + f.Text5->Text() + " " + f.Text6->Text(), "12 30 0");
    f.Text7->setText("12abc");
    f.CommandOK->click();
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_TRUE(fake.messages()[0].text.contains("Gradi Decimali"));
    EXPECT_EQ(f.Text8->Text(), "12,5");
    f.Command2->click();
    EXPECT_FALSE(forms::isLoaded<frmFormatiNum>());
}

// Every tool refuses a date its month lacks, a time outside the day and a
// box that holds no number (not taken as 0), clicked as the user clicks:
// one message with the reason, the focus back in the box at fault, the
// result as it was.
TEST_F(Strumenti, EveryToolRefusesImpossibleDatesAndTextsWithTheFocusBack) {
    FakeUi fake;
    fake.setAutoOk(true);
    struct Caso {
        std::function<void()> apriEScrivi;  // the window opened and its boxes written
        std::function<TextBox*()> colpa;    // the box at fault
        std::function<CommandButton*()> pulsante;
        std::function<QString()> risultato;
        const char* motivo;
    };
    auto eqt = [] { return &forms::get<frmEqT_Vek>(); };
    auto tetu = [] { return &forms::get<frmTE_TU_Vek>(); };
    auto ecl = [] { return &forms::get<frmEclEqu_Vek>(); };
    auto jd = [] { return &forms::get<frmElaJD>(); };
    auto num = [] { return &forms::get<frmFormatiNum>(); };
    auto dataEqT = [&](const char* g, const char* m, const char* a, const char* h, const char* mn) {
        frmEqT_Vek& f = apri<frmEqT_Vek>();
        for (auto [b, t] : {std::pair{f.Text3, g}, {f.Text4, m}, {f.Text5, a}, {f.Text6, h}, {f.Text7, mn}})
            b->setText(t);
    };
    auto dataEcl = [&](const char* g, const char* m, const char* lon) {
        frmEclEqu_Vek& f = apri<frmEclEqu_Vek>();
        for (auto [b, t] : {std::pair{f.txDay, g}, {f.txMese, m}, {f.txYear, "2000"}, {f.txH, "0"}, {f.txMn, "0"},
                            {f.txLon_Gradi, lon}, {f.txLon_Primi, "0"}, {f.txLon_Sec, "0"}, {f.txLat_Gradi, "0"},
                            {f.txLat_Primi, "0"}})
            b->setText(t);
    };
    const Caso casi[] = {
        {[&] { dataEqT("31", "2", "2020", "0", "0"); }, [&] { return eqt()->Text3; },
         [&] { return eqt()->CommandOK; }, [&] { return eqt()->Label1->Caption(); },
         "Il giorno 31 non esiste nel mese 2 dell'anno 2020."},
        {[&] { dataEqT("x", "2", "2020", "0", "0"); }, [&] { return eqt()->Text3; },
         [&] { return eqt()->CommandOK; }, [&] { return eqt()->Label1->Caption(); },
         "La casella \"Day\" non contiene un numero: \"x\"."},
        {[&] { dataEqT("1", "2", "2020", "24", "61"); }, [&] { return eqt()->Text6; },
         [&] { return eqt()->CommandOK; }, [&] { return eqt()->Label1->Caption(); },
         "L'ora deve essere un numero intero da 0 a 23, non 24."},
        {[&] {
             frmTE_TU_Vek& f = apri<frmTE_TU_Vek>();
             f.Text3->setText("29");
             f.Text4->setText("2");
             f.Text5->setText("2001");
         },
         [&] { return tetu()->Text3; }, [&] { return tetu()->CommandOK; },
         [&] { return tetu()->Label1->Caption(); }, "Il giorno 29 non esiste nel mese 2 dell'anno 2001."},
        {[&] { dataEcl("31", "4", "0"); }, [&] { return ecl()->txDay; }, [&] { return ecl()->cmdCal_Equ; },
         [&] { return ecl()->txAR_h->Text(); }, "Il giorno 31 non esiste nel mese 4 dell'anno 2000."},
        {[&] { dataEcl("1", "1", "abc"); }, [&] { return ecl()->txLon_Gradi; }, [&] { return ecl()->cmdCal_Equ; },
         [&] { return ecl()->txAR_h->Text(); }, "La casella \"Longitudine - Gradi\" non contiene un numero: \"abc\"."},
        {[&] {
             frmElaJD& f = apri<frmElaJD>();
             scriviData(f, "31", "6", "2020", "12", "0", "0");
         },
         [&] { return jd()->Text1; }, [&] { return jd()->Command12; }, [&] { return jd()->Text7->Text(); },
         "Il giorno 31 non esiste nel mese 6 dell'anno 2020."},
        {[&] {
             frmElaJD& f = apri<frmElaJD>();
             scriviData(f, "30", "6", "2020", "12", "0", "60");
         },
         [&] { return jd()->Text11; }, [&] { return jd()->Command12; }, [&] { return jd()->Text7->Text(); },
         "I secondi devono essere da 0 a meno di 60, non 60."},
        {[&] {
             frmFormatiNum& f = apri<frmFormatiNum>();
             f.Text7->setText("abc");
         },
         [&] { return num()->Text7; }, [&] { return num()->CommandOK; }, [&] { return num()->Text8->Text(); },
         "La casella \"Gradi Decimali\" non contiene un numero: \"abc\"."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.motivo);
        c.apriEScrivi();
        const QString prima = c.risultato();
        fake.clearCalls();
        orvandi::testing::clickAsUser(c.pulsante());
        ASSERT_EQ(fake.messages().size(), 1u);
        EXPECT_TRUE(fake.last().text.startsWith(QString::fromUtf8(c.motivo))) << fake.last().text.toStdString();
        EXPECT_TRUE(c.colpa()->hasFocus());
        EXPECT_EQ(c.risultato(), prima);
        orvandi::testing::unloadAllForms();
    }
}

// One range of years in every tool: a year beyond the last the program
// computes, or before the first, typed as a date or reached by a Julian
// day, is refused with that reason and the focus back in its box, the
// result as it was (no year read in single precision as another, no "NaN",
// no equation of time of 9,72 radians); the first and the last year are
// taken.
TEST_F(Strumenti, EveryToolRefusesAYearOutsideTheProgramsYears) {
    FakeUi fake;
    fake.setAutoOk(true);
    const QString fuori = QString::fromUtf8(" è fuori dagli anni che il programma calcola, da -4712 a 9999.");
    const QString dataFuori =
        QString::fromUtf8("La data cade fuori dagli anni che il programma calcola, da -4712 a 9999.");
    auto eqt = [] { return &forms::get<frmEqT_Vek>(); };
    auto tetu = [] { return &forms::get<frmTE_TU_Vek>(); };
    auto ecl = [] { return &forms::get<frmEclEqu_Vek>(); };
    auto jd = [] { return &forms::get<frmElaJD>(); };
    auto pins = [] { return &forms::get<frmInSegni>(); };
    struct Caso {
        const char* nome;
        std::function<void(const char*)> apriEScrivi;  // the window opened, the year (or Julian day) written
        std::function<TextBox*()> casella;               // where it is typed
        std::function<CommandButton*()> pulsante;
        std::function<QString()> risultato;
        const char* primo;   // the first year (or day) taken
        const char* ultimo;  // the last
        bool giornoGiuliano;  // the box holds a Julian day
    };
    const Caso casi[] = {
        {"equation of time",
         [&](const char* a) {
             frmEqT_Vek& f = apri<frmEqT_Vek>();
             for (auto [b, t] : {std::pair{f.Text3, "1"}, {f.Text4, "1"}, {f.Text5, a}, {f.Text6, "0"}, {f.Text7, "0"}})
                 b->setText(t);
         },
         [&] { return eqt()->Text5; }, [&] { return eqt()->CommandOK; }, [&] { return eqt()->Label1->Caption(); },
         "-4712", "9999", false},
        {"DeltaT",
         [&](const char* a) {
             frmTE_TU_Vek& f = apri<frmTE_TU_Vek>();
             for (auto [b, t] : {std::pair{f.Text3, "1"}, {f.Text4, "1"}, {f.Text5, a}}) b->setText(t);
         },
         [&] { return tetu()->Text5; }, [&] { return tetu()->CommandOK; }, [&] { return tetu()->Label1->Caption(); },
         "-4712", "9999", false},
        {"ecliptic and equatorial",
         [&](const char* a) {
             frmEclEqu_Vek& f = apri<frmEclEqu_Vek>();
             for (auto [b, t] : {std::pair{f.txDay, "1"}, {f.txMese, "1"}, {f.txYear, a}, {f.txH, "0"}, {f.txMn, "0"},
                                 {f.txLon_Gradi, "0"}, {f.txLon_Primi, "0"}, {f.txLon_Sec, "0"}, {f.txLat_Gradi, "0"},
                                 {f.txLat_Primi, "0"}})
                 b->setText(t);
         },
         [&] { return ecl()->txYear; }, [&] { return ecl()->cmdCal_Equ; }, [&] { return ecl()->txAR_h->Text(); },
         "-4712", "9999", false},
        {"Julian day of a date",
         [&](const char* a) { scriviData(apri<frmElaJD>(), "1", "1", a, "0", "0", "0"); },
         [&] { return jd()->Text3; }, [&] { return jd()->Command12; }, [&] { return jd()->Text7->Text(); },
         "-4712", "9999", false},
        {"date of a Julian day",
         [&](const char* g) { apri<frmElaJD>().Text7->setText(g); }, [&] { return jd()->Text7; },
         [&] { return jd()->Command13; }, [&] { return data(*jd()); }, "0", "5373484", true},
        {"ingress search",
         [&](const char* g) {
             frmInSegni& f = apri<frmInSegni>();
             f.List1->setListIndex(0);
             f.Text1->setText("240");
             f.txtPartenza->setText(g);
         },
         [&] { return pins()->txtPartenza; }, [&] { return pins()->Command1; },
         [&] { return pins()->Text5->Text(); }, "0", "5373484", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const char* const oltre[] = {"10000", "-4713", "16777217", "100000", "1e300"};
        const char* const giorniOltre[] = {"5373484,5", "-1", "1e300", "-1e300"};
        std::vector<const char*> rifiutati;
        if (c.giornoGiuliano) rifiutati.assign(std::begin(giorniOltre), std::end(giorniOltre));
        else rifiutati.assign(std::begin(oltre), std::end(oltre));
        for (const char* valore : rifiutati) {
            SCOPED_TRACE(valore);
            c.apriEScrivi(valore);
            const QString prima = c.risultato();
            fake.clearCalls();
            orvandi::testing::clickAsUser(c.pulsante());
            ASSERT_EQ(fake.messages().size(), 1u);
            // The year as the program writes it (1e300 in its general form).
            const QString anno = QString::fromStdString(generalNumber(QString(valore).toDouble()));
            const QString atteso = c.giornoGiuliano ? dataFuori : QString::fromUtf8("L'anno ") + anno + fuori;
            EXPECT_TRUE(fake.last().text.startsWith(atteso)) << fake.last().text.toStdString();
            EXPECT_TRUE(c.casella()->hasFocus());
            EXPECT_EQ(c.risultato(), prima);
            orvandi::testing::unloadAllForms();
        }
        if (c.giornoGiuliano && std::string(c.nome) == "ingress search") continue;  // a search from there runs long
        for (const char* valore : {c.primo, c.ultimo}) {
            SCOPED_TRACE(valore);
            c.apriEScrivi(valore);
            fake.clearCalls();
            orvandi::testing::clickAsUser(c.pulsante());
            EXPECT_TRUE(fake.messages().empty()) << fake.last().text.toStdString();
            orvandi::testing::unloadAllForms();
        }
    }

    // A sum of Julian days past the last year shows the sum, and in place of
    // its date that it has none the program computes.
    fake.clearCalls();
    frmElaJD& f = apri<frmElaJD>();
    f.Text7->setText("5373484");
    f.Text8->setText("+");
    f.Text9->setText("10");
    EXPECT_EQ(f.Text10->Text(), "5373494");
    EXPECT_EQ(f.Label10->Caption(), "fuori dagli anni da -4712 a 9999");
    salva(f, "jd_sum_outside_the_years.png");
    f.Text9->setText("-1");
    EXPECT_TRUE(f.Label10->Caption().startsWith("30/12/9999")) << f.Label10->Caption().toStdString();
    EXPECT_TRUE(fake.messages().empty());
}
