#pragma once
// "Selvane - Query Astrologiche": one condition on the charts of a source
// archive (a point inside a sign or a house, at an aspect to a sign, cusp
// or point, or moving direct or retrograde); every chart that meets it is
// appended to a "Q_" table. Modeless; opened from the Selvane menu. No
// chart of a pass shows a box of its own: at its end one box tells which
// charts had undefined houses (not examined, under a condition on the
// houses) or other messages of the computation, and the status line counts
// the charts not examined; the source list stays on the archive read.
#include "7_archives/QueryAstrologica.h"
#include "2_platform/Controls.h"

namespace orvandi {

class frmQuery : public Form {
public:
    frmQuery();

    Frame* Frame2;          // "Archivi DataBase"
    Label* LbTbFrom;
    ComboBox* CmbTbFrom;    // the source: every archive
    Label* LbTbTo;
    ComboBox* CmbTbTo;      // the target: the "Q_" tables, or a name typed
    ProgressBar* PBarFrom;  // share of the source done
    Label* lbNewTb;         // the new table, then the end of the pass
    Frame* Frame1;          // ">>     Query Options   >> "
    Label* Label2;          // "Lista From"
    ListBox* LstFrom;
    OptionButton* OpLuogo;
    OptionButton* OpAngolo;
    ComboBox* CmbAspetti;   // the seventeen aspects
    TextBox* TxOrbita;      // the orb, "2,5" at opening
    OptionButton* OpVerso;
    ListBox* LstVerso;      // "Diretto", "Retrogrado"
    Label* Label1;          // "Lista TO"
    ListBox* LstTo;
    Frame* FrLuna;          // "Calcolo della Luna "
    OptionButton* OpTopo;
    OptionButton* OpGeo;
    CommandButton* CmdAvvio;  // "&Avvio Query"
    CommandButton* CmdHelp;   // "&?"
    CommandButton* cmdEsci;   // "&Esci"

    // The condition as the controls state it (the From and To entries, the
    // kind, the aspect's angle, the motion wanted); the orb is read apart.
    CondizioneQuery condizione() const;

protected:
    void Form_Load() override;

private:
    void ElencaArchivi();
    // After a pass has listed the archives again: the source archive
    // chosen again, or the first when it is no longer listed.
    void scegliSorgente(const std::string& sorgente);
    void OpLuogo_Click();
    void OpAngolo_Click();
    void OpVerso_Click();
    void CmdAvvio_Click();
    void CmdHelp_Click();
    void cmdEsci_Click();
    // A message of the pass, titled "Selvane - Query".
    static void avvisa(const QString& testo);
};

// The text of the query's help.
QString TestoAiutoQuery();

}  // namespace orvandi
