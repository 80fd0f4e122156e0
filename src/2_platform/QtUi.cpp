#include "2_platform/QtUi.h"

#include <QApplication>
#include <QFileInfo>
#include <algorithm>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "2_platform/FormRegistry.h"
#include "2_platform/ScreenFit.h"

namespace orvandi {

namespace {

QMessageBox::StandardButton standardButton(int answer) {
    switch (answer) {
        case vbOK: return QMessageBox::Ok;
        case vbCancel: return QMessageBox::Cancel;
        case vbAbort: return QMessageBox::Abort;
        case vbRetry: return QMessageBox::Retry;
        case vbIgnore: return QMessageBox::Ignore;
        case vbYes: return QMessageBox::Yes;
        case vbNo: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

int answerOf(QMessageBox::StandardButton button) {
    switch (button) {
        case QMessageBox::Ok: return vbOK;
        case QMessageBox::Cancel: return vbCancel;
        case QMessageBox::Abort: return vbAbort;
        case QMessageBox::Retry: return vbRetry;
        case QMessageBox::Ignore: return vbIgnore;
        case QMessageBox::Yes: return vbYes;
        case QMessageBox::No: return vbNo;
        default: return vbCancel;
    }
}

// The old texts break lines with CR LF or a lone CR.
QString lineBreaks(const QString& text) {
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace('\r', '\n');
    return s;
}

// The window a dialog belongs to, over which it opens: the modal window in
// front, else the window last shown or made active, else the active one.
// (A window manager makes a window active only a moment after it shows.)
QWidget* ownerWindow() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (Form* front = forms::front()) return front;
    return QApplication::activeWindow();
}

QString startPath(const FileDialogRequest& request) {
    QString folder = request.initialDir.isEmpty() ? QDir::currentPath() : request.initialDir;
    if (request.fileName.isEmpty()) return folder;
    if (QFileInfo(request.fileName).isAbsolute()) return request.fileName;
    return QDir(folder).filePath(request.fileName);
}

// The kind column of the file dialogs in Italian, also where the catalogue
// lacks Qt's own words for it.
class ItalianFileKinds : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override {
        if (info.isRoot()) return QStringLiteral("Unità");
        if (info.isFile()) {
            const QString suffix = info.suffix();
            return suffix.isEmpty() ? QStringLiteral("File") : QStringLiteral("File %1").arg(suffix);
        }
        if (info.isDir()) return QStringLiteral("Cartella");
        if (info.isSymLink()) return QStringLiteral("Collegamento");
        return QStringLiteral("Sconosciuto");
    }
};

// The file list's sizes and dates in the Italian form, whatever the
// machine's locale: Qt's file model writes them in the system's (under the
// C locale, "2.93 KiB" and "5 Mar 2021 14:07:00").
class ItalianFileDetails : public QIdentityProxyModel {
public:
    QVariant data(const QModelIndex& index, int role) const override {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (files && role == Qt::DisplayRole && (index.column() == SizeColumn || index.column() == DateColumn)) {
            const QLocale italian(QLocale::Italian, QLocale::Italy);
            const QModelIndex source = mapToSource(index);
            if (index.column() == DateColumn) return italian.toString(files->lastModified(source), QLocale::ShortFormat);
            if (!files->isDir(source)) return italian.formattedDataSize(files->size(source));
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    // The columns of Qt's file model: name, size, kind, date.
    static constexpr int SizeColumn = 1;
    static constexpr int DateColumn = 3;
};

// Qt gives the list's columns the widths of English sample texts (or those
// its settings file kept from an earlier dialog), which cut the Italian
// headers ("Dimensione", "Data di modifica"); and it stretches no column,
// the last one included. So each column becomes as wide as the largest of
// its width, its header with the sort arrow and, but for the names (which
// Qt shortens with an ellipsis), its content; and the dialog grows by what
// the columns then need beyond the list's width, so that every column
// stands whole in the list without scrolling sideways. The dialog grows no
// wider than the screen: beyond that the names' column gives up what it has
// over its header's need. This is done when the dialog shows and again
// whenever the list's content changes (Qt reads a folder in a thread of its
// own, after the dialog shows); no other column is ever narrowed, and after
// the first time the dialog grows only when a column has just widened, so
// that a dialog the user made narrower stays so.
class WholeColumns : public QObject {
public:
    WholeColumns(QFileDialog& dialog, ScreenFitter& fitter) : QObject(&dialog), dialog_(dialog), fitter_(fitter) {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &dialog_ && event->type() == QEvent::Show) {
            dialog_.removeEventFilter(this);
            if (QTreeView* view = list()) {
                QAbstractItemModel* files = view->model();
                connect(files, &QAbstractItemModel::rowsInserted, this, &WholeColumns::fit);
                connect(files, &QAbstractItemModel::dataChanged, this, &WholeColumns::fit);
                connect(files, &QAbstractItemModel::layoutChanged, this, &WholeColumns::fit);
            }
            fit();
        }
        return false;
    }

private:
    QTreeView* list() const { return dialog_.findChild<QTreeView*>(QStringLiteral("treeView")); }

    void fit() {
        QTreeView* view = list();
        if (!view) return;
        QHeaderView* header = view->header();
        // Public in the base class only.
        const QAbstractItemView* items = view;
        int needed = 2 * view->frameWidth() + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
        bool widened = firstFit_;
        firstFit_ = false;
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c)) continue;
            int width = std::max(header->sectionSize(c), header->sectionSizeHint(c));
            if (c != NameColumn) width = std::max(width, items->sizeHintForColumn(c));
            if (width > header->sectionSize(c)) {
                header->resizeSection(c, width);
                widened = true;
            }
            needed += width;
        }
        if (!widened || needed <= view->width()) return;
        const int others = dialog_.width() - view->width();  // what the dialog holds beside the list
        // The room on the screen, its frame left out, as the dialog was fitted.
        if (const QSize room = roomOnScreen(dialog_); room.isValid()) {
            const int excess = needed - (room.width() - others);
            if (excess > 0 && !header->isSectionHidden(NameColumn)) {
                const int names = header->sectionSize(NameColumn);
                const int narrower = std::max(header->sectionSizeHint(NameColumn), names - excess);
                header->resizeSection(NameColumn, narrower);
                needed -= names - narrower;
            }
            needed = std::min(needed, room.width() - others);
        }
        if (needed > view->width()) {
            dialog_.resize(others + needed, dialog_.height());
            fitter_.refit();  // wider: in the middle of its window again
        }
    }

