/*
 * Splits a Julian day into the record's UT date and its clock time.
 */
#include "1_calc/TipiRecord.h"

#include "1_calc/Primitive.h"

namespace orvandi {

void TipoTema::impostaGiornoGiulianoUT(double jd) {
    Day = GiornoZeroUT(jd);
    impostaOraUniversale((jd - Day) * 24);
}

}  // namespace orvandi
