#pragma once
// "Vek - Deposito Immagine Luna": a window that is never shown. It only
// keeps the Moon picture (350 by 350 pixels, 256 colours) in Picture1, from
// which the lunar return searches take it for their own picture box
// (PassaImmagineLuna).
#include "2_platform/Controls.h"

namespace orvandi {

class frmLunaImg : public Form {
public:
    frmLunaImg();

    PictureBox* Picture1;  // the Moon
};

// The Moon picture of the store: 350 by 350 pixels in 256 colours. Its
// top-left part, as large as the return window's picture box, is the
// Moon of the return searches; the rest continues its sky.
QPixmap immagineLunaDeposito();

// The Moon handed over: the store loaded, its picture copied into
// `destinazione`, the store unloaded. The clipboard is not used.
void PassaImmagineLuna(PictureBox* destinazione);

}  // namespace orvandi
