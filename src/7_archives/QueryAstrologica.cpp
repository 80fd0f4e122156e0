#include "7_archives/QueryAstrologica.h"

#include <QStringList>
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "3_shared/StatoAvvio.h"
#include "3_shared/ArchivioTemi.h"
#include "1_calc/Case.h"
#include "1_calc/Messages.h"
#include "1_calc/Numbers.h"
#include "1_calc/Tema.h"
#include "6_output/AspettoInOrbita.h"
#include "2_platform/TableName.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

namespace {

bool separatoreA(int a) { return a == SeparatoriA[0] || a == SeparatoriA[1]; }

// A source row as the pass reads it: its rowid and its chart, without the
// comment, which the pass neither needs nor keeps.
struct Riga {
    std::int64_t rowid = 0;
    bool leggibile = false;  // every field but the comment has a value
    TipoTema tema;
};

// The messages of the calculation library that one chart gave, as marks.
enum AvvisoTema : std::uint8_t {
    CaseNonDefinite = 1,  // houses undefined
    LoopCase = 2,         // an iteration of the houses that did not settle
    AltroAvviso = 4,      // any other message
};

std::uint8_t segniDegliAvvisi(const std::vector<CollectedMessage>& messaggi) {
    std::uint8_t segni = 0;
    for (const CollectedMessage& m : messaggi) {
        if (m.beep) continue;
        if (m.text == TestoCaseNonDefinite) segni |= CaseNonDefinite;
        else if (m.text == TestoLoopCase) segni |= LoopCase;
        else segni |= AltroAvviso;
    }
    return segni;
}

// What one source row gave.
struct Esame {
    bool soddisfa = false;
    bool nonEsaminato = false;  // houses undefined, the condition on the houses not tested
    std::uint8_t avvisi = 0;    // AvvisoTema marks
};

// A cusp other than the four angles (cusp 1 to 12).
bool cuspideIntermedia(int casa) { return casa % 3 != 1; }

// Houses undefined under a condition that reads them.
bool senzaCase(const CondizioneQuery& c, const TipoPosizioni& pos) {
    return pos.CaseIndefinite != FalsoVB && CondizioneSulleCase(c);
}

// The body code of CalcolaTema that computes a point of the chart's
// positions (index 1 to 11 of Corpi, 12 and 13 for the two Liliths): the
// Sun and the node come with code 10, each planet with its own, the Moon
// and the Liliths only with the whole chart (0).
std::int16_t codiceDelCorpo(int corpo) {
    constexpr std::int16_t codici[14] = {0, 10, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 0, 0};
    return codici[corpo];
}

// The points of the positions that a list entry reads (0 for a cusp).
int corpoDa(int entry) { return entry <= 12 ? entry + 1 : 0; }
int corpoA(int entry) { return entry >= 26 ? entry - 25 : 0; }

// The condition on the From point of `posDa` and the To point of `posA`.
bool verifica(const CondizioneQuery& c, const TipoCase& cuspidi, const TipoPosizioni& posDa,
              const TipoPosizioni& posA) {
    TipoCorpo da;
    PuntoFrom(cuspidi, posDa, c.da, da);
    switch (c.tipo) {
    case TipoCondizione::Luogo:
        if (c.a < 12) return 30.0 * c.a <= da.Longitudine && da.Longitudine < 30.0 * c.a + 30;
        return da.Casa == c.a - 12;
    case TipoCondizione::Angolo: {
        double bersaglio = 30.0 * c.a;
        if (c.a > 12) {
            TipoCorpo a;
            PuntoTo(cuspidi, posA, c.a, a);
            bersaglio = a.Longitudine;
        }
        return AspettoInOrbita(SeparazioneAspetto(da.Longitudine, bersaglio), c.angolo, c.orbita);
    }
    case TipoCondizione::Verso: return (da.Retrogrado != FalsoVB) == c.retrogrado;
    }
    return false;
}

// A chart tested as the condition needs it: the houses always (and so
// their messages), of the bodies only those the condition reads, each by
// the same computation as in the whole chart; with its houses undefined a
// condition on them is not tested.
void esamina(const CondizioneQuery& c, const TipoTema& tema, std::int16_t tipoLuna, Esame& esame) {
    TipoCase cuspidi;
    TipoPosizioni posDa;
    CalcoloCase(tema, cuspidi, posDa, 1);
    if (senzaCase(c, posDa)) {
        esame.nonEsaminato = true;
        return;
    }
    TipoPosizioni posA = posDa;
    const int da = corpoDa(c.da);
    const int a = c.tipo == TipoCondizione::Angolo ? corpoA(c.a) : 0;
    // Every code computes the Sun: a Sun against a body needs that body's.
    std::int16_t codiceDa = da ? codiceDelCorpo(da) : -1;
    std::int16_t codiceA = a ? codiceDelCorpo(a) : -1;
    if (da == 1 && a) codiceDa = codiceA;
    if (a == 1 && da) codiceA = codiceDa;
    if (codiceDa >= 0) CalcolaTema(tema, cuspidi, posDa, tipoLuna, codiceDa);
    if (codiceA == codiceDa) posA = posDa;
    else if (codiceA >= 0) CalcolaTema(tema, cuspidi, posA, tipoLuna, codiceA);
    esame.soddisfa = verifica(c, cuspidi, posDa, posA);
}

// The table named `nome` (blanks around a table's name and letter case
// aside); "" when there is none.
std::string tabellaDiNome(const Database& db, const std::string& nome) {
    for (const std::string& t : db.TableNames())
        if (stessaTabella(trimBlanks(t), nome)) return t;
    return {};
}

}  // namespace

