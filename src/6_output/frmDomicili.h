#pragma once
// "Vek - Domiciliazioni di <chart>", modeless: for the positions in
// PosDomicili, the qualities and elements of the ten bodies, the Ascendant
// and the MC, the bodies in a sign of their dignity (left half, three
// frames of counts and names), and on the right the fixed table of the
// bodies' dignities (drawn frame, body column and grid, in the sign and
// body font), whether the birth is by day or by night, and the rulers of
// the Ascendant.
//
// The window reads PosDomicili only and writes no chart record. Its
// opening, ApriDomicili, fills a window already open again. Its texts
// stand whole: a long one-line box is condensed (3_shared/ControlliFinestre.h)
// and the four dignity boxes hold two lines each. The grid shows the symbol
// font's letters as symbols and never paints a cell as selected. Escape is
// "&Esci ".
#include <array>
#include <cstdint>
#include <string>

#include "6_output/DignitaPlanetarie.h"
#include "2_platform/Controls.h"

namespace orvandi {

class frmDomicili : public Form {
public:
    frmDomicili();

    // Everything the load shows, from PosDomicili: the lists, the counts,
    // the ruler letters and the drawing of the right half.
    void Riempi();
    void RiempiGrigliaDomicili();

    // ---- fields ----
    std::int16_t NumeroPunti = 0;
    Array1<TipoPuntoDomicilio, NumeroPuntiDomicili> PuntiDomicili;
    std::string ReggenteDiurno;
    std::string ReggenteNotturno;

    // ---- controls ----
    Frame* Frame1;  // "Quadruplicità"
    Frame* Frame2;  // "Triplicità"
    Frame* Frame3;  // "Potenza  Planetaria"
    // Frame1: class names, counts, name lists.
    Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    TextBox *Text1, *Text2, *Text3;
    // Frame2.
    Label *Label7, *Label8, *Label9, *Label10, *Label11, *Label12, *Label13, *Label14;
    TextBox *Text4, *Text5, *Text6, *Text7;
    // Frame3.
    Label *Label15, *Label16, *Label17, *Label18, *Label19, *Label20, *Label21, *Label22;
    // Two lines each: a body's entry carries its kind of dignity.
    MultiLineTextBox *Text8, *Text9, *Text10, *Text11;
    FlexGrid* MSFlexGrid1;
    CommandButton* Command1;  // "&Esci "
    ImageList* ImageList1;

protected:
    void Form_Load() override;

private:
    void Command1_Click();
    // The eleven classes in order: their count labels and name boxes.
    std::array<Label*, 11> conteggi_{};
    std::array<TextBox*, 7> nomi_{};
    std::array<MultiLineTextBox*, 4> dignita_{};
};

// The drawn part of the window's right half, on any canvas in twips: the
// frame of the dignity table with its header and body letters, the birth
// line and the rulers of the Ascendant (letters of the sign and body font;
// an empty letter prints nothing). The canvas's font comes back as found,
// its size as the nearest whole size.
void DisegnaTabellaDomicili(Canvas& c, Nascita nascita, const std::string& reggenteDiurno,
                            const std::string& reggenteNotturno);

// The base of the window's caption; an opening appends its text to it.
inline constexpr const char* TitoloDomicili = "Vek - Domiciliazioni di ";

// Opens the rulership window on `pos`: PosDomicili := pos, the window
// loaded (or, when open, filled again), its caption the base followed by
// `titolo` ("[tema natale] " and the 30-character name for a slot of the
// Vek menu, the name alone from the positions window), shown modeless.
void ApriDomicili(const TipoPosizioni& pos, const TextArg& titolo);

}  // namespace orvandi
