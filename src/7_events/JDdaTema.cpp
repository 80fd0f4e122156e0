#include "7_events/JDdaTema.h"

namespace orvandi {

void DataDaJD(TipoTema& tema, double jd) { tema.impostaGiornoGiulianoUT(jd); }

}  // namespace orvandi
