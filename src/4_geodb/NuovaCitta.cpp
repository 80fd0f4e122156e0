/*
 * Turns the new-city panel's boxes into a city row, checks a new nation's code against the stored
 * nations, writes the nation and the city together, and builds the panel's message texts.
 * leggiPannello drives the reading: the coordinates go through numero and sessagesimale, then
 * their ranges, the presence of the codes and the codes themselves are checked. Any refused box
 * throws CasellaRifiutata naming that box, and nothing is written until reading has succeeded.
 * confrontaNazione and scriviNuovaCitta work through readers that the caller opens on the same
 * database.
 */
#include "4_geodb/NuovaCitta.h"

#include <QString>

#include "1_calc/FixedText.h"
#include "1_calc/LuogoValido.h"
#include "4_geodb/CampiGeografici.h"
#include "4_geodb/Avviso.h"
#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "2_platform/Database.h"
#include "2_platform/DbError.h"
#include "2_platform/Recordset.h"
#include "2_platform/UiServices.h"

namespace orvandi {

namespace {

using C = CasellaNuovaCitta;

// A box's number with the decimal comma.
double numero(const std::string& testo, C casella) {
    // A text that parseLocaleNumber cannot read as a number throws TypeMismatch; it becomes a
    // refusal tied to the box so the caller can point at it.
    try {
        return parseLocaleNumber(testo);
    } catch (const TypeMismatch&) {
        throw CasellaRifiutata(casella, rifiutoTipoNonCorrispondente());
    }
}

// Holds a reference to the panel's text, so each Casella lives only for the call it is built for.
struct Casella {
    const std::string& testo;
    C casella;
};

// Degrees, minutes and seconds are each read from their own box, so a bad part is refused under
// that part's box.
double sessagesimale(Casella g, Casella p, Casella s) {
    return GradiDecimali(numero(g.testo, g.casella), numero(p.testo, p.casella), numero(s.testo, s.casella));
}

// A code box as a whole number; refused for a text that is no number, and
// for a fraction or a number beyond 32 bits, as the code's field refuses
// them (a fraction is not rounded into another code).
std::int32_t codice(const std::string& testo, C casella, const char* campo) {
    // The cast below is reached only when controllaCodice gives no message, so it relies on that
    // check to exclude fractions and values beyond 32 bits.
    const double x = numero(testo, casella);
    if (const auto m = controllaCodice(campo, x)) throw CasellaRifiutata(casella, rifiutoNuovaCitta(*m));
    return static_cast<std::int32_t>(x);
}

}  // namespace

double longitudineNuovaCitta(const PannelloNuovaCitta& p) {
    double lon = 0;
    // A Combo2 outside 0 to 3 reads no box and leaves the longitude at 0.
    if (p.Combo2 == 0 || p.Combo2 == 1)
        lon = sessagesimale({p.Text9, C::Text9}, {p.Text10, C::Text10}, {p.Text11, C::Text11});
    else if (p.Combo2 == 2 || p.Combo2 == 3) lon = numero(p.Text12, C::Text12);
    // Degree formats become hours: 12°30'00" East (Combo2 0, Combo1 0) gives 12.5, then 12.5 / 15
    // = 0.8333, then -0.8333 because East is stored negative.
    if (p.Combo2 == 0 || p.Combo2 == 2) lon /= 15;
    if (p.Combo1 == 0) lon = -lon;
    return lon;
}

double latitudineNuovaCitta(const PannelloNuovaCitta& p) {
    double lat = 0;
    if (p.Combo4 == 0)
        lat = sessagesimale({p.Text13, C::Text13}, {p.Text14, C::Text14}, {p.Text15, C::Text15});
    else if (p.Combo4 == 1) lat = numero(p.Text16, C::Text16);
    // South (Combo3 1) is stored negative; a Combo4 other than 0 or 1 leaves 0.
    if (p.Combo3 == 1) lat = -lat;
    return lat;
}

NuovaCitta leggiPannello(const PannelloNuovaCitta& p) {
    NuovaCitta c;
    c.Lon = longitudineNuovaCitta(p);
    c.Lat = latitudineNuovaCitta(p);
    // The longitude is refused in the unit typed, degrees or hours.
    const UnitaLongitudine unita = p.Combo2 == 0 || p.Combo2 == 2 ? UnitaLongitudine::Gradi : UnitaLongitudine::Ore;
    if (const auto m = controllaLongitudine(c.Lon, unita))
        throw CasellaRifiutata(p.Combo2 >= 2 ? C::Text12 : C::Text9, rifiutoNuovaCitta(*m));
    if (const auto m = controllaLatitudine(c.Lat))
        throw CasellaRifiutata(p.Combo4 == 1 ? C::Text16 : C::Text13, rifiutoNuovaCitta(*m));
    // Blank codes are checked before any code is parsed, so an empty box gets this message rather
    // than the type-mismatch one; the first blank box in the order cCity, cFusi, cEst is refused.
    for (const auto& [testo, casella] :
         {std::pair{&p.Text21, C::Text21}, {&p.Text18, C::Text18}, {&p.Text20, C::Text20}})
        if (trimBlanks(*testo).empty())
            throw CasellaRifiutata(casella,
                                   lineeMessaggio({"E' Necessario inserire", "tutti i Codici", "Esecuzione Annullata",
                                                   Trattini30, "Set Every code", "Access denied"}),
                                   "Selvane - AddNew City");
    c.cCity = codice(p.Text21, C::Text21, "cCity");
    c.cFusi = codice(p.Text18, C::Text18, "cFusi");
    c.cEst = codice(p.Text20, C::Text20, "cEst");
    c.City = p.Text2;
    return c;
}

EsitoConfronto confrontaNazione(Recordset& nazioniPerCodice, std::int32_t codice, const std::string& nome) {
    EsitoConfronto e;
    nazioniPerCodice.Seek("=", codice);
    // An unknown code returns CodiceLibero with an empty nation name.
    if (nazioniPerCodice.NoMatch()) return e;
    e.nazione = nazioniPerCodice.Fields("Nazione").toText();
    const QString stored = QString::fromStdString(trimBlanks(e.nazione));
    const QString typed = QString::fromStdString(trimBlanks(nome));
    // Both names are trimmed and compared ignoring case, so " italia " matches "Italia".
    e.esito = stored.compare(typed, Qt::CaseInsensitive) == 0 ? ConfrontoNazione::StessaNazione
                                                              : ConfrontoNazione::AltraNazione;
    return e;
}

void scriviNuovaCitta(Database& db, Recordset& citta, const NuovaCitta& c, Recordset* nazioni,
                      const NuovaNazione* n) {
    Transaction transazione(db);
    try {
        // The nation is added only when both the reader and the nation are given, and before the
        // city, inside the same transaction.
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
        transazione.Commit();
    } catch (...) {
        // Any pending AddNew left by the failing step is cancelled on each reader still editing
        // before the exception goes on; a null nazioni reader is skipped.
        for (Recordset* rs : {nazioni, &citta})
            if (rs && rs->GetEditMode() != Recordset::EditMode::None) rs->CancelUpdate();
        throw;
    }
}

Avviso domandaNazioneNuova(std::int32_t codice, const std::string& city, const std::string& nazione) {
    const std::string n = std::to_string(codice);
    // Italian lines first, then the Trattini30 line, then the same text in English.
    return {"Selvane - AddNew City - Nazione NUOVA ",
            lineeMessaggio({"Nuovo codice " + n, "Nuova City " + city, "e nuova Nazione " + nazione, "Procedo?",
                            Trattini30, "New code " + n, "New city " + city, "And new country " + nazione,
                            "Continue?"}),
            vbYesNo + vbInformation};
}

Avviso avvisoCodiceDiAltraNazione(std::int32_t codice, const std::string& nazione) {
    const std::string n = std::to_string(codice);
    return {"Selvane - New City",
            lineeMessaggio({"Il codice " + n + " ", "Corrisponde alla Nazione " + nazione, "", "Esecuzione annullata",
                            Trattini30, "The code " + n + " ", "Stands for " + nazione, "", "Access denied"},
                           false),
            vbOKOnly + vbExclamation};
}

Rifiuto rifiutoTipoNonCorrispondente() {
    return Rifiuto(lineeMessaggio({"Tipo non corrispondente ", "Caselle Coordinate Geografiche ",
                                   "vuote o con valori NON numerici", "Operazione Annullata"}),
                   "DbEdit - Errore ", Rifiuto::Icona::Critico);
}

Rifiuto rifiutoNuovaCitta(const std::string& motivo) {
    return Rifiuto(lineeMessaggio({motivo, "Operazione Annullata"}), "DbEdit - Errore ", Rifiuto::Icona::Critico);
}

Avviso avvisoNuovaCittaRifiutata(const std::string& motivo) {
    return {"DbEdit - Errore ", testoScritturaRifiutata(motivo), vbOKOnly + vbCritical};
}

}  // namespace orvandi