float LeggiOrbita(const std::string& testo) {
    try {
        return parseLocaleSingle(testo);
    } catch (const TypeMismatch&) {
        throw CasellaRifiutata(CasellaQuery::Orbita, "L'Orbita non è un numero: " + testo, "Selvane - Query",
                               Rifiuto::Icona::Informativo);
    }
}

bool SceltaValida(const CondizioneQuery& c) {
    if (c.da < 0 || c.da > 25 || c.a < 0 || c.a > 38) return false;
    if (c.da == SeparatoreDa) return false;
    if (separatoreA(c.a)) return false;
    if (c.tipo == TipoCondizione::Luogo && c.a > 25) return false;
    if (c.tipo == TipoCondizione::Luogo && c.da >= 13 && c.a >= 13 && c.a <= 24) return false;
    if (c.tipo == TipoCondizione::Verso && (c.da == 0 || c.da == 1 || c.da > 9)) return false;
    return true;
}

std::string NomeTabellaQuery(std::string_view nome) {
    if (nome.substr(0, 2) == "Q_") return std::string(nome);
    return "Q_" + std::string(nome);
}

void PuntoFrom(const TipoCase& cuspidi, const TipoPosizioni& pos, int entry, TipoCorpo& punto) {
    if (entry >= 0 && entry <= 10) punto = pos.Corpi(static_cast<std::size_t>(entry + 1));
    else if (entry == 11) punto = pos.LunaNeraMedia;
    else if (entry == 12) punto = pos.LunaNeraVera;
    else if (entry >= 14 && entry <= 25) punto = cuspidi(static_cast<std::size_t>(entry - 13));
}

void PuntoTo(const TipoCase& cuspidi, const TipoPosizioni& pos, int entry, TipoCorpo& punto) {
    if (entry >= 13 && entry <= 24) punto = cuspidi(static_cast<std::size_t>(entry - 12));
    else if (entry >= 26 && entry <= 36) punto = pos.Corpi(static_cast<std::size_t>(entry - 25));
    else if (entry == 37) punto = pos.LunaNeraMedia;
    else if (entry == 38) punto = pos.LunaNeraVera;
}

bool CondizioneSulleCase(const CondizioneQuery& c) {
    if (c.da >= 14 && c.da <= 25 && cuspideIntermedia(c.da - 13)) return true;
    if (c.tipo == TipoCondizione::Luogo) return c.a >= 13 && c.a <= 24;
    return c.tipo == TipoCondizione::Angolo && c.a >= 13 && c.a <= 24 && cuspideIntermedia(c.a - 12);
}

bool CondizioneSoddisfatta(const CondizioneQuery& c, const TipoCase& cuspidi, const TipoPosizioni& pos) {
    if (senzaCase(c, pos)) return false;
    return verifica(c, cuspidi, pos, pos);
}

