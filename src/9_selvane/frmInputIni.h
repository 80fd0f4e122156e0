#pragma once
// The settings dialog: the database file and the Astrolog executable chosen
// by browsing, the default nation and city, and the ordering of the Selvane
// window's grids. Modal, in two modes:
//   first-time mode  opened by start-up with DatiConfermati raised: Esci
//                    (and the close box) end the program, Ok lowers it;
//   settings mode    opened from the Selvane window's "&Default  Selvane":
//                    Esci only closes.
// The opener fills the four text boxes and the options before showing it
// (Riempi from a settings record, RiempiPrimaVolta at the first start).
// The browse buttons set PercorsoDB and PercorsoAstrolog at once; Ok writes
// all five fields of the settings file (record 1) and closes the dialog; an
// Ok whose write fails is told and leaves the dialog open. So does an Ok
// with a path that the record cannot hold as it stands (a character its
// code page lacks, "Документы", "數據"; more than 128 characters), which
// would be stored as another path; the message says why (FileImpostazioni.h).
// A database in the program folder whose whole path the record cannot hold
// is stored by its path relative to that folder. Without an Astrolog chosen
// Ok is accepted, saying that starting Astrolog will not work. Enter is Ok,
// Escape Esci.
#include "2_platform/Controls.h"
#include "3_shared/TipoImpostazioni.h"

namespace orvandi {

class frmInputIni : public Form {
public:
    frmInputIni();

    Frame* Frame1;
    Label* Label1;
    TextBox* TextDB;
    CommandButton* CmdDB;
    Label* Label2;
    TextBox* TextExe;
    CommandButton* CmdExe;
    Frame* Frame3;
    Label* Label3;
    TextBox* TextNaz;
    Label* Label4;
    TextBox* TextCity;
    Frame* Frame2;
    OptionButton* OptNazioni;
    OptionButton* OptCity;
    CommandButton* CmdOk;
    CommandButton* cmdEsci;

    // The boxes filled from the paths in use and a settings record: the
    // nation and the city as the record holds them, the option of its
    // ordering ("C" per City, "N" per Nazioni; neither for anything else, so
    // that Ok keeps it).
    void Riempi(const QString& db, const QString& exe, const TipoImpostazioni& impostazioni);
    // The texts of the first start: placeholders for the two paths, the
    // place of a new installation, ordering by nation.
    void RiempiPrimaVolta();

protected:
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

private:
    void CmdDB_Click();
    void CmdExe_Click();
    void CmdOk_Click();
    void cmdEsci_Click();

    bool chiusoDaUtente_ = false;  // closed with the close box
};

// What Ok says when no Astrolog was chosen (it is accepted all the same).
QString TestoSenzaAstrolog();

// The texts the first-time dialog starts with.
inline constexpr const char* TextDBPrimaVolta = "/.../Orvandi.Mdb";
inline constexpr const char* TextExePrimaVolta = "/.../astrolog ";

// Settings mode, as the Selvane window's "&Default  Selvane" opens it: the
// dialog filled from the module paths and ImpostazioniIni, shown modally.
void apriFinestraImpostazioni();

}  // namespace orvandi
