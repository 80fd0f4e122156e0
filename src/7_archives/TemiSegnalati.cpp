/*
 * Turns a TemiSegnalati tally into one message: the caller's text, the count with the singular or
 * plural noun, the kept names, and how many charts went unnamed.
 */
#include "7_archives/TemiSegnalati.h"

#include <QStringList>

namespace orvandi {

QString TestoTemiSegnalati(const QString& cosa, const TemiSegnalati& temi) {
    QStringList nomi;
    for (const std::string& nome : temi.primi) nomi << QString::fromStdString(nome);
    QString testo = cosa + QStringLiteral(" in %1 ").arg(temi.quanti) +
                    (temi.quanti == 1 ? QStringLiteral("Tema:") : QStringLiteral("Temi:")) + QStringLiteral("\r\n") +
                    nomi.join(QStringLiteral(", "));
    // With 13 charts counted and 10 names kept, this adds " e altri 3".
    const long long altri = temi.quanti - static_cast<long long>(temi.primi.size());
    if (altri > 0) testo += QStringLiteral(" e altri %1").arg(altri);
    return testo + QStringLiteral(".");
}

}  // namespace orvandi