namespace {

// The source read whole, before anything is written, so that a target that
// is the source never meets the rows it gains: every row's chart in stored
// order (through the archive's row reader), then put in the order of the
// names from the index. A row gone meanwhile keeps only its rowid and is
// not tested.
std::vector<Riga> leggiSorgente(const Database& db, const std::string& sorgente) {
    const std::string tabella = quoteTableName(sorgente);
    std::string campi = "rowid";
    for (const char* campo : CampiArchivio) campi += ", " + quoteIdentifier(campo);
    std::vector<Riga> lette;
    db.QueryRows("SELECT " + campi + " FROM " + tabella + " ORDER BY rowid", {}, [&](std::vector<DbValue>& valori) {
        Riga r;
        r.rowid = valori.at(0).toInt();
        RigaArchivio riga;
        for (std::size_t k = 0; k < riga.size(); ++k) riga[k] = std::move(valori.at(k + 1));
        r.leggibile = TemaDiRiga(riga, r.tema);
        r.tema.Cmto.clear();
        r.tema.Cmto.shrink_to_fit();
        lette.push_back(std::move(r));
    });
    const auto ordine = db.Query("SELECT rowid FROM " + tabella + " ORDER BY Nome, rowid");
    std::vector<Riga> righe(ordine.size());
    for (std::size_t i = 0; i < ordine.size(); ++i) {
        const std::int64_t rowid = ordine[i][0].toInt();
        const auto j = std::lower_bound(lette.begin(), lette.end(), rowid,
                                        [](const Riga& r, std::int64_t id) { return r.rowid < id; });
        if (j == lette.end() || j->rowid != rowid) {
            righe[i].rowid = rowid;
            continue;
        }
        righe[i] = std::move(*j);
    }
    return righe;
}

// The target's name as the database holds it, the table created (and told)
// when there is none.
void preparaDestinazione(Database& db, const std::string& destinazione, const AvvisiQuery& avvisi,
                         EsitoQuery& esito) {
    esito.tabella = tabellaDiNome(db, destinazione);
    if (!esito.tabella.empty()) return;
    CreaTabellaArchivio(db, destinazione);
    esito.tabellaCreata = true;
    esito.tabella = destinazione;
    if (avvisi.tabellaCreata) avvisi.tabellaCreata(destinazione);
}

// What the charts of a pass gave: one examination per row, and the
// positions of the last row computed whole.
struct Passata {
    std::vector<Esame> esami;
    TipoPosizioni ultimePosizioni;
};

// Every chart, on `fili` threads (0: every core), the last one in name
// order whole, for the current chart. Each thread collects the messages of
// its charts in place of showing them, and marks them on each chart's
// examination. The share done is told from the calling thread alone.
Passata esaminaTutti(const std::vector<Riga>& righe, const CondizioneQuery& c, std::int16_t tipoLuna,
                     const AvvisiQuery& avvisi, int fili) {
    const std::size_t n = righe.size();
    Passata passata;
    passata.esami.resize(n);
    std::atomic<std::size_t> prossimo{0};
    std::atomic<std::size_t> fatti{0};
    constexpr std::size_t Blocco = 64;
    int percento = -1;  // the share last told
    auto avanza = [&](int p) {
        if (p != percento && avvisi.avanzamento) avvisi.avanzamento(percento = p);
    };
    auto lavora = [&](bool chiamante) {
        MessageCollector raccolta;
        for (;;) {
            const std::size_t inizio = prossimo.fetch_add(Blocco);
            if (inizio >= n) break;
            const std::size_t fine = std::min(n, inizio + Blocco);
            for (std::size_t i = inizio; i < fine; ++i) {
                if (!righe[i].leggibile) continue;
                Esame& esame = passata.esami[i];
                const TipoTema& tema = righe[i].tema;
                if (i + 1 < n) {
                    esamina(c, tema, tipoLuna, esame);
                } else {
                    TipoCase cuspidi;
                    CalcoloCase(tema, cuspidi, passata.ultimePosizioni, 1);
                    CalcolaTema(tema, cuspidi, passata.ultimePosizioni, tipoLuna, 0);
                    esame.nonEsaminato = senzaCase(c, passata.ultimePosizioni);
                    esame.soddisfa = CondizioneSoddisfatta(c, cuspidi, passata.ultimePosizioni);
                }
                if (!raccolta.messages.empty()) {
                    esame.avvisi = segniDegliAvvisi(raccolta.messages);
                    raccolta.messages.clear();
                }
            }
            const std::size_t ora = fatti.fetch_add(fine - inizio) + (fine - inizio);
            if (chiamante) avanza(static_cast<int>(ora * 100 / n));
        }
    };
    const unsigned core = std::max(1U, std::thread::hardware_concurrency());
    const std::size_t quanti = std::clamp<std::size_t>(fili > 0 ? static_cast<std::size_t>(fili) : core, 1,
                                                       std::max<std::size_t>(1, (n + Blocco - 1) / Blocco));
    std::vector<std::thread> aiutanti;
    for (std::size_t k = 1; k < quanti; ++k) aiutanti.emplace_back(lavora, false);
    lavora(true);
    for (auto& t : aiutanti) t.join();
    avanza(100);
    return passata;
}

// The rows not tested and the charts that gave messages, in the source's order.
void contaAvvisi(const std::vector<Riga>& righe, const std::vector<Esame>& esami, EsitoQuery& esito) {
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (!righe[i].leggibile) ++esito.illeggibili;
        const std::uint8_t avvisi = esami[i].avvisi;
        if (!avvisi && !esami[i].nonEsaminato) continue;
        const std::string nome = righe[i].tema.Nome.trimmed();
        // Houses undefined: told once, as not examined where the condition
        // needed them.
        if (esami[i].nonEsaminato) esito.nonEsaminati.aggiungi(nome);
        else if (avvisi & CaseNonDefinite) esito.caseNonDefinite.aggiungi(nome);
        if (avvisi & LoopCase) esito.loopCase.aggiungi(nome);
        if (avvisi & AltroAvviso) esito.altriAvvisi.aggiungi(nome);
    }
}

