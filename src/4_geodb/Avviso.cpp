/*
 * Shows an Avviso as a message box and builds CR LF message texts. lineeMessaggio puts separators
 * only between lines, and testoScritturaRifiutata uses it for the database refusal text.
 */
#include "4_geodb/Avviso.h"

#include <QString>

#include "2_platform/UiServices.h"

namespace orvandi {

const std::string Trattini30(30, '-');
const std::string CrLf = "\r\n";

int mostraAvviso(const Avviso& a) {
    return MsgBox(QString::fromStdString(a.testo), a.stile, QString::fromStdString(a.titolo));
}

// For example, {"a", "b"} gives "a\r\nb\r\n", or "a\r\nb" without the final CR LF. An empty list
// gives "\r\n" or "".
std::string lineeMessaggio(std::initializer_list<std::string> linee, bool crLfFinale) {
    std::string t;
    bool prima = true;
    for (const std::string& l : linee) {
        if (!prima) t += CrLf;
        t += l;
        prima = false;
    }
    if (crLfFinale) t += CrLf;
    return t;
}

std::string testoScritturaRifiutata(const std::string& motivo) {
    return lineeMessaggio({"Il DataBase ha rifiutato la riga:", motivo, "Operazione Annullata"});
}

}  // namespace orvandi
