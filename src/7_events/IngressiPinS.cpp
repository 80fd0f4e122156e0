#include "7_events/IngressiPinS.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "1_calc/Primitive.h"
#include "1_calc/Tema.h"
#include "7_events/JDdaTema.h"
#include "7_events/RicercheRitorni.h"
#include "3_shared/StatoAvvio.h"
#include "3_shared/SuffissoNomeTema.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

const char* const TitoloLoopInfinito = "Vek - Loop Infinito";

std::string MessaggioLoopInfinito() {
    return " ENTRATO IN UN LOOP SENZA FINE \r\n\r\n Ripetere Ingressi nei Segni con altri valori di partenza  ";
}

std::int16_t CodiceCorpoIngressi(int indiceLista) {
    int codice = indiceLista + 1;
    if (codice > 2) codice += 1;
    return static_cast<std::int16_t>(codice);
}

double PeriodoPianeta(std::int16_t codice) {
    static constexpr double periodi[] = {88.0,       224.7,   0,       687.0,     4331.865,
                                         10760.265,  30684.6525, 60193.2, 90472.425, 6574.5};
    return codice >= 1 && codice <= 10 ? periodi[codice - 1] : 0;
}

double CicloGeocentrico(std::int16_t codice) {
    const double periodo = PeriodoPianeta(codice);
    return periodo == 0 ? 0 : std::max(periodo, AnnoGeocentrico);
}

double LonPianeta(const TipoPosizioni& blocco, std::int16_t codice, std::int16_t svolta) {
    if (codice < 1 || codice > 10 || codice == 3 || (svolta != 0 && svolta != 1)) return 0;
    // Records: 1 Sun, 2 Moon, 3 Mercury, 4 Venus, 5 Mars ... 10 Pluto, 11 node.
    const double lon = blocco.Corpi(static_cast<std::size_t>(codice < 3 ? codice + 2 : codice + 1)).Longitudine;
    return svolta == 1 && lon < 60 ? lon + 360 : lon;
}

double PassoScansione(double jda, double jdc, double passoPrima, bool avanti) {
    // Centred on point a a scan keeps the step before; the first one, with
    // none yet, takes 1,3 days.
    if (jda == jdc) return passoPrima == 0 ? 1.3 : passoPrima;
    const bool versoA = avanti ? jda > jdc : jda < jdc;
    return versoA ? std::max(std::fabs(jdc - jda) / 6.1, 1.0) : 1.3;
}

namespace {

// A station's moment: the dichotomy's result stands when the body is short
// of it half a minute on either side; the golden-section search closes its
// ends to about a second (days).
constexpr double MezzoMinuto = 30.0 / 86400;
constexpr double PrecisioneStazione = 1e-5;

const char* const CodaMessaggi =
    "\r\n\r\n Trascrivere i dati di Input \r\n Uscire dal programma \r\n Esaminare il sorgente. \r\n Auguri... ";

// An ending without a result (with its message, or silent when empty).
struct FineRicerca {
    std::string titolo;
    std::string testo;
};

FineRicerca loopInfinito() { return {TitoloLoopInfinito, MessaggioLoopInfinito()}; }

// A point of the secant: its Julian day with its chart record and block.
struct Punto {
    double jd = 0;
    TipoTema tema;
    TipoPosizioni pos;
};

// A logged row with its place in the table.
struct Riga : TipoPinS {
    std::string segnalibro;
};

// What a round of scan and classification leads to.
struct EsitoGiro {
    enum class Dopo { Secante, Scansione, Stazione } dopo = Dopo::Secante;
    double jdc = 0;                 // the next scan's centre
    std::vector<Riga> righe;    // the log, for the station
    std::size_t riga = 0;           // index of the first receding row
};

class Ricerca {
public:
    Ricerca(const DatiIngressi& dati, Recordset& rs, UsciteIngressi& uscite)
        : codice_(dati.codice), bersaglio_(dati.bersaglio), jd0_(dati.jdPartenza), rs_(rs), uscite_(uscite),
          natale_(vek.Tema) {}

