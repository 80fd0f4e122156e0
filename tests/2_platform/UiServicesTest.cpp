/*
 * Tests the user-interface services in three layers. FakeUi installs itself as ui() for its
 * lifetime and answers dialogs from a script while recording each call. MessageBoxRequest,
 * qtFileFilters and MessageBoxSink turn old-style codes, filter strings and library messages into
 * requests. QtUi shows the real Qt dialogs, which the whenShown helper answers. Each whenShown
 * must be armed before the blocking dialog call, because its timer can only fire inside that
 * dialog's modal event loop.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QAbstractFileIconProvider>
#include <QFileDialog>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "1_calc/Messages.h"
#include "fixtures/FakeUi.h"
#include "2_platform/MessageBoxSink.h"
#include "2_platform/QtUi.h"
#include "2_platform/UiServices.h"
#include "fixtures/Shots.h"

using orvandi::testing::keepShot;

using namespace orvandi;
using orvandi::testing::FakeUi;
using orvandi::testing::UiCall;
using orvandi::testing::UiCallKind;

// Each dialog call takes the next prepared answer of its own kind. The second argument of
// answerOpen comes back as the filter index, so the request's index 1 is replaced by 2.
TEST(FakeUi, AnswersFromTheScriptAndRecordsEveryCall) {
    FakeUi fake;
    // The script methods return the fake itself, so answers chain in the order they will be
    // consumed.
    fake.answerMessage(vbNo).answerInput("Roma").answerOpen("/tmp/a.mdb", 2).cancelSave();

    // The summed style is split into buttons, icon and default button 2, as the recorded call
    // shows further down.
    EXPECT_EQ(MsgBox("Salvare?", vbYesNoCancel + vbQuestion + vbDefaultButton2, "Vek - Salvo"), vbNo);
    EXPECT_EQ(InputBox("Nome archivio", "Vek - Nuovo", "Archivio1"), "Roma");
    FileDialogRequest open{"Selvane - Cerca DataBase", "Access (*.mdb)|*.mdb|Tutti (*.*)|*.*", 1, {}, {}, true};
    const FileDialogResult opened = ui().openFile(open);
    EXPECT_FALSE(opened.cancelled);
    EXPECT_EQ(opened.fileName, "/tmp/a.mdb");
    EXPECT_EQ(opened.filterIndex, 2);
    // error() is 0 for a chosen file and cdlCancel for a cancelled dialog.
    EXPECT_EQ(opened.error(), 0);
    const FileDialogResult saved = ui().saveFile(FileDialogRequest{"Salva", "Testo (*.txt)|*.txt", 1, {}, {}, true});
    EXPECT_TRUE(saved.cancelled);
    EXPECT_EQ(saved.error(), cdlCancel);

    // The calls are kept in the order they were made, so index 0 is the message box and index 3
    // the save dialog.
    ASSERT_EQ(fake.calls().size(), 4u);
    const auto& m = fake.calls()[0];
    EXPECT_EQ(m.kind, UiCallKind::MessageBox);
    EXPECT_EQ(m.title, "Vek - Salvo");
    EXPECT_EQ(m.text, "Salvare?");
    EXPECT_EQ(m.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(m.icon, MsgIcon::Question);
    EXPECT_EQ(m.defaultButton, 2);
    EXPECT_EQ(fake.calls()[1].defaultText, "Archivio1");
    EXPECT_EQ(fake.calls()[2].filter, "Access (*.mdb)|*.mdb|Tutti (*.*)|*.*");
    EXPECT_EQ(fake.calls()[3].kind, UiCallKind::SaveFile);
    EXPECT_EQ(fake.pendingAnswers(), 0u);
}

// The message boxes are the fake's own list, not a copy made for each
// look: a message read from it stays there to be checked.
TEST(FakeUi, MessagesAreTheFakesOwnList) {
    // This is a compile-time check that messages() on a const fake yields an lvalue reference.
    // That is what lets the address comparison below hold.
    static_assert(std::is_lvalue_reference_v<decltype(std::declval<const FakeUi&>().messages())>);
    FakeUi fake;
    // The input box is answered first and is recorded too, yet messages() holds only message
    // boxes, so index 0 is the second call.
    fake.answerInput("Roma").answerMessage(vbOK);
    InputBox("Nome archivio", "Vek - Nuovo", "Archivio1");
    MsgBox("Salvato", vbOKOnly, "Vek - Salvo");
    const UiCall& m = fake.messages()[0];
    EXPECT_EQ(&m, &fake.messages().front());
    EXPECT_EQ(m.title, "Vek - Salvo");
    EXPECT_EQ(m.text, "Salvato");
    // clearCalls also empties messages(), since both views rest on the same recorded calls.
    fake.clearCalls();
    EXPECT_TRUE(fake.messages().empty());
}

// EXPECT_NONFATAL_FAILURE passes only if its block raises a nonfatal failure whose message
// contains the given text. Each block builds its own fake so the failure stays inside it.
TEST(FakeUi, FailsTheTestOnAnUnscriptedOrMismatchedDialog) {
    EXPECT_NONFATAL_FAILURE(
        {
            FakeUi fake;
            EXPECT_EQ(MsgBox("Testo", vbYesNo, "Titolo X"), vbNo);  // the safe answer
        },
        "Titolo X");
    // The message box meets an input answer at the head of the script, and the failure says so in
    // the quoted words.
    EXPECT_NONFATAL_FAILURE(
        {
            FakeUi fake;
            fake.answerInput("x");
            MsgBox("Testo", vbOKOnly, "Titolo Y");
            fake.answerInput("y");  // consumed below; the first stays pending
            fake.inputBox({});
            fake.inputBox({});
        },
        "next prepared answer is for a input box");
    // vbYes is not one of the buttons of an OK-only box, so the scripted answer is refused.
    EXPECT_NONFATAL_FAILURE(
        {
            FakeUi fake;
            fake.answerMessage(vbYes);
            MsgBox("Solo OK", vbOKOnly, "T");
        },
        "not a button");
    // A fake that goes out of scope with an answer still unused fails the test.
    EXPECT_NONFATAL_FAILURE({ FakeUi fake; fake.answerMessage(vbOK); }, "never used");
}

// setAutoOk makes an unscripted message box answer vbOK instead of failing the test.
TEST(FakeUi, AutoOkAndSmallServices) {
    FakeUi fake;
    fake.setAutoOk(true);
    EXPECT_EQ(MsgBox("Info", vbInformation, "T"), vbOK);
    {
        // HourglassScope turns the hourglass on when built and off when destroyed.
        HourglassScope busy;
        EXPECT_TRUE(fake.hourglass());
    }
    EXPECT_FALSE(fake.hourglass());
    // On and off are counted as two changes.
    EXPECT_EQ(fake.hourglassChanges(), 2);
    ui().beep();
    DoEvents();
    EXPECT_EQ(fake.beeps(), 1);
    EXPECT_EQ(fake.doEventsCount(), 1);
    // Beeps and DoEvents are counted apart and leave only the auto-answered box among the
    // messages.
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.messages()[0].icon, MsgIcon::Information);
}

// Fakes nest like a stack. Each one installs itself as ui() and, when destroyed, puts back
// whatever services were current when it was built.
TEST(FakeUi, RestoresThePreviousServices) {
    UiServices* before = &ui();
    {
        FakeUi outer;
        {
            FakeUi inner;
            EXPECT_EQ(&ui(), &inner);
        }
        EXPECT_EQ(&ui(), &outer);
    }
    EXPECT_EQ(&ui(), before);
}

// Each old style is a sum of a button code, an icon code and a default-button code. Exclamation
// maps to Warning. answers() lists the codes in button order.
TEST(MessageBoxRequest, SplitsOldStyles) {
    struct Case { int style; MsgButtons buttons; MsgIcon icon; int def; QList<int> answers; };
    const Case cases[] = {
        {vbOKOnly, MsgButtons::OK, MsgIcon::None, 1, {vbOK}},
        {vbOKCancel + vbCritical, MsgButtons::OKCancel, MsgIcon::Critical, 1, {vbOK, vbCancel}},
        {vbAbortRetryIgnore + vbExclamation + vbDefaultButton3, MsgButtons::AbortRetryIgnore, MsgIcon::Warning, 3,
         {vbAbort, vbRetry, vbIgnore}},
        {vbYesNo + vbInformation + vbDefaultButton2, MsgButtons::YesNo, MsgIcon::Information, 2, {vbYes, vbNo}},
        {vbRetryCancel + vbDefaultButton3, MsgButtons::RetryCancel, MsgIcon::None, 1, {vbRetry, vbCancel}},
    };
    for (const Case& c : cases) {
        const auto r = MessageBoxRequest::fromStyle("t", c.style, "x");
        EXPECT_EQ(r.buttons, c.buttons) << c.style;
        EXPECT_EQ(r.icon, c.icon) << c.style;
        EXPECT_EQ(r.defaultButton, c.def) << c.style;
        EXPECT_EQ(r.answers(), c.answers) << c.style;
    }
}

// Each description|pattern pair becomes one Qt filter. A description with its own parenthesis
// keeps it, and one without gets the patterns appended, with ";" turned into a space. "*.*" comes
// out as "*", the "*.Exe" entry comes out as "(*)", and an empty string gives no filters.
TEST(FileFilter, OldFormTranslatesToQt) {
    EXPECT_EQ(qtFileFilters("DataBase formato Access (*.mdb)|*.mdb|Tutti i file (*.*)|*.*"),
              QStringList({"DataBase formato Access (*.mdb)", "Tutti i file (*)"}));
    EXPECT_EQ(qtFileFilters("File Eseguibili (*.Exe)|*.Exe"), QStringList{"File Eseguibili (*)"});
    EXPECT_EQ(qtFileFilters("Testi|*.txt;*.log"), QStringList{"Testi (*.txt *.log)"});
    EXPECT_EQ(qtFileFilters(""), QStringList());
}

// Library messages become OK-only boxes through ui(), with the message kind chosen as the icon,
// and soundBeep becomes a beep.
TEST(MessageBoxSink, LibraryMessagesBecomeMessageBoxes) {
    FakeUi fake;
    fake.answerMessage(vbOK).answerMessage(vbOK);
    MessageBoxSink sink;
    MessageSink* previous = setMessageSink(&sink);
    showMessage("Vek - Info Case", "Case indefinite", MessageKind::Warning);
    showMessage("Vek - Lilith", "Errore", MessageKind::Critical);
    soundBeep();
    // The previous sink goes back before the checks, so a failing ASSERT cannot leave this test's
    // sink installed.
    setMessageSink(previous);
    EXPECT_EQ(fake.beeps(), 1);
    ASSERT_EQ(fake.messages().size(), 2u);
    EXPECT_EQ(fake.messages()[0].title, "Vek - Info Case");
    EXPECT_EQ(fake.messages()[0].text, "Case indefinite");
    EXPECT_EQ(fake.messages()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(fake.messages()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(fake.messages()[1].icon, MsgIcon::Critical);
}

// The real dialogs, answered by a timer that presses their buttons.
namespace {
// The timer polls every 10 ms for an active modal widget of type T. Because it is stopped before
// the action runs, the action runs at most once. The timer has no parent, and deleteLater frees it
// once the event loop runs again. If no such dialog ever shows, it keeps polling.
template <typename T, typename F>
void whenShown(F action) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    // The lambda holds the timer pointer and its own copy of the action, so the caller's lambda
    // may go out of scope first.
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(w);
        }
    });
    timer->start();
}
}  // namespace

// The real box shows "\r" and "\r\n" as "\n". Default button 2 of a yes/no set is No, and the
// clicked Yes maps back to vbYes.
TEST(QtUi, MessageBoxReturnsTheOldAnswerCodes) {
    QtUi qt;
    whenShown<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), "Vek - Domanda");
        EXPECT_EQ(box->text(), "Attenzione!\nProcedere?\nOra");
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(qt.messageBox(MessageBoxRequest::fromStyle("Attenzione!\rProcedere?\r\nOra", vbYesNo + vbQuestion + vbDefaultButton2,
                                                         "Vek - Domanda")),
              vbYes);
    // The Ignore button maps back to the old code vbIgnore.
    whenShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ignore)->click(); });
    EXPECT_EQ(qt.messageBox(MessageBoxRequest::fromStyle("x", vbAbortRetryIgnore, "t")), vbIgnore);
}

// A box that goes without an answer (the program ending while it waits)
// answers what does nothing: Cancel or No where it offers one, never Yes.
TEST(QtUi, ABoxClosedWithoutAnAnswerAnswersWhatDoesNothing) {
    // Each pair holds a button set and the answer expected when hide() closes the box without a
    // press. Abort/retry/ignore offers neither Cancel nor No, so it answers vbAbort.
    QtUi qt;
    const std::pair<int, int> casi[] = {
        {vbOKOnly, vbOK}, {vbYesNo, vbNo}, {vbYesNoCancel, vbCancel}, {vbOKCancel, vbCancel}, {vbAbortRetryIgnore, vbAbort}};
    for (const auto& [pulsanti, risposta] : casi) {
        SCOPED_TRACE(pulsanti);
        whenShown<QMessageBox>([](QMessageBox* box) { box->hide(); });
        EXPECT_EQ(qt.messageBox(MessageBoxRequest::fromStyle("Procedere?", pulsanti, "Vek - Domanda")), risposta);
    }
}

// An accepted input box returns the typed text rather than the proposed one, and a rejected one
// returns an empty string.
TEST(QtUi, InputBoxAndFileDialogCancel) {
    QtUi qt;
    whenShown<QInputDialog>([](QInputDialog* d) {
        EXPECT_EQ(d->textValue(), "proposto");
        d->setTextValue("scritto");
        d->accept();
    });
    EXPECT_EQ(qt.inputBox({"Nome?", "Titolo", "proposto"}), "scritto");
    whenShown<QInputDialog>([](QInputDialog* d) { d->reject(); });
    EXPECT_EQ(qt.inputBox({"Nome?", "Titolo", "proposto"}), "");

    // The file dialog shows the filters translated as in qtFileFilters. Rejecting it yields a
    // cancelled result with cdlCancel.
    whenShown<QFileDialog>([](QFileDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Selvane - Cerca DataBase");
        EXPECT_EQ(d->nameFilters(), QStringList({"Access (*.mdb)", "Tutti (*)"}));
        d->reject();
    });
    const auto r = qt.openFile({"Selvane - Cerca DataBase", "Access (*.mdb)|*.mdb|Tutti (*.*)|*.*", 1, "/tmp", {}, true});
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.error(), cdlCancel);
}

// The dialogs read Italian: the buttons of every old button set, the input
// box's and the file dialogs' texts, and Qt's own texts of the catalogue.
TEST(QtUi, DialogsReadItalian) {
    // Captions are collected, then shown and expected lists are both sorted, so button order does
    // not matter. Clicking the first button closes each box.
    QtUi qt;
    struct Case { int style; QStringList captions; };
    const Case cases[] = {
        {vbOKOnly, {"OK"}},
        {vbOKCancel, {"OK", "Annulla"}},
        {vbAbortRetryIgnore, {"Interrompi", "Riprova", "Ignora"}},
        {vbYesNoCancel, {"Sì", "No", "Annulla"}},
        {vbYesNo, {"Sì", "No"}},
        {vbRetryCancel, {"Riprova", "Annulla"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        QStringList shown;
        whenShown<QMessageBox>([&shown](QMessageBox* box) {
            for (QAbstractButton* b : box->buttons()) shown << b->text();
            box->buttons().first()->click();
        });
        qt.messageBox(MessageBoxRequest::fromStyle("Tema Doppio", c.style + vbQuestion, "Vek - Salvo"));
        std::sort(shown.begin(), shown.end());
        QStringList expected = c.captions;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
    }

    // The input dialog's push buttons are found among its children and read the same way.
    QStringList inputButtons;
    whenShown<QInputDialog>([&inputButtons](QInputDialog* d) {
        for (QPushButton* b : d->findChildren<QPushButton*>()) inputButtons << b->text();
        d->reject();
    });
    qt.inputBox({"Nome?", "Titolo", ""});
    std::sort(inputButtons.begin(), inputButtons.end());
    EXPECT_EQ(inputButtons, QStringList({"Annulla", "OK"}));

    const QTemporaryDir folder;
    // native starts true, so the check below also fails if the callback never ran. The label,
    // tree-view and icon checks need Qt's own widget dialog.
    for (bool save : {true, false}) {
        SCOPED_TRACE(save ? "save" : "open");
        QStringList labels;
        QString header, kind;
        bool native = true;
        whenShown<QFileDialog>([&](QFileDialog* d) {
            native = !d->testOption(QFileDialog::DontUseNativeDialog);
            for (auto l : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType, QFileDialog::Accept,
                           QFileDialog::Reject})
                labels << d->labelText(l);
            // header and kind stay empty when no tree view or icon provider is found, which fails
            // the checks below.
            if (auto* view = d->findChild<QTreeView*>()) header = view->model()->headerData(0, Qt::Horizontal).toString();
            if (d->iconProvider()) kind = d->iconProvider()->type(QFileInfo(folder.path()));
            d->reject();
        });
        const FileDialogRequest r{"Selvane - Salva Info Tema Natale", "Testo (*.txt)|*.txt", 1, folder.path(), {}, true};
        if (save) qt.saveFile(r);
        else qt.openFile(r);
        EXPECT_FALSE(native);
        // The accept button reads differently for save and open, and both carry a mnemonic "&".
        EXPECT_EQ(labels, QStringList({"Cerca in:", "Nome file:", "Tipo file:", save ? "&Salva" : "&Apri", "Annulla"}));
        EXPECT_EQ(header, "Nome");  // Qt's own text, from the Italian catalogue
        EXPECT_EQ(kind, "Cartella");
    }
}

// The file dialogs' list in detail: every column header shown whole in its
// column, every column whole in the list, and the dates of the files in the
// Italian form whatever the machine's locale (the tests run under the C
// locale, whose dates read in English). Whatever widths Qt's settings file
// kept from an earlier dialog (the tests' own, in their temporary home):
// none, a date column too narrow for its header, one wide enough but
// running past the list with the others, all of them wider than the list.
TEST(QtUi, FileDialogColumnsShowTheirHeadersAndItalianDates) {
    // A 3000-byte file with a set modification time gives the size and date columns known values.
    // setFileTime needs the file open again.
    QtUi qt;
    const QTemporaryDir folder;
    QFile file(folder.filePath("Orvandi.Mdb"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(3000, 'x'));
    file.close();
    const QDateTime modified(QDate(2021, 3, 5), QTime(14, 7));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir("Archivi"));
    const FileDialogRequest r{"Selvane - Cerca DataBase", "Tutti (*.*)|*.*", 1, folder.path(), {}, true};

    struct Kept {
        const char* name;
        std::vector<int> widths;  // name, size, kind, date; none: nothing kept
    };
    // The four widths seed the name, size, kind and date columns through a first dialog. An empty
    // list skips that seeding dialog.
    const Kept kept[] = {
        {"nothing kept", {}},
        {"a narrow date column", {255, 104, 64, 60}},
        {"a date column past the list", {255, 104, 64, 150}},
        {"every column wide", {420, 160, 160, 200}},
    };
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.name);
        // The dialog keeps its column widths in Qt's settings file when it
        // closes, and the next one starts from them.
        QSettings(QSettings::UserScope, "QtProject").remove("FileDialog");
        if (!k.widths.empty()) {
            whenShown<QFileDialog>([&](QFileDialog* d) {
                QHeaderView* header = d->findChild<QTreeView*>("treeView")->header();
                // The rejected dialog stores these widths, and the next dialog starts from them.
                for (int c = 0; c < 4; ++c) header->resizeSection(c, k.widths[static_cast<std::size_t>(c)]);
                d->reject();
            });
            qt.openFile(r);
        }
        // Both the open and the save dialog are measured against the same kept widths.
        for (bool save : {false, true}) {
            SCOPED_TRACE(save ? "save" : "open");
            QStringList cut;
            QString date, size;
            // found stays false if the file has not appeared within the wait.
            bool found = false;
            whenShown<QFileDialog>([&](QFileDialog* d) {
                auto* view = d->findChild<QTreeView*>("treeView");
                ASSERT_NE(view, nullptr);
                QAbstractItemModel* model = view->model();
                // The folder is read by Qt's worker thread: wait for the file.
                QModelIndex row;
                // qWaitFor runs events while polling the predicate, for up to 20000 ms. The loop
                // keeps the last row named as the file.
                found = QTest::qWaitFor([&] {
                    for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
                        const QModelIndex name = model->index(r, 0, view->rootIndex());
                        if (name.data().toString() == "Orvandi.Mdb") row = name;
                    }
                    return row.isValid();
                }, 20000);
                if (found) {
                    size = row.siblingAtColumn(1).data().toString();
                    date = row.siblingAtColumn(3).data().toString();
                }
                // Pending layout is processed before the columns are measured.
                QCoreApplication::processEvents();
                // Each header whole in its column (with room for the sort
                // arrow), each column inside the list without scrolling, and
                // the sizes and dates whole in theirs.
                QHeaderView* header = view->header();
                const QAbstractItemView* items = view;
                for (int c = 0; c < header->count(); ++c) {
                    if (header->isSectionHidden(c)) continue;
                    // A column counts as whole when it is at least its header's size hint, starts
                    // at or after the viewport's left edge and ends within its width. For every
                    // column but the name column, its content must also fit. Hidden columns are
                    // skipped.
                    const bool whole = header->sectionSize(c) >= header->sectionSizeHint(c) &&
                                       header->sectionViewportPosition(c) >= 0 &&
                                       header->sectionViewportPosition(c) + header->sectionSize(c) <= view->viewport()->width() &&
                                       (c == 0 || items->sizeHintForColumn(c) <= header->sectionSize(c));
                    if (!whole) cut << model->headerData(c, Qt::Horizontal).toString();
                }
                if (!save) keepShot(d->grab(), QStringLiteral("platform_file_dialog_%1.png").arg(k.widths.empty() ? 0 : k.widths[3]));
                d->reject();
            });
            if (save) qt.saveFile(r);
            else qt.openFile(r);
            EXPECT_TRUE(found);
            // Comparing the joined names with "" makes a failure print every cut header.
            EXPECT_EQ(cut.join(", ").toStdString(), "");
            const QLocale italian(QLocale::Italian, QLocale::Italy);
            // The expected texts come from an Italian QLocale, so they do not depend on the
            // machine's locale.
            EXPECT_EQ(date.toStdString(), italian.toString(modified, QLocale::ShortFormat).toStdString());
            EXPECT_EQ(size.toStdString(), italian.formattedDataSize(3000).toStdString());
        }
    }
    // The stored widths are removed so they do not carry into later tests.
    QSettings(QSettings::UserScope, "QtProject").remove("FileDialog");
}
