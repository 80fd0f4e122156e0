/*
 * Moves a solar return's place by one step and recasts it. It also serves the relocation view with
 * the coordinate text, the map cross and a nearby-city search. CercaCittaVicine opens the
 * geographic database and makes sure AllCity has its (Lon, Lat) index. It then hands both
 * recordsets to CittaVicine, which walks AllCity by bookmarks and looks up each chosen city's
 * nation.
 */
#include "7_doublewheel/Rilocazione.h"

#include <cmath>

#include "4_geodb/IndiceLonLat.h"
#include "1_calc/Primitive.h"
#include "1_calc/Tema.h"
#include "1_calc/TestiTema.h"

namespace orvandi {

namespace {

// The trimmed text of a field.
std::string testo(const Recordset& r, const char* campo) {
    // Trims spaces only: "  Roma " gives "Roma", and a field of blanks gives an empty string.
    std::string t = r.Fields(campo).toText();
    const auto inizio = t.find_first_not_of(' ');
    if (inizio == std::string::npos) return {};
    return t.substr(inizio, t.find_last_not_of(' ') - inizio + 1);
}

// "City - Nazione - lon   lat" of the current city.
std::string rigaCitta(const Recordset& citta, Recordset& nazioni) {
    std::string nazione;
    nazioni.Seek("=", citta.Fields("cCity"));
    if (!nazioni.NoMatch()) nazione = testo(nazioni, "Nazione");
    return testo(citta, "City") + " - " + nazione + " - " + TestoCoordinate(citta.Fields("Lon").toDouble(),
                                                                            citta.Fields("Lat").toDouble());
}

}  // namespace

double GradiDelPasso(double conteggio, const QString& unita) {
    if (unita == "UnG") return GradiDecimali(conteggio, 0, 0);
    if (unita == "UnP") return GradiDecimali(0, conteggio, 0);
    return 0;
}

Rilocazione Riloca(const TipoTema& tema, const QString& chiave, double gradi, bool rivoluzione,
                   std::int16_t tipoLuna) {
    Rilocazione r;
    r.tema = tema;
    if (chiave == "UnSec") {
        // Lon is in hours, so degrees are divided by 15. A step of 15 on a Lon of 11.5 gives 12.5
        // and is refused. Refusals carry a default chart and default positions.
        if (std::fabs(r.tema.Lon + gradi / 15) > 12) return {Rilocazione::LongitudineOltre, {}, {}};
        r.tema.Lon = r.tema.Lon + gradi / 15;
    } else if (chiave == "UnMin") {
        if (std::fabs(r.tema.Lat + gradi) > 90) return {Rilocazione::LatitudineOltre, {}, {}};
        r.tema.Lat = r.tema.Lat + gradi;
    }
    // The place checks come first, so an out-of-range step is reported as such even when there is
    // no return.
    if (!rivoluzione) return {Rilocazione::SenzaRivoluzione, {}, {}};

    // The return's own instant, taken before its zone changes.
    const double istante = tema.giornoGiulianoUT();
    r.tema.Stato = "Jolly";
    r.tema.City = "Jolly";
    r.tema.Fuso = r.tema.Lon;
    r.tema.Estiva = 0;
    r.tema.impostaGiornoGiulianoUT(istante);

    r.pos = PosizioniTema(r.tema, tipoLuna);
    return r;
}

std::string TestoCoordinate(double lon, double lat) {
    return LonLatInTesto(lon, 1, 0, false) + "   " + LonLatInTesto(lat, 0, 1, false);
}

MirinoFusi CalcolaMirino(double w, double h, double lon, double lat) {
    // With W x H = 5265 x 2820 and a place at Greenwich on the equator, the vertical line runs at
    // x = 2512.5 from y = 1410 to about 2215.7. The horizontal line runs at y = 1770 from x = 2106
    // to 2943.
    const double cx = w / 2 - 120;  // Greenwich
    const double cy = h / 2 + 360;  // the equator
    const double dx = (w / 2) * lon / 12;
    double dy = (h / 2) * lat / 90;
    // North of 60 N each degree adds 15 twips more, and south of 30 S each degree adds 3.6 more
    // downward. At 70 N, dy is about 1096.7 + 150 = 1246.7.
    if (lat > 60) dy = dy + (lat - 60) * 360 / 24;
    else if (lat < -30) dy = dy - (std::fabs(lat) - 30) * 216 / 60;
    MirinoFusi m;
    m.verticale = {cx - dx, h / 2 - dy, cx - dx, 11 * h / 14 - dy};
    m.orizzontale = {2 * w / 5 - dx, cy - dy, 3 * (w - 360) / 5 - dx, cy - dy};
    return m;
}

std::vector<std::string> CittaVicine(Recordset& citta, Recordset& nazioni, double lon, double lat) {
    std::vector<std::string> righe;
    int mosse = 0;      // moves of the walk, counted across the passes
    int controllo = 0;  // the pass that reached the last multiple of 32
    for (int p = 0; p <= 10; ++p) {
        // Pass 0 seeks from the place itself; each later pass starts GradiDecimali(0, p / 15, 0)
        // lower in Lon.
        const double x = lon - GradiDecimali(0, p / 15.0, 0);
        const double y = lat;
        citta.Seek(">=", x, y);
        if (citta.NoMatch()) continue;
        // A city found within 0.1 in both coordinates is taken at once, and the walk is skipped.
        if (std::fabs(citta.Fields("Lon").toDouble() - x) <= 0.1 && std::fabs(citta.Fields("Lat").toDouble() - y) <= 0.1) {
            righe.push_back(rigaCitta(citta, nazioni));
            continue;
        }
        // Walk from the city found towards the neighbour nearer in latitude,
        // remembering the nearest; five ties end the walk on it.
        double migliore = 80;
        int pari = 0;
        std::string scelta;
        std::string corrente = citta.Bookmark();
        while (true) {
            citta.SetBookmark(corrente);
            citta.MoveNext();
            if (citta.Eof()) break;
            const double dn = std::fabs(citta.Fields("Lat").toDouble() - y);
            const std::string dopo = citta.Bookmark();
            citta.SetBookmark(corrente);
            citta.MovePrevious();
            if (citta.Bof()) break;
            const double dq = std::fabs(citta.Fields("Lat").toDouble() - y);
            const std::string prima = citta.Bookmark();
            // Ties between the two neighbours go backwards. Only a strictly smaller distance
            // becomes the best; an exactly equal one counts towards the five ties.
            const bool avanti = dn < dq;
            const double d = avanti ? dn : dq;
            corrente = avanti ? dopo : prima;
            if (d < migliore) {
                migliore = d;
                scelta = corrente;
            } else if (d == migliore) {
                ++pari;
            }
            if (pari >= 5) {
                if (!scelta.empty()) {
                    citta.SetBookmark(scelta);
                    righe.push_back(rigaCitta(citta, nazioni));
                }
                break;
            }
            ++mosse;
            // mosse runs across passes. Pass 0 finds controllo already 0, so it stops at its first
            // multiple of 32. A later pass records itself at the first multiple it reaches and
            // stops at the next one.
            if (mosse % 32 == 0) {
                if (controllo == p) break;
                controllo = p;
            }
        }
    }
    return righe;
}

std::vector<std::string> CercaCittaVicine(const std::string& percorso, double lon, double lat,
                                          const std::function<void()>& primaDellIndice) {
    Database db(percorso);
    if (!db.HasIndex("AllCity", "iLonLat")) {
        if (primaDellIndice) primaDellIndice();
        CreaIndiceLonLat(db);
    }
    // The walk's many short reads under one read lock of the file.
    const ReadLock lettura(db);
    Recordset nazioni = db.OpenRecordset("Nazioni");
    nazioni.SetIndex("IndCoNazi");
    Recordset citta = db.OpenRecordset("AllCity");
    citta.SetIndex("iLonLat");
    return CittaVicine(citta, nazioni, lon, lat);
}

}  // namespace orvandi
