// The Selvane window's Astrolog frame and menu commands offscreen on a
// fixture database: the launch of a real stand-in for Astrolog with the
// chart, zodiac, house system and heliocentric choice; the chart-info file;
// the two ordering commands on a real settings file; the zooms; the About
// box; "&Esci".
#include <QCoreApplication>
#include <QDir>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "3_shared/InformazioniSelvane.h"
#include "3_shared/frmHelp.h"
#include "9_selvane/frmMainSelvane.h"
#include "9_selvane/frmZoomN.h"
#include "9_selvane/FineProgramma.h"
#include "9_selvane/FileImpostazioni.h"
#include "3_shared/StatoAvvio.h"
#include "1_calc/Primitive.h"
#include "fixtures/FakeAstrolog.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/FullDisk.h"
#include "fixtures/ModalDriver.h"
#include "fixtures/TestFiles.h"
#include "4_geodb/frmFusiEstive.h"
#include "2_platform/DbError.h"
#include "2_platform/FormRegistry.h"
#include "fixtures/UserClick.h"
#include "fixtures/Shots.h"

using orvandi::testing::keepShot;

using namespace orvandi;
using orvandi::testing::FakeAstrolog;
using orvandi::testing::FakeUi;
using orvandi::testing::FullDisk;
using orvandi::testing::flushDeletes;
using orvandi::testing::ModalDriver;
using orvandi::testing::readAll;
using orvandi::testing::unloadAllForms;

namespace {

const QString ProvaText =
    "=X -z -1:00:00 -z0 0:00 -zl 11E53 45N24 -zt 14:05 -zd 15 -zm 3 -zy 1970 -zi \"Prova\" \"Padova\" ";
const QStringList ProvaArgs = {"=X",  "-z",  "-1:00:00", "-z0", "0:00", "-zl", "11E53", "45N24",
                               "-zt", "14:05", "-zd",    "15",  "-zm",  "3",   "-zy",   "1970",
                               "-zi", "Prova", "Padova"};

class SelvaneAstrolog : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoAvvio();
        db.nazione(380, "Italy").nazione(840, "United States");
        db.city(380, "Padova", -0.7932, 45.4064, 380, 380).city(380, "Roma", -0.8323, 41.9028, 380, 380);
        db.city(840, "Austin", 6.5163, 30.2672, 840, 10840);
        db.fuso(380, 1893, 11, 1, "-01", "00").fuso(840, 1883, 11, 18, "06", "00");
        db.estiva(380, 1980, 4, 6, 2, 0, 1, 0).estiva(380, 1980, 9, 28, 3, 0, 0, 0);
        avvio.PercorsoDB = QString::fromStdString(db.path());
        avvio.PercorsoAstrolog = astrolog.program() + " ";
        avvio.CartellaAstrolog = astrologFolder.path();
        avvio.ImpostazioniIni.OrdineDB = "C";
        TipoTema& t = avvio.TemaPrincipale;
        t.Nome = "Default Now ";
        t.Stato = "Italy";
        t.City = "Padova";
        t.Day = GiornoGiuliano(1970, 3, 15);
        t.OraL = 12;
        t.Lon = 0.1;
        previousFolder = QDir::currentPath();
    }
    void TearDown() override {
        unloadAllForms();
        resetStatoAvvio();
        resetFineProgramma();
        QDir::setCurrent(previousFolder);
    }

    // The window with the sample chart typed into its boxes: Prova at
    // Padova, 15 March 1970, 14:05, zone -1, no summer time, 11°53' East,
    // 45°24' North.
    frmMainSelvane& openWithSample() {
        frmMainSelvane& f = forms::get<frmMainSelvane>();
        f.Text1->setText("Prova");
        f.Text3->setText("15");
        f.Text4->setText("3");
        f.Text5->setText("1970");
        f.Text6->setText("14");
        f.Text7->setText("5");
        f.chkSolare->setValue(vbUnchecked);
        f.Text8->setText("-1");
        f.Text18->setText("0");
        f.Text22->setText("0");
        f.Text23->setText("0");
        f.List2->setListIndex(0);
        f.List3->setListIndex(0);
        f.Text9->setText("11");
        f.Text10->setText("53");
        f.Text11->setText("0");
        f.List4->setListIndex(0);
        f.List5->setListIndex(0);
        f.Text13->setText("45");
        f.Text14->setText("24");
        f.Text15->setText("0");
        return f;
    }

    FixtureDb db;
    FakeAstrolog astrolog;
    QTemporaryDir astrologFolder;
    QString previousFolder;
};

}  // namespace

