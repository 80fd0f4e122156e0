#pragma once
// A code's whole history copied under another code, within Fusi or within
// Estive, free of any window: the codes read and checked, the source rows
// read first, then the copies added in one transaction through the
// window's own recordset, which ends on the last row of the source code.
#include <string>

#include "4_geodb/Avviso.h"

namespace orvandi {

class Database;
class Recordset;

enum class EsitoCopia {
    Eseguita,
    DaNonValido,  // source code 0, above 10000, or without rows (box A)
    ANonValido,   // target code 0, above 10000, or the source code itself (box B)
};

// The code boxes by the names their refusals give them: the source code
// (Text3 or Text4) and the new one (Text26).
inline const char* const CasellaCopiaDa = "Da";
inline const char* const CasellaCopiaNuova = "Nuova Copia";

// `storia` is Fusi by iFusi (`fuso`) or Estive by IndEstiTbEstive; the codes
// are the leading numbers of the texts, a text that starts with no number
// 0. A code with a fraction is not rounded into another code: it throws
// CasellaRifiutata of its box, with the reason (controllaCodice,
// CampiGeografici.h), under the copy's title. A refused code leaves the
// recordset where it was; a refusal of the table rolls the copies back,
// puts the recordset back and is thrown as DbError.
EsitoCopia copiaStoria(Database& db, Recordset& storia, bool fuso, const std::string& testoDa,
                       const std::string& testoA);

// "Selvane - Copia Fusi" or "Selvane - Copia Estive".
const char* titoloCopia(bool fuso);
// Box A or B of a refusal, or the completion box (Fusi only: none for Estive).
Avviso avvisoCopia(bool fuso, EsitoCopia esito);
Avviso avvisoCopiaFallita(bool fuso, const std::string& motivo);

}  // namespace orvandi
