#include "6_output/GrigliaAspetti.h"

#include <cmath>
#include <vector>

#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "6_output/AspettoInOrbita.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

const char* const FormatoGrigliaAspetti =
    "|Sole          |Luna          |Mercurio      |Venere        "
    "|Marte         |Giove         |Saturno       |Urano         "
    "|Nettuno       |Plutone       |Nodo L.       |Lilith Media  "
    "|Lilith Vera   |Ascen         |MC            "
    ";|Sole||Luna||Mercurio||Venere||Marte||Giove||Saturno||"
    "Urano||Nettuno||Plutone||Nodo L.||Lil. Media||Lil. Vera||Ascen||MC|";

namespace {

using Punti = Array1<TipoCorpo, PuntiGrigliaAspetti>;

Punti puntiDi(const TipoPosizioni& pos) {
    Punti p;
    for (int i = 1; i <= 11; ++i) p(i) = pos.Corpi(i);
    p(12) = pos.LunaNeraMedia;
    p(13) = pos.LunaNeraVera;
    p(14) = pos.Cuspidi(1);
    p(15) = pos.Cuspidi(4);
    return p;
}

int segno(double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

// The difference of two declinations in degrees and its mark: on one side
// of the equator "P" within 1.2 degrees; on opposite sides "C" when their
// distances from it differ by 1 degree at most, followed by "P" when the
// two lie within 1 degree of each other across it.
std::string testoDeclinazioni(double da, double db) {
    double dd = 0;
    std::string marca;
    if (segno(da) == segno(db)) {
        dd = std::fabs(da - db);
        marca = dd <= 1.2 ? "P" : " ";
    } else {
        dd = std::fabs(std::fabs(da) - std::fabs(db));
        marca = dd <= 1.0 ? "C" : " ";
        if (std::fabs(da) + std::fabs(db) <= 1.0) marca += "P";
    }
    return formatNumber(dd, "#0.0°") + marca;
}

// The headers of the format string into row 0 and column 0.
void intestazioni(CelleAspetti& celle) {
    const std::string formato = FormatoGrigliaAspetti;
    const std::size_t pv = formato.find(';');
    auto parti = [](const std::string& s) {
        std::vector<std::string> v;
        std::size_t inizio = 0;
        for (;;) {
            const std::size_t fine = s.find('|', inizio);
            v.push_back(s.substr(inizio, fine - inizio));
            if (fine == std::string::npos) return v;
            inizio = fine + 1;
        }
    };
    const auto colonne = parti(formato.substr(0, pv));
    const auto righe = parti(formato.substr(pv + 1));
    for (std::size_t c = 0; c < colonne.size() && c < ColonneGrigliaAspetti; ++c) celle[0][c] = colonne[c];
    for (std::size_t r = 1; r < righe.size() && r < RigheGrigliaAspetti; ++r) celle[r][0] = righe[r];
}

}  // namespace

CelleAspetti CalcolaAspetti(const TipoPosizioni& righe, const TipoPosizioni& colonne,
                            const OpzioniGrigliaAspetti& opzioni) {
    CelleAspetti celle;
    intestazioni(celle);
    const Punti r = puntiDi(righe);
    const Punti c = puntiDi(colonne);
    // The solar arc belongs to two compared charts only.
    const double arco = opzioni.comparati ? opzioni.arcoSolare : 0.0;
    for (int i = 1; i <= PuntiGrigliaAspetti; ++i) {
        for (int j = 1; j <= PuntiGrigliaAspetti; ++j) {
            if (i == j && !opzioni.comparati) continue;
            const double d = SeparazioneAspetto(Riduci360(r(i).Longitudine - c(j).Longitudine + arco, 1), 0);
            for (int k = 0; k < NumeroAspetti; ++k) {
                const double angolo = vek.AngoliAspetti[static_cast<std::size_t>(k)];
                if (!AspettoInOrbita(d, angolo, opzioni.orbita)) continue;
                celle[2 * i - 1][j] = vek.NomiAspetti[static_cast<std::size_t>(k)];
                celle[2 * i][j] = formatNumber(std::fabs(d - angolo), "#0.0°  ") +
                                  testoDeclinazioni(RadiantiInGradi(r(i).Decl), RadiantiInGradi(c(j).Decl));
            }
        }
    }
    return celle;
}

}  // namespace orvandi
