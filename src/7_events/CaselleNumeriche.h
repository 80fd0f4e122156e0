#pragma once
// How the search and tool windows read the numbers typed in their boxes,
// as plain functions: the locale reading (decimal comma), the repair of the
// tool windows (an empty box becomes "0" and the group is read again) and
// the check of a date and clock time (DataOraValida.h). A box that holds
// no number, or a date its month lacks, throws the one kind of a refused
// box (CasellaRifiutata.h, without a title: the window gives its own) of
// the tool's enumeration of its boxes, whose nomeCasella gives the name a
// message quotes; nothing is computed in its place. The Julian-day sum,
// which runs at every key, tells a box once, when it stops reading.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "1_calc/CasellaRifiutata.h"
#include "1_calc/DataOraValida.h"

namespace orvandi {

// Places to which these windows show a computed value (roundedNumber): a
// Julian day to a tenth of a second of time, an angle in degrees to a few
// thousandths of an arc second. The value the window keeps is not rounded.
constexpr int DecimaliJD = 6;
constexpr int DecimaliGradi = 6;

// A box that is empty or holds only blanks (spaces, tabs).
bool CasellaVuota(std::string_view testo);

// The number in a box, with the decimal comma; an empty (or blank) box
// reads as 0 when vuotaZero. No value when the text is no number.
std::optional<double> LeggiNumero(std::string_view testo, bool vuotaZero);

// The same for a box that must hold a number: CasellaRifiutata::senzaNumero
// of the box otherwise.
template <typename Casella>
double LeggiCasella(Casella casella, std::string_view testo, bool vuotaZero) {
    const std::optional<double> v = LeggiNumero(testo, vuotaZero);
    if (!v) throw CasellaRifiutata<Casella>::senzaNumero(casella, std::string(testo));
    return *v;
}

// A moment (a Julian day and clock time of a chart record) that the box
// gave, refused when it leaves the program's years (controllaMomento).
template <typename Casella>
void ControllaMomentoCasella(Casella casella, double giorno, double ora) {
    if (const std::optional<DataOraNonValida> d = controllaMomento(giorno, ora))
        throw CasellaRifiutata(casella, d->motivo);
}

// The date of a tool's day, month and year boxes, read as the numbers g, m
// and a, checked as DataOraValida.h checks it: CasellaRifiutata of the box
// at fault, with the reason, when the date is none.
template <typename Casella>
void ControllaDataCaselle(Casella giorno, Casella mese, Casella anno, double g, double m, double a) {
    const std::optional<DataOraNonValida> d = controllaData(g, m, a);
    if (!d) return;
    throw CasellaRifiutata(d->campo == CampoDataOra::Mese ? mese : d->campo == CampoDataOra::Anno ? anno : giorno,
                           d->motivo);
}
// The same for a clock time of hours, minutes and, when the tool has a box
// for them, seconds.
template <typename Casella>
void ControllaOraCaselle(Casella ore, Casella minuti, std::optional<Casella> secondi, double h, double mi,
                         double s) {
    const std::optional<DataOraNonValida> d = controllaOra(h, mi, secondi ? s : 0);
    if (!d) return;
    throw CasellaRifiutata(d->campo == CampoDataOra::Minuti    ? minuti
                           : d->campo == CampoDataOra::Secondi ? secondi.value_or(minuti)
                                                               : ore,
                           d->motivo);
}

// One box of a group read together.
template <typename Casella>
struct CasellaGruppo {
    Casella casella;
    std::string testo;  // the box's text; the repair may change it
};

struct LetturaGruppo {
    std::vector<double> valori;  // one per box
    bool riparato = false;       // the repair ran on this group
};

// The group's texts read once: their values, or the first box that holds
// no number.
struct LetturaTesti {
    std::vector<double> valori;
    std::optional<std::size_t> illeggibile;
};
LetturaTesti LeggiTesti(const std::vector<std::string_view>& testi);
// Every empty (or blank) text becomes "0".
void RiparaVuote(std::string& testo);

// Reads a group of boxes. When a box holds no number, every empty (or
// blank) box of the group becomes "0" and the group is read again; a box
// that holds text which is no number stays as it is and is refused
// (CasellaRifiutata::senzaNumero), the repair kept in `caselle`. With
// `ripara` the repair runs before the first reading (a click whose earlier
// group was repaired repairs every later group).
template <typename Casella>
LetturaGruppo LeggiGruppo(std::vector<CasellaGruppo<Casella>>& caselle, bool ripara = false) {
    LetturaGruppo esito;
    const auto riparaTutte = [&] {
        for (CasellaGruppo<Casella>& c : caselle) RiparaVuote(c.testo);
        esito.riparato = true;
    };
    if (ripara) riparaTutte();
    for (;;) {
        std::vector<std::string_view> testi;
        for (const CasellaGruppo<Casella>& c : caselle) testi.push_back(c.testo);
        LetturaTesti l = LeggiTesti(testi);
        esito.valori = std::move(l.valori);
        if (!l.illeggibile) return esito;
        if (esito.riparato) {
            const CasellaGruppo<Casella>& c = caselle[*l.illeggibile];
            throw CasellaRifiutata<Casella>::senzaNumero(c.casella, c.testo);
        }
        riparaTutte();
    }
}

// LeggiGruppo on texts the caller holds: each box's text takes its repair,
// also when the group is refused.
template <typename Casella>
struct CasellaDi {
    Casella casella;
    std::string* testo;
};
template <typename Casella>
LetturaGruppo LeggiCaselle(std::initializer_list<CasellaDi<Casella>> caselle) {
    std::vector<CasellaGruppo<Casella>> gruppo;
    for (const CasellaDi<Casella>& c : caselle) gruppo.push_back({c.casella, *c.testo});
    const auto riporta = [&] {
        std::size_t i = 0;
        for (const CasellaDi<Casella>& c : caselle) *c.testo = gruppo[i++].testo;
    };
    try {
        const LetturaGruppo l = LeggiGruppo(gruppo);
        riporta();
        return l;
    } catch (const CasellaRifiutata<Casella>&) {
        riporta();
        throw;
    }
}

}  // namespace orvandi
