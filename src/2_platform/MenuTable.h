#pragma once
// A window's menu bar as one table, of the same form in every window: one
// entry an item, in the order the menus show them. An entry gives the
// item's name, its caption (the access key marked by "&", "-" for a
// separator line), the item it drops from and what choosing it runs; and,
// for the few items that need it, the member that keeps the item for the
// window's code that reads it, and a check mark the item bears when the
// window opens. Building the menu bar only walks the table, so an item is
// added, moved or given another command in the table alone. A window keeps
// its table in its static tabellaMenu(), where the tests read the design
// the window's menu bar must show:
//
//   const MenuTable<frmX>& frmX::tabellaMenu() {
//       using F = frmX;
//       static const MenuTable<F> menus = {
//           {"mnuFile", "&File", nullptr, nullptr},
//           {"mnuFileBN", "&Bianco e Nero", "mnuFile", nullptr, nullptr, MenuStart::Checked},
//           {"mnuFileSp", "-", "mnuFile", nullptr},
//           {"mnuFileEsci", "&Esci", "mnuFile", &F::mnuFileEsci_Click},
//       };
//       return menus;
//   }
//   ...
//       buildMenuBar(*this, tabellaMenu());  // in the constructor
//
// Any other item is reached by its name, Form::menuItem("mnuFileEsci").
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "2_platform/Form.h"

namespace orvandi {

// How an item stands when its window opens.
enum class MenuStart { Plain, Checked };

template <class W>
struct MenuEntry {
    const char* name;
    const char* caption;
    // The item it drops from, an entry above it; nullptr for a menu of the
    // menu bar.
    const char* parent;
    // What choosing the item runs, mostly its handler (&W::mnuX_Click);
    // empty for none.
    std::function<void(W&)> command;
    // The member that keeps the item where the window's code reads it.
    MenuItem* W::*member = nullptr;
    MenuStart start = MenuStart::Plain;
};

template <class W>
using MenuTable = std::vector<MenuEntry<W>>;

// The window's menu bar from its table, item by item in the table's order.
template <class W>
void buildMenuBar(W& window, const MenuTable<W>& table) {
    std::map<std::string, MenuItem*> built;
    for (const MenuEntry<W>& e : table) {
        MenuItem* item = window.addMenu(e.name, e.caption, e.parent ? built.at(e.parent) : nullptr);
        built.emplace(e.name, item);
        if (e.command) item->Click = [&window, command = e.command] { command(window); };
        if (e.member) window.*e.member = item;
        if (e.start == MenuStart::Checked) item->setChecked(true);
    }
}

}  // namespace orvandi