TEST_F(SelvaneAstrolog, StartsAstrologWithTheChartZodiacHousesAndHeliocentricChoice) {
    frmMainSelvane& f = openWithSample();
    EXPECT_EQ(f.Combo1->ListIndex(), 0);
    EXPECT_EQ(f.Combo2->ListIndex(), 0);
    EXPECT_FALSE(f.Text17->Visible());
    f.Show();

    f.Command1->click();
    auto run = astrolog.waitForRun();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->arguments, ProvaArgs);
    EXPECT_EQ(QDir(run->workingFolder).canonicalPath(), QDir(astrologFolder.path()).canonicalPath());
    EXPECT_EQ(f.StatusBar1->Panels(2).Text(), ProvaText);
    EXPECT_EQ(f.WindowState(), vbMinimized);
    EXPECT_EQ(avvio.TemaPrincipale.Nome.trimmed(), "Prova");
    EXPECT_NEAR(avvio.TemaPrincipale.Fuso, -1, 1e-12);

    // N.C. Lahiri, Koch, heliocentric, through the menu item.
    f.Combo1->setListIndex(2);
    EXPECT_EQ(f.StatusBar1->Panels(2).Text(), " ");
    f.Combo2->setListIndex(1);
    f.ChkGEO->setValue(vbChecked);
    EXPECT_EQ(f.ChkGEO->Caption(), "ELIO");
    f.menuItem("mnuFilAvvia")->click();
    run = astrolog.waitForRun();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->arguments, ProvaArgs + QStringList({"-s", "0.883333", "-c", "1", "-h"}));
    EXPECT_EQ(f.StatusBar1->Panels(2).Text(), ProvaText + "-s 0.883333 -c 1 -h");
    f.ChkGEO->setValue(vbUnchecked);
    EXPECT_EQ(f.ChkGEO->Caption(), "GEO");

    // The user's sidereal offset: as a number only.
    f.Combo2->setListIndex(0);
    f.Combo1->setListIndex(5);
    EXPECT_TRUE(f.Text17->Visible());
    EXPECT_TRUE(f.StatusBar1->Panels(2).Text().startsWith("Siderale Utente. Es: 2,5"));
    f.Text17->setText("2,5");
    f.Command1->click();
    run = astrolog.waitForRun();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->arguments, ProvaArgs + QStringList({"-s", "2.5"}));

    // A refused offset starts nothing. The program is out of reach here: a
    // start, were one tried, would be told at once beside the refusal.
    FakeUi fake;
    fake.answerMessage(vbOK);
    avvio.PercorsoAstrolog = astrologFolder.filePath("nowhere/astrolog") + " ";
    f.Text17->setText("2,5; rm -rf");
    f.Command1->click();
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.last().title, "Selvane - Astrolog");
    EXPECT_EQ(fake.last().icon, MsgIcon::Warning);
}

TEST_F(SelvaneAstrolog, AFailedStartIsToldWithThePath) {
    frmMainSelvane& f = openWithSample();
    f.Show();
    const QString missing = astrologFolder.filePath("nowhere/astrolog");
    avvio.PercorsoAstrolog = missing + " ";
    FakeUi fake;
    fake.answerMessage(vbOK);
    f.Command1->click();
    EXPECT_EQ(fake.last().title, "Selvane - Astrolog");
    EXPECT_EQ(fake.last().icon, MsgIcon::Critical);
    EXPECT_TRUE(fake.last().text.contains(missing + "\r\n"));
    EXPECT_TRUE(fake.last().text.contains("Impossibile trovare il file"));
    EXPECT_NE(f.WindowState(), vbMinimized);

    // A box that holds no number stops the launch with its message alone
    // (a start, were one tried, would be told at once: the program is
    // still out of reach).
    f.Text9->setText("1l");
    fake.clearCalls();
    fake.answerMessage(vbOK);
    f.Command1->click();
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_TRUE(fake.last().text.contains("non contiene un numero: \"1l\""));

    // No city: the message of a missing city, and Astrolog gets the chart
    // last read.
    f.Text9->setText("11");
    f.Text2->setText("");
    avvio.PercorsoAstrolog = astrolog.program() + " ";
    fake.answerMessage(vbOK);
    f.Command1->click();
    EXPECT_EQ(fake.last().title, "Selvane - Manca Città");
    EXPECT_TRUE(astrolog.waitForRun());
}

