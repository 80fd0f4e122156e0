// The program itself, as the user starts it, on an X server of the test's
// own with openbox (WindowManager.h): the executable copied into a folder
// with its settings file and database, started there, driven at the
// keyboard and through the window manager, and ended every way a user or
// the desktop ends it: the title bar's close button, Alt+F4 (openbox's key
// binding), File > Esci, a signal to stop or the session going (SIGTERM,
// SIGHUP), also while a dialog waits or start-up asks something, and the
// last window closed where it is not the Selvane window (the geographic
// editor, the query). Each time the process ends by itself with status 0
// and leaves the folder as it found it: the settings file and
// the database unchanged, nothing beside them, the database free for
// another program to take alone. The Vek menu still refuses its close box
// with its message, and the program lives on through the gaps where every
// window is closed on the way to another (the hand-over to Vek and back,
// the clean-up of the zone codes). Pictures of the screen are kept where
// ORVANDI_SHOTS says.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>
#include <csignal>
#include <memory>
#include <sqlite3.h>

#include "fixtures/FixtureDb.h"
#include "fixtures/ProgramCopy.h"
#include "fixtures/Shots.h"
#include "fixtures/TestFiles.h"
#include "fixtures/WindowManager.h"

using namespace orvandi;
using orvandi::testing::ManagedWindow;
using orvandi::testing::XWithWindowManager;

namespace {

const QString kSelvane = QStringLiteral("Selvane - Main Menu");
const QString kMenuVek = QStringLiteral("Vek - Menu. Tema, Transito, Rivoluzione, Direzione Secondaria.");

// How long the program may take to end once asked; it takes a fraction of it.
constexpr int kFineMs = 15000;

// Whether another program can take the database file alone (nobody holds
// it, nothing is left half written in it).
bool liberoPerUnAltro(const QString& path) {
    sqlite3* db = nullptr;
    bool libero = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                  sqlite3_exec(db, "BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return libero;
}

// The indexes of the cities' table, by name.
QStringList indiciDiAllCity(const QString& path) {
    sqlite3* db = nullptr;
    QStringList nomi;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'AllCity' AND sql IS NOT NULL",
            [](void* out, int, char** values, char**) {
                static_cast<QStringList*>(out)->append(QString::fromUtf8(values[0]));
                return 0;
            },
            &nomi, nullptr);
    }
    sqlite3_close(db);
    nomi.sort();
    return nomi;
}

class FineProgramma : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        auto started = orvandi::testing::startWindowManagers({{1024, 768}});
        schermo_ = started.front().release();
    }
    static void TearDownTestSuite() {
        delete schermo_;
        schermo_ = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(schermo_->ok()) << schermo_->error().toStdString();
        db.nazione(380, "Italia").city(380, "Padova", -0.79, 45.4, 380, 380);
        db.fuso(380, 1900, 1, 1, "-01", "00").estiva(380, 1900, 1, 1, 0, 0, 0, 0);
        // A code that no city uses, for the clean-up to find.
        db.fuso(7, 1900, 1, 1, "-02", "00");
        db.close();
        cartella = QString::fromStdString(db.folder());
        programma = orvandi::testing::copyProgramInto(cartella);
        ASSERT_FALSE(programma.isEmpty());
        impostazioni = orvandi::testing::settingsRecord(QStringLiteral("Orvandi.Mdb"), QString());
        orvandi::testing::writeFile(cartella + QStringLiteral("/Orvandi.ini"), impostazioni);
        prima = contenuto();
        primaNomi = orvandi::testing::entries(cartella);
    }

    void TearDown() override {
        if (processo.state() != QProcess::NotRunning) {
            processo.kill();
            processo.waitForFinished(kFineMs);
        }
    }

    // The folder's entries with the bytes of each file but the program.
    QStringList contenuto() const {
        QStringList out;
        for (const QString& nome : orvandi::testing::entries(cartella)) {
            out << nome;
            if (nome != QStringLiteral("orvandi"))
                out << QString::fromLatin1(orvandi::testing::readAll(cartella + '/' + nome).toBase64());
        }
        return out;
    }
    QString percorsoDb() const { return QString::fromStdString(db.path()); }

    // Starts the program and waits for its Selvane window, active.
    std::optional<ManagedWindow> avvia() {
        orvandi::testing::startOnX(processo, programma, {}, *schermo_);
        if (!processo.waitForStarted(kFineMs)) return {};
        return attendi(kSelvane);
    }
    std::optional<ManagedWindow> attendi(const QString& titolo) const {
        return schermo_->waitForActiveWindow(processo.processId(), titolo);
    }
    void fotografa(const char* nome) const {
        orvandi::testing::keepShot(schermo_->screen(), QStringLiteral("fine_%1.png").arg(QString::fromLatin1(nome)));
    }

    // The program ended by itself, with status 0, leaving the folder as it was.
    void finitoSenzaLasciareNulla(bool databaseIntatto = true) {
        ASSERT_TRUE(processo.waitForFinished(kFineMs)) << "the program goes on";
        EXPECT_EQ(processo.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(processo.exitCode(), 0);
        EXPECT_EQ(orvandi::testing::entries(cartella), primaNomi);
        EXPECT_EQ(orvandi::testing::readAll(cartella + QStringLiteral("/Orvandi.ini")), impostazioni);
        if (databaseIntatto) {
            EXPECT_EQ(contenuto(), prima);
        }
        EXPECT_TRUE(liberoPerUnAltro(percorsoDb()));
    }

    static XWithWindowManager* schermo_;
    FixtureDb db{FixtureDb::Tables::Geographic, "Orvandi.Mdb"};
    QString cartella, programma;
    QByteArray impostazioni;
    QStringList prima, primaNomi;
    QProcess processo;
};

