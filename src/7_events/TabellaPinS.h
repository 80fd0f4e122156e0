#pragma once
// The scratch table of the ingress search: every evaluation of one search
// logged as a row (Julian day, longitude, motion code, convergence code),
// read back in the order of its index on the Julian day.
//
// The table lives in a private database in memory made for each search and
// closed when the search ends: nothing is written to disk, so two running
// copies of the program never meet in one file.
#include <cstdint>

#include "2_platform/Database.h"
#include "2_platform/Recordset.h"

namespace orvandi {

// One evaluation of the search, and the in-memory form of one row.
struct TipoPinS {
    double Ges = 0;          // Julian day (UT)
    double Les = 0;          // the body's longitude, degrees
    std::int16_t Mv = 0;     // 0 not classified, 1 direct (longitude grew), 2 retrograde
    std::int16_t Cvg = 0;    // 0 not classified, 1 nearer the target than the row before, 2 farther
};

// The scratch database with TabellaPinS (Ges, Les Double; Mv, Cvg 16-bit;
// index Tempi on Ges, neither primary nor unique), open on Tempi.
class TabellaPinS {
public:
    // A new, empty table in a new database in memory.
    TabellaPinS();
    // Closes the recordset and the database; nothing of them stays.
    void Chiudi();
    // Aperta: the search only closes the table; the tests read it.
    bool Aperta() const { return rs_.IsOpen(); }
    Recordset& rs() { return rs_; }

private:
    Database db_;
    Recordset rs_;
};

// Adds one row with the record's fields.
void AggiungiPinS(Recordset& rs, const TipoPinS& record);
// Reads the current row into the record.
void LeggiPinS(const Recordset& rs, TipoPinS& record);
// Logs an evaluation unless its Julian day is in the table already (exact
// equality): a new row takes jd and lon with the record's Mv and Cvg, and
// the record keeps jd and lon. A day met again counts as a revisit: at the
// third since the caller last reset `visite`, `stop` becomes 1 and the
// caller ends the search with MessaggioLoopInfinito.
void CercaPinS(Recordset& rs, double jd, double lon, TipoPinS& record, std::int16_t& visite,
               std::int16_t& stop);
// Whether a Julian day is in the table (the current row is then that row).
bool PresentePinS(Recordset& rs, double jd);

}  // namespace orvandi
