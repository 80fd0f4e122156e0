/*
 * Turns a chart record's date, clock time, zone, summer time and coordinates into the texts of the
 * birth-data boxes, and reads those texts back into a record. Any box that does not parse as a
 * number is refused through CasellaRifiutata, carrying the box and its text, so the window can
 * point at it. Sexagesimal splits go through DecimaliInGMS and are rounded so that the seconds box
 * shows at most three decimals. Reading checks the date and time before it reads the coordinates,
 * and every box is read before the record is touched. A legend for Canadian and Australian state
 * codes completes the status text.
 */
#include "5_birth/TestiNascita.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "1_calc/Primitive.h"

namespace orvandi {

// The box names used in refusal messages; the closing empty string is reached only for a value
// outside the enumerators.
const char* nomeCasella(CasellaNascita casella) {
    switch (casella) {
        case CasellaNascita::Giorno: return "Day";
        case CasellaNascita::Mese: return "Mese";
        case CasellaNascita::Anno: return "Anno";
        case CasellaNascita::Ora: return "Ora";
        case CasellaNascita::Minuti: return "Min";
        case CasellaNascita::LonGradi: return "Longitudine: gradi / ore";
        case CasellaNascita::LonPrimi: return "Longitudine: primi";
        case CasellaNascita::LonSecondi: return "Longitudine: secondi";
        case CasellaNascita::LonDecimale: return "Longitudine decimale";
        case CasellaNascita::LatGradi: return "Latitudine: gradi";
        case CasellaNascita::LatPrimi: return "Latitudine: primi";
        case CasellaNascita::LatSecondi: return "Latitudine: secondi";
        case CasellaNascita::LatDecimale: return "Latitudine decimale";
        case CasellaNascita::OreEstive: return "ora Estiva: ore";
        case CasellaNascita::MinutiEstivi: return "ora Estiva: minuti";
    }
    return "";
}

namespace {

std::string testo(double x) { return generalNumber(x); }

// Seconds as the coordinate boxes show them: to a thousandth of a second.
// The split into degrees, minutes and seconds leaves a trace in the last
// binary digits (52.8 seconds come out as 52.7999999999989), which in the
// general form of 15 digits runs far past the seconds box; a thousandth of
// a second of arc is a few centimetres on the ground.
constexpr int DecimaliSecondi = 3;
std::string testoSecondi(double s) { return roundedNumber(s, DecimaliSecondi); }

// Seconds cleaned for the format boxes: a trace of a second is none, a
// trace below the next minute is that minute.
void secondiPuliti(double& p, double& s) {
    // A seconds value under 0.1 becomes 0, and one over 59.99 becomes 0 with the minute raised by
    // one; for example, 12°29'59.995" turns into 12°30'0".
    if (s < 0.1) s = 0;
    if (s > 59.99) {
        s = 0;
        p = p + 1;
    }
}

// The three boxes of a split value: the seconds to the thousandth they
// show, every rounded 60 carried.
TestiSessagesimali testiCaselle(double g, double p, double s) {
    // The sign is removed only after rounding, because the boxes hold magnitudes and the East/West
    // or North/South sense lives in a separate list.
    ArrotondaSessagesimali(g, p, s, DecimaliSecondi);
    return {testo(std::fabs(g)), testo(std::fabs(p)), testoSecondi(std::fabs(s))};
}

// Used by the coordinate format lists: the trace seconds are cleaned first, then the three texts
// are rounded.
TestiSessagesimali testiSessagesimali(double x) {
    double g = 0, p = 0, s = 0;
    DecimaliInGMS(x, g, p, s);
    secondiPuliti(p, s);
    return testiCaselle(g, p, s);
}

// Used by testiCampiTema: ArrotondaGMS rounds the split before the texts are rounded to a
// thousandth of a second.
TestiSessagesimali testiAssolutiArrotondati(double x) {
    double g = 0, p = 0, s = 0;
    DecimaliInGMS(x, g, p, s);
    ArrotondaGMS(g, p, s);
    return testiCaselle(g, p, s);
}

// A locale parse failure (TypeMismatch) becomes a refusal that names the box and the rejected
// text; leggiSingle does the same for float reads.
double leggiNumero(const std::string& value, CasellaNascita box) {
    try {
        return parseLocaleNumber(value);
    } catch (const TypeMismatch&) {
        throw CasellaRifiutata<CasellaNascita>::senzaNumero(box, value);
    }
}

float leggiSingle(const std::string& value, CasellaNascita box) {
    try {
        return parseLocaleSingle(value);
    } catch (const TypeMismatch&) {
        throw CasellaRifiutata<CasellaNascita>::senzaNumero(box, value);
    }
}

// Case-insensitive substring test on single bytes; an empty needle always matches.
bool contieneSenzaMaiuscole(const std::string& haystack, const std::string& needle) {
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    };
    return lower(haystack).find(lower(needle)) != std::string::npos;
}

struct Legenda {
    const char* sigla;
    const char* testo;
};

// The codes are matched as case-sensitive substrings of the city text, and the first entry in
// table order wins. The Canadian codes have no parentheses, except Labrador's "(L)", so they match
// wherever the letters appear in the text.
const Legenda LegendaCanada[] = {
    {"BC", "(BC) = British Columbia "},
    {"PQ", "(PQ) = Quebec "},
    {"NS", "(NS) = Nova Scotia "},
    {"ON", "(ON) = Ontario "},
    {"NT", "(NT) = Northwest Territory "},
    {"PE", "(PE) = Prince Edward Island "},
    {"AB", "(AB) = Alberta "},
    {"SK", "(SK) = Saskatchewan "},
    {"MB", "(MB) = Manitoba "},
    {"NB", "(NB) = New Brunswick "},
    {"NF", "(NF) = TerraNova - Newfoundland "},
    {"YK", "(YK) = Yukon "},
    {"(L)", "(L) = Labrador "},
};

const Legenda LegendaAustralia[] = {
    {"(CT)", "(CT) = Capital Territory "},
    {"(CI)", "(CI) = Christmas Island "},
    {"(NS)", "(NS) = New South Wales "},
    {"(NT)", "(NT) = Northern Territory "},
    {"(Q)", "(Q) = Queensland "},
    {"(S)", "(S) = South "},
    {"(T)", "(T) = Tasmania "},
    {"(V)", "(V) = Victoria "},
    {"(W)", "(W) = Western "},
};

}  // namespace