    RisultatoIngressi esegui() {
        try {
            if (auto jd = preparazione()) return successo(*jd, false);
            if (auto jd = approccio()) return successo(*jd, false);
            double jdc = 0;
            bool scansione = false;
            for (;;) {
                if (!scansione) {
                    if (auto jd = secante(jdc)) return successo(*jd, false);
                    scansione = true;
                    continue;
                }
                EsitoGiro giro = giroDiScansione(jdc);
                switch (giro.dopo) {
                case EsitoGiro::Dopo::Secante: scansione = false; break;
                case EsitoGiro::Dopo::Scansione: jdc = giro.jdc; break;
                case EsitoGiro::Dopo::Stazione:
                    // The mean node goes steadily backward and never turns: a
                    // station of it is an artefact of the log, not a moment.
                    if (codice_ == CodiceNodo) throw loopInfinito();
                    return successo(stazione(giro.righe, giro.riga), true);
                }
            }
        } catch (const FineRicerca& fine) {
            RisultatoIngressi r;
            r.bersaglio = bersaglio_;
            r.valutazioni = valutazioni_;
            r.titolo = fine.titolo;
            r.testo = fine.testo;
            return r;
        }
    }

private:
    // One evaluation of the body at jd on a chart record and its block: the
    // record's Day and OraL describe jd afterwards.
    double valuta(double jd, TipoTema& tema, TipoPosizioni& pos) {
        if (valutazioni_ >= MassimoValutazioni) throw loopInfinito();
        ++valutazioni_;
        PosizioneCorpo(jd, tema, case_, pos, 0, codice_);
        return LonPianeta(pos, codice_, svolta_);
    }
    double valuta(Punto& p) { return valuta(p.jd, p.tema, p.pos); }
    double valutaCorrente(double jd) { return valuta(jd, vek.TemaX, vek.PosCorrente); }
    double lon(const TipoPosizioni& pos) const { return LonPianeta(pos, codice_, svolta_); }

    void logga(double jd, double lon) {
        lavoro_.Ges = jd;
        lavoro_.Les = lon;
        AggiungiPinS(rs_, lavoro_);
    }

    // Preparation: the start logged, the first estimate from the period.
    std::optional<double> preparazione() {
        vek.TemaX = vek.Tema;
        vek.PosCorrente = vek.PosTema;
        a_ = Punto{jd0_, natale_, vek.PosTema};
        double l0 = valuta(a_);
        if ((l0 > 330 && bersaglio_ < 60) || (l0 < 60 && bersaglio_ > 330)) {
            // The body and the target on the two sides of 0 Aries: the search
            // reads the longitudes unwrapped from the start, as it would once
            // a scan had logged the crossing. The way to the target is then
            // the short one across 0, and the first estimate goes a few
            // degrees' time toward it rather than almost a whole round back.
            svolta_ = 1;
            if (bersaglio_ < 60) bersaglio_ += 360;
            l0 = lon(a_.pos);
        }
        logga(jd0_, l0);
        d0_ = std::fabs(bersaglio_ - l0);
        // Already there: the start is the moment sought.
        if (d0_ <= 1e-11) return jd0_;
        b_ = Punto{jd0_ + (bersaglio_ - l0) * PeriodoPianeta(codice_) / 360, natale_, vek.PosTema};
        return std::nullopt;
    }

    // Approach: the estimate is pulled back toward the start while it is
    // farther from the target than the start was.
    std::optional<double> approccio() {
        for (;;) {
            const double lb = valutaStima();
            if (std::fabs(bersaglio_ - lb) <= d0_) break;
            b_.jd = (jd0_ + b_.jd) / 2;
            if (std::fabs(b_.jd - jd0_) <= 2.0) {
                // The halved estimate is evaluated before the secant uses it.
                valutaStima();
                break;
            }
        }
        if (std::fabs(bersaglio_ - lon(b_.pos)) <= 1e-11) return b_.jd;
        return std::nullopt;
    }
    double valutaStima() {
        b_.tema = natale_;
        const double lb = valuta(b_);
        logga(b_.jd, lb);
        uscite_.Scrivi(CasellaIngressi::Text3, b_.jd);
        return lb;
    }

