/*
 * Draws the splash window's planet into a pixmap and builds the splash window from a table of
 * controls. disegnoUrano paints layers with one QPainter, each over the last: a seeded star field,
 * the far half of the rings, the shaded globe with its bands and night side, then the near half of
 * the rings. Because of that order the globe hides the rings behind it. The constructor sizes the
 * frameless window and lays out the picture box and five labels through buildControls. Only after
 * that does it give Picture1 its drawing.
 */
#include "3_shared/frmUrano.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include "2_platform/ControlTable.h"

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
    // The globe's radius is 0.26 of the side. The widest ring reaches 1.78 r, about 0.46 of the
    // side, so the rings stay inside the picture.
    const double r = side * 0.26;
    // The rings stand almost upright, as the planet lies on its side: the
    // half behind the globe first, then the globe, then the half in front.
    auto rings = [&](bool front) {
        p.save();
        p.translate(centre);
        p.rotate(-82);
        QPainterPath clip;
        // After the -82 degree turn, the clip keeps only the half with y >= 0 for the front or y <
        // 0 for the back. Each rectangle is 2 * side wide, from -side, so it covers the whole
        // picture along the other axis.
        clip.addRect(QRectF(-side, front ? 0 : -side, 2.0 * side, side));
        p.setClipPath(clip);
        p.setBrush(Qt::NoBrush);
        const double radii[] = {1.52, 1.60, 1.66, 1.78};
        const int alpha[] = {90, 60, 70, 150};
        // Each ellipse is flattened to 0.22 of its width. The fourth and outermost ring is drawn
        // brightest (alpha 150) and thickest (1.6).
        for (int i = 0; i < 4; ++i) {
            p.setPen(QPen(QColor(190, 215, 225, alpha[i]), i == 3 ? 1.6 : 1.0));
            p.drawEllipse(QPointF(0, 0), r * radii[i], r * radii[i] * 0.22);
        }
        p.restore();
    };
    rings(false);

    // The gradient's centre sits up and to the left of the globe's, so the highlight falls there
    // and the colours darken toward the lower right.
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
    // The clip to the disc keeps the bands inside the globe. The 8 degree turn tilts them
    // slightly.
    p.setClipPath(disc);
    p.translate(centre);
    p.rotate(8);
    // The seven bands are centred at i * 0.22 r and are 0.10 r high. Only even i (-2, 0, 2) gets
    // alpha 14. In C++, -3 % 2 is -1, so the odd bands get alpha 0 and show nothing.
    for (int i = -3; i <= 3; ++i) {
        p.setBrush(QColor(255, 255, 255, i % 2 == 0 ? 14 : 0));
        p.drawRect(QRectF(-r, i * r * 0.22 - r * 0.05, 2 * r, r * 0.10));
    }
    p.restore();
    // The shade is darkest at the lower right and fades to clear at 1.4 r from its centre, which
    // gives the night side.
    QRadialGradient shade(centre + QPointF(r * 0.9, r * 0.8), r * 1.4);
    shade.setColorAt(0.0, QColor(0, 0, 10, 170));
    shade.setColorAt(0.6, QColor(0, 0, 10, 40));
    shade.setColorAt(1.0, QColor(0, 0, 10, 0));
    p.setBrush(shade);
    p.drawEllipse(centre, r, r);

    // The near half of the rings is drawn last, so it crosses over the globe.
    rings(true);
    return pix;
}

frmUrano::frmUrano() {
    setCaption("Selvane");
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setClientSize(8280, 3900);
    const VbColor fondo = RGB(4, 6, 18);
    setBackColor(fondo);

    // The program's name and lines beside the picture, each on one line as
    // wide as its text, straight on the dark background.
    const auto scritta = [](double size, bool bold, VbColor colore) {
        return ControlProps{.fontName = "MS Sans Serif",
                            .fontSize = size,
                            .bold = bold,
                            .foreColor = colore,
                            .wordWrap = false,
                            .autoSize = true,
                            .backStyle = 0};
    };
    constexpr VbColor chiaro = RGB(214, 240, 246);
    constexpr VbColor tenue = RGB(150, 180, 195);
    using F = frmUrano;
    static const ControlTable<F> controlli = {
        {&F::Picture1, "Picture1", nullptr, "", {150, 150, 3600, 3600}},
        {&F::Label1, "Label1", nullptr, "Selvane", {4050, 450, 3600, 300}, scritta(36, true, chiaro)},
        {&F::Label2, "Label2", nullptr, "Free", {4110, 1500, 3600, 300}, scritta(16, false, RGB(150, 214, 224))},
        {&F::Label3, "Label3", nullptr, "Urano: disegno del programma", {4110, 2400, 3600, 300},
         scritta(8, false, tenue)},
        {&F::Label4, "Label4", nullptr, "Nascite, luoghi e fusi orari per Astrolog", {4110, 2940, 3600, 300},
         scritta(9, false, chiaro)},
        {&F::Label5, "Label5", nullptr, "con Vek, temi e ruote calcolati in proprio", {4110, 3240, 3600, 300},
         scritta(9, false, chiaro)},
    };
    buildControls(*this, controlli);
    // Picture1 is used only after buildControls. The drawing is made at the pixel size of the 3600
    // twips box, so it fills the box.
    Picture1->setPicture(disegnoUrano(twipsToPixels(3600)));
}

}  // namespace orvandi