// A box that holds no number when a command that reads the chart is
// clicked, the click arriving as the user's does: the focus leaves the box
// first (a year box's LostFocus resolves zone and summer time again), then
// the command runs. The window's message, the focus back in that box,
// nothing started or written, TemaPrincipale as it was.
TEST_F(SelvaneAstrolog, ABoxWithoutANumberIsToldWhenTheClickTakesTheFocus) {
    frmMainSelvane& f = openWithSample();
    f.Show();
    FakeUi fake;
    struct Comando { CommandButton* button; const char* title; };
    const Comando comandi[] = {{f.Command1, "Selvane - Astrolog"}, {f.Command6, "Selvane - Salva Info"}};
    struct Caso { TextBox* box; const char* testo; };
    const Caso casi[] = {{f.Text5, "19x0"}, {f.Text9, "O"}, {f.Text10, "2o"},
                         {f.Text11, "4s"}, {f.Text13, "4S"},  {f.Text14, "5l"}, {f.Text15, "x"}};
    for (const Comando& comando : comandi) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(std::string(comando.title) + ": " + c.box->Name().toStdString() + " = " + c.testo);
            const QString testoPrima = c.box->Text();
            orvandi::testing::focusInto(c.box);
            const TipoTema prima = avvio.TemaPrincipale;
            c.box->setText(c.testo);
            fake.clearCalls();
            fake.answerMessage(vbOK);
            orvandi::testing::clickAsUser(comando.button);
            ASSERT_EQ(fake.messages().size(), 1u);
            EXPECT_EQ(fake.last().title, comando.title);
            EXPECT_EQ(c.box->Text(), c.testo);
            EXPECT_TRUE(c.box->hasFocus());
            EXPECT_NE(f.WindowState(), vbMinimized);
            EXPECT_EQ(avvio.TemaPrincipale.Day, prima.Day);
            EXPECT_EQ(avvio.TemaPrincipale.Lon, prima.Lon);
            EXPECT_EQ(avvio.TemaPrincipale.Lat, prima.Lat);
            c.box->setText(testoPrima);
        }
    }
    EXPECT_FALSE(astrolog.hasRun());
}

