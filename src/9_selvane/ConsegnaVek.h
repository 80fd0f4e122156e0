#pragma once
// What "Avvia &Vek" hands to the Vek half before every window closes and the
// Vek menu shows: the aspect table prepared, the Selvane chart as the Vek
// current chart TemaX, the settings as ImpostazioniVek, DatiConfermati and
// NataleElaborato lowered (so that the menu takes TemaX as its natal chart).
namespace orvandi {

void preparaConsegnaVek();

}  // namespace orvandi
