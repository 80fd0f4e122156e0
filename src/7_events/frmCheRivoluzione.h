#pragma once
// The return search window, modal: the user chooses what a return is
// computed on and starts the search with "&Input Dati >>". One window
// serves three kinds of return, told by Command2's Tag: empty for the solar
// return (the Sun back to a longitude in a year), "LunTropica" for the
// tropical lunar return (the Moon back to a longitude in a month, one or
// two), "LunSinodica" for the synodic lunar return (the Moon-Sun angle in a
// month).
//
// The window has no loading code of its own: the opener (the Vek menu)
// takes it with forms::get<frmCheRivoluzione>() (which loads it without
// showing it), puts it into its mode (Command2's Tag, caption, List1's
// entry, the Moon picture, the labels and the synodic controls) and shows
// it with Show(vbModal). It unloads itself on "&Annulla" and on accepting;
// accepting leaves the return in vek.TemaX (and its instant in
// vek.JDRivoluzione) and raises avvio.DatiConfermati, which the opener
// then reads.
//
// Every search starts from the natal slot: the data step asks year (or
// month and year), place, zone and summer time in frmInDatiVek, the search
// (RicercheRitorni.h) finds the instant, and the result step puts it into
// TemaX, with the zone and summer time in force at its place at that
// instant (DataDaJDNelLuogo of JDdaTema.h), and shows the accept button. A
// search that gives up, or finds its instant outside the years the program
// computes (a return of December 9999 in the next January), says so and
// shows no accept button. A typed degree
// or angle that is no number is told, with the focus back in its box, and
// no search runs. Enter is "&Input Dati >>", and the accept button once it
// shows, except when two lunar returns are offered (the user chooses one);
// Escape is "&Annulla".
#include <optional>

#include "1_calc/TipiRecord.h"
#include "2_platform/Controls.h"

namespace orvandi {

enum class ModoRitorno;

class frmCheRivoluzione : public Form {
public:
    frmCheRivoluzione();

    // Target longitude of a solar or tropical search, set by LeggiBersaglio.
    double Bersaglio = 0;

    // The chosen target into Bersaglio.
    void LeggiBersaglio();
    // The three searches, each with its data step and result step.
    void RivSol();
    void RivLunTro();
    void RivLunSin();

    // ---- controls ----
    Label* Label7;        // "Ritorno Su:"
    ListBox* List1;       // the 24 targets
    Label* Label1;        // "Pianeti"
    Label* Label2;        // "Case"
    Label* Label3;        // "Inserire il grado:"
    TextBox* Text1;       // any ecliptic degree
    PictureBox* Picture1; // the Sun, or the Moon of the lunar modes
    Label* Label4;        // the mode's hint, over the picture
    Label* Label6;        // "Lunare  ", title of the lunar modes, over the picture
    Frame* Frame2Sin;     // "Angolo Luna  --> Sole "
    CheckBox* Check1Sin;  // "  Angolo di Nascita"
    TextBox* Text3Sin;    // a typed angle
    Label* Label2Sin;     // "Angolo   qualsiasi"
    Label* Label1Sin;     // explanation of the synodic mode
    Label* Label38;       // the Moon setting in the synodic mode
    TextBox* Text2;       // Julian day of a lunar search
    Label* Label5;        // result message; its Tag "2RivTropiche" after two returns
    CommandButton* Command1;  // "&Annulla"
    CommandButton* Command3;  // "&?"
    CommandButton* Command2;  // "&Input Dati >>"; its Tag is the mode
    CommandButton* Command4;  // "&Calcola >>": accepts the result (the earlier of two)
    CommandButton* Command5;  // accepts the later of two tropical returns
    Line* Line1;  // Line1 to Line4: bracket of the planets in the list
    Line* Line2;
    Line* Line3;
    Line* Line4;
    Line* Line5;  // Line5, Line6, Line8, Line9: bracket of the houses
    Line* Line6;
    Line* Line7;  // above the buttons
    Line* Line8;
    Line* Line9;
    Line* Line10; // between the list and the degree box
    ImageList* ImageList1;  // "IconaUrano", the window's icon

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void List1_Click();
    void Text1_LostFocus();
    void Check1Sin_Click();
    void Text3Sin_GotFocus();
    void Text3Sin_LostFocus();

    // The area of the result back to its design state.
    void RipristinaRisultato();
    // The data step: TemaX from the natal slot with its suffix, confirmed
    // in the data-entry window; false (TemaX blank) when cancelled.
    bool PassoDati(ModoRitorno modo, const QString& didascalia);
    // The result step with the instant jd and TemaX at it (NegliAnni).
    void PassoRisultato(double jd, const TipoTema& tema);
    // Two tropical returns in the month: the earlier and the later, each
    // with TemaX at its instant (NegliAnni).
    void DueRitorni(double jdPrimo, const TipoTema& primo, double jdSecondo, const TipoTema& secondo);
    // The message of a search that gave up.
    void RicercaFallita(const char* procedura);
    // TemaX at the instant jd on its place's clock; an instant whose local
    // date is outside the program's years is told, and empty.
    std::optional<TipoTema> NegliAnni(double jd);
    void MostraJD(double jd);
};

}  // namespace orvandi
