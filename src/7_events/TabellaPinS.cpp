/*
 * Implements the scratch table. The constructor builds the one table, with its index on Ges, in a
 * fresh in-memory database and leaves a recordset open on that index. CercaPinS uses
 * PresentePinS's exact seek on Ges to choose between logging a new row through AggiungiPinS and
 * counting a revisit. Chiudi closes the recordset before the database.
 */
#include "7_events/TabellaPinS.h"

namespace orvandi {

TabellaPinS::TabellaPinS() : db_(Database::CreateMemoryDatabase()) {
    db_.CreateTable(TableDef{"TabellaPinS",
                             {FieldDef::of("Ges", FieldType::Double), FieldDef::of("Les", FieldType::Double),
                              FieldDef::of("Mv", FieldType::Integer), FieldDef::of("Cvg", FieldType::Integer)},
                             {IndexDef{"Tempi", {"Ges"}}}},
                    NameCheck::Program);
    rs_ = db_.OpenRecordset("TabellaPinS");
    rs_.SetIndex("Tempi");
}

void TabellaPinS::Chiudi() {
    rs_.Close();
    db_.Close();
}

void AggiungiPinS(Recordset& rs, const TipoPinS& record) {
    rs.AddNew();
    rs.SetField("Ges", record.Ges);
    rs.SetField("Les", record.Les);
    rs.SetField("Mv", static_cast<long long>(record.Mv));
    rs.SetField("Cvg", static_cast<long long>(record.Cvg));
    rs.Update();
}

void LeggiPinS(const Recordset& rs, TipoPinS& record) {
    record.Cvg = static_cast<std::int16_t>(rs.Fields("Cvg").toInt());
    record.Ges = rs.Fields("Ges").toDouble();
    record.Les = rs.Fields("Les").toDouble();
    record.Mv = static_cast<std::int16_t>(rs.Fields("Mv").toInt());
}

bool PresentePinS(Recordset& rs, double jd) {
    rs.Seek("=", jd);
    return !rs.NoMatch();
}

void CercaPinS(Recordset& rs, double jd, double lon, TipoPinS& record, std::int16_t& visite,
               std::int16_t& stop) {
    stop = 0;
    // An absent day becomes a row and a present one is only counted, so no Julian day enters the
    // table twice.
    if (!PresentePinS(rs, jd)) {
        record.Ges = jd;
        record.Les = lon;
        AggiungiPinS(rs, record);
        return;
    }
    // stop is cleared on every call, so it is 1 only on the call that makes the third revisit
    // since the caller last zeroed visite.
    visite = static_cast<std::int16_t>(visite + 1);
    if (visite >= 3) stop = 1;
}

}  // namespace orvandi
