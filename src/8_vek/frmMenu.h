#pragma once
// The main window of the Vek half, "Vek - Menu. Tema, Transito,
// Rivoluzione, Direzione Secondaria.": the four chart slots (natal,
// transit, return, direction) each summed up in its frame, the menus that
// reach every feature of the half, and the way back to the Selvane window.
//
// The slot protocol: ElaboraTema(k) computes TemaX's houses and bodies and
// stores the chart with its positions into slot k, marks the slot's frame
// ("oK" in its Tag), runs the frame refresh Command2_Click (the first
// marked frame is rewritten from its slot record, every mark is cleared,
// the rulership, comment and aspect windows close), then shows the
// computation's messages: a slot never holds a record without its
// positions. The windows of the floors below tell the
// menu through PortaMenuVek (3_shared/Porte.h): a slot rewritten by a time
// step or a relocation (SlotRiscritto: its save mark cleared, its frame
// marked and rewritten through AggiornaFrames), a chart imported into a
// slot (TemaImportato: only that frame marked, its Astrolog button shown;
// concludiImportazione refreshes it once the import window has closed). The
// comment window, on this floor, writes a frame's caption itself.
//
// The menu bar is one table, frmMenuItems.cpp: each item with its caption,
// the menu it drops from and its command. The chart commands of the menus
// (new charts, viewers, archives, prints, returns, directions, tools,
// Astrolog buttons) are in frmMenuCommands.cpp.
// A new transit with none present starts from the natal chart, named " Tra"
// from character 25 and set to now from one reading of the clock.
//
// Loading shows the window before it computes the natal slot, once per
// start of the half (NataleElaborato); a cusp iteration that does not
// settle gives undefined houses, so nothing here ends the program. The
// close box is refused ("Menu  File + Esci "). The exit empties slots 1 to
// 3, unloads every window (one that refuses stays) and goes back to the
// Selvane window in every case, through RitornoSelvane: the Selvane half
// sits on the floor above and gives the way back when it opens the menu.
// The option labels stand over a night sky the program draws
// (3_shared/DisegniVek.h).
#include <array>
#include <cstdint>
#include <functional>

#include "2_platform/Controls.h"
#include "2_platform/MenuTable.h"
#include "3_shared/Porte.h"

namespace orvandi {

enum class ModoRitorno;

class frmMenu : public Form, public PortaMenuVek {
public:
    frmMenu();
    // The menu bar's table (MenuTable.h).
    static const MenuTable<frmMenu>& tabellaMenu();

    // ---- what the windows it opens tell it (3_shared/Porte.h) ----
    void SlotRiscritto(std::int16_t k) override;
    void TemaImportato(int k) override;

    // The way back to the Selvane window, given by the Selvane half when it
    // opens the menu ("Avvia &Vek"); the exit runs it once every window has
    // been unloaded.
    std::function<void()> RitornoSelvane;

    // ---- the slot protocol and the frames ----
    // Slot k (0 natal, 1 transit, 2 return, 3 direction) from TemaX:
    // computed, stored with its positions, its frame refreshed, the
    // computation's messages shown. Any other k stores and computes nothing
    // but still refreshes (every mark cleared, windows closed).
    void ElaboraTema(std::int16_t k);
    // The hidden "A&ggiorna" button: the first marked frame rewritten from
    // its slot, every mark cleared, frmDomicili, frmMemo, frmSelAspetti
    // closed.
    void Command2_Click();
    // 0: Command2_Click. 2 (transit) or 3 (return): that frame rewritten
    // when it is marked, and its mark cleared; nothing else. Any other
    // value: nothing.
    void AggiornaFrames(std::int32_t cheFrame);
    // The clean: transit, return and direction slots blank, their flags
    // false and Astrolog buttons hidden, both return days -1, their frames
    // emptied and disabled (captions and save marks kept).
    void PuliziaFrames();
    // The steps that follow a confirmed producer dialog for slot k: the
    // chart windows closed (ChiudiFinestreTema), the slot's presence flag
    // raised, its Astrolog button shown and its save mark cleared (not for
    // the natal slot), then ElaboraTema(k).
    void memorizzaTemaConfermato(std::int16_t k);

    // The steps after the archive windows, run by their menu items once the
    // window has closed. After the import window: the frame it marked
    // refreshed (Command2_Click) and the save mark of that slot alone
    // cleared; with nothing imported no mark changes. After the save window
    // of slot k: when it wrote a row (TemaSalvato), the slot's save mark
    // checked and, when the slot's own chart has a comment, its frame
    // captioned "Natale (Cmto)" and so on; TemaSalvato lowered.
    void concludiImportazione();
    void concludiSalvataggio(std::int16_t k);
    // The printing window shown modeless by `show` (its Show()): false
    // there (the window closed itself while loading, no chart chosen) ends
    // quietly; any fault is told.
    void mostraFinestraStampe(const std::function<bool()>& show);

    // ---- menus: one table, frmMenuItems.cpp; any item by name, menuItem ----
    // The save marks of the four slots under "S&alvo".
    MenuItem* mnuFileSalvoTN;
    MenuItem* mnuFileSalvoT;
    MenuItem* mnuFileSalvoR;
    MenuItem* mnuFileSalvoD;

