#pragma once
// The positions window "Vek - Posizioni di <name>": the current chart as a
// table of cusps, bodies and Lilith points on the left and as a wheel drawn
// on the window to its right; the hub of the chart output (aspect lines on
// and off, planetary nodes, aspect selection, rulerships, rotations, time
// and archive stepping, arcs between two rows of the table).
//
// The window shows a chart of its own: the copy of TemaX/PosCorrente taken
// when it is filled (opening, or a new "&Posizioni" while open). Others may
// overwrite TemaX/PosCorrente while it is open; its table, wheel, arcs and
// hand-overs read its own copy, which only its time and archive steps
// replace (impostaTema).
//
// The fields that outlive a close (rotation, mode, arcs row, archive
// bookmark) and the node choice are static members: closing the window
// deletes it, the next opening is a fresh instance.
//
// The transit's tool bar has a row of its own above the wheel
// (placeAboveClient), so the Ascendant's arrow never runs under it; the
// node list stands above the table, out of the Midheaven circle's reach.
// A held rotation button turns the wheel by the clock's seconds since the
// last tick (2_platform/Clock.h), a day more when midnight came between.
// Typed numbers (a rotation angle, a step count) that are not numbers are
// told and change nothing; a step count gets the focus back. A time step
// takes the zone and summer time of the place at the new moment
// (PassoTempoNelLuogo of PassoTempo.h): steps of seconds, minutes and hours
// move the instant, the clock jumping or repeating an hour where the
// place's does; steps of days, months and years keep the clock time. It
// works on a copy: the transit slot, TemaX/PosCorrente, the window and the
// menu's transit frame (PortaMenuVek) change together once the stepped chart
// is computed; one step (chart, table, wheel and repaint) is timed by
// bench/BenchRuota.cpp (BM_PassoTempo, meant to stay under 15 ms). An
// archive step likewise changes nothing before its chart is read and
// computed.
#include <cstdint>
#include <string>

#include "1_calc/TipiRecord.h"
#include "6_output/PassoArchivio.h"
#include "6_output/Ruote.h"
#include "2_platform/Controls.h"
#include "2_platform/MenuTable.h"
#include "2_platform/FlexGrid.h"
#include "2_platform/ListBox.h"

namespace orvandi {

class frmOutDati : public Form {
public:
    frmOutDati();
    // The menu bar's table (MenuTable.h).
    static const MenuTable<frmOutDati>& tabellaMenu();

    // ---- fields kept while the program runs ----
    inline static std::int32_t ModoRuota = 0;       // 0 ecliptic, 1 right, 2 oblique ascension
    inline static float AngoloRuota = 0;            // rotation of the ecliptic wheel, degrees
    inline static float AngoloRuotaAsc = 0;         // rotation of the ascensional wheel, degrees
    inline static float IstanteRotazione = 0;       // clock, seconds, after the last rotation step
    inline static std::int16_t RigaArchi = 13;      // table row of the previous click
    inline static SegnalibroTema SegnalibroArchivio;
    // The entry of comboNodi last accepted (0 none .. 24); read by the wheel.
    inline static std::int32_t SceltaNodi = 0;
    // Every field above back to its value at program start (tests).
    static void resetCampi();

    // ---- the chart shown ----
    // The window's own copy of what it shows, read by the tests.
    const TipoTema& temaMostrato() const { return tema_; }
    const TipoPosizioni& posizioniMostrate() const { return pos_; }
    // Makes (tema, pos) the chart the window shows (its caption follows).
    void impostaTema(const TipoTema& tema, const TipoPosizioni& pos);
    // Fills the window as its load does, from TemaX/PosCorrente: caption,
    // toolbar (transit only), table, ecliptic wheel, arcs row and hint,
    // date text.
    void Riempi();

    // ---- operations ----
    // If aspect drawing is on, the current wheel again (the aspect
    // selection window calls it when it closes).
    void AggiornAspetti();
    void RiempiTabellaPosizioni(const TipoTema& tema, const TipoPosizioni& pos);
    void MostraArchi(const TipoTema& tema, const TipoPosizioni& pos);
    void DisegnaRuota(const TipoTema& tema, const TipoPosizioni& pos);
    void DisegnaRuotAscensionale();
    void MostraQuando(const TipoTema& tema);
    // The ascensional wheel when "A. Rette" or "A. Oblique" is checked,
    // else the ecliptic wheel, of the chart shown.
    void RidisegnaRuota();

    // ---- controls ----
    FlexGrid* MSFlexGrid1;
    ComboBox* comboNodi;
    CommandButton* Command1;  // rotate clockwise while held
    CommandButton* Command2;  // rotate anticlockwise while held
    CommandButton* Command3;  // "&Esci "
    CommandButton* Command4;  // "Aggiorna "
    TimerControl* Timer1;
    TimerControl* Timer2;
    Label* Label1;  // hint, then the arcs
    Label* Label2;  // title of the arcs
    Toolbar* Toolbar1;
    TextBox* txtQuando;
    TextBox* txtTempi;
    UpDown* UpDown1;
    ImageList* ImageList1;

    // ---- menus: one table, tabellaMenu; any item by name, menuItem ----
    MenuItem* mnuAR;     // "A. Rette ON / OFF " and
    MenuItem* mnuAO;     // "A. Oblique ON / OFF": at most one checked, the ascensional wheel
    MenuItem* mnuAspDC;  // "&Disegna/Cancella  Aspetti": checked while the aspects are drawn

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void creaMenu();
    void creaControlli();
    void creaBarraStrumenti();

    void comboNodi_Click();
    void Command4_Click();
    void Command3_Click();
    void mnuAspE_Click();
    void mnuAspDC_Click();
    void mnuAspS_Click();
    void mnuDom_Click();
    void MSFlexGrid1_PremiMouse(int Button, int Shift, double X, double Y);
    void Command1_MouseDown(int Button, int Shift, double X, double Y);
    void Command1_MouseUp(int Button, int Shift, double X, double Y);
    void Command2_MouseDown(int Button, int Shift, double X, double Y);
    void Command2_MouseUp(int Button, int Shift, double X, double Y);
    void Timer1_Timer();
    void Timer2_Timer();
    void mnuRotAri_Click();
    void mnuRotAsc_Click();
    void mnuRotQ_Click();
    void mnuAR_Click();
    void mnuAO_Click();
    void mnFilCPrecedente_Click();
    void mnFilCSuccessivo_Click();
    void Toolbar1_ClickPulsante(ToolbarButton& Button);
    void UpDown1_UpClick();
    void UpDown1_DownClick();

    // The wheels' options from the window's fields and the Vek options.
    OpzioniRuota opzioniRuota() const;
    // One tick of a held rotation button: -1 clockwise, +1 anticlockwise.
    void passoRotazione(int verso);
    void cambiaModo(MenuItem* voce, MenuItem* altra, std::int32_t modo);
    // The rotations that put the Ascendant of the chart shown on the left.
    void ascendenteASinistra();
    // "Tema Precedente" and "Tema Successivo".
    void passoArchivio(VersoArchivio verso);

    TipoTema tema_;
    TipoPosizioni pos_;
    bool caricamento_ = false;  // Form_Load is showing the stored node choice
};

// Opens the positions window on TemaX/PosCorrente, as the Vek menu's four
// "&Posizioni" do: `transito` says whether the chart is the transit slot's
// (PosizioniDiTransito); a window already open is filled again as a load
// would fill it, and brought to the front.
void ApriPosizioni(bool transito);

}  // namespace orvandi
