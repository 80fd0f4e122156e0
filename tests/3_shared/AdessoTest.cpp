#include <gtest/gtest.h>

#include "1_calc/Primitive.h"
#include "2_platform/Clock.h"
#include "3_shared/Adesso.h"

using namespace orvandi;

TEST(ImpostaAdesso, DateAndTimeOfOneReadingOfTheClock) {
    // A tenth of a second before midnight: the date is that day's, the time
    // its last second.
    const QDateTime adesso(QDate(2024, 3, 10), QTime(23, 59, 59, 900));
    ScopedMoment clock([&] { return adesso; });
    TipoTema t;
    t.Nome = "Mario";
    t.Estiva = 1;
    ImpostaAdesso(t, currentMoment());
    EXPECT_EQ(t.Day, GiornoGiuliano(2024, 3, 10));
    EXPECT_DOUBLE_EQ(t.OraL, 23 + 59.0 / 60 + 59.0 / 3600);
    EXPECT_EQ(t.Nome.trimmed(), "Mario");
    EXPECT_EQ(t.Estiva, 1);
}
