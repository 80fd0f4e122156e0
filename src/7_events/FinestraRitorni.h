#pragma once
// What the return search window decides without its widgets: its three
// modes, the target list and the target it gives, the texts shown around a
// search (the data-entry window's caption, the suffix of the name, the
// date buttons of two returns, the failure message), the help of each
// mode, and the result step's record.
#include <QString>
#include <array>
#include <cstdint>
#include <string_view>

#include "1_calc/TipiRecord.h"

namespace orvandi {

// The kind of return, told by the Tag of the window's "&Input Dati >>".
enum class ModoRitorno { Solare, LunareTropico, LunareSinodico, Nessuno };
ModoRitorno modoDaTag(const QString& tag);
inline const char* const TagLunTropica = "LunTropica";
inline const char* const TagLunSinodica = "LunSinodica";

// The 24 entries of the target list, blanks as stored; the last one takes
// the degree typed in the box beside it.
inline constexpr int NumeroBersagli = 24;
inline constexpr int IndiceGradoQualsiasi = 23;
extern const std::array<const char*, NumeroBersagli> ElencoBersagli;

// The target longitude of list entry `indice` (0..23): a body or a cusp of
// the natal positions (the lower cusps as the upper ones' opposites), or
// the number typed in `grado` reduced into 0..360 (0 when it is not a
// number in the program's form).
double BersaglioDaElenco(int indice, const QString& grado, const TipoPosizioni& natale);

// The synodic target: the natal angle from the Moon to the Sun, or the
// typed one reduced into 0..360 (0 when empty or not a number).
double AngoloSinodico(bool angoloNatale, const QString& angoloScritto, const TipoPosizioni& natale);

// The suffix written into the return chart's name and the character it
// starts at.
struct SuffissoRitorno {
    std::string_view testo;
    int posizione;
};
SuffissoRitorno suffissoRitorno(ModoRitorno modo, std::int16_t tipoLuna);

// Caption of the data-entry window during a solar or tropical search: the
// chosen entry's text, or the typed degree (bersaglio) for the last entry.
QString didascaliaDati(ModoRitorno modo, int indice, const QString& voce, double bersaglio);
// Caption during a synodic search.
QString didascaliaDatiSinodica(std::int16_t tipoLuna, bool angoloNatale, double angolo);
// Caption of the data-entry window's date frame.
QString didascaliaDataDati(ModoRitorno modo);

// A return's date for the two-returns buttons: day/month/year, no leading zeros.
QString dataBreve(double jd);

// Title and text of the message that tells a search gave up; procedura is
// "RivSol", "RivLunTro" or "RivLunSin".
QString titoloErroreRicerca(const char* procedura);
QString testoErroreRicerca();

// The help of a mode: caption, text (CR LF breaks), size and button top.
struct AiutoRitorno {
    QString titolo;
    QString testo;
    double altezza;
    double larghezza;
    double esciCima;
};
AiutoRitorno aiutoRitorno(ModoRitorno modo);

}  // namespace orvandi
