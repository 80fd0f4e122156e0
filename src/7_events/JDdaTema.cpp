#include "7_events/JDdaTema.h"

#include "5_birth/RisoluzioneZona.h"

namespace orvandi {

void DataDaJD(TipoTema& tema, double jd) { tema.impostaGiornoGiulianoUT(jd); }

void DataDaJDNelLuogo(TipoTema& tema, double jd, const std::string& percorsoDB) {
    DataDaJD(tema, jd);
    ZonaEstivaAllIstante(tema, percorsoDB);
}

}  // namespace orvandi
