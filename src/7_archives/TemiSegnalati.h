#pragma once
// The charts that a command over a whole archive has to tell the user about
// (a query's charts with undefined houses, an export's names the file's
// code page cannot hold): how many, and the first few names, so that one
// box at the command's end says it for all of them.
#include <QString>
#include <cstddef>
#include <string>
#include <vector>

namespace orvandi {

struct TemiSegnalati {
    // How many names are kept.
    static constexpr std::size_t NomiTenuti = 10;

    long long quanti = 0;
    std::vector<std::string> primi;  // the first NomiTenuti names, in the order told

    // One more chart, named `nome` (blanks around it removed by the caller).
    void aggiungi(const std::string& nome) {
        if (primi.size() < NomiTenuti) primi.push_back(nome);
        ++quanti;
    }
};

// "<cosa> in N Temi:" (or "in 1 Tema:"), a line break, the names kept
// separated by ", ", " e altri M" when not every chart is named, and a
// final point.
QString TestoTemiSegnalati(const QString& cosa, const TemiSegnalati& temi);

}  // namespace orvandi
