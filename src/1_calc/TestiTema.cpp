/*
 * Builds the display texts of a chart record and reads or writes place coordinates as compact
 * text. TestoDatiTema brings the local clock time and the local sidereal time into 0 to 24 hours
 * and writes four summary lines. CoordinateInTesto and LonLatInTesto format one longitude in hours
 * or one latitude as degrees, a hemisphere letter and minutes. LeggiLongitudine and
 * LeggiLatitudine reverse that, splitting the text at its letter. The anonymous helpers share the
 * work of splitting values into shown parts and cutting text after a letter.
 */
#include "1_calc/TestiTema.h"

#include <cmath>

#include "1_calc/FixedText.h"
#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "1_calc/TempoSiderale.h"

namespace orvandi {

namespace {

// Magnitudes of units, minutes and whole seconds of a value as a text
// shows them (GMSMostrati: no 60 seconds or minutes).
struct PartiMostrate {
    double unita, minuti, secondi;
    bool negativo;
    // "h:m:s" with a minus sign in front of a negative value.
    std::string orologio() const {
        return (negativo ? "-" : "") + generalNumber(unita) + ":" + generalNumber(minuti) + ":" +
               generalNumber(secondi);
    }
};

PartiMostrate partiMostrate(double x) {
    double g = 0, p = 0, s = 0;
    GMSMostrati(x, 0, g, p, s);
    // The parts are kept as magnitudes and the sign is kept apart, so orologio() writes a single
    // leading minus rather than one on each part.
    return {std::fabs(g), std::fabs(p), std::fabs(s), x < 0};
}

// A clock time of 0 up to 24 hours as shown; true when it rounds up to
// midnight of the next day.
bool orologioMostrato(double ora, PartiMostrate& parts) {
    double h = 0, m = 0, s = 0;
    const bool nextDay = OraMostrata(ora, 0, h, m, s);
    parts = {h, m, s, false};
    return nextDay;
}

// Text after the letter: the two characters that follow it and the rest.
void dopoLettera(std::string_view testo, std::size_t pos, std::string_view& minutes, std::string_view& rest) {
    // pos is always an index found in testo, so pos + 1 is at most its size and substr cannot
    // throw; minutes may come out shorter than two characters.
    const std::string_view after = testo.substr(pos + 1);
    minutes = after.substr(0, 2);
    rest = after.size() > 2 ? after.substr(2) : std::string_view();
}

double corretto(double minutes, double correzione) {
    // Only exactly -1 or +1 changes the minutes; any other value leaves them unchanged.
    if (correzione == -1) return minutes - 1;
    if (correzione == 1) return minutes + 1;
    return minutes;
}

}  // namespace

void TestoDatiTema(const TipoTema& tema, std::string& riga1, std::string& riga2, std::string& riga3,
                   std::string& riga4) {
    const double ut = tema.oraUniversale();
    // Lon is in hours, West positive, so subtracting it turns the Greenwich sidereal time into
    // local time; one step of 24 then folds it back, e.g. 25.5 becomes 1.5 and -3 becomes 21.
    double lst = TempoSiderale(tema.Day, ut, 1) - tema.Lon;
    if (lst >= 24) lst = lst - 24;
    if (lst < 0) lst = lst + 24;

    // The clock time moved into the neighbouring day when it lies outside
    // 0 to 24 hours.
    double day = tema.Day;
    double ora = tema.OraL;
    if (tema.OraL < 0) {
        ora = tema.OraL + 24;
        day = tema.Day - 1;
    } else if (tema.OraL >= 24) {
        ora = tema.OraL - 24;
        day = tema.Day + 1;
    }
    PartiMostrate t{}, sid{};
    // When the shown clock rounds up to midnight, the date must move on with it, or a time just
    // before 24 h would show the old date.
    if (orologioMostrato(ora, t)) day = day + 1;
    orologioMostrato(lst, sid);  // 24 hours of sidereal time are 0
    float anno = 0, mese = 0, giorno = 0;
    DataDaGiuliano(day, anno, mese, giorno);

    // Hours times 15 gives degrees, e.g. 0.8 h gives 12 degrees; the letter below comes from the
    // sign, East for negative, and a blank for exactly zero.
    const PartiMostrate lon = partiMostrate(tema.Lon * 15);
    const PartiMostrate lat = partiMostrate(tema.Lat);

    const char* lonLetter = tema.Lon < 0 ? "E" : (tema.Lon > 0 ? "O" : " ");
    const char* latLetter = tema.Lat < 0 ? "S" : (tema.Lat > 0 ? "N" : " ");

    riga1 = generalNumber(giorno) + "/" + generalNumber(mese) + "/" + generalNumber(anno) + std::string(7, ' ') +
            t.orologio() + std::string(8, ' ') + generalNumber(tema.Estiva);
    riga2 = generalNumber(lon.unita) + lonLetter + generalNumber(lon.minuti) + " " + generalNumber(lon.secondi) +
            std::string(6, ' ') + generalNumber(lat.unita) + latLetter + generalNumber(lat.minuti) + " " +
            generalNumber(lat.secondi);
    // The Julian day of the instant: Day 2451544.5 with ut 18 gives 2451545.25.
    riga3 = sid.orologio() + std::string(10, ' ') + formatNumber(tema.Day + ut / 24, "#####,###.##");

    std::string zona = fixedWidth(generalNumber(std::fabs(tema.Fuso)), 5);
    if (tema.Fuso < 0) zona = "E" + zona;
    if (tema.Fuso > 0) zona = "O" + zona;
    // The lettered zone is passed through fixedWidth again so riga4 keeps the five characters the
    // header gives it.
    riga4 = fixedWidth(zona, 5);
}

std::string CoordinateInTesto(double lonOre, double lat) {
    auto degreesAndMinutes = [](double x, double& g, double& p) {
        double s = 0;
        DecimaliInGMS(x, g, p, s);
        // Seconds above 30 round the minutes up and exactly 30 does not; a minute reaching 60
        // carries, so 12 degrees 59' 45" gives 013 and 00.
        if (s > 30) {
            p = p + 1;
            if (p == 60) {
                p = 0;
                g = g + 1;
            }
        }
    };
    double g = 0, p = 0;
    degreesAndMinutes(std::fabs(lonOre) * 15, g, p);
    // Zero and positive longitudes get W, matching West positive hours.
    std::string text = formatNumber(g, "000") + (lonOre < 0 ? "E" : "W") + formatNumber(p, "00") + " ";
    degreesAndMinutes(std::fabs(lat), g, p);
    text += formatNumber(g, "00") + (lat < 0 ? "S" : "N") + formatNumber(p, "00");
    return text;
}

double LeggiLongitudine(std::string_view testo, double correzione) {
    char letter = 'W';
    double sign = 1;
    // Any E anywhere in the text makes it East; otherwise the text must hold a W.
    if (testo.find('E') != std::string_view::npos) {
        letter = 'E';
        sign = -1;
    }
    const std::size_t pos = testo.find(letter);
    if (pos == std::string_view::npos)
        throw ErroreTestoLuogo("Longitude without E or W: \"" + std::string(testo) + "\"");
    std::string_view minutes, rest;
    dopoLettera(testo, pos, minutes, rest);
    // Degrees are the number before the letter; for "12E3015" pos is 2, giving 12, minutes "30"
    // and seconds "15", and the degrees are divided by 15 into hours and made negative.
    const double g = leadingNumber(testo.substr(0, pos));
    const double p = corretto(leadingNumber(minutes), correzione);
    const double s = leadingNumber(rest);
    const double result = GradiDecimali(g, p, s) / 15 * sign;
    if (!std::isfinite(result)) throw ErroreTestoLuogo("Longitude out of range: \"" + std::string(testo) + "\"");
    return result;
}

double LeggiLatitudine(std::string_view testo, double correzione) {
    // Unlike the longitude, the degrees are read from the start of the whole text, which
    // leadingNumber stops at the letter.
    const double g = leadingNumber(testo);
    char letter = 'S';
    double sign = -1;
    if (testo.find('N') != std::string_view::npos) {
        letter = 'N';
        sign = 1;
    }
    const std::size_t pos = testo.find(letter);
    if (pos == std::string_view::npos)
        throw ErroreTestoLuogo("Latitude without N or S: \"" + std::string(testo) + "\"");
    std::string_view minutes, rest;
    dopoLettera(testo, pos, minutes, rest);
    const double p = corretto(leadingNumber(minutes), correzione);
    const double s = leadingNumber(rest);
    const double result = GradiDecimali(g, p, s) * sign;
    if (!std::isfinite(result)) throw ErroreTestoLuogo("Latitude out of range: \"" + std::string(testo) + "\"");
    return result;
}

std::string LonLatInTesto(double valore, std::int32_t inOre, std::int32_t tipo, bool senzaSecondi) {
    double g = 0, p = 0, s = 0;
    // An inOre other than 0 or 1 leaves all three parts at zero.
    if (inOre == 0)
        DecimaliInGMS(std::fabs(valore), g, p, s);
    else if (inOre == 1)
        DecimaliInGMS(std::fabs(valore) * 15, g, p, s);
    // Seconds within a thousandth of a whole number snap to it, e.g. 59.9995 becomes 60, which
    // then carries into minutes and, at 60 minutes, into degrees.
    if (s - std::trunc(s) < 0.001) s = std::trunc(s);
    if (s - std::trunc(s) > 0.999) s = std::trunc(s) + 1;
    if (s == 60) {
        s = 0;
        p = p + 1;
    }
    if (p == 60) {
        p = 0;
        g = g + 1;
    }
    // The tenth of a second shown, carried.
    if (!senzaSecondi) ArrotondaSessagesimali(g, p, s, 1);
    std::string text = generalNumber(g);
    if (tipo == 0) text += valore < 0 ? "E" : "W";
    if (tipo == 1) text += valore < 0 ? "S" : "N";
    // Minutes below 10 get a leading zero, e.g. 5 is written as "05".
    text += p >= 10 ? generalNumber(p) : "0" + generalNumber(p);
    if (!senzaSecondi) text += " " + formatNumber(s, "#0.0");
    return text;
}

}  // namespace orvandi
