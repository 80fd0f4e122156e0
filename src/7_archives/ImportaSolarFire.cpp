#include "7_archives/ImportaSolarFire.h"

#include <cmath>

#include "1_calc/Primitive.h"
#include "1_calc/TestiTema.h"

namespace orvandi {

namespace {

constexpr const char* Mesi[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string rigaLog(const char* cosa, const std::string& voce) {
    return std::string("  [Errore  ") + cosa + " SF: " + voce + " ]";
}

// A whole number written with digits only (a sign in front when allowed,
// blanks around it); nothing for any other text.
std::optional<long> intero(std::string_view testo, bool conSegno = false) {
    const std::string t = trimBlanks(testo);
    std::size_t i = 0;
    if (conSegno && !t.empty() && (t[0] == '-' || t[0] == '+')) i = 1;
    if (i == t.size() || t.size() - i > 9) return std::nullopt;
    long valore = 0;
    for (std::size_t k = i; k < t.size(); ++k) {
        if (t[k] < '0' || t[k] > '9') return std::nullopt;
        valore = valore * 10 + (t[k] - '0');
    }
    return t[0] == '-' ? -valore : valore;
}

bool bisestile(long anno) {
    // The Julian calendar before the Gregorian reform, as GiornoGiuliano reads dates.
    if (anno < 1583) return anno % 4 == 0;
    return (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
}

int giorniDelMese(long anno, int mese) {
    constexpr int giorni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mese == 2 && bisestile(anno) ? 29 : giorni[mese - 1];
}

struct Ora {
    long ore = 0;
    long minuti = 0;
    long secondi = 0;
    bool negativa = false;  // the text began with a minus sign
};

enum class EsitoOra { Letta, SenzaDuePunti, NumeroIllegibile };

// "h:mm" or "h:mm:ss": the hours before the first colon, the two
// characters after it, the two after a second colon found from the third
// character after the first.
EsitoOra leggiOra(const std::string& voce, bool conSegno, Ora& ora) {
    const std::size_t duePunti = voce.find(':');
    if (duePunti == std::string::npos) return EsitoOra::SenzaDuePunti;
    const auto ore = intero(voce.substr(0, duePunti), conSegno);
    const auto minuti = intero(voce.substr(duePunti + 1, 2));
    std::optional<long> secondi = 0L;
    const std::size_t secondo = voce.find(':', duePunti + 3);
    if (secondo != std::string::npos) secondi = intero(voce.substr(secondo + 1, 2));
    if (!ore || !minuti || !secondi) return EsitoOra::NumeroIllegibile;
    ora.negativa = trimBlanks(voce.substr(0, duePunti)).front() == '-';
    ora.ore = std::labs(*ore);
    ora.minuti = *minuti;
    ora.secondi = *secondi;
    if (ora.ore > 23 || ora.minuti > 59 || ora.secondi > 59) return EsitoOra::NumeroIllegibile;
    return EsitoOra::Letta;
}

}  // namespace

std::vector<std::string> VociDiRiga(std::string_view riga) {
    std::vector<std::string> voci;
    std::size_t i = 0;
    auto salta = [&] {
        while (i < riga.size() && (riga[i] == ' ' || riga[i] == '\t')) ++i;
    };
    salta();
    if (i == riga.size()) return voci;
    for (;;) {
        salta();
        std::string voce;
        if (i < riga.size() && riga[i] == '"') {
            const std::size_t fine = riga.find('"', i + 1);
            voce = std::string(riga.substr(i + 1, fine == std::string_view::npos ? std::string_view::npos : fine - i - 1));
            i = fine == std::string_view::npos ? riga.size() : fine + 1;
            const std::size_t virgola = riga.find(',', i);
            i = virgola == std::string_view::npos ? riga.size() : virgola;
        } else {
            const std::size_t virgola = riga.find(',', i);
            const std::size_t fine = virgola == std::string_view::npos ? riga.size() : virgola;
            voce = std::string(riga.substr(i, fine - i));
            while (!voce.empty() && (voce.back() == ' ' || voce.back() == '\t')) voce.pop_back();
            i = fine;
        }
        voci.push_back(voce);
        if (i >= riga.size()) break;
        ++i;  // the comma
    }
    return voci;
}

std::optional<TipoTema> TemaSolarFire(const std::vector<std::string>& voci, std::string& rifiuto) {
    TipoTema tema;
    tema.Nome = voci[0];

    // The date: the first of the month names, January first, found in it.
    const std::string& data = voci[1];
    int mese = 0;
    std::size_t posMese = std::string::npos;
    for (int m = 0; m < 12 && mese == 0; ++m) {
        posMese = data.find(Mesi[m]);
        if (posMese != std::string::npos) mese = m + 1;
    }
    if (mese == 0) {
        rifiuto = rigaLog("Mese", data);
        return std::nullopt;
    }
    const auto giorno = intero(data.substr(0, posMese));
    const auto anno = posMese + 4 <= data.size() ? intero(data.substr(posMese + 4), true) : std::nullopt;
    if (!giorno || !anno || *giorno < 1 || *giorno > giorniDelMese(*anno, mese)) {
        rifiuto = rigaLog("Numero", data);
        return std::nullopt;
    }
    tema.Day = GiornoGiuliano(static_cast<float>(*anno), static_cast<float>(mese), static_cast<float>(*giorno));

    // The clock time, with the half-day marker.
    Ora ora;
    switch (leggiOra(voci[2], false, ora)) {
    case EsitoOra::SenzaDuePunti: rifiuto = rigaLog("Ora", voci[2]); return std::nullopt;
    case EsitoOra::NumeroIllegibile: rifiuto = rigaLog("Numero", voci[2]); return std::nullopt;
    case EsitoOra::Letta: break;
    }
    tema.OraL = GradiDecimali(static_cast<double>(ora.ore), static_cast<double>(ora.minuti),
                              static_cast<double>(ora.secondi));
    const std::string meridiano = trimBlanks(voci[3]);
    if (meridiano == "PM" && tema.OraL < 12) tema.OraL += 12;
    if (meridiano == "AM" && ora.ore == 12) tema.OraL -= 12;  // 12:30 AM is half past midnight
    tema.SiglaZona = voci[4];

    // The zone, with the sign of its text (also "-0:30").
    Ora zona;
    switch (leggiOra(voci[5], true, zona)) {
    case EsitoOra::SenzaDuePunti: rifiuto = rigaLog("TimeZone", voci[5]); return std::nullopt;
    case EsitoOra::NumeroIllegibile: rifiuto = rigaLog("Numero", voci[5]); return std::nullopt;
    case EsitoOra::Letta: break;
    }
    tema.Fuso = GradiDecimali(static_cast<double>(zona.ore), static_cast<double>(zona.minuti),
                              static_cast<double>(zona.secondi)) *
                (zona.negativa ? -1 : 1);

    tema.Estiva = 0;
    tema.City = voci[6];
    tema.Stato = voci[7];
    try {
        tema.Lat = LeggiLatitudine(voci[8], 0);
    } catch (const PlaceTextError&) {
        tema.Lat = 1000;
    }
    if (!(std::fabs(tema.Lat) <= 90)) {
        rifiuto = rigaLog("Latitudine", voci[8]);
        return std::nullopt;
    }
    try {
        tema.Lon = LeggiLongitudine(voci[9], 0);
    } catch (const PlaceTextError&) {
        tema.Lon = 1000;
    }
    if (!(std::fabs(tema.Lon) * 15 <= 180)) {
        rifiuto = rigaLog("Longitudine", voci[9]);
        return std::nullopt;
    }
    return tema;
}

LetturaSolarFire LeggiSolarFire(std::string_view testo) {
    LetturaSolarFire lettura;
    std::vector<std::string> raccolte;
    auto rifiutaIncompleto = [&](const std::vector<std::string>& voci) {
        std::string elenco;
        for (const auto& v : voci) elenco += (elenco.empty() ? "" : ", ") + v;
        lettura.log.push_back(rigaLog("Tema incompleto", elenco));
    };
    auto leggiTema = [&](const std::vector<std::string>& voci) {
        std::string rifiuto;
        if (auto tema = TemaSolarFire(voci, rifiuto)) lettura.temi.push_back(*tema);
        else lettura.log.push_back(rifiuto);
    };

    std::size_t inizio = 0;
    while (inizio <= testo.size()) {
        std::size_t fine = testo.find_first_of("\r\n", inizio);
        if (fine == std::string_view::npos) fine = testo.size();
        std::vector<std::string> voci = VociDiRiga(testo.substr(inizio, fine - inizio));
        for (auto& v : voci)
            for (char& ch : v)
                if (ch == ',') ch = ' ';
        if (fine < testo.size() && testo[fine] == '\r' && fine + 1 < testo.size() && testo[fine + 1] == '\n') ++fine;
        inizio = fine + 1;
        if (voci.empty()) continue;
        if (raccolte.size() + voci.size() > 10) {
            if (!raccolte.empty()) rifiutaIncompleto(raccolte);
            raccolte.clear();
            if (voci.size() > 10) {
                rifiutaIncompleto(voci);
                continue;
            }
        }
        raccolte.insert(raccolte.end(), voci.begin(), voci.end());
        if (raccolte.size() == 10) {
            leggiTema(raccolte);
            raccolte.clear();
        }
    }
    if (!raccolte.empty()) rifiutaIncompleto(raccolte);
    return lettura;
}

}  // namespace orvandi
