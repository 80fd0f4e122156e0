#pragma once
// Module state of the Vek half, shared by its windows: the four chart slots
// with their positions, the current chart, the hand-over records, the
// aspect table, and the flags and options. One instance, `vek`, read and
// written directly; every hand-over is a copy of the whole record.
// resetStatoVek() gives every item its value at program start (tests call it).
// TemaVuoto and PosVuoto are the blank records used to clear others.
#include <array>
#include <cstdint>
#include <string>

#include "3_shared/TipoImpostazioni.h"
#include "1_calc/TipiRecord.h"

namespace orvandi {

constexpr int NumeroAspetti = 17;

struct StatoVek {
    // Chart slots: 0 natal, 1 transit, 2 return, 3 direction.
    TipoTema Tema;
    TipoPosizioni PosTema;
    TipoTema TemaTransito;
    TipoPosizioni PosTransito;
    TipoTema TemaRivoluzione;
    TipoPosizioni PosRivoluzione;
    TipoTema TemaDirezione;
    TipoPosizioni PosDirezione;

    // Hand-over records.
    TipoTema TemaX;               // the current chart
    TipoPosizioni PosCorrente;    // its positions
    TipoTema TemaAstrolog;        // for the Astrolog launch and the archive save
    TipoTema TemaEsterno;         // outer chart of the double wheel
    TipoPosizioni PosEsterno;
    TipoTema TemaAspetti;         // chart of the aspect window
    TipoPosizioni PosAspetti;
    TipoPosizioni PosDomicili;    // positions of the rulership window
    TipoTema TemaRivLunare2;      // second tropical lunar return of a month
    TipoImpostazioni ImpostazioniVek;  // the Vek half's copy of the settings

    // Flags and options.
    bool NataleElaborato = false;
    std::int16_t TipoLuna = 1;    // 1 geocentric Moon, 0 topocentric
    std::int32_t TipoLilith = 1;  // 1 true black moon, 0 mean
    std::int16_t ModoColori = 0;  // 0 wheels for 16.8 million colours, 1 for 256
    bool TransitoPresente = false;
    bool RivoluzionePresente = false;
    bool DirezionePresente = false;
    bool TemaSalvato = false;
    double JDRivoluzione = -1;    // -1: no return found or imported
    double JDRivLunare2 = -1;
    float AnnoRivoluzione = 0;
    float MeseRivoluzione = 0;
    float GiornoRivoluzione = 0;
    float AnniArcoSolare = 0;

    // The aspect table (index 0 to 16).
    std::array<std::string, NumeroAspetti> NomiAspetti;
    std::array<double, NumeroAspetti> AngoliAspetti{};
    std::array<bool, NumeroAspetti> SelezioneAspetti{};
    float Orbita = 0;

    // Aspect and drawing flags of the output windows.
    bool SelAspettiComparati = false;
    bool SelAspettiDaOutDati = false;
    bool SelAspettiDaStampe = false;
    bool AspettiInterni = false;
    bool AspettiEsterni = false;
    bool AspettiComparati = false;
    bool NascondiCaseEsterne = false;
    bool PosizioniDiTransito = false;
};

extern StatoVek vek;

// Blank records: every number 0, every text empty, right and oblique
// ascensions neither a number nor a text. Never written.
inline const TipoTema TemaVuoto{};
inline const TipoPosizioni PosVuoto{};

// Every item back to its value at program start.
void resetStatoVek();

}  // namespace orvandi