    static constexpr int NameColumn = 0;
    QFileDialog& dialog_;
    ScreenFitter& fitter_;
    bool firstFit_ = true;
};

FileDialogResult runFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    ItalianFileKinds kinds;  // outlives the dialog that uses it
    QFileDialog dialog(ownerWindow(), request.title);
    auto* fitter = new ScreenFitter(dialog);
    // Qt's own dialog, whose texts are ours and the Italian catalogue's,
    // never one of the desktop's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&kinds);
    dialog.setProxyModel(new ItalianFileDetails);  // the dialog takes it as its child
    new WholeColumns(dialog, *fitter);
    dialog.setAcceptMode(mode);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Cerca in:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nome file:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo file:"));
    dialog.setLabelText(QFileDialog::Accept,
                        mode == QFileDialog::AcceptOpen ? QStringLiteral("&Apri") : QStringLiteral("&Salva"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Annulla"));
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    if (!request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = qtFileFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = std::clamp(request.filterIndex, 1, static_cast<int>(filters.size()));
        dialog.selectNameFilter(filters[index - 1]);
    }
    const QString start = startPath(request);
    if (QFileInfo(start).isDir()) {
        dialog.setDirectory(start);
    } else {
        dialog.setDirectory(QFileInfo(start).absolutePath());
        dialog.selectFile(QFileInfo(start).fileName());
    }
    FileDialogResult result;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return result;
    result.cancelled = false;
    result.fileName = QDir::toNativeSeparators(dialog.selectedFiles().first());
    result.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (result.filterIndex < 1) result.filterIndex = 1;
    return result;
}

}  // namespace

QString buttonText(int answer) {
    switch (answer) {
        case vbOK: return QStringLiteral("OK");
        case vbCancel: return QStringLiteral("Annulla");
        case vbAbort: return QStringLiteral("Interrompi");
        case vbRetry: return QStringLiteral("Riprova");
        case vbIgnore: return QStringLiteral("Ignora");
        case vbYes: return QStringLiteral("Sì");
        case vbNo: return QStringLiteral("No");
    }
    return QString();
}

int QtUi::messageBox(const MessageBoxRequest& request) {
    QMessageBox box(ownerWindow());
    new ScreenFitter(box);
    box.setWindowTitle(request.title);
    box.setText(lineBreaks(request.text));
    switch (request.icon) {
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::None: break;
    }
    const QList<int> answers = request.answers();
    QMessageBox::StandardButtons buttons;
    for (int a : answers) buttons |= standardButton(a);
    box.setStandardButtons(buttons);
    for (int a : answers) {
        if (QAbstractButton* b = box.button(standardButton(a))) b->setText(buttonText(a));
    }
    const int def = std::clamp(request.defaultButton, 1, static_cast<int>(answers.size()));
    box.setDefaultButton(standardButton(answers[def - 1]));
    if (answers.contains(vbCancel)) box.setEscapeButton(QMessageBox::Cancel);
    else if (answers.size() == 1) box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // Closed without an answer (the program ending while it waited): the
    // answer that does nothing, Cancel or No where the box offers one.
    if (!clicked) return answers.contains(vbCancel) ? vbCancel : answers.contains(vbNo) ? vbNo : answers.first();
    return answerOf(box.standardButton(clicked));
}

QString QtUi::inputBox(const InputBoxRequest& request) {
    QInputDialog dialog(ownerWindow());
    dialog.setWindowTitle(request.title);
    dialog.setLabelText(lineBreaks(request.prompt));
    // A long prompt wraps between words, as the old input box's did, rather
    // than making the dialog wider than the screen.
    if (auto* label = dialog.findChild<QLabel*>()) label->setWordWrap(true);
    new ScreenFitter(dialog);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(request.defaultText);
    dialog.setOkButtonText(buttonText(vbOK));
    dialog.setCancelButtonText(buttonText(vbCancel));
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.textValue();
}

FileDialogResult QtUi::openFile(const FileDialogRequest& request) {
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

FileDialogResult QtUi::saveFile(const FileDialogRequest& request) {
    return runFileDialog(request, QFileDialog::AcceptSave);
}

void QtUi::setHourglass(bool on) {
    if (on == hourglass_) return;
    hourglass_ = on;
    if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

void QtUi::beep() { QApplication::beep(); }

void QtUi::doEvents() { QCoreApplication::processEvents(); }

}  // namespace orvandi
