#include "7_archives/EsportaTesto.h"

#include <cmath>

#include "1_calc/Case.h"
#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "1_calc/TempoSiderale.h"
#include "1_calc/TestiTema.h"

namespace orvandi {

namespace {

std::string dueCifre(double x) { return formatNumber(std::fabs(x), "00"); }

// The Ascendant of the chart: degrees within the sign, the sign's first
// three letters, minutes ("14Can07").
std::string ascendente(const TipoTema& tema, double zona) {
    const double eps = GradiInRadianti(ObliquitaEclittica(tema.Day + tema.OraL / 24));
    const double lat = GradiInRadianti(tema.Lat);
    const double tsl = TempoSideraleLocale(tema.OraL, zona, tema.Day, 1, tema.Lon);
    double asc = 0, angolo = 0;
    LonAsce(eps, lat, GradiInRadianti(15 * tsl), asc, angolo);
    std::string segno;
    double gradi = 0, primi = 0, secondi = 0, gradiDec = 0;
    SegnoGradi(asc, segno, gradi, primi, secondi, gradiDec, 1);
    return dueCifre(gradi) + segno.substr(0, 3) + dueCifre(primi);
}

// A text field as the import's item reader takes it back whole: in double
// quotes when it holds a comma or begins with a quote, each quote within
// it then doubled; any other text as it stands.
std::string campoTesto(const std::string& testo) {
    if (testo.find(',') == std::string::npos && (testo.empty() || testo.front() != '"')) return testo;
    std::string quotato = "\"";
    for (const char c : testo) {
        if (c == '"') quotato += '"';
        quotato += c;
    }
    return quotato + "\"";
}

}  // namespace

QString RigaEsportazione(const TipoTema& tema, double& secondiPersi) {
    // The clock time in its own day, rounded to the minute.
    double giorno = tema.Day;
    double ora = tema.OraL;
    const double giorniInteri = std::floor(ora / 24);
    giorno += giorniInteri;
    ora -= 24 * giorniInteri;
    double ore = 0, minuti = 0, secondi = 0;
    DecimaliInGMS(ora, ore, minuti, secondi);
    // Seconds typed as 30 come back a hair below it from the decimal hours.
    if (secondi >= 30 - 1e-6) minuti += 1;
    if (minuti == 60) {
        minuti = 0;
        ore += 1;
    }
    if (ore >= 24) {
        ore -= 24;
        giorno += 1;
    }
    float anno = 0, mese = 0, gg = 0;
    DataDaGiuliano(giorno, anno, mese, gg);

    const bool lmt = std::fabs(tema.Lon - tema.Fuso) <= 0.0001;
    const double zona = tema.Fuso - tema.Estiva;
    double zOre = 0, zMinuti = 0, zSecondi = 0;
    DecimaliInGMS(zona, zOre, zMinuti, zSecondi);
    secondiPersi = std::fabs(zSecondi) > 1 && !lmt ? zSecondi : 0;

    const std::string riga = campoTesto("* " + tema.Nome.trimmed()) + ", " + dueCifre(std::floor(gg)) + "/" +
                             dueCifre(mese) + "/" + generalNumber(anno) + ", " + dueCifre(ore) + ":" +
                             dueCifre(minuti) + ", " + (lmt ? "LMT" : " ") + ", " + (zona < 0 ? "-" : "+") +
                             dueCifre(zOre) + ":" + dueCifre(zMinuti) + ", " + campoTesto(tema.City.trimmed()) +
                             ", " + campoTesto(tema.Stato.trimmed()) + ", " + CoordinateInTesto(tema.Lon, tema.Lat) +
                             ", " + ascendente(tema, zona);
    return QString::fromStdString(riga);
}

}  // namespace orvandi
