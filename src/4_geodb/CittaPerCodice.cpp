/*
 * Lists the cities of one nation that share a zone or summer-time code. It walks AllCity in
 * IcCityCity order from a bookmarked city. Each match becomes a fixed-width line from
 * lineaCittaPerCodice. Four Estremo values keep the 30-column head of the city found furthest in
 * each direction.
 */
#include "4_geodb/CittaPerCodice.h"

#include <QString>

#include "1_calc/FixedText.h"
#include "1_calc/TestiTema.h"
#include "2_platform/Database.h"
#include "2_platform/DbError.h"
#include "2_platform/Recordset.h"

namespace orvandi {

const char* const IntestazioneCittaPerCodice = "City                          cFusi  cEst";

namespace {

constexpr int Colonne = 30;

// A null code becomes an empty text, so that column of the line stays blank.
std::string codice(const DbValue& v) { return v.isNull() ? std::string() : std::to_string(v.toInt()); }

// One extreme: its value and its 30-character text.
struct Estremo {
    double valore = 0;
    std::string testo;
};

}  // namespace

std::string lineaCittaPerCodice(const std::string& city, double lon, double lat, const std::string& cFusi,
                                const std::string& cEst) {
    QString riga = QString::fromStdString(trimBlanks(city));
    // Shorter names are padded to 30 columns. Longer names are kept whole, and the coordinates are
    // written inside them.
    if (riga.size() < Colonne) riga = riga.leftJustified(Colonne, ' ');
    const QString coordinate =
        QString::fromStdString(LonLatInTesto(lon, 1, 0, true) + " " + LonLatInTesto(lat, 0, 1, true));
    // Columns 30 - L to 29 (from 1): the coordinates (at most 12
    // characters) end just before column 30.
    riga.replace(Colonne - 1 - coordinate.size(), coordinate.size(), coordinate);
    return riga.toStdString() + cFusi + "  " + cEst;
}

ElencoCittaPerCodice cittaPerCodice(const Database& db, const std::string& segnalibro, bool perFusi) {
    Recordset rs = db.OpenRecordset("AllCity");
    rs.SetIndex("IcCityCity");
    rs.SetBookmark(segnalibro);
    const char* campo = perFusi ? "cFusi" : "cEst";
    // The nation and the reference code are those of the bookmarked city. The loop ends at the
    // first city of another nation, which relies on the index keeping each nation's cities
    // together.
    const std::int64_t nazione = rs.Fields("cCity").toInt();
    const std::int64_t riferimento = rs.Fields(campo).toInt();
    const std::string inizio = fixedWidth(rs.Fields("City").toText(), Colonne);
    // All four extremes start from the bookmarked city, so a list of one city names it four times.
    // In the loop, a larger longitude counts as further west.
    Estremo ovest{rs.Fields("Lon").toDouble(), inizio}, est = ovest;
    Estremo nord{rs.Fields("Lat").toDouble(), inizio}, sud = nord;

    ElencoCittaPerCodice e;
    while (!rs.Eof() && rs.Fields("cCity").toInt() == nazione) {
        if (rs.Fields(campo).toInt() == riferimento) {
            const double lon = rs.Fields("Lon").toDouble(), lat = rs.Fields("Lat").toDouble();
            const std::string riga = lineaCittaPerCodice(rs.Fields("City").toText(), lon, lat,
                                                         codice(rs.Fields("cFusi")), codice(rs.Fields("cEst")));
            e.righe.push_back(riga);
            const std::string testa = utf8Left(riga, Colonne);
            // The comparisons are strict, so on a tie the city met first keeps the extreme.
            if (lon > ovest.valore) ovest = {lon, testa};
            if (lon < est.valore) est = {lon, testa};
            if (lat > nord.valore) nord = {lat, testa};
            if (lat < sud.valore) sud = {lat, testa};
        }
        rs.MoveNext();
    }
    // The list has two longitude entries, a separator of one space and 28 "=", then two latitude
    // entries.
    e.massimiMinimi = {"Max Ovest = " + ovest.testo, "Max Est   = " + est.testo, " " + std::string(28, '='),
                       "Max Nord = " + nord.testo, "Max Sud  = " + sud.testo};
    return e;
}

}  // namespace orvandi
