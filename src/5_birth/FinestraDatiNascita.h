#pragma once
// What the two birth-data windows share: the Selvane window
// (frmMainSelvane, on TemaPrincipale) and the Vek chart data-entry window
// (frmInDatiVek, on TemaX) hold the same birth boxes, lists, grids and
// sources under the same names, and their handlers of those controls do
// the same thing: each passes the call on to the place choice
// (SceltaLuogo.h), the zone and summer-time procedures (ProcedureNascita.h)
// or the birth-data fields (CaselleFinestraNascita.h), on the window's own chart
// record. Both windows derive from this one, so that a change of how the
// birth boxes behave is made once; those procedures take the window itself,
// so that each box is declared here once and nowhere copied.
//
// Each control of the birth fields is described once (descrizioniNascita
// below: its kind, name, and the caption, list entries, limits and tips
// both windows give it); each window's table of controls (ControlTable.h)
// takes them in its own order, which is its order of Tab, each in the
// window's container at the window's place (controlloNascita), then joins
// them with riunisciCampiNascita. It keeps what differs: its chart record
// and grid ordering, its loading, its own controls (the Selvane window's
// menus and Astrolog frame, the Vek window's picture and confirmation),
// and the Vek window's return modes.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "5_birth/RisoluzioneZona.h"
#include "5_birth/SceltaLuogo.h"
#include "5_birth/TestiNascita.h"
#include "1_calc/DataOraValida.h"
#include "1_calc/TipiRecord.h"
#include "2_platform/ControlTable.h"
#include "2_platform/Controls.h"
#include "2_platform/DBGrid.h"
#include "2_platform/DataSource.h"

namespace orvandi {

class FinestraDatiNascita : public Form {
public:
    ~FinestraDatiNascita() override;

    // "Aggiorna DB": the grids re-read their rows and every source goes back
    // to the chart's place, then the zone and summer-time rows. The chart
    // record is left as it is.
    void Command5_Click();
    // "Importa &City": the city of the grid with its nation into the chart
    // record, zone and summer time resolved, then shown.
    void Command4_Click();

    // The chart record into every field; the grids then on its own nation
    // and city when the tables hold them (an imported chart included).
    void MostraTema();
    // The fields into `tema`. False, with the message of a missing city and
    // the record untouched, when the city box is empty. A box that holds no
    // number throws CasellaRifiutata (TestiNascita.h), nothing written.
    bool LeggiTema(TipoTema& tema);
    // The coordinate boxes of a format, always from the chart record.
    void ConvertiFormatoLon(std::int16_t indice);
    void ConvertiFormatoLat(std::int16_t indice);

    // The box below of each box that reading refuses: where a refusal
    // (CasellaRifiutata<CasellaNascita>) puts the focus back.
    TextBox* casella(CasellaNascita c) const;

    // ---- name and place ----
    Frame* Frame1;
    Label* Label2;   // "Nome e Cognome"
    Label* Label7;   // nation (and city)
    TextBox* Text1;  // name
    TextBox* Text19; // nation (search box of the nation grid)
    TextBox* Text2;  // city (search box of the city grid)

    // ---- date, clock time, summer time, zone ----
    Frame* Frame2;   // "Data di Nascita"
    Label* Label3;   // "   Day   Mese   Anno"
    TextBox* Text3;  // day
    TextBox* Text4;  // month
    TextBox* Text5;  // year
    Label* Label4;   // "Ora  Min"
    TextBox* Text6;  // hour
    TextBox* Text7;  // minute
    Label* Label5;   // "ora Estiva"
    TextBox* Text22; // summer-time hours
    TextBox* Text23; // summer-time minutes
    Label* Label1;   // summer time inside the zone (unified histories)
    Label* Label6;   // "Fuso"
    TextBox* Text8;  // zone hours, West positive
    TextBox* Text18; // zone minutes
    CheckBox* chkSolare;  // "LMT"; its Tag carries the LMT mark of the resolution

    // ---- longitude ----
    Frame* Frame3;   // "Longitudine geografica"
    ListBox* List2;  // EST / OVEST di Greenwich
    ListBox* List3;  // format
    TextBox* Text9;  // degrees (hours)
    TextBox* Text10; // minutes
    TextBox* Text11; // seconds
    TextBox* Text12; // decimal

    // ---- latitude ----
    Frame* Frame4;   // "Latitudine geografica"
    ListBox* List4;  // NORD / SUD dell'Equatore
    ListBox* List5;  // format
    TextBox* Text13;
    TextBox* Text14;
    TextBox* Text15;
    TextBox* Text16;

