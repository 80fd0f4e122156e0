#include "9_selvane/VekHandOver.h"

#include "3_shared/StartupState.h"
#include "3_shared/TabellaAspetti.h"
#include "3_shared/VekState.h"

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