    // Secant on the Julian day. A result, or the diverging estimate for
    // the scan in jdc.
    std::optional<double> secante(double& jdc) {
        visite_ = 0;
        double d = std::fabs(bersaglio_ - lon(b_.pos));
        for (;;) {
            const double la = lon(a_.pos);
            const double lb = lon(b_.pos);
            const double delta = lb - la;
            if (delta == 0)
                throw FineRicerca{"Vek - Divisione per zero",
                                  "DIVISIONE PER 0 nella iterazione Secante. \r\nCambiare i valori di Input. \r\n"
                                  "Scegliere un JD più vicino o/e  aggiungere/togliere  una\r\n"
                                  "quantità piccolissima al Bersaglio"};
            jdc = b_.jd - (lb - bersaglio_) * (b_.jd - a_.jd) / delta;
            uscite_.Scrivi(CasellaIngressi::Text4, lon(vek.PosCorrente));
            uscite_.Scrivi(CasellaIngressi::Text5, jdc);
            if (jdc == b_.jd) {
                // The estimate no longer moves: a result only with the body
                // at the target.
                const double scarto = Riduci360(lb - bersaglio_, 1);
                if (std::min(scarto, 360 - scarto) <= 1e-6) return jdc;
                throw loopInfinito();
            }
            const double lc = valutaCorrente(jdc);
            std::int16_t stop = 0;
            CercaPinS(rs_, jdc, lc, lavoro_, visite_, stop);
            if (stop != 0) throw loopInfinito();
            const double dc = std::fabs(bersaglio_ - lc);
            if (dc > d) return std::nullopt;
            d = dc;
            a_ = std::move(b_);
            b_ = Punto{jdc, vek.TemaX, vek.PosCorrente};
        }
    }

    // A round: a scan around jdc, the unwrap, a bracket, the classification
    // and the first receding row.
    EsitoGiro giroDiScansione(double jdc) {
        const long righeAllInizio = rs_.RecordCount();
        scansione(jdc);
        std::vector<Riga> righe = svolta();
        EsitoGiro esito;
        if (parentesi(righe)) {
            esito.dopo = EsitoGiro::Dopo::Secante;
        } else {
            classificazione(righe);
            esito = rigaDiSvolta(std::move(righe));
        }
        // A round that logged nothing would repeat itself without end.
        if (esito.dopo != EsitoGiro::Dopo::Stazione && rs_.RecordCount() == righeAllInizio) throw loopInfinito();
        return esito;
    }

    // The scan: six days after jdc and at least six before it, the days already
    // logged passed over.
    void scansione(double jdc) {
        visite_ = 0;
        passo_ = PassoScansione(a_.jd, jdc, passo_, true);
        for (int k = 1; k <= 6; ++k) scansiona(jdc + k * passo_);
        passo_ = PassoScansione(a_.jd, jdc, passo_, false);
        for (int k = 1;; ++k) {
            const double jd = jdc - k * passo_;
            scansiona(jd);
            if (k >= 6 && jd < a_.jd) break;
        }
    }
    void scansiona(double jd) {
        if (PresentePinS(rs_, jd)) return;
        const double l = valutaCorrente(jd);
        uscite_.Scrivi(CasellaIngressi::Text5, jd);
        std::int16_t stop = 0;
        CercaPinS(rs_, jd, l, lavoro_, visite_, stop);
        if (stop != 0) throw loopInfinito();
    }