    // ---- database ----
    Frame* Frame5;   // " DataBase (n City)"
    DBGrid* DBGrid1; // cities
    DBGrid* DBGrid2; // nations
    CommandButton* Command4;  // "Importa &City"
    CommandButton* Command5;  // "Aggiorna DB"

    StatusBar* StatusBar1;  // 1 ordering, 2 resolution, 3 state legend

    DataSource* Data1;  // AllCity
    DataSource* Data2;  // Nazioni (grid)
    DataSource* Data3;  // Fusi
    DataSource* Data4;  // Estive
    DataSource* Data5;  // Nazioni by code

    // The nation row that the city grid's row change last found (city ordering).
    std::string SegnalibroNazione;

    // ---- what the procedures read besides the controls ----
    // The copy of the procedures, the window's chart record (TemaPrincipale
    // or TemaX) and the grid ordering of its settings record ("C" or "N"),
    // read afresh at each use: set by riunisciCampiNascita.
    CopiaNascita copia = CopiaNascita::Selvane;
    TipoTema* tema = nullptr;
    std::function<std::string()> leggiOrdineDB;
    // The Vek copy's: the natal chart named by its nation mismatch message,
    // and the part of the date its confirmation reads (the whole date when
    // not set; the return modes read less).
    const TipoTema* temaNatale = nullptr;
    std::function<ParteData()> parteData;
    // The reason of a refused date or time written in status panel 2, until
    // the boxes are valid again (CaselleFinestraNascita.h).
    std::string rifiutoNelPannello;
    // The window's place choice (SceltaLuogo.h).
    SceltaLuogo& luogo() { return luogo_; }

protected:
    FinestraDatiNascita() = default;

    // After the window's table: StatusBar1 with its three panels, the five
    // sources, and the grids read only, with column headers, marking the
    // whole current row, on Data1 and Data2.
    void creaBarraStatoESorgenti(PictureBox* client);

    // Once the window has built the controls above: the window's copy of
    // the procedures, its chart record `tema` and the grid ordering of its
    // settings record kept, the handlers of those controls wired, the
    // missing city told under "<titolo> - Manca Città".
    void riunisciCampiNascita(CopiaNascita copia, TipoTema& tema, std::function<std::string()> ordineDB,
                              const QString& titolo);

    // The five sources closed.
    void Form_Unload(int& Cancel) override;

    SceltaLuogo luogo_{*this};

private:
    void DBGrid1_CambioRiga(const QString& LastRow, int LastCol);
    void DBGrid2_CambioRiga(const QString& LastRow, int LastCol);
    void DBGrid1_SceltaRiga();
    void Text19_Change();
    void Text2_Change();
    void chkSolare_Click();
    void List3_Click();
    void List5_Click();
    void Text3_LostFocus();
    void Text4_LostFocus();
    void Text5_LostFocus();
    void Text6_LostFocus();
    void Text7_LostFocus();

    QString titolo_;
};

// One control of the birth fields as both windows have it: its member
// (whose type is its kind), its name, and the caption and properties the
// two windows share. Its container and place are each window's; where the
// description gives no caption, or no properties (nullopt), they are the
// window's too.
struct DescrizioneNascita {
    ControlMember<FinestraDatiNascita> member;
    const char* name;
    QString caption = {};
    std::optional<ControlProps> props = std::nullopt;
};

// Every control of the birth fields, each described once.
const std::vector<DescrizioneNascita>& descrizioniNascita();

// The description of the control `nome`, for a window that gives it a
// caption and properties of its own when asked. A name not described, or
// a caption or properties the description already gives, is a fault of
// the window's table (std::logic_error): no control is described twice.
const DescrizioneNascita& descrizioneNascita(const char* nome, bool captionPropria, bool proprietaProprie);

// The entry of a window's table (ControlTable.h) for the birth control
// `nome`: its description, in the window's container `contenitore` (nullptr
// for the client area) at the window's place `posto`, with the caption and
// properties the window gives where the description leaves them to it.
template <class F>
ControlEntry<F> controlloNascita(const char* nome, const char* contenitore, TwipsRect posto,
                                 const QString& caption = {}, const std::optional<ControlProps>& props = std::nullopt) {
    static_assert(std::is_base_of_v<FinestraDatiNascita, F>);
    const DescrizioneNascita& d = descrizioneNascita(nome, !caption.isEmpty(), props.has_value());
    const ControlMember<F> member = std::visit(
        [](auto m) -> ControlMember<F> {
            using C = typename controltable::KindOf<decltype(m)>::type;
            return static_cast<C* F::*>(m);
        },
        d.member);
    return {member, d.name, contenitore, caption.isEmpty() ? d.caption : caption, posto,
            props ? *props : d.props.value_or(ControlProps{})};
}

}  // namespace orvandi