// The charts found appended to the target in one transaction, each with
// its ten fields as stored; a target made by the pass goes when it fails.
void scriviTrovati(Database& db, const std::string& sorgente, const std::vector<Riga>& righe,
                   const std::vector<Esame>& esami, EsitoQuery& esito) {
    Recordset origine = db.OpenRecordset(sorgente);
    try {
        InTransazione(db, [&] {
            Recordset bersaglio = db.OpenRecordset(esito.tabella);
            for (std::size_t i = 0; i < righe.size(); ++i) {
                if (!esami[i].soddisfa) continue;
                origine.SetBookmark(std::to_string(righe[i].rowid));
                CopiaTemaInArchivio(origine, bersaglio);
                ++esito.aggiunti;
            }
        });
    } catch (...) {
        if (esito.tabellaCreata) {
            try {
                db.DropTable(esito.tabella, NameCheck::User);
            } catch (const DbError&) {
                // Already gone.
            }
        }
        throw;
    }
}

}  // namespace

QString TestoAvvisiQuery(const EsitoQuery& esito) {
    QStringList parti;
    if (esito.nonEsaminati.quanti > 0)
        parti << TestoTemiSegnalati(
            QStringLiteral("Latitudine estrema: Case di Placido non definite, condizione sulle Case non esaminata,"),
            esito.nonEsaminati);
    if (esito.caseNonDefinite.quanti > 0)
        parti << TestoTemiSegnalati(QStringLiteral("Latitudine estrema: Case di Placido non definite"),
                                    esito.caseNonDefinite);
    if (esito.loopCase.quanti > 0)
        parti << TestoTemiSegnalati(QStringLiteral("Calcolo delle Case senza convergenza (Loop in Calcolo Case.)"),
                                    esito.loopCase);
    if (esito.altriAvvisi.quanti > 0)
        parti << TestoTemiSegnalati(QStringLiteral("Altri avvisi del calcolo"), esito.altriAvvisi);
    return parti.join(QStringLiteral("\r\n\r\n"));
}

EsitoQuery EseguiQuery(const std::string& sorgente, const std::string& destinazione, const CondizioneQuery& c,
                       std::int16_t tipoLuna, const AvvisiQuery& avvisi, int fili) {
    EsitoQuery esito;
    Database db(avvio.PercorsoDB.toStdString());
    if (!db.HasTable(sorgente)) throw DbError(dberr::TableNotFound, sorgente);
    if (!db.HasIndex(sorgente, IndiceNome)) throw DbError(dberr::NotAnIndex, IndiceNome);
    const std::vector<Riga> righe = leggiSorgente(db, sorgente);
    if (righe.empty()) {
        esito.sorgenteVuota = true;
        return esito;
    }
    preparaDestinazione(db, destinazione, avvisi, esito);
    const Passata passata = esaminaTutti(righe, c, tipoLuna, avvisi, fili);
    contaAvvisi(righe, passata.esami, esito);
    scriviTrovati(db, sorgente, righe, passata.esami, esito);

    // The last chart stays in the current chart, as after a chart computed
    // here; its other members keep what they held.
    if (righe.back().leggibile) {
        PortaCampiTema(righe.back().tema, vek.TemaX);
        vek.PosCorrente = passata.ultimePosizioni;
    }
    return esito;
}

}  // namespace orvandi
