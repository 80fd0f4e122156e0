/*
 * Converts the settings record to and from its fixed byte layout. It walks the campi table in
 * order, and each field's width moves the running offset.
 */
#include "3_shared/TipoImpostazioni.h"

namespace orvandi {

// The record's length is checked at compile time.
static_assert(TipoImpostazioni::LunghezzaRecord == 325, "the layout of the settings files already written");

RecordBuffer TipoImpostazioni::aRecord() const {
    RecordBuffer r(LunghezzaRecord);
    int inizio = 0;
    std::apply(
        [&](const auto&... campo) {
            ((r.putText(inizio, static_cast<int>(campo.width), campo), inizio += static_cast<int>(campo.width)), ...);
        },
        campi(*this));
    return r;
}

TipoImpostazioni TipoImpostazioni::daRecord(const RecordBuffer& record) {
    QByteArray bytes = record.bytes();
    // A short record is padded up to 325 bytes, so every field's read stays inside the buffer.
    if (bytes.size() < LunghezzaRecord) bytes.append(QByteArray(LunghezzaRecord - bytes.size(), '\0'));
    const RecordBuffer r(bytes);
    TipoImpostazioni s;
    int inizio = 0;
    std::apply(
        [&](auto&... campo) {
            ((campo = r.textUtf8(inizio, static_cast<int>(campo.width)), inizio += static_cast<int>(campo.width)), ...);
        },
        campi(s));
    return s;
}

}  // namespace orvandi
