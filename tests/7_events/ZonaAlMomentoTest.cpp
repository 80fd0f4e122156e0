// A chart moved to another moment takes the zone and summer time of its
// place at that moment, as the data entry resolves a typed date: a moment
// found by a search (an ingress, a return) and the resolution itself, on a
// place whose summer time covers one season only.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <cmath>
#include <string>

#include "1_calc/DataOraValida.h"
#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "3_shared/StatoAvvio.h"
#include "3_shared/StatoVek.h"
#include "5_birth/RisoluzioneZona.h"
#include "7_events/IngressiPinS.h"
#include "7_events/JDdaTema.h"
#include "fixtures/LuogoSydney.h"

using namespace orvandi;
using orvandi::testing::luogoSydney;
using orvandi::testing::temaSydney;

namespace {

// The Julian day of a moment of universal time.
double ut(float anno, float mese, float giorno, double ore) { return GiornoGiuliano(anno, mese, giorno) + ore / 24; }

// The local date and clock time a record shows, "d/m/y hh:mm".
std::string locale(const TipoTema& t) {
    const DataOraMinuti d = dataOraMinutiLocale(t.Day, t.OraL);
    const auto due = [](double n) { return (n < 10 ? "0" : "") + std::to_string(static_cast<int>(n)); };
    return generalNumber(d.giorno) + "/" + generalNumber(d.mese) + "/" + generalNumber(d.anno) + " " + due(d.ore) +
           ":" + due(d.minuti);
}

class ZonaAlMomento : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoAvvio();
        resetStatoVek();
        luogoSydney(db);
    }
    void TearDown() override {
        resetStatoAvvio();
        resetStatoVek();
    }
    FixtureDb db;
};

}  // namespace

TEST_F(ZonaAlMomento, AFoundInstantTakesTheZoneAndSummerTimeInForceThen) {
    struct Caso {
        double jd;
        const char* locale;
        double estiva;
    } casi[] = {
        // 15 July 2027 at 6:31 UT: 16:31 standard time, not 17:31.
        {ut(2027, 7, 15, 6 + 31 / 60.0), "15/7/2027 16:31", 0},
        {ut(2027, 1, 20, 6 + 31 / 60.0), "20/1/2027 17:31", 1},
        // Summer time begins on 3 October 2027 at 2:00 (16:00 UT the day before).
        {ut(2027, 10, 2, 15.5), "3/10/2027 01:30", 0},
        {ut(2027, 10, 2, 16.5), "3/10/2027 03:30", 1},
        // It ends on 4 April 2027 at 3:00 summer time: the hour from 2:00 to
        // 3:00 comes twice, first in summer time, then in standard time.
        {ut(2027, 4, 3, 15.5), "4/4/2027 02:30", 1},
        {ut(2027, 4, 3, 16.5), "4/4/2027 02:30", 0},
        {ut(2027, 4, 3, 17.5), "4/4/2027 03:30", 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.locale);
        for (double estivaPrima : {0.0, 1.0}) {
            TipoTema t = temaSydney();
            t.Estiva = estivaPrima;
            DataDaJDNelLuogo(t, c.jd, db.path());
            EXPECT_EQ(t.Estiva, c.estiva);
            EXPECT_EQ(t.Fuso, -10);
            EXPECT_EQ(locale(t), c.locale);
            EXPECT_NEAR(JDdaTema(t), c.jd, 1e-9);  // the instant itself is kept
            EXPECT_EQ(t.City.trimmed(), "Sydney");
            EXPECT_EQ(t.Lon, -10.0806);
        }
    }

    // A place the tables lack (a relocated chart, a city typed by hand), or
    // no readable tables: the record's own zone and summer time.
    TipoTema jolly = temaSydney();
    jolly.City = "Jolly";
    DataDaJDNelLuogo(jolly, casi[0].jd, db.path());
    EXPECT_EQ(jolly.Estiva, 1);
    EXPECT_EQ(locale(jolly), "15/7/2027 17:31");
    TipoTema senzaFile = temaSydney();
    DataDaJDNelLuogo(senzaFile, casi[0].jd, db.file("manca.mdb"));
    EXPECT_EQ(senzaFile.Estiva, 1);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(db.file("manca.mdb"))));
}

TEST_F(ZonaAlMomento, ATransitFoundByAnIngressSearchTakesTheSeasonOfItsInstant) {
    avvio.PercorsoDB = QString::fromStdString(db.path());
    vek.Tema = temaSydney("Natale Sydney");
    // The Sun into Leo, searched from 1 July 2027: about 22 July.
    TabellaPinS tabella;
    UsciteIngressiMute mute;
    const RisultatoIngressi r = IngressiPinS({1, 120, ut(2027, 7, 1, 0)}, tabella, mute);
    ASSERT_TRUE(r.trovato);
    const TipoTema& x = vek.TemaX;
    EXPECT_EQ(x.Estiva, 0);
    EXPECT_EQ(x.Fuso, -10);
    EXPECT_NEAR(JDdaTema(x), r.jd, 1e-9);
    EXPECT_NEAR(x.OraL - x.Estiva + x.Fuso, (r.jd - x.Day) * 24, 1e-9);
    EXPECT_EQ(x.City.trimmed(), "Sydney");
}
