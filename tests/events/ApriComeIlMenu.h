#pragma once
// The return window put into a mode as the Vek menu's three items leave it
// (for the tests; the menu's own handlers do the same).
#include <initializer_list>

#include "events/FinestraRitorni.h"
#include "events/ImmaginiRitorni.h"
#include "events/frmCheRivoluzione.h"
#include "platform/FormRegistry.h"
#include "shared/VekState.h"

namespace orvandi::testing {

// The window put into a mode as the Vek menu's three items do.
inline frmCheRivoluzione& apriComeIlMenu(ModoRitorno modo) {
    frmCheRivoluzione& f = forms::get<frmCheRivoluzione>();
    f.setIcon(f.ImageList1->ListImage("IconaUrano"));
    if (modo == ModoRitorno::Solare) {
        f.List1->setListIndex(0);
        return f;
    }
    f.Picture1->setPicture(disegnoLuna(297, 321));
    f.List1->setListIndex(1);
    if (modo == ModoRitorno::LunareTropico) {
        f.Command2->setTag("LunTropica");
        f.setCaption("Vek - Rivoluzione Lunare Tropica");
        f.Label4->setForeColor(vbInfoBackground);
        f.Label4->setCaption(
            "Il ritorno della LUNA può essere calcolato in qualsiasi punto della Eclittica. Selezionare un "
            "elemento della lista (es. Luna) o scrivere il grado desiderato (es. 237,4176)");
        f.Label6->setCaption(f.Label6->Caption() + "TROPICA");
        f.Label6->setVisible(true);
        return f;
    }
    f.Command2->setTag("LunSinodica");
    f.setCaption("Vek - Rivoluzione Lunare Sinodica (Fasi Lunari)");
    f.Label6->setCaption(f.Label6->Caption() + "SINODICA");
    f.Label6->setVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{f.List1, f.Line1, f.Line2, f.Line3, f.Line4, f.Line5,
                                                      f.Line6, f.Line8, f.Line9, f.Line10, f.Label7, f.Label1,
                                                      f.Label2, f.Label3, f.Label4, f.Text1})
        w->setVisible(false);
    f.Check1Sin->setVisible(true);
    f.Label38->setCaption(vek.TipoLuna == 0 ? "Luna TopoCentrica" : "Luna GeoCentrica");
    f.Label38->setVisible(true);
    f.Frame2Sin->setVisible(true);
    f.Label1Sin->setVisible(true);
    f.Check1Sin->setValue(1);
    return f;
}

}  // namespace orvandi::testing
