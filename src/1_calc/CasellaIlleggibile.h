#pragma once
// A box refused when a window reads it: it holds no number, or a number
// that its date or clock time cannot take (DataOraValida.h). One kind for
// every window: the birth-data windows throw it from their reading of the
// chart, the search and tool windows return it in place of a value, and
// each tells it the same way (3_shared/AvvisoCasella.h): the message below,
// the focus back in the box.
//
// It is a TypeMismatch (the conversion fault, error 13), so that a caller
// that only knows that a box did not read still catches it.
#include <string>

#include "1_calc/Numbers.h"

namespace orvandi {

class CasellaIlleggibile : public TypeMismatch {
public:
    // `nome` names the box as the message shows it and as the window finds
    // it by ("Anno", "JD Partenza"); `motivo` is empty for a text that is
    // no number.
    CasellaIlleggibile(std::string nome, const std::string& testo, std::string motivo = {});

    const std::string& nome() const { return nome_; }
    const std::string& testo() const { return text(); }

    // The message for the user: the reason, or that the box holds no
    // number ("La casella \"Anno\" non contiene un numero: \"19x0\".", and
    // that the decimal separator is the comma).
    std::string messaggio() const;

private:
    std::string nome_;
    std::string motivo_;
};

}  // namespace orvandi
