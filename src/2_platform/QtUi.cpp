#include "2_platform/QtUi.h"

#include <QApplication>
#include <QFileInfo>
#include <algorithm>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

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
        if (info.isRoot()) return QStringLiteral("Unit\u00E0");
        if (info.isFile()) {
            const QString suffix = info.suffix();
            return suffix.isEmpty() ? QStringLiteral("File") : QStringLiteral("File %1").arg(suffix);
        }
        if (info.isDir()) return QStringLiteral("Cartella");
        if (info.isSymLink()) return QStringLiteral("Collegamento");
        return QStringLiteral("Sconosciuto");
    }
};

FileDialogResult runFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    ItalianFileKinds kinds;  // outlives the dialog that uses it
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    // Qt's own dialog, whose texts are ours and the Italian catalogue's,
    // never one of the desktop's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&kinds);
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
        case vbYes: return QStringLiteral("S\u00EC");
        case vbNo: return QStringLiteral("No");
    }
    return QString();
}

int QtUi::messageBox(const MessageBoxRequest& request) {
    QMessageBox box(QApplication::activeWindow());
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
    if (!clicked) return answers.contains(vbCancel) ? vbCancel : answers.first();
    return answerOf(box.standardButton(clicked));
}

QString QtUi::inputBox(const InputBoxRequest& request) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(request.title);
    dialog.setLabelText(lineBreaks(request.prompt));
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
