#include "8_vek/frmMemo.h"

#include "3_shared/SlotVek.h"
#include "8_vek/frmMenu.h"

namespace orvandi {

namespace {

struct Commento {
    const char* titolo;   // what follows the base title, before the name
    const char* parola;   // Label1, and the word "&Salvo Cmto" looks for
    const char* salvato;  // the frame's caption once stored
};

const Commento Commenti[4] = {
    {"[Tema Natale] - ", "Tema N.", "Natale (salva Cmto)"},
    {"[Transito] - ", "Transito", "Transito (salva Cmto)"},
    {"[Rivoluzione] - ", "Rivoluzione", "Rivoluzione (salva Cmto)"},
    {"[Direzione] - ", "Direzione", "Direzione (salva Cmto)"},
};

}  // namespace

frmMemo::frmMemo() {
    setCaption(TitoloMemo);
    setClientSize(6255, 4320);

    // Label1 names the chart commented (ApriCommento).
    using F = frmMemo;
    static const ControlTable<F> controlli = {
        {&F::Label1, "Label1", nullptr, "", {120, 120, 3000, 255}, {.bold = true, .tip = "Che cosa si sta commentando"}},
        {&F::Text1, "Text1", nullptr, "", {120, 435, 6015, 3195}},
        {&F::Command1, "Command1", nullptr, "&Salvo Cmto", {120, 3780, 1455, 375}},
        {&F::Command2, "Command2", nullptr, "&Esci", {4680, 3780, 1455, 375}, {.cancel = true}},
    };
    buildControls(*this, controlli);

    ON_EVENT(Command1, Click);
    ON_EVENT(Command2, Click);
}

void frmMemo::Command1_Click() {
    frmMenu* menu = forms::find<frmMenu>();
    Frame* const frames[4] = {menu ? menu->Frame1 : nullptr, menu ? menu->Frame2 : nullptr,
                              menu ? menu->Frame3 : nullptr, menu ? menu->Frame4 : nullptr};
    const QString tipo = Label1->Caption();
    // Four independent tests, in this order.
    for (int k = 0; k < 4; ++k) {
        if (!tipo.contains(QString::fromUtf8(Commenti[k].parola))) continue;
        slotVek(k).tema.Cmto = textOf(Text1);
        if (frames[k]) frames[k]->setCaption(Commenti[k].salvato);
    }
    MsgBox("Ok! Salvato Cmto su  " + tipo + "\r\n\r\nPer avere una registrazione PERMANENTE \r\nbisogna anche salvare " +
               tipo + "  sul disco\r\n",
           vbOKOnly + vbInformation, "Vek - Salvo Cmto");
    Command2_Click();
}

void frmMemo::Command2_Click() { Unload(*this); }

void ApriCommento(int k) {
    // No comment for a chart that is not there: it would go with the slot's
    // next chart.
    if (RifiutaSlotSenzaTema(k, "commentare", QStringLiteral("Vek - Commenti"))) return;
    const Commento& c = Commenti[k];
    const TipoTema& tema = slotVek(k).tema;
    frmMemo& memo = forms::get<frmMemo>();
    memo.setCaption(TitoloMemo + c.titolo + QString::fromStdString(tema.Nome.str()));
    memo.Text1->setText(tema.Cmto);
    memo.Label1->setCaption(c.parola);
    memo.Show();
}

}  // namespace orvandi
