/*
 * Draws the pictures the windows use: a night sky with a faint zodiac ring, the disegnoUrano
 * drawing centred on a dark field, and an image list holding that drawing at 32 pixels.
 */
#include "3_shared/DisegniVek.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

#include "3_shared/frmUrano.h"

namespace orvandi {

QPixmap disegnoCieloVek(int width, int height) {
    QPixmap pix(width, height);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0.0, QColor(6, 10, 36));
    sky.setColorAt(1.0, QColor(20, 32, 78));
    p.fillRect(pix.rect(), sky);

    // Stars, always in the same places.
    QRandomGenerator stars(2106);
    // The fixed seed gives the same stars on every call; one star per 180 pixels, so 360×180 gives
    // 360.
    for (int i = 0; i < width * height / 180; ++i) {
        // Grey from 110 to 255, with blue up to 30 higher, capped at 255.
        const int grey = 110 + stars.bounded(146);
        p.setPen(QColor(grey, grey, std::min(255, grey + 30)));
        p.drawPoint(stars.bounded(width), stars.bounded(height));
    }

    // A faint zodiac ring in the lower part, with its twelve divisions.
    const QPointF centre(width * 0.5, height * 0.78);
    const double outer = width * 0.42, inner = outer * 0.78;
    p.setPen(QPen(QColor(150, 190, 230, 90), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, outer, outer);
    p.drawEllipse(centre, inner, inner);
    for (int s = 0; s < 12; ++s) {
        // One division every 30 degrees; y is negated because screen y grows downward.
        const double a = s * M_PI / 6;
        p.drawLine(centre + QPointF(std::cos(a) * inner, -std::sin(a) * inner),
                   centre + QPointF(std::cos(a) * outer, -std::sin(a) * outer));
    }
    return pix;
}

QPixmap disegnoPianetaVek(int width, int height) {
    QPixmap pix(width, height);
    pix.fill(QColor(4, 6, 18));
    QPainter p(&pix);
    // The drawing is a square of the smaller side, centred: 300×200 gives 200 at x offset 50.
    const int side = std::min(width, height);
    p.drawPixmap((width - side) / 2, (height - side) / 2, disegnoUrano(side));
    return pix;
}

ImageList* listaIconaVek(QObject* finestra, const QString& chiave) {
    // Drawn on the first call and shared by every list made afterwards.
    static const QPixmap icona = disegnoUrano(32);  // drawn once (ImageList.h)
    auto* lista = new ImageList(finestra, "ImageList1");
    lista->Add(icona, chiave);
    return lista;
}

}  // namespace orvandi
