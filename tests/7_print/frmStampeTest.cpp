// The printing window: choosing a chart, the pending page and the printer
// (a PDF printer that records what it is sent), a failing printer, the
// aspect switch, the window's own chart, the bitmap export, and the way in
// from the Vek menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include "3_shared/StatoAvvio.h"
#include "1_calc/Case.h"
#include "1_calc/Primitive.h"
#include "1_calc/Tema.h"
#include "8_vek/frmMenu.h"
#include "7_events/TemaDiProva.h"
#include "fixtures/FakeUi.h"
#include "fixtures/FormsCleanup.h"
#include "fixtures/FullDisk.h"
#include "fixtures/TestFiles.h"
#include "fixtures/ModalDriver.h"
#include "6_output/frmSelAspetti.h"
#include "2_platform/Clock.h"
#include "2_platform/DbError.h"
#include "2_platform/ImageCanvas.h"
#include "2_platform/PrinterCanvas.h"
#include "2_platform/QtUi.h"
#include "2_platform/RecordingCanvas.h"
#include "7_print/EsportaPagina.h"
#include "7_print/frmCheStampe.h"
#include "7_print/frmStampe.h"
#include "3_shared/TabellaAspetti.h"
#include "3_shared/StatoVek.h"
#include "fixtures/Shots.h"
#include "fixtures/UserClick.h"

using orvandi::testing::keepShot;
using orvandi::testing::keepFile;

using namespace orvandi;
using orvandi::testing::FakeUi;
using orvandi::testing::ModalDriver;

namespace {

// A PDF printer that also keeps what it is given.
class PdfRegistrato : public PrinterCanvas {
public:
    PdfRegistrato(const QString& path, std::vector<Primitive>& ricevuti) : PrinterCanvas(path), ricevuti_(ricevuti) {}

protected:
    void draw(const Primitive& p) override {
        ricevuti_.push_back(p);
        PrinterCanvas::draw(p);
    }

private:
    std::vector<Primitive>& ricevuti_;
};

bool haTesto(const std::vector<Primitive>& primitive, const QString& testo) {
    for (const Primitive& p : primitive)
        if (p.kind == Primitive::Text && p.text.contains(testo)) return true;
    return false;
}

class Stampe : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatoAvvio();
        orvandi::testing::temaNataleDiProva();  // "Mario Rossi", Padova 1960
        preparaTabellaAspetti();
        vek.TemaX = vek.Tema;
        TipoTema t;
        t.Nome = "Transito Roma";
        t.City = "Roma";
        t.Day = GiornoGiuliano(2004, 12, 13);
        t.OraL = 14.5;
        t.Lon = -12.5 / 15;
        t.Lat = 41.9;
        t.Fuso = -1;
        vek.TemaTransito = t;
        TipoCase c;
        CalcoloCase(vek.TemaTransito, c, vek.PosTransito, 1);
        CalcolaTema(vek.TemaTransito, c, vek.PosTransito, 1, 0);
        vek.TransitoPresente = true;
        pdf = dir.filePath("stampa.pdf");
        stampante = std::make_unique<ScopedDefaultPrinter>([this] {
            ++stampanti;
            return std::make_unique<PdfRegistrato>(pdf, stampati);
        });
    }
    void TearDown() override {
        orvandi::testing::unloadAllForms();
        stampante.reset();
        resetStatoAvvio();
        resetStatoVek();
    }

    // Opens the window, choosing in the chooser with the given button.
    frmStampe& apri(CommandButton* frmCheStampe::*bottone) {
        ModalDriver driver;
        driver.whenShown<frmCheStampe>([bottone](frmCheStampe& f) { (f.*bottone)->click(); });
        frmStampe& f = forms::get<frmStampe>();
        f.CartellaBitmap = dir.path();
        return f;
    }

    // The page carries the date of its printing: the clock stands a tenth of
    // a second before midnight, whenever the test runs.
    const ScopedMoment orologio{[] { return QDateTime(QDate(2021, 3, 14), QTime(23, 59, 59, 900)); }};
    QTemporaryDir dir;
    QString pdf;
    std::vector<Primitive> stampati;  // what the printers were given
    int stampanti = 0;                // printers opened
    std::unique_ptr<ScopedDefaultPrinter> stampante;
    FakeUi ui;
};

}  // namespace

