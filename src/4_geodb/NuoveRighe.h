#pragma once
// New zone (Fusi) and summer-time (Estive) rows of the zone tab, free of
// any window: the boxes checked (codes, an existing date, a change time
// within the day), the rows built for one code or for every code of the
// nation, and written in one transaction.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "1_calc/CasellaRifiutata.h"
#include "1_calc/DataOraValida.h"
#include "4_geodb/Avviso.h"

class QWidget;

namespace orvandi {

class Database;
class Recordset;

// The tab's inputs as typed.
struct CaselleNuoveRighe {
    bool fuso = false;      // "New Fuso" (else "New Estive")
    bool unCodice = true;   // " 1 Codice" (else every code of the lists)
    std::string Text33;     // zone code, one-code mode
    std::string Text34;     // summer-time code, one-code mode
    std::vector<std::string> Combo8;  // the nation's zone codes
    std::vector<std::string> Combo9;  // the nation's summer-time codes
    std::string Text17, Text8, Text5;  // day, month, year
    std::string Text6, Text7;          // hour and minute of the change (summer time)
    std::string Text22, Text23;        // hours and minutes of the zone or the offset
    int Combo5 = 0;                    // 0 "EST", 1 "OVEST"
};

struct RigaFusiNuova {
    std::int32_t Day = 0, Mese = 0, Anno = 0;
    std::string fH_h, fH_m;
    // An empty hours or minutes box shows "00" once the row is written.
    bool oreAZero = false;
    bool minutiAZero = false;
};
struct RigaEstiveNuova {
    std::int32_t Day = 0, Mese = 0, Anno = 0, h = 0, min = 0, HE_h = 0, HE_m = 0;
};

// The boxes of a new row that its reading refuses, the same in the
// editor's zone tab and in the history window: the date (Text17, Text8,
// Text5), the change time of a summer-time row (Text6, Text7), the zone's
// or the summer time's hours and minutes (Text22, Text23, named after the
// row they make).
enum class CasellaNuovaRiga { Day, Mese, Anno, OraCambio, MinutiCambio, OreFuso, MinutiFuso, OreEstive, MinutiEstive };
// The name a refusal gives the box ("Ora", "Ore del fuso").
const char* nomeCasella(CasellaNuovaRiga casella);
// The window's control of each, the same seven in both windows (a window
// with the members Text17, Text8, Text5, Text6, Text7, Text22, Text23).
template <typename Finestra>
QWidget* casellaNuovaRiga(const Finestra& f, CasellaNuovaRiga casella) {
    switch (casella) {
        case CasellaNuovaRiga::Day: return f.Text17;
        case CasellaNuovaRiga::Mese: return f.Text8;
        case CasellaNuovaRiga::Anno: return f.Text5;
        case CasellaNuovaRiga::OraCambio: return f.Text6;
        case CasellaNuovaRiga::MinutiCambio: return f.Text7;
        case CasellaNuovaRiga::OreFuso:
        case CasellaNuovaRiga::OreEstive: return f.Text22;
        case CasellaNuovaRiga::MinutiFuso:
        case CasellaNuovaRiga::MinutiEstive: return f.Text23;
    }
    return nullptr;
}
// The boxes of the codes of the editor's zone tab: cFusi (Text33) and cEst
// (Text34).
enum class CasellaCodiceStoria { cFusi, cEst };

// The change time of a summer-time row from its boxes (Text6, Text7): 0
// for an empty box, else a number with the decimal comma; a text that is
// no number is refused (numeroCasellaOrario, CampiGeografici.h) under
// TitoloErroreEstive. Whether it is a time of the day is
// controllaDataNuovaRiga's.
struct OrarioCambio {
    double ora = 0, minuti = 0;
};
OrarioCambio orarioCambio(const std::string& ora, const std::string& minuti);

// A new row of each table from its date (the boxes' whole numbers, checked
// by controllaDataNuovaRiga) and its hours and minutes boxes as typed, as
// the editor's zone tab and the history window both build it, checked as
// the field is checked wherever it is written (CampiGeografici.h), so that
// what is refused here is refused in the grids too, and the grids can edit
// every row written here. A zone row's hours are digits or nothing (an
// East zone gets its "-" from oreFusoNuovo), its minutes digits or
// nothing, "00" for nothing, the zone within its range; a summer-time
// row's hours and minutes are whole numbers (0 for nothing), together
// within the range of summer time. A refusal throws
// CasellaRifiutata<CasellaNuovaRiga>; nothing is written.
RigaFusiNuova rigaFusiNuova(std::int32_t giorno, std::int32_t mese, std::int32_t anno, const std::string& ore,
                            const std::string& minuti, bool est);
RigaEstiveNuova rigaEstiveNuova(std::int32_t giorno, std::int32_t mese, std::int32_t anno, OrarioCambio cambio,
                                const std::string& ore, const std::string& minuti);

// What a click does: the rows to add (one per code).
struct PianoNuoveRighe {
    std::vector<std::int32_t> codici;
    RigaFusiNuova fusi;      // zone rows
    RigaEstiveNuova estive;  // summer-time rows
    // The box that says it is done.
    Avviso eseguito;
};
// A box refused throws CasellaRifiutata<CasellaCodiceStoria>: a unified
// code (from 10000), whose histories are elsewhere, a code of 0 or a
// fraction; or CasellaRifiutata<CasellaNuovaRiga>: a date and change time
// refused by controllaDataNuovaRiga, the hours and minutes as
// rigaFusiNuova and rigaEstiveNuova refuse them.
PianoNuoveRighe pianoNuoveRighe(const CaselleNuoveRighe& c);

// A box's whole number: its leading number (point as separator, blanks
// skipped, 0 without one), rounded half to even, within 32 bits.
std::int32_t interoCasella(const std::string& testo);
// Why a date and clock time of a zone history (the zone and summer-time
// rows, the unified rows) cannot be stored: each reason on a line of its
// own, the date's and the time's (DataOraValida.h: a year outside the
// program's years is told with them, 31/2/1990 25:61 has both), or that the
// histories hold only dates of the years 100 to 9999 of the Gregorian
// calendar. Empty when they can.
std::string motivoDataStoria(double giorno, double mese, double anno, double ora, double minuti);
// A new row's date (the boxes' whole numbers) and change time (summer time
// only, 0 and 0 for zones; orarioCambio), checked before the row is written:
// a day, month or year of 0 is a box left empty, told with `vuote` (the
// editor's bilingual text, or the history window's single line); otherwise
// each reason on a line of its own, the date's and the time's
// (DataOraValida.h: 31/2/1990 25:61 has both), or that the histories hold
// only dates of the years 100 to 9999 of the Gregorian calendar, then that
// no row was added. CasellaRifiutata<CasellaNuovaRiga> titled
// TitoloErroreEstive, of the box at fault.
std::string testoCaselleVuote();
void controllaDataNuovaRiga(std::int32_t giorno, std::int32_t mese, std::int32_t anno, double ora, double minuti,
                            const std::string& vuote = testoCaselleVuote());
inline const char* const TitoloErroreEstive = "Selvane - Errore Estive";
inline const char* const CaselleVuoteStorie = "Caselle Nuova Riga vuote";
// The editor's refusal of a day, month or year left empty (or 0), for its
// box or its grid's cell.
Rifiuto rifiutoCaselleVuote();
// The part at fault of a date and time that motivoDataStoria refuses (the
// year for a date outside the histories' years).
CampoDataOra campoDataStoria(double giorno, double mese, double anno, double ora, double minuti);

// The hours text of a zone row: an East zone gets "-" in front of its
// hours, or "-" alone when they read as 0; a West zone keeps them as typed.
std::string oreFusoNuovo(const std::string& ore, bool est);

// Adds the planned rows through `storia` (Fusi or Estive) in one
// transaction of `db`: every row or none. A refusal rolls back and is
// thrown as DbError.
void scriviNuoveRighe(Database& db, Recordset& storia, bool fuso, const PianoNuoveRighe& piano);

// The box of a row that the table refused.
Avviso avvisoNuoveRigheRifiutate(bool fuso, const std::string& motivo);

}  // namespace orvandi