TEST_F(SelvaneAstrolog, SavesTheChartInfoFile) {
    frmMainSelvane& f = openWithSample();
    QTemporaryDir out;
    const QString path = out.filePath("prova.dat");
    QDir::setCurrent(out.path());

    FakeUi fake;
    fake.answerSave(path);
    f.Command6->click();
    const auto& dialog = fake.last();
    EXPECT_EQ(dialog.kind, orvandi::testing::UiCallKind::SaveFile);
    EXPECT_EQ(dialog.title, "Selvane - Salva Info Tema Natale");
    EXPECT_EQ(dialog.filter, "File (*.dat) di Astrolog |*.dat|Tutti i file (*.*)|*.*");
    EXPECT_EQ(dialog.filterIndex, 1);
    EXPECT_TRUE(dialog.overwritePrompt);
    EXPECT_EQ(readAll(path), QByteArray("@0102 ;Astrolog chart info.\r\n"
                                        "/qb Mar 15 1970 2:05pm ST -1:00:00  11E53 45N24 \r\n"
                                        "/zi \"Prova\" \"Padova\" \r\n"));
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(astrologFolder.path()).canonicalPath());
    EXPECT_EQ(f.StatusBar1->Panels(2).Text(), ProvaText);

    // Cancelled: nothing written, Astrolog's folder current again.
    QDir::setCurrent(out.path());
    fake.cancelSave();
    f.Text1->setText("Altro");
    f.menuItem("mnuFilSI")->click();
    EXPECT_TRUE(readAll(path).contains("\"Prova\""));
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(astrologFolder.path()).canonicalPath());

    // Refused before the dialog: the chart and the disk are left as they are.
    struct Case {
        const char* box;
        const char* text;
        const char* says;
    } refused[] = {
        {"Text22", "1", "Ora Estiva con minuti."},  // with Text23 "30" below
        {"Text4", "13", "Mese"},
        {"Text3", "1x", "Giorno"},
        {"Text11", "zero", "non contiene un numero: \"zero\""},  // a coordinate box
    };
    const TipoTema before = avvio.TemaPrincipale;
    for (const Case& k : refused) {
        SCOPED_TRACE(k.box);
        openWithSample();
        f.Text1->setText("Nuovo");
        if (std::string(k.box) == "Text22") f.Text23->setText("30");
        f.findChild<TextBox*>(k.box)->setText(k.text);
        fake.answerMessage(vbOK);
        f.Command6->click();
        EXPECT_EQ(fake.last().kind, orvandi::testing::UiCallKind::MessageBox);
        EXPECT_EQ(fake.last().title, "Selvane - Salva Info");
        EXPECT_TRUE(fake.last().text.contains(k.says));
        EXPECT_EQ(avvio.TemaPrincipale.Nome, before.Nome);
    }
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList({"prova.dat"}));

    // A file that cannot be written is told.
    openWithSample();
    fake.answerSave(out.filePath("missing/prova.dat")).answerMessage(vbOK);
    f.Command6->click();
    EXPECT_EQ(fake.last().icon, MsgIcon::Critical);
    EXPECT_TRUE(fake.last().text.contains("missing/prova.dat"));
}

TEST_F(SelvaneAstrolog, OrderingCommandsRewriteOnlyTheOrderingAndReload) {
    QTemporaryDir program;
    avvio.PercorsoIni = program.filePath("Orvandi.ini");
    scriviFileImpostazioni(avvio.PercorsoIni, [this](TipoImpostazioni& s) {
        s.FileDB = db.path();
        s.FileAstrolog = "/opt/astro/astrolog";
        s.NazioneDefault = "Italy";
        s.CityDefault = "Padova";
        s.OrdineDB = "C";
    });
    const QByteArray original = readAll(avvio.PercorsoIni);
    ASSERT_EQ(original.size(), TipoImpostazioni::LunghezzaRecord);
    // What was in memory is replaced by the file's content.
    avvio.ImpostazioniIni.NazioneDefault = "Somewhere else";

    frmMainSelvane& f = forms::get<frmMainSelvane>();
    EXPECT_TRUE(f.mnuFilOrdC->Checked());
    EXPECT_FALSE(f.mnuFilOrdN->Checked());
    f.Combo1->setListIndex(3);

    FakeUi fake;
    f.mnuFilOrdN->click();
    const QByteArray nazioni = readAll(avvio.PercorsoIni);
    EXPECT_EQ(nazioni.left(324), original.left(324));
    EXPECT_EQ(nazioni.mid(324), "N");
    EXPECT_EQ(avvio.ImpostazioniIni.OrdineDB.str(), "N");
    EXPECT_EQ(avvio.ImpostazioniIni.NazioneDefault.trimmed(), "Italy");
    EXPECT_FALSE(f.mnuFilOrdC->Checked());
    EXPECT_TRUE(f.mnuFilOrdN->Checked());
    EXPECT_TRUE(f.Text19->Enabled());
    EXPECT_EQ(f.StatusBar1->Panels(1).Text(), " Nazioni ");
    EXPECT_EQ(f.Combo1->ListIndex(), 0);  // reloaded
    EXPECT_FALSE(fake.hourglass());
    EXPECT_GE(fake.hourglassChanges(), 2);

    f.mnuFilOrdC->click();
    EXPECT_EQ(readAll(avvio.PercorsoIni), original);
    EXPECT_TRUE(f.mnuFilOrdC->Checked());
    EXPECT_FALSE(f.mnuFilOrdN->Checked());
    EXPECT_FALSE(f.Text19->Enabled());

    // A settings file that cannot be written: told, nothing changes.
    avvio.PercorsoIni = program.filePath("gone/Orvandi.ini");
    fake.answerMessage(vbOK);
    f.mnuFilOrdN->click();
    EXPECT_EQ(fake.last().icon, MsgIcon::Critical);
    EXPECT_TRUE(f.mnuFilOrdC->Checked());
    EXPECT_EQ(avvio.ImpostazioniIni.OrdineDB.str(), "C");
    EXPECT_FALSE(fake.hourglass());
}

