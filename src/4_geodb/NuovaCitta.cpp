#include "4_geodb/NuovaCitta.h"

#include <QString>
#include <limits>

#include "1_calc/FixedText.h"
#include "1_calc/LuogoValido.h"
#include "4_geodb/Avviso.h"
#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "2_platform/Database.h"
#include "2_platform/DbError.h"
#include "2_platform/Recordset.h"
#include "2_platform/UiServices.h"

namespace orvandi {

namespace {

double sessagesimale(const std::string& g, const std::string& p, const std::string& s) {
    return GradiDecimali(parseLocaleNumber(g), parseLocaleNumber(p), parseLocaleNumber(s));
}

// A code box as a whole number (rounded, halves to even); TypeMismatch for
// a text that is no number or one beyond 32 bits.
std::int32_t codice(const std::string& testo) {
    const double x = roundHalfEven(parseLocaleNumber(testo));
    if (!(x >= std::numeric_limits<std::int32_t>::min() && x <= std::numeric_limits<std::int32_t>::max()))
        throw TypeMismatch(testo);
    return static_cast<std::int32_t>(x);
}

}  // namespace

double longitudineNuovaCitta(const PannelloNuovaCitta& p) {
    double lon = 0;
    if (p.Combo2 == 0 || p.Combo2 == 1) lon = sessagesimale(p.Text9, p.Text10, p.Text11);
    else if (p.Combo2 == 2 || p.Combo2 == 3) lon = parseLocaleNumber(p.Text12);
    if (p.Combo2 == 0 || p.Combo2 == 2) lon /= 15;
    if (p.Combo1 == 0) lon = -lon;
    return lon;
}

double latitudineNuovaCitta(const PannelloNuovaCitta& p) {
    double lat = 0;
    if (p.Combo4 == 0) lat = sessagesimale(p.Text13, p.Text14, p.Text15);
    else if (p.Combo4 == 1) lat = parseLocaleNumber(p.Text16);
    if (p.Combo3 == 1) lat = -lat;
    return lat;
}

EsitoPannello leggiPannello(const PannelloNuovaCitta& p) {
    EsitoPannello e;
    try {
        e.citta.Lon = longitudineNuovaCitta(p);
        e.citta.Lat = latitudineNuovaCitta(p);
        if (auto m = controllaLongitudine(e.citta.Lon); m || (m = controllaLatitudine(e.citta.Lat))) {
            e.esito = LetturaPannello::FuoriLimiti;
            e.motivo = *m;
            return e;
        }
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
    nazioniPerCodice.Seek("=", codice);
    if (nazioniPerCodice.NoMatch()) return e;
    e.nazione = nazioniPerCodice.Fields("Nazione").toText();
    const QString stored = QString::fromStdString(trimBlanks(e.nazione));
    const QString typed = QString::fromStdString(trimBlanks(nome));
    e.esito = stored.compare(typed, Qt::CaseInsensitive) == 0 ? ConfrontoNazione::StessaNazione
                                                              : ConfrontoNazione::AltraNazione;
    return e;
}

void scriviNuovaCitta(Database& db, Recordset& citta, const NuovaCitta& c, Recordset* nazioni,
                      const NuovaNazione* n) {
    Transaction transazione(db);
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
        transazione.Commit();
    } catch (...) {
        for (Recordset* rs : {nazioni, &citta})
            if (rs && rs->GetEditMode() != Recordset::EditMode::None) rs->CancelUpdate();
        transazione.Rollback();
        throw;
    }
}

Avviso avvisoCodiciMancanti() {
    return {"Selvane - AddNew City",
            lineeMessaggio({"E' Necessario inserire", "tutti i Codici", "Esecuzione Annullata", Trattini30,
                            "Set Every code", "Access denied"}),
            vbOKOnly + vbExclamation};
}

Avviso domandaNazioneNuova(std::int32_t codice, const std::string& city, const std::string& nazione) {
    const std::string n = std::to_string(codice);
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

Avviso avvisoTipoNonCorrispondente() {
    return {"DbEdit - Errore ",
            lineeMessaggio({"Tipo non corrispondente ", "Caselle Coordinate Geografiche ",
                            "vuote o con valori NON numerici", "Operazione Annullata"}),
            vbOKOnly + vbCritical};
}

Avviso avvisoCoordinataFuoriLimiti(const std::string& motivo) {
    return {"DbEdit - Errore ", lineeMessaggio({motivo, "Operazione Annullata"}), vbOKOnly + vbCritical};
}

Avviso avvisoNuovaCittaRifiutata(const std::string& motivo) {
    return {"DbEdit - Errore ", testoScritturaRifiutata(motivo), vbOKOnly + vbCritical};
}

}  // namespace orvandi