    // The unwrap: rows below 60 right after a row above 330 carry 360 more (the body
    // went forward across 0); from then on the target below 60 too, and
    // every longitude read. The log in index order, as the pass leaves it.
    std::vector<Riga> svolta() {
        std::vector<Riga> righe;
        righe.reserve(static_cast<std::size_t>(rs_.RecordCount()));
        for (rs_.MoveFirst(); !rs_.Eof(); rs_.MoveNext()) {
            Riga riga;
            LeggiPinS(rs_, riga);
            riga.segnalibro = rs_.Bookmark();
            if (!righe.empty() && righe.back().Les > 330 && riga.Les < 60) {
                riga.Les += 360;
                rs_.Edit();
                rs_.SetField("Les", riga.Les);
                rs_.Update();
                svolta_ = 1;
                if (bersaglio_ < 60) bersaglio_ += 360;
            }
            righe.push_back(riga);
        }
        return righe;
    }

    // A bracket: two neighbouring rows on either side of the target restart the
    // secant between them.
    bool parentesi(const std::vector<Riga>& righe) {
        for (std::size_t i = 1; i < righe.size(); ++i) {
            const TipoPinS& p = righe[i - 1];
            const TipoPinS& q = righe[i];
            if ((p.Les < bersaglio_ && bersaglio_ < q.Les) || (q.Les < bersaglio_ && bersaglio_ < p.Les)) {
                a_.jd = p.Ges;
                valuta(a_);
                b_.jd = q.Ges;
                valuta(b_);
                return true;
            }
        }
        return false;
    }

    // The classification: motion and convergence of every row against the one before,
    // written back into the table.
    void classificazione(std::vector<Riga>& righe) {
        if (righe.empty()) return;
        double dp = std::fabs(bersaglio_ - righe.front().Les);
        for (std::size_t i = 1; i < righe.size(); ++i) {
            const Riga& p = righe[i - 1];
            Riga& q = righe[i];
            if (q.Les == p.Les)
                throw FineRicerca{"Vek - Pianeta NON diretto e NON retrogrado",
                                  std::string(" ERRORE sub IngressiPinS  blocco OO ") + CodaMessaggi};
            const std::int16_t mv = q.Les > p.Les ? 1 : 2;
            const double dq = std::fabs(bersaglio_ - q.Les);
            if (dq == dp)
                throw FineRicerca{"Vek - La funziome NON converge e NON divege",
                                  std::string(" ERRORE sub IngressiPinS  blocco OO ") + CodaMessaggi};
            const std::int16_t cvg = dq < dp ? 1 : 2;
            dp = dq;
            // A row that keeps its codes needs no writing.
            if (mv == q.Mv && cvg == q.Cvg) continue;
            q.Mv = mv;
            q.Cvg = cvg;
            rs_.SetBookmark(q.segnalibro);
            rs_.Edit();
            rs_.SetField("Ges", q.Ges);
            rs_.SetField("Cvg", static_cast<long long>(q.Cvg));
            rs_.SetField("Les", q.Les);
            rs_.SetField("Mv", static_cast<long long>(q.Mv));
            rs_.Update();
        }
    }

    // The turning row: the first row farther from the target than the one before it.
    EsitoGiro rigaDiSvolta(std::vector<Riga> righe) {
        EsitoGiro esito;
        std::size_t iq = 1;
        while (iq < righe.size() && righe[iq].Cvg != 2) ++iq;
        if (iq >= righe.size()) {
            esito.dopo = EsitoGiro::Dopo::Secante;
            return esito;
        }
        const TipoPinS& p = righe[iq - 1];
        const TipoPinS& q = righe[iq];
        esito.dopo = EsitoGiro::Dopo::Scansione;
        if (iq + 1 < 6) {
            // Near the start of the log: the midpoint, logged with q's codes.
            esito.jdc = (p.Ges + q.Ges) / 2;
            const double l = valutaCorrente(esito.jdc);
            lavoro_.Mv = q.Mv;
            lavoro_.Cvg = q.Cvg;
            logga(esito.jdc, l);
        } else if (righe.size() - iq < 6) {
            // Near the end of the log: scan on from its last day.
            esito.jdc = righe.back().Ges;
        } else {
            esito.dopo = EsitoGiro::Dopo::Stazione;
            esito.riga = iq;
            esito.righe = std::move(righe);
        }
        return esito;
    }

