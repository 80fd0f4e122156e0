#pragma once
// The settings record: record 1 of the settings file Orvandi.ini, 325
// bytes of single-byte text fields padded with blanks.
#include "1_calc/FixedText.h"
#include "2_platform/RecordFile.h"

namespace orvandi {

struct TipoImpostazioni {
    FixedText<128> FileDB;          // bytes 0-127: path of the database file
    FixedText<128> FileAstrolog;    // bytes 128-255: path of the Astrolog executable
    FixedText<38> NazioneDefault;   // bytes 256-293
    FixedText<30> CityDefault;      // bytes 294-323
    FixedText<1> OrdineDB;          // byte 324: "C" by city, "N" by nation

    static constexpr int RecordLength = 325;

    // The record's bytes as the file holds them, and back.
    RecordBuffer toRecord() const;
    static TipoImpostazioni fromRecord(const RecordBuffer& record);
};

}  // namespace orvandi
