/*
 * Computes secondary directions of a natal chart in three ways, on TipoTema records whose Day is a
 * Julian day count and whose OraL is a clock time in hours. DirezioneDaAnni reads the years and
 * names a copy first, then moves the chart with DirezionePerAnni; it refuses through
 * CasellaRifiutata. ProgressionePerData and DirezionePerData serve the date mode.
 * CalcolaDirezioneFrazione works from the calendar dates of the birth and of the entered chart.
 * TogliEstiva puts a record at standard time before its day is shifted or compared.
 */
#include "8_vek/Direzioni.h"

#include <cmath>

#include "1_calc/DataOraValida.h"
#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "3_shared/SuffissoNomeTema.h"

namespace orvandi {

void TogliEstiva(TipoTema& tema) {
    // Zero or negative summer time leaves the record as it is.
    if (!(tema.Estiva > 0)) return;
    tema.OraL = tema.OraL - tema.Estiva;
    tema.Estiva = 0;
    // Example: OraL 0,5 with Estiva 1 gives -0,5, then 23,5 on the previous day.
    if (tema.OraL < 0) {
        tema.OraL = tema.OraL + 24;
        tema.Day = tema.Day - 1;
    }
}

std::optional<float> LeggiAnni(const QString& testo) {
    try {
        // Only TypeMismatch becomes nullopt; any other exception from the parse passes on to the
        // caller.
        return parseLocaleSingle(testo.toStdString());
    } catch (const TypeMismatch&) {
        return std::nullopt;
    }
}

namespace {

[[noreturn]] void rifiutaAnni(const std::string& motivo) {
    throw CasellaRifiutata(CasellaDirezioni::Anni, motivo + "\r\n");
}

}  // namespace

TipoTema DirezioneDaAnni(const TipoTema& natale, const QString& testo) {
    const std::optional<float> anni = LeggiAnni(testo);
    if (!anni) rifiutaAnni("Scrivere il numero di anni (es. 25 oppure 25,5).");
    FixedText<30> nome = natale.Nome;
    // The suffix goes into a copy of the name before anything is computed, so a refusal here
    // leaves no half-made direction.
    if (!ScriviSuffissoDirezione(nome, *anni)) rifiutaAnni("Numero di anni troppo grande.");
    TipoTema direzione = DirezionePerAnni(natale, *anni);
    // So many years that the direction's date leaves the program's years.
    if (const std::optional<DataOraNonValida> fuori = controllaMomento(direzione.Day, direzione.OraL))
        rifiutaAnni(fuori->motivo);
    // Set last because DirezionePerAnni copies the natal Nome unchanged.
    direzione.Nome = nome;
    return direzione;
}

std::string SuffissoDirezione(float progressione) { return " P. " + formatNumber(progressione, "##0.00"); }

bool ScriviSuffissoDirezione(FixedText<30>& nome, float progressione) {
    const std::string suffisso = SuffissoDirezione(progressione);
    // Start so that the suffix ends at character 29: " P. 24,40" has 9 characters, so it starts at
    // 21.
    const int inizio = 30 - static_cast<int>(utf8Length(suffisso));
    return SuffissoNomeTema(nome, suffisso, inizio);
}

TipoTema DirezionePerAnni(const TipoTema& natale, float anni) {
    TipoTema t = natale;
    // Years become days: 25,5 years add 25,5 to the Julian day, that is 25 days and 12 hours of
    // life.
    t.Day = t.Day + anni;
    TogliEstiva(t);
    // The natal comment does not go with the direction.
    t.Cmto.clear();
    return t;
}

float ProgressionePerData(const TipoTema& natale, TipoTema inserito, bool frazione) {
    TogliEstiva(inserito);
    // Fractional Julian days divided by 365,25. Example: 10 957,5 days after the birth gives 30
    // years.
    const double anni = ((inserito.Day + inserito.OraL / 24) - (natale.Day + natale.OraL / 24)) / (36525.0 / 100);
    float p = static_cast<float>(anni);
    // Truncated toward zero: 24,409 becomes 24,40, and becomes 24 when the fraction is not asked
    // for.
    p = static_cast<float>(fix(p * 100.0f)) / 100.0f;
    if (!frazione) p = static_cast<float>(fix(p));
    return p;
}

TipoTema DirezionePerData(const TipoTema& natale, float progressione) {
    TipoTema t = natale;
    t.Day = natale.Day + progressione;
    return t;
}

DirezioneFrazione CalcolaDirezioneFrazione(const TipoTema& natale, const TipoTema& inserito) {
    DirezioneFrazione d;
    float annoN, meseN, giornoN, annoI, meseI, giornoI;
    DataDaGiuliano(natale.Day, annoN, meseN, giornoN);
    DataDaGiuliano(inserito.Day, annoI, meseI, giornoI);

    // The anniversary is told by the calendar date alone.
    d.anniInteri = annoI - annoN;
    std::int16_t prima = 0;
    if (meseI < meseN || (meseI == meseN && giornoI < giornoN)) {
        d.anniInteri = d.anniInteri - 1;
        prima = 1;
    }
    d.direzione = natale;
    d.direzione.Day = natale.Day + d.anniInteri;

    const float giornoOra = static_cast<float>(giornoN + natale.OraL / 24);
    // Both anniversaries fall on the natal month and day, with the natal clock time as the day's
    // fraction: 10/12/1994 and 10/12/1995 in the example.
    d.ultimoAnniversario = GiornoGiuliano(annoI - prima, meseN, giornoOra);
    d.prossimoAnniversario = GiornoGiuliano(annoI - prima + 1, meseN, giornoOra);
    // Rounded to whole days, 365 or 366 across a leap day.
    d.lunghezzaAnno = static_cast<std::int16_t>(roundHalfEven(d.prossimoAnniversario - d.ultimoAnniversario));

    const double inseritoJD = GiornoGiuliano(annoI, meseI, static_cast<float>(giornoI + inserito.OraL / 24));
    // Example at the same clock time: 10/12/1994 to 6/5/1995 is 147 days, and 147 / 365 gives
    // about 0,40.
    d.frazione = (inseritoJD - d.ultimoAnniversario) / d.lunghezzaAnno;
    // The year's fraction becomes the same fraction of a day: 0,40 adds about 9,7 hours to the
    // natal clock time.
    d.direzione.OraL = d.frazione * 24 + natale.OraL;
    // Example: 12,5 + 9,7 = 22,2 stays on the same day, while 20 + 9,7 = 29,7 becomes 5,7 on the
    // next day.
    if (d.direzione.OraL >= 24) {
        d.direzione.OraL = d.direzione.OraL - 24;
        d.direzione.Day = d.direzione.Day + 1;
    }
    d.progressione = d.anniInteri + d.frazione;
    // Raised above 1, for the warning built by MessaggioApi.
    d.avviso = d.progressione > 1;
    // Unlike the years mode, this suffix has no leading blank and always starts at character 22,
    // whatever its length.
    SuffissoNomeTema(d.direzione.Nome, "P. " + formatNumber(d.progressione, "#0.00"), 22);
    return d;
}

QString MessaggioApi(double progressione) {
    const QString a = QStringLiteral("\r\n");
    return QStringLiteral("Attenzione! ") + a + QStringLiteral("E' stata impostata una data che conduce ") + a +
           QStringLiteral("la variabile  api (anni progressi)  ") + a + QStringLiteral("ad un valore maggiore di 1. ") +
           a + a + QStringLiteral("api = ") + QString::fromStdString(formatNumber(progressione, "#0.00"));
}

}  // namespace orvandi
