// A refused box told: the message as the refusal gives it, the focus back
// in the box it names, also when the focus moves on before events run; a
// refused grid cell told by its message alone.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "3_shared/AvvisoCasella.h"
#include "3_shared/ControlloCelle.h"
#include "fixtures/FakeUi.h"

using namespace orvandi;
using orvandi::testing::FakeUi;

namespace {

enum class CasellaProva { A, B };
const char* nomeCasella(CasellaProva c) { return c == CasellaProva::A ? "A" : "B"; }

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
    void avvisa(const CasellaRifiutata<CasellaProva>& r) {
        AvvisaRifiuto(r, [this](CasellaProva c) -> QWidget* {
            switch (c) {
                case CasellaProva::A: return a;
                case CasellaProva::B: return b;
            }
            return nullptr;
        });
    }
};

TEST(AvvisoCasella, TheMessageAsTheRefusalGivesIt) {
    struct Caso {
        Rifiuto::Icona icona;
        MsgIcon atteso;
    };
    Finestra f;
    for (const Caso& c : {Caso{Rifiuto::Icona::Esclamativo, MsgIcon::Warning},
                          Caso{Rifiuto::Icona::Informativo, MsgIcon::Information},
                          Caso{Rifiuto::Icona::Critico, MsgIcon::Critical}}) {
        FakeUi fake;
        fake.setAutoOk(true);
        f.avvisa(CasellaRifiutata(CasellaProva::B, "Il mese deve essere da 1 a 12.", "Vek - Prova", c.icona));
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
    f.avvisa(CasellaRifiutata<CasellaProva>::senzaNumero(CasellaProva::B, "x", "Vek - Prova"));
    EXPECT_EQ(QApplication::focusWidget(), f.b);
    EXPECT_EQ(fake.last().text.toStdString(), "La casella \"B\" non contiene un numero: \"x\".\r\n"
                                              "Il separatore decimale è la VIRGOLA.");
    // A click that moves the focus on once the refusal is told (the button
    // pressed, a box left by Tab) does not take it away.
    f.a->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.b);
}

// A grid's cell, whose editor the grid opens again itself: the message, the
// focus left where it is.
TEST(AvvisoCasella, ACellIsToldByItsMessageAlone) {
    Finestra f;
    FakeUi fake;
    fake.setAutoOk(true);
    CellWrite cella;
    cella.field = "Lon";
    cella.typed = "abc";
    const CellaRifiutata r(cella, Rifiuto::senzaNumero("Lon", cella.typed, "Vek - Prova"));
    EXPECT_EQ(r.campo(), "Lon");
    AvvisaRifiuto(r);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.a);
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.last().title, "Vek - Prova");
    EXPECT_TRUE(fake.last().text.startsWith("La casella \"Lon\" non contiene un numero: \"abc\"."));
}

// The window's title and line complete a refusal thrown without them; the
// box stays the one refused.
TEST(AvvisoCasella, ATitleAndALineOfTheWindow) {
    const CasellaRifiutata r(CasellaProva::A, Rifiuto::senzaNumero("Anno", "19x0"));
    EXPECT_EQ(r.testo(), "La casella \"Anno\" non contiene un numero: \"19x0\".\r\n"
                         "Il separatore decimale è la VIRGOLA.");
    EXPECT_EQ(r.text(), "19x0");
    const CasellaRifiutata<CasellaProva> s = r.sotto("Selvane - Salva Info", Rifiuto::Icona::Informativo);
    EXPECT_EQ(s.casella(), CasellaProva::A);
    EXPECT_EQ(s.titolo(), "Selvane - Salva Info");
    EXPECT_EQ(s.icona(), Rifiuto::Icona::Informativo);
    EXPECT_EQ(s.text(), "19x0");
    // A refusal with a title of its own keeps it.
    EXPECT_EQ(s.sotto("Altro").titolo(), "Selvane - Salva Info");
    EXPECT_EQ(s.sotto("Altro").icona(), Rifiuto::Icona::Informativo);
    // The line goes on a line of its own, once.
    EXPECT_EQ(CasellaRifiutata(CasellaProva::A, "Uno").seguita("Due").testo(), "Uno\r\nDue");
    EXPECT_EQ(CasellaRifiutata(CasellaProva::B, "Uno\r\n").seguita("Due").casella(), CasellaProva::B);
    EXPECT_EQ(CasellaRifiutata(CasellaProva::A, "Uno\r\n").seguita("Due").testo(), "Uno\r\nDue");
}

}  // namespace
