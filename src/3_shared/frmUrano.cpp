#include "3_shared/frmUrano.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace orvandi {

QPixmap disegnoUrano(int side) {
    QPixmap pix(side, side);
    pix.fill(QColor(4, 6, 18));
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);

    // A few stars, always in the same places.
    QRandomGenerator stars(1781);
    for (int i = 0; i < side / 4; ++i) {
        const int x = stars.bounded(side);
        const int y = stars.bounded(side);
        const int grey = 120 + stars.bounded(136);
        p.setPen(QColor(grey, grey, grey));
        p.drawPoint(x, y);
    }

    const QPointF centre(side * 0.5, side * 0.5);
    const double r = side * 0.26;
    // The rings stand almost upright, as the planet lies on its side: the
    // half behind the globe first, then the globe, then the half in front.
    auto rings = [&](bool front) {
        p.save();
        p.translate(centre);
        p.rotate(-82);
        QPainterPath clip;
        clip.addRect(QRectF(-side, front ? 0 : -side, 2.0 * side, side));
        p.setClipPath(clip);
        p.setBrush(Qt::NoBrush);
        const double radii[] = {1.52, 1.60, 1.66, 1.78};
        const int alpha[] = {90, 60, 70, 150};
        for (int i = 0; i < 4; ++i) {
            p.setPen(QPen(QColor(190, 215, 225, alpha[i]), i == 3 ? 1.6 : 1.0));
            p.drawEllipse(QPointF(0, 0), r * radii[i], r * radii[i] * 0.22);
        }
        p.restore();
    };
    rings(false);

    QRadialGradient globe(centre + QPointF(-r * 0.35, -r * 0.30), r * 1.35);
    globe.setColorAt(0.0, QColor(214, 246, 248));
    globe.setColorAt(0.45, QColor(150, 214, 224));
    globe.setColorAt(0.85, QColor(70, 140, 165));
    globe.setColorAt(1.0, QColor(25, 55, 75));
    p.setPen(Qt::NoPen);
    p.setBrush(globe);
    p.drawEllipse(centre, r, r);

    // Faint bands across the globe, and the night side.
    p.save();
    QPainterPath disc;
    disc.addEllipse(centre, r, r);
    p.setClipPath(disc);
    p.translate(centre);
    p.rotate(8);
    for (int i = -3; i <= 3; ++i) {
        p.setBrush(QColor(255, 255, 255, i % 2 == 0 ? 14 : 0));
        p.drawRect(QRectF(-r, i * r * 0.22 - r * 0.05, 2 * r, r * 0.10));
    }
    p.restore();
    QRadialGradient shade(centre + QPointF(r * 0.9, r * 0.8), r * 1.4);
    shade.setColorAt(0.0, QColor(0, 0, 10, 170));
    shade.setColorAt(0.6, QColor(0, 0, 10, 40));
    shade.setColorAt(1.0, QColor(0, 0, 10, 0));
    p.setBrush(shade);
    p.drawEllipse(centre, r, r);

    rings(true);
    return pix;
}

frmUrano::frmUrano() {
    setCaption("Selvane");
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setClientSize(8280, 3900);
    const VbColor fondo = RGB(4, 6, 18);
    setBackColor(fondo);

    Picture1 = new PictureBox(client(), "Picture1");
    Picture1->Move(150, 150, 3600, 3600);
    Picture1->setPicture(disegnoUrano(twipsToPixels(3600)));

    auto etichetta = [&](const char* name, const char* caption, double left, double top, double size,
                         bool bold, VbColor colore) {
        Label* l = new Label(client(), name);
        l->setWordWrap(false);
        l->setFontName("MS Sans Serif");
        l->setFontSize(size);
        l->setFontBold(bold);
        l->setForeColor(colore);
        l->setBackStyle(0);
        l->Move(left, top, 3600, 300);
        l->setAutoSize(true);
        l->setCaption(caption);
        return l;
    };
    const VbColor chiaro = RGB(214, 240, 246);
    const VbColor tenue = RGB(150, 180, 195);
    Label1 = etichetta("Label1", "Selvane", 4050, 450, 36, true, chiaro);
    Label2 = etichetta("Label2", "Free", 4110, 1500, 16, false, RGB(150, 214, 224));
    Label3 = etichetta("Label3", "Urano: disegno del programma", 4110, 2400, 8, false, tenue);
    Label4 = etichetta("Label4", "Nascite, luoghi e fusi orari per Astrolog", 4110, 2940, 9, false, chiaro);
    Label5 = etichetta("Label5", "con Vek, temi e ruote calcolati in proprio", 4110, 3240, 9, false, chiaro);
}

}  // namespace orvandi