TEST_F(Stampe, ChoosingAChartDrawsItsPageAndPrintingSendsItOnce) {
    frmStampe& f = apri(&frmCheStampe::cmdTN);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Caption(), "Vek - Stampe");
    EXPECT_EQ(f.CheStampa, 1);
    EXPECT_TRUE(f.mnuFileStampeCheTN->Checked());
    EXPECT_FALSE(f.mnuFileStampeCheT->Checked());
    EXPECT_TRUE(f.menuItem("mnuFileStampeColBN_BN")->Checked());
    EXPECT_FALSE(f.lbInCorso->Visible());
    EXPECT_EQ(ui.doEventsCount(), 2);  // after the chooser, and for "Disegno in corso ..."
    EXPECT_EQ(f.temaMostrato().Nome, vek.Tema.Nome);
    EXPECT_FLOAT_EQ(f.RotazionePagina, static_cast<float>(360 - vek.PosTema.Cuspidi(1).Longitudine));

    // The pending page is the page of the natal chart, drawn once.
    ASSERT_NE(f.paginaInAttesa(), nullptr);
    const std::vector<Primitive> pagina = *f.paginaInAttesa();
    RecordingCanvas attesa;
    OpzioniPagina o;
    o.rotazione = f.RotazionePagina;
    o.titolo = "TEMA NATALE";
    o.dataStampa = "14/03/2021";
    attesa.setBackColor(f.picPagina->Picture()->BackColor());
    DisegnaPagina(attesa, vek.Tema, vek.PosTema, o);
    ASSERT_EQ(pagina.size(), attesa.primitives().size());
    EXPECT_TRUE(haTesto(pagina, "TEMA NATALE   -  stampa  14/03/2021"));
    EXPECT_TRUE(haTesto(pagina, "Mario Rossi"));

    // The preview is that recording.
    QImage anteprima(f.picPagina->Picture()->surface().size(), QImage::Format_ARGB32_Premultiplied);
    anteprima.fill(Qt::transparent);
    ImageCanvas copia([&]() -> QImage& { return anteprima; }, true);
    copia.replay(pagina);
    EXPECT_EQ(f.picPagina->Picture()->surface(), anteprima);

    // "Stam&po ...": the printer gets the same primitives; a second time nothing.
    f.menuItem("mnuFuleStampeStampo")->click();
    EXPECT_EQ(stampanti, 1);
    ASSERT_EQ(stampati.size(), pagina.size());
    for (std::size_t k = 0; k < pagina.size(); ++k) {
        EXPECT_EQ(stampati[k].kind, pagina[k].kind);
        EXPECT_EQ(stampati[k].x1, pagina[k].x1);
        EXPECT_EQ(stampati[k].y2, pagina[k].y2);
        EXPECT_EQ(stampati[k].text, pagina[k].text);
        EXPECT_EQ(stampati[k].color, pagina[k].color);
    }
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(f.paginaInAttesa(), nullptr);
    keepFile(pdf, "print_pagina.pdf");
    QFile::remove(pdf);
    f.menuItem("mnuFuleStampeStampo")->click();
    EXPECT_EQ(stampanti, 1);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(ui.messages().empty());

    // The drawing stays on the window after printing.
    QCoreApplication::processEvents();
    keepShot(f.grab(), "print_frmStampe.png");
    keepShot(f.picPagina->Picture()->Image(), "print_pagina.png");
}

