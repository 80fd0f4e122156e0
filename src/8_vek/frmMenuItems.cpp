// frmMenu: the menu bar of the Vek menu, one table of the form every window
// of the program gives its menu bar (2_platform/MenuTable.h), in the order
// the menus show it: each item's name, its caption, the item it drops from,
// what choosing it does, and for the four save marks the member the code
// reads them through. A new tool window is one entry under "mnuVar",
//     {"mnuVarNuovo", "&Nuovo Strumento", "mnuVar",
//      [](frmMenu&) { forms::get<frmNuovo>().Show(); }},
// and the include of its window. The handlers named after the items are in
// frmMenu.cpp and frmMenuCommands.cpp.
#include "8_vek/frmMenu.h"

namespace orvandi {

// Each row gives an item's name, its caption, the name of the item it drops from (nullptr for a
// menu on the bar itself), and the member function called when it is chosen (nullptr for a menu
// that only opens others and for a "-" separator row). Only the four Salvo rows add a fifth entry,
// the member their mark is read through. Each parent row stands above its children, and the rows
// follow the order the menus show.
const MenuTable<frmMenu>& frmMenu::tabellaMenu() {
    using F = frmMenu;
    // As a local static, the table is built on the first call only, and every later caller gets
    // that same object. The parent names chain into levels: "mnuRivLunT" drops from "mnuRivLun",
    // which drops from "mnuRiv", whose parent is nullptr, so it shows as Rivoluzioni > Lunari >
    // Tropiche. The "&" in a caption marks the letter that selects the item from the keyboard.
    static const MenuTable<F> menus = {
        {"mnuFile", "&File", nullptr, nullptr},
        {"mnuFileLuna", "&Luna", "mnuFile", nullptr},
        {"mnuFileLunaGeo", "&Geocentrica", "mnuFileLuna", &F::mnuFileLunaGeo_Click},
        {"mnuFileLunaTopo", "&Topocentrica ", "mnuFileLuna", &F::mnuFileLunaTopo_Click},
        {"mnuFileSpLuna", "-", "mnuFile", nullptr},
        {"mnuFileLunaN", "Luna Nera", "mnuFile", nullptr},
        {"mnuFileLunaNMedia", "Media ", "mnuFileLunaN", &F::mnuFileLunaNMedia_Click},
        {"mnuFileLunaNVera", "Vera", "mnuFileLunaN", &F::mnuFileLunaNVera_Click},
        {"mnuFileSpLunaN", "-", "mnuFile", nullptr},
        {"mnuFileColori", "Im&posta Colori Ruota", "mnuFile", &F::mnuFileColori_Click},
        {"mnuFileSpColori", "-", "mnuFile", nullptr},
        {"mnuFileImporta", "&Importa", "mnuFile", &F::mnuFileImporta_Click},
        {"mnuFileSalvo", "S&alvo", "mnuFile", nullptr},
        {"mnuFileSalvoTN", "&Tema Natale", "mnuFileSalvo", &F::mnuFileSalvoTN_Click, &F::mnuFileSalvoTN},
        {"mnuFileSalvoT", "T&ransito", "mnuFileSalvo", &F::mnuFileSalvoT_Click, &F::mnuFileSalvoT},
        {"mnuFileSalvoR", "&Rivoluzione", "mnuFileSalvo", &F::mnuFileSalvoR_Click, &F::mnuFileSalvoR},
        {"mnuFileSalvoD", "&Direzione", "mnuFileSalvo", &F::mnuFileSalvoD_Click, &F::mnuFileSalvoD},
        {"mnuFileSpStampe", "-", "mnuFile", nullptr},
        {"mnuFileStampe", "&Stampe", "mnuFile", &F::mnuFileStampe_Click},
        {"mnuFileSpEsci", "-", "mnuFile", nullptr},
        {"mnuFileEsci", "&Esci. Ritorna ad Selvane", "mnuFile", &F::mnuFileEsci_Click},

        {"mnUnCielo", "&Tema Natale", nullptr, nullptr},
        {"mnUnCieloNuovo", "Calcolo &Tema Nuovo", "mnUnCielo", &F::mnUnCieloNuovo_Click},
        {"mnUnCieloSp0", "-", "mnUnCielo", nullptr},
        {"mnUnCieloPosizione", "&Posizioni", "mnUnCielo", &F::mnUnCieloPosizione_Click},
        {"mnUnCieloDomi", "&Domiciliazioni", "mnUnCielo", &F::mnUnCieloDomi_Click},
        {"mnUnCieloAO", "&Selezione Aspetti e Orbita", "mnUnCielo", &F::mnUnCieloAO_Click},
        {"mnUnCieloSp1", "-", "mnUnCielo", nullptr},
        {"mnUnCieloMemo", "C&mto", "mnUnCielo", &F::mnUnCieloMemo_Click},

        {"mnuTransiti", "Tr&ansiti", nullptr, nullptr},
        {"mnuTransitInput", "Calcolo Trans&ito Nuovo", "mnuTransiti", &F::mnuTransitInput_Click},
        {"mnuTransitiSp0", "-", "mnuTransiti", nullptr},
        {"mnuTransitiP", "&Posizioni ", "mnuTransiti", &F::mnuTransitiP_Click},
        {"mnuTransitiD", "&Domiciliazioni", "mnuTransiti", &F::mnuTransitiD_Click},
        {"mnuTransitiSp1", "-", "mnuTransiti", nullptr},
        {"mnuTransitiI", "Ingressi nei &Segni", "mnuTransiti", &F::mnuTransitiI_Click},
        {"mnuTransitiSp2", "-", "mnuTransiti", nullptr},
        {"mnuTransitiMemo", "C&mto", "mnuTransiti", &F::mnuTransitiMemo_Click},
        {"mnuTransitiSp3", "-", "mnuTransiti", nullptr},
        {"mnuTransitiR", "&Ruota doppia", "mnuTransiti", &F::mnuTransitiR_Click},

        {"mnuRiv", "&Rivoluzioni", nullptr, nullptr},
        {"mnuRivSol", "&Solari", "mnuRiv", &F::mnuRivSol_Click},
        {"mnuRivLun", "&Lunari", "mnuRiv", nullptr},
        {"mnuRivLunT", "&Tropiche", "mnuRivLun", &F::mnuRivLunT_Click},
        {"mnuRivLunS", "S&inodiche", "mnuRivLun", &F::mnuRivLunS_Click},
        {"mnuRivSp0", "-", "mnuRiv", nullptr},
        {"mnuRivPos", "&Posizioni", "mnuRiv", &F::mnuRivPos_Click},
        {"mnuRivDom", "&Domiciliazioni", "mnuRiv", &F::mnuRivDom_Click},
        {"mnuRivSp1", "-", "mnuRiv", nullptr},
        {"mnuRivMemo", "C&mto", "mnuRiv", &F::mnuRivMemo_Click},
        {"mnuRivSp2", "-", "mnuRiv", nullptr},
        {"mnuRivR", "&Ruota Doppia", "mnuRiv", &F::mnuRivR_Click},

        {"mnuDir", "&Direzioni", nullptr, nullptr},
        {"mnuDirSec", "&Secondarie", "mnuDir", &F::mnuDirSec_Click},
        {"mnuDirFra", "&Frazione di anno (secondarie)", "mnuDir", &F::mnuDirFra_Click},
        {"mnuDirSp0", "-", "mnuDir", nullptr},
        {"mnuDirPos", "&Posizioni ", "mnuDir", &F::mnuDirPos_Click},
        {"mnuDirDom", "&Domiciliazioni", "mnuDir", &F::mnuDirDom_Click},
        {"mnuDirSp1", "-", "mnuDir", nullptr},
        {"mnuDirMemo", "C&mto", "mnuDir", &F::mnuDirMemo_Click},
        {"mnuDirSp2", "-", "mnuDir", nullptr},
        {"mnuDirRuotaDoppia", "&Ruota Doppia", "mnuDir", &F::mnuDirRuotaDoppia_Click},

        {"mnuVar", "&Utility", nullptr, nullptr},
        {"mnuVarEclEqu", "Eclittiche <---> E&quatoriali", "mnuVar", &F::mnuVarEclEqu_Click},
        {"mnuVarEqT", "&Equazione del Tempo", "mnuVar", &F::mnuVarEqT_Click},
        {"mnuVarJD", "&Giorni Giuliani  (JD)", "mnuVar", &F::mnuVarJD_Click},
        {"mnuVarConv", "&Formati Numerici Coordinate", "mnuVar", &F::mnuVarConv_Click},
        {"mnuVarET", "&TE, TU", "mnuVar", &F::mnuVarET_Click},
        {"munVarSca", "&Pulizia form", "mnuVar", &F::munVarSca_Click},

        {"mnuHefrMenu", "&?", nullptr, nullptr},
        {"mnuHeDecimali", "&Decimali", "mnuHefrMenu", &F::mnuHeDecimali_Click},
        {"mnuHeMirate", "Rivoluzioni &Mirate", "mnuHefrMenu", &F::mnuHeMirate_Click},
        {"mnuHeDirFrAnno", "Dir. &Frazione d' anno", "mnuHefrMenu", &F::mnuHeDirFrAnno_Click},
    };
    // The reference stays valid for the rest of the program, because it points at the static table
    // and not at a copy.
    return menus;
}

// Builds this window's menu bar from the shared table, so any item added to tabellaMenu appears
// here without further code.
void frmMenu::creaMenu() {
    // Passes this window as the object on which the table's member pointers are applied, so each
    // _Click handler and each save-mark member belongs to this frmMenu.
    buildMenuBar(*this, tabellaMenu());
}

}  // namespace orvandi
