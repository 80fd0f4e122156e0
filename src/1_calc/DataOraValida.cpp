#include "1_calc/DataOraValida.h"

#include <cmath>

#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"

namespace orvandi {

namespace {

bool intero(double x) { return std::isfinite(x) && x == std::trunc(x); }

// The last year read in the Julian calendar (see GiornoGiuliano).
constexpr double UltimoAnnoGiuliano = 1582;

bool bisestile(double anno) {
    const auto multiplo = [anno](double n) { return std::fmod(anno, n) == 0; };
    if (anno <= UltimoAnnoGiuliano) return multiplo(4);
    return multiplo(4) && (!multiplo(100) || multiplo(400));
}

std::string n(double x) { return generalNumber(x); }

DataOraNonValida rifiuto(CampoDataOra campo, std::string motivo) { return {campo, std::move(motivo)}; }

}  // namespace

int giorniDelMese(double anno, int mese) {
    static const int giorni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mese < 1 || mese > 12) return 0;
    if (mese == 2 && bisestile(anno)) return 29;
    return giorni[mese - 1];
}

std::string anniCalcolati() { return "da " + n(PrimoAnno) + " a " + n(UltimoAnno); }

namespace {

// A year the return searches read may carry a fraction within its last year.
bool negliAnni(double anno) { return anno >= PrimoAnno && anno < UltimoAnno + 1; }

std::optional<DataOraNonValida> rifiutoAnno(double anno, ParteData parte) {
    if (parte == ParteData::Tutta && !intero(anno) && std::isfinite(anno))
        return rifiuto(CampoDataOra::Anno, "L'anno deve essere un numero intero, non " + n(anno) + ".");
    if (!negliAnni(anno))
        return rifiuto(CampoDataOra::Anno, "L'anno " + n(anno) +
                                               " è fuori dagli anni che il programma calcola, " +
                                               anniCalcolati() + ".");
    return std::nullopt;
}

std::optional<DataOraNonValida> rifiutoMese(double mese, ParteData parte) {
    if (parte == ParteData::MeseAnnoRitorno && !(mese >= 1 && mese < 13))
        return rifiuto(CampoDataOra::Mese, "Il mese deve essere da 1 a meno di 13, non " + n(mese) + ".");
    if (parte == ParteData::Tutta && (!intero(mese) || mese < 1 || mese > 12))
        return rifiuto(CampoDataOra::Mese, "Il mese deve essere un numero intero da 1 a 12, non " + n(mese) + ".");
    return std::nullopt;
}

std::optional<DataOraNonValida> rifiutoGiorno(double giorno, ParteData parte) {
    if (parte == ParteData::Tutta && !intero(giorno))
        return rifiuto(CampoDataOra::Giorno, "Il giorno deve essere un numero intero, non " + n(giorno) + ".");
    return std::nullopt;
}

}  // namespace

std::optional<DataOraNonValida> controllaData(double giorno, double mese, double anno, ParteData parte) {
    // A fraction of the return searches is a point inside the year or the
    // month; the boxes they do not read are not checked.
    if (auto r = rifiutoAnno(anno, parte)) return r;
    if (auto r = rifiutoMese(mese, parte)) return r;
    if (auto r = rifiutoGiorno(giorno, parte)) return r;
    if (parte == ParteData::Tutta && (giorno < 1 || giorno > giorniDelMese(anno, static_cast<int>(mese))))
        return rifiuto(CampoDataOra::Giorno, "Il giorno " + n(giorno) + " non esiste nel mese " + n(mese) +
                                                 " dell'anno " + n(anno) + ".");
    return std::nullopt;
}

