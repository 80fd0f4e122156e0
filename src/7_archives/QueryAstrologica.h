#pragma once
// The astrological query: every chart of a source archive that meets one
// condition is appended to a "Q_" table. The condition is a point of the
// chart (the From list) inside a sign or a house (Luogo), at an aspect to a
// sign's start, a cusp or another point (Angolo), or moving direct or
// retrograde (Verso).
//
// Each chart is computed as the condition needs it: its houses always
// (CalcoloCase), of its bodies only those the condition reads, each by the
// same CalcolaTema code as in the whole chart; the source's last chart is
// computed whole, for TemaX and PosCorrente. The Angolo test is the
// program's one aspect rule (6_output/AspettoInOrbita.h) on the chosen
// angle and orb. The charts of a pass are computed on every core of the
// machine, each thread with its own copy of the library's flag; the charts
// found are then appended in one transaction. A pass over 100,000 charts
// is timed by bench/BenchQuery.cpp.
//
// No chart of a pass shows a message box: the messages of the calculation
// library (houses undefined at extreme latitude, an iteration of the
// houses that does not settle, the rest) are collected, and the pass
// counts the charts that gave each kind, keeping the first names, for the
// window to tell once at its end (TestoAvvisiQuery). A chart whose houses
// are undefined meets no condition on the houses (CondizioneSulleCase): it
// is counted and named as not examined, and meets every other condition as
// any chart does.
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "1_calc/CasellaRifiutata.h"
#include "1_calc/TipiRecord.h"
#include "7_archives/TemiSegnalati.h"

namespace orvandi {

enum class TipoCondizione { Luogo, Angolo, Verso };

struct CondizioneQuery {
    TipoCondizione tipo = TipoCondizione::Luogo;
    int da = 0;               // entry of the From list (0 Sole ... 25 XII Casa)
    int a = 0;                // entry of the To list (0 Ariete ... 38 Lilith Vera)
    double angolo = 0;        // Angolo: the aspect's angle
    float orbita = 2.5F;      // Angolo: the orb
    bool retrogrado = false;  // Verso: the motion wanted
};

// Entries of the two lists that are separator lines.
inline constexpr int SeparatoreDa = 13;
inline constexpr int SeparatoriA[2] = {12, 25};

// The refusals of "Selezione  NON  valida!": a separator, a point (not a
// place) with Luogo, a cusp tested against a house, the motion of a point
// that has none (only Mercurio to Plutone can be retrograde).
bool SceltaValida(const CondizioneQuery& c);

// The box of the orb (TxOrbita of the query window).
enum class CasellaQuery { Orbita };
// The orb typed (a number in the program's locale form within single
// precision): CasellaRifiutata of the box Orbita otherwise, titled
// "Selvane - Query" with the information icon.
float LeggiOrbita(const std::string& testo);

// The target's name as the query uses it: "Q_" put before a name that does
// not begin with it (exact case).
std::string NomeTabellaQuery(std::string_view nome);

// The point of a From list entry (bodies, node, Liliths, the twelve cusps)
// and of a To list entry (cusps of the houses, bodies, node, Liliths); an
// entry that names no point leaves `punto` as it was.
void PuntoFrom(const TipoCase& cuspidi, const TipoPosizioni& pos, int entry, TipoCorpo& punto);
void PuntoTo(const TipoCase& cuspidi, const TipoPosizioni& pos, int entry, TipoCorpo& punto);

// Whether the condition reads the houses: a point inside a house (Luogo
// with a house: the house a body stands in), or a cusp other than the four
// angles as the From point (the sign on a cusp, which gives the house its
// ruler) or as the To point of an aspect. The Ascendant, the Midheaven and
// their opposites are there at every latitude; where the houses are
// undefined (CaseIndefinite) the other cusps hold copies of the Midheaven
// and every body falls in some house, so such a condition cannot be tested.
bool CondizioneSulleCase(const CondizioneQuery& c);

// Whether a computed chart meets the condition; never, for a condition on
// the houses, when the chart's houses are undefined.
bool CondizioneSoddisfatta(const CondizioneQuery& c, const TipoCase& cuspidi, const TipoPosizioni& pos);

struct EsitoQuery {
    bool sorgenteVuota = false;  // the source has no row: nothing done
    bool tabellaCreata = false;  // the pass created the target
    std::string tabella;         // the target's name as the database holds it
    long long aggiunti = 0;      // charts appended
    long long illeggibili = 0;   // rows with a field without a value, not tested
    // The charts that gave messages of the calculation library, in the
    // source's name order.
    TemiSegnalati caseNonDefinite;  // houses undefined (whatever the cause), the condition tested
    TemiSegnalati nonEsaminati;     // houses undefined under a condition on the houses: not tested
    TemiSegnalati loopCase;         // an iteration of the houses that did not settle
    TemiSegnalati altriAvvisi;      // any other message of the library
};

// What a pass tells once at its end of the charts that gave messages: for
// each kind, how many charts and which (all of them when few, else the
// first ones), the charts with undefined houses that a condition on the
// houses could not test told as not examined; empty when none did.
QString TestoAvvisiQuery(const EsitoQuery& esito);

struct AvvisiQuery {
    // The target was created (before the charts are computed).
    std::function<void(const std::string& tabella)> tabellaCreata;
    // The share of the source done, 0 to 100, each time it changes.
    std::function<void(int percento)> avanzamento;
};

// One pass from `sorgente` (read whole before anything is written: the
// charts in stored order, then put in the order of the names) into `destinazione`
// (created with the archive layout when no table of that name exists,
// letter case aside; appended to otherwise) of the database at PercorsoDB,
// with the Moon option `tipoLuna`. The last chart of the source is left in
// TemaX and PosCorrente. `fili` threads (0: one per core). DbError when the
// source cannot be read in name order or the target is refused; the target
// is then as it was (a table made by the pass is dropped).
EsitoQuery EseguiQuery(const std::string& sorgente, const std::string& destinazione, const CondizioneQuery& c,
                       std::int16_t tipoLuna, const AvvisiQuery& avvisi = {}, int fili = 0);

}  // namespace orvandi
