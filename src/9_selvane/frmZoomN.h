#pragma once
// The nation zoom: every city of one nation, one line each with its
// coordinates in degrees and minutes and its zone and summer-time codes,
// in a fixed-pitch list, with the number of cities below it. Modeless; it
// only reads the database.
#include <QString>
#include <cstdint>

#include "2_platform/Controls.h"
#include "2_platform/SimpleComboBox.h"

namespace orvandi {

class frmZoomN : public Form {
public:
    frmZoomN();

    SimpleComboBox* Combo1;   // one line per city
    Label* Label1;            // the number of lines
    CommandButton* Command1;  // "&Esci"

    // Fills the list with the cities of the nation CodiceNazione.
    void CaricaCityNazione();

protected:
    void Form_Load() override;

private:
    void Command1_Click();
};

// Opens the zoom for a nation, as the Selvane window's "Zoom N&azione"
// does: CodiceNazione := cNaz, the caption "Selvane - Zoom  " followed by
// the nation's name, the list filled for that nation (also when the window
// is already open), shown modeless.
void ApriZoomNazione(std::int32_t cNaz, const QString& nazione);

}  // namespace orvandi
