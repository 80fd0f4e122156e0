#include "7_events/JDdaTema.h"

#include <cmath>
#include <optional>
#include <utility>

#include "1_calc/Primitive.h"
#include "5_birth/RisoluzioneZona.h"

namespace orvandi {

void DataDaJD(TipoTema& tema, double jd) { tema.impostaGiornoGiulianoUT(jd); }

void DataDaJDNelLuogo(TipoTema& tema, double jd, const std::string& percorsoDB) {
    using Zona = std::pair<double, double>;  // Fuso, Estiva
    // The instant in the record with this zone and summer time.
    const auto poni = [&](Zona z) {
        tema.Fuso = z.first;
        tema.Estiva = z.second;
        DataDaJD(tema, jd);
    };
    // From standard time: the histories give the start of summer time on
    // the standard clock, so that the first reading of a moment near it is
    // the right one.
    const Zona propria{tema.Fuso, tema.Estiva};
    poni({tema.Fuso, 0});
    std::optional<Zona> prima;
    for (int giro = 0; giro < 4; ++giro) {
        const Zona ora{tema.Fuso, tema.Estiva};
        if (!ZonaEstivaDelLuogo(tema, percorsoDB)) {
            if (giro == 0) poni(propria);
            return;
        }
        DataDaJD(tema, jd);
        const Zona nuova{tema.Fuso, tema.Estiva};
        if (nuova == ora) return;
        if (prima && nuova == *prima) {
            // The hour the clock repeats when summer time ends reads as
            // summer time to the histories whichever of the two it is: the
            // instant is the one after the change, of the smaller summer time.
            if (ora.second < nuova.second) poni(ora);
            return;
        }
        prima = ora;
    }
}

}  // namespace orvandi
