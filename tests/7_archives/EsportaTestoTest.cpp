// The line of the text export.
#include <QStringList>
#include <gtest/gtest.h>

#include "7_archives/EsportaTesto.h"
#include "7_archives/ImportaSolarFire.h"
#include "1_calc/Case.h"
#include "1_calc/Primitive.h"

using namespace orvandi;

namespace {

TipoTema tema(double ora, double fuso = -1, double estiva = 0) {
    TipoTema t;
    t.Nome = "  Anna";
    t.City = "Padova";
    t.Stato = "Italy";
    t.Day = GiornoGiuliano(1951, 3, 12);
    t.OraL = ora;
    t.Lon = -(11 + 53 / 60.0) / 15;
    t.Lat = 45 + 24 / 60.0;
    t.Fuso = fuso;
    t.Estiva = estiva;
    return t;
}

QStringList pezzi(const TipoTema& t, double* secondi = nullptr) {
    double s = 0;
    const QString riga = RigaEsportazione(t, s);
    if (secondi) *secondi = s;
    return riga.split(", ");
}

double hms(int h, int m, int s) { return h + m / 60.0 + s / 3600.0; }

}  // namespace

TEST(EsportaTesto, TheLineOfAChart) {
    const QStringList p = pezzi(tema(hms(14, 7, 29)));
    ASSERT_EQ(p.size(), 9);
    EXPECT_EQ(p[0], "* Anna");
    EXPECT_EQ(p[1], "12/03/1951");
    EXPECT_EQ(p[2], "14:07");
    EXPECT_EQ(p[3], " ");
    EXPECT_EQ(p[4], "-01:00");
    EXPECT_EQ(p[5], "Padova");
    EXPECT_EQ(p[6], "Italy");
    EXPECT_EQ(p[7], "011E53 45N24");

    // The Ascendant within a minute of the first cusp of the houses.
    const TipoTema t = tema(hms(14, 7, 29));
    TipoCase cuspidi;
    TipoPosizioni pos;
    CalcoloCase(t, cuspidi, pos, 1);
    const QString asc = p[8];
    ASSERT_EQ(asc.size(), 7);
    const int segno = QStringList({"Ari", "Tor", "Gem", "Can", "Leo", "Ver", "Bil", "Sco", "Sag", "Cap", "Acq", "Pes"})
                          .indexOf(asc.mid(2, 3));
    ASSERT_GE(segno, 0);
    const double lon = segno * 30 + asc.left(2).toInt() + asc.right(2).toInt() / 60.0;
    EXPECT_NEAR(lon, cuspidi(1).Longitudine, 1.0 / 60 + 1e-9);
}

TEST(EsportaTesto, ClockTimesRoundToTheMinuteInTheirOwnDay) {
    struct Caso {
        double ora;
        const char* data;
        const char* testo;
    };
    for (const Caso& c : {Caso{hms(14, 7, 30), "12/03/1951", "14:08"}, Caso{hms(14, 59, 30), "12/03/1951", "15:00"},
                          Caso{hms(9, 59, 59), "12/03/1951", "10:00"}, Caso{hms(23, 59, 30), "13/03/1951", "00:00"},
                          Caso{hms(23, 59, 29), "12/03/1951", "23:59"}, Caso{-1, "11/03/1951", "23:00"},
                          Caso{25.5, "13/03/1951", "01:30"}, Caso{0, "12/03/1951", "00:00"}}) {
        const QStringList p = pezzi(tema(c.ora));
        EXPECT_EQ(p[1], c.data) << c.ora;
        EXPECT_EQ(p[2], c.testo) << c.ora;
    }
}

TEST(EsportaTesto, ZoneOffsetsAndLocalMeanTime) {
    double secondi = 0;
    EXPECT_EQ(pezzi(tema(12, -1.5), &secondi)[4], "-01:30");
    EXPECT_EQ(secondi, 0);
    EXPECT_EQ(pezzi(tema(12, 0))[4], "+00:00");
    EXPECT_EQ(pezzi(tema(12, -1, 1))[4], "-02:00");
    EXPECT_EQ(pezzi(tema(12, 5, 1))[4], "+04:00");
    EXPECT_EQ(pezzi(tema(12, -0.5))[4], "-00:30");

    // A zone with seconds: dropped, and told unless the chart is in local
    // mean time.
    EXPECT_EQ(pezzi(tema(12, -hms(1, 0, 20)), &secondi)[4], "-01:00");
    EXPECT_NEAR(std::fabs(secondi), 20, 1e-6);
    TipoTema lmt = tema(12, 0);
    lmt.Fuso = lmt.Lon;
    const QStringList p = pezzi(lmt, &secondi);
    EXPECT_EQ(p[3], "LMT");
    EXPECT_EQ(p[4], "-00:47");
    EXPECT_EQ(secondi, 0);
}

// A comma in a name, city or nation never splits the line: such a field is
// quoted as the import's item reader understands it (a quote within it
// doubled), and reading the line back gives the nine fields as written.
// Fields without a comma are written as they stand.
TEST(EsportaTesto, FieldsWithCommasAndQuotesReadBackWhole) {
    struct Caso {
        const char* nome;
        const char* city;
        const char* stato;
        const char* inizio;  // how the line begins
    };
    const Caso casi[] = {
        {"P. 51,00", "Padova", "Italy", "\"* P. 51,00\", 12/03/1951, "},
        {"Mario \"Il Grande\", Rossi", "Padova", "Italy", "\"* Mario \"\"Il Grande\"\", Rossi\", "},
        {"Anna \"Nina\" Bo", "Padova", "Italy", "* Anna \"Nina\" Bo, "},
        {"Anna", "Reggio, Emilia", "Italia, \"Nord\"", "* Anna, 12/03/1951, "},
        {"Anna", "\"Padova\"", "Italy", "* Anna, "},
        {",", ",", "\"", "\"* ,\", "},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TipoTema t = tema(hms(14, 7, 29));
        t.Nome = c.nome;
        t.City = c.city;
        t.Stato = c.stato;
        double secondi = 0;
        const QString riga = RigaEsportazione(t, secondi);
        EXPECT_TRUE(riga.startsWith(QString::fromUtf8(c.inizio))) << riga.toStdString();
        const std::vector<std::string> voci = VociDiRiga(riga.toStdString());
        ASSERT_EQ(voci.size(), 9u) << riga.toStdString();
        EXPECT_EQ(voci[0], std::string("* ") + c.nome);
        EXPECT_EQ(voci[1], "12/03/1951");
        EXPECT_EQ(voci[5], c.city);
        EXPECT_EQ(voci[6], c.stato);
        EXPECT_EQ(voci[7], "011E53 45N24");
    }
    // The plain line is unchanged.
    double secondi = 0;
    EXPECT_TRUE(RigaEsportazione(tema(hms(14, 7, 29)), secondi)
                    .startsWith("* Anna, 12/03/1951, 14:07,  , -01:00, Padova, Italy, "));
}
