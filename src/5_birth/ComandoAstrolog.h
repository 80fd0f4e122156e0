#pragma once
// The Selvane half's link to the outside program Astrolog: the command that
// starts it with a chart, its launch, and the chart-info file.
//
// The command is kept as its switch groups, each in the text form of the
// old command line (switch, value, trailing blank), and as the argument
// list that is actually handed to the program: the path is the program,
// each switch and each value is its own argument, the name and the city
// are one argument each whatever characters they hold. No shell is ever
// involved (2_platform/Process.h).
//
//   OpzioniAstrolog o{Combo1->ListIndex(), Text17->Text(), Combo2->ListIndex(), ChkGEO->Value() == 1};
//   AvvioAstrolog a = AvviaAstrolog(avvio.TemaPrincipale, o, avvio.PercorsoAstrolog,
//                                   avvio.CartellaAstrolog);
//   StatusBar1->Panels(2).setText(a.comando.testo());
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "1_calc/CasellaRifiutata.h"
#include "1_calc/DataOraValida.h"
#include "1_calc/TipiRecord.h"
#include "2_platform/Process.h"
#include "5_birth/TestiNascita.h"

namespace orvandi {

// Which half builds the command. The Selvane window sends its zodiac,
// house-system and heliocentric choices; the Vek menu's slot buttons send
// the reduced form: none of those switches (the three choices are not
// read), minutes rounded up by the seconds that reach 60 carried into the
// hours or degrees ("12E00" where the Selvane line keeps "12E60"), and the
// clock time brought into 0 to 24 by one day step, written back into the
// chart's OraL and Day.
enum class LatoAstrolog { Selvane, Vek };

// The window's Astrolog choices.
struct OpzioniAstrolog {
    int Zodiaco = 0;           // Combo1: 0 tropical, 1 to 5 sidereal (5: Text17's offset); -1 none
    QString SideraleUtente;    // Text17 as typed
    int SistemaCase = 0;       // Combo2: 0 Placidus (no switch) to 14; -1 none
    bool Eliocentrico = false; // ChkGEO ticked
    LatoAstrolog Lato = LatoAstrolog::Selvane;
};

// The Vek menu's options: the reduced command.
inline OpzioniAstrolog OpzioniAstrologVek() {
    OpzioniAstrolog o;
    o.Lato = LatoAstrolog::Vek;
    return o;
}

// One built command. Each group holds the old text form with its trailing
// blank ("-z -1:00:00 "); a group absent from the command is empty.
struct ComandoAstrolog {
    QString Zona, Estiva, Luogo, Ora, Giorno, Mese, Anno, Identita, Zodiaco, Case, Elio;
    // The value of the zone, place and identity groups without their switch
    // (what the chart-info file takes).
    QString ValoreZona, ValoreLuogo;
    QString NomeArgomento, CittaArgomento;  // the name and the city as handed over
    // The arguments after the program's path, from "=X" on.
    QStringList Argomenti;
    // Zodiac 5 with an offset that is not a number: the command must not be
    // started (its zodiac group is left out).
    bool SideraleRifiutato = false;

    // The command without the program's path: "=X -z ... " as the status bar shows it.
    QString testo() const;
    // The whole command line in its old text form: the path (followed by its
    // blank, as PercorsoAstrolog holds it) and the text above.
    QString rigaComando(const QString& percorsoAstrolog) const { return percorsoAstrolog + testo(); }
};

// The offset of "Siderale Non default" as it goes to Astrolog: blanks cut,
// decimal comma turned into a point. Empty stays empty (Astrolog's default
// sidereal zodiac); nothing when the text is not a plain decimal number.
std::optional<QString> LeggiSideraleUtente(const QString& text);

// Builds the command from a chart. The chart's Nome and City are rewritten
// without blanks at either end (left-aligned, padded again to 30); on the
// Vek side a clock time outside 0 to 24 is brought back by one day step
// into the chart. The time goes as hours and minutes (OraMinutiMostrati
// of 1_calc/Primitive.h: the seconds dropped, a whole minute that came
// back a hair short of itself carried, into the next date at midnight).
ComandoAstrolog ComponiComando(TipoTema& tema, const OpzioniAstrolog& opzioni);

// The retry's shortening: Nome and City become their first character
// followed by "." ("Prova" -> "P.").
void AbbreviaNomi(TipoTema& tema);

struct AvvioAstrolog {
    ProcessStart esito;        // of the last start tried
    ComandoAstrolog comando;   // the last command built
    bool ritentato = false;    // a second start with the shortened names was made
    bool rifiutato = false;    // not started: the sidereal offset is not a number
};

// The launch: builds the command from the chart, starts the program named
// by percorsoAstrolog (blanks at either end cut) in the folder cartella;
// when the program could not be started (error 5) shortens the chart's name
// and city and tries once more. Nothing is started when the sidereal offset
// is refused.
AvvioAstrolog AvviaAstrolog(TipoTema& tema, const OpzioniAstrolog& opzioni,
                            const QString& percorsoAstrolog, const QString& cartella);

// Message texts (CR LF line breaks) of the window's refusals and failures.
QString MessaggioSideraleRifiutato();
// The box of the user's sidereal offset (Text17 of the Selvane window).
enum class CasellaAstrolog { Siderale };
// Zodiac 5 with an offset that is not a number (LeggiSideraleUtente):
// CasellaRifiutata of CasellaAstrolog::Siderale, with the message above and
// no title of its own.
void ControllaSideraleUtente(const OpzioniAstrolog& opzioni);
QString MessaggioAvvioFallito(const QString& percorsoAstrolog, const ProcessStart& esito);

// ---- Chart-info file ------------------------------------------------------

// The boxes of the window that the chart-info file reads as typed.
struct CaselleInfo {
    DataInCaselle data;    // Text3, Text4, Text5
    QString Ora;           // Text6
    QString Minuti;        // Text7
    QString OreEstive;     // Text22
    QString MinutiEstivi;  // Text23
};

// Checks the boxes before anything is read or written: day and year must be
// whole numbers (digits; the year may carry a minus), month, hour and minute
// must read as numbers, the month must be 1 to 12, and the summer time must
// be 0 or 1 hour with no minutes. A refusal throws
// CasellaRifiutata<CasellaNascita> under TitoloSalvaInfo with the
// information icon, its message naming the box in the user's words
// ("Giorno", "Mese", "Anno", "Ora", "Minuti", "ora Estiva").
void ControllaCaselleInfo(const CaselleInfo& caselle);
inline const char* const TitoloSalvaInfo = "Selvane - Salva Info";

// The three lines of the chart-info file from the boxes and the command just
// built from the chart. The boxes must pass ControllaCaselleInfo (empty list
// otherwise).
QStringList ComponiInfoAstrolog(const CaselleInfo& caselle, const ComandoAstrolog& comando);

// The file's bytes: each line ended by CR LF, in Windows-1252.
QByteArray TestoFileInfo(const QStringList& righe);

// Writes the file (created, or replaced when it exists) whole or not at all
// (FileReplace.h); false with the reason on failure (for a full disk, the
// standard text naming the file).
bool ScriviFileInfo(const QString& path, const QStringList& righe, QString* errore = nullptr);

}  // namespace orvandi
