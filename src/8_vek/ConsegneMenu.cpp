/*
 * Builds what the Vek menu hands to two windows: the caption tail of a slot's rulership window,
 * and the return-search window switched into one of three modes. PreparaRicercaRitorno takes the
 * window from forms::get and sets its icon. It then branches on the mode. The solar mode only
 * selects the first list item. Both lunar modes select the second item, tag Command2 and copy the
 * Moon picture from its store. The synodic mode also swaps the point choice for the Moon-Sun angle
 * frame. The caller shows the returned window.
 */
#include "8_vek/ConsegneMenu.h"

#include <initializer_list>
#include <stdexcept>

#include "3_shared/SlotVek.h"
#include "8_vek/frmLunaImg.h"
#include "7_events/frmCheRivoluzione.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

QString TitoloDomiciliSlot(int k) {
    // Indexed by slot number, so the order must follow the slots: 0 natal, 1 transit, 2 return, 3
    // direction.
    static const char* const etichette[] = {"[tema natale] ", "[transito] ", "[Rivoluzione] ", "[Direzione] "};
    return QString::fromUtf8(etichette[k]) + QString::fromStdString(slotVek(k).tema.Nome.str());
}

frmCheRivoluzione& PreparaRicercaRitorno(ModoRitorno modo) {
    frmCheRivoluzione& f = forms::get<frmCheRivoluzione>();
    f.setIcon(f.ImageList1->ListImage("IconaUrano"));
    if (modo == ModoRitorno::Solare) {
        // The solar return searches from List1's first item; nothing else in the window changes.
        f.List1->setListIndex(0);
        return f;
    }
    if (modo == ModoRitorno::LunareTropico) {
        // The tag on Command2 is what separates the tropical search from the synodic one, which
        // both select the same list item.
        f.Command2->setTag(TagLunTropica);
        f.setCaption("Vek - Rivoluzione Lunare Tropica");
        f.List1->setListIndex(1);
        // Loads the store window, copies its Moon picture into Picture1 and unloads the store
        // again.
        PassaImmagineLuna(f.Picture1);
        // The hint on the info-background colour, as a tool tip reads.
        f.Label4->setBackColor(vbInfoBackground);
        f.Label4->setMargin(3);
        f.Label4->setCaption(QString::fromUtf8(
            "Il ritorno della LUNA può essere calcolato in qualsiasi punto della Eclittica. "
            "Selezionare un elemento della lista (es. Luna) o scrivere il grado desiderato (es. 237,4176)"));
        // Appended to the label's current caption, so the word is added once to the caption the
        // window was loaded with.
        f.Label6->setCaption(f.Label6->Caption() + "TROPICA");
        f.Label6->setVisible(true);
        return f;
    }
    f.Command2->setTag(TagLunSinodica);
    f.setCaption("Vek - Rivoluzione Lunare Sinodica (Fasi Lunari)");
    f.List1->setListIndex(1);
    PassaImmagineLuna(f.Picture1);
    f.Label6->setCaption(f.Label6->Caption() + "SINODICA");
    f.Label6->setVisible(true);
    // The choice of a point gives way to the Moon-Sun angle.
    for (QWidget* w : std::initializer_list<QWidget*>{f.List1, f.Line1, f.Line2, f.Line3, f.Line4, f.Line5,
                                                      f.Line6, f.Line8, f.Line9, f.Line10, f.Label7, f.Label1,
                                                      f.Label2, f.Label3, f.Label4, f.Text1})
        w->setVisible(false);
    f.Check1Sin->setVisible(true);
    // TipoLuna 0 and 1 each name their Moon; any other value leaves Label38 with its design
    // caption.
    if (vek.TipoLuna == 0) f.Label38->setCaption("Luna TopoCentrica");
    if (vek.TipoLuna == 1) f.Label38->setCaption("Luna GeoCentrica");
    f.Label38->setVisible(true);
    f.Frame2Sin->setVisible(true);
    f.Label1Sin->setVisible(true);
    // The synodic search starts with the birth angle ticked.
    f.Check1Sin->setValue(vbChecked);
    return f;
}

}  // namespace orvandi
