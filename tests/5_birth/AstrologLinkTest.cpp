/*
 * Tests the building, launching and saving of Astrolog commands for a birth chart. ComponiComando
 * turns a TipoTema and an OpzioniAstrolog into a ComandoAstrolog. That object holds one text group
 * per field (zone, summer time, place, time, date, identity, zodiac, houses). testo() joins these
 * groups, and Argomenti is the same list without quotes. The Vek options give a reduced command
 * that carries rounded minutes and wraps the clock time into the day, writing the result back into
 * the record. AvviaAstrolog starts a fake program and retries once with abbreviated names.
 * ComponiInfoAstrolog builds the three-line info file from boxes that ControllaCaselleInfo checks
 * first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "5_birth/ComandoAstrolog.h"
#include "1_calc/Primitive.h"
#include "fixtures/RifiutoDi.h"
#include "fixtures/FakeAstrolog.h"
#include "fixtures/TestFiles.h"

using namespace orvandi;
using orvandi::testing::FakeAstrolog;
using orvandi::testing::readAll;
using orvandi::testing::writeFile;

namespace {

// Prova at Padova, 15 March 1970, 14:05, zone -1 hour, no summer time,
// 11°53' East, 45°24' North.
TipoTema prova() {
    TipoTema t;
    t.Nome = "Prova";
    t.City = "Padova";
    t.Stato = "Italy";
    t.Day = GiornoGiuliano(1970, 3, 15);
    t.OraL = GradiDecimali(14, 5, 0);
    t.Fuso = -1;
    t.Estiva = 0;
    // Longitude is kept in hours with East negative, so 11°53' East is -(11.8833/15), about
    // -0.79222 hours, and is written back as 11E53.
    t.Lon = -GradiDecimali(11, 53, 0) / 15;
    t.Lat = GradiDecimali(45, 24, 0);
    return t;
}

// Each group ends in a blank, so the text ends with a blank after the city, and appended groups
// such as "-s" follow it directly.
const QString ProvaText =
    "=X -z -1:00:00 -z0 0:00 -zl 11E53 45N24 -zt 14:05 -zd 15 -zm 3 -zy 1970 -zi \"Prova\" \"Padova\" ";
// The same 19 values with their quotes dropped: "-zi" is at index 16, the name at 17 and the city
// at 18. Later checks use mid(16) and overwrite indices 17 and 18.
const QStringList ProvaArgs = {"=X",  "-z",  "-1:00:00", "-z0", "0:00", "-zl", "11E53", "45N24",
                               "-zt", "14:05", "-zd",    "15",  "-zm",  "3",   "-zy",   "1970",
                               "-zi", "Prova", "Padova"};

// The boxes are day, month and year, then hour, minutes, summer hours and summer minutes. With 14
// and 5 the info line reads 2:05pm.
CaselleInfo provaBoxes() { return {{"15", "3", "1970"}, "14", "5", "0", "0"}; }

}  // namespace

TEST(ComandoAstrolog, ThePartsOfTheCommandForTheSampleChart) {
    TipoTema t = prova();
    // Default options add no zodiac, house or heliocentric switch.
    ComandoAstrolog c = ComponiComando(t, {});
    EXPECT_EQ(c.testo(), ProvaText);
    EXPECT_EQ(c.Argomenti, ProvaArgs);
    EXPECT_EQ(c.rigaComando("/opt/astrolog/astrolog "), "/opt/astrolog/astrolog " + ProvaText);
    EXPECT_FALSE(c.SideraleRifiutato);

    // N.C. Lahiri, Koch, heliocentric.
    c = ComponiComando(t, {2, "", 1, true});
    // The option groups are appended after the identity group, in the order zodiac, houses,
    // heliocentric.
    EXPECT_EQ(c.testo(), ProvaText + "-s 0.883333 -c 1 -h");
    EXPECT_EQ(c.Argomenti, ProvaArgs + QStringList({"-s", "0.883333", "-c", "1", "-h"}));
    // Nothing chosen in either list: neither switch.
    EXPECT_EQ(ComponiComando(t, {-1, "", -1, false}).testo(), ProvaText);
    // Zodiac index 0 writes no "-s", while house index 14 still gives its own Case group.
    EXPECT_EQ(ComponiComando(t, {0, "", 14, false}).Case, "-c 14 ");
}

TEST(ComandoAstrolog, ZoneSummerTimeAndPlaceGroups) {
    // Fuso and Estiva are in hours. -1/256 hour is 14.0625 seconds: it is written -0:00:15 when
    // negative and 0:00:14 when positive. A summer time of 0.5 hours is written 0:30.
    struct Case {
        double fuso, estiva, lonDeg, latDeg;
        const char* zona;
        const char* estivaGroup;
        const char* luogo;
    } cases[] = {
        {-0.125, 0, 0, 0, "-z -0:07:30 ", "-z0 0:00 ", "-zl 0W00 0N00 "},
        {-1.0 / 256, 0, 0, 0, "-z -0:00:15 ", "-z0 0:00 ", "-zl 0W00 0N00 "},
        {1.0 / 256, 0, 0, 0, "-z 0:00:14 ", "-z0 0:00 ", "-zl 0W00 0N00 "},
        {5.5, 1, 0, 0, "-z 5:30:00 ", "-z0 1:00 ", "-zl 0W00 0N00 "},
        // 12°59'45" East: the rounded minutes are not carried into the degrees.
        {0, 0, -GradiDecimali(12, 59, 45), -GradiDecimali(33, 52, 10), "-z 0:00:00 ", "-z0 0:00 ",
         "-zl 12E60 33S52 "},
        {0, 0.5, GradiDecimali(74, 0, 31), GradiDecimali(40, 42, 29), "-z 0:00:00 ", "-z0 0:30 ",
         "-zl 74W01 40N42 "},
    };
    for (const Case& k : cases) {
        TipoTema t = prova();
        t.Fuso = k.fuso;
        t.Estiva = k.estiva;
        // The cases give longitude in degrees, with East negative. Dividing by 15 turns it into
        // the hours that the record keeps.
        t.Lon = k.lonDeg / 15;
        t.Lat = k.latDeg;
        const ComandoAstrolog c = ComponiComando(t, {});
        SCOPED_TRACE(k.zona);
        EXPECT_EQ(c.Zona, k.zona);
        EXPECT_EQ(c.Estiva, k.estivaGroup);
        EXPECT_EQ(c.Luogo, k.luogo);
    }
    // A clock time a little below 11 keeps its minutes: the seconds are dropped.
    TipoTema t = prova();
    // 3e-5 hours is 0.108 seconds, so the time is 10:59:59.892. Only the minutes are kept, and
    // nothing rounds up to 11:00.
    t.OraL = 11 - 3e-5;
    EXPECT_EQ(ComponiComando(t, {}).Ora, "-zt 10:59 ");
    // Minutes are written with two digits, but hours are not padded.
    t.OraL = GradiDecimali(9, 7, 0);
    EXPECT_EQ(ComponiComando(t, {}).Ora, "-zt 9:07 ");
}

TEST(ComandoAstrolog, ZodiacOffsets) {
    struct Case {
        int index;
        const char* typed;
        const char* group;
        QStringList args;
    } cases[] = {
        {1, "", "-s  ", {"-s"}},
        {3, "", "-s 0.983333 ", {"-s", "0.983333"}},
        {4, "", "-s 2.333333 ", {"-s", "2.333333"}},
        {5, "", "-s  ", {"-s"}},
        {5, "2,5", "-s 2.5 ", {"-s", "2.5"}},
        {5, " -0,75 ", "-s -0.75 ", {"-s", "-0.75"}},
        {5, "3", "-s 3 ", {"-s", "3"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.group);
        TipoTema t = prova();
        // House index 0 and no heliocentric switch leave the zodiac group as the only thing after
        // ProvaArgs.
        const ComandoAstrolog c = ComponiComando(t, {k.index, k.typed, 0, false});
        EXPECT_EQ(c.Zodiaco, k.group);
        EXPECT_EQ(c.Argomenti.mid(ProvaArgs.size()), k.args);
        EXPECT_FALSE(c.SideraleRifiutato);
    }
    // The typed offset reaches Astrolog only as a number.
    for (const char* bad : {"abc", "2,5 -h", "1.234,5", "2;rm", "--1", "1e3", ","}) {
        SCOPED_TRACE(bad);
        TipoTema t = prova();
        const ComandoAstrolog c = ComponiComando(t, {5, bad, 0, false});
        EXPECT_TRUE(c.SideraleRifiutato);
        EXPECT_EQ(c.Zodiaco, "");
        EXPECT_FALSE(c.Argomenti.contains("-s"));
        EXPECT_FALSE(LeggiSideraleUtente(bad).has_value());
    }
    // Only zodiac 5 reads the box.
    TipoTema t = prova();
    EXPECT_FALSE(ComponiComando(t, {2, "abc", 0, false}).SideraleRifiutato);
}

TEST(ComandoAstrolog, NameAndCityAreTrimmedAndStayOneArgumentEach) {
    TipoTema t = prova();
    // This name holds quotes, an apostrophe, a semicolon and a shell-like $(x). Only the double
    // quotes are dropped.
    t.Nome = "   Anna \"Nina\" O'Hara; $(x)";
    t.City = " Forlì ";
    const ComandoAstrolog c = ComponiComando(t, {});
    // The record's name is held without its leading blanks and padded to 30 characters.
    EXPECT_EQ(t.Nome.str(), fixedWidth("Anna \"Nina\" O'Hara; $(x)", 30));
    EXPECT_EQ(t.City.str(), fixedWidth("Forlì", 30));
    EXPECT_EQ(c.Identita, "-zi \"Anna Nina O'Hara; $(x)\" \"Forlì\" ");
    // Argomenti passes the name as one element, so its blanks and symbols do not split it.
    EXPECT_EQ(c.Argomenti.mid(16), QStringList({"-zi", "Anna Nina O'Hara; $(x)", "Forlì"}));

    // AbbreviaNomi keeps the first letter and adds a dot. An empty name becomes just ".".
    AbbreviaNomi(t);
    EXPECT_EQ(t.Nome.trimmed(), "A.");
    EXPECT_EQ(t.City.trimmed(), "F.");
    TipoTema empty = prova();
    empty.Nome = "";
    empty.City = "  ";
    AbbreviaNomi(empty);
    EXPECT_EQ(empty.Nome.trimmed(), ".");
}

// 12:30 on 10/12/1970, zone -1, no summer time, 11°53'20" East, 45°24' North.
TipoTema esempioVek() {
    TipoTema t = prova();
    t.Nome = "Mario Rossi";
    t.Day = GiornoGiuliano(1970, 12, 10);
    t.OraL = 12.5;
    // The 20 seconds round away, so the place still reads 11E53.
    t.Lon = -GradiDecimali(11, 53, 20) / 15;
    return t;
}

TEST(ComandoAstrologVek, TheReducedCommandOfTheVekHalf) {
    TipoTema t = esempioVek();
    // The zodiac, house and heliocentric choices are not read.
    OpzioniAstrolog o = OpzioniAstrologVek();
    o.Zodiaco = 2;
    o.SistemaCase = 1;
    o.Eliocentrico = true;
    ComandoAstrolog c = ComponiComando(t, o);
    EXPECT_EQ(c.testo(),
              "=X -z -1:00:00 -z0 0:00 -zl 11E53 45N24 -zt 12:30 -zd 10 -zm 12 -zy 1970 -zi \"Mario Rossi\" "
              "\"Padova\" ");
    EXPECT_EQ(c.Argomenti, QStringList({"=X", "-z", "-1:00:00", "-z0", "0:00", "-zl", "11E53", "45N24", "-zt",
                                        "12:30", "-zd", "10", "-zm", "12", "-zy", "1970", "-zi", "Mario Rossi",
                                        "Padova"}));
}

TEST(ComandoAstrologVek, GroupsAgainstTheSelvaneLine) {
    struct Case {
        const char* nome;
        double fuso, estiva, lonDeg, oraL;
        const char* vek;      // the group of the Vek line
        const char* selvane;  // the same group of the Selvane line (none: not checked)
    } cases[] = {
        // Seconds of an East zone under one hour are rounded down before the sign goes.
        {"zone East", -GradiDecimali(0, 47, 33.4), 0, 0, 12, "-z -0:47:34 ", "-z -0:47:34 "},
        {"zone West", GradiDecimali(0, 7, 30), 0, 0, 12, "-z 0:07:30 ", "-z 0:07:30 "},
        {"summer", 0, 1, 0, 12, "-z0 1:00 ", "-z0 1:00 "},
        {"summer carried", 0, GradiDecimali(0, 59, 45), 0, 12, "-z0 1:00 ", "-z0 0:60 "},
        {"seconds round up", 0, 0, -GradiDecimali(0, 0, 40), 12, "-zl 0E01 45N24 ", "-zl 0E01 45N24 "},
        {"minutes carried", 0, 0, -GradiDecimali(11, 59, 45), 12, "-zl 12E00 45N24 ", "-zl 11E60 45N24 "},
        {"past midnight", 0, 0, 0, 24.5, "-zt 0:30 -zd 11 ", "-zt 24:30 -zd 10 "},
        {"before midnight", 0, 0, 0, -0.5, "-zt 23:30 -zd 9 ", nullptr},
        // A found moment a hair short of its minute is that minute; real
        // seconds are dropped.
        {"a whole minute come back short", 0, 0, 0, 19.2 - 0.0001 / 3600, "-zt 19:12 -zd 10 ", "-zt 19:12 -zd 10 "},
        {"real seconds", 0, 0, 0, GradiDecimali(10, 30, 40), "-zt 10:30 -zd 10 ", "-zt 10:30 -zd 10 "},
        {"midnight come back short", 0, 0, 0, 24 - 0.0001 / 3600, "-zt 0:00 -zd 11 ", "-zt 0:00 -zd 11 "},
    };
    // For example, 0°59'45" of summer time reads 1:00 on the Vek line but 0:60 on the Selvane
    // line. A clock time of 24.5 reads 0:30 on day 11 with Vek, but stays 24:30 on day 10 with
    // Selvane.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.nome);
        TipoTema vekTema = esempioVek();
        vekTema.Fuso = k.fuso;
        vekTema.Estiva = k.estiva;
        vekTema.Lon = k.lonDeg / 15;
        vekTema.OraL = k.oraL;
        // The copy is taken before the Vek call, because that call can rewrite OraL and Day.
        TipoTema selvaneTema = vekTema;
        const QString vekLine = ComponiComando(vekTema, OpzioniAstrologVek()).testo();
        const QString selvaneLine = ComponiComando(selvaneTema, {}).testo();
        EXPECT_TRUE(vekLine.contains(k.vek)) << vekLine.toStdString();
        if (k.selvane) {
            EXPECT_TRUE(selvaneLine.contains(k.selvane)) << selvaneLine.toStdString();
        }
    }
    // The wrapped clock time is written back, one day step at most.
    TipoTema t = esempioVek();
    t.OraL = 24.5;
    ComponiComando(t, OpzioniAstrologVek());
    // 24.5 wraps to 0.5 and moves the day from 10 to 11.
    EXPECT_DOUBLE_EQ(t.OraL, 0.5);
    EXPECT_EQ(t.Day, GiornoGiuliano(1970, 12, 11));
    t.OraL = -0.5;
    ComponiComando(t, OpzioniAstrologVek());
    // From day 11, -0.5 wraps to 23.5 and moves the day back to 10.
    EXPECT_DOUBLE_EQ(t.OraL, 23.5);
    EXPECT_EQ(t.Day, GiornoGiuliano(1970, 12, 10));
    t.OraL = 49;
    // Only one day step is taken: 49 becomes 25 and is written as 25:00.
    EXPECT_EQ(ComponiComando(t, OpzioniAstrologVek()).Ora, "-zt 25:00 ");

    // A name of blanks is an empty argument; a direction's fractional day
    // keeps the locale's decimal comma.
    t = esempioVek();
    t.Nome = "";
    // Half a day added to 10 December is written as "10,5", with the locale's decimal comma.
    t.Day = t.Day + 0.5;
    const ComandoAstrolog c = ComponiComando(t, OpzioniAstrologVek());
    EXPECT_EQ(c.Identita, "-zi \"\" \"Padova\" ");
    EXPECT_EQ(c.Argomenti.mid(16), QStringList({"-zi", "", "Padova"}));
    EXPECT_EQ(c.Giorno, "-zd 10,5 ");
}

TEST(AvviaAstrolog, StartsTheProgramWithTheSampleCommandsInItsFolder) {
    // FakeAstrolog records each run's arguments and working folder. waitForRun returns the run, or
    // nothing if the program never ran.
    FakeAstrolog astrolog;
    QTemporaryDir astrologFolder;
    TipoTema t = prova();
    t.Nome = "  Prova";
    // The program path carries a trailing blank, the same form that rigaComando takes.
    AvvioAstrolog a = AvviaAstrolog(t, {}, astrolog.program() + " ", astrologFolder.path());
    ASSERT_TRUE(a.esito.started()) << a.esito.detail.toStdString();
    EXPECT_FALSE(a.ritentato);
    auto run = astrolog.waitForRun();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->arguments, ProvaArgs);
    EXPECT_EQ(QDir(run->workingFolder).canonicalPath(), QDir(astrologFolder.path()).canonicalPath());
    // The leading blanks never reach the arguments, and without a retry the name is not
    // abbreviated.
    EXPECT_EQ(t.Nome.trimmed(), "Prova");

    a = AvviaAstrolog(t, {2, "", 1, true}, astrolog.program() + " ", astrologFolder.path());
    ASSERT_TRUE(a.esito.started());
    run = astrolog.waitForRun();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->arguments, ProvaArgs + QStringList({"-s", "0.883333", "-c", "1", "-h"}));

    // A refused offset starts nothing: a start would have given its
    // process id at once.
    a = AvviaAstrolog(t, {5, "due", 0, false}, astrolog.program() + " ", astrologFolder.path());
    EXPECT_TRUE(a.rifiutato);
    EXPECT_FALSE(a.esito.started() && a.esito.pid != 0);
}

TEST(AvviaAstrolog, RetriesOnceWithShortenedNamesWhenTheProgramCouldNotBeStarted) {
    FakeAstrolog astrolog;
    // A name the system cannot hand over (a NUL character): error 5, then the
    // retry with "P." and "P." goes through.
    TipoTema t = prova();
    // The string has length 5, so the NUL character stays inside the name.
    t.Nome = std::string("Pr\0va", 5);
    AvvioAstrolog a = AvviaAstrolog(t, {}, astrolog.program() + " ", astrolog.folder());
    EXPECT_TRUE(a.ritentato);
    ASSERT_TRUE(a.esito.started());
    auto run = astrolog.waitForRun();
    ASSERT_TRUE(run);
    QStringList expected = ProvaArgs;
    expected[17] = "P.";
    expected[18] = "P.";
    EXPECT_EQ(run->arguments, expected);
    EXPECT_EQ(a.comando.Identita, "-zi \"P.\" \"P.\" ");
    // The abbreviation is written into the record, not only into the command.
    EXPECT_EQ(t.Nome.trimmed(), "P.");
    EXPECT_EQ(t.City.trimmed(), "P.");

    // A file that is no program: error 5 twice, and the message names the path.
    const QString text = astrolog.folder() + "/notes";
    writeFile(text);
    t = prova();
    a = AvviaAstrolog(t, {}, text + " ", astrolog.folder());
    EXPECT_TRUE(a.ritentato);
    EXPECT_EQ(a.esito.error, errInvalidCall);
    // The message shows the program path followed by CRLF.
    EXPECT_TRUE(MessaggioAvvioFallito(text + " ", a.esito).contains(text + "\r\n"));

    // A missing program is not retried.
    t = prova();
    // A missing path gives errFileNotFound, which is not retried. The name stays whole and the
    // fake program never runs.
    a = AvviaAstrolog(t, {}, astrolog.folder() + "/gone/astrolog ", astrolog.folder());
    EXPECT_FALSE(a.ritentato);
    EXPECT_EQ(a.esito.error, errFileNotFound);
    EXPECT_EQ(t.Nome.trimmed(), "Prova");
    EXPECT_FALSE(astrolog.hasRun());
}

TEST(InfoAstrolog, TheSampleFileByteForByte) {
    TipoTema t = prova();
    // The lines are a header, a /qb chart line and a /zi identity line. The zone and place are
    // copied from the command, with two blanks before the place.
    const QStringList righe = ComponiInfoAstrolog(provaBoxes(), ComponiComando(t, {}));
    EXPECT_EQ(TestoFileInfo(righe),
              QByteArray("@0102 ;Astrolog chart info.\r\n"
                         "/qb Mar 15 1970 2:05pm ST -1:00:00  11E53 45N24 \r\n"
                         "/zi \"Prova\" \"Padova\" \r\n"));

    QTemporaryDir dir;
    const QString path = dir.filePath("prova");  // no extension added
    // The file is first filled with 500 bytes. Reading back exactly the new text shows that the
    // old content is cut off.
    writeFile(path, QByteArray(500, 'x'));
    ASSERT_TRUE(ScriviFileInfo(path, righe));
    EXPECT_EQ(readAll(path), TestoFileInfo(righe));

    QString error;
    // When the folder is missing, the write fails with an error text and the folder is not
    // created.
    EXPECT_FALSE(ScriviFileInfo(dir.filePath("missing/x.dat"), righe, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("missing")));
}

TEST(InfoAstrolog, ChartLineFromTheBoxes) {
    struct Case {
        CaselleInfo boxes;
        const char* start;  // line 2 up to the zone
    } cases[] = {
        {{"15", "3", "1970", "12", "30", "0", "0"}, "/qb Mar 15 1970 0:30pm ST "},
        {{"1", "1", "2001", "0", "15", "0", "0"}, "/qb Jan 1 2001 0:15am ST "},
        {{" 05 ", "12", " 1999 ", "23", "9", "1", "0"}, "/qb Dec 05 1999 11:09pm DT "},
        {{"7", "6,4", "1850", "9", "0", "1,5", ""}, "/qb Jun 7 1850 9:00am DT "},
        {{"7", "2,5", "-44", "11", "59", "0", "0"}, "/qb Feb 7 -44 11:59am ST "},
    };
    // The cases show these rules. Hour 12 reads 0:30pm and hour 0 reads 0:15am. Blanks are trimmed
    // but "05" keeps its zero. Month "6,4" rounds to Jun and "2,5" to Feb. Any summer-time hour
    // gives DT, and a negative year is kept.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.start);
        ASSERT_NO_THROW(ControllaCaselleInfo(k.boxes));
        TipoTema t = prova();
        const QStringList righe = ComponiInfoAstrolog(k.boxes, ComponiComando(t, {}));
        ASSERT_EQ(righe.size(), 3);
        EXPECT_EQ(righe[1], QString(k.start) + "-1:00:00  11E53 45N24 ");
    }
    // The name keeps whatever it holds, "-zi " included, on its own line.
    TipoTema t = prova();
    // The CRLF inside the name becomes two blanks, and the hyphen is kept.
    t.Nome = "Ana-Zi Rossi\r\nX";
    t.City = "Forlì";
    const QStringList righe = ComponiInfoAstrolog(provaBoxes(), ComponiComando(t, {}));
    EXPECT_EQ(righe[2], "/zi \"Ana-Zi Rossi  X\" \"Forlì\" ");
    // The file writes ì as the single byte 0xEC, its Latin-1 code.
    EXPECT_TRUE(TestoFileInfo(righe).endsWith("\"Forl\xEC\" \r\n"));
}

TEST(InfoAstrolog, RefusedBoxes) {
    // One text covers every refused summer time: minutes other than 0, hours above 1, a fraction
    // of an hour, or a negative hour.
    const QString estiva = "Ora Estiva con minuti.\r\nOppure Ore Estive > 1\r\nSalvataggio Info Impossibile\r\n" +
                           QString(30, '-') + "\r\nSorry: Not possible this Save Info :-(\r\n";
    const QString mese = "Il Mese deve essere compreso tra 1 e 12.\r\nSalvataggio Info Impossibile\r\n";
    const auto illeggibile = [](const char* campo) {
        return "Il campo " + QString(campo) + " non contiene un numero valido.\r\nSalvataggio Info Impossibile\r\n";
    };
    // Month "12,5" rounds to 12 and passes, but "0,5" becomes 0 and is refused. Day "1,5" is
    // unreadable, so the day box takes no fraction.
    struct Case {
        CaselleInfo boxes;
        std::optional<CasellaNascita> casella;  // none for boxes that pass
        QString testo;
    } cases[] = {
        {{"15", "3", "1970", "14", "5", "1", "30"}, CasellaNascita::OreEstive, estiva},
        {{"15", "3", "1970", "14", "5", "2", "0"}, CasellaNascita::OreEstive, estiva},
        {{"15", "3", "1970", "14", "5", "0.5", "0"}, CasellaNascita::OreEstive, estiva},
        {{"15", "3", "1970", "14", "5", "-1", "0"}, CasellaNascita::OreEstive, estiva},
        {{"15", "13", "1970", "14", "5", "0", "0"}, CasellaNascita::Mese, mese},
        {{"15", "0", "1970", "14", "5", "0", "0"}, CasellaNascita::Mese, mese},
        {{"15", "12,5", "1970", "14", "5", "0", "0"}, std::nullopt, ""},  // rounds to 12
        {{"15", "0,5", "1970", "14", "5", "0", "0"}, CasellaNascita::Mese, mese},
        {{"15", "marzo", "1970", "14", "5", "0", "0"}, CasellaNascita::Mese, illeggibile("Mese")},
        {{"", "3", "1970", "14", "5", "0", "0"}, CasellaNascita::Giorno, illeggibile("Giorno")},
        {{"1,5", "3", "1970", "14", "5", "0", "0"}, CasellaNascita::Giorno, illeggibile("Giorno")},
        {{"15", "3", "19 70", "14", "5", "0", "0"}, CasellaNascita::Anno, illeggibile("Anno")},
        {{"15", "3", "1970\" -h", "14", "5", "0", "0"}, CasellaNascita::Anno, illeggibile("Anno")},
        {{"15", "3", "1970", "", "5", "0", "0"}, CasellaNascita::Ora, illeggibile("Ora")},
        {{"15", "3", "1970", "14", "x", "0", "0"}, CasellaNascita::Minuti, illeggibile("Minuti")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.testo.toStdString());
        // rifiutoDi runs the check and returns the refusal it catches, or nothing when the boxes
        // pass.
        const auto r = rifiutoDi<CasellaNascita>([&] { ControllaCaselleInfo(k.boxes); });
        EXPECT_EQ(r ? std::optional(r->casella()) : std::nullopt, k.casella);
        if (r) {
            EXPECT_EQ(QString::fromStdString(r->testo()), k.testo);
            EXPECT_EQ(r->titolo(), TitoloSalvaInfo);
            EXPECT_EQ(r->icona(), Rifiuto::Icona::Informativo);
        }
        TipoTema t = prova();
        // ComponiInfoAstrolog returns an empty list exactly when the check refuses the boxes.
        EXPECT_EQ(ComponiInfoAstrolog(k.boxes, ComponiComando(t, {})).isEmpty(), r.has_value());
    }
}
