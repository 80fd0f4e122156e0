#pragma once
// The new-city panel of the geographic editor, free of any window: the
// coordinates read from the panel's boxes into the stored units (longitude
// in hours, West positive; latitude in degrees, North positive), the codes
// checked, the new nation compared with the nations already stored, and
// the city (with its new nation) written in one transaction. The texts of
// its message boxes are here too (lines joined by CR LF).
#include <cstdint>
#include <optional>
#include <string>

#include "1_calc/CasellaRifiutata.h"
#include "4_geodb/Avviso.h"

namespace orvandi {

class Database;
class Recordset;

// The panel's boxes as typed and its lists' chosen entries.
struct PannelloNuovaCitta {
    std::string Text19;  // nation
    std::string Text25;  // the nation's note (Spec)
    std::string Text2;   // city
    int Combo1 = 0;      // longitude side: 0 East, 1 West of Greenwich
    int Combo2 = 0;      // 0 degrees, 1 hours sexagesimal; 2 degrees, 3 hours decimal
    std::string Text9, Text10, Text11, Text12;
    int Combo3 = 0;      // latitude side: 0 North, 1 South
    int Combo4 = 0;      // 0 sexagesimal, 1 decimal degrees
    std::string Text13, Text14, Text15, Text16;
    std::string Text21;  // nation code (cCity = cNaz)
    std::string Text18;  // zone code (cFusi)
    std::string Text20;  // summer-time code (cEst)
};

// The panel's boxes that reading refuses.
enum class CasellaNuovaCitta { Text9, Text10, Text11, Text12, Text13, Text14, Text15, Text16, Text21, Text18, Text20 };

// The longitude in hours, West positive, and the latitude in degrees,
// North positive, from the boxes of the chosen formats (numbers with the
// decimal comma). A box that holds no number throws
// CasellaRifiutata<CasellaNuovaCitta> (rifiutoTipoNonCorrispondente).
double longitudineNuovaCitta(const PannelloNuovaCitta& p);
double latitudineNuovaCitta(const PannelloNuovaCitta& p);

// A row of AllCity as the panel adds it.
struct NuovaCitta {
    std::int32_t cCity = 0;
    std::string City;
    double Lon = 0;
    double Lat = 0;
    std::int32_t cFusi = 0;
    std::int32_t cEst = 0;
};
// A row of Nazioni as the panel adds it.
struct NuovaNazione {
    std::int32_t cNaz = 0;
    std::string Nazione;
    std::string Spec;
};

// Every box read before anything is written: the coordinates, then their
// ranges (LuogoValido.h; the longitude's told in the unit of its format,
// degrees or hours, with its side), then whether the three codes are
// there, then the codes as whole numbers (CampiGeografici.h). A box
// refused throws CasellaRifiutata<CasellaNuovaCitta>:
// one that is no number (rifiutoTipoNonCorrispondente), a coordinate
// beyond its range or a code that is no whole number (rifiutoNuovaCitta),
// a code box empty.
NuovaCitta leggiPannello(const PannelloNuovaCitta& p);

// A new nation's code against the nations stored (through a reader of
// Nazioni by code, left on the row found).
enum class ConfrontoNazione {
    CodiceLibero,    // no nation has the code
    StessaNazione,   // the nation is stored already under that code and name
    AltraNazione,    // the code is another nation's (its name in `nazione`)
};
struct EsitoConfronto {
    ConfrontoNazione esito = ConfrontoNazione::CodiceLibero;
    std::string nazione;
};
EsitoConfronto confrontaNazione(Recordset& nazioniPerCodice, std::int32_t codice, const std::string& nome);

// Adds the nation (when given) and the city through the readers given, in
// one transaction of `db` (the file they read): both rows or neither. A
// refusal of the database rolls back and is thrown as DbError.
void scriviNuovaCitta(Database& db, Recordset& citta, const NuovaCitta& c, Recordset* nazioni = nullptr,
                      const NuovaNazione* n = nullptr);

// The message boxes.
Avviso domandaNazioneNuova(std::int32_t codice, const std::string& city, const std::string& nazione);
Avviso avvisoCodiceDiAltraNazione(std::int32_t codice, const std::string& nazione);
// The refusal of a coordinate or code box that is no number (also of a
// city's coordinate typed in the editor's grid).
Rifiuto rifiutoTipoNonCorrispondente();
// Of a coordinate or a code its field cannot take, with the reason
// (likewise).
Rifiuto rifiutoNuovaCitta(const std::string& motivo);
// A row that the database refused, with its reason.
Avviso avvisoNuovaCittaRifiutata(const std::string& motivo);

}  // namespace orvandi
