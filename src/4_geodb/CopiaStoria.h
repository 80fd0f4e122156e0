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

// The code boxes that a copy refuses: the source code (Da: Text3 for
// zones, Text4 for summer times) and the new one (NuovaCopia: Text26).
enum class CasellaCopia { Da, NuovaCopia };

// `storia` is Fusi by iFusi (`fuso`) or Estive by IndEstiTbEstive; the codes
// are the leading numbers of the texts, a text that starts with no number
// 0. A code with a fraction is not rounded into another code: it throws
// CasellaRifiutata<CasellaCopia> of its box, with the reason (controllaCodice,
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
