/*
 * Turns faults that reached the edge of Qt's event handling into critical message boxes.
 * damagedFileOf picks out database faults that name a real file and carry one of two error
 * numbers. tellIfDamaged tells each such file once per run, keyed in a set that lives for the
 * whole process. tellFault shows a box at once, or queues it on a zero-delay timer and skips a
 * title and text already waiting. tellUntrapped rethrows the stored exception to choose between
 * the damaged-file notice and the generic one.
 */
#include "2_platform/FaultNotice.h"

#include <QApplication>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include "2_platform/DbConnection.h"
#include "2_platform/DbError.h"
#include "2_platform/UiServices.h"

namespace orvandi {

namespace {

// The damaged files already told in this run, by canonical path.
QSet<QString>& toldFiles() {
    // A function-local static, built on first use and never cleared, so a file once told stays
    // told until the process ends.
    static QSet<QString> files;
    return files;
}

// Notices queued for the next turn of the event loop (title and text).
QSet<QString>& waitingNotices() {
    static QSet<QString> waiting;
    return waiting;
}

}  // namespace

QString damagedFileOf(const std::exception& fault) {
    const auto* e = dynamic_cast<const DbError*>(&fault);
    // An in-memory database has no file to name, so its fault counts as not a damaged file.
    if (!e || e->item().empty() || e->item() == ":memory:") return QString();
    if (e->number() != dberr::CannotOpenDatabase && e->number() != dberr::UnrecognisedFormat) return QString();
    return QString::fromStdString(e->item());
}

QString damagedFileText(const QString& path) {
    return QStringLiteral(
               "Il file del DataBase è danneggiato: alcuni dati non si possono leggere.\r\n%1\r\n\r\n"
               "Le righe illeggibili restano vuote nelle griglie. Per rimediare provare \"Db Compact\" "
               "(menu File della finestra principale di Selvane); se non basta, rimettere al suo posto una "
               "copia di sicurezza del file.\r\n")
        .arg(path);
}

QString titlePrefixOf(const QObject* where) {
    const QWidget* widget = nullptr;
    // Walks up the parent chain to the nearest widget, and falls back to the active window when
    // there is none.
    for (const QObject* o = where; o && !widget; o = o->parent()) widget = qobject_cast<const QWidget*>(o);
    if (!widget) widget = QApplication::activeWindow();
    const QString title = widget ? widget->window()->windowTitle().trimmed() : QString();
    for (const char* prefix : {"Selvane", "Vek"}) {
        const QString p = QString::fromLatin1(prefix);
        // The prefix must stand alone: "Vek - X" or plain "Vek" match, but "Vekkia" does not,
        // because the next character must not be a letter or digit.
        if (title.startsWith(p) && (title.size() == p.size() || !title.at(p.size()).isLetterOrNumber())) return p;
    }
    return QStringLiteral("Orvandi");
}

bool tellIfDamaged(const std::exception& fault, const QObject* where, Delivery delivery) {
    const QString path = damagedFileOf(fault);
    if (path.isEmpty()) return false;
    // The key is the canonical path, so two spellings of one file give a single notice.
    const QString key = QString::fromStdString(canonicalDbPath(path.toStdString()));
    if (toldFiles().contains(key)) return true;
    toldFiles().insert(key);
    tellFault(damagedFileText(path), titlePrefixOf(where) + " - DataBase", delivery);
    return true;
}

void tellFault(const QString& text, const QString& title, Delivery delivery) {
    // Without an application instance no event loop can run the timer, so the box is shown at
    // once.
    if (delivery == Delivery::Now || !QCoreApplication::instance()) {
        MsgBox(text, vbOKOnly + vbCritical, title);
        return;
    }
    const QString key = title + '\n' + text;
    if (waitingNotices().contains(key)) return;
    waitingNotices().insert(key);
    QTimer::singleShot(0, QCoreApplication::instance(), [text, title, key] {
        // The same notice asked for while this one shows is not shown again.
        MsgBox(text, vbOKOnly + vbCritical, title);
        waitingNotices().remove(key);
    });
}

QString untrappedFaultText(const QString& what) {
    return QStringLiteral("Errore non previsto:\r\n%1\r\n\r\nIl programma continua.\r\n").arg(what);
}

void tellUntrapped(const std::exception_ptr& fault, const QObject* where) noexcept {
    // The outer try keeps the noexcept promise: a throw while building the text or queuing the box
    // ends here instead of terminating the program.
    try {
        try {
            // Rethrowing is the only way to learn the type of the exception held by the
            // exception_ptr.
            std::rethrow_exception(fault);
        } catch (const std::exception& e) {
            if (!tellIfDamaged(e, where, Delivery::Later))
                tellFault(untrappedFaultText(QString::fromUtf8(e.what())), titlePrefixOf(where) + " - Errori",
                          Delivery::Later);
        } catch (...) {
            tellFault(untrappedFaultText(QStringLiteral("?")), titlePrefixOf(where) + " - Errori", Delivery::Later);
        }
    } catch (...) {
        // Nothing more can be told (no memory left for the text).
    }
}

}  // namespace orvandi