    // ---- left column ----
    Image* Image1;   // the picture behind the option labels
    Label* Label38;  // Moon option
    Label* Label39;  // black-moon option
    Label* Label11;  // summary of the calculation options
    Image* Image2;
    CommandButton* Command2;  // "A&ggiorna", never visible: the frame refresh
    CommandButton* Command1;  // "S&elvane": back to the Selvane half

    // ---- the four frames ----
    Frame* Frame1;  // natal
    Frame* Frame2;  // transit
    Frame* Frame3;  // return
    Frame* Frame4;  // direction
    // Natal frame: name, city, three headers, four lines.
    Label *Label1, *Label2, *Label6, *Label3, *Label7, *Label4, *Label10, *Label8, *Label5;
    // Transit frame.
    Label *Label9, *Label12, *Label29, *Label13, *Label32, *Label14, *Label15, *Label35, *Label16;
    // Return frame.
    Label *Label17, *Label18, *Label30, *Label19, *Label33, *Label20, *Label21, *Label36, *Label22;
    // Direction frame.
    Label *Label23, *Label24, *Label31, *Label25, *Label34, *Label26, *Label27, *Label37, *Label28;
    CommandButton* cmdAA_Tra;  // "A&vvia  Astrolog" of the transit
    CommandButton* cmdAA_Riv;  // of the return
    CommandButton* cmdAA_Dir;  // of the direction

    ImageList* ImageList1;  // the window's icon

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // The labels of one frame, in the order the refresh fills them.
    struct EtichetteRiquadro {
        Frame* riquadro;
        Label* nome;
        Label* citta;
        Label* intestazione1;  // il, alle, Estiva
        Label* riga1;          // date, clock time, summer time
        Label* intestazione2;  // longitudine, latitudine, fuso
        Label* riga2;          // longitude and latitude
        Label* riga4;          // zone
        Label* intestazione3;  // TSL, JD
        Label* riga3;          // sidereal time and Julian day
        std::array<Label*, 9> etichette() const {
            return {nome, citta, intestazione1, riga1, intestazione2, riga2, riga4, intestazione3, riga3};
        }
    };

    void creaMenu();
    void creaControlli();
    void collegaEventi();
    // The summary of slot `index` (0 to 3) into its frame.
    void aggiornaRiquadro(int index);
    void nascondiEtichetteSlot(int index);
    // What the clean and the exit both empty: the transit, return and
    // direction slots and their flags, the Astrolog buttons, both return
    // days.
    void svuotaSlot();

    // Handlers (frmMenu.cpp).
    void Command1_Click();
    void mnuFileEsci_Click();
    void mnuFileLunaGeo_Click();
    void mnuFileLunaTopo_Click();
    void ScegliLuna(std::int16_t tipoLuna);
    void mnuFileLunaNMedia_Click();
    void mnuFileLunaNVera_Click();
    void munVarSca_Click();
    // Comments.
    void mnUnCieloMemo_Click();
    void mnuTransitiMemo_Click();
    void mnuRivMemo_Click();
    void mnuDirMemo_Click();
    // Colour mode and help.
    void mnuFileColori_Click();
    void mnuHeDecimali_Click();
    void mnuHeMirate_Click();

    // The chart commands (frmMenuCommands.cpp).
    void mnuFileImporta_Click();
    void mnuFileSalvoTN_Click();
    void mnuFileSalvoT_Click();
    void mnuFileSalvoR_Click();
    void mnuFileSalvoD_Click();
    void mnuFileStampe_Click();
    void mnUnCieloNuovo_Click();
    void mnUnCieloPosizione_Click();
    void mnUnCieloDomi_Click();
    void mnUnCieloAO_Click();
    void mnuTransitInput_Click();
    void mnuTransitiP_Click();
    void mnuTransitiD_Click();
    void mnuTransitiI_Click();
    void mnuTransitiR_Click();
    void mnuRivSol_Click();
    void mnuRivLunT_Click();
    void mnuRivLunS_Click();
    void mnuRivPos_Click();
    void mnuRivDom_Click();
    void mnuRivR_Click();
    void mnuDirSec_Click();
    void mnuDirFra_Click();
    void mnuDirPos_Click();
    void mnuDirDom_Click();
    void mnuDirRuotaDoppia_Click();
    void mnuVarEclEqu_Click();
    void mnuVarEqT_Click();
    void mnuVarJD_Click();
    void mnuVarConv_Click();
    void mnuVarET_Click();
    void mnuHeDirFrAnno_Click();
    void cmdAA_Tra_Click();
    void cmdAA_Riv_Click();
    void cmdAA_Dir_Click();
    // Astrolog started on TemaAstrolog (the reduced command of the Vek
    // half, one shortened retry); a start that failed is told.
    void AvviaAstrolog();
    // The return search of one kind, then the return slot when confirmed.
    void cercaRitorno(ModoRitorno modo);
    // The rulership window and the double wheel on slot k.
    void apriDomicili(int k);
    void apriRuotaDoppia(int k);
    // The "S&alvo" item of slot k (0 to 3).
    MenuItem* segnoSalvataggio(int k) const;

    std::array<EtichetteRiquadro, 4> riquadri_{};
};

// Closing the windows that show a chart, each only when it is open: the
// rulership window, the comment window, the positions window and the
// aspect selection.
void ChiudiDomicili();
void ChiudiMemo();
void ChiudiOutDati();
void ChiudiSelAspetti();
// The four in this order, before a slot gets a new chart.
void ChiudiFinestreTema();

}  // namespace orvandi
