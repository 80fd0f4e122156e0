/*
 * Turns the boxes of the new-city panel into a city record, checks a country code against the
 * country table, and writes the city (optionally with a new country) in one transaction. It also
 * builds the bilingual message texts. The intended order is leggiPannello, then confrontaNazione,
 * then scriviNuovaCitta. The texto functions only format messages, with the Italian half first,
 * then a line of dashes, then the English half.
 */
#include "geodb/NuovaCitta.h"

#include <QString>
#include <limits>

#include "calc/FixedText.h"
#include "calc/Numbers.h"
#include "calc/Primitive.h"
#include "platform/Database.h"
#include "platform/DbError.h"
#include "platform/Recordset.h"

namespace orvandi {

const char* const TitoloAddNewCity = "Selvane - AddNew City";
const char* const TitoloNazioneNuova = "Selvane - AddNew City - Nazione NUOVA ";
const char* const TitoloNewCity = "Selvane - New City";
const char* const TitoloErroreDbEdit = "DbEdit - Errore ";

namespace {

const std::string CrLf = "\r\n";
// The separator between the Italian and English halves of every message.
const std::string Trattini(30, '-');

// A TypeMismatch from any of the three readings reaches the catch in leggiPannello.
double sessagesimale(const std::string& g, const std::string& p, const std::string& s) {
    return GradiDecimali(parseLocaleNumber(g), parseLocaleNumber(p), parseLocaleNumber(s));
}

// A code box as a whole number (rounded, halves to even); TypeMismatch for
// a text that is no number or one beyond 32 bits.
std::int32_t codice(const std::string& testo) {
    // Halves go to even, so "2.5" gives 2 and "3.5" gives 4. The negated range test is also true
    // for NaN, so NaN is refused along with out-of-range values.
    const double x = roundHalfEven(parseLocaleNumber(testo));
    if (!(x >= std::numeric_limits<std::int32_t>::min() && x <= std::numeric_limits<std::int32_t>::max()))
        throw TypeMismatch(testo);
    return static_cast<std::int32_t>(x);
}

}  // namespace

double longitudineNuovaCitta(const PannelloNuovaCitta& p) {
    double lon = 0;
    // Combo2 0 and 1 take degrees, minutes and seconds; 2 and 3 take the decimal box. Any other
    // value leaves 0.
    if (p.Combo2 == 0 || p.Combo2 == 1) lon = sessagesimale(p.Text9, p.Text10, p.Text11);
    else if (p.Combo2 == 2 || p.Combo2 == 3) lon = parseLocaleNumber(p.Text12);
    // Combo2 0 and 2 divide by 15, so 180 becomes 12.
    if (p.Combo2 == 0 || p.Combo2 == 2) lon /= 15;
    // Combo1 0 turns the sign negative.
    if (p.Combo1 == 0) lon = -lon;
    return lon;
}

double latitudineNuovaCitta(const PannelloNuovaCitta& p) {
    double lat = 0;
    // Combo4 picks sexagesimal (0) or decimal (1); any other value leaves latitude 0, and Combo3 1
    // negates it.
    if (p.Combo4 == 0) lat = sessagesimale(p.Text13, p.Text14, p.Text15);
    else if (p.Combo4 == 1) lat = parseLocaleNumber(p.Text16);
    if (p.Combo3 == 1) lat = -lat;
    return lat;
}

EsitoPannello leggiPannello(const PannelloNuovaCitta& p) {
    EsitoPannello e;
    try {
        // Coordinates are read before the codes are checked. A bad coordinate therefore gives
        // TipoNonCorrispondente even when codes are blank.
        e.citta.Lon = longitudineNuovaCitta(p);
        e.citta.Lat = latitudineNuovaCitta(p);
        // All three codes must be non-blank before any is parsed; City is not filled on this path.
        if (trimBlanks(p.Text21).empty() || trimBlanks(p.Text18).empty() || trimBlanks(p.Text20).empty()) {
            e.esito = LetturaPannello::CodiciMancanti;
            return e;
        }
        e.citta.cCity = codice(p.Text21);
        e.citta.cFusi = codice(p.Text18);
        e.citta.cEst = codice(p.Text20);
    } catch (const TypeMismatch&) {
        e.esito = LetturaPannello::TipoNonCorrispondente;
        return e;
    }
    e.citta.City = p.Text2;
    return e;
}

EsitoConfronto confrontaNazione(Recordset& nazioniPerCodice, std::int32_t codice, const std::string& nome) {
    EsitoConfronto e;
    // Looks the code up with an equality seek; with no match the default-constructed result goes
    // back with an empty country name.
    nazioniPerCodice.Seek("=", codice);
    if (nazioniPerCodice.NoMatch()) return e;
    e.nazione = nazioniPerCodice.Fields("Nazione").toText();
    const QString stored = QString::fromStdString(trimBlanks(e.nazione));
    const QString typed = QString::fromStdString(trimBlanks(nome));
    // Both names are trimmed and compared case-insensitively, so " italia" matches "Italia".
    e.esito = stored.compare(typed, Qt::CaseInsensitive) == 0 ? ConfrontoNazione::StessaNazione
                                                              : ConfrontoNazione::AltraNazione;
    return e;
}

void scriviNuovaCitta(Database& db, Recordset& citta, const NuovaCitta& c, Recordset* nazioni,
                      const NuovaNazione* n) {
    // The country row goes in first, and only when both the recordset and the data are given; the
    // city follows in the same transaction.
    db.BeginTrans();
    try {
        if (nazioni && n) {
            nazioni->AddNew();
            nazioni->SetField("cNaz", n->cNaz);
            nazioni->SetField("Nazione", n->Nazione);
            nazioni->SetField("Spec", n->Spec);
            nazioni->Update();
        }
        citta.AddNew();
        citta.SetField("cCity", c.cCity);
        citta.SetField("City", c.City);
        citta.SetField("Lon", c.Lon);
        citta.SetField("Lat", c.Lat);
        citta.SetField("cFusi", c.cFusi);
        citta.SetField("cEst", c.cEst);
        citta.Update();
        db.CommitTrans();
    } catch (...) {
        // Any pending AddNew on either recordset is cancelled before the rollback; the null
        // country recordset is skipped, and the exception is rethrown.
        for (Recordset* rs : {nazioni, &citta})
            if (rs && rs->GetEditMode() != Recordset::EditMode::None) rs->CancelUpdate();
        db.Rollback();
        throw;
    }
}

std::string testoCodiciMancanti() {
    return "E' Necessario inserire" + CrLf + "tutti i Codici" + CrLf + "Esecuzione Annullata" + CrLf + Trattini + CrLf +
           "Set Every code" + CrLf + "Access denied" + CrLf;
}

std::string testoNazioneNuova(std::int32_t codice, const std::string& city, const std::string& nazione) {
    const std::string n = std::to_string(codice);
    return "Nuovo codice " + n + CrLf + "Nuova City " + city + CrLf + "e nuova Nazione " + nazione + CrLf +
           "Procedo?" + CrLf + Trattini + CrLf + "New code " + n + CrLf + "New city " + city + CrLf +
           "And new country " + nazione + CrLf + "Continue?" + CrLf;
}

// nazione is the country the code already belongs to, from confrontaNazione.
std::string testoCodiceDiAltraNazione(std::int32_t codice, const std::string& nazione) {
    const std::string n = std::to_string(codice);
    return "Il codice " + n + " " + CrLf + "Corrisponde alla Nazione " + nazione + CrLf + CrLf +
           "Esecuzione annullata" + CrLf + Trattini + CrLf + "The code " + n + " " + CrLf + "Stands for " + nazione +
           CrLf + CrLf + "Access denied";
}

std::string testoTipoNonCorrispondente() {
    return "Tipo non corrispondente " + CrLf + "Caselle Coordinate Geografiche " + CrLf +
           "vuote o con valori NON numerici" + CrLf + "Operazione Annullata" + CrLf;
}

// motivo is placed between the Italian lines; the English half does not repeat it.
std::string testoScritturaRifiutata(const std::string& motivo) {
    return "Il DataBase ha rifiutato la riga:" + CrLf + motivo + CrLf + "Operazione Annullata" + CrLf + Trattini +
           CrLf + "The database refused the row" + CrLf;
}

}  // namespace orvandi
