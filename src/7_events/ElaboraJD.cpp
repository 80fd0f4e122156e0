/*
 * Carries a chart's local date and time to and from the Julian-day tool's date frame. CampiDaTema
 * fills the frame's texts from a chart. LeggiCampiDataJD turns those texts into numbers and checks
 * them, and it must run before AggiornaJD or MemorizzaNuovo write anything into a record.
 * RigaRisultato formats a chart as the result line. SommaAlgebrica stands alone for the sum frame.
 */
#include "7_events/ElaboraJD.h"

#include <cmath>

#include "1_calc/DataOraValida.h"
#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"

namespace orvandi {

CampiDataJD CampiDaTema(const TipoTema& tema) {
    const DataOraMostrata d = dataOraMostrata(tema.Day, tema.OraL, 1);
    CampiDataJD c;
    c.data.giorno = generalNumber(d.giorno);
    c.data.mese = generalNumber(d.mese);
    c.data.anno = generalNumber(d.anno);
    c.ore = generalNumber(d.ore);
    c.minuti = generalNumber(d.minuti);
    c.secondi = formatNumber(d.secondi, "#0.0");
    // Halves go to even, so 2.5 becomes 2. Any value outside 0..3, such as 4, becomes -1, meaning
    // no summer hour chosen.
    const double estiva = roundHalfEven(tema.Estiva);
    c.estiva = estiva >= 0 && estiva <= 3 ? static_cast<int>(estiva) : -1;
    // A zone of 5.5 is not whole, so it shows "99". A zone of -1 shows "1" with East set.
    c.fuso = tema.Fuso == std::trunc(tema.Fuso) ? generalNumber(std::fabs(tema.Fuso)) : "99";
    c.est = tema.Fuso < 0;
    return c;
}

const char* nomeCasella(CasellaElaJD casella) {
    switch (casella) {
        case CasellaElaJD::Giorno: return "Giorno";
        case CasellaElaJD::Mese: return "Mese";
        case CasellaElaJD::Anno: return "Anno";
        case CasellaElaJD::Ora: return "Ora";
        case CasellaElaJD::Minuti: return "Min";
        case CasellaElaJD::Secondi: return "Sec";
        case CasellaElaJD::FusoOrario: return "Fuso Orario";
        case CasellaElaJD::JD: return "JD";
        case CasellaElaJD::Operando: return "Operando";
    }
    return "";
}

ValoriDataJD LeggiCampiDataJD(const CampiDataJD& campi) {
    using C = CasellaElaJD;
    const CasellaGruppo<C> caselle[] = {{C::Giorno, campi.data.giorno}, {C::Mese, campi.data.mese},
                                        {C::Anno, campi.data.anno},     {C::Ora, campi.ore},
                                        {C::Minuti, campi.minuti},      {C::Secondi, campi.secondi},
                                        {C::FusoOrario, campi.fuso}};
    double v[7];
    // All seven boxes are read before any check, with empty boxes read as 0. The first non-number
    // box in the order day, month, year, hour, minutes, seconds, zone is the one refused.
    for (int i = 0; i < 7; ++i) v[i] = LeggiCasella(caselle[i].casella, caselle[i].testo, true);
    // v holds day, month, year in that order. The date is checked before the time, so a bad date
    // is reported ahead of a bad hour.
    ControllaDataCaselle(C::Giorno, C::Mese, C::Anno, v[0], v[1], v[2]);
    ControllaOraCaselle(C::Ora, C::Minuti, std::optional<C>(C::Secondi), v[3], v[4], v[5]);
    ValoriDataJD out;
    out.giorno = static_cast<float>(v[0]);
    out.mese = static_cast<float>(v[1]);
    out.anno = static_cast<float>(v[2]);
    out.ore = v[3];
    out.minuti = v[4];
    out.secondi = v[5];
    out.fuso = v[6];
    out.estiva = campi.estiva;
    out.est = campi.est;
    return out;
}

void AggiornaJD(TipoTema& x, const ValoriDataJD& v) {
    if (v.estiva >= 0) x.Estiva = v.estiva;
    // The longitude replaces a zone of 99 before East is applied. For East the absolute value is
    // negated, so East 1 gives -1, and the longitude gives minus its absolute value.
    x.Fuso = v.fuso == 99 ? x.Lon : v.fuso;
    if (v.est) x.Fuso = -std::fabs(x.Fuso);
    x.Day = GiornoGiuliano(v.anno, v.mese, v.giorno);
    x.OraL = GradiDecimali(v.ore, v.minuti, v.secondi);
}

void MemorizzaNuovo(TipoTema& nuovo, const TipoTema& x, const ValoriDataJD& v) {
    nuovo.City = "City di Nuovo";
    nuovo.Nome = "Nuovo JD";
    nuovo.Cmto.clear();
    nuovo.Lon = x.Lon;
    nuovo.Lat = x.Lat;
    nuovo.Day = GiornoGiuliano(v.anno, v.mese, v.giorno);
    nuovo.OraL = GradiDecimali(v.ore, v.minuti, v.secondi);
    if (v.estiva >= 0) nuovo.Estiva = v.estiva;
    // The sign is set before the 99 test, so East 99 becomes -99. Its absolute value still
    // matches, and the plain longitude is used.
    nuovo.Fuso = v.est ? -v.fuso : v.fuso;
    if (std::fabs(nuovo.Fuso) == 99) nuovo.Fuso = nuovo.Lon;
}

double SommaAlgebrica(double a, double b, std::string_view operatore) {
    if (operatore == "+") return a + b;
    if (operatore == "-") return a - b;
    return 0;
}

std::string RigaRisultato(const TipoTema& tema) {
    const DataOraMostrata d = dataOraMostrata(tema.Day, tema.OraL, 0);
    std::string fuso = generalNumber(std::fabs(tema.Fuso));
    // resize pads a short zone with spaces to five characters, or cuts a longer one: "1" becomes
    // "1    ". A zone of 0 gets no letter.
    fuso.resize(5, ' ');
    if (tema.Fuso < 0)
        fuso += "E";
    else if (tema.Fuso > 0)
        fuso += "O";
    return generalNumber(d.giorno) + "/" + generalNumber(d.mese) + "/" + generalNumber(d.anno) + std::string(7, ' ') +
           generalNumber(d.ore) + ":" + generalNumber(d.minuti) + ":" + wholeText(d.secondi) + std::string(8, ' ') +
           generalNumber(tema.Estiva) + std::string(7, ' ') + fuso;
}

}  // namespace orvandi
