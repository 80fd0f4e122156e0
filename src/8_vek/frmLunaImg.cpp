/*
 * Draws and keeps the Moon picture for the lunar return windows. immagineLunaDeposito paints a
 * square of sky, lays the Moon over its top-left corner at the size of the return window's picture
 * box, and reduces the result to 8-bit indexed colour. The store window's constructor puts that
 * picture in Picture1. PassaImmagineLuna loads the store, takes the picture out, unloads the store
 * and sets the picture on the target box.
 */
#include "8_vek/frmLunaImg.h"

#include <QImage>
#include <QPainter>

#include "3_shared/DisegniVek.h"
#include "7_events/ImmaginiRitorni.h"
#include "2_platform/Twips.h"

namespace orvandi {

namespace {

constexpr int LatoLuna = 350;
// The return window's picture box, in pixels.
constexpr int LarghezzaRiquadro = 297;
constexpr int AltezzaRiquadro = 321;

}  // namespace

QPixmap immagineLunaDeposito() {
    QPixmap pix = disegnoCieloVek(LatoLuna, LatoLuna);
    {
        QPainter p(&pix);
        p.drawPixmap(0, 0, disegnoLuna(LarghezzaRiquadro, AltezzaRiquadro));
    }
    // Format_Indexed8 gives the 256-colour picture.
    return QPixmap::fromImage(pix.toImage().convertToFormat(QImage::Format_Indexed8));
}

frmLunaImg::frmLunaImg() {
    setCaption("Vek - Deposito Immagine Luna");
    // The box as large as the picture, which is drawn in pixels.
    using F = frmLunaImg;
    static const ControlTable<F> controlli = {
        {&F::Picture1, "Picture1", nullptr, "", {0, 0, pixelsToTwips(LatoLuna), pixelsToTwips(LatoLuna)}},
    };
    buildControls(*this, controlli);
    Picture1->setPicture(immagineLunaDeposito());
    setClientSize(pixelsToTwips(LatoLuna), pixelsToTwips(LatoLuna));
}

void PassaImmagineLuna(PictureBox* destinazione) {
    frmLunaImg& deposito = forms::get<frmLunaImg>();
    const QPixmap luna = deposito.Picture1->Picture();
    // The picture is held in luna before the store is unloaded, and it is set on the target only
    // afterwards.
    Unload(deposito);
    destinazione->setPicture(luna);
}

}  // namespace orvandi
