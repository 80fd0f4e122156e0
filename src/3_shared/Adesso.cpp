/*
 * Sets a chart's Day and OraL from one QDateTime, so the date and the time come from the same
 * reading.
 */
#include "3_shared/Adesso.h"

#include "1_calc/Primitive.h"

namespace orvandi {

void ImpostaAdesso(TipoTema& tema, const QDateTime& adesso) {
    const QDate data = adesso.date();
    const QTime ora = adesso.time();
    tema.Day = GiornoGiuliano(static_cast<float>(data.year()), static_cast<float>(data.month()),
                              static_cast<float>(data.day()));
    // Milliseconds are dropped.
    tema.OraL = GradiDecimali(ora.hour(), ora.minute(), ora.second());
}

}  // namespace orvandi
