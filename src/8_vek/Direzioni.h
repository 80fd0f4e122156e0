#pragma once
// Secondary directions of the natal chart, without a window: one day of
// the chart's life for each year of progression.
//
// - By years (frmDirezioni, " Anni "): the natal chart moved on by the
//   typed number of years as days, fractions included, at standard time.
// - By a date (frmDirezioni, " Data "): the years from the birth to the
//   entered moment, 365.25 days each, cut to whole years unless the
//   fraction is asked for.
// - By fraction of the year (the menu's "&Frazione di anno"): the whole
//   years since the natal chart added to its date, and the fraction of the
//   current year, from the last anniversary of the chart to the next one,
//   added to its clock time as the same fraction of 24 hours.
//
// Each direction is named by a suffix written into the 30-character Nome
// (SuffissoNomeTema): " P. 24,40" ending at character 29, or "P. 0,57"
// from character 22.
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "1_calc/CasellaRifiutata.h"
#include "1_calc/TipiRecord.h"

namespace orvandi {

// Summer time taken out of a record's clock time (only when Estiva > 0):
// OraL - Estiva, Estiva 0, one day back when the time falls below 0. The
// universal time stays the same.
void TogliEstiva(TipoTema& tema);

// ---- secondary directions ----------------------------------------------------

// The years typed in " Anni " mode: a number in the program's locale form
// within single precision; nothing otherwise.
std::optional<float> LeggiAnni(const QString& testo);

// " P. " followed by the progression in "##0.00".
std::string SuffissoDirezione(float progressione);

// The suffix written into the name so that it ends at character 29 (the
// 30th stays). False, and the name untouched, when the suffix is too long
// for the name (it would start before character 1).
bool ScriviSuffissoDirezione(FixedText<30>& nome, float progressione);

// " Anni ": the natal chart moved on by `anni` days, at standard time,
// without comment.
TipoTema DirezionePerAnni(const TipoTema& natale, float anni);
// The box of the years typed (Text1 of the directions window).
enum class CasellaDirezioni { Anni };
// " Anni " mode as the window reads it: the direction for the years typed,
// its name with the suffix. CasellaRifiutata of the box Anni, without a
// title, when the years are no number, too many for the name's suffix, or
// take the direction's date outside the program's years.
TipoTema DirezioneDaAnni(const TipoTema& natale, const QString& anni);

// " Data ": the progression from the natal chart to the entered one (the
// entered record at standard time; the natal one as stored), cut to
// hundredths of a year, and to whole years unless `frazione`.
float ProgressionePerData(const TipoTema& natale, TipoTema inserito, bool frazione);

// The natal chart moved on by `progressione` days (its clock time, zone,
// summer time, place and comment kept).
TipoTema DirezionePerData(const TipoTema& natale, float progressione);

// ---- fraction of the year ------------------------------------------------------

struct DirezioneFrazione {
    TipoTema direzione;        // the natal chart at the progressed date and clock time, named
    float anniInteri = 0;      // whole years, one less before the anniversary
    double ultimoAnniversario = 0;   // Julian days of the last and the next anniversary
    double prossimoAnniversario = 0;
    std::int16_t lunghezzaAnno = 0;  // days between the two, rounded
    double frazione = 0;       // of the current year
    double progressione = 0;   // whole years + fraction
    bool avviso = false;       // progression above 1: the user is told
};

// From the natal chart and the chart entered in the data window (only its
// date and clock time are read).
DirezioneFrazione CalcolaDirezioneFrazione(const TipoTema& natale, const TipoTema& inserito);

// The warning of a progression above 1 (CR LF lines) and its title.
QString MessaggioApi(double progressione);
inline const char* const TitoloAvvisoApi = "Vek - Avviso api > 1 ";

}  // namespace orvandi