    // The station: the body turns before the target: the extremum of its longitude
    // between the rows four before and five after the last approaching one.
    double stazione(const std::vector<Riga>& righe, std::size_t iq) {
        const TipoPinS& p = righe[iq - 1];
        const TipoPinS& q = righe[iq];
        if (p.Mv == 2)
            uscite_.Stazione("DIRETTO", "MINIMO");
        else if (p.Mv == 1)
            uscite_.Stazione("RETROGRADO", "MASSIMO");
        else
            uscite_.Stazione("", "");
        const bool massimo = q.Mv == 2;
        double jds = p.Ges, ls = p.Les;
        double jda = righe[iq - 5].Ges, la = righe[iq - 5].Les;
        double jdb = righe[iq + 4].Ges, lb = righe[iq + 4].Les;
        int c1 = 0, c2 = 0;
        Punto m1{0, natale_, vek.PosTema}, m2{0, natale_, vek.PosTema};
        std::optional<double> jd1, jd2;
        double l1 = 0, l2 = 0;
        do {
            m1.jd = (jda + jds) / 2;
            m2.jd = (jdb + jds) / 2;
            uscite_.Scrivi(CasellaIngressi::Text7, c1);
            uscite_.Scrivi(CasellaIngressi::Text3, jda);
            uscite_.Scrivi(CasellaIngressi::Text8, c2);
            uscite_.Scrivi(CasellaIngressi::Text6, jdb);
            uscite_.Scrivi(CasellaIngressi::Text5, jds);
            uscite_.Scrivi(CasellaIngressi::Text4, ls);
            if (jd1 != m1.jd) {
                l1 = valuta(m1);
                jd1 = m1.jd;
            }
            if (jd2 != m2.jd) {
                l2 = valuta(m2);
                jd2 = m2.jd;
            }
            if (l1 == l2)
                throw FineRicerca{massimo ? "Vek - Errore DIC2" : "Vek - Errore DIC1",
                                  std::string(" ERRORE sub IngressiPinS  blocco iterazione Dicotomica ") +
                                      CodaMessaggi};
            bool mosso = false;
            if (massimo) {
                if (l1 < l2 && l2 > ls) {
                    jds = m2.jd, ls = l2, mosso = true;
                } else if (l1 > l2 && l1 > ls) {
                    jds = m1.jd, ls = l1, mosso = true;
                }
            } else {
                if (l1 < l2 && l1 < ls) {
                    jds = m1.jd, ls = l1, mosso = true;
                } else if (l1 > l2 && l2 < ls) {
                    jds = m2.jd, ls = l2, mosso = true;
                }
            }
            if (!mosso) {
                // The centre stays: the ends come in where they are beaten.
                if (massimo ? l1 > la : l1 < la) {
                    jda = m1.jd, la = l1, c1 = 0;
                } else {
                    ++c1;
                }
                if (massimo ? l2 > lb : l2 < lb) {
                    jdb = m2.jd, lb = l2, c2 = 0;
                } else {
                    ++c2;
                }
            }
        } while ((std::fabs(ls - la) > 1e-11 || std::fabs(ls - lb) > 1e-11 || std::fabs(la - lb) > 1e-11) &&
                 (c1 <= 2 || c2 <= 2));
        const Estremo estremo = estremoDellaSvolta(righe, iq, jds, ls, massimo);
        if (estremo.jd != jds) {
            uscite_.Scrivi(CasellaIngressi::Text5, estremo.jd);
            uscite_.Scrivi(CasellaIngressi::Text4, estremo.lon);
        }
        return estremo.jd;
    }

