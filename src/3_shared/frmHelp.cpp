#include "3_shared/frmHelp.h"

#include <algorithm>

#include "2_platform/ControlTable.h"
#include "3_shared/ControlliFinestre.h"

namespace orvandi {

frmHelp::frmHelp() {
    setCaption("Selvane - Help");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setClientSize(6000, 3600);
    setBackColor(vbInfoBackground);

    // Texts on the window's yellow, on one line each, each label as wide as
    // its text; lbData is placed beside Label1 by collocaDati.
    using F = frmHelp;
    static const ControlTable<F> controlli = {
        {&F::Label1, "Label1", nullptr, "Selvane", {1680, 240, 1500, 495},
         {.visible = false,
          .fontName = "MS Sans Serif",
          .fontSize = 18,
          .foreColor = vbInfoText,
          .backColor = vbInfoBackground,
          .wordWrap = false,
          .autoSize = true}},
        {&F::lbData, "lbData", nullptr, "", {3000, 360, 1200, 255},
         {.visible = false, .foreColor = vbInfoText, .backColor = vbInfoBackground, .wordWrap = false, .autoSize = true}},
        {&F::lbHelpFuso, "lbHelpFuso", nullptr, "", {240, 720, 5500, 255},
         {.foreColor = vbInfoText, .backColor = vbInfoBackground, .wordWrap = false, .autoSize = true}},
        {&F::Command1, "Command1", nullptr, "&Esci", {240, 2880, 1215, 375}, {.cancel = true}},
    };
    buildControls(*this, controlli);
    collocaDati();

    ON_EVENT(Command1, Click);
}

void frmHelp::Command1_Click() { Unload(*this); }

void frmHelp::collocaDati() {
    // The short line stands beside the title, also where this system's
    // font draws the title wider than the design expected.
    lbData->setLeft(std::max(3000.0, Label1->Left() + Label1->Width() + 120));
}

void MostraAiuto(const QString& Titolo, const QString& Testo, const OpzioniAiuto& opzioni) {
    frmHelp& f = forms::get<frmHelp>();
    f.setCaption(Titolo);
    if (opzioni.Altezza > 0) f.setHeight(opzioni.Altezza);
    if (opzioni.Larghezza > 0) f.setWidth(opzioni.Larghezza);
    if (opzioni.MostraTitolo) {
        if (!opzioni.Intestazione.isEmpty()) f.Label1->setCaption(opzioni.Intestazione);
        f.Label1->setVisible(true);
        f.collocaDati();
    }
    if (!opzioni.Data.isEmpty()) {
        f.lbData->setCaption(opzioni.Data);
        f.lbData->setVisible(true);
    }
    f.lbHelpFuso->setCaption(Testo);
    // Texts written for a narrower screen font: a line that would pass the
    // window's edge is drawn in the condensed face.
    if (f.lbHelpFuso->Left() + f.lbHelpFuso->Width() > f.ScaleWidth()) {
        facciaStretta(f.lbHelpFuso);
        f.lbHelpFuso->adjustSize();
    }
    if (opzioni.EsciSinistra >= 0 && opzioni.EsciCima >= 0) {
        f.Command1->setLeft(opzioni.EsciSinistra);
        f.Command1->setTop(opzioni.EsciCima);
    }
    f.Show(vbModal);
}

}  // namespace orvandi
