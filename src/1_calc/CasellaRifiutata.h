#pragma once
// A box refused: a value typed in a window's box that the window cannot
// take. It holds no number, a number that its date, clock time or place
// cannot take, or nothing where a value is needed. One kind for every
// window and one way: whatever reads a box throws it, naming the box and
// giving the message (its title, text and icon; the button is OK); the
// window whose command or box asked catches it and tells it with
// AvvisaRifiuto (3_shared/AvvisoCasella.h), which shows the message and
// puts the focus back in the box.
//
// The box is named by the compiler's means, never by a string: an
// enumerator of the enumeration of the boxes a reader reads (one per
// window, or per group of boxes that several windows share, declared
// beside what reads them), so that a refusal is CasellaRifiutata of that
// enumeration and the window tells it through its one function from that
// enumeration to its controls. A box that does not exist does not
// compile; a window catches the refusals of its own boxes and maps each of
// them (a switch without a default: a box left out does not compile).
//
//   enum class CasellaDirezioni { Anni };
//   try {
//       const double anni = LeggiAnni(Text1->Text());   // throws CasellaRifiutata<CasellaDirezioni>
//       ...
//   } catch (const CasellaRifiutata<CasellaDirezioni>& r) {
//       AvvisaRifiuto(r, [this](CasellaDirezioni) { return Text1; });
//   }
//
// The message and its title are a Rifiuto, also on their own: the part of a
// refusal that a reader shared by boxes and grid cells gives, before the
// box (or the cell: CellaRifiutata, 3_shared/ControlloCelle.h) is named. A
// reader that does not know the window it reads for (the birth fields, an
// archive row's cell) leaves the title empty and the window gives its own
// (sotto); a window may follow the text with a line of its own (seguita:
// "Il Tema non è stato aggiornato.").
//
// It is a TypeMismatch (the conversion fault, error 13), so that a caller
// that only knows that a box did not read still catches it; its text()
// is the text typed for a box that holds no number, else the message.
#include <string>
#include <type_traits>
#include <utility>

#include "1_calc/Numbers.h"

namespace orvandi {

class Rifiuto : public TypeMismatch {
public:
    enum class Icona { Esclamativo, Informativo, Critico };

    // `testo` is the whole message.
    explicit Rifiuto(std::string testo, std::string titolo = {}, Icona icona = Icona::Esclamativo);

    // A box named `nome` that holds no number: "La casella \"Anno\" non
    // contiene un numero: \"19x0\"." and that the decimal separator is the
    // comma.
    static Rifiuto senzaNumero(const std::string& nome, const std::string& digitato, std::string titolo = {});

    const std::string& titolo() const { return titolo_; }
    const std::string& testo() const { return testo_; }
    Icona icona() const { return icona_; }

protected:
    // The window's title and icon, when the refusal has no title of its own.
    void metteSotto(std::string titolo, Icona icona);
    // A line after the text (on a line of its own).
    void aggiungeRiga(const std::string& riga);

private:
    Rifiuto(std::string testo, std::string titolo, Icona icona, const std::string& digitato);

    std::string testo_;
    std::string titolo_;
    Icona icona_;
};

// What a refusal of any kind (a box's, a grid cell's) makes of itself,
// giving back its own kind `Kind` (derived from this).
template <typename Kind>
class RifiutoTipizzato : public Rifiuto {
public:
    explicit RifiutoTipizzato(Rifiuto rifiuto) : Rifiuto(std::move(rifiuto)) {}

    // The same refusal under the window's title and icon, when it was
    // thrown without a title (otherwise unchanged).
    Kind sotto(std::string titolo, Icona icona = Icona::Esclamativo) const {
        Kind r = static_cast<const Kind&>(*this);
        r.metteSotto(std::move(titolo), icona);
        return r;
    }
    // The same refusal with a line after its text (on a line of its own).
    Kind seguita(const std::string& riga) const {
        Kind r = static_cast<const Kind&>(*this);
        r.aggiungeRiga(riga);
        return r;
    }
};

// The refusal of the box `casella`, one of the boxes of the enumeration
// `Casella`.
template <typename Casella>
    requires std::is_enum_v<Casella>
class CasellaRifiutata : public RifiutoTipizzato<CasellaRifiutata<Casella>> {
public:
    CasellaRifiutata(Casella casella, std::string testo, std::string titolo = {},
                     Rifiuto::Icona icona = Rifiuto::Icona::Esclamativo)
        : CasellaRifiutata(casella, Rifiuto(std::move(testo), std::move(titolo), icona)) {}
    CasellaRifiutata(Casella casella, Rifiuto rifiuto)
        : RifiutoTipizzato<CasellaRifiutata>(std::move(rifiuto)), casella_(casella) {}

    // The box holds no number, told by the name its enumeration gives it
    // (nomeCasella, declared beside the enumeration).
    static CasellaRifiutata senzaNumero(Casella casella, const std::string& digitato, std::string titolo = {}) {
        return {casella, Rifiuto::senzaNumero(nomeCasella(casella), digitato, std::move(titolo))};
    }

    Casella casella() const { return casella_; }

private:
    Casella casella_;
};

}  // namespace orvandi
