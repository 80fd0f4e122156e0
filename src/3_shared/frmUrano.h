#pragma once
// The splash window shown while the program starts: a drawing of Uranus,
// the program's name and the credit lines. It has no code of its own; the
// start-up procedure shows it and closes it once the Selvane window is up.
#include <QPixmap>

#include "2_platform/Controls.h"

namespace orvandi {

class frmUrano : public Form {
public:
    frmUrano();

    PictureBox* Picture1;  // the planet
    Label* Label1;         // "Selvane"
    Label* Label2;         // "Free"
    Label* Label3;         // the picture's credit
    Label* Label4;         // credit line 1
    Label* Label5;         // credit line 2
};

// The drawing of the planet shown by the splash (side in pixels).
QPixmap disegnoUrano(int side);

}  // namespace orvandi
