#pragma once
// Telling the user of a fault that reached the edge of the program's event
// handling: a grid that could not read rows while painting, a handler that
// left a fault untrapped, caught where Qt called the program's code
// (atQtBoundary) or, as a last resort, by the application (Application.h).
// Every event override, slot and timer of the program runs within
// atQtBoundary, so that no fault unwinds through Qt; an untrapped one is
// told as "Errore non previsto" and the program goes on.
// A database file whose pages cannot be read is told once per file for the
// whole run, naming the file and the way out (the compaction of the
// Selvane menu, or a backup copy); its rows are then shown empty without a
// word more. Other faults are told with their own text.
//
// A notice may be asked for where a modal box must not open (inside a
// paint, inside a model's read): `Delivery::Later` shows it when the event
// loop runs next, and a text already waiting is not queued twice.
#include <QString>
#include <exception>
#include <utility>

class QObject;

namespace orvandi {

enum class Delivery { Now, Later };

// The file that a fault reports as damaged (a page that is not what the
// engine wrote: DbError 3049, or 3343 once the file was open); empty for
// any other fault.
QString damagedFileOf(const std::exception& fault);

// The message about a damaged file.
QString damagedFileText(const QString& path);

// The half's prefix of the window that `where` belongs to ("Selvane" for
// "Selvane - Main Menu", "Vek" for a Vek window); "Orvandi" when the
// window's title has none or there is no window.
QString titlePrefixOf(const QObject* where);

// When the fault is a damaged file: tells it (title "<prefix> - DataBase",
// critical icon) unless that file was told before, and answers true.
// Answers false for any other fault, leaving it to the caller.
bool tellIfDamaged(const std::exception& fault, const QObject* where, Delivery delivery = Delivery::Now);

// A critical message box, now or when the event loop runs next.
void tellFault(const QString& text, const QString& title, Delivery delivery = Delivery::Now);

// The text of a fault that the program's code left untrapped.
QString untrappedFaultText(const QString& what);

// Tells a fault that the program's code left untrapped where Qt called it,
// when the event loop runs next: a damaged file once (tellIfDamaged), any
// other fault with its text (title "<prefix> - Errori").
void tellUntrapped(const std::exception_ptr& fault, const QObject* where) noexcept;

// Runs `work`, the program's code that Qt calls (an event of a control or
// a window, a signal's slot, a timer), and tells a fault it leaves there
// (tellUntrapped): no exception unwinds through Qt's own frames, which do
// not expect one and would leave their events, texts and counts behind.
// The work stops where the fault arose, and whatever Qt would have done
// after it in that call is not done. True when the work ended without a
// fault.
template <typename F>
bool atQtBoundary(const QObject* where, F&& work) noexcept {
    try {
        std::forward<F>(work)();
        return true;
    } catch (...) {
        tellUntrapped(std::current_exception(), where);
        return false;
    }
}

}  // namespace orvandi