TEST_F(Stampe, AnotherChoiceOrClosingSendsNothing) {
    frmStampe& f = apri(&frmCheStampe::cmdTN);
    f.mnuFileStampeCheT->click();
    EXPECT_TRUE(f.mnuFileStampeCheT->Checked());
    EXPECT_FALSE(f.mnuFileStampeCheTN->Checked());
    EXPECT_EQ(vek.TemaX.Nome, vek.TemaTransito.Nome);
    ASSERT_NE(f.paginaInAttesa(), nullptr);
    EXPECT_TRUE(haTesto(*f.paginaInAttesa(), "TRANSITO   -  stampa  "));
    EXPECT_FALSE(haTesto(*f.paginaInAttesa(), "Mario Rossi"));
    f.menuItem("nmuFileStampEsci")->click();
    EXPECT_FALSE(forms::isLoaded<frmStampe>());
    EXPECT_EQ(stampanti, 0);
    EXPECT_FALSE(QFile::exists(pdf));

    EXPECT_TRUE(ui.messages().empty());
}

// A slot that holds no chart is no page of 1/1/-4712 with every body at 0
// Ariete: it is refused, naming the slot, from the chooser (no window) and
// from the menu (the page shown stays).
TEST_F(Stampe, ASlotWithoutAChartIsRefusedNamingIt) {
    const QString rifiuto = "Nessun Tema da stampare in  %1:  calcolarlo o importarlo prima.";
    ui.setAutoOk(true);
    {
        ModalDriver driver;
        driver.whenShown<frmCheStampe>([](frmCheStampe& c) { c.cmdR->click(); });
        EXPECT_FALSE(forms::get<frmStampe>().Show());
    }
    EXPECT_FALSE(forms::isLoaded<frmStampe>());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].title, "Vek - Stampe");
    EXPECT_EQ(ui.messages()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(ui.messages()[0].text, rifiuto.arg("Rivoluzione"));

    ui.clearCalls();
    frmStampe& f = apri(&frmCheStampe::cmdTN);
    ASSERT_NE(f.paginaInAttesa(), nullptr);
    const std::vector<Primitive> pagina = *f.paginaInAttesa();
    f.mnuFileStampeCheD->click();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, rifiuto.arg("Direzione"));
    EXPECT_TRUE(f.mnuFileStampeCheTN->Checked());
    EXPECT_FALSE(f.mnuFileStampeCheD->Checked());
    EXPECT_EQ(vek.TemaX.Nome, vek.Tema.Nome);
    ASSERT_NE(f.paginaInAttesa(), nullptr);
    EXPECT_EQ(f.paginaInAttesa()->size(), pagina.size());
    EXPECT_TRUE(haTesto(*f.paginaInAttesa(), "TEMA NATALE   -  stampa  "));
    EXPECT_EQ(stampanti, 0);
}

TEST_F(Stampe, ClosingTheChooserUnloadsTheWindowQuietly) {
    ModalDriver driver;
    driver.whenShown<frmCheStampe>([](frmCheStampe& c) {
        EXPECT_EQ(c.Caption(), "Orvandi - cheStampe");
        EXPECT_EQ(c.Frame1->Caption(), "Selezionare la Stampa ");
        keepShot(c.grab(), "print_frmCheStampe.png");
        c.close();
    });
    EXPECT_FALSE(forms::get<frmStampe>().Show());
    EXPECT_FALSE(forms::isLoaded<frmStampe>());
    EXPECT_TRUE(ui.calls().empty());
}

// The chooser has no cancel button: Escape closes it as its close box
// does, printing nothing; Enter on one of its buttons chooses that chart.
TEST_F(Stampe, EscapeClosesTheChooserAndEnterChoosesTheFocusedChart) {
    {
        ModalDriver driver;
        driver.whenShown<frmCheStampe>([](frmCheStampe& c) {
            orvandi::testing::focusInto(c.cmdT);
            QTest::keyClick(c.cmdT, Qt::Key_Escape);
        });
        EXPECT_FALSE(forms::get<frmStampe>().Show());
        EXPECT_FALSE(forms::isLoaded<frmStampe>());
        EXPECT_EQ(stampanti, 0);
        EXPECT_TRUE(stampati.empty());
    }
    ModalDriver driver;
    driver.whenShown<frmCheStampe>([](frmCheStampe& c) {
        orvandi::testing::focusInto(c.cmdT);
        QTest::keyClick(c.cmdT, Qt::Key_Return);
    });
    frmStampe& f = forms::get<frmStampe>();
    EXPECT_EQ(f.CheStampa, 2);
    EXPECT_TRUE(f.mnuFileStampeCheT->Checked());
}

