/*
 * Gives the page export its folder, its prompt and closing texts, and the checks on the typed
 * name. RadiceFile trims the answer, RadiceValida accepts or refuses it, and FileMeta builds the
 * two bitmap paths from the folder and the stem. RadiceProposta derives a default stem from a
 * chart name using the same character filter.
 */
#include "7_print/EsportaPagina.h"

#include <QDir>
#include <QStandardPaths>

#include "2_platform/Paths.h"

namespace orvandi {

namespace {
const QString CrLf = QStringLiteral("\r\n");
}  // namespace

QString CartellaEsportazione() {
    const QString immagini = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Falls back to the home folder when the pictures location is unknown (empty) or does not
    // exist on disk.
    if (!immagini.isEmpty() && QDir(immagini).exists()) return immagini;
    return QDir::homePath();
}

QString RichiestaEsportazione(const QString& cartella) {
    return QStringLiteral("L' immagine della pagina stampata viene divisa in due parti ") +
           QStringLiteral("e salvata in due file in formato bitmap. ") +
           joinPath(cartella, QStringLiteral("(InputUtente)_1.bmp   ")) +
           joinPath(cartella, QStringLiteral("(InputUtente)_2.bmp ")) + CrLf + CrLf +
           QStringLiteral("Prima dell'invio in Internet, uscire da Vek, recuperare i file ") +
           QStringLiteral("nella cartella ") + cartella +
           QStringLiteral(" e trasformarli, usando ad es. Photo Editor, ") + QStringLiteral("in formato .gif o .jpg.") +
           CrLf + CrLf + QStringLiteral("Digitare un valido (InputUtente). Solo caratteri alfanumerici. ") +
           QStringLiteral("Correggere quelli errati di default. ");
}

// Trims only the space character. For example, "  Rossi  " gives "Rossi", and an all-blank answer
// gives an empty stem. Tabs stay in and are later refused by RadiceValida.
QString RadiceFile(const QString& risposta) {
    qsizetype inizio = 0;
    qsizetype fine = risposta.size();
    while (inizio < fine && risposta.at(inizio) == ' ') ++inizio;
    while (fine > inizio && risposta.at(fine - 1) == ' ') --fine;
    return risposta.mid(inizio, fine - inizio);
}

bool RadiceValida(const QString& radice) {
    if (radice.isEmpty()) return false;
    // Tests UTF-16 code units against ASCII ranges, so any accented letter or non-Latin character
    // is refused.
    for (const QChar ch : radice) {
        const char16_t u = ch.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
        if (!ok) return false;
    }
    return true;
}

QString RadiceProposta(const QString& nome) {
    // The decomposed form puts each accent after its letter, as a mark of
    // its own that the filter below leaves out.
    QString radice;
    // Each character is tested alone as a one-character stem. After decomposition, 'ì' is 'i'
    // followed by a combining mark, and only the 'i' passes.
    for (const QChar ch : nome.normalized(QString::NormalizationForm_D)) {
        if (RadiceValida(QString(ch))) radice += ch;
    }
    return radice.isEmpty() ? QStringLiteral("Tema") : radice;
}

QString FileMeta(const QString& cartella, const QString& radice, int meta) {
    // For example, stem "Rossi" with meta 2 gives Rossi_2.bmp inside the folder.
    return joinPath(cartella, radice + QStringLiteral("_%1.bmp").arg(meta));
}

QString TestoSalvataggio(const QString& primo, const QString& secondo) {
    return QStringLiteral("Salvataggio dell' immagine della pagina stampata effuttuato. ") + CrLf +
           QStringLiteral("File: ") + CrLf + primo + CrLf + secondo + CrLf;
}

}  // namespace orvandi
