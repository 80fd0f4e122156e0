#include "4_geodb/ListeStorie.h"

#include <QString>
#include <algorithm>
#include <cctype>
#include <limits>
#include <set>
#include <utility>

#include "3_shared/Momento.h"
#include "1_calc/FixedText.h"
#include "1_calc/Numbers.h"
#include "2_platform/Database.h"
#include "2_platform/DbError.h"
#include "2_platform/Recordset.h"

namespace orvandi {

const char* const IntestazioneFusi = "Cod         Dal                          Fusi";
const char* const IntestazioneEstiveIniziale = "Cod         Dal                h:m     Estive";
const char* const IntestazioneUnificata = "Cod $ ExtraCod , ZZonenNummer * Data [ZonaOraria]";

namespace {

constexpr std::int64_t UnOra = 3600;

// A whole number with at least n digits ("-01" for -1 with two); an empty
// field gives an empty text.
std::string cifre(const DbValue& v, int n) {
    if (v.isNull()) return {};
    return formatNumber(static_cast<double>(v.toInt()), std::string(static_cast<std::size_t>(n), '0'));
}

// A number in plain decimal ("1", "10023"); an empty field, an empty text.
std::string semplice(const DbValue& v) {
    if (v.isNull()) return {};
    return generalNumber(v.toInt());
}

// The hours text of a Fusi row: a text that reads as a whole number is
// written with n digits, any other text ("-" alone) as it stands.
std::string oreFuso(const DbValue& v, int n) {
    if (v.isNull()) return {};
    const std::string testo = v.toText();
    if (codiceIntero(testo)) return cifre(DbValue(static_cast<long long>(*codiceIntero(testo))), n);
    return testo;
}

// A field as stored: a text as it stands, a number in plain decimal.
std::string comeSalvato(const DbValue& v) { return v.isText() ? v.text() : semplice(v); }

std::string dataGenerale(const DbValue& v) {
    if (v.isNull()) return {};
    return testoDataGenerale(momentoDaGiorni(v.toDouble()));
}

// The whole number of a field, nothing when it is empty or beyond 32 bits.
std::optional<std::int64_t> intero(const DbValue& v) {
    if (v.isNull()) return std::nullopt;
    return v.toInt();
}

// The current row of a reader, nothing past either end or on a deleted row.
template <typename F>
auto rigaCorrente(const Recordset& rs, F leggi) -> std::optional<decltype(leggi(rs))> {
    try {
        if (rs.Bof() || rs.Eof() || !rs.CurrentRowId()) return std::nullopt;
        return leggi(rs);
    } catch (const DbError& e) {
        if (e.number() == dberr::NoCurrentRecord || e.number() == dberr::RecordDeleted) return std::nullopt;
        throw;
    }
}

Recordset apri(const Database& db, const char* tabella, const char* indice) {
    Recordset rs = db.OpenRecordset(tabella);
    rs.SetIndex(indice);
    return rs;
}

struct RigaUnita {
    DbValue TTN, TTV, ZZo, wdata;
    std::int64_t codice() const { return intero(TTN).value_or(std::numeric_limits<std::int64_t>::min()); }
    std::int64_t legato() const { return TTV.toInt(); }
    Momento momento() const { return momentoDaGiorni(wdata.toDouble()); }
};

// The unified walk: one reader on FusiEstiveUniti serves the code's rows
// and every splice, a second one on ZoneOrarie the line step.
class Cammino {
public:
    Cammino(const Database& db, std::int32_t codice, const OpzioniCammino& opzioni)
        : fe_(apri(db, "FusiEstiveUniti", "indFusiEstUniti")),
          zo_(apri(db, "ZoneOrarie", "PrimaryKey")),
          codice_(codice),
          opzioni_(opzioni) {}

    EsitoCammino esegui() {
        cammina();
        esito_.fermato = fermo_;
        return std::move(esito_);
    }

private:
    std::optional<RigaUnita> riga() const {
        return rigaCorrente(fe_, [](const Recordset& rs) {
            return RigaUnita{rs.Fields("TTN"), rs.Fields("TTV"), rs.Fields("ZZo"), rs.Fields("wdata")};
        });
    }

