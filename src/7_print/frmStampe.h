#pragma once
// The printing window "Vek - Stampe": one chart of the Vek half composed
// as a printed page. It asks which slot to print (frmCheStampe) while it
// loads, and shows the page as its preview; "Stam&po ..." sends the page
// to the printer, "Prepara 2 file *.bmp" saves it as two bitmaps.
//
// The page is drawn once, on a recording: the preview is that recording put
// on the window, and the recording is the pending page that "Stam&po ..."
// puts on the printer and sends, once. Every redraw and the closing of the
// window drop it; nothing else sends it. A printer that fails is told with
// its reason and the page may be saved as a PDF file instead.
//
// The window keeps its own copy of the chart it drew (chart, positions,
// rotation): others overwrite TemaX/PosCorrente while it is open, and its
// redraws and hand-overs read its copy. When nothing is chosen in the
// chooser, or the slot chosen holds no chart (a return never found: it is
// told, naming the slot), the window unloads itself while loading, and
// Show answers false.
// The bitmap export asks for the files' name, proposing the exported
// chart's name in the form it accepts ("Annulla" ends it quietly), draws
// each half of the page on an image of the whole half, writes both into
// the export folder (EsportaPagina.h; each file written beside its name
// and renamed, never through a link), then draws the page again from the
// chart exported.
#include <cstdint>
#include <optional>
#include <vector>

#include "1_calc/TipiRecord.h"
#include "6_output/RuotaTema.h"
#include "2_platform/Controls.h"
#include "2_platform/MenuTable.h"
#include "7_print/PaginaTema.h"

namespace orvandi {

class frmStampe : public Form {
public:
    frmStampe();
    // The menu bar's table (MenuTable.h).
    static const MenuTable<frmStampe>& tabellaMenu();

    // The chooser's answer: 0 nothing, 1 natal, 2 transit, 3 return, 4 direction.
    std::int16_t CheStampa = 0;
    // If the aspects are on, the page again with the selection in force (the
    // aspect selection window calls it when it closes).
    void AggiornAspetti();

    // ---- the page shown ----
    // The window's own copy of the chart, read by the tests (as is
    // paginaInAttesa below).
    const TipoTema& temaMostrato() const { return tema_; }
    float RotazionePagina = 0;
    TipoCase CasePagina;
    PuntiRuota PuntiPagina;
    std::int16_t ContaAspetti = 0;
    // The page waiting for "Stam&po ...": its primitives, or none.
    const std::vector<Primitive>* paginaInAttesa() const { return pagina_ ? &*pagina_ : nullptr; }
    // Where "Prepara 2 file *.bmp" writes (CartellaEsportazione at opening).
    QString CartellaBitmap;

    // ---- controls ----
    ImageList* ImageList1;
    ScrollBox* picPagina;  // the preview: the page's picture box, scrolled
    Label* lbInCorso;      // "Disegno in corso ..."

    // ---- menus: one table, tabellaMenu; any item by name, menuItem ----
    // "&Che Stampa": the slot of the page shown, checked.
    MenuItem* mnuFileStampeCheTN;
    MenuItem* mnuFileStampeCheT;
    MenuItem* mnuFileStampeCheR;
    MenuItem* mnuFileStampeCheD;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;

private:
    void mnuFileStampeCheTN_Click();
    void mnuFileStampeCheT_Click();
    void mnuFileStampeCheR_Click();
    void mnuFileStampeCheD_Click();
    void mnuFileStampeSelAspetti_Click();
    void mnuFileStampeDisegna_Click();
    void mnuFileStampeColBN_Col_Click();
    void mnuFuleStampeStampo_Click();
    void mnuFileStampeBmp_Click();
    void nmuFileStampEsci_Click();

    // Ticks the item of slot k (0 natal .. 3 direction), copies the slot into
    // TemaX/PosCorrente and prepares the page from them; true when done. A
    // slot that holds no chart is refused with a message naming it, and the
    // page, the ticks and TemaX stay as they were.
    bool scegliTema(int k);
    // The slot of the ticked "&Che Stampa" item, tried in the order return,
    // direction, transit, natal.
    int temaSpuntato() const;
    void PreparaPagina(const TipoTema& tema, const TipoPosizioni& pos);
    // Draws the page of (tema, pos) with the rotation set: the recording
    // becomes the pending page and the preview.
    void DisegnaPagina(const TipoTema& tema, const TipoPosizioni& pos);
    // The preview cleared and the pending page dropped.
    void cancellaPagina();
    OpzioniPagina opzioni() const;
    // Writes the pending page as a PDF file the user chooses; true when written.
    bool salvaInPdf();

    TipoTema tema_;
    TipoPosizioni pos_;
    std::optional<std::vector<Primitive>> pagina_;
};

}  // namespace orvandi
