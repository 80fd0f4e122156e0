#include "7_print/PaginaTema.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "3_shared/InformazioniSelvane.h"
#include "1_calc/DataOraValida.h"
#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "1_calc/TempoSiderale.h"
#include "6_output/AspettoInOrbita.h"
#include "6_output/DignitaPlanetarie.h"
#include "6_output/ElementiRuota.h"
#include "2_platform/RecordingCanvas.h"
#include "7_print/GlifiPagina.h"
#include "3_shared/StatoVek.h"
#include "2_platform/Twips.h"

namespace orvandi {

namespace {

// The wheel.
constexpr float Cx = 3700, Cy = 3650;
// The glyphs, rows and columns of the lower half.
constexpr float MisuraGlifo = 220;
constexpr double Riga = 260;
// The right edge of the lower half's boxes and rows, from its origin.
constexpr double Bordo = 10500;

QString qs(const std::string& s) { return QString::fromStdString(s); }

void a(Canvas& c, double x, double y) {
    c.setCurrentX(x);
    c.setCurrentY(y);
}

// The magnitude of a value of degrees (or hours) to the whole second, as
// GMSMostrati shows it: degrees, minutes, seconds.
struct Sessagesimale {
    long long g = 0, p = 0, s = 0;
};
Sessagesimale sessagesimale(double valore) {
    double g = 0, p = 0, s = 0;
    GMSMostrati(std::fabs(valore), 0, g, p, s);
    return {std::llround(g), std::llround(p), std::llround(s)};
}

QString numero(long long n) { return QString::number(n); }

// A whole value with the "00" format: rounded, a half up, two digits at least.
QString dueCifre(double v) { return QStringLiteral("%1").arg(static_cast<long long>(std::floor(v + 0.5)), 2, 10, QChar('0')); }

// The text Print writes for a number of the program (" 5 ", " 2,5 ").
QString testoNumero(float v) { return (v < 0 ? QString() : QStringLiteral(" ")) + qs(generalNumber(v)) + ' '; }

struct Posizione {
    std::string segno;
    double gradi = 0, primi = 0, secondi = 0;
};
Posizione posizione(double lon, std::int16_t arrotonda) {
    Posizione r;
    double gradiDec = 0;
    SegnoGradi(lon, r.segno, r.gradi, r.primi, r.secondi, gradiDec, arrotonda);
    return r;
}
// A longitude with its whole seconds, as SegnoGradiMostrati shows it.
Posizione posizioneAlSecondo(double lon) {
    Posizione r;
    SegnoGradiMostrati(lon, 0, r.segno, r.gradi, r.primi, r.secondi);
    return r;
}

const char* const NomiQualita[] = {"Cardinale", "Fisso", "Mobile"};
const char* const Elementi[] = {"Fuoco", "Terra", "Aria", "Acqua"};
const char* const Totali[] = {"Cardinali ", "Fissi ",     "Mobili ",      "Fuoco ",  "Terra ", "Aria ",
                               "Acqua ",     "Domicilio ", "Esilio ",      "Esaltazione ", "Caduta "};

const char* testoDignita(int codice) {
    switch (codice) {
        case 1: return "Domicilio";
        case 2: return "Esilio";
        case 3: return "Esaltazione";
        case 4: return "Caduta";
        case 11: return "Domicilio D";
        case 12: return "Domicilio N";
        case 21: return "Esilio D";
        case 22: return "Esilio N";
        case 111: return "Dom D + Esa";
        case 211: return "Esilio D + Cad";
        default: return "";
    }
}

// One listed pair of an aspect row: kind k with the later point j (1..14).
struct Coppia {
    int k = 0;
    int j = 0;
};

// The pairs of point i (1..13) with the later points: the wheel's aspects
// of that point, in the same order.
std::vector<Coppia> coppieAspetti(const std::vector<AspettoTraPunti>& aspetti, int i) {
    std::vector<Coppia> coppie;
    for (const AspettoTraPunti& a : aspetti)
        if (a.i == static_cast<std::size_t>(i - 1)) coppie.push_back({a.k, static_cast<int>(a.j) + 1});
    return coppie;
}

QString nomeCoppia(const Coppia& p) {
    return ' ' + qs(trimBlanks(vek.NomiAspetti[static_cast<std::size_t>(p.k)])) + ' ';
}

// Writes an aspect row's pairs from the current position up to `bordo`. A
// row too long is written smaller (text, glyphs and advance together, down
// to two thirds of their size); when even that is too long it ends with
// "..." before the edge.
void scriviCoppie(Canvas& c, const std::vector<Coppia>& coppie, double bordo) {
    const double misura = c.FontSize();
    auto larghezze = [&](double f) {
        std::vector<double> w;
        for (const Coppia& p : coppie)
            w.push_back(c.TextWidth(nomeCoppia(p)) + 2 * MisuraGlifo * f + c.TextWidth(QStringLiteral("  ")));
        return w;
    };
    auto somma = [](const std::vector<double>& w) {
        double s = 0;
        for (double v : w) s += v;
        return s;
    };
    const double spazio = bordo - c.CurrentX();
    double f = 1;
    std::vector<double> w = larghezze(1);
    if (somma(w) > spazio) {
        f = std::max(2.0 / 3.0, spazio / somma(w));
        c.setFontSize(misura * f);
        w = larghezze(f);
    }
    const bool tutte = c.CurrentX() + somma(w) <= bordo;
    const double puntini = c.TextWidth(QStringLiteral("..."));
    for (std::size_t n = 0; n < coppie.size(); ++n) {
        if (!tutte && c.CurrentX() + w[n] + puntini > bordo) {
            c.Print(QStringLiteral("..."), PrintEnd::StayOnLine);
            break;
        }
        c.Print(nomeCoppia(coppie[n]), PrintEnd::StayOnLine);
        const double xp = c.CurrentX();
        const double yp = c.CurrentY();
        GlifoCorpo(c, coppie[n].j, static_cast<float>(MisuraGlifo * f), static_cast<float>(xp), static_cast<float>(yp), 0);
        a(c, xp + 2 * MisuraGlifo * f, yp);
        c.Print(QStringLiteral("  "), PrintEnd::StayOnLine);
    }
    c.setFontSize(misura);
}

// The page's text size for as long as it lives, then the canvas's own.
class TestoPagina {
public:
    explicit TestoPagina(Canvas& c) : c_(c), misura_(c.FontSize()) { c_.setFontSize(MisuraTestoPagina); }
    ~TestoPagina() { c_.setFontSize(misura_); }
    TestoPagina(const TestoPagina&) = delete;
    TestoPagina& operator=(const TestoPagina&) = delete;

private:
    Canvas& c_;
    double misura_;
};

}  // namespace

float RotazioneDi(const TipoPosizioni& pos) { return static_cast<float>(360 - pos.Cuspidi(1).Longitudine); }

DatiPagina FormattaDatiTema(const TipoTema& t) {
    DatiPagina dati;
    const double ut = t.oraUniversale();
    double tsl = std::fmod(TempoSiderale(t.Day, ut, 1) - t.Lon, 24.0);
    if (tsl < 0) tsl += 24;

    // The clock time within its day, and the date of that day. Day is the
    // date at 0 h, but a direction by a fraction of a year carries a part of
    // a day in it: that part goes to the clock with OraL, so date and time
    // name the moment of the Julian day below (DataOraValida.h).
    const DataOraMostrata quando = dataOraMostrata(t.Day, t.OraL, 0);
    dati(1) = numero(static_cast<long long>(quando.giorno)) + '/' + numero(static_cast<long long>(quando.mese)) +
              '/' + numero(static_cast<long long>(quando.anno));
    dati(2) = numero(std::llround(quando.ore)) + ':' + numero(std::llround(quando.minuti)) + ':' +
              numero(std::llround(quando.secondi));
    dati(3) = qs(generalNumber(t.Estiva));

    // The letter carries the direction; the parts are whole and unsigned.
    const QString est = t.Lon < 0 ? QStringLiteral("E") : t.Lon > 0 ? QStringLiteral("O") : QStringLiteral(" ");
    const QString sud = t.Lat < 0 ? QStringLiteral("S") : t.Lat > 0 ? QStringLiteral("N") : QStringLiteral(" ");
    const Sessagesimale lon = sessagesimale(t.Lon * 15);
    dati(4) = numero(lon.g) + est + numero(lon.p) + ' ' + numero(lon.s);
    const Sessagesimale lat = sessagesimale(t.Lat);
    dati(5) = numero(lat.g) + sud + numero(lat.p) + ' ' + numero(lat.s);

    QString zona = qs(generalNumber(std::fabs(t.Fuso))).leftJustified(5, ' ', true);
    if (t.Fuso < 0) zona = ('E' + zona).left(5);
    if (t.Fuso > 0) zona = ('O' + zona).left(5);
    dati(6) = zona;

    double tsH = 0, tsM = 0, tsS = 0;
    OraMostrata(tsl, 0, tsH, tsM, tsS);  // 24 hours are 0
    dati(7) = numero(std::llround(tsH)) + ':' + numero(std::llround(tsM)) + ':' + numero(std::llround(tsS));
    dati(8) = qs(formatNumber(t.Day + ut / 24, "#####,###.##"));
    return dati;
}

Array1<QString, 3> TestiNota(std::int16_t tipoLuna, bool perBitmap) {
    Array1<QString, 3> nota;
    nota(1) = QStringLiteral("Zodiaco Tropico - Case di Placido ");
    if (tipoLuna == 0) {
        nota(2) = perBitmap ? QStringLiteral("       Luna TopoCentrica          ")
                            : QStringLiteral("       Luna TopoCentrica ");
        nota(3) = perBitmap ? QStringLiteral("   Altri Pianeti GeoCentrici") : QStringLiteral("    Altri Pianeti GeoCentrici");
    } else {
        nota(2) = QString(34, ' ');
        nota(3) = perBitmap ? QStringLiteral("    Pianeti GeoCentrici") : QStringLiteral("       Pianeti GeoCentrici");
    }
    return nota;
}

RuotaPagina PreparaRuotaPagina(const TipoTema& tema, const TipoPosizioni& pos, std::int32_t tipoLilith) {
    RuotaPagina r;
    r.CasePagina = CuspidiComplete(tema, pos);
    r.PuntiPagina = PuntiRuotaTema(pos, r.CasePagina, tipoLilith);
    return r;
}

RuotaPagina DisegnaRuotaPagina(Canvas& c, const TipoTema& tema, const TipoPosizioni& pos, const OpzioniPagina& o) {
    RuotaPagina ruota = PreparaRuotaPagina(tema, pos, o.tipoLilith);
    CanvasDrawing disegno(c);

    // The outer ring, a disc of the background colour, and the inner ring,
    // each with its drop shadow.
    c.setFillStyle(vbFSSolid);
    c.setFillColor(c.BackColor());
    c.Circle(Cx, Cy, 3100);
    c.setFillStyle(vbFSTransparent);
    OmbraAnello(c, Cx, Cy, 3100);
    c.Circle(Cx, Cy, 2450);
    OmbraAnello(c, Cx, Cy, 2450);

    // Signs: boundary, marks at 5, 10, 15, 20, 25 degrees, glyph in the
    // middle, all black.
    IngombriRuota ingombri;
    std::array<VbColor, 12> nero{};
    FasciaZodiacale(c, Cx, Cy,
                    {.r1 = 2450, .r2 = 3100, .cerchioInterno = false, .cerchioEsterno = false, .coloriGlifi = nero,
                     .opzioniGlifi = OpzioniGlifoPagina()},
                    o.rotazione, ingombri);

    // Cusps: the four angles long and thick, the Ascendant's arrow and the
    // MC's circle; the house numbers. The glyphs keep clear of all three,
    // and of the MC's line.
    MisureCuspidi misure = CuspidiRuotaEclittica;
    misure.spessoreAngoli = static_cast<int>(roundHalfEven(SpessoreGlifo));
    const AnelloCorpi corpi = CorpiRuotaEclittica();
    TaccheCorpi(c, Cx, Cy, LongitudiniPunti(ruota.PuntiPagina), o.rotazione, corpi, ingombri);
    CuspidiInterne(c, Cx, Cy, misure, ruota.CasePagina, o.rotazione, pos.CaseIndefinite != 0, ingombri);
    const double mc = o.rotazione + ruota.CasePagina(10).Longitudine;
    ingombri.tratti.push_back({.a = PuntoPolare(Cx, Cy, misure.da, mc),
                               .b = PuntoPolare(Cx, Cy, misure.aAngoli, mc),
                               .mezzaLarghezza = mezzaPenna(misure.spessoreAngoli)});

    // Bodies and Lilith: a mark on the inner ring, the glyph stepping inward
    // where glyphs crowd, never into the hub where the house numbers stand
    // (outside the circle through their farthest corners), and turned aside
    // where it would cover another glyph or reach into the hub.
    CorpiSuAnello(c, Cx, Cy, ruota.PuntiPagina, LongitudiniPunti(ruota.PuntiPagina), o.rotazione, corpi,
                  ColoreUnico(0), ingombri);

    if (o.aspetti) LineeAspetti(c, ruota.PuntiPagina);
    return ruota;
}

void DisegnaIntestazione(Canvas& c, const TipoTema& tema, const OpzioniPagina& o, bool perBitmap) {
    a(c, 7050, 200);
    c.Line(7050, 200, 7050 + 3650, 200 + 2700, std::nullopt, LineBox::Box);
    a(c, 7050, 460);
    c.Line(7050, 460, 7050 + 3650, 460);
    a(c, 7100, 240);
    c.Print(o.titolo + QStringLiteral("   -  stampa  ") + o.dataStampa);
    a(c, 7100, 590);
    c.Print(qs(tema.Nome.str()));
    c.setCurrentX(7100);
    c.Print(qs(tema.City.str()) + '\r');

    const DatiPagina d = FormattaDatiTema(tema);
    const QString righe[] = {
        d(1) + QStringLiteral("   ") + d(2) + QStringLiteral("[Estiva]  ") + d(3),
        QString(),
        QStringLiteral(" [Longitudine]  ") + d(4) + QStringLiteral("''"),
        QStringLiteral(" [Latitudine]     ") + d(5) + QStringLiteral("''") + QStringLiteral("[Fuso ]  ") + d(6),
        QString(),
        QStringLiteral(" [TsL]     ") + d(7),
        QStringLiteral(" [JD]      ") + d(8),
    };
    for (const QString& riga : righe) {
        c.setCurrentX(7100);
        c.Print(riga);
    }

    a(c, 7050, 6588);
    c.Line(7050, 6588, 7050 + 3650, 6588 + 900, std::nullopt, LineBox::Box);
    const Array1<QString, 3> nota = TestiNota(o.tipoLuna, perBitmap);
    a(c, 7600, 6750);
    for (std::size_t k = 1; k <= 3; ++k) {
        c.setCurrentX(7600);
        c.Print(nota(k));
    }
}

void DisegnaPosizioni(Canvas& c, const TipoPosizioni& pos, std::int32_t tipoLilith, double x0, double y0) {
    CanvasDrawing disegno(c);
    c.setDrawWidth(1);
    c.Line(x0 - 50, y0 - 20, x0 + Bordo, y0 + 7600, std::nullopt, LineBox::Box);
    c.Line(x0 - 50, y0 - 20, x0 + Bordo, y0 + 240, std::nullopt, LineBox::Box);
    a(c, x0, y0);
    c.Print(QStringLiteral("Longitudini "));
    a(c, x0 + 3250, y0);
    c.Print(QStringLiteral("Domicili"));

    std::array<int, 11> totali{};
    const TipoCorpo& lilith = tipoLilith == 0 ? pos.LunaNeraMedia : pos.LunaNeraVera;
    for (int i = 1; i <= 14; ++i) {
        const double y = y0 + Riga * i;
        a(c, x0, y);
        if (i <= 12) GlifoSimbolo(c, glifoCorpo(i), MisuraGlifo, static_cast<float>(x0), static_cast<float>(y), 0);
        else c.Print(i == 13 ? QStringLiteral("Asc") : QStringLiteral("MC"));

        const double lon = i <= 11 ? pos.Corpi(static_cast<std::size_t>(i)).Longitudine
                           : i == 12 ? lilith.Longitudine
                           : i == 13 ? pos.Cuspidi(1).Longitudine
                                     : pos.Cuspidi(4).Longitudine;
        // The Sun and the Moon with their seconds, the others to the minute.
        const Posizione r = i <= 2 ? posizioneAlSecondo(lon) : posizione(lon, 1);
        QString testo = QStringLiteral("  ") + dueCifre(r.gradi) + QStringLiteral("° ") + dueCifre(r.primi) + '\'';
        testo += i <= 2 ? ' ' + dueCifre(r.secondi) + QStringLiteral("''") : QStringLiteral("    ");
        if (i >= 3 && i <= 11 && pos.Corpi(static_cast<std::size_t>(i)).Retrogrado == VeroVB) testo += 'R';
        if (i == 12) testo += '-';
        a(c, x0 + 286, y);
        c.Print(testo, PrintEnd::StayOnLine);

        GlifoSegno(c, r.segno, MisuraGlifo, static_cast<float>(x0 + 1300), static_cast<float>(y));
        c.Line(x0 + 1650, y0, x0 + 1650, y0 + 7600);

        if (const int q = Qualita(r.segno); q >= 0) {
            a(c, x0 + 1700, y);
            c.Print(NomiQualita[q]);
            ++totali[static_cast<std::size_t>(q)];
        }
        if (const int e = Elemento(r.segno); e >= 0) {
            a(c, x0 + 2600, y);
            c.Print(Elementi[e]);
            ++totali[static_cast<std::size_t>(3 + e)];
        }
        if (i <= NumeroCorpiDignita) {
            const int codice = CodiceDignita(i - 1, r.segno);
            if (const int classe = ClasseDignita(codice); classe >= 0) {
                a(c, x0 + 3250, y);
                c.Print(testoDignita(codice));
                ++totali[static_cast<std::size_t>(7 + classe)];
            }
        }
    }

    c.Line(x0 + 4500, y0 + Riga, x0 + 4500, y0 + 3900);
    for (int j = 1; j <= 11; ++j) {
        if (j == 4 || j == 8) c.Line(x0 + 4500, y0 + Riga * j - 20, x0 + Bordo, y0 + Riga * j - 20);
        a(c, x0 + 4550, y0 + Riga * j);
        c.Print(Totali[j - 1] + QStringLiteral(" ") + numero(totali[static_cast<std::size_t>(j - 1)]));
    }
    c.Line(x0 + 4500, y0 + 3360, x0 + Bordo, y0 + 3360);
}

std::int16_t DisegnaReggenteCuspidiAspetti(Canvas& c, const RuotaPagina& ruota, bool aspetti, double x0,
                                          double y0) {
    CanvasDrawing disegno(c);
    // The rulers of the Ascendant, by day and by night.
    const std::string segnoAsc = posizione(ruota.CasePagina(1).Longitudine, 0).segno;
    a(c, x0 + 4550, y0 + 3380);
    c.Print(QStringLiteral("Reggente dell' Ascendente "));
    a(c, x0 + 4550, y0 + 3640);
    GlifoReggente(c, segnoAsc, 0, MisuraGlifo, 0);
    a(c, x0 + 4814, y0 + 3640);
    c.Print(QStringLiteral("(Diurno) "));
    a(c, x0 + 5500, y0 + 3640);
    GlifoReggente(c, segnoAsc, 1, MisuraGlifo, 0);
    a(c, x0 + 5764, y0 + 3640);
    c.Print(QStringLiteral("(Notturno) "));

    c.Line(x0 + 1650, y0 + 3900, x0 + Bordo, y0 + 3900);

    // The cusps but the Ascendant and the MC, one row each.
    int r = 1;
    for (int n = 1; n <= 12; ++n) {
        if (n == 1 || n == 10) --r;
        a(c, x0, y0 + 3900 + Riga * r);
        if (n != 1 && n != 10) {
            const Posizione p = posizione(ruota.CasePagina(static_cast<std::size_t>(n)).Longitudine, 1);
            c.Print(n == 4 ? QStringLiteral("FC") : n == 7 ? QStringLiteral("Dis") : numero(n), PrintEnd::StayOnLine);
            c.setCurrentX(x0 + 350);
            c.Print(dueCifre(p.gradi) + QStringLiteral("° ") + dueCifre(p.primi) + '\'' + QString(10, ' '),
                    PrintEnd::StayOnLine);
            GlifoSegno(c, p.segno, MisuraGlifo, static_cast<float>(c.CurrentX()), static_cast<float>(c.CurrentY()));
        }
        ++r;
    }

    std::int16_t conta = 0;
    if (aspetti)
        conta = static_cast<std::int16_t>(std::count(vek.SelezioneAspetti.begin(), vek.SelezioneAspetti.end(), true));
    a(c, x0 + 1650, y0 + 3900);
    c.Line(x0 + 1650, y0 + 3900, x0 + Bordo, y0 + 4160, std::nullopt, LineBox::Box);
    a(c, x0 + 1700, y0 + 3922);
    c.Print(QStringLiteral("Aspetti Selezionati (") + testoNumero(conta) + QStringLiteral("), Orbita ") +
            testoNumero(vek.Orbita) + QStringLiteral("°"));

    if (aspetti) {
        const std::vector<AspettoTraPunti> trovati = AspettiTraPunti(ruota.PuntiPagina);
        for (int i = 1; i <= 13; ++i) {
            const double y = y0 + 3944 + Riga * i;
            a(c, x0 + 1700, y);
            GlifoCorpo(c, i, MisuraGlifo, static_cast<float>(x0 + 1700), static_cast<float>(y), 0);
            a(c, x0 + 1986, y);
            scriviCoppie(c, coppieAspetti(trovati, i), x0 + Bordo);
        }
    }

    a(c, x0, y0 + 7700);
    // The product line only: the project has no contact address to print
    // yet, and an empty "email:" line would look like a field left blank.
    c.Print(QStringLiteral(" Selvane - Free Astrological Program Ver. ") + VersioneProgramma());
    return conta;
}

PaginaDisegnata DisegnaPagina(Canvas& c, const TipoTema& tema, const TipoPosizioni& pos, const OpzioniPagina& o) {
    CanvasDrawing disegno(c);
    const TestoPagina testo(c);
    PaginaDisegnata pagina;
    pagina.ruota = DisegnaRuotaPagina(c, tema, pos, o);
    DisegnaIntestazione(c, tema, o, false);
    DisegnaPosizioni(c, pos, o.tipoLilith, PaginaX0, PaginaY0);
    pagina.ContaAspetti = DisegnaReggenteCuspidiAspetti(c, pagina.ruota, o.aspetti, PaginaX0, PaginaY0);
    return pagina;
}

void DisegnaMetaSuperiore(Canvas& c, const TipoTema& tema, const TipoPosizioni& pos, const OpzioniPagina& o) {
    CanvasDrawing disegno(c);
    const TestoPagina testo(c);
    DisegnaRuotaPagina(c, tema, pos, o);
    DisegnaIntestazione(c, tema, o, true);
}

void DisegnaMetaInferiore(Canvas& c, const TipoTema& tema, const TipoPosizioni& pos, const OpzioniPagina& o) {
    CanvasDrawing disegno(c);
    const TestoPagina testo(c);
    DisegnaPosizioni(c, pos, o.tipoLilith, 0, 0);
    DisegnaReggenteCuspidiAspetti(c, PreparaRuotaPagina(tema, pos, o.tipoLilith), o.aspetti, 0, 0);
}

double LarghezzaMetaSuperiore() { return 10800; }
double AltezzaMetaSuperiore() { return 7530; }
double LarghezzaMetaInferiore() { return 10530; }
double AltezzaMetaInferiore() {
    RecordingCanvas misura;
    misura.setFontSize(MisuraTestoPagina);
    return 7700 + 2 * misura.TextHeight() + 30;
}
double LarghezzaPagina() { return 10800; }
double AltezzaPagina() { return PaginaY0 + AltezzaMetaInferiore(); }

}  // namespace orvandi