    bool diCodice(const std::optional<RigaUnita>& r, std::int64_t x) const { return r && r->codice() == x; }

    // The first row of a code, false when it has none.
    bool primaRigaDi(std::int64_t x) {
        fe_.Seek(">=", static_cast<long long>(x));
        return diCodice(riga(), x);
    }

    // A link naming a code beyond the walk's range stops it.
    bool legameValido(std::int64_t x) {
        if (x > MassimoCodiceUnificato || x < -MassimoCodiceUnificato - 1) {
            fermo_ = true;
            return false;
        }
        return true;
    }

    void cammina() {
        fe_.Seek(">=", static_cast<long long>(codice_));
        for (;;) {
            const std::optional<RigaUnita> r = riga();
            if (!diCodice(r, codice_)) return;
            if (r->legato() == 0) {
                passo(*r);
                if (fermo_) return;
                fe_.MoveNext();
                continue;
            }
            // A link row.
            if (!legameValido(r->legato())) return;
            const std::string p = fe_.Bookmark();
            if (!dopo_) {
                // Looking ahead: a link row that ends the code is listed
                // first, then the linked code's later rows.
                fe_.MoveNext();
                if (!diCodice(riga(), codice_)) {
                    fe_.SetBookmark(p);
                    dopo_ = true;
                }
            }
            if (dopo_) {
                passo(*r);
                if (fermo_) return;
                giuntaDopo(r->legato(), r->momento(), p);
            } else {
                giuntaPrima(r->legato(), r->momento(), p, *r);
            }
            if (fermo_) return;
            fe_.MoveNext();
        }
    }

    // The linked code's rows up to the link moment, before the link row;
    // the link row follows them when the linked code goes on after it.
    void giuntaPrima(std::int64_t x, Momento m, const std::string& p, const RigaUnita& legame) {
        if (!primaRigaDi(x)) {
            fe_.SetBookmark(p);
            return;
        }
        for (;;) {
            const std::optional<RigaUnita> r = riga();
            if (r->momento() <= m) {
                passo(*r);
                if (fermo_) return;
                fe_.MoveNext();
                if (!diCodice(riga(), x)) {
                    fe_.SetBookmark(p);
                    return;
                }
            } else {
                fe_.SetBookmark(p);
                passo(legame);
                if (fermo_) return;
                dopo_ = true;
                return;
            }
        }
    }

    // The linked code's rows after the link moment, behind the link row
    // just listed. With onward links, a later row that links on hands the
    // splice over to its own linked code from its own moment.
    void giuntaDopo(std::int64_t x, Momento m, const std::string& p) {
        bool catena = true;
        while (catena && !fermo_) {
            catena = false;
            if (!primaRigaDi(x)) {
                fe_.SetBookmark(p);
                dopo_ = false;
                return;
            }
            for (;;) {
                const std::optional<RigaUnita> r = riga();
                if (m < r->momento()) {
                    passo(*r);
                    if (fermo_) return;
                    if (opzioni_.legamiInAvanti && r->legato() != 0) {
                        if (!legameValido(r->legato())) return;
                        x = r->legato();
                        m = r->momento();
                        catena = true;
                        break;
                    }
                }
                fe_.MoveNext();
                if (!diCodice(riga(), x)) {
                    fe_.SetBookmark(p);
                    dopo_ = false;
                    return;
                }
            }
        }
    }

    // A zone of ZoneOrarie by number; false when there is none.
    bool cercaZona(std::int64_t numero) {
        zo_.Seek("=", static_cast<long long>(numero));
        return !zo_.NoMatch();
    }

