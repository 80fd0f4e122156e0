#include "app/VekHandOver.h"

#include "app/StartupState.h"
#include "shared/TabellaAspetti.h"
#include "shared/VekState.h"

namespace orvandi {

void prepareVekHandOver() {
    prepareAspectTable();
    // Whole records, comment included; the fields are not read again: the
    // chart is the one last stored in TemaPrincipale.
    vek.TemaX = startup.TemaPrincipale;
    vek.ImpostazioniVek = startup.ImpostazioniIni;
    startup.DatiConfermati = false;
    vek.NataleElaborato = false;
}

}  // namespace orvandi