TEST_F(Stampe, RedrawsUseTheWindowsOwnChart) {
    frmStampe& f = apri(&frmCheStampe::cmdTN);
    const float rotazione = f.RotazionePagina;
    // Another window overwrites the current chart meanwhile.
    vek.TemaX = vek.TemaTransito;
    vek.PosCorrente = vek.PosTransito;
    f.menuItem("mnuFileStampeDisegna")->click();
    EXPECT_TRUE(vek.AspettiInterni);
    EXPECT_EQ(f.temaMostrato().Nome, vek.Tema.Nome);
    EXPECT_EQ(f.RotazionePagina, rotazione);
    ASSERT_NE(f.paginaInAttesa(), nullptr);
    EXPECT_TRUE(haTesto(*f.paginaInAttesa(), "Mario Rossi"));
    EXPECT_FALSE(haTesto(*f.paginaInAttesa(), "Transito Roma"));
    EXPECT_TRUE(haTesto(*f.paginaInAttesa(), "Aspetti Selezionati ( 5 )"));
    EXPECT_EQ(f.ContaAspetti, 5);
    keepShot(f.picPagina->Picture()->Image(), "print_pagina_aspetti.png");

    // The aspect selection gets the window's chart.
    f.menuItem("mnuFileStampeSelAspetti")->click();
    ASSERT_TRUE(forms::isLoaded<frmSelAspetti>());
    EXPECT_EQ(vek.TemaAspetti.Nome, vek.Tema.Nome);
    EXPECT_EQ(vek.PosAspetti.Corpi(1).Longitudine, vek.PosTema.Corpi(1).Longitudine);
    EXPECT_TRUE(vek.SelAspettiDaStampe);

    // Its closing redraws once with the aspects on, not at all with them off.
    vek.SelezioneAspetti.fill(false);
    Unload(*forms::find<frmSelAspetti>());
    ASSERT_NE(f.paginaInAttesa(), nullptr);
    EXPECT_TRUE(haTesto(*f.paginaInAttesa(), "Aspetti Selezionati ( 0 )"));
    f.menuItem("mnuFileStampeDisegna")->click();  // off: the page without aspects
    const std::size_t senza = f.paginaInAttesa()->size();
    f.menuItem("mnuFuleStampeStampo")->click();
    f.menuItem("mnuFileStampeSelAspetti")->click();
    vek.SelezioneAspetti.fill(true);
    Unload(*forms::find<frmSelAspetti>());
    EXPECT_EQ(f.paginaInAttesa(), nullptr);  // nothing drawn: nothing pending
    EXPECT_EQ(stampati.size(), senza);

    ui.answerMessage(vbOK);
    f.menuItem("mnuFileStampeColBN_Col")->click();
    EXPECT_EQ(ui.last().text, "INATTIVA");
    EXPECT_EQ(ui.last().title, "Vek - Stampa a Colori");
    EXPECT_EQ(ui.last().icon, MsgIcon::Information);
}

TEST_F(Stampe, AFailingPrinterOffersAPdf) {
    stampante.reset();
    stampante = std::make_unique<ScopedDefaultPrinter>([this] {
        ++stampanti;
        return std::make_unique<PrinterCanvas>(dir.filePath("manca/stampa.pdf"));
    });
    frmStampe& f = apri(&frmCheStampe::cmdT);

    // Declined: the page stays pending.
    ui.answerMessage(vbNo);
    f.menuItem("mnuFuleStampeStampo")->click();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].title, "Vek - Stampe");
    EXPECT_TRUE(ui.messages()[0].text.contains("Impossibile scrivere il file "));
    EXPECT_EQ(ui.messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_NE(f.paginaInAttesa(), nullptr);

    // Accepted: the page in the PDF chosen, once.
    ui.answerMessage(vbYes).answerSave(dir.filePath("pagina"));
    f.menuItem("mnuFuleStampeStampo")->click();
    EXPECT_TRUE(QFile::exists(dir.filePath("pagina.pdf")));
    EXPECT_EQ(ui.calls().back().kind, orvandi::testing::UiCallKind::SaveFile);
    EXPECT_EQ(ui.calls().back().fileName, "Transito Roma.pdf");
    EXPECT_EQ(f.paginaInAttesa(), nullptr);
    ui.clearCalls();
    f.menuItem("mnuFuleStampeStampo")->click();
    EXPECT_TRUE(ui.calls().empty());
    EXPECT_EQ(stampanti, 2);
}

