#include "6_output/PassoTempo.h"

#include <algorithm>
#include <cmath>

#include "3_shared/Momento.h"
#include "1_calc/DataOraValida.h"
#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "5_birth/RisoluzioneZona.h"

namespace orvandi {

namespace {

struct Momenti {
    double h = 0, m = 0, s = 0;
    float Y = 0, M = 0, D = 0;
};

Momenti dividi(const TipoTema& tema) {
    Momenti t;
    DecimaliInGMS(tema.OraL, t.h, t.m, t.s);
    DataDaGiuliano(tema.Day, t.Y, t.M, t.D);
    return t;
}

}  // namespace

EsitoPasso PassoTempo(TipoTema& tema, std::string_view chiave, double n) {
    Momenti t = dividi(tema);
    if (chiave == "UnSec") t.s += n;
    else if (chiave == "UnMin") t.m += n;
    else if (chiave == "UnOra") t.h += n;
    else if (chiave == "UnDay") {
        // Whole days to the date, the rest of the step to the clock.
        const double giorni = std::trunc(n);
        t.D = static_cast<float>(t.D + giorni);
        t.h += (n - giorni) * 24;
    } else if (chiave == "UnMese") t.M = static_cast<float>(t.M + n);
    else if (chiave == "UnYear") t.Y = static_cast<float>(t.Y + n);
    else return EsitoPasso::AltraChiave;

    // Whole units upward, with their signs.
    double riporto = std::trunc(t.s / 60);
    t.m += riporto;
    t.s -= 60 * riporto;
    riporto = std::trunc(t.m / 60);
    t.h += riporto;
    t.m -= 60 * riporto;
    riporto = std::trunc(t.h / 24);
    t.D = static_cast<float>(t.D + riporto);
    t.h -= 24 * riporto;

    // Remainders into range.
    if (t.s < 0) {
        t.s += 60;
        t.m -= 1;
    }
    if (t.s >= 59.99) {
        t.m += 1;
        t.s = 0;
    }
    if (t.m < 0) {
        t.m += 60;
        t.h -= 1;
    }
    if (t.m >= 59.99) {
        t.h += 1;
        t.m = 0;
    }
    if (t.h < 0) {
        t.h += 24;
        t.D -= 1;
    }
    if (t.h >= 24) {
        t.h -= 24;
        t.D += 1;
    }

    const float anni = static_cast<float>(std::floor((t.M - 1) / 12));
    t.Y += anni;
    t.M -= 12 * anni;

    const double ora = GradiDecimali(t.h, t.m, t.s);
    const double giorno = GiornoGiuliano(t.Y, t.M, t.D);
    // A step that lands outside the years the program computes (also one
    // that overflows the year, the day or the seconds) would come back as
    // another date, or as none: refused, the chart kept as it was.
    if (controllaMomento(giorno, ora) || !std::isfinite(ora)) return EsitoPasso::FuoriCalendario;
    tema.OraL = ora;
    tema.Day = giorno;
    return EsitoPasso::Fatto;
}

EsitoPasso PassoTempoNelLuogo(TipoTema& tema, std::string_view chiave, double n, const std::string& percorsoDB) {
    TipoTema passo = tema;
    const EsitoPasso esito = PassoTempo(passo, chiave, n);
    if (esito != EsitoPasso::Fatto) return esito;
    const bool istante = chiave == "UnSec" || chiave == "UnMin" || chiave == "UnOra";
    if (istante) ZonaEstivaAllIstante(passo, percorsoDB);
    else ZonaEstivaAllOraLocale(passo, percorsoDB);
    // Back into the day after a change of the clock across midnight.
    if (passo.OraL >= 24) {
        passo.OraL -= 24;
        passo.Day += 1;
    } else if (passo.OraL < 0) {
        passo.OraL += 24;
        passo.Day -= 1;
    }
    if (controllaMomento(passo.Day, passo.OraL)) return EsitoPasso::FuoriCalendario;
    tema = passo;
    return EsitoPasso::Fatto;
}

std::string TestoPassoFuoriAnni() {
    return "Il passo porterebbe la data fuori dagli anni che il programma calcola, " + anniCalcolati() +
           ".\r\nIl Tema non è stato spostato.";
}

double LeggiPassi(const std::string& testo) {
    try {
        const double v = parseLocaleNumber(testo);
        if (std::isfinite(v)) return v;
    } catch (const TypeMismatch&) {
    }
    throw CasellaRifiutata(CasellaPasso::Passi, TestoPassoIlleggibile);
}

bool PassoFatto(EsitoPasso esito) {
    switch (esito) {
        case EsitoPasso::Fatto: return true;
        case EsitoPasso::AltraChiave: return false;
        case EsitoPasso::FuoriCalendario: break;
    }
    throw CasellaRifiutata(CasellaPasso::Passi, TestoPassoFuoriAnni(), "Vek - Passo Temporale");
}

std::string numeroPassiDopoFreccia(const std::string& testo, int verso) {
    double n = 0;
    try {
        n = parseLocaleNumber(testo);
    } catch (const TypeMismatch&) {
    }
    return generalNumber(n + verso);
}

std::string TestoQuando(const TipoTema& tema) {
    const Momenti t = dividi(tema);
    // Whole seconds, as the clock shows them; a time that the sum of hours,
    // minutes and seconds stored a hair below a whole second reads as that
    // second (23:59:59 is kept as 58.99999999... seconds), and a hair below
    // a whole minute as that minute, carried into the hours and the date.
    const double secondi = std::floor(t.s + 1e-6);
    if (auto m = formaMomento(t.Y, t.M, t.D, t.h, t.m)) {
        m->secondi += static_cast<std::int64_t>(secondi);
        return testoDataGenerale(*m);
    }
    return generalNumber(t.D) + "-" + generalNumber(t.M) + "-" + generalNumber(t.Y) + " " + generalNumber(t.h) + ":" +
           generalNumber(t.m) + ":" + generalNumber(std::min(secondi, 59.0));
}

}  // namespace orvandi
