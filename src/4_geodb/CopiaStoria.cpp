#include "4_geodb/CopiaStoria.h"

#include <optional>
#include <vector>

#include "1_calc/FixedText.h"
#include "1_calc/Numbers.h"
#include "4_geodb/CampiGeografici.h"
#include "4_geodb/ListeStorie.h"
#include "2_platform/Database.h"
#include "2_platform/DbError.h"
#include "2_platform/Recordset.h"
#include "2_platform/UiServices.h"

namespace orvandi {

namespace {

// A code box by its leading number: nothing for one that rounds to 0 (a
// text that is no number among them), for codes above 10000 and for
// numbers beyond 32 bits; a fraction is refused as the code's field
// refuses it, never rounded into another code.
std::optional<std::int32_t> codice(const std::string& testo, CasellaCopia casella, const std::string& campo,
                                   bool fuso) {
    const double x = leadingNumber(testo), intero = roundHalfEven(x);
    if (intero == 0 || intero > MassimoCodiceNazione || intero < -2147483648.0) return std::nullopt;
    if (const auto m = controllaCodice(campo, x)) throw CasellaRifiutata(casella, *m, titoloCopia(fuso));
    return static_cast<std::int32_t>(x);
}

// A field carried as a whole number; an empty field stays empty.
DbValue intero(const DbValue& v) { return v.isNull() ? DbValue() : DbValue(static_cast<long long>(v.toInt())); }
// A text carried in exactly n characters; an empty field stays empty.
DbValue testo(const DbValue& v, std::size_t n) { return v.isNull() ? DbValue() : DbValue(fixedWidth(v.toText(), n)); }

void tornaA(Recordset& rs, const std::optional<std::string>& segnalibro) {
    if (!segnalibro) return;
    try {
        rs.SetBookmark(*segnalibro);
    } catch (const DbError&) {
    }
}

}  // namespace

const char* titoloCopia(bool fuso) { return fuso ? "Selvane - Copia Fusi" : "Selvane - Copia Estive"; }

EsitoCopia copiaStoria(Database& db, Recordset& storia, bool fuso, const std::string& testoDa,
                       const std::string& testoA) {
    const char* campoCodice = fuso ? "cFusi" : "cEst";
    const std::optional<std::int32_t> da = codice(testoDa, CasellaCopia::Da, campoCodice + std::string(" (from)"), fuso);
    if (!da) return EsitoCopia::DaNonValido;
    const std::optional<std::int32_t> a =
        codice(testoA, CasellaCopia::NuovaCopia, campoCodice + std::string(" (nuova Copia)"), fuso);
    if (!a || *a == *da) return EsitoCopia::ANonValido;

    std::optional<std::string> prima;
    try {
        prima = storia.Bookmark();
    } catch (const DbError&) {
    }
    auto diCodice = [&] {
        try {
            return !storia.Eof() && storia.CurrentRowId() && storia.Fields(campoCodice).toInt() == *da;
        } catch (const DbError&) {
            return false;
        }
    };
    storia.Seek(">=", *da);
    if (!diCodice()) {
        tornaA(storia, prima);
        return EsitoCopia::DaNonValido;
    }

    // The source rows, read before anything is added.
    const std::vector<const char*> campi = fuso ? std::vector<const char*>{"Day", "Mese", "Anno", "fH_h", "fH_m"}
                                                : std::vector<const char*>{"Day", "Mese", "Anno", "h", "min", "HE_h", "HE_m"};
    std::vector<std::vector<DbValue>> righe;
    std::string ultima;
    while (diCodice()) {
        std::vector<DbValue> r;
        for (const char* c : campi) {
            const DbValue v = storia.Fields(c);
            const std::string nome = c;
            r.push_back(nome == "fH_h" ? testo(v, 4) : nome == "fH_m" ? testo(v, 2) : intero(v));
        }
        righe.push_back(std::move(r));
        ultima = storia.Bookmark();
        storia.MoveNext();
    }

    try {
        // A fault rolls the rows back as it leaves this block, before the
        // history goes back to where it stood.
        Transaction transazione(db);
        for (const auto& r : righe) {
            storia.AddNew();
            storia.SetField(campoCodice, *a);
            for (std::size_t i = 0; i < campi.size(); ++i) storia.SetField(campi[i], r[i]);
            storia.Update();
        }
        transazione.Commit();
    } catch (...) {
        if (storia.GetEditMode() != Recordset::EditMode::None) storia.CancelUpdate();
        tornaA(storia, prima);
        throw;
    }
    storia.SetBookmark(ultima);
    return EsitoCopia::Eseguita;
}

Avviso avvisoCopia(bool fuso, EsitoCopia esito) {
    const std::string titolo = titoloCopia(fuso);
    auto box = [&titolo](const std::string& it, const std::string& en, int icona) {
        return Avviso{titolo, lineeMessaggio({it, Trattini30, en}), vbOKOnly + icona};
    };
    switch (esito) {
    case EsitoCopia::DaNonValido:
        return fuso ? box("cFusi (from) non valido !", "cFusi (from) not legal !", vbExclamation)
                    : box("cEst(from) non valido !", "cEst (from) not legal !", vbExclamation);
    case EsitoCopia::ANonValido:
        return fuso ? box("cFusi (nuova Copia) non valido !", "cFusi (nuova Copia) not legal !", vbExclamation)
                    : box("cEst (nuova Copia) non valido !", "cEst (nuova Copia) not legal !", vbExclamation);
    case EsitoCopia::Eseguita:
        break;
    }
    return box("Eseguito", "Done", vbInformation);
}

Avviso avvisoCopiaFallita(bool fuso, const std::string& motivo) {
    return {titoloCopia(fuso), testoScritturaRifiutata(motivo),
            vbOKOnly + vbCritical};
}

}  // namespace orvandi
