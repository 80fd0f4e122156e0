#pragma once
// The settings record: record 1 of the settings file Orvandi.ini, text
// fields of one byte a character (Windows-1252) padded with blanks, one
// after the other with nothing between or around them. Files of earlier
// installations hold this layout (325 bytes: 128, 128, 38, 30, 1), so no
// field may move or change its width; it is written down once, in campi
// below, and every offset and the record's length follow from it. A field
// can only be added at the end: a record shorter than the layout, as an
// earlier installation wrote it, reads its missing bytes as blanks
// (daRecord), so the new field reads blank there.
#include <tuple>
#include <type_traits>
#include <utility>

#include "1_calc/FixedText.h"
#include "2_platform/RecordBuffer.h"

namespace orvandi {

struct TipoImpostazioni {
    FixedText<128> FileDB;          // path of the database file
    FixedText<128> FileAstrolog;    // path of the Astrolog executable
    FixedText<38> NazioneDefault;   // the default nation
    FixedText<30> CityDefault;      // the default city
    FixedText<1> OrdineDB;          // "C" by city, "N" by nation

    // The fields of a record (const or not) in the order the file holds
    // them, each as wide as its text: the record's one table of fields.
    template <typename Record>
    static auto campi(Record& r) {
        return std::tie(r.FileDB, r.FileAstrolog, r.NazioneDefault, r.CityDefault, r.OrdineDB);
    }

    // The record's length in the file: the widths of its fields together.
    static const int LunghezzaRecord;

    // The record's bytes as the file holds them, and back (bytes missing at
    // the end of a short record read as blanks).
    RecordBuffer aRecord() const;
    static TipoImpostazioni daRecord(const RecordBuffer& record);
};

namespace impostazioni_dettaglio {
template <typename... Field>
constexpr int larghezzaTotale(const std::tuple<Field&...>*) {
    return (0 + ... + static_cast<int>(std::remove_const_t<Field>::width));
}
}  // namespace impostazioni_dettaglio

inline const int TipoImpostazioni::LunghezzaRecord = impostazioni_dettaglio::larghezzaTotale(
    static_cast<decltype(TipoImpostazioni::campi(std::declval<TipoImpostazioni&>()))*>(nullptr));

}  // namespace orvandi
