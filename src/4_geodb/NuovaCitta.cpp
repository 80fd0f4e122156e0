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

// A box's number with the decimal comma.
double numero(const std::string& testo, const char* casella) {
    try {
        return parseLocaleNumber(testo);
    } catch (const TypeMismatch&) {
        throw rifiutoTipoNonCorrispondente(casella);
    }
}

struct Casella {
    const std::string& testo;
    const char* nome;
};

double sessagesimale(Casella g, Casella p, Casella s) {
    return GradiDecimali(numero(g.testo, g.nome), numero(p.testo, p.nome), numero(s.testo, s.nome));
}

// A code box as a whole number; refused for a text that is no number, and
// for a fraction or a number beyond 32 bits, as the code's field refuses
// them (a fraction is not rounded into another code).
std::int32_t codice(const std::string& testo, const char* casella, const char* campo) {
    const double x = numero(testo, casella);
    if (const auto m = controllaCodice(campo, x)) throw rifiutoNuovaCitta(casella, *m);
    return static_cast<std::int32_t>(x);
}

}  // namespace

double longitudineNuovaCitta(const PannelloNuovaCitta& p) {
    double lon = 0;
    if (p.Combo2 == 0 || p.Combo2 == 1)
        lon = sessagesimale({p.Text9, "Text9"}, {p.Text10, "Text10"}, {p.Text11, "Text11"});
    else if (p.Combo2 == 2 || p.Combo2 == 3) lon = numero(p.Text12, "Text12");
    if (p.Combo2 == 0 || p.Combo2 == 2) lon /= 15;
    if (p.Combo1 == 0) lon = -lon;
    return lon;
}

double latitudineNuovaCitta(const PannelloNuovaCitta& p) {
    double lat = 0;
    if (p.Combo4 == 0)
        lat = sessagesimale({p.Text13, "Text13"}, {p.Text14, "Text14"}, {p.Text15, "Text15"});
    else if (p.Combo4 == 1) lat = numero(p.Text16, "Text16");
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
        throw rifiutoNuovaCitta(p.Combo2 >= 2 ? "Text12" : "Text9", *m);
    if (const auto m = controllaLatitudine(c.Lat))
        throw rifiutoNuovaCitta(p.Combo4 == 1 ? "Text16" : "Text13", *m);
    for (const auto& [testo, casella] : {std::pair{&p.Text21, "Text21"}, {&p.Text18, "Text18"}, {&p.Text20, "Text20"}})
        if (trimBlanks(*testo).empty())
            throw CasellaRifiutata(casella,
                                   lineeMessaggio({"E' Necessario inserire", "tutti i Codici", "Esecuzione Annullata",
                                                   Trattini30, "Set Every code", "Access denied"}),
                                   "Selvane - AddNew City");
    c.cCity = codice(p.Text21, "Text21", "cCity");
    c.cFusi = codice(p.Text18, "Text18", "cFusi");
    c.cEst = codice(p.Text20, "Text20", "cEst");
    c.City = p.Text2;
    return c;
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
        throw;
    }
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

CasellaRifiutata rifiutoTipoNonCorrispondente(const std::string& casella) {
    return {casella,
            lineeMessaggio({"Tipo non corrispondente ", "Caselle Coordinate Geografiche ",
                            "vuote o con valori NON numerici", "Operazione Annullata"}),
            "DbEdit - Errore ", CasellaRifiutata::Icona::Critico};
}

CasellaRifiutata rifiutoNuovaCitta(const std::string& casella, const std::string& motivo) {
    return {casella, lineeMessaggio({motivo, "Operazione Annullata"}), "DbEdit - Errore ",
            CasellaRifiutata::Icona::Critico};
}

Avviso avvisoNuovaCittaRifiutata(const std::string& motivo) {
    return {"DbEdit - Errore ", testoScritturaRifiutata(motivo), vbOKOnly + vbCritical};
}

}  // namespace orvandi