XWithWindowManager* FineProgramma::schermo_ = nullptr;

}  // namespace

// The Selvane window closed every way the user closes it, or File > Esci:
// the program ends with status 0 and leaves nothing behind.
TEST_F(FineProgramma, ClosingTheSelvaneWindowEndsTheProgram) {
    struct Modo {
        const char* nome;
        std::function<bool(const ManagedWindow&)> chiudi;
    };
    const Modo modi[] = {
        {"the window manager's close", [](const ManagedWindow& w) { return schermo_->askToClose(w.id); }},
        {"Alt+F4", [](const ManagedWindow&) { return schermo_->pressKeys({QStringLiteral("Alt+F4")}); }},
        {"File > Esci",
         [](const ManagedWindow&) { return schermo_->pressKeys({QStringLiteral("Alt+f"), QStringLiteral("e")}); }},
    };
    for (const Modo& modo : modi) {
        SCOPED_TRACE(modo.nome);
        const std::optional<ManagedWindow> selvane = avvia();
        ASSERT_TRUE(selvane) << "the Selvane window never showed";
        ASSERT_TRUE(modo.chiudi(*selvane));
        finitoSenzaLasciareNulla();
    }
}

// The desktop's session going (SIGHUP) or the program stopped from outside
// (SIGTERM): the same end, status 0, also while a modal window or a message
// box waits for an answer.
TEST_F(FineProgramma, SignalsToStopEndTheProgramAlsoWhileADialogWaits) {
    struct Caso {
        const char* nome;
        int segnale;
        // Brings the program where the signal finds it; false when it cannot.
        std::function<bool(FineProgramma&)> prepara;
    };
    const Caso casi[] = {
        {"SIGTERM at rest", SIGTERM, [](FineProgramma&) { return true; }},
        {"SIGHUP at rest", SIGHUP, [](FineProgramma&) { return true; }},
        {"SIGTERM with the About box (a modal window) up", SIGTERM,
         [](FineProgramma& t) {
             return schermo_->pressKeys({QStringLiteral("Alt+a")}) && t.attendi(QStringLiteral("Selvane - About"));
         }},
        {"SIGHUP with the Vek menu's message box up", SIGHUP,
         [](FineProgramma& t) {
             const std::optional<ManagedWindow> menu =
                 schermo_->pressKeys({QStringLiteral("Alt+f"), QStringLiteral("Down"), QStringLiteral("Down"),
                                      QStringLiteral("Return")})
                     ? t.attendi(kMenuVek)
                     : std::nullopt;
             return menu && schermo_->askToClose(menu->id) && t.attendi(QStringLiteral("Vek - ControlBox"));
         }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        ASSERT_TRUE(avvia()) << "the Selvane window never showed";
        ASSERT_TRUE(caso.prepara(*this));
        fotografa(caso.nome);
        ASSERT_EQ(::kill(static_cast<pid_t>(processo.processId()), caso.segnale), 0);
        finitoSenzaLasciareNulla();
    }
}

// A window opened from the Selvane window that stays when the Selvane
// window is closed (the geographic editor, the query): the program lives on
// with that window alone, and ends when the user closes it in turn.
TEST_F(FineProgramma, AWindowLeftAloneEndsTheProgramWhenItCloses) {
    struct Caso {
        const char* nome;
        QStringList apri;  // the keys that open it from the Selvane window
        QString titolo;
        std::function<bool(const ManagedWindow&)> chiudi;
    };
    const Caso casi[] = {
        {"the geographic editor, closed by Alt+F4",
         {QStringLiteral("Alt+f"), QStringLiteral("i")},
         QStringLiteral("Selvane - DB Edita"),
         [](const ManagedWindow&) { return schermo_->pressKeys({QStringLiteral("Alt+F4")}); }},
        {"the query, closed by the window manager",
         {QStringLiteral("Alt+q")},
         QStringLiteral("Selvane - Query Astrologiche"),
         [](const ManagedWindow& w) { return schermo_->askToClose(w.id); }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const std::optional<ManagedWindow> selvane = avvia();
        ASSERT_TRUE(selvane) << "the Selvane window never showed";
        ASSERT_TRUE(schermo_->pressKeys(caso.apri));
        ASSERT_TRUE(attendi(caso.titolo)) << "the window never showed";
        ASSERT_TRUE(schermo_->askToClose(selvane->id));
        ASSERT_TRUE(schermo_->waitUntilGone(processo.processId(), kSelvane));
        const std::optional<ManagedWindow> sola = attendi(caso.titolo);
        ASSERT_TRUE(sola) << "the window went with the Selvane window";
        EXPECT_EQ(processo.state(), QProcess::Running);
        fotografa(caso.nome);
        ASSERT_TRUE(caso.chiudi(*sola));
        finitoSenzaLasciareNulla();
    }
}

// Stopped during start-up, while its first box says that the settings file
// is missing: the program ends with status 0 without creating the file.
TEST_F(FineProgramma, ASignalDuringStartUpEndsItCreatingNothing) {
    ASSERT_TRUE(QFile::remove(cartella + QStringLiteral("/Orvandi.ini")));
    const QStringList nomi = orvandi::testing::entries(cartella);
    orvandi::testing::startOnX(processo, programma, {}, *schermo_);
    ASSERT_TRUE(processo.waitForStarted(kFineMs));
    ASSERT_TRUE(attendi(QStringLiteral("Selvane - Avvio"))) << "no box for the missing settings file";
    fotografa("avvio");
    ASSERT_EQ(::kill(static_cast<pid_t>(processo.processId()), SIGTERM), 0);
    ASSERT_TRUE(processo.waitForFinished(kFineMs)) << "the program goes on";
    EXPECT_EQ(processo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(processo.exitCode(), 0);
    EXPECT_EQ(orvandi::testing::entries(cartella), nomi);
}

// The Vek menu refuses its close box with its message and stays; the
// program lives on while every window is closed on the way to the Vek menu
// and back, and ends when the Selvane window it came back to is closed.
TEST_F(FineProgramma, TheVekMenuRefusesItsCloseBoxAndTheHandOverEndsNothing) {
    ASSERT_TRUE(avvia()) << "the Selvane window never showed";
    // File > Avvia Vek (the third item; "v" names two).
    ASSERT_TRUE(schermo_->pressKeys(
        {QStringLiteral("Alt+f"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")}));
    const std::optional<ManagedWindow> menu = attendi(kMenuVek);
    ASSERT_TRUE(menu) << "the Vek menu never showed";
    EXPECT_TRUE(schermo_->waitUntilGone(processo.processId(), kSelvane));

    ASSERT_TRUE(schermo_->askToClose(menu->id));
    ASSERT_TRUE(attendi(QStringLiteral("Vek - ControlBox"))) << "no message for the close box";
    fotografa("vek_controlbox");
    ASSERT_TRUE(schermo_->pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(schermo_->waitUntilGone(processo.processId(), QStringLiteral("Vek - ControlBox")));
    ASSERT_TRUE(attendi(kMenuVek)) << "the Vek menu went with its close box";
    EXPECT_EQ(processo.state(), QProcess::Running);

    // Alt+F4 is the close box too.
    ASSERT_TRUE(schermo_->pressKeys({QStringLiteral("Alt+F4")}));
    ASSERT_TRUE(attendi(QStringLiteral("Vek - ControlBox"))) << "no message for Alt+F4";
    ASSERT_TRUE(schermo_->pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(attendi(kMenuVek));

    // File > Esci of the menu: back to Selvane, every window closed on the way.
    ASSERT_TRUE(schermo_->pressKeys({QStringLiteral("Alt+f"), QStringLiteral("e")}));
    const std::optional<ManagedWindow> selvane = attendi(kSelvane);
    ASSERT_TRUE(selvane) << "the Selvane window never came back";
    EXPECT_EQ(processo.state(), QProcess::Running);
    ASSERT_TRUE(schermo_->askToClose(selvane->id));
    finitoSenzaLasciareNulla();
}

// The clean-up of the zone codes closes the Selvane window while it works;
// closing it by the window manager brings the Selvane window back (its
// temporary index gone) rather than ending the program.
TEST_F(FineProgramma, TheCleanUpStandsInForTheSelvaneWindow) {
    ASSERT_TRUE(avvia()) << "the Selvane window never showed";
    const QStringList indici = indiciDiAllCity(percorsoDb());
    // File > Db Pulizia / Clean > Fusi.
    ASSERT_TRUE(schermo_->pressKeys({QStringLiteral("Alt+f"), QStringLiteral("u"), QStringLiteral("f")}));
    const std::optional<ManagedWindow> pulizia = attendi(QStringLiteral("Selvane - Pulizia Fusi"));
    ASSERT_TRUE(pulizia) << "the clean-up window never showed";
    fotografa("pulizia");
    EXPECT_TRUE(schermo_->waitUntilGone(processo.processId(), kSelvane));
    ASSERT_TRUE(schermo_->askToClose(pulizia->id));
    const std::optional<ManagedWindow> selvane = attendi(kSelvane);
    ASSERT_TRUE(selvane) << "the Selvane window never came back";
    EXPECT_EQ(processo.state(), QProcess::Running);
    EXPECT_EQ(indiciDiAllCity(percorsoDb()), indici);
    ASSERT_TRUE(schermo_->askToClose(selvane->id));
    // The index made and dropped again leaves the file's pages changed.
    finitoSenzaLasciareNulla(false);
}
