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
#include "4_geodb/Avviso.h"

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
};
struct RigaEstiveNuova {
    std::int32_t Day = 0, Mese = 0, Anno = 0, h = 0, min = 0, HE_h = 0, HE_m = 0;
};

// What a click does: the rows to add (one per code).
struct PianoNuoveRighe {
    std::vector<std::int32_t> codici;
    RigaFusiNuova fusi;      // zone rows
    RigaEstiveNuova estive;  // summer-time rows
    // Zone rows: an empty hours or minutes box shows "00" from now on.
    bool oreAZero = false;
    bool minutiAZero = false;
    // The box that says it is done.
    Avviso eseguito;
};
// A box refused throws CasellaRifiutata, named after the box ("Text33",
// "Text17"): a unified code (from 10000), whose histories are elsewhere; a
// date and change time refused by controllaDataNuovaRiga; a code of 0.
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
// A new row's date and change time (summer time only, 0 and 0 for zones),
// as the boxes' whole numbers give them, checked before the row is written:
// a day, month or year of 0 is a box left empty, told with `vuote` (the
// editor's bilingual text, or the history window's single line); otherwise
// each reason on a line of its own, the date's and the time's
// (DataOraValida.h: 31/2/1990 25:61 has both), or that the histories hold
// only dates of the years 100 to 9999 of the Gregorian calendar, then that
// no row was added. CasellaRifiutata titled TitoloErroreEstive, of the box
// at fault by its field ("Day", "Mese", "Anno", "Ora", "Minuti").
std::string testoCaselleVuote();
void controllaDataNuovaRiga(std::int32_t giorno, std::int32_t mese, std::int32_t anno, std::int32_t ora,
                            std::int32_t minuti, const std::string& vuote = testoCaselleVuote());
inline const char* const TitoloErroreEstive = "Selvane - Errore Estive";
inline const char* const CaselleVuoteStorie = "Caselle Nuova Riga vuote";
// The editor's refusal of a day, month or year left empty (or 0), of the
// box named.
CasellaRifiutata rifiutoCaselleVuote(const std::string& casella);
// The box at fault of a date and time that motivoDataStoria refuses,
// named by the field's name in `campi` (day, month, year, hour, minute).
std::string casellaDataStoria(double giorno, double mese, double anno, double ora, double minuti,
                              const std::array<const char*, 5>& campi);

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
