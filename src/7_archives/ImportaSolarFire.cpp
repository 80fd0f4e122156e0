#include "7_archives/ImportaSolarFire.h"

#include <cstdlib>

#include "1_calc/DataOraValida.h"
#include "1_calc/Primitive.h"
#include "1_calc/TestiTema.h"

namespace orvandi {

namespace {

constexpr const char* Mesi[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A line of the log for a chart: the fault, the item as read and the
// chart's name.
std::string rigaLog(const char* cosa, const std::string& voce, const std::string& nome) {
    return std::string("  [Errore  ") + cosa + " SF: " + voce + "  Tema: " + nome + " ]";
}

// A line of the log for items that make no chart, listed as read.
std::string rigaLogVoci(const char* cosa, const std::vector<std::string>& voci) {
    std::string elenco;
    for (const auto& v : voci) elenco += (elenco.empty() ? "" : ", ") + v;
    return std::string("  [Errore  ") + cosa + " SF: " + elenco + " ]";
}

bool cifra(char c) { return c >= '0' && c <= '9'; }

// A whole number written with digits only, a sign in front when allowed,
// at most nine digits; nothing for any other text (blanks included).
std::optional<long> intero(std::string_view t, bool conSegno = false) {
    std::size_t i = 0;
    if (conSegno && !t.empty() && (t[0] == '-' || t[0] == '+')) i = 1;
    if (i == t.size() || t.size() - i > 9) return std::nullopt;
    long valore = 0;
    for (std::size_t k = i; k < t.size(); ++k) {
        if (!cifra(t[k])) return std::nullopt;
        valore = valore * 10 + (t[k] - '0');
    }
    return t[0] == '-' ? -valore : valore;
}

// Exactly two digits.
std::optional<long> dueCifre(std::string_view testo) {
    if (testo.size() != 2 || !cifra(testo[0]) || !cifra(testo[1])) return std::nullopt;
    return (testo[0] - '0') * 10 + (testo[1] - '0');
}

struct Ora {
    long ore = 0;
    long minuti = 0;
    long secondi = 0;
    bool negativa = false;  // the text began with a minus sign
};

enum class EsitoOra { Letta, SenzaDuePunti, NumeroIlleggibile };

// "h:mm" or "h:mm:ss", blanks around it: the hours in digits before the
// first colon, exactly two digits of minutes after it, then nothing or a
// colon and exactly two digits of seconds.
EsitoOra leggiOra(const std::string& voce, bool conSegno, Ora& ora) {
    const std::string testo = trimBlanks(voce);
    const std::size_t duePunti = testo.find(':');
    if (duePunti == std::string::npos) return EsitoOra::SenzaDuePunti;
    const std::string_view dopo = std::string_view(testo).substr(duePunti + 1);
    const auto ore = intero(testo.substr(0, duePunti), conSegno);
    const auto minuti = dueCifre(dopo.substr(0, 2));
    std::optional<long> secondi = 0L;
    if (dopo.size() > 2) secondi = dopo[2] == ':' ? dueCifre(dopo.substr(3)) : std::nullopt;
    if (!ore || !minuti || !secondi) return EsitoOra::NumeroIlleggibile;
    ora.negativa = testo.front() == '-';
    ora.ore = std::labs(*ore);
    ora.minuti = *minuti;
    ora.secondi = *secondi;
    if (ora.ore > 23 || ora.minuti > 59 || ora.secondi > 59) return EsitoOra::NumeroIlleggibile;
    return EsitoOra::Letta;
}

// A place text "45N24" or "011E53", seconds allowed ("45N2430"): degrees
// in digits, one hemisphere letter, two digits of minutes 0 to 59, maybe
// two of seconds 0 to 59, nothing else (no sign, no blank within), and not
// beyond `massimo` degrees; false for any other text.
bool coordinataValida(const std::string& testo, const char* lettere, double massimo) {
    std::size_t i = 0;
    long gradi = 0;
    while (i < testo.size() && cifra(testo[i]) && i < 4) gradi = gradi * 10 + (testo[i++] - '0');
    if (i == 0 || i == testo.size() || (testo[i] != lettere[0] && testo[i] != lettere[1])) return false;
    const std::string_view dopo = std::string_view(testo).substr(i + 1);
    if (dopo.size() != 2 && dopo.size() != 4) return false;
    const auto primi = dueCifre(dopo.substr(0, 2));
    const auto secondi = dopo.size() == 4 ? dueCifre(dopo.substr(2)) : std::optional<long>(0);
    if (!primi || !secondi || *primi > 59 || *secondi > 59) return false;
    return gradi + (*primi * 60 + *secondi) / 3600.0 <= massimo;
}

}  // namespace

std::vector<std::string> VociDiRiga(std::string_view riga, bool* virgolettaAperta) {
    if (virgolettaAperta) *virgolettaAperta = false;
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
            // Two quotes within a quoted item stand for one quote of its text.
            std::size_t inizio = i + 1;
            std::size_t fine = riga.find('"', inizio);
            while (fine != std::string_view::npos && fine + 1 < riga.size() && riga[fine + 1] == '"') {
                voce += std::string(riga.substr(inizio, fine + 1 - inizio));
                inizio = fine + 2;
                fine = riga.find('"', inizio);
            }
            if (fine == std::string_view::npos && virgolettaAperta) *virgolettaAperta = true;
            const std::size_t lunghezza = fine == std::string_view::npos ? std::string_view::npos : fine - inizio;
            voce += std::string(riga.substr(inizio, lunghezza));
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
    const std::string nome = trimBlanks(voci[0]);
    auto rifiuta = [&](const char* cosa, const std::string& voce) {
        rifiuto = rigaLog(cosa, voce, nome);
        return std::nullopt;
    };

    // The date "d Mon yyyy": the first of the month names, January first,
    // found in it; the day before it and the year after it, each apart
    // from the name by blanks.
    const std::string& voceData = voci[1];
    int mese = 0;
    std::size_t posMese = std::string::npos;
    for (int m = 0; m < 12 && mese == 0; ++m) {
        posMese = voceData.find(Mesi[m]);
        if (posMese != std::string::npos) mese = m + 1;
    }
    if (mese == 0) return rifiuta("Mese", voceData);
    const std::string_view data = voceData;
    const std::string_view primaDelMese = data.substr(0, posMese);
    const std::string_view dopoIlMese = data.substr(posMese + 3);
    const bool separato = !primaDelMese.empty() && primaDelMese.back() == ' ' && !dopoIlMese.empty() &&
                          dopoIlMese.front() == ' ';
    const auto giorno = separato ? intero(trimBlanks(primaDelMese)) : std::nullopt;
    const auto anno = separato ? intero(trimBlanks(dopoIlMese), true) : std::nullopt;
    if (!giorno || !anno) return rifiuta("Numero", voceData);
    // The years every window takes (DataOraValida.h).
    if (controllaCasellaData(CampoDataOra::Anno, static_cast<double>(*anno))) return rifiuta("Anno", voceData);
    if (*giorno < 1 || *giorno > giorniDelMese(static_cast<double>(*anno), mese)) return rifiuta("Numero", voceData);
    tema.Day = GiornoGiuliano(static_cast<float>(*anno), static_cast<float>(mese), static_cast<float>(*giorno));

    // The clock time, with the half-day marker.
    Ora ora;
    switch (leggiOra(voci[2], false, ora)) {
    case EsitoOra::SenzaDuePunti: return rifiuta("Ora", voci[2]);
    case EsitoOra::NumeroIlleggibile: return rifiuta("Numero", voci[2]);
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
    case EsitoOra::SenzaDuePunti: return rifiuta("TimeZone", voci[5]);
    case EsitoOra::NumeroIlleggibile: return rifiuta("Numero", voci[5]);
    case EsitoOra::Letta: break;
    }
    tema.Fuso = GradiDecimali(static_cast<double>(zona.ore), static_cast<double>(zona.minuti),
                              static_cast<double>(zona.secondi)) *
                (zona.negativa ? -1 : 1);

    tema.Estiva = 0;
    tema.City = voci[6];
    tema.Stato = voci[7];
    // The place texts, checked whole before the library reads them.
    const std::string latitudine = trimBlanks(voci[8]);
    if (!coordinataValida(latitudine, "NS", 90)) return rifiuta("Latitudine", voci[8]);
    tema.Lat = LeggiLatitudine(latitudine, 0);
    const std::string longitudine = trimBlanks(voci[9]);
    if (!coordinataValida(longitudine, "EW", 180)) return rifiuta("Longitudine", voci[9]);
    tema.Lon = LeggiLongitudine(longitudine, 0);
    return tema;
}

LetturaSolarFire LeggiSolarFire(std::string_view testo) {
    LetturaSolarFire lettura;
    std::vector<std::string> raccolte;
    auto rifiutaIncompleto = [&](const std::vector<std::string>& voci) {
        lettura.log.push_back(rigaLogVoci("Tema incompleto", voci));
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
        bool virgolettaAperta = false;
        std::vector<std::string> voci = VociDiRiga(testo.substr(inizio, fine - inizio), &virgolettaAperta);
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
        // A quote left open to the line's end (a file cut within its last
        // item, or a stray quote): the item may be cut short, so the chart
        // it belongs to is refused.
        if (virgolettaAperta) {
            lettura.log.push_back(rigaLogVoci("Virgolette", raccolte));
            raccolte.clear();
            continue;
        }
        if (raccolte.size() == 10) {
            leggiTema(raccolte);
            raccolte.clear();
        }
    }
    if (!raccolte.empty()) rifiutaIncompleto(raccolte);
    return lettura;
}

}  // namespace orvandi
