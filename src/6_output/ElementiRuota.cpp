#include "6_output/ElementiRuota.h"

#include "1_calc/Primitive.h"
#include "6_output/GlifoSimbolo.h"
#include "2_platform/FontNames.h"

namespace orvandi {

namespace {

void linea(Canvas& c, PuntoSchermo a, PuntoSchermo b) { c.Line(a.x, a.y, b.x, b.y); }

}  // namespace

bool CuspideAngolare(int casa) { return casa == 1 || casa == 4 || casa == 7 || casa == 10; }

std::optional<double> OreAscensione(const TipoCorpo& k, std::int32_t modo) {
    const Variant& v = modo == 2 ? k.AO : k.AR;
    if (!v.isNumber()) return std::nullopt;
    return v.number();
}

ValoriPunti LongitudiniPunti(const PuntiRuota& punti) {
    ValoriPunti v;
    for (std::size_t i = 0; i < punti.size(); ++i) v[i] = punti[i].Corpo.Longitudine;
    return v;
}

ValoriPunti AscensioniPunti(const PuntiRuota& punti, std::int32_t modo) {
    ValoriPunti v;
    for (std::size_t i = 0; i < punti.size(); ++i)
        if (const auto ore = OreAscensione(punti[i].Corpo, modo)) v[i] = 15 * *ore;
    return v;
}

ValoriCuspidi LongitudiniCuspidi(const TipoCase& cuspidi) {
    ValoriCuspidi v;
    for (std::size_t h = 1; h <= 12; ++h) v[h - 1] = cuspidi(h).Longitudine;
    return v;
}

ValoriCuspidi AscensioniCuspidi(const TipoCase& cuspidi, std::int32_t modo) {
    ValoriCuspidi v;
    for (std::size_t h = 1; h <= 12; ++h)
        if (const auto ore = OreAscensione(cuspidi(h), modo)) v[h - 1] = 15 * *ore;
    return v;
}

void FasciaZodiacale(Canvas& c, float cx, float cy, float r1, float r2, double rotazione, bool cerchioR2) {
    auto P = [&](float r, double a) { return PuntoPolare(cx, cy, r, a); };
    c.Circle(cx, cy, r1);
    if (cerchioR2) c.Circle(cx, cy, r2);
    for (int k = 0; k < 12; ++k) {
        const double a = rotazione + 30 * k;
        linea(c, P(r1, a), P(r2, a));
        linea(c, P(r1 + 20, a + 5), P(r1 + 150, a + 5));
        linea(c, P(r1 + 20, a + 10), P(r1 + 150, a + 10));
        linea(c, P(r1 + 20, a + 15), P(r1 + 200, a + 15));
        const PuntoSchermo q = P(r1 + 200, a + 15);
        c.setCurrentX(q.x - 160);
        c.setCurrentY(q.y - 160);
        c.Print(signLetter(k));
        linea(c, P(r1, a + 20), P(r1 + 150, a + 20));
        linea(c, P(r1, a + 25), P(r1 + 150, a + 25));
    }
}

void CuspidiInterne(Canvas& c, float cx, float cy, float r1, float r2, const TipoCase& cuspidi, double rotazione,
                    bool caseIndefinite, IngombriRuota& ingombri) {
    auto P = [&](float r, double a) { return PuntoPolare(cx, cy, r, a); };
    for (int h = 1; h <= 12; ++h) {
        if (caseIndefinite && !CuspideAngolare(h)) continue;
        const double lon = cuspidi(static_cast<std::size_t>(h)).Longitudine;
        const double a = rotazione + lon;
        if (CuspideAngolare(h)) {
            linea(c, P(500, a), P(r2 + 400, a));
            if (h == 1) FrecciaAscendente(c, P(r2 + 400, a), 250, a, ingombri);
            if (h == 10) CerchioMezzocielo(c, P(r2 + 200, a), 200, ingombri);
        } else {
            linea(c, P(500, a), P(r1, a));
        }
        if (caseIndefinite) continue;
        const double lonDopo = cuspidi(static_cast<std::size_t>(h % 12 + 1)).Longitudine;
        NumeroCasa(c, PosizioneNumeroCasa(cx, cy, 500, rotazione, lon, lonDopo, 0), h, ingombri);
    }
}

void CuspidiSuAnello(Canvas& c, float cx, float cy, const AnelloCuspidi& anello, const ValoriCuspidi& valori,
                     double rotazione, bool soloAngoli, IngombriRuota& ingombri) {
    auto P = [&](float r, double a) { return PuntoPolare(cx, cy, r, a); };
    for (int h = 1; h <= 12; ++h) {
        if (soloAngoli && !CuspideAngolare(h)) continue;
        const std::optional<double>& v = valori[static_cast<std::size_t>(h - 1)];
        if (!v) continue;
        const double t = *v + rotazione;
        linea(c, P(anello.da, t), P(anello.a, t));
        if (h == 1) FrecciaAscendente(c, P(anello.a, t), 180, t, ingombri);
        if (h == 10) CerchioMezzocielo(c, P(anello.a - 180, t), 180, ingombri);
        if (soloAngoli) continue;
        const std::optional<double>& dopo = valori[static_cast<std::size_t>(h % 12)];
        NumeroCasa(c, PosizioneNumeroCasa(cx, cy, anello.raggioNumero, rotazione, *v, dopo.value_or(*v), 3), h,
                   ingombri);
    }
}

ColoriCorpi ColoreUnico(VbColor colore) {
    ColoriCorpi colori;
    colori.fill(colore);
    return colori;
}

PilaGlifi CorpiSuAnello(Canvas& c, float cx, float cy, PuntiRuota& punti, const ValoriPunti& valori,
                        double rotazione, const AnelloCorpi& anello, const ColoriCorpi& colori,
                        IngombriRuota& ingombri) {
    auto P = [&](float r, double a) { return PuntoPolare(cx, cy, r, a); };
    const float meta = anello.passo / 2;
    PilaGlifi pila({cx, cy, anello.raggio, anello.verso, anello.passo, anello.soglia, anello.massimo});
    if (c.ScaleWidth() > 0 && c.ScaleHeight() > 0) pila.limita(QRectF(0, 0, c.ScaleWidth(), c.ScaleHeight()));
    for (const QRectF& coperta : anello.coperte) pila.evita(coperta);
    pila.evita(ingombri);
    for (int i = 1; i <= 14; ++i) {
        const std::optional<double>& v = valori[static_cast<std::size_t>(i - 1)];
        if (!v) continue;
        TipoPuntoRuota& p = punti[static_cast<std::size_t>(i - 1)];
        const double a = *v + rotazione;
        const PuntoSchermo anelloPunto = P(anello.raggio, a);
        p.X = anelloPunto.x;
        p.Y = anelloPunto.y;
        if (i > 12) continue;
        linea(c, anelloPunto, P(anello.raggio + anello.verso * meta, a));
        const Glifo glifo = glifoCorpo(i);
        const PostoGlifo posto = pila.aggiungi(*v, a, EstensioneNellaCella(EstensioneGlifo(glifo), anello.passo));
        p.Livello = posto.livello;
        c.setCurrentX(posto.cella.x);
        c.setCurrentY(posto.cella.y);
        GlifoSimbolo(c, glifo, anello.passo, posto.cella.x, posto.cella.y, colori[static_cast<std::size_t>(i - 1)]);
    }
    ingombri.riquadri.insert(ingombri.riquadri.end(), pila.riquadri().begin(), pila.riquadri().end());
    return pila;
}

}  // namespace orvandi