std::optional<DataOraNonValida> controllaCasellaData(CampoDataOra campo, double valore, ParteData parte) {
    switch (campo) {
    case CampoDataOra::Anno: return rifiutoAnno(valore, parte);
    case CampoDataOra::Mese: return rifiutoMese(valore, parte);
    case CampoDataOra::Giorno:
        if (auto r = rifiutoGiorno(valore, parte)) return r;
        if (parte == ParteData::Tutta && (valore < 1 || valore > 31))
            return rifiuto(CampoDataOra::Giorno,
                           "Il giorno deve essere un numero intero da 1 a 31, non " + n(valore) + ".");
        return std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<DataOraNonValida> controllaMomento(double day, double oraL) {
    // The Julian days of 0 h of the first day of the first year and of the
    // day after the last year.
    static const double inizio = GiornoGiuliano(static_cast<float>(PrimoAnno), 1, 1);
    static const double fine = GiornoGiuliano(static_cast<float>(UltimoAnno + 1), 1, 1);
    const double momento = day + oraL / 24;
    if (momento >= inizio && momento < fine) return std::nullopt;
    return rifiuto(CampoDataOra::Anno,
                   "La data cade fuori dagli anni che il programma calcola, " + anniCalcolati() + ".");
}

std::optional<DataOraNonValida> controllaOra(double ore, double minuti, double secondi) {
    if (!intero(ore) || ore < 0 || ore > 23)
        return rifiuto(CampoDataOra::Ora, "L'ora deve essere un numero intero da 0 a 23, non " + n(ore) + ".");
    if (!intero(minuti) || minuti < 0 || minuti > 59)
        return rifiuto(CampoDataOra::Minuti,
                       "I minuti devono essere un numero intero da 0 a 59, non " + n(minuti) + ".");
    if (!(secondi >= 0 && secondi < 60))
        return rifiuto(CampoDataOra::Secondi, "I secondi devono essere da 0 a meno di 60, non " + n(secondi) + ".");
    return std::nullopt;
}

std::optional<DataOraNonValida> controllaGiornoGiuliano(double day) {
    const std::optional<DataOraNonValida> fuori = controllaMomento(day, 0);
    if (!fuori) return std::nullopt;
    // The year of the date, where the calendar can still name one.
    if (std::isfinite(day) && std::fabs(day) < 1e12) {
        float anno = 0, mese = 0, giorno = 0;
        DataDaGiuliano(day, anno, mese, giorno);
        if (auto r = rifiutoAnno(std::floor(anno), ParteData::Tutta)) return r;
    }
    return fuori;
}

std::optional<DataOraNonValida> controllaOraDecimale(double oraL) {
    // Every clock time from 0 up to 24 hours has its hours, minutes and
    // seconds; a fraction is the minutes and seconds.
    if (oraL >= 0 && oraL < 24) return std::nullopt;
    return rifiuto(CampoDataOra::Ora, "L'ora deve essere un numero da 0 a meno di 24, in ore decimali (23,5 sono "
                                      "le 23:30), non " + n(oraL) + ".");
}

namespace {

// The Julian day of 0 h of the local date, and the clock time within it,
// of Day and OraL; values beyond any date as they are.
void giornoEOra(double day, double oraL, double& giorno, double& ore) {
    const double mezzanotte = std::floor(day - 0.5) + 0.5;
    giorno = day;
    ore = oraL;
    if (std::isfinite(mezzanotte) && std::isfinite(oraL)) {
        giorno = mezzanotte;
        ore = oraL + (day - mezzanotte) * 24;
        const double giorni = std::floor(ore / 24);
        giorno += giorni;
        ore -= 24 * giorni;
    }
}

}  // namespace

DataOraMostrata dataOraMostrata(double day, double oraL, int decimali) {
    double giorno = 0, ore = 0;
    giornoEOra(day, oraL, giorno, ore);
    DataOraMostrata d;
    // Seconds that round up to midnight show 0:0:0 of the next date.
    if (OraMostrata(ore, decimali, d.ore, d.minuti, d.secondi)) giorno += 1;
    DataDaGiuliano(giorno, d.anno, d.mese, d.giorno);
    return d;
}

DataOraMinuti dataOraMinutiLocale(double day, double oraL) {
    double giorno = 0, ore = 0;
    giornoEOra(day, oraL, giorno, ore);
    DataOraMinuti d;
    // A carry that reaches midnight shows 0:00 of the next date.
    if (OraMinutiMostrati(ore, d.ore, d.minuti)) giorno += 1;
    DataDaGiuliano(giorno, d.anno, d.mese, d.giorno);
    return d;
}

}  // namespace orvandi