    // The line step: sign and offset of the row from its zone (zones 138,
    // 139 and 140 from the zone listed before), then its line.
    void passo(const RigaUnita& r) {
        const std::int64_t zona = r.ZZo.toInt();
        if (!cercaZona(zona)) {
            fermo_ = true;
            return;
        }
        const std::string segno = zo_.Fields("plusmin").toText().find('+') != std::string::npos ? " - " : " + ";
        std::int64_t scarto = 0;
        if (zona == 138 || zona == 139 || zona == 140) {
            const bool piuUna = zona == 139;
            std::int64_t precedente = scartoPrecedente_;
            QString testo;
            if (cercaZona(zonaPrecedente_)) {
                testo = QString::fromStdString(zo_.Fields("ZZonenText").toText());
            } else if (opzioni_.zonaPrecedenteMancanteUnOra) {
                precedente = UnOra;
                testo = "Standard";
            } else {
                fermo_ = true;
                return;
            }
            if (testo.contains("Standard", Qt::CaseInsensitive)) {
                scarto = piuUna ? precedente : precedente - UnOra;
            } else if (testo.contains("Daylight", Qt::CaseInsensitive) || testo.contains("War", Qt::CaseInsensitive)) {
                scarto = piuUna ? precedente + UnOra : precedente;
            } else {
                scarto = precedente;
            }
        } else {
            scarto = momentoDaGiorni(zo_.Fields("ZUnterschied").toDouble()).secondi;
        }
        zonaPrecedente_ = zona;
        scartoPrecedente_ = scarto;
        esito_.righe.push_back(lineaUnificata(r.TTN, r.TTV, r.ZZo, r.wdata, segno, scarto));
    }