// A disk that fills while the chart-info file or the settings file is
// written: the user is told that the disk is full, naming the file; the old
// file stays as it was and nothing is left beside it; a refused ordering
// leaves the window and the record in memory as they were.
TEST_F(SelvaneAstrolog, AFullDiskLeavesTheChartInfoAndSettingsFilesAsTheyWere) {
    QTemporaryDir program;
    avvio.PercorsoIni = program.filePath("Orvandi.ini");
    scriviFileImpostazioni(avvio.PercorsoIni, [this](TipoImpostazioni& s) {
        s.FileDB = db.path();
        s.FileAstrolog = "/opt/astro/astrolog";
        s.OrdineDB = "C";
    });
    const QString info = program.filePath("prova.dat");
    orvandi::testing::writeFile(info, "old chart info");
    frmMainSelvane& f = openWithSample();
    FakeUi fake;
    fake.setAutoOk(true);

    struct Case {
        const char* name;
        QString file;
        std::function<void()> act;
    } cases[] = {
        {"ordering", avvio.PercorsoIni, [&] { f.mnuFilOrdN->click(); }},
        {"chart info", info,
         [&] {
             fake.answerSave(info);
             f.Command6->click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = readAll(c.file);
        fake.clearCalls();
        {
            FullDisk full(4);
            c.act();
        }
        ASSERT_EQ(fake.messages().size(), 1u);
        EXPECT_EQ(fake.last().icon, MsgIcon::Critical);
        EXPECT_TRUE(fake.last().text.contains(
            QString::fromStdString(dbErrorText(dberr::DiskFull, c.file.toStdString()))))
            << fake.last().text.toStdString();
        EXPECT_EQ(readAll(c.file), before);
        EXPECT_EQ(QDir(program.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList({"Orvandi.ini", "prova.dat"}));
    }
    EXPECT_TRUE(f.mnuFilOrdC->Checked());
    EXPECT_EQ(avvio.ImpostazioniIni.OrdineDB.str(), "C");
}

TEST_F(SelvaneAstrolog, ZoomsAboutAndEnd) {
    frmMainSelvane& f = forms::get<frmMainSelvane>();
    f.Text5->setText("1984");
    f.menuItem("mnuZN")->click();
    ASSERT_TRUE(forms::isLoaded<frmZoomN>());
    EXPECT_EQ(forms::get<frmZoomN>().Caption(), "Selvane - Zoom  Italy");
    EXPECT_EQ(avvio.CodiceNazione, 380);

    // The summer-time history of the current city, modally; for a unified
    // code without its new-row area.
    ModalDriver histories;
    histories.whenShown<frmFusiEstive>([](frmFusiEstive& h) {
        EXPECT_TRUE(h.Caption().startsWith("Selvane - Estive di   Italy - "));
        EXPECT_EQ(h.Text5->Text(), "1984");
        EXPECT_TRUE(h.Frame6->Visible());
        h.Command2->click();
    });
    histories.whenShown<frmFusiEstive>([](frmFusiEstive& h) {
        EXPECT_FALSE(h.Frame6->Visible());
        EXPECT_FALSE(h.Command1->Visible());
        EXPECT_EQ(h.Text2->Text(), "Cod $ ExtraCod , ZZonenNummer * Data [ZonaOraria]");
        h.Command2->click();
    });
    f.menuItem("mnuZE")->click();
    EXPECT_EQ(avvio.CodiceEstive, 380);
    EXPECT_EQ(avvio.AnnoEstive, 1984);
    // A unified summer-time code leaves the proposed year alone.
    f.Text2->setText("Austin");
    f.Text5->setText("1990");
    f.menuItem("mnuZE")->click();
    EXPECT_EQ(avvio.CodiceEstive, 10840);
    EXPECT_EQ(avvio.AnnoEstive, 1984);
    EXPECT_EQ(histories.pending(), 0u);

    ModalDriver driver;
    driver.whenShown<frmHelp>([](frmHelp& h) {
        EXPECT_EQ(h.Caption(), "Selvane - About");
        EXPECT_EQ(h.lbData->Caption(), "Versione " + VersioneProgramma());
        EXPECT_EQ(h.lbHelpFuso->Caption(), TestoInformazioniSelvane());
        h.Command1->click();
    });
    f.menuItem("mnuAbout")->click();
    EXPECT_EQ(driver.pending(), 0u);

    f.menuItem("mnuFilEsci")->click();
    flushDeletes();
    EXPECT_FALSE(forms::isLoaded<frmMainSelvane>());
    EXPECT_TRUE(programmaTerminato());
}

// The year proposed for a new summer-time row is the year box's, read as a
// number (else its leading number, 0 without one), never a year of an
// earlier call.
TEST_F(SelvaneAstrolog, ZoomEstiveProposesTheYearOfTheBox) {
    frmMainSelvane& f = forms::get<frmMainSelvane>();
    FakeUi quiet;
    quiet.setAutoOk(true);
    for (auto [box, year] : {std::pair{"1984", 1984.0}, {"1984,6", 1985.0}, {"1984a", 1984.0}, {"", 0.0}, {"abc", 0.0}}) {
        f.Text5->setText(box);
        avvio.AnnoEstive = 1950;
        ModalDriver history;
        QString shown;
        history.whenShown<frmFusiEstive>([&shown](frmFusiEstive& h) {
            shown = h.Text5->Text();
            h.Command2->click();
        });
        f.menuItem("mnuZE")->click();
        EXPECT_EQ(avvio.AnnoEstive, year) << '"' << box << '"';
        EXPECT_EQ(shown, QString::number(year)) << '"' << box << '"';
        EXPECT_EQ(history.pending(), 0u);
    }
}

// The Astrolog frame with every choice in view (the user's sidereal offset
// box, the heliocentric box ticked): each control inside the frame and clear
// of the others, and what each shows whole: the zodiac and house choices,
// the offset typed, the box's caption.
TEST_F(SelvaneAstrolog, TheAstrologFrameShowsEveryChoiceWholeAndApart) {
    frmMainSelvane& f = openWithSample();
    f.Combo1->setListIndex(5);
    f.Text17->setText("2,5");
    f.ChkGEO->setValue(vbChecked);
    f.Show();
    QCoreApplication::processEvents();
    keepShot(f.grab(), "app_frmMainSelvane_astrolog.png");

    const std::vector<QWidget*> scelte = {f.Combo1, f.Text17, f.Combo2, f.ChkGEO, f.Command1, f.Command6};
    for (QWidget* w : scelte) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(f.Frame6->rect().contains(w->geometry()));
        for (QWidget* altro : scelte)
            if (altro != w) {
                EXPECT_FALSE(w->geometry().intersects(altro->geometry())) << altro->objectName().toStdString();
            }
    }
    for (ComboBox* c : {f.Combo1, f.Combo2}) {
        QStyleOptionComboBox opzioni;
        opzioni.initFrom(c);
        opzioni.editable = c->isEditable();
        const QRect testo = c->style()->subControlRect(QStyle::CC_ComboBox, &opzioni, QStyle::SC_ComboBoxEditField, c);
        EXPECT_LE(c->fontMetrics().horizontalAdvance(c->currentText()), testo.width()) << c->currentText().toStdString();
    }
    EXPECT_EQ(f.Text17->Text(), "2,5");
    EXPECT_LE(f.Text17->fontMetrics().horizontalAdvance(f.Text17->Text()), f.Text17->width());
    EXPECT_EQ(f.ChkGEO->Caption(), "ELIO");
    QStyleOptionButton casella;
    casella.initFrom(f.ChkGEO);
    const QRect didascalia = f.ChkGEO->style()->subElementRect(QStyle::SE_CheckBoxContents, &casella, f.ChkGEO);
    EXPECT_LE(f.ChkGEO->fontMetrics().horizontalAdvance(f.ChkGEO->Caption()), didascalia.width());
}
