/*
 * Paints the two pictures of the return search window on pixmaps of the size asked for, with every
 * radius scaled to the smaller side. disegnoSole paints its own sky gradient, then rays, a
 * translucent glow and a shaded disc near the top. disegnoLuna paints a shaded disc with fixed
 * translucent spots near the bottom of the sky that disegnoCieloVek gives.
 */
#include "7_events/ImmaginiRitorni.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "3_shared/DisegniVek.h"

namespace orvandi {

QPixmap disegnoSole(int width, int height) {
    QPixmap pix(width, height);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient cielo(0, 0, 0, height);
    cielo.setColorAt(0.0, QColor(196, 224, 248));
    cielo.setColorAt(0.7, QColor(250, 236, 200));
    cielo.setColorAt(1.0, QColor(252, 214, 160));
    p.fillRect(pix.rect(), cielo);

    // In the 297 by 321 box, r is 38.61 and the centre lies 71.4 down, so the longest ray ends
    // about 3.8 pixels below the top edge.
    const double r = std::min(width, height) * 0.13;
    const QPointF centro(width * 0.5, r * 1.85);
    // Rays, then a soft glow and the disc.
    p.setPen(QPen(QColor(240, 170, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
    // Sixteen rays 22.5 degrees apart: even k long (1.75 r), odd k short (1.45 r), each starting
    // at 1.18 r. The translucent glow painted next lies over their inner part.
    for (int k = 0; k < 16; ++k) {
        const double a = k * M_PI / 8;
        const double lungo = k % 2 ? 1.45 : 1.75;
        p.drawLine(centro + QPointF(std::cos(a), std::sin(a)) * r * 1.18,
                   centro + QPointF(std::cos(a), std::sin(a)) * r * lungo);
    }
    QRadialGradient alone(centro, r * 1.5);
    alone.setColorAt(0.6, QColor(255, 220, 90, 140));
    alone.setColorAt(1.0, QColor(255, 220, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(alone);
    p.drawEllipse(centro, r * 1.5, r * 1.5);
    // The gradient's centre is shifted 0.3 r up and left, so the bright spot falls on that side of
    // the disc.
    QRadialGradient disco(centro - QPointF(r * 0.3, r * 0.3), r * 1.2);
    disco.setColorAt(0.0, QColor(255, 250, 200));
    disco.setColorAt(0.6, QColor(255, 205, 50));
    disco.setColorAt(1.0, QColor(240, 150, 20));
    p.setBrush(disco);
    p.setPen(QPen(QColor(215, 120, 10), 1.2));
    p.drawEllipse(centro, r, r);
    return pix;
}

QPixmap disegnoLuna(int width, int height) {
    // The Moon on the night sky of the Vek windows.
    QPixmap pix = disegnoCieloVek(width, height);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);

    const double r = std::min(width, height) * 0.14;
    // The disc's bottom stays 0.25 r above the lower edge; at 297 by 321, r is 41.58 and the
    // centre is (184.1, 269.0).
    const QPointF centro(width * 0.62, height - r * 1.25);
    QRadialGradient disco(centro - QPointF(r * 0.35, r * 0.35), r * 1.4);
    disco.setColorAt(0.0, QColor(250, 248, 236));
    disco.setColorAt(0.7, QColor(205, 204, 196));
    disco.setColorAt(1.0, QColor(150, 150, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(disco);
    p.drawEllipse(centro, r, r);
    // Seas and craters, always in the same places.
    p.setBrush(QColor(150, 152, 150, 150));
    const struct {
        double x, y, raggio;
    } macchie[] = {{-0.35, -0.3, 0.28}, {0.15, -0.4, 0.2}, {0.3, 0.1, 0.25}, {-0.2, 0.35, 0.16},
                   {0.5, -0.1, 0.1},    {-0.55, 0.1, 0.12}, {0.05, 0.55, 0.09}};
    // Offsets and radii are in units of r, and each spot lies wholly inside the disc, reaching at
    // most 0.74 r from its centre.
    for (const auto& m : macchie) p.drawEllipse(centro + QPointF(m.x, m.y) * r, m.raggio * r, m.raggio * r);
    return pix;
}

}  // namespace orvandi