    Recordset fe_;
    Recordset zo_;
    const std::int64_t codice_;
    const OpzioniCammino opzioni_;
    std::int64_t zonaPrecedente_ = 0;
    std::int64_t scartoPrecedente_ = 0;  // seconds
    bool dopo_ = false;
    bool fermo_ = false;
    EsitoCammino esito_;
};

}  // namespace

std::string lineaFusi(const RigaFusi& r) {
    return cifre(r.cFusi, 3) + "     " + cifre(r.Day, 2) + "/" + cifre(r.Mese, 2) + "/" + cifre(r.Anno, 4) +
           std::string(15, ' ') + oreFuso(r.fH_h, 2) + ":" + oreFuso(r.fH_m, 2);
}

std::string lineaEstive(const RigaEstive& r) {
    return cifre(r.cEst, 3) + "     " + cifre(r.Day, 2) + "/" + cifre(r.Mese, 2) + "/" + cifre(r.Anno, 4) +
           "    " + cifre(r.h, 2) + ":" + cifre(r.min, 2) + "     " + semplice(r.HE_h) + ":" + semplice(r.HE_m);
}

namespace {

RigaFusi leggiFusi(const Recordset& x) {
    return RigaFusi{x.Fields("cFusi"), x.Fields("Day"), x.Fields("Mese"), x.Fields("Anno"), x.Fields("fH_h"), x.Fields("fH_m")};
}

RigaEstive leggiEstive(const Recordset& x) {
    return RigaEstive{x.Fields("cEst"), x.Fields("Day"), x.Fields("Mese"), x.Fields("Anno"),
                      x.Fields("h"),    x.Fields("min"), x.Fields("HE_h"), x.Fields("HE_m")};
}

// The lines of one code's rows of a history table, in index order, and
// whether any row has a code at or above it.
template <typename Riga>
ElencoStoria elenco(const Database& db, const char* tabella, const char* indice, std::int32_t codice,
                    Riga (*leggi)(const Recordset&), const DbValue Riga::*campoCodice,
                    std::string (*linea)(const Riga&)) {
    Recordset rs = apri(db, tabella, indice);
    ElencoStoria e;
    rs.Seek(">=", codice);
    e.righeDalCodice = !rs.NoMatch();
    for (;;) {
        const auto r = rigaCorrente(rs, leggi);
        if (!r || intero((*r).*campoCodice) != codice) break;
        e.righe.push_back(linea(*r));
        rs.MoveNext();
    }
    return e;
}

}  // namespace

std::vector<std::string> elencoFusi(const Database& db, std::int32_t codice) {
    return elenco(db, "Fusi", "iFusi", codice, leggiFusi, &RigaFusi::cFusi, lineaFusi).righe;
}

std::vector<std::string> elencoEstive(const Database& db, std::int32_t codice) {
    return elenco(db, "Estive", "IndEstiTbEstive", codice, leggiEstive, &RigaEstive::cEst, lineaEstive).righe;
}

ElencoStoria elencoFusiFinestra(const Database& db, std::int32_t codice) {
    return elenco(db, "Fusi", "iFusi", codice, leggiFusi, &RigaFusi::cFusi, lineaFusiFinestra);
}

ElencoStoria elencoEstiveFinestra(const Database& db, std::int32_t codice) {
    return elenco(db, "Estive", "IndEstiTbEstive", codice, leggiEstive, &RigaEstive::cEst, lineaEstiveFinestra);
}

std::string lineaFusiFinestra(const RigaFusi& r) {
    std::string l(1, ' ');
    l += cifre(r.cFusi, 3);
    l += std::string(20, ' ') + cifre(r.Day, 2) + "/" + cifre(r.Mese, 2) + "/" + cifre(r.Anno, 4);
    l += std::string(25, ' ') + comeSalvato(r.fH_h) + ":" + comeSalvato(r.fH_m);
    return l;
}

std::string lineaEstiveFinestra(const RigaEstive& r) {
    std::string l(1, ' ');
    l += cifre(r.cEst, 3);
    l += std::string(15, ' ') + cifre(r.Day, 2) + "/" + cifre(r.Mese, 2) + "/" + cifre(r.Anno, 4);
    l += std::string(25, ' ') + cifre(r.h, 2) + ":" + cifre(r.min, 2);
    l += std::string(25, ' ') + comeSalvato(r.HE_h) + ":" + comeSalvato(r.HE_m);
    return l;
}

EsitoCammino camminoUnificato(const Database& db, std::int32_t codice, const OpzioniCammino& opzioni) {
    Cammino cammino(db, codice, opzioni);
    return cammino.esegui();
}

std::string lineaUnificata(const DbValue& TTN, const DbValue& TTV, const DbValue& ZZo, const DbValue& wdata,
                           const std::string& segno, std::int64_t scartoSecondi) {
    return cifre(TTN, 4) + " $ " + semplice(TTV) + " , " + cifre(ZZo, 3) + " * " + dataGenerale(wdata) + " [" +
           segno + testoDataGenerale(Momento{scartoSecondi}) + "] ";
}

std::int64_t numeroZonaDellaRiga(const std::string& riga) {
    const std::size_t virgola = riga.find(',');
    const std::string dopo = virgola == std::string::npos ? riga : riga.substr(virgola + 1);
    return static_cast<std::int64_t>(roundHalfEven(leadingNumber(dopo)));
}

std::vector<std::string> vociZoneOrarie(const Database& db, const std::vector<std::string>& righe) {
    Recordset zo = apri(db, "ZoneOrarie", "PrimaryKey");
    std::vector<std::string> voci;
    std::set<std::int64_t> presenti;
    for (const std::string& riga : righe) {
        const std::int64_t numero = numeroZonaDellaRiga(riga);
        if (presenti.count(numero)) continue;
        zo.Seek("=", static_cast<long long>(numero));
        if (zo.NoMatch()) continue;
        presenti.insert(numero);
        const std::string segno = zo.Fields("plusmin").toText().find('-') != std::string::npos ? "+" : "-";
        for (;;) {
            const auto voce = rigaCorrente(zo, [&segno](const Recordset& z) {
                return std::pair{intero(z.Fields("ZZonenNummer")),
                                 semplice(z.Fields("ZZonenNummer")) + " $ " + z.Fields("ZZonenCode").toText() +
                                     " , " + z.Fields("ZZonenText").toText() + " ( " + segno + " ) " +
                                     dataGenerale(z.Fields("ZUnterschied"))};
            });
            if (!voce || voce->first != numero) break;
            voci.push_back(voce->second);
            zo.MoveNext();
        }
    }
    return voci;
}

std::int32_t interoEntro32(double x) {
    return static_cast<std::int32_t>(std::clamp(roundHalfEven(x), -2147483648.0, 2147483647.0));
}

std::optional<std::int32_t> codiceIntero(const std::string& testo) {
    const std::string t = trimBlanks(testo);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    if (i == t.size()) return std::nullopt;
    for (std::size_t k = i; k < t.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(t[k]))) return std::nullopt;
    if (t.size() - i > 10) return std::nullopt;
    const long long x = std::stoll(t);
    if (x > std::numeric_limits<std::int32_t>::max() || x < std::numeric_limits<std::int32_t>::min()) return std::nullopt;
    return static_cast<std::int32_t>(x);
}

}  // namespace orvandi
