// A refused box told: the message as the refusal gives it, the focus back
// in the box it names, also when the focus moves on before events run.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "3_shared/AvvisoCasella.h"
#include "fixtures/FakeUi.h"

using namespace orvandi;
using orvandi::testing::FakeUi;

namespace {

struct Finestra {
    QWidget w;
    QLineEdit* a = new QLineEdit(&w);
    QLineEdit* b = new QLineEdit(&w);
    Finestra() {
        auto* l = new QVBoxLayout(&w);
        l->addWidget(a);
        l->addWidget(b);
        w.show();
        QApplication::setActiveWindow(&w);
        a->setFocus();
    }
    std::vector<CasellaNominata> caselle() { return {{"A", a}, {"B", b}}; }
};

TEST(AvvisoCasella, TheMessageAsTheRefusalGivesIt) {
    struct Caso {
        CasellaRifiutata::Icona icona;
        MsgIcon atteso;
    };
    for (const Caso& c : {Caso{CasellaRifiutata::Icona::Esclamativo, MsgIcon::Warning},
                          Caso{CasellaRifiutata::Icona::Informativo, MsgIcon::Information},
                          Caso{CasellaRifiutata::Icona::Critico, MsgIcon::Critical}}) {
        FakeUi fake;
        fake.setAutoOk(true);
        AvvisaRifiuto(CasellaRifiutata("B", "Il mese deve essere da 1 a 12.", "Vek - Prova", c.icona));
        ASSERT_EQ(fake.messages().size(), 1u);
        EXPECT_EQ(fake.last().title, "Vek - Prova");
        EXPECT_EQ(fake.last().text, "Il mese deve essere da 1 a 12.");
        EXPECT_EQ(fake.last().buttons, MsgButtons::OK);
        EXPECT_EQ(fake.last().icon, c.atteso);
    }
}

TEST(AvvisoCasella, TheFocusGoesBackInTheBoxAndStaysThere) {
    Finestra f;
    FakeUi fake;
    fake.setAutoOk(true);
    AvvisaRifiuto(CasellaRifiutata::senzaNumero("B", "x", "Vek - Prova"), f.caselle());
    EXPECT_EQ(QApplication::focusWidget(), f.b);
    // A click that moves the focus on once the refusal is told (the button
    // pressed, a box left by Tab) does not take it away.
    f.a->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.b);

    // A refusal that names none of the boxes (a grid's cell) leaves the
    // focus where it is.
    f.a->setFocus();
    AvvisaRifiuto(CasellaRifiutata("Day", "x", "Vek - Prova"), f.caselle());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.a);
    EXPECT_EQ(fake.messages().size(), 2u);
}

// The window's title and line complete a refusal thrown without them.
TEST(AvvisoCasella, ATitleAndALineOfTheWindow) {
    const CasellaRifiutata r = CasellaRifiutata::senzaNumero("Anno", "19x0");
    EXPECT_EQ(r.testo(), "La casella \"Anno\" non contiene un numero: \"19x0\".\r\n"
                         "Il separatore decimale è la VIRGOLA.");
    EXPECT_EQ(r.text(), "19x0");
    const CasellaRifiutata s = r.sotto("Selvane - Salva Info", CasellaRifiutata::Icona::Informativo);
    EXPECT_EQ(s.titolo(), "Selvane - Salva Info");
    EXPECT_EQ(s.icona(), CasellaRifiutata::Icona::Informativo);
    // A refusal with a title of its own keeps it.
    EXPECT_EQ(s.sotto("Altro").titolo(), "Selvane - Salva Info");
    EXPECT_EQ(s.sotto("Altro").icona(), CasellaRifiutata::Icona::Informativo);
    // The line goes on a line of its own, once.
    EXPECT_EQ(CasellaRifiutata("A", "Uno").seguita("Due").testo(), "Uno\r\nDue");
    EXPECT_EQ(CasellaRifiutata("A", "Uno\r\n").seguita("Due").testo(), "Uno\r\nDue");
}

}  // namespace
