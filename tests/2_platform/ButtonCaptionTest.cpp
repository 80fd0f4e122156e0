// A button caption wider than its button breaks into lines at its blanks;
// the caption itself stays as set.
#include <QFontMetrics>
#include <gtest/gtest.h>

#include "2_platform/CommandButton.h"
#include "2_platform/Form.h"

using namespace orvandi;

TEST(ButtonCaption, WiderThanTheButtonBreaksAtBlanks) {
    Form f;
    f.show();
    auto* b = new CommandButton(f.client(), "Command1");
    b->show();
    b->Move(0, 0, 1500, 900);
    b->setCaption("Griglie Modificabili   Grids       Updatable  OFF");
    EXPECT_EQ(b->Caption(), "Griglie Modificabili   Grids       Updatable  OFF");
    const QStringList lines = b->text().split('\n');
    EXPECT_GT(lines.size(), 1);
    for (const QString& l : lines) {
        EXPECT_FALSE(l.startsWith(' ')) << l.toStdString();
        EXPECT_LE(b->fontMetrics().horizontalAdvance(l), b->width()) << l.toStdString();
    }
    EXPECT_EQ(lines.join(' ').simplified(), QString("Griglie Modificabili Grids Updatable OFF"));
    // Wide enough: one line, as set; the access key stays marked.
    b->Move(0, 0, 9000, 400);
    EXPECT_EQ(b->text(), "Griglie Modificabili   Grids       Updatable  OFF");
    b->setCaption("&Aggiungo al DB");
    EXPECT_EQ(b->text(), "&Aggiungo al DB");
}
