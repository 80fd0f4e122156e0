#include "3_shared/TipoImpostazioni.h"

namespace orvandi {

RecordBuffer TipoImpostazioni::toRecord() const {
    RecordBuffer r(RecordLength);
    r.putText(0, 128, FileDB);
    r.putText(128, 128, FileAstrolog);
    r.putText(256, 38, NazioneDefault);
    r.putText(294, 30, CityDefault);
    r.putText(324, 1, OrdineDB);
    return r;
}

TipoImpostazioni TipoImpostazioni::fromRecord(const RecordBuffer& record) {
    RecordBuffer r = record;
    if (r.length() < RecordLength) {
        QByteArray bytes = r.bytes();
        bytes.append(QByteArray(RecordLength - bytes.size(), '\0'));
        r = RecordBuffer(bytes);
    }
    TipoImpostazioni s;
    s.FileDB = r.textUtf8(0, 128);
    s.FileAstrolog = r.textUtf8(128, 128);
    s.NazioneDefault = r.textUtf8(256, 38);
    s.CityDefault = r.textUtf8(294, 30);
    s.OrdineDB = r.textUtf8(324, 1);
    return s;
}

}  // namespace orvandi