TestiCampiTema testiCampiTema(const TipoTema& tema) {
    TestiCampiTema t;
    // On its local date, the clock time within the day (DataOraValida.h).
    // The seconds are dropped, but a whole minute that came back a hair
    // short of itself (a moment found by a search) is that minute.
    const DataOraMinuti locale = dataOraMinutiLocale(tema.Day, tema.OraL);
    t.data.giorno = generalNumber(locale.giorno);
    t.data.mese = generalNumber(locale.mese);
    t.data.anno = generalNumber(locale.anno);
    t.ora = testo(locale.ore);
    t.minuti = testo(locale.minuti);

    double eh = 0, em = 0, es = 0;
    DecimaliInGMS(tema.Estiva, eh, em, es);
    // Summer-time seconds above 30 raise the minute by one; the carry does not go on into the
    // hour.
    if (es > 30) em = em + 1;
    t.oreEstive = testo(eh);
    t.minutiEstivi = testo(em);

    // The record keeps longitude in hours, so it is multiplied by 15 to get degrees: -0.8 h (East)
    // becomes 12°0'0", shown as a magnitude.
    t.lon = testiAssolutiArrotondati(tema.Lon * 15);
    t.lat = testiAssolutiArrotondati(tema.Lat);
    return t;
}

TestiFuso testiFuso(double fuso, double estiva) {
    TestiFuso t;
    double h = 0, m = 0, s = 0;
    DecimaliInGMS(fuso, h, m, s);
    // A negative zone splits into negative seconds, so the minute is rounded away from zero in
    // both directions; summer time is rounded upward only.
    if (s > 30) m = m + 1;
    if (s < -30) m = m - 1;
    t.oreFuso = testo(h);
    t.minutiFuso = testo(m);
    DecimaliInGMS(estiva, h, m, s);
    if (s > 30) m = m + 1;
    t.oreEstive = testo(h);
    t.minutiEstivi = testo(m);
    return t;
}

