#pragma once
// The clean-up window (ModoPulizia 1 zone codes, 2 summer-time codes, 3
// compaction). It stands in for the Selvane main window, which the menu
// closes before or after showing it; leaving it, by "&Esci" or by its close
// box, shows the main window again, loaded anew, and drops the scan's
// temporary index. Modes 1 and 2 list the codes below 10000 that no city
// uses (all selected) and delete the rows of those left selected; mode 3
// compacts the database file where it stands (Pulizia.h): refused, naming
// the window to close, while the geographic editor or another window with
// grids on the file (the archives of Vek) holds it open; told "Fine!" only
// once the file is on the disk. Both are timed by
// bench/BenchGeoMaintenance.cpp.
#include <functional>

#include "2_platform/Controls.h"

namespace orvandi {

class frmPulizia : public Form {
public:
    frmPulizia();

    // "&Esci": this window closed, the main window shown again.
    void Command2_Click();

    // What every way out runs last: the opener brings its window back.
    std::function<void()> allaChiusura;

    ListBox* List1;            // the codes found
    TextBox* Text1;            // result and progress
    Label* Label1;
    MultiLineTextBox* Text2;   // the compaction notice
    CommandButton* Command1;   // "&Procedi"
    CommandButton* Command2;   // "&Esci"

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void CercaFusiOrfani();
    void CercaEstiveOrfane();
    void cercaOrfani(int modo);
    void Command1_Click();
    void eliminaOrfani(int modo);
    void CompattaDatabase();
};

}  // namespace orvandi
