/*
 * Builds the Astrolog command from a chart, starts the program with it, and writes the chart-info
 * file. ComponiComando turns the chart's zone, summer time, place, time, date and identity into
 * both the text groups of ComandoAstrolog and its argument list, in the same order; only on the
 * Selvane side does it add the zodiac, house and heliocentric switches. It also writes back into
 * the chart: trimmed Nome and City, and on the Vek side the day-stepped OraL and Day.
 * AvviaAstrolog builds and starts the command, and on an invalid-call error shortens the names and
 * tries once more. The chart-info lines come from boxes that pass ControllaCaselleInfo plus the
 * zone, place, name and city of a command already built.
 */
#include "5_birth/ComandoAstrolog.h"

#include <QRegularExpression>
#include <cmath>

#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "2_platform/FileReplace.h"
#include "2_platform/Windows1252.h"

namespace orvandi {

namespace {

// Line ending of every message here and of each line of the info file.
const QString CrLf = QStringLiteral("\r\n");
// Separates the Italian and English halves of the summer-time refusal.
const QString Trattini = QString(30, '-');

// The text of a number: no leading blank, the program's decimal form.
QString testoNumero(double x) { return QString::fromStdString(generalNumber(x)); }
// Takes the float year, month and day that DataDaGiuliano gives.
QString testoNumero(float x) { return QString::fromStdString(generalNumber(x)); }

// A whole magnitude with a leading "0" when below 10.
QString dueCifre(double x) { return (x < 10 ? QStringLiteral("0") : QString()) + testoNumero(x); }

// The text form wraps name and city in double quotes, so quotes inside them are removed: 'Anna
// "Nina"' becomes 'Anna Nina'.
QString senzaVirgolette(const std::string& s) {
    QString q = QString::fromStdString(s);
    q.remove('"');
    return q;
}

// Zone "[-]H:MM:SS": the minutes are not rounded by the seconds; the
// seconds written are the magnitude of the floor of the signed seconds.
QString valoreFuso(double fuso) {
    double h, m, s;
    DecimaliInGMS(fuso, h, m, s);
    // The sign is written once, in front, from fuso itself; each part is then written by its
    // magnitude, so a part that comes back negative puts no minus mid-text.
    const QString sign = fuso < 0 ? QStringLiteral("-") : QString();
    return sign + testoNumero(std::fabs(h)) + ':' + dueCifre(std::fabs(m)) + ':' + dueCifre(std::fabs(std::floor(s)));
}

// Whole units and minutes rounded by the seconds. The Selvane line leaves
// minutes that reach 60 as they are; the Vek line carries them into the
// units.
void minutiArrotondati(double x, LatoAstrolog lato, double& g, double& m) {
    double s;
    DecimaliInGMS(x, g, m, s);
    // Seconds of exactly 30 do not round. For 11°59'40" the minutes become 60; Selvane writes
    // "11E60", Vek turns it into 12 and 0, "12E00".
    if (s > 30) m = m + 1;
    if (lato == LatoAstrolog::Vek && m == 60) {
        m = 0;
        g = g + 1;
    }
}

QString valoreEstiva(double estiva, LatoAstrolog lato) {
    double h, m;
    minutiArrotondati(estiva, lato, h, m);
    // Magnitudes only: the summer time is written without a sign.
    return testoNumero(std::fabs(h)) + ':' + dueCifre(std::fabs(m));
}

// Degrees, the side letter, minutes rounded by the seconds.
QString coordinate(double magnitude, QChar side, LatoAstrolog lato) {
    double d, m;
    minutiArrotondati(magnitude, lato, d, m);
    // The caller passes a magnitude, so the side letter alone carries the sign.
    return testoNumero(d) + side + dueCifre(m);
}

// The Vek line's clock time: one day step at most, into the chart.
void riportaOraNelGiorno(TipoTema& tema) {
    // Only one step: OraL 25 becomes 1 of the next day, but 49 becomes 25.
    if (tema.OraL >= 24) {
        tema.OraL = tema.OraL - 24;
        tema.Day = tema.Day + 1;
    } else if (tema.OraL < 0) {
        tema.OraL = tema.OraL + 24;
        tema.Day = tema.Day - 1;
    }
}

// Indexed by Zodiaco 1 to 4; index 0 is never read (tropical adds no switch) and 5 takes the
// user's text. An empty entry gives "-s" with no value.
const char* const ScartiSiderali[] = {"", "", "0.883333", "0.983333", "2.333333"};

// Only ASCII digits, with one leading minus when signAllowed. Blanks and the empty text fail, so
// callers trim first.
bool eIntero(const QString& text, bool signAllowed) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    static const QRegularExpression signedDigits(QStringLiteral("^-?[0-9]+$"));
    return (signAllowed ? signedDigits : digits).match(text).hasMatch();
}

// The locale-aware reading, with its TypeMismatch turned into an empty result.
std::optional<double> letturaLocale(const QString& text) {
    try {
        return parseLocaleNumber(text.toStdString());
    } catch (const TypeMismatch&) {
        return std::nullopt;
    }
}

// The "/qb" line names the month in English, indexed by month minus 1.
const char* const Mesi[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

QString ComandoAstrolog::testo() const {
    // Each group carries its trailing blank, so an absent, empty group leaves no gap. Elio has no
    // blank, so the line ends with "-h" or with the blank of the last group present.
    return QStringLiteral("=X ") + Zona + Estiva + Luogo + Ora + Giorno + Mese + Anno + Identita +
           Zodiaco + Case + Elio;
}

std::optional<QString> LeggiSideraleUtente(const QString& text) {
    QString t = text.trimmed();
    t.replace(',', '.');
    // Trimming comes before the comma is replaced, so " 2,5 " gives "2.5". An empty text is
    // accepted and returned empty.
    if (t.isEmpty()) return t;
    // Accepts "2", "2.", ".5" and "-2.5"; refuses "2.5.1", "1e3" and "2 5".
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    if (!number.match(t).hasMatch()) return std::nullopt;
    return t;
}

ComandoAstrolog ComponiComando(TipoTema& tema, const OpzioniAstrolog& opzioni) {
    ComandoAstrolog c;
    QStringList& a = c.Argomenti;
    a << QStringLiteral("=X");

    // Each group is added twice, as its text form and as separate arguments, so Argomenti follows
    // testo() except for the identity quotes.
    c.ValoreZona = valoreFuso(tema.Fuso);
    c.Zona = QStringLiteral("-z ") + c.ValoreZona + ' ';
    a << QStringLiteral("-z") << c.ValoreZona;

    const LatoAstrolog lato = opzioni.Lato;
    const QString estiva = valoreEstiva(tema.Estiva, lato);
    c.Estiva = QStringLiteral("-z0 ") + estiva + ' ';
    a << QStringLiteral("-z0") << estiva;

    // Lon times 15 turns hours into degrees (15° per hour). A negative value is east: -0.8 gives
    // 12 with E.
    const QString lon = coordinate(std::fabs(tema.Lon) * 15, tema.Lon < 0 ? 'E' : 'W', lato);
    const QString lat = coordinate(std::fabs(tema.Lat), tema.Lat < 0 ? 'S' : 'N', lato);
    c.ValoreLuogo = lon + ' ' + lat + ' ';
    c.Luogo = QStringLiteral("-zl ") + c.ValoreLuogo;
    a << QStringLiteral("-zl") << lon << lat;

    // This step runs before the time and date are read, so both reflect the day step.
    if (lato == LatoAstrolog::Vek) riportaOraNelGiorno(tema);
    // Hours and minutes, the seconds dropped unless a hair short of the
    // next minute (a moment found by a search): 23:59:59.9999 is 0:00 of
    // the next day.
    double h = 0, m = 0;
    // When the rounding carries into the next midnight, only the written date moves to Day + 1;
    // tema.Day itself is left as it is.
    const bool giornoDopo = OraMinutiMostrati(tema.OraL, h, m);
    const QString ora = testoNumero(h) + ':' + dueCifre(m);
    c.Ora = QStringLiteral("-zt ") + ora + ' ';
    a << QStringLiteral("-zt") << ora;

    float anno, mese, giorno;
    DataDaGiuliano(giornoDopo ? tema.Day + 1 : tema.Day, anno, mese, giorno);
    c.Giorno = QStringLiteral("-zd ") + testoNumero(giorno) + ' ';
    c.Mese = QStringLiteral("-zm ") + testoNumero(mese) + ' ';
    c.Anno = QStringLiteral("-zy ") + testoNumero(anno) + ' ';
    a << QStringLiteral("-zd") << testoNumero(giorno) << QStringLiteral("-zm") << testoNumero(mese)
      << QStringLiteral("-zy") << testoNumero(anno);

    const std::string nome = tema.Nome.trimmed();
    const std::string city = tema.City.trimmed();
    // The trimmed texts go back into the caller's chart.
    tema.Nome = nome;
    tema.City = city;
    c.NomeArgomento = senzaVirgolette(nome);
    c.CittaArgomento = senzaVirgolette(city);
    c.Identita =
        QStringLiteral("-zi \"") + c.NomeArgomento + QStringLiteral("\" \"") + c.CittaArgomento + QStringLiteral("\" ");
    // Name and city go unquoted, one argument each; quotes exist only in the text form.
    a << QStringLiteral("-zi") << c.NomeArgomento << c.CittaArgomento;

    // The Vek line ends with the identity.
    if (lato == LatoAstrolog::Vek) return c;

    // Zodiac 0 (tropical), -1, or anything above 5 adds no switch.
    if (opzioni.Zodiaco >= 1 && opzioni.Zodiaco <= 5) {
        std::optional<QString> offset;
        if (opzioni.Zodiaco == 5) {
            offset = LeggiSideraleUtente(opzioni.SideraleUtente);
        } else {
            offset = QString::fromLatin1(ScartiSiderali[opzioni.Zodiaco]);
        }
        // A refused user offset only flags the command. The rest is still built, and AvviaAstrolog
        // starts nothing when the flag is set.
        if (!offset) {
            c.SideraleRifiutato = true;
        } else {
            c.Zodiaco = QStringLiteral("-s ") + *offset + ' ';
            a << QStringLiteral("-s");
            // An empty offset puts "-s" alone in the list, while the text form gets "-s " followed
            // by another blank.
            if (!offset->isEmpty()) a << *offset;
        }
    }

    // House system 0 and -1 add no switch.
    if (opzioni.SistemaCase > 0) {
        c.Case = QStringLiteral("-c ") + QString::number(opzioni.SistemaCase) + ' ';
        a << QStringLiteral("-c") << QString::number(opzioni.SistemaCase);
    }

    if (opzioni.Eliocentrico) {
        c.Elio = QStringLiteral("-h");
        a << QStringLiteral("-h");
    }
    return c;
}

void AbbreviaNomi(TipoTema& tema) {
    // The first character is counted in UTF-8, so a multi-byte first letter stays whole.
    tema.Nome = utf8Left(tema.Nome.trimmed(), 1) + ".";
    tema.City = utf8Left(tema.City.trimmed(), 1) + ".";
}

AvvioAstrolog AvviaAstrolog(TipoTema& tema, const OpzioniAstrolog& opzioni,
                            const QString& percorsoAstrolog, const QString& cartella) {
    AvvioAstrolog r;
    // A refusal returns before any start, with rifiutato set and the built command kept in r.
    r.comando = ComponiComando(tema, opzioni);
    if (r.comando.SideraleRifiutato) {
        r.rifiutato = true;
        return r;
    }
    const QString program = percorsoAstrolog.trimmed();
    r.esito = startProgram(program, r.comando.Argomenti, cartella);
    // Only an invalid call is retried; any other failure is returned as it is. The rebuild is
    // needed because AbbreviaNomi changed the chart. On the Vek side, OraL is already in range
    // from the first build, so no second day step happens.
    if (r.esito.error == errInvalidCall) {
        AbbreviaNomi(tema);
        r.comando = ComponiComando(tema, opzioni);
        r.esito = startProgram(program, r.comando.Argomenti, cartella);
        r.ritentato = true;
    }
    return r;
}

QString MessaggioSideraleRifiutato() {
    return QStringLiteral("Siderale Non default: scrivere un numero (es. 2,5).") + CrLf;
}

QString MessaggioAvvioFallito(const QString& percorsoAstrolog, const ProcessStart& esito) {
    QString reason = esito.errorText();
    if (!esito.detail.isEmpty()) reason += QStringLiteral(": ") + esito.detail;
    return QStringLiteral("Impossibile avviare Astrolog:") + CrLf + percorsoAstrolog.trimmed() +
           CrLf + QStringLiteral("(") + reason + QStringLiteral(")") + CrLf +
           QStringLiteral("Controllare il percorso in \"Default  Selvane\".") + CrLf;
}

void ControllaSideraleUtente(const OpzioniAstrolog& opzioni) {
    // Thrown with no title: the caller supplies its own.
    if (opzioni.Zodiaco == 5 && !LeggiSideraleUtente(opzioni.SideraleUtente))
        throw CasellaRifiutata(CasellaAstrolog::Siderale, MessaggioSideraleRifiutato().toStdString());
}

namespace {

const QString InfoImpossibile = QStringLiteral("Salvataggio Info Impossibile");

// Every info refusal shares TitoloSalvaInfo and the information icon.
[[noreturn]] void rifiutaInfo(CasellaNascita casella, const QString& testo) {
    throw CasellaRifiutata(casella, testo.toStdString(), TitoloSalvaInfo, Rifiuto::Icona::Informativo);
}

// The box in the user's words: "Il campo Giorno non contiene ...".
[[noreturn]] void infoIlleggibile(CasellaNascita casella, const char* nome) {
    rifiutaInfo(casella, QStringLiteral("Il campo ") + QString::fromUtf8(nome) +
                             QStringLiteral(" non contiene un numero valido.") + CrLf + InfoImpossibile + CrLf);
}

}  // namespace

// Only the first unreadable box is reported, in the order day, month, year, hour, minutes. The
// month range and the summer time are checked only after all five read.
void ControllaCaselleInfo(const CaselleInfo& caselle) {
    if (!eIntero(QString::fromStdString(caselle.data.giorno).trimmed(), false))
        infoIlleggibile(CasellaNascita::Giorno, "Giorno");
    const std::optional<double> mese = letturaLocale(QString::fromStdString(caselle.data.mese));
    if (!mese) infoIlleggibile(CasellaNascita::Mese, "Mese");
    if (!eIntero(QString::fromStdString(caselle.data.anno).trimmed(), true))
        infoIlleggibile(CasellaNascita::Anno, "Anno");
    if (!letturaLocale(caselle.Ora)) infoIlleggibile(CasellaNascita::Ora, "Ora");
    if (!letturaLocale(caselle.Minuti)) infoIlleggibile(CasellaNascita::Minuti, "Minuti");
    // Rounded half to even: 12.5 gives 12 and passes; 0.4 gives 0 and is refused.
    const double m = roundHalfEven(*mese);
    if (m < 1 || m > 12)
        rifiutaInfo(CasellaNascita::Mese,
                    QStringLiteral("Il Mese deve essere compreso tra 1 e 12.") + CrLf + InfoImpossibile + CrLf);
    const double oreEstive = leadingNumber(caselle.OreEstive.toStdString());
    const double minutiEstivi = leadingNumber(caselle.MinutiEstivi.toStdString());
    // Only 0 or 1 hour with 0 minutes passes; 2 hours, or 1 hour and 30 minutes, are refused under
    // the summer-hours box.
    if ((oreEstive != 0 && oreEstive != 1) || minutiEstivi != 0)
        rifiutaInfo(CasellaNascita::OreEstive,
                    QStringLiteral("Ora Estiva con minuti.") + CrLf + QStringLiteral("Oppure Ore Estive > 1") + CrLf +
                        InfoImpossibile + CrLf + Trattini + CrLf +
                        QStringLiteral("Sorry: Not possible this Save Info :-(") + CrLf);
}

QStringList ComponiInfoAstrolog(const CaselleInfo& caselle, const ComandoAstrolog& comando) {
    // The check runs again so that the dereferences below act only on values known to read. A
    // refusal gives an empty list instead of throwing.
    try {
        ControllaCaselleInfo(caselle);
    } catch (const CasellaRifiutata<CasellaNascita>&) {
        return {};
    }
    const double mese = roundHalfEven(*letturaLocale(QString::fromStdString(caselle.data.mese)));
    const double h = *letturaLocale(caselle.Ora);
    const double m = *letturaLocale(caselle.Minuti);
    const double oreEstive = leadingNumber(caselle.OreEstive.toStdString());

    QString riga2 = QStringLiteral("/qb ");
    // The check keeps the month between 1 and 12, so the index stays between 0 and 11.
    riga2 += QString::fromLatin1(Mesi[static_cast<int>(mese) - 1]) + ' ';
    riga2 += QString::fromStdString(caselle.data.giorno).trimmed() + ' ';
    riga2 += QString::fromStdString(caselle.data.anno).trimmed() + ' ';
    // A 12-hour clock: 14 gives "2:" and pm, 0 gives "0:" and am, 12 gives "0:" and pm.
    riga2 += testoNumero(h < 12 ? h : h - 12) + ':';
    riga2 += (m < 10 ? QStringLiteral("0") : QString()) + testoNumero(roundHalfEven(m));
    riga2 += h < 12 ? QStringLiteral("am") : QStringLiteral("pm");
    riga2 += ' ';
    // The check allows only 0 or 1, so 1 gives DT.
    riga2 += oreEstive == 0 ? QStringLiteral("ST") : QStringLiteral("DT");
    riga2 += ' ';
    // Two blanks follow the zone; ValoreLuogo brings its own trailing blank.
    riga2 += comando.ValoreZona + ' ' + ' ';
    riga2 += comando.ValoreLuogo;

    // The name and the city stay on their line whatever they hold.
    QString nome = comando.NomeArgomento, city = comando.CittaArgomento;
    // CR and LF become blanks, so a name with a line break cannot split the "/zi" line.
    for (QString* t : {&nome, &city}) {
        t->replace('\r', ' ');
        t->replace('\n', ' ');
    }
    const QString riga3 = QStringLiteral("/zi \"") + nome + QStringLiteral("\" \"") + city +
                          QStringLiteral("\" ");
    return {QStringLiteral("@0102 ;Astrolog chart info."), riga2, riga3};
}

QByteArray TestoFileInfo(const QStringList& righe) {
    QString testo;
    for (const QString& riga : righe) testo += riga + CrLf;
    // CR LF follows every line, the last one included.
    return toWindows1252(testo);
}

bool ScriviFileInfo(const QString& path, const QStringList& righe, QString* errore) {
    try {
        writeFileReplacing(path, TestoFileInfo(righe));
    } catch (const FileError& e) {
        // The reason is returned only when the caller gives a place for it; false is returned
        // either way.
        if (errore) *errore = QString::fromStdString(e.what());
        return false;
    }
    return true;
}

}  // namespace orvandi