std::optional<TestiCoordinata> testiFormatoLongitudine(double lonHours, int format) {
    TestiCoordinata t;
    // Formats 0 and 2 show degrees (hours × 15), and formats 1 and 3 show hours. For example, 0.5
    // h gives 7°30'0" in format 0 and "0.5" in format 3.
    switch (format) {
        case 0: t.gps = testiSessagesimali(std::fabs(lonHours) * 15); break;
        case 1: t.gps = testiSessagesimali(std::fabs(lonHours)); break;
        case 2:
            t.sessagesimale = false;
            t.decimale = testo(std::fabs(lonHours) * 15);
            break;
        case 3:
            t.sessagesimale = false;
            t.decimale = testo(std::fabs(lonHours));
            break;
        default: return std::nullopt;
    }
    return t;
}

std::optional<TestiCoordinata> testiFormatoLatitudine(double latDegrees, int format) {
    TestiCoordinata t;
    switch (format) {
        case 0: t.gps = testiSessagesimali(std::fabs(latDegrees)); break;
        case 1:
            t.sessagesimale = false;
            t.decimale = testo(std::fabs(latDegrees));
            break;
        default: return std::nullopt;
    }
    return t;
}

namespace {

// The box of a part of the date and clock time (the boxes hold no
// seconds: none are refused).
CasellaNascita casellaDelCampo(CampoDataOra campo) {
    switch (campo) {
        case CampoDataOra::Giorno: return CasellaNascita::Giorno;
        case CampoDataOra::Mese: return CasellaNascita::Mese;
        case CampoDataOra::Anno: return CasellaNascita::Anno;
        case CampoDataOra::Ora: return CasellaNascita::Ora;
        case CampoDataOra::Minuti:
        // There is no seconds box, so a seconds fault is reported against the minutes box.
        case CampoDataOra::Secondi: return CasellaNascita::Minuti;
    }
    return CasellaNascita::Minuti;
}

// The text of a date or time box.
const std::string& testoDelCampo(const TestiCaselleNascita& in, CampoDataOra campo) {
    switch (casellaDelCampo(campo)) {
        case CasellaNascita::Giorno: return in.data.giorno;
        case CasellaNascita::Mese: return in.data.mese;
        case CasellaNascita::Anno: return in.data.anno;
        case CasellaNascita::Ora: return in.ora;
        default: return in.minuti;
    }
}

double leggiCasellaData(const TestiCaselleNascita& in, CampoDataOra campo) {
    return leggiNumero(testoDelCampo(in, campo), casellaDelCampo(campo));
}

[[noreturn]] void rifiuta(const DataOraNonValida& d) { throw CasellaRifiutata(casellaDelCampo(d.campo), d.motivo); }

}  // namespace

void controllaCampiData(const TestiCaselleNascita& in) {
    double v[5];
    // The cast assumes the first five CampoDataOra values are day, month, year, hour and minute,
    // in that order. All five are parsed before either check, so a non-number is refused before an
    // invalid date.
    for (int i = 0; i < 5; ++i) v[i] = leggiCasellaData(in, static_cast<CampoDataOra>(i));
    if (auto d = controllaData(v[0], v[1], v[2], in.dataLetta)) rifiuta(*d);
    if (auto d = controllaOra(v[3], v[4])) rifiuta(*d);
}

void controllaCasellaDataLetta(const TestiCaselleNascita& in, CampoDataOra campo) {
    if (auto d = controllaCasellaData(campo, leggiCasellaData(in, campo), in.dataLetta)) rifiuta(*d);
}

