/*
 * Decodes the run-length table RigheMappaMondo into a picture row by row, alternating sea and land
 * runs with sea first.
 */
#include "7_doublewheel/MappaMondo.h"

#include <QImage>

namespace orvandi {

namespace {
constexpr QRgb Mare = qRgb(40, 70, 130);
constexpr QRgb Terra = qRgb(196, 178, 112);
}  // namespace

QPixmap MappaMondo() {
    QImage mappa(LarghezzaMappaMondo, AltezzaMappaMondo, QImage::Format_RGB32);
    const std::uint16_t* corse = RigheMappaMondo;
    for (int y = 0; y < AltezzaMappaMondo; ++y) {
        const int quante = *corse++;
        int x = 0;
        for (int k = 0; k < quante; ++k) {
            const int lunghezza = *corse++;
            // A row 3, 100, 50, 207 paints 100 sea, 50 land and 207 sea pixels; the x test keeps
            // an over-long run inside its row.
            const QRgb colore = k % 2 == 0 ? Mare : Terra;
            for (int i = 0; i < lunghezza && x < LarghezzaMappaMondo; ++i) mappa.setPixel(x++, y, colore);
        }
    }
    return QPixmap::fromImage(mappa);
}

}  // namespace orvandi
