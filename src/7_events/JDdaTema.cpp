#include "7_events/JDdaTema.h"

#include <cmath>

#include "1_calc/Primitive.h"

namespace orvandi {

double GiornoZeroUT(double jd) {
    float anno = 0, mese = 0, giorno = 0;
    DataDaGiuliano(jd, anno, mese, giorno);
    return GiornoGiuliano(anno, mese, std::floor(giorno));
}

void DataDaJD(TipoTema& tema, double jd) {
    tema.Day = GiornoZeroUT(jd);
    tema.OraL = tema.Estiva + (jd - tema.Day) * 24 - tema.Fuso;
}

}  // namespace orvandi