// Every box is read and checked before the city test and before any write, so a refusal or an
// empty city leaves `tema` exactly as it was.
EsitoLettura leggiCampiTema(const TestiCaselleNascita& in, TipoTema& tema) {
    using C = CasellaNascita;
    controllaCampiData(in);
    // The day, month and year are read as float for GiornoGiuliano, while the hour and minute are
    // read as double.
    const float day = leggiSingle(in.data.giorno, C::Giorno);
    const float month = leggiSingle(in.data.mese, C::Mese);
    const float year = leggiSingle(in.data.anno, C::Anno);
    const double hour = leggiNumero(in.ora, C::Ora);
    const double minute = leggiNumero(in.minuti, C::Minuti);

    double lon = 0;
    // A format of -1 (none chosen) leaves the longitude at 0 and reads none of its boxes.
    switch (in.formatoLon) {
        case 0:
        case 1:
            lon = GradiDecimali(leggiNumero(in.lonG, C::LonGradi), leggiNumero(in.lonP, C::LonPrimi),
                                leggiNumero(in.lonS, C::LonSecondi));
            break;
        case 2:
        case 3: lon = leggiNumero(in.lonDecimale, C::LonDecimale); break;
        default: break;
    }
    // Formats 0 and 2 are in degrees and are divided by 15 to give hours; East is then negated so
    // that West is positive. For example, 12°30' East in format 0 gives 12.5/15 = 0.8333, stored
    // as -0.8333.
    if (in.formatoLon == 0 || in.formatoLon == 2) lon = lon / 15;
    if (in.lonEst) lon = -lon;

    double lat = 0;
    switch (in.formatoLat) {
        case 0:
            lat = GradiDecimali(leggiNumero(in.latG, C::LatGradi), leggiNumero(in.latP, C::LatPrimi),
                                leggiNumero(in.latS, C::LatSecondi));
            break;
        case 1: lat = leggiNumero(in.latDecimale, C::LatDecimale); break;
        default: break;
    }
    if (in.latSud) lat = -lat;

    // The zone boxes are read by their leading number and never fault.
    double fuso = GradiDecimali(leadingNumber(in.oreFuso), leadingNumber(in.minutiFuso), 0);
    // A zone of "99" hours and "0" minutes comes out as exactly 99, which marks local mean time,
    // so the zone takes the longitude just computed.
    if (fuso == 99 || fuso == -99) fuso = lon;  // local mean time

    const double estiva =
        GradiDecimali(leggiNumero(in.oreEstive, C::OreEstive), leggiNumero(in.minutiEstivi, C::MinutiEstivi), 0);

    // This point is reached only after every box has passed, so an empty city is reported only for
    // otherwise readable input.
    if (in.citta.empty()) return EsitoLettura::SenzaCitta;

    tema.Nome = in.nome;
    tema.City = in.citta;
    tema.Stato = in.nazione;
    tema.Day = GiornoGiuliano(year, month, day);
    tema.OraL = GradiDecimali(hour, minute, 0);
    tema.Estiva = estiva;
    tema.Lon = lon;
    tema.Lat = lat;
    tema.Fuso = fuso;
    tema.Cmto.clear();
    return EsitoLettura::Letto;
}

std::string legendaStato(const std::string& stato, const std::string& city) {
    std::string legend;
    // The two nation tests are independent; if both names occur in the nation text, the Australian
    // match is taken because it is written last.
    if (contieneSenzaMaiuscole(stato, "Canada")) {
        for (const Legenda& l : LegendaCanada)
            if (city.find(l.sigla) != std::string::npos) {
                legend = l.testo;
                break;
            }
    }
    if (contieneSenzaMaiuscole(stato, "Australia")) {
        for (const Legenda& l : LegendaAustralia)
            if (city.find(l.sigla) != std::string::npos) {
                legend = l.testo;
                break;
            }
    }
    return legend;
}

std::string testoControllaData(int tipo) {
    // A `tipo` other than 1 or 2 leaves the word in the warning blank.
    const char* what = tipo == 1 ? "DAY" : tipo == 2 ? "MESE" : "";
    return std::string("ATTENZIONE, avete inserito un  ") + what + "  Nullo o Negativo" + "\r\n" +
           std::string(30, '-') + "\r\n" + "Just positive numbers" + "\r\n";
}

}  // namespace orvandi