// The question after a failed print answers the mouse: through the real
// dialogs and the window system's mouse events, the menu is opened and its
// item chosen with clicks, and the question's buttons are clicked too.
// "No" keeps the page pending; "Sì" offers the file dialog, whose
// "Annulla" keeps it pending as well.
TEST_F(Stampe, TheQuestionAfterAFailedPrintTakesMouseClicks) {
    stampante.reset();
    stampante = std::make_unique<ScopedDefaultPrinter>(
        [this] { return std::make_unique<PrinterCanvas>(dir.filePath("manca/stampa.pdf")); });
    frmStampe& f = apri(&frmCheStampe::cmdT);
    QtUi qt;
    ScopedUi reali(qt);

    // A left click where the user makes it: on the window, at the widget's point.
    auto clic = [](QWidget* w, QPoint dove) {
        QWidget* finestra = w->window();
        QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, {}, w->mapTo(finestra, dove));
    };
    auto clicAlCentro = [&clic](QWidget* w) { clic(w, w->rect().center()); };

    for (const QMessageBox::StandardButton risposta : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(risposta == QMessageBox::Yes ? "Si" : "No");
        QStringList visti;
        bool rimasta = false;
        QTimer guardia;
        guardia.setInterval(10);
        QObject::connect(&guardia, &QTimer::timeout, [&] {
            QWidget* modale = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modale)) {
                visti << box->text();
                QAbstractButton* bottone = box->button(risposta);
                ASSERT_NE(bottone, nullptr);
                clicAlCentro(bottone);
                if (box->isVisible()) {  // the click was lost: answer by key so that the test ends
                    rimasta = true;
                    box->reject();
                }
            } else if (auto* dialogo = qobject_cast<QFileDialog*>(modale)) {
                visti << dialogo->windowTitle();
                QDialogButtonBox* bottoni = dialogo->findChild<QDialogButtonBox*>();
                ASSERT_NE(bottoni, nullptr);
                clicAlCentro(bottoni->button(QDialogButtonBox::Cancel));
                if (dialogo->isVisible()) {
                    rimasta = true;
                    dialogo->reject();
                }
            }
        });
        guardia.start();
        QApplication::setActiveWindow(&f);
        QMenuBar* barra = f.menuBar();
        clic(barra, barra->actionGeometry(f.menuItem("mnuFileStampe")->action()).center());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        clic(menu, menu->actionGeometry(f.menuItem("mnuFuleStampeStampo")->action()).center());
        guardia.stop();

        EXPECT_FALSE(rimasta);
        ASSERT_GE(visti.size(), 1);
        EXPECT_TRUE(visti[0].startsWith("La pagina non è stata stampata:\nImpossibile scrivere il file "));
        EXPECT_TRUE(visti[0].endsWith("Salvare la pagina in un file PDF?"));
        if (risposta == QMessageBox::Yes) {
            ASSERT_EQ(visti.size(), 2);
            EXPECT_EQ(visti[1], "Vek - Salva la pagina in PDF");
        } else {
            EXPECT_EQ(visti.size(), 1);
        }
        EXPECT_NE(f.paginaInAttesa(), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("manca/stampa.pdf")));
}

