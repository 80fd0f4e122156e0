#include "9_selvane/ConsegnaVek.h"

#include "3_shared/StatoAvvio.h"
#include "3_shared/TabellaAspetti.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

void preparaConsegnaVek() {
    preparaTabellaAspetti();
    // Whole records, comment included; the fields are not read again: the
    // chart is the one last stored in TemaPrincipale.
    vek.TemaX = avvio.TemaPrincipale;
    vek.ImpostazioniVek = avvio.ImpostazioniIni;
    avvio.DatiConfermati = false;
    vek.NataleElaborato = false;
}

}  // namespace orvandi
