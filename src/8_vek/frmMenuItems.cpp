// frmMenu: the menu bar of the Vek menu as one table, in the order the menus
// show it. Each entry is one item: its name, its caption (the access key
// marked by "&", "-" for a separator line), the item it drops from, the
// member that keeps it for the code that names it, and what choosing it
// does. Building the menu bar only walks the table, so an item is added,
// moved or given another command here alone: a new tool window is one
// entry under "mnuVar",
//     {"mnuVarNuovo", "&Nuovo Strumento", "mnuVar", nullptr,
//      [](frmMenu&) { forms::get<frmNuovo>().Show(); }},
// and the include of its window. The handlers named after the items are in
// frmMenu.cpp and frmMenuCommands.cpp.
#include "8_vek/frmMenu.h"

#include <map>
#include <string>

namespace orvandi {

const std::vector<frmMenu::MenuEntry>& frmMenu::menuEntries() {
    using M = frmMenu;
    static const std::vector<MenuEntry> entries = {
        {"mnuFile", "&File", nullptr, &M::mnuFile, nullptr},
        {"mnuFileLuna", "&Luna", "mnuFile", &M::mnuFileLuna, nullptr},
        {"mnuFileLunaGeo", "&Geocentrica", "mnuFileLuna", &M::mnuFileLunaGeo, &M::mnuFileLunaGeo_Click},
        {"mnuFileLunaTopo", "&Topocentrica ", "mnuFileLuna", &M::mnuFileLunaTopo, &M::mnuFileLunaTopo_Click},
        {"mnuFileSpLuna", "-", "mnuFile", &M::mnuFileSpLuna, nullptr},
        {"mnuFileLunaN", "Luna Nera", "mnuFile", &M::mnuFileLunaN, nullptr},
        {"mnuFileLunaNMedia", "Media ", "mnuFileLunaN", &M::mnuFileLunaNMedia, &M::mnuFileLunaNMedia_Click},
        {"mnuFileLunaNVera", "Vera", "mnuFileLunaN", &M::mnuFileLunaNVera, &M::mnuFileLunaNVera_Click},
        {"mnuFileSpLunaN", "-", "mnuFile", &M::mnuFileSpLunaN, nullptr},
        {"mnuFileColori", "Im&posta Colori Ruota", "mnuFile", &M::mnuFileColori, &M::mnuFileColori_Click},
        {"mnuFileSpColori", "-", "mnuFile", &M::mnuFileSpColori, nullptr},
        {"mnuFileImporta", "&Importa", "mnuFile", &M::mnuFileImporta, &M::mnuFileImporta_Click},
        {"mnuFileSalvo", "S&alvo", "mnuFile", &M::mnuFileSalvo, nullptr},
        {"mnuFileSalvoTN", "&Tema Natale", "mnuFileSalvo", &M::mnuFileSalvoTN, &M::mnuFileSalvoTN_Click},
        {"mnuFileSalvoT", "T&ransito", "mnuFileSalvo", &M::mnuFileSalvoT, &M::mnuFileSalvoT_Click},
        {"mnuFileSalvoR", "&Rivoluzione", "mnuFileSalvo", &M::mnuFileSalvoR, &M::mnuFileSalvoR_Click},
        {"mnuFileSalvoD", "&Direzione", "mnuFileSalvo", &M::mnuFileSalvoD, &M::mnuFileSalvoD_Click},
        {"mnuFileSpStampe", "-", "mnuFile", &M::mnuFileSpStampe, nullptr},
        {"mnuFileStampe", "&Stampe", "mnuFile", &M::mnuFileStampe, &M::mnuFileStampe_Click},
        {"mnuFileSpEsci", "-", "mnuFile", &M::mnuFileSpEsci, nullptr},
        {"mnuFileEsci", "&Esci. Ritorna ad Selvane", "mnuFile", &M::mnuFileEsci, &M::mnuFileEsci_Click},

        {"mnUnCielo", "&Tema Natale", nullptr, &M::mnUnCielo, nullptr},
        {"mnUnCieloNuovo", "Calcolo &Tema Nuovo", "mnUnCielo", &M::mnUnCieloNuovo, &M::mnUnCieloNuovo_Click},
        {"mnUnCieloSp0", "-", "mnUnCielo", &M::mnUnCieloSp0, nullptr},
        {"mnUnCieloPosizione", "&Posizioni", "mnUnCielo", &M::mnUnCieloPosizione, &M::mnUnCieloPosizione_Click},
        {"mnUnCieloDomi", "&Domiciliazioni", "mnUnCielo", &M::mnUnCieloDomi, &M::mnUnCieloDomi_Click},
        {"mnUnCieloAO", "&Selezione Aspetti e Orbita", "mnUnCielo", &M::mnUnCieloAO, &M::mnUnCieloAO_Click},
        {"mnUnCieloSp1", "-", "mnUnCielo", &M::mnUnCieloSp1, nullptr},
        {"mnUnCieloMemo", "C&mto", "mnUnCielo", &M::mnUnCieloMemo, &M::mnUnCieloMemo_Click},

        {"mnuTransiti", "Tr&ansiti", nullptr, &M::mnuTransiti, nullptr},
        {"mnuTransitInput", "Calcolo Trans&ito Nuovo", "mnuTransiti", &M::mnuTransitInput,
         &M::mnuTransitInput_Click},
        {"mnuTransitiSp0", "-", "mnuTransiti", &M::mnuTransitiSp0, nullptr},
        {"mnuTransitiP", "&Posizioni ", "mnuTransiti", &M::mnuTransitiP, &M::mnuTransitiP_Click},
        {"mnuTransitiD", "&Domiciliazioni", "mnuTransiti", &M::mnuTransitiD, &M::mnuTransitiD_Click},
        {"mnuTransitiSp1", "-", "mnuTransiti", &M::mnuTransitiSp1, nullptr},
        {"mnuTransitiI", "Ingressi nei &Segni", "mnuTransiti", &M::mnuTransitiI, &M::mnuTransitiI_Click},
        {"mnuTransitiSp2", "-", "mnuTransiti", &M::mnuTransitiSp2, nullptr},
        {"mnuTransitiMemo", "C&mto", "mnuTransiti", &M::mnuTransitiMemo, &M::mnuTransitiMemo_Click},
        {"mnuTransitiSp3", "-", "mnuTransiti", &M::mnuTransitiSp3, nullptr},
        {"mnuTransitiR", "&Ruota doppia", "mnuTransiti", &M::mnuTransitiR, &M::mnuTransitiR_Click},

        {"mnuRiv", "&Rivoluzioni", nullptr, &M::mnuRiv, nullptr},
        {"mnuRivSol", "&Solari", "mnuRiv", &M::mnuRivSol, &M::mnuRivSol_Click},
        {"mnuRivLun", "&Lunari", "mnuRiv", &M::mnuRivLun, nullptr},
        {"mnuRivLunT", "&Tropiche", "mnuRivLun", &M::mnuRivLunT, &M::mnuRivLunT_Click},
        {"mnuRivLunS", "S&inodiche", "mnuRivLun", &M::mnuRivLunS, &M::mnuRivLunS_Click},
        {"mnuRivSp0", "-", "mnuRiv", &M::mnuRivSp0, nullptr},
        {"mnuRivPos", "&Posizioni", "mnuRiv", &M::mnuRivPos, &M::mnuRivPos_Click},
        {"mnuRivDom", "&Domiciliazioni", "mnuRiv", &M::mnuRivDom, &M::mnuRivDom_Click},
        {"mnuRivSp1", "-", "mnuRiv", &M::mnuRivSp1, nullptr},
        {"mnuRivMemo", "C&mto", "mnuRiv", &M::mnuRivMemo, &M::mnuRivMemo_Click},
        {"mnuRivSp2", "-", "mnuRiv", &M::mnuRivSp2, nullptr},
        {"mnuRivR", "&Ruota Doppia", "mnuRiv", &M::mnuRivR, &M::mnuRivR_Click},

        {"mnuDir", "&Direzioni", nullptr, &M::mnuDir, nullptr},
        {"mnuDirSec", "&Secondarie", "mnuDir", &M::mnuDirSec, &M::mnuDirSec_Click},
        {"mnuDirFra", "&Frazione di anno (secondarie)", "mnuDir", &M::mnuDirFra, &M::mnuDirFra_Click},
        {"mnuDirSp0", "-", "mnuDir", &M::mnuDirSp0, nullptr},
        {"mnuDirPos", "&Posizioni ", "mnuDir", &M::mnuDirPos, &M::mnuDirPos_Click},
        {"mnuDirDom", "&Domiciliazioni", "mnuDir", &M::mnuDirDom, &M::mnuDirDom_Click},
        {"mnuDirSp1", "-", "mnuDir", &M::mnuDirSp1, nullptr},
        {"mnuDirMemo", "C&mto", "mnuDir", &M::mnuDirMemo, &M::mnuDirMemo_Click},
        {"mnuDirSp2", "-", "mnuDir", &M::mnuDirSp2, nullptr},
        {"mnuDirRuotaDoppia", "&Ruota Doppia", "mnuDir", &M::mnuDirRuotaDoppia, &M::mnuDirRuotaDoppia_Click},

        {"mnuVar", "&Utility", nullptr, &M::mnuVar, nullptr},
        {"mnuVarEclEqu", "Eclittiche <---> E&quatoriali", "mnuVar", &M::mnuVarEclEqu, &M::mnuVarEclEqu_Click},
        {"mnuVarEqT", "&Equazione del Tempo", "mnuVar", &M::mnuVarEqT, &M::mnuVarEqT_Click},
        {"mnuVarJD", "&Giorni Giuliani  (JD)", "mnuVar", &M::mnuVarJD, &M::mnuVarJD_Click},
        {"mnuVarConv", "&Formati Numerici Coordinate", "mnuVar", &M::mnuVarConv, &M::mnuVarConv_Click},
        {"mnuVarET", "&TE, TU", "mnuVar", &M::mnuVarET, &M::mnuVarET_Click},
        {"munVarSca", "&Pulizia form", "mnuVar", &M::munVarSca, &M::munVarSca_Click},

        {"mnuHefrMenu", "&?", nullptr, &M::mnuHefrMenu, nullptr},
        {"mnuHeDecimali", "&Decimali", "mnuHefrMenu", &M::mnuHeDecimali, &M::mnuHeDecimali_Click},
        {"mnuHeMirate", "Rivoluzioni &Mirate", "mnuHefrMenu", &M::mnuHeMirate, &M::mnuHeMirate_Click},
        {"mnuHeDirFrAnno", "Dir. &Frazione d' anno", "mnuHefrMenu", &M::mnuHeDirFrAnno, &M::mnuHeDirFrAnno_Click},
    };
    return entries;
}

void frmMenu::buildMenus() {
    // An item drops from one built before it.
    std::map<std::string, MenuItem*> built;
    for (const MenuEntry& e : menuEntries()) {
        MenuItem* item = addMenu(e.name, e.caption, e.menu ? built.at(e.menu) : nullptr);
        built.emplace(e.name, item);
        if (e.member) this->*e.member = item;
        if (e.command) item->Click = [this, &command = e.command] { command(*this); };
    }
}

}  // namespace orvandi