// A disk that fills while the page's PDF or a bitmap is written: the user
// is told that the disk is full, naming the file; the old file stays as it
// was and nothing is left beside it.
TEST_F(Stampe, AFullDiskLeavesThePdfAndTheBitmapsAsTheyWere) {
    frmStampe& f = apri(&frmCheStampe::cmdT);
    const QString bitmap = dir.filePath("Tema_1.bmp");
    orvandi::testing::writeFile(pdf, "old pdf");
    orvandi::testing::writeFile(bitmap, "old bitmap");
    struct Case {
        const char* name;
        QString file;
        std::function<void()> act;
    } cases[] = {
        {"pdf", pdf, [&] {
             ui.answerMessage(vbNo);
             f.menuItem("mnuFuleStampeStampo")->click();
         }},
        {"bitmap", bitmap, [&] {
             ui.answerInput("Tema").answerMessage(vbOK);
             f.menuItem("mnuFileStampeBmp")->click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = orvandi::testing::readAll(c.file);
        ui.clearCalls();
        {
            orvandi::testing::FullDisk full(1024);
            c.act();
        }
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_TRUE(ui.messages()[0].text.contains(
            QString::fromStdString(dbErrorText(dberr::DiskFull, c.file.toStdString()))))
            << ui.messages()[0].text.toStdString();
        EXPECT_EQ(orvandi::testing::readAll(c.file), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                  QStringList({"Tema_1.bmp", "stampa.pdf"}));
    }
}

TEST_F(Stampe, BitmapExport) {
    frmStampe& f = apri(&frmCheStampe::cmdT);
    // A small window: the bitmaps hold the whole halves all the same.
    f.setWindowState(vbNormal);
    f.Move(0, 0, 4000, 3000);

    // The name proposed is the exported chart's, in the form the check
    // accepts; "Annulla" ends the export without a word.
    ui.answerInput("");
    f.menuItem("mnuFileStampeBmp")->click();
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_EQ(ui.calls()[0].title, "Vek - Salva in 2 file per invio in Internet");
    EXPECT_EQ(ui.calls()[0].defaultText, "TransitoRoma");
    EXPECT_TRUE(ui.calls()[0].text.contains(dir.path() + "/(InputUtente)_1.bmp"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // A name typed with a blank is refused; nothing drawn or written.
    ui.clearCalls();
    ui.answerInput("Transito Roma").answerMessage(vbOK);
    f.menuItem("mnuFileStampeBmp")->click();
    ASSERT_EQ(ui.calls().size(), 2u);
    EXPECT_EQ(ui.calls()[1].title, "Vek - Salva in 2 file per invio in Internet");
    EXPECT_TRUE(ui.calls()[1].text.contains("senza spazi"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // Blanks around a good name are dropped; the transit slot is exported
    // although the current chart was overwritten.
    vek.TemaX = vek.Tema;
    ui.clearCalls();
    ui.answerInput("  Tema  ").answerMessage(vbOK).answerMessage(vbOK);
    f.menuItem("mnuFileStampeBmp")->click();
    const QString primo = dir.filePath("Tema_1.bmp");
    const QString secondo = dir.filePath("Tema_2.bmp");
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0].text, "Primo file salvato");
    EXPECT_EQ(ui.messages()[1].title, "Vek - info servizio");
    EXPECT_TRUE(ui.messages()[1].text.contains(primo + "\r\n" + secondo));
    const QImage sopra(primo);
    const QImage sotto(secondo);
    EXPECT_EQ(sopra.width(), 720);
    EXPECT_EQ(sopra.height(), 502);
    EXPECT_EQ(sotto.width(), 702);
    EXPECT_GT(sotto.height(), 7700 / 15);
    EXPECT_EQ(vek.TemaX.Nome, vek.TemaTransito.Nome);
    // The preview and the pending page are the exported chart's page.
    ASSERT_NE(f.paginaInAttesa(), nullptr);
    EXPECT_TRUE(haTesto(*f.paginaInAttesa(), "Transito Roma"));
    keepShot(sopra, "print_Tema_1.png");
    keepShot(sotto, "print_Tema_2.png");

    // A folder that cannot be written: told, naming the file.
    f.CartellaBitmap = dir.filePath("manca");
    ui.clearCalls();
    ui.answerInput("Tema").answerMessage(vbOK);
    f.menuItem("mnuFileStampeBmp")->click();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(ui.messages()[0].text.contains(dir.filePath("manca/Tema_1.bmp")));
    EXPECT_EQ(ui.messages()[0].icon, MsgIcon::Critical);
}

// The name proposed for a chart's name is always one the check accepts.
TEST(EsportaPagina, TheProposedNameIsAccepted) {
    struct Caso {
        const char* nome;
        const char* proposta;
    };
    const Caso casi[] = {
        {"Buenos Aires 1975", "BuenosAires1975"},
        {"Forlì 1987", "Forli1987"},
        {"São Paulo", "SaoPaulo"},
        {"Tromsø", "Troms"},
        {"P. 51,00", "P5100"},
        {"Mario", "Mario"},
        {"   ", "Tema"},
        {"Москва", "Tema"},
    };
    for (const Caso& c : casi) {
        const QString proposta = RadiceProposta(QString::fromUtf8(c.nome));
        EXPECT_EQ(proposta, c.proposta) << c.nome;
        EXPECT_TRUE(RadiceValida(RadiceFile(proposta))) << c.nome;
    }
}

// Links at the two names: one that leads to a file stays a link, and that
// file (in another folder) gets the bitmap; one to nowhere is replaced by
// the bitmap, and the missing file it names is not made. Nothing else is
// left in either folder.
TEST_F(Stampe, BitmapExportWritesTheFileALinkLeadsToAndReplacesALinkToNowhere) {
    frmStampe& f = apri(&frmCheStampe::cmdTN);
    QTemporaryDir altrove;
    const QString condiviso = altrove.filePath("condiviso.bmp");
    const QString nessuno = altrove.filePath("nessuno.bmp");
    orvandi::testing::writeFile(condiviso, "da sostituire");
    const QString primo = dir.filePath("Tema_1.bmp");
    const QString secondo = dir.filePath("Tema_2.bmp");
    ASSERT_TRUE(QFile::link(condiviso, primo));
    ASSERT_TRUE(QFile::link(nessuno, secondo));

    ui.answerInput("Tema").answerMessage(vbOK).answerMessage(vbOK);
    f.menuItem("mnuFileStampeBmp")->click();
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[1].icon, MsgIcon::Information);
    EXPECT_TRUE(QFileInfo(primo).isSymLink());
    EXPECT_EQ(QFileInfo(primo).symLinkTarget(), condiviso);
    EXPECT_FALSE(QImage(condiviso, "BMP").isNull());
    EXPECT_FALSE(QFileInfo::exists(nessuno));
    EXPECT_FALSE(QFileInfo(secondo).isSymLink());
    EXPECT_TRUE(QFileInfo(secondo).isFile());
    EXPECT_FALSE(QImage(secondo, "BMP").isNull());
    EXPECT_EQ(orvandi::testing::entries(dir.path()), QStringList({"Tema_1.bmp", "Tema_2.bmp"}));
    EXPECT_EQ(orvandi::testing::entries(altrove.path()), QStringList{"condiviso.bmp"});
}

TEST_F(Stampe, TheVekMenuOpensTheWindowOnceAndBringsItForward) {
    frmMenu& m = forms::get<frmMenu>();
    {
        ModalDriver driver;
        driver.whenShown<frmCheStampe>([](frmCheStampe& c) { c.close(); });
        m.menuItem("mnuFileStampe")->click();
        EXPECT_FALSE(forms::isLoaded<frmStampe>());
    }
    {
        ModalDriver driver;
        driver.whenShown<frmCheStampe>([](frmCheStampe& c) { c.cmdT->click(); });
        m.menuItem("mnuFileStampe")->click();
    }
    ASSERT_TRUE(forms::isLoaded<frmStampe>());
    frmStampe& f = *forms::find<frmStampe>();
    EXPECT_TRUE(f.mnuFileStampeCheT->Checked());
    // Open already: no chooser (none is expected), the window unchanged.
    const std::size_t primitive = f.paginaInAttesa()->size();
    m.menuItem("mnuFileStampe")->click();
    EXPECT_TRUE(f.mnuFileStampeCheT->Checked());
    EXPECT_EQ(f.paginaInAttesa()->size(), primitive);
    EXPECT_TRUE(ui.calls().empty());
}
