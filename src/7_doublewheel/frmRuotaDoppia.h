#pragma once
// The double wheel window "Vek - Ruota Doppia": the natal chart inside and a
// transit, a return or a direction outside (List2.Tag "1", "2", "3"), with
// the aspect lines within each chart and between the two (filtered by the
// planet lists of Frame1), rotations, the solar arc, the coincidence of one
// house cusp of both charts, the ascensional variant, time steps of the
// transit and relocation of a return on a world map.
//
// The inner chart is the shared TemaX/PosCorrente and the outer one
// TemaEsterno/PosEsterno, read at every drawing; "Ripristina" copies the
// natal slot and the mode's slot into them again. A slot that holds no
// computed chart (never computed, or emptied by the Moon options or the
// clean) is never drawn: the opening and "Ripristina" refuse it by name,
// as printing does. The drawings are the plain functions of RuotaDoppia.h
// on the window's canvas.
//
// The three rotation angles outlive a close (static members); everything
// else is set afresh when the window is loaded, and when the Vek menu opens
// a window that is already open (ApriRuotaDoppia).
//
// The client area (12000 by 8300 twips) holds every drawing whole, and the
// tool bar, whose pictures are our own drawings, has a row of its own
// above it (placeAboveClient). A step count that is no number is told,
// with the focus back in it, and changes nothing. A transit step takes the
// zone and summer time of its place at the new moment, as the positions
// window's does (PassoTempoNelLuogo of 6_output/PassoTempo.h: an hour's
// step is an hour of real time, a day's keeps the clock time). A transit
// step or a relocation works on a copy: the outer chart, its slot, the
// wheel and the menu's frame (PortaMenuVek) change once the new chart is
// computed. A relocation lists the cities
// near the new place; a database fault is told and leaves the list empty,
// and a click while the search builds its index is ignored. The three
// drawings, a transit step and a relocation step are timed by
// bench/BenchRuotaDoppia.cpp.
#include <array>
#include <cstdint>

#include "7_doublewheel/ConsegnaRuotaDoppia.h"
#include "7_doublewheel/RuotaDoppia.h"
#include "2_platform/Controls.h"
#include "2_platform/MenuTable.h"
#include "2_platform/ListBox.h"

namespace orvandi {

class frmRuotaDoppia : public Form {
public:
    frmRuotaDoppia();
    // The menu bar's table (MenuTable.h).
    static const MenuTable<frmRuotaDoppia>& tabellaMenu();

    // ---- fields kept while the program runs ----
    inline static float AngoloRuota = 0;          // rotation of the wheel, degrees
    inline static float AngoloRuotaAsc = 0;       // rotation of the ascensional ring
    inline static float AngoloRuotaEsterna = 0;   // outer chart on the coincidence wheel
    static void resetCampi();

    // ---- window state (set afresh by every loading and refill) ----
    bool CaseEsterne = true;
    std::array<bool, 13> CoincidenzaCase{};  // 1 to 12: the house last made to coincide
    std::int32_t ModoRuota = 0;              // 0 ecliptic, 1 right, 2 oblique ascension

    // ---- operations ----
    // The state of a fresh loading (the design of the tool bar and the
    // relocation view, flags, lists), then the plain double wheel.
    void Riempi();
    // The mode of slot k (1 transit, 2 return, 3 direction): caption from
    // its base, List2.Tag, the tool bar.
    void ImpostaModo(int k);
    void RidisegnaRuota();
    void AggiornaPulsantiAspetti();
    void CaseTransitoOnOff();
    void DisegnaRuotaDoppia();
    void DisegnaRuotaCoincidenzaCase(std::int32_t casa);
    void DisegnaRuotAscensionaleDoppia();
    void DisegnaMirinoFusi(double lon, double lat);
    // The options of the drawings from the window and the Vek half.
    OpzioniRuotaDoppia opzioni() const;
    // The mode tag read as a number (0 when it is not one).
    int modo() const;

    // ---- controls ----
    ImageList* ImageList1;
    Toolbar* Toolbar1;
    TextBox* txtTempi;
    UpDown* UpDown1;
    Label* lbQuando;
    Frame* Frame1;
    Label* Label1;
    Label* Label2;
    ListBox* List1;
    ListBox* List2;
    PictureBox* picFusi;
    CommandButton* cmdMirateOFF;
    Label* lbCoord;
    ListBox* lstCityVicine;
    Label* lbNeoIndici;

    // ---- menus: one table, tabellaMenu; any item by name, menuItem ----
    MenuItem* mnuRascAR;  // "A. Rette  ON / OFF" and
    MenuItem* mnuRascAO;  // "A. Oblique  ON / OFF": at most one checked, the ascensional wheel
    MenuItem* mnuRotAscSxEST;  // "tema  &Esterno": checked while the outer Ascendant is held on the left
    // "&Interni", "&Esterni", "&Comparati": checked while those aspects are drawn.
    MenuItem* mnuAspDisegnaInt;
    MenuItem* mnuAspDisegnaEst;
    MenuItem* mnuAspDisegnaCmp;

    // ---- handlers the tests drive ----
    void Toolbar1_ClickPulsante(ToolbarButton& Button);
    void mnuAspMirate_Click();
    void cmdMirateOFF_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    void creaMenu();
    void creaControlli();
    void creaBarraStrumenti();
    // The tool bar, txtTempi, UpDown1 and the relocation view as designed.
    void barraDiProgetto();
    void piazzaTempi();
    void piazzaCittaVicine();

    void List1_MouseUp(int Button, int Shift, double X, double Y);
    void List2_MouseUp(int Button, int Shift, double X, double Y);
    void mnuRascAR_Click();
    void mnuRascAO_Click();
    void mnuAspSelezione_Click();
    void mnuAspDisegnaInt_Click();
    void mnuAspDisegnaEst_Click();
    void mnuAspDisegnaCmp_Click();
    void mnuAspEsci_Click();
    void mnuRotArieteSx_Click();
    void mnuRotAscSxINT_Click();
    void mnuRotAscSxEST_Click();
    void mnuRotQualsiasi_Click();
    void mnuArco_Click();
    void UpDown1_UpClick();
    void UpDown1_DownClick();

    void cambiaAscensionale(MenuItem* voce, MenuItem* altra, std::int32_t modo);
    void cambiaAspetti(bool& flag, MenuItem* voce);
    void ascendenteASinistra(const TipoCorpo& ascendente);
    // The ascensional wheel when one of its items is checked, else the plain one.
    void disegnaSecondoAscensione();
    void PassoTransito(const ToolbarButton& pulsante);
    void GradiPrimiOnOff(ToolbarButton& pulsante);
    void RilocaRivoluzione(const ToolbarButton& pulsante);

    bool inRilocazione_ = false;  // a relocation step is running
};

// The Vek menu's opening of the double wheel on slot k (1 transit, 2 return,
// 3 direction): the natal slot inside and slot k outside (TemaX/PosCorrente,
// TemaEsterno/PosEsterno), the window loaded (a transit without its outer
// houses) or, when open, filled again; the caption from its base, the mode
// tag and the mode's tool bar; shown modeless and brought forward. Either
// slot without a computed chart: "Nessun Tema da mostrare in  <slot>: ..."
// and nothing else (a window already open keeps what it shows).
void ApriRuotaDoppia(int k);

}  // namespace orvandi
