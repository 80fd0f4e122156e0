#include "5_birth/RisoluzioneZona.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "1_calc/DataOraValida.h"
#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "2_platform/Database.h"
#include "2_platform/DbError.h"
#include "2_platform/Recordset.h"

namespace orvandi {

const char* const IndirizzoManutentori = "";

namespace {

constexpr const char* CrLf = "\r\n";
// A history row starts after the birth moment only when it starts more than
// this (just under one second, in days) after it.
constexpr double Tolleranza = 0.00001;
// The unified lookup holds codes and zone numbers as 16-bit integers.
constexpr std::int32_t MassimoCodice16 = 32767;
constexpr std::int32_t MinimoCodice16 = -32768;

std::string maiuscole(const std::string& s) {
    return QString::fromStdString(s).toUpper().toStdString();
}

std::string nomeNazione(const std::optional<RigaNazione>& nazione) {
    return nazione && nazione->Nazione ? *nazione->Nazione : std::string();
}

// The Julian day of a local date and clock time for the history
// comparisons.
double giornoOra(float anno, float mese, float giorno, double ora, double minuti) {
    return GiornoGiuliano(anno, mese, giorno) + GradiDecimali(ora, minuti, 0) / 24;
}

EsitoRisoluzione rifiuto(const std::string& testo) {
    EsitoRisoluzione e;
    e.pannello2 = testo;
    return e;
}

const char* const TestoSenzaCitta = "Nessuna City o Nazione corrente: tema non aggiornato.";
const char* const TestoAnnoNonValido = "L'Anno non è un numero: tema non aggiornato.";
const char* const TestoDataNonValida =
    "Data o Ora non valida: tema non aggiornato.";

// ---- per-nation histories ----------------------------------------------

struct RigaEstiva {
    std::int32_t cEst = 0;
    std::int32_t Anno = 0, Mese = 0, Day = 0, h = 0, min = 0, HE_h = 0, HE_m = 0;
    double estiva() const { return HE_h + HE_m / 60.0; }
    double inizio() const {
        return giornoOra(static_cast<float>(Anno), static_cast<float>(Mese), static_cast<float>(Day), h, min);
    }
};

struct RigaFuso {
    std::int32_t cFusi = 0;
    std::int32_t Anno = 0, Mese = 0, Day = 0;
    std::string fH_h, fH_m;
    double inizio() const {
        return GiornoGiuliano(static_cast<float>(Anno), static_cast<float>(Mese), static_cast<float>(Day));
    }
};

std::int32_t intero32(const DbValue& v) {
    const std::int64_t x = v.toInt();
    if (x > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (x < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(x);
}

std::optional<RigaEstiva> rigaEstiva(const Recordset& rs) {
    try {
        if (rs.Bof() || rs.Eof()) return std::nullopt;
        RigaEstiva r;
        r.cEst = intero32(rs.Fields("cEst"));
        r.Anno = intero32(rs.Fields("Anno"));
        r.Mese = intero32(rs.Fields("Mese"));
        r.Day = intero32(rs.Fields("Day"));
        r.h = intero32(rs.Fields("h"));
        r.min = intero32(rs.Fields("min"));
        r.HE_h = intero32(rs.Fields("HE_h"));
        r.HE_m = intero32(rs.Fields("HE_m"));
        return r;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

std::optional<RigaFuso> rigaFuso(const Recordset& rs) {
    try {
        if (rs.Bof() || rs.Eof()) return std::nullopt;
        RigaFuso r;
        r.cFusi = intero32(rs.Fields("cFusi"));
        r.Anno = intero32(rs.Fields("Anno"));
        r.Mese = intero32(rs.Fields("Mese"));
        r.Day = intero32(rs.Fields("Day"));
        r.fH_h = rs.Fields("fH_h").toText();
        r.fH_m = rs.Fields("fH_m").toText();
        return r;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

// After a seek that found nothing the cursor goes to the table's first row
// (an empty table leaves it without a row).
void primaRigaSeVuoto(Recordset& rs) {
    if (!rs.NoMatch()) return;
    try {
        rs.MoveFirst();
    } catch (const DbError&) {
    }
}

// One row back; false when there is none.
bool indietro(Recordset& rs) {
    try {
        rs.MovePrevious();
        return !rs.Bof();
    } catch (const DbError&) {
        return false;
    }
}

// Whether a zone code has any row; the cursor comes back to its row.
bool codiceHaRighe(Recordset& fusi, std::int32_t codice) {
    std::optional<std::string> segnalibro;
    try {
        if (!fusi.Bof() && !fusi.Eof()) segnalibro = fusi.Bookmark();
    } catch (const DbError&) {
    }
    fusi.Seek(">=", codice);
    const std::optional<RigaFuso> r = rigaFuso(fusi);
    const bool ha = !fusi.NoMatch() && r && r->cFusi == codice;
    if (segnalibro) {
        try {
            fusi.SetBookmark(*segnalibro);
        } catch (const DbError&) {
        }
    }
    return ha;
}

// The record's date and clock time as the window reads its boxes: the
// Selvane window takes their leading numbers, the Vek window reads them
// strictly (a fractional month or year puts the date at its start).
struct DataOraCaselle {
    float giorno = 0, mese = 0, anno = 0;
    double ora = 0, minuti = 0;
};

std::optional<DataOraCaselle> leggiDataOra(const CampiNascita& c, CopiaNascita copia) {
    DataOraCaselle d;
    if (copia == CopiaNascita::Vek) {
        try {
            d.giorno = parseLocaleSingle(c.data.giorno);
            d.mese = parseLocaleSingle(c.data.mese);
            d.anno = parseLocaleSingle(c.data.anno);
            d.ora = parseLocaleNumber(c.Text6);
            d.minuti = parseLocaleNumber(c.Text7);
        } catch (const TypeMismatch&) {
            return std::nullopt;
        }
        if (d.mese != std::trunc(d.mese)) d.giorno = 1;
        if (d.anno != std::trunc(d.anno)) {
            d.giorno = 1;
            d.mese = 1;
        }
    } else {
        d.giorno = static_cast<float>(leadingNumber(c.data.giorno));
        d.mese = static_cast<float>(leadingNumber(c.data.mese));
        d.anno = static_cast<float>(leadingNumber(c.data.anno));
        d.ora = leadingNumber(c.Text6);
        d.minuti = leadingNumber(c.Text7);
    }
    return d;
}

// The birth moment of the history comparisons, from the leading numbers of
// the boxes in both windows.
double momentoDiNascita(const CampiNascita& c) {
    return giornoOra(static_cast<float>(leadingNumber(c.data.anno)), static_cast<float>(leadingNumber(c.data.mese)),
                     static_cast<float>(leadingNumber(c.data.giorno)), leadingNumber(c.Text6), leadingNumber(c.Text7));
}

// The summer time in force at the birth moment from the cursor
// PosizionaEstive placed (it may step one row back), and the status text
// when the history has none for it.
struct EstivaTrovata {
    double estiva = 0;
    std::optional<std::string> pannello;
};

EstivaTrovata estivaInVigore(const IngressoRisoluzione& in, Recordset& estive, std::int32_t annoIntero,
                             double nascita) {
    const CampiNascita& c = in.campi;
    const std::int32_t cEst = in.citta->cEst;
    const std::string nonDisponibili = "Estive di  " + maiuscole(trimBlanks(nomeNazione(in.nazione))) +
                                       " non disponibili" + " o con inizio posteriore al " + c.data.giorno + "/" +
                                       c.data.mese + "/" + c.data.anno + " ";
    EstivaTrovata e;
    primaRigaSeVuoto(estive);
    const std::optional<RigaEstiva> re = rigaEstiva(estive);
    if (!re || re->cEst != cEst) {
        e.pannello = nonDisponibili;
    } else if (re->Anno != annoIntero) {
        if (re->Anno < annoIntero) {
            e.pannello = " Anno " + c.data.anno + " Estive Vuoto ";
            e.estiva = re->estiva();
        } else {
            e.pannello = nonDisponibili;
        }
    } else if (re->inizio() - Tolleranza > nascita) {
        std::optional<RigaEstiva> prima;
        if (indietro(estive)) prima = rigaEstiva(estive);
        if (!prima || prima->cEst != cEst) e.pannello = nonDisponibili;
        else
            e.estiva = prima->estiva();
    } else {
        e.estiva = re->estiva();
    }
    return e;
}

// The zone row in force at the birth moment from the cursor sought "<=" on
// (cFusi, year, month) (it may step one row back); nothing for local mean
// time. `fusiMancanti` is set when the code has no row at all.
std::optional<RigaFuso> fusoInVigore(const IngressoRisoluzione& in, Recordset& fusi, double nascita,
                                     bool& fusiMancanti) {
    const CampiNascita& c = in.campi;
    const std::int32_t cFusi = in.citta->cFusi;
    const double annoFuso = roundHalfEven(leadingNumber(c.data.anno));
    const double meseFuso = roundHalfEven(leadingNumber(c.data.mese));
    primaRigaSeVuoto(fusi);
    const std::optional<RigaFuso> rf = rigaFuso(fusi);
    if (!rf || rf->cFusi != cFusi) {
        // The cursor stands on another code's row also when the birth lies
        // before the first row of the city's code: only a code without any
        // row asks for the history.
        if (!codiceHaRighe(fusi, cFusi)) fusiMancanti = true;
        return std::nullopt;
    }
    if (rf->Anno < annoFuso || (rf->Anno == annoFuso && rf->Mese < meseFuso)) return rf;
    if (rf->Anno == annoFuso && rf->Mese == meseFuso) {
        if (rf->inizio() - Tolleranza <= nascita) return rf;
        std::optional<RigaFuso> prima;
        if (indietro(fusi)) prima = rigaFuso(fusi);
        if (prima && prima->cFusi == cFusi) return prima;
    }
    return std::nullopt;
}

// The resolution for per-nation codes: the record's date and time from the
// boxes, then the summer time and the standard zone from their histories.
EsitoRisoluzione storiePerNazione(const IngressoRisoluzione& in, Recordset& fusi, Recordset& estive,
                                  std::optional<std::string> pannello, TipoTema& tema) {
    const CampiNascita& c = in.campi;
    const RigaCitta& citta = *in.citta;
    const RigaNazione& nazione = *in.nazione;

    // The year as a whole number decides the summer-time year.
    const std::optional<std::int32_t> annoIntero = interoStretto(c.data.anno);
    if (!annoIntero) return rifiuto(TestoAnnoNonValido);
    const std::optional<DataOraCaselle> d = leggiDataOra(c, in.copia);
    if (!d) return rifiuto(TestoDataNonValida);
    const double nascita = momentoDiNascita(c);
    // Numbers past the single range (a day of 1e300) make no date: the
    // record keeps what it held rather than an infinite day.
    if (!std::isfinite(nascita) || !std::isfinite(GiornoGiuliano(d->anno, d->mese, d->giorno)) ||
        !std::isfinite(GradiDecimali(d->ora, d->minuti, 0)))
        return rifiuto(TestoDataNonValida);

    TipoTema t = tema;
    t.Nome = c.Text1;
    t.City = citta.City;
    t.cNaz = nazione.cNaz;
    t.Stato = nazione.Nazione.value_or(std::string());
    t.Day = GiornoGiuliano(d->anno, d->mese, d->giorno);
    t.OraL = GradiDecimali(d->ora, d->minuti, 0);
    t.cFusi = citta.cFusi;
    t.cEst = citta.cEst;

    EsitoRisoluzione e;
    e.riquadro = RiquadroEstiva::Caselle;
    const EstivaTrovata estiva = estivaInVigore(in, estive, *annoIntero, nascita);
    if (estiva.pannello) pannello = estiva.pannello;
    t.Estiva = estiva.estiva;
    t.Lon = citta.Lon;
    t.Lat = citta.Lat;
    if (const std::optional<RigaFuso> fuso = fusoInVigore(in, fusi, nascita, e.fusiMancanti)) {
        t.Fuso = zonaDaTesti(fuso->fH_h, fuso->fH_m);
    } else {
        t.Fuso = t.Lon;  // local mean time
        e.lmt = true;
    }

    tema = t;
    e.temaScritto = true;
    e.pannello2 = pannello;
    return e;
}

// ---- unified histories -------------------------------------------------

struct RigaUnita {
    std::int32_t TTN = 0, TTV = 0, ZZo = 0;
    Momento wdata;
};

bool dentro16(std::int64_t x) { return x >= MinimoCodice16 && x <= MassimoCodice16; }

class Cammino {
public:
    Cammino(const Database& db, std::int32_t codice, Momento momento, double lon, std::string citta,
            std::optional<std::string> nazione)
        : fe_(db.OpenRecordset("FusiEstiveUniti")),
          zo_(db.OpenRecordset("ZoneOrarie")),
          codice_(codice),
          momento_(momento),
          lon_(lon),
          citta_(std::move(citta)),
          nazione_(std::move(nazione)) {
        fe_.SetIndex("indFusiEstUniti");
        zo_.SetIndex("PrimaryKey");
    }

    EsitoZonaUnificata esegui() {
        cammina();
        fe_.Close();
        zo_.Close();
        if (colpi_ != 1) {
            esito_.stato = trimBlanks(citta_) + "  -  " + trimBlanks(nazione_.value_or(std::string())) +
                           ".  Ultimo dato in DB: " + testoDataGenerale(ultimaData_) + ". [ Zona Oraria " +
                           ultimoSegno_ + testoOra(ultimaDistanza_) + "]  ";
            esito_.Fuso = ultimaZonaInOre();
        }
        esito_.colpi = colpi_;
        return esito_;
    }

private:
    // The current row of the history cursor; nothing outside the table.
    std::optional<RigaUnita> riga() const {
        try {
            if (fe_.Bof() || fe_.Eof()) return std::nullopt;
            RigaUnita r;
            const std::int64_t ttn = fe_.Fields("TTN").toInt();
            const std::int64_t ttv = fe_.Fields("TTV").toInt();
            const std::int64_t zzo = fe_.Fields("ZZo").toInt();
            // Values beyond 16 bits cannot be held by the lookup: the walk
            // ends on such a row.
            if (!dentro16(ttn) || !dentro16(ttv) || !dentro16(zzo)) return std::nullopt;
            r.TTN = static_cast<std::int32_t>(ttn);
            r.TTV = static_cast<std::int32_t>(ttv);
            r.ZZo = static_cast<std::int32_t>(zzo);
            r.wdata = momentoDaGiorni(fe_.Fields("wdata").toDouble());
            return r;
        } catch (const DbError&) {
            return std::nullopt;
        }
    }

    // Positions on the first row of a code; false when the code has no row
    // (its splice then hands over nothing).
    bool primaRigaDi(std::int32_t x) {
        fe_.Seek(">=", x);
        const std::optional<RigaUnita> r = riga();
        return !fe_.NoMatch() && r && r->TTN == x;
    }

    void avanza() { fe_.MoveNext(); }

    void cammina() {
        // The code's own rows, each linked row splicing in its other code.
        fe_.Seek(">=", codice_);
        while (!fermo_) {
            const std::optional<RigaUnita> r = riga();
            if (!r || r->TTN != codice_) return;
            if (r->TTV == 0) {
                passo(*r);
                if (fermo_) return;
                avanza();
                continue;
            }
            const std::string p = fe_.Bookmark();
            if (!avanti_) {
                avanza();
                const std::optional<RigaUnita> dopo = riga();
                if (!dopo || dopo->TTN != codice_) avanti_ = true;
                fe_.SetBookmark(p);
            }
            if (avanti_) {
                passo(*r);
                if (fermo_) return;
                giuntaAvanti(r->TTV, r->wdata, p);
            } else {
                giuntaIndietro(r->TTV, r->wdata, p, *r);
            }
            if (fermo_) return;
            avanza();
        }
    }

    // Splicing backward: the other code's rows up to the splice moment; the
    // splice row is taken when that code goes on beyond it.
    void giuntaIndietro(std::int32_t x, Momento d, const std::string& p, const RigaUnita& giunta) {
        if (!primaRigaDi(x)) {
            fe_.SetBookmark(p);
            return;
        }
        for (;;) {
            const std::optional<RigaUnita> r = riga();
            if (!r) {
                fermo_ = true;
                return;
            }
            if (r->wdata <= d) {
                passo(*r);
                if (fermo_) return;
                avanza();
                const std::optional<RigaUnita> dopo = riga();
                if (!dopo || dopo->TTN != x) {
                    fe_.SetBookmark(p);
                    return;
                }
            } else {
                fe_.SetBookmark(p);
                passo(giunta);
                avanti_ = true;
                return;
            }
        }
    }

    // Splicing forward: the other code's rows after the splice moment,
    // through any chain of further splices.
    void giuntaAvanti(std::int32_t x, Momento d, const std::string& p) {
        bool passaggio = true;
        while (passaggio && !fermo_) {
            passaggio = false;
            if (!primaRigaDi(x)) break;
            for (std::optional<RigaUnita> r = riga(); r && r->TTN == x; r = riga()) {
                if (r->wdata <= d) {
                    avanza();
                    continue;
                }
                passo(*r);
                if (fermo_) return;
                if (r->TTV != 0) {
                    x = r->TTV;
                    d = r->wdata;
                    passaggio = true;
                    break;
                }
                avanza();
            }
        }
        if (fermo_) return;
        fe_.SetBookmark(p);
        avanti_ = false;
    }

    // A zone of ZoneOrarie by number; false when there is none.
    bool cercaZona(std::int32_t numero) {
        zo_.Seek("=", numero);
        return !zo_.NoMatch();
    }

    static std::int64_t secondiDelGiorno(std::int64_t s) {
        s = s < 0 ? -s : s;
        return s % 86400;
    }

    double ultimaZonaInOre() const {
        const double ore = GradiDecimali(static_cast<double>(ultimaDistanza_ / 3600),
                                         static_cast<double>(ultimaDistanza_ / 60 % 60),
                                         static_cast<double>(ultimaDistanza_ % 60));
        return ultimoSegno_ == " - " ? -ore : ore;
    }

    // One row taken by the walk.
    void passo(const RigaUnita& r) {
        // The row's zone and its sign.
        if (!cercaZona(r.ZZo)) {
            fermo_ = true;
            return;
        }
        std::string segno;
        std::int64_t distanza = 0;
        try {
            segno = zo_.Fields("plusmin").toText().find('+') != std::string::npos ? " - " : " + ";
            distanza = momentoDaGiorni(zo_.Fields("ZUnterschied").toDouble()).secondi;
        } catch (const DbError&) {
            fermo_ = true;
            return;
        }
        // Zones 138, 139 and 140 derive their distance from the zone
        // taken before them.
        if (r.ZZo == 138 || r.ZZo == 139 || r.ZZo == 140) {
            const bool piuUna = r.ZZo == 139;
            std::int64_t o = ultimaDistanza_;
            if (!cercaZona(ultimaZona_)) {
                distanza = piuUna ? 3600 : 0;
            } else {
                const QString testo = QString::fromStdString(zo_.Fields("ZZonenText").toText());
                if (testo.contains("Standard", Qt::CaseInsensitive)) {
                    distanza = piuUna ? o : o - 3600;
                } else if (testo.contains("Daylight", Qt::CaseInsensitive) ||
                           testo.contains("War", Qt::CaseInsensitive)) {
                    distanza = piuUna ? o + 3600 : o;
                } else {
                    distanza = o;
                }
            }
        }
        distanza = secondiDelGiorno(distanza);
        // The moment lies before the history: local mean time.
        if (!preso_ && momento_ < r.wdata) {
            esito_.stato = "Fusi/Estive di  " + trimBlanks(citta_) + "   " + "Posteriori al " +
                           testoDataGenerale(momento_) + "     " + "LMT Impostata";
            esito_.Fuso = lon_;
            esito_.lmt = true;
            ++colpi_;
            fermo_ = true;
            return;
        }
        // The row taken last is the one in force.
        if (ultimaData_ <= momento_ && momento_ < r.wdata) {
            esito_.Fuso = ultimaZonaInOre();
            ++colpi_;
        }
        // This row becomes the last taken.
        preso_ = true;
        ultimaData_ = r.wdata;
        ultimaZona_ = r.ZZo;
        ultimaDistanza_ = distanza;
        ultimoSegno_ = segno;
    }

    Recordset fe_;
    Recordset zo_;
    const std::int32_t codice_;
    const Momento momento_;
    const double lon_;
    const std::string citta_;
    const std::optional<std::string> nazione_;

    bool preso_ = false;
    Momento ultimaData_{};
    std::int32_t ultimaZona_ = 0;
    std::int64_t ultimaDistanza_ = 0;  // seconds
    std::string ultimoSegno_;
    int colpi_ = 0;
    bool avanti_ = false;
    bool fermo_ = false;
    EsitoZonaUnificata esito_;
};

}  // namespace

// ---- rows and small readings -------------------------------------------

std::optional<RigaCitta> leggiRigaCitta(const Recordset& cities) {
    try {
        if (!cities.IsOpen() || cities.Bof() || cities.Eof()) return std::nullopt;
        RigaCitta r;
        r.City = cities.Fields("City").toText();
        r.cCity = intero32(cities.Fields("cCity"));
        r.Lon = cities.Fields("Lon").toDouble();
        r.Lat = cities.Fields("Lat").toDouble();
        r.cFusi = intero32(cities.Fields("cFusi"));
        r.cEst = intero32(cities.Fields("cEst"));
        return r;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

std::optional<RigaNazione> leggiRigaNazione(const Recordset& nations) {
    try {
        if (!nations.IsOpen() || nations.Bof() || nations.Eof()) return std::nullopt;
        RigaNazione r;
        r.cNaz = intero32(nations.Fields("cNaz"));
        const DbValue nome = nations.Fields("Nazione");
        if (!nome.isNull()) r.Nazione = nome.toText();
        return r;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

std::optional<LuogoDelTema> cercaLuogoDelTema(const Database& db, const TipoTema& tema) {
    // The rows the seeks "=" on IndNazioni and IcCityCity would find (the
    // first of equal keys), read by one statement each: a time step looks
    // its place up at every click.
    const auto nazioni = db.Query("SELECT rowid, cNaz, Nazione FROM Nazioni WHERE Nazione = ? ORDER BY Nazione, rowid LIMIT 1",
                                  {DbValue(tema.Stato.str())});
    if (nazioni.empty()) return std::nullopt;
    const auto& n = nazioni.front();
    LuogoDelTema luogo;
    luogo.nazione.cNaz = intero32(n.at(1));
    if (!n.at(2).isNull()) luogo.nazione.Nazione = n.at(2).toText();
    luogo.segnalibroNazione = std::to_string(n.at(0).toInt());
    const auto citta = db.Query(
        "SELECT rowid, City, cCity, Lon, Lat, cFusi, cEst FROM AllCity WHERE cCity = ? AND City = ? "
        "ORDER BY cCity, City, rowid LIMIT 1",
        {DbValue(static_cast<std::int64_t>(luogo.nazione.cNaz)), DbValue(tema.City.str())});
    if (citta.empty()) return std::nullopt;
    const auto& c = citta.front();
    luogo.segnalibroCitta = std::to_string(c.at(0).toInt());
    luogo.citta.City = c.at(1).toText();
    luogo.citta.cCity = intero32(c.at(2));
    luogo.citta.Lon = c.at(3).toDouble();
    luogo.citta.Lat = c.at(4).toDouble();
    luogo.citta.cFusi = intero32(c.at(5));
    luogo.citta.cEst = intero32(c.at(6));
    return luogo;
}

namespace {

using Zona = std::pair<double, double>;  // Fuso, Estiva

Zona zonaDi(const TipoTema& tema) { return {tema.Fuso, tema.Estiva}; }

// The instant of a local moment read on a zone and summer time is that
// moment plus this, in days.
double scarto(Zona z) { return (z.first - z.second) / 24; }

// The record's instant on the clock of another zone and summer time (Day
// kept, OraL moved by the change).
void portaAllaZona(TipoTema& tema, Zona z) {
    const double ut = tema.oraUniversale();
    tema.Fuso = z.first;
    tema.Estiva = z.second;
    tema.impostaOraUniversale(ut);
}

// The unified lookup of a city, the walk run on an open file.
EsitoRisoluzione zonaUnificataSu(const IngressoRisoluzione& in, const Database& db, TipoTema& tema);

// The resolution of a city import on an open file (unified codes walk its
// FusiEstiveUniti).
EsitoRisoluzione risolviSu(const IngressoRisoluzione& in, Recordset& fusi, Recordset& estive, const Database& db,
                           TipoTema& tema);

// A chart's place in the tables of an open file, and the resolution of a
// local date and clock time there as a data-entry window resolves its
// boxes. Opening the file is DbError.
class LetturaDelLuogo {
public:
    LetturaDelLuogo(const std::string& percorsoDB, const TipoTema& tema)
        : db_(percorsoDB), lettura_(db_), tema_(tema) {
        luogo_ = cercaLuogoDelTema(db_, tema);
        if (!luogo_) return;
        // The record's own longitude for local mean time (a relocated transit).
        luogo_->citta.Lon = tema.Lon;
        fusi_ = db_.OpenRecordset("Fusi");
        estive_ = db_.OpenRecordset("Estive");
        fusi_.SetIndex("iFusi");
        estive_.SetIndex("IndEstiTbEstive");
    }

    bool trovato() const { return luogo_.has_value(); }
    const RigaCitta& citta() const { return luogo_->citta; }
    const Database& db() const { return db_; }

    // The local moment Day + OraL, in hours and minutes as the data entry
    // shows it (dataOraMinutiLocale), resolved into `risolto`.
    EsitoRisoluzione risolvi(double day, double oraL, CopiaNascita copia, TipoTema& risolto) {
        const DataOraMinuti locale = dataOraMinutiLocale(day, oraL);
        if (!std::isfinite(locale.ore) || !std::isfinite(locale.anno)) return rifiuto(TestoDataNonValida);
        IngressoRisoluzione in;
        in.copia = copia;
        in.campi = {tema_.Nome.str(),
                    {generalNumber(locale.giorno), generalNumber(locale.mese), generalNumber(locale.anno)},
                    generalNumber(locale.ore),
                    generalNumber(locale.minuti)};
        in.citta = luogo_->citta;
        in.nazione = luogo_->nazione;
        posizionaFusiEstive(fusi_, estive_, luogo_->citta, in.campi.data.anno, in.campi.data.mese);
        return risolviSu(in, fusi_, estive_, db_, risolto);
    }

    // The zone and summer time at a local moment (a Julian day with its
    // clock time as the fraction); nothing where the tables know no zone.
    std::optional<Zona> zonaAlLocale(double locale) {
        const double giorno = std::floor(locale - 0.5) + 0.5;
        TipoTema risolto = tema_;
        const EsitoRisoluzione e = risolvi(giorno, (locale - giorno) * 24, CopiaNascita::Vek, risolto);
        // A code without any zone row knows no zone at all.
        if (!e.temaScritto || e.fusiMancanti) return std::nullopt;
        return zonaDi(risolto);
    }

private:
    Database db_;
    // Every statement of the lookup under one read lock of the file.
    const ReadLock lettura_;
    const TipoTema tema_;
    std::optional<LuogoDelTema> luogo_;
    Recordset fusi_, estive_;
};

// The clock of a place at a moment is read from the changes of the days
// around it, this many on either side.
constexpr double GiorniIntorno = 3;

// Two instants closer than this (in days, under a millisecond) are one:
// the instant of a change and the same instant reached by a step differ
// by the rounding of their sums.
constexpr double StessoIstante = 1e-8;

// The Julian day of the date-and-time number of a unified history row.
double giornoDiMomento(Momento m) { return GiornoGiuliano(1899, 12, 30) + m.secondi / 86400.0; }

// The local moments at which the histories of a place may change its
// clock, between two local moments: the starts of its zone and summer-time
// rows, or of the rows of its unified history and of the histories it
// splices in.
std::vector<double> inizi(const Database& db, const RigaCitta& citta, double da, double a) {
    std::vector<double> out;
    const auto dentro = [&](double x) {
        if (x > da && x < a) out.push_back(x);
    };
    float anno = 0, mese = 0, giorno = 0;
    DataDaGiuliano(da, anno, mese, giorno);
    const DbValue primo(static_cast<std::int64_t>(anno));
    DataDaGiuliano(a, anno, mese, giorno);
    const DbValue ultimo(static_cast<std::int64_t>(anno));
    const auto data = [](const DbValue& y, const DbValue& m, const DbValue& d) {
        return GiornoGiuliano(static_cast<float>(y.toInt()), static_cast<float>(m.toInt()),
                              static_cast<float>(d.toInt()));
    };
    if (codiciUnificati(citta.cFusi, citta.cEst)) {
        std::vector<std::int64_t> codici{citta.cFusi};
        for (std::size_t i = 0; i < codici.size(); ++i) {
            for (const auto& r : db.Query("SELECT TTV, wdata FROM FusiEstiveUniti WHERE TTN = ?", {DbValue(codici[i])})) {
                const std::int64_t ttv = r.at(0).toInt();
                if (ttv != 0 && std::find(codici.begin(), codici.end(), ttv) == codici.end()) codici.push_back(ttv);
                dentro(giornoDiMomento(momentoDaGiorni(r.at(1).toDouble())));
            }
        }
        return out;
    }
    for (const auto& r : db.Query("SELECT Anno, Mese, Day FROM Fusi WHERE cFusi = ? AND Anno BETWEEN ? AND ?",
                                  {DbValue(static_cast<std::int64_t>(citta.cFusi)), primo, ultimo}))
        dentro(data(r.at(0), r.at(1), r.at(2)));
    for (const auto& r : db.Query("SELECT Anno, Mese, Day, h, min FROM Estive WHERE cEst = ? AND Anno BETWEEN ? AND ?",
                                  {DbValue(static_cast<std::int64_t>(citta.cEst)), primo, ultimo}))
        dentro(data(r.at(0), r.at(1), r.at(2)) + GradiDecimali(r.at(3).toDouble(), r.at(4).toDouble(), 0) / 24);
    return out;
}

// The clock of a place over the days around a moment: the zone and
// summer time in force at the start, and each change after it with the
// instant it happens. A change happens when the clock before it reaches
// the local moment of its row; the clock from then on is the one the
// histories give at that local moment.
struct OrologioDelLuogo {
    struct Cambio {
        double istante;  // Julian day, universal time
        Zona dopo;
    };
    Zona prima;
    std::vector<Cambio> cambi;

    // The clock in force at an instant.
    Zona allIstante(double ut) const {
        Zona z = prima;
        for (const Cambio& c : cambi)
            if (c.istante <= ut + StessoIstante) z = c.dopo;
        return z;
    }

    // The clocks the place shows at some time of the span.
    std::vector<Zona> zone() const {
        std::vector<Zona> out{prima};
        for (const Cambio& c : cambi)
            if (std::find(out.begin(), out.end(), c.dopo) == out.end()) out.push_back(c.dopo);
        return out;
    }

    // The clock over the days around a moment (a Julian day, local or
    // universal: the two are less than a day apart and the span is wider
    // by days); nothing where the tables know no zone for the place.
    static std::optional<OrologioDelLuogo> intorno(LetturaDelLuogo& luogo, double giorno) {
        if (!std::isfinite(giorno)) return std::nullopt;
        const double da = std::floor(giorno - 0.5) + 0.5 - GiorniIntorno, a = da + 2 * GiorniIntorno + 1;
        OrologioDelLuogo o;
        const std::optional<Zona> inizio = luogo.zonaAlLocale(da);
        if (!inizio) return std::nullopt;
        o.prima = *inizio;
        std::vector<double> momenti = inizi(luogo.db(), luogo.citta(), da, a);
        std::sort(momenti.begin(), momenti.end());
        momenti.erase(std::unique(momenti.begin(), momenti.end()), momenti.end());
        Zona ora = o.prima;
        for (double locale : momenti) {
            const std::optional<Zona> dopo = luogo.zonaAlLocale(locale);
            if (!dopo || *dopo == ora) continue;
            o.cambi.push_back({locale + scarto(ora), *dopo});
            ora = *dopo;
        }
        return o;
    }
};

}  // namespace

std::optional<EsitoRisoluzione> risolviLuogoDelTema(const TipoTema& tema, CopiaNascita copia,
                                                    const std::string& percorsoDB, TipoTema& risolto) {
    const DataOraMinuti locale = dataOraMinutiLocale(tema.Day, tema.OraL);
    if (!std::isfinite(locale.ore) || !std::isfinite(locale.anno)) return rifiuto(TestoDataNonValida);
    LetturaDelLuogo luogo(percorsoDB, tema);
    if (!luogo.trovato()) return std::nullopt;
    return luogo.risolvi(tema.Day, tema.OraL, copia, risolto);
}

bool ZonaEstivaAllIstante(TipoTema& tema, const std::string& percorsoDB) {
    try {
        LetturaDelLuogo luogo(percorsoDB, tema);
        if (!luogo.trovato()) return false;
        const double ut = tema.giornoGiulianoUT();
        const std::optional<OrologioDelLuogo> orologio = OrologioDelLuogo::intorno(luogo, ut);
        if (!orologio) return false;
        portaAllaZona(tema, orologio->allIstante(ut));
        return true;
    } catch (const DbError&) {
        return false;
    }
}

bool ZonaEstivaAllOraLocale(TipoTema& tema, const std::string& percorsoDB) {
    try {
        LetturaDelLuogo luogo(percorsoDB, tema);
        if (!luogo.trovato()) return false;
        const double locale = tema.Day + tema.OraL / 24;
        const std::optional<OrologioDelLuogo> orologio = OrologioDelLuogo::intorno(luogo, locale);
        if (!orologio) return false;
        const OrologioDelLuogo& o = *orologio;
        // The clocks of the place that read this time: those in force at
        // the instant they name by it.
        std::vector<Zona> leggono;
        for (const Zona& z : o.zone())
            if (o.allIstante(locale + scarto(z)) == z) leggono.push_back(z);
        const auto legge = [&](const Zona& z) { return std::find(leggono.begin(), leggono.end(), z) != leggono.end(); };
        if (!leggono.empty()) {
            // Read twice (the hour repeated when the clock goes back): the
            // record's own pass, else the pass of the instant its own zone
            // names, else the first.
            Zona z = zonaDi(tema);
            if (!legge(z)) z = o.allIstante(locale + scarto(z));
            if (!legge(z))
                z = *std::min_element(leggono.begin(), leggono.end(),
                                      [](const Zona& x, const Zona& y) { return scarto(x) < scarto(y); });
            tema.Fuso = z.first;
            tema.Estiva = z.second;
            return true;
        }
        // Never read (the time the clock skips when it goes forward): the
        // instant the clock before the change names, on the clock after it.
        Zona primaDelCambio = o.prima;
        for (const OrologioDelLuogo::Cambio& c : o.cambi) {
            if (locale + scarto(primaDelCambio) + StessoIstante >= c.istante &&
                locale + scarto(c.dopo) + StessoIstante < c.istante) {
                tema.Fuso = primaDelCambio.first;
                tema.Estiva = primaDelCambio.second;
                portaAllaZona(tema, o.allIstante(tema.giornoGiulianoUT()));
                return true;
            }
            primaDelCambio = c.dopo;
        }
        portaAllaZona(tema, o.allIstante(tema.giornoGiulianoUT()));
        return true;
    } catch (const DbError&) {
        return false;
    }
}

bool codiciUnificati(std::int32_t cFusi, std::int32_t cEst) {
    return (cFusi > 10000 || cEst > 10000) && cFusi == cEst;
}

std::optional<std::int32_t> interoStretto(const std::string& testo) {
    try {
        const double x = roundHalfEven(parseLocaleNumber(testo));
        if (!(x >= std::numeric_limits<std::int32_t>::min() && x <= std::numeric_limits<std::int32_t>::max()))
            return std::nullopt;
        return static_cast<std::int32_t>(x);
    } catch (const TypeMismatch&) {
        return std::nullopt;
    }
}

double zonaDaTesti(const std::string& fH_h, const std::string& fH_m) {
    const double zona = GradiDecimali(leadingNumber(fH_h), leadingNumber(fH_m), 0);
    const std::string ore = trimBlanks(fH_h);
    if (!ore.empty() && ore.front() == '-') return -std::fabs(zona);
    return zona;
}

// ---- the resolution ----------------------------------------------------

namespace {

// The city import of per-nation codes: per-nation codes empty the status
// panel first; mismatched codes above 10000 leave it as it stands.
EsitoRisoluzione risolviPerNazione(const IngressoRisoluzione& in, Recordset& fusi, Recordset& estive,
                                   TipoTema& tema) {
    std::optional<std::string> pannello;
    if (in.citta->cFusi <= 10000 && in.citta->cEst <= 10000) pannello = std::string();
    return storiePerNazione(in, fusi, estive, pannello, tema);
}

// The unified lookup with the walk that `cammina` runs at the moment typed
// (DbError from it is told in the status text, the record kept).
template <class Cammina>
EsitoRisoluzione zonaUnificata(const IngressoRisoluzione& in, TipoTema& tema, Cammina cammina) {
    if (!in.citta || !in.nazione) return rifiuto(TestoSenzaCitta);
    const CampiNascita& c = in.campi;
    const RigaCitta& citta = *in.citta;
    const double giorno = leadingNumber(c.data.giorno), mese = leadingNumber(c.data.mese),
                 anno = leadingNumber(c.data.anno);
    const double ora = leadingNumber(c.Text6), minuti = leadingNumber(c.Text7);
    const std::optional<Momento> momento = formaMomento(anno, mese, giorno, ora, minuti);
    if (!momento) return rifiuto(TestoDataNonValida);
    if (citta.cFusi > MassimoCodice16)
        return rifiuto("Codice Zona " + std::to_string(citta.cFusi) +
                       " oltre 32767: tema non aggiornato.");

    EsitoZonaUnificata zona;
    try {
        zona = cammina(*momento);
    } catch (const DbError& err) {
        return rifiuto(std::string("Zone Orarie non leggibili (") + err.what() +
                       "): tema non aggiornato.");
    }

    TipoTema t = tema;
    t.Nome = c.Text1;
    t.City = citta.City;
    t.cNaz = in.nazione->cNaz;
    t.Stato = in.nazione->Nazione.value_or(std::string());
    t.Day = GiornoGiuliano(static_cast<float>(anno), static_cast<float>(mese), static_cast<float>(giorno));
    t.OraL = GradiDecimali(ora, minuti, 0);
    t.Lon = citta.Lon;
    t.Lat = citta.Lat;
    t.cFusi = citta.cFusi;
    t.cEst = citta.cEst;
    t.Estiva = 0;
    t.Fuso = zona.Fuso;
    tema = t;

    EsitoRisoluzione e;
    e.temaScritto = true;
    e.pannello2 = zona.stato;
    e.lmt = zona.lmt;
    e.riquadro = RiquadroEstiva::CompresaNelFuso;
    e.colpi = zona.colpi;
    return e;
}

EsitoRisoluzione zonaUnificataSu(const IngressoRisoluzione& in, const Database& db, TipoTema& tema) {
    return zonaUnificata(in, tema, [&](Momento momento) {
        return camminaStoriaUnificata(db, in.citta->cFusi, momento, in.citta->Lon, in.citta->City,
                                      in.nazione->Nazione);
    });
}

EsitoRisoluzione risolviSu(const IngressoRisoluzione& in, Recordset& fusi, Recordset& estive, const Database& db,
                           TipoTema& tema) {
    if (!in.citta || !in.nazione) return rifiuto(TestoSenzaCitta);
    if (codiciUnificati(in.citta->cFusi, in.citta->cEst)) return zonaUnificataSu(in, db, tema);
    return risolviPerNazione(in, fusi, estive, tema);
}

}  // namespace

EsitoRisoluzione risolviFusoEstiva(const IngressoRisoluzione& in, Recordset& fusi, Recordset& estive,
                                   const std::string& percorsoDB, TipoTema& tema) {
    if (!in.citta || !in.nazione) return rifiuto(TestoSenzaCitta);
    if (codiciUnificati(in.citta->cFusi, in.citta->cEst)) return CercaZonaOraria(in, percorsoDB, tema);
    return risolviPerNazione(in, fusi, estive, tema);
}

EsitoRisoluzione CercaZonaOraria(const IngressoRisoluzione& in, const std::string& percorsoDB,
                                 TipoTema& tema) {
    return zonaUnificata(in, tema, [&](Momento momento) {
        Database db(percorsoDB);
        EsitoZonaUnificata zona = camminaStoriaUnificata(db, in.citta->cFusi, momento, in.citta->Lon,
                                                         in.citta->City, in.nazione->Nazione);
        db.Close();
        return zona;
    });
}

EsitoZonaUnificata camminaStoriaUnificata(const Database& db, std::int32_t codice, Momento momento,
                                          double lon, const std::string& city,
                                          const std::optional<std::string>& nazione) {
    Cammino cammino(db, codice, momento, lon, city, nazione);
    return cammino.esegui();
}

// ---- cursor positioning ------------------------------------------------

void PosizionaEstive(Recordset& estive, std::int32_t codice, std::int32_t anno, std::int32_t mese) {
    estive.Seek("=", codice, anno, mese);
    if (!estive.NoMatch()) return;
    estive.Seek("<=", codice, anno, mese);
    if (estive.NoMatch()) {
        try {
            estive.MoveFirst();
        } catch (const DbError&) {
        }
        return;
    }
    const std::string segnalibro = estive.Bookmark();
    estive.MoveNext();
    if (estive.Eof()) {
        estive.MovePrevious();
        return;
    }
    if (estive.Fields("Anno").toInt() != anno) estive.SetBookmark(segnalibro);
}

bool posizionaFusiEstive(Recordset& fusi, Recordset& estive, const RigaCitta& citta,
                         const std::string& testoAnno, const std::string& testoMese) {
    fusi.Seek("<=", citta.cFusi, roundHalfEven(leadingNumber(testoAnno)), roundHalfEven(leadingNumber(testoMese)));
    const std::optional<std::int32_t> anno = interoStretto(testoAnno);
    const std::optional<std::int32_t> mese = interoStretto(testoMese);
    if (!anno || !mese) return false;
    PosizionaEstive(estive, citta.cEst, *anno, *mese);
    return true;
}

// ---- messages ----------------------------------------------------------

std::string testoFusiMancanti(const std::string& city, const std::optional<std::string>& nazione) {
    std::string t = "Non ci sono Fusi disponibili per la";
    t += CrLf;
    t += "City " + trimBlanks(city) + " di " + trimBlanks(nazione.value_or(std::string()));
    t += CrLf;
    t += CrLf;
    t += "LMT impostata";
    t += CrLf;
    t += CrLf;
    t += "Controllo / Aggiunta alla Tabella Fusi?";
    t += CrLf;
    return t;
}

std::string titoloStoriaFusi(const std::optional<std::string>& nazione) {
    return "Selvane - Fuso di   " + trimBlanks(nazione.value_or(std::string()));
}

std::optional<MessaggioErrore> messaggioNazioneDiversa(CopiaNascita copia, const std::string& ordineDB,
                                                       const TipoTema& tema, const RigaCitta& citta,
                                                       const std::optional<RigaNazione>& nazione,
                                                       const TipoTema& temaNatale) {
    const bool vek = copia == CopiaNascita::Vek;
    auto righe = [](std::initializer_list<std::string> linee) {
        std::string t;
        for (const auto& l : linee) t += l + CrLf;
        return t;
    };
    if (ordineDB == "C") {
        MessaggioErrore m;
        m.titolo = vek ? "Selvane - Errori [frmInDatiVek.CaricaTemaDaDB]" : "Selvane - Errori";
        m.testo = std::string("Errore Importa City ") + CrLf + CrLf + "CNaz <> cCity ";
        if (*IndirizzoManutentori) m.testo += std::string("mail to: ") + IndirizzoManutentori;
        return m;
    }
    if (ordineDB == "N") {
        MessaggioErrore m;
        const std::string coda = righe({"Ordinamento per Nazioni", "Impostare PRIMA la Nazione",
                                         "--------------------------", "Error: Import City", "", "CNaz <> cCity",
                                         "", "Set Order by nation", "Set Nation, please"});
        if (vek) {
            m.titolo = "Selvane - Errori  [frmInDatiVek.CaricaTemaDaDB]";
            m.testo = righe({"Errore Importa Città", "", "Tema.City = " + temaNatale.City.str(),
                             "Tema.Stato = " + temaNatale.Stato.str(), "Db City = " + citta.City,
                             "DB Stato = " + nomeNazione(nazione),
                             "TemaX.cNaz = " + std::to_string(tema.cNaz) + " <> " +
                                 "Data1.Recordset!cCity = " + std::to_string(citta.cCity),
                             ""}) +
                      coda;
        } else {
            m.titolo = "Selvane - Errori";
            m.testo = righe({"Errore Importa Città", "", "CNaz <> cCity", ""}) + coda;
        }
        return m;
    }
    return std::nullopt;
}

}  // namespace orvandi
