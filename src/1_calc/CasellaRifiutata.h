#pragma once
// A box refused: a value typed in a window's box (or a grid's cell) that
// the window cannot take. It holds no number, a number that its date, clock
// time or place cannot take, or nothing where a value is needed. One kind
// for every window and one way: whatever reads a box throws it, naming the
// box and giving the message (its title, text and icon; the button is OK);
// the window whose command or box asked catches it and tells it with
// AvvisaRifiuto (3_shared/AvvisoCasella.h), which shows the message and puts
// the focus back in the box.
//
//   try {
//       const double anni = LeggiAnni(Text1->Text());   // throws CasellaRifiutata
//       ...
//   } catch (const CasellaRifiutata& r) {
//       AvvisaRifiuto(r, {{"Anni", Text1}});
//   }
//
// A reader that does not know the window it reads for (the birth fields,
// an archive row's cell) leaves the title empty and the window gives its
// own (sotto); a window may follow the text with a line of its own
// (seguita: "Il Tema non è stato aggiornato.").
//
// It is a TypeMismatch (the conversion fault, error 13), so that a caller
// that only knows that a box did not read still catches it; its text()
// is the text typed for a box that holds no number, else the message.
#include <string>

#include "1_calc/Numbers.h"

namespace orvandi {

class CasellaRifiutata : public TypeMismatch {
public:
    enum class Icona { Esclamativo, Informativo, Critico };

    // `casella` names the box as the window finds it by ("Anno", "JD
    // Partenza"); `testo` is the whole message.
    CasellaRifiutata(std::string casella, std::string testo, std::string titolo = {},
                     Icona icona = Icona::Esclamativo);

    // A box that holds no number: "La casella \"Anno\" non contiene un
    // numero: \"19x0\"." and that the decimal separator is the comma.
    static CasellaRifiutata senzaNumero(const std::string& casella, const std::string& digitato,
                                        std::string titolo = {});

    const std::string& casella() const { return casella_; }
    const std::string& titolo() const { return titolo_; }
    const std::string& testo() const { return testo_; }
    Icona icona() const { return icona_; }

    // The same refusal under the window's title and icon, when it was
    // thrown without a title (otherwise unchanged).
    CasellaRifiutata sotto(std::string titolo, Icona icona = Icona::Esclamativo) const;
    // The same refusal with a line after its text (on a line of its own).
    CasellaRifiutata seguita(const std::string& riga) const;

private:
    CasellaRifiutata(std::string casella, std::string testo, std::string titolo, Icona icona,
                     const std::string& digitato);

    std::string casella_;
    std::string testo_;
    std::string titolo_;
    Icona icona_;
};

}  // namespace orvandi