    // The extremum of the turn that the log shows between the last
    // approaching row p and the first receding row q. The dichotomy above
    // finds it as long as its ends are near the turn; when an end lies
    // beyond a whole loop of the body, no midpoint beats either the centre
    // or that end, and the centre never leaves p. So the dichotomy's result
    // is kept only when it lies between the rows around the turn and the
    // body stands short of it half a minute on either side; otherwise the
    // extremum is sought there afresh by a golden-section search. Neither
    // logs its evaluations.
    struct Estremo {
        double jd, lon;
    };
    Estremo estremoDellaSvolta(const std::vector<Riga>& righe, std::size_t iq, double jds, double ls, bool massimo) {
        // Heights: the signed way from p's longitude, turned so that the
        // extremum is a maximum; the 0/360 seam and the unwrap do not count.
        const double segno = massimo ? 1 : -1;
        const double riferimento = righe[iq - 1].Les;
        auto altezza = [&](double l) { return segno * RiduciDifferenza(l - riferimento); };
        Punto m{0, natale_, vek.PosTema};
        double lm = 0;
        auto altezzaA = [&](double jd) {
            m.jd = jd;
            m.tema = natale_;
            lm = valuta(m);
            return altezza(lm);
        };
        // The turn lies between q and the latest row before p that p
        // stands beyond (the row just before p, unless the log is odd).
        const std::size_t ip = iq - 1;
        std::size_t ia = ip;
        while (ia > 0 && !(altezza(righe[ia - 1].Les) < 0)) --ia;
        if (ia == 0 || !(altezza(righe[iq].Les) < 0)) return {jds, ls};
        double sinistra = righe[ia - 1].Ges, destra = righe[iq].Ges;
        Estremo centro{righe[ip].Ges, righe[ip].Les};
        double hc = 0;
        if (sinistra < jds && jds < destra && altezza(ls) >= hc) {
            centro = {jds, ls};
            hc = altezza(ls);
            if (altezzaA(jds - MezzoMinuto) < hc && altezzaA(jds + MezzoMinuto) < hc) return centro;
        }
        // Golden section: the centre stands above both ends, so a maximum
        // stays between them as they close in.
        constexpr double sezione = 0.3819660112501051;
        while (destra - sinistra > PrecisioneStazione) {
            const bool aSinistra = centro.jd - sinistra > destra - centro.jd;
            const double x = aSinistra ? centro.jd - sezione * (centro.jd - sinistra)
                                       : centro.jd + sezione * (destra - centro.jd);
            const double hx = altezzaA(x);
            if (hx > hc) {
                (aSinistra ? destra : sinistra) = centro.jd;
                centro = {x, lm};
                hc = hx;
            } else {
                (aSinistra ? sinistra : destra) = x;
            }
        }
        return centro;
    }

    // Success: the moment found, as the transit slot or the natal record at that
    // moment.
    RisultatoIngressi successo(double jd, bool stazione) {
        // Farther than a whole cycle from the start the body has met the
        // target nearer the start at least once: not the moment sought.
        if (std::fabs(jd - jd0_) > CicloGeocentrico(codice_)) throw loopInfinito();
        TipoTema x = vek.TransitoPresente ? vek.TemaTransito : natale_;
        DataDaJDNelLuogo(x, jd, avvio.PercorsoDB.toStdString());
        SuffissoNomeTema(x.Nome, " Tra", 25);
        vek.TemaX = x;
        RisultatoIngressi r;
        r.trovato = true;
        r.stazione = stazione;
        r.jd = jd;
        r.bersaglio = bersaglio_;
        r.valutazioni = valutazioni_;
        return r;
    }

    const std::int16_t codice_;
    double bersaglio_;
    const double jd0_;
    Recordset& rs_;
    UsciteIngressi& uscite_;
    const TipoTema natale_;
    TipoCase case_;  // never filled: only the body is computed
    Punto a_, b_;
    double d0_ = 0;
    double passo_ = 0;
    std::int16_t svolta_ = 0;
    std::int16_t visite_ = 0;
    TipoPinS lavoro_;
    int valutazioni_ = 0;
};

}  // namespace

RisultatoIngressi IngressiPinS(const DatiIngressi& dati, TabellaPinS& tabella, UsciteIngressi& uscite) {
    RisultatoIngressi r;
    {
        Ricerca ricerca(dati, tabella.rs(), uscite);
        r = ricerca.esegui();
    }
    tabella.Chiudi();
    return r;
}

}  // namespace orvandi
