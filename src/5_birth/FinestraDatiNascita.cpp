/*
 * Holds the shared part of the birth-data window. It creates the status bar and five data sources,
 * connects the grids, buttons, lists and boxes to handlers, and passes each handler on. Events
 * about the place (grid row changes, the city double click, typing in the nation and city boxes,
 * the two database commands) go to luogo_. Showing and reading the chart, the format lists, the
 * LMT box and the date and time boxes go to the functions of CaselleFinestraNascita.h, called on
 * the window itself. riunisciCampiNascita stores the chart pointer, copy mode, database-order
 * reader and title that later handlers use.
 */
#include "5_birth/FinestraDatiNascita.h"

#include <stdexcept>
#include <utility>

#include "5_birth/CaselleFinestraNascita.h"

namespace orvandi {

FinestraDatiNascita::~FinestraDatiNascita() {
    // The grids let go of their sources before these go.
    DBGrid1->setDataSource(nullptr);
    DBGrid2->setDataSource(nullptr);
}

// ---- the controls ---------------------------------------------------------------

const std::vector<DescrizioneNascita>& descrizioniNascita() {
    using F = FinestraDatiNascita;
    // Built once, on first use. Each entry gives a member pointer, a control name, and optionally
    // a caption and properties. The names are all distinct.
    static const std::vector<DescrizioneNascita> descrizioni = {
        // Name and place.
        {&F::Frame1, "Frame1"},
        {&F::Label2, "Label2", "Nome e Cognome"},
        {&F::Text1, "Text1"},
        {&F::Label7, "Label7"},
        {&F::Text19, "Text19"},
        {&F::Text2, "Text2"},
        // Date, clock time and summer time; Label1 tells when the summer
        // time is inside the zone.
        {&F::Frame2, "Frame2", "Data di Nascita"},
        {&F::Label3, "Label3", "   Day   Mese   Anno"},
        {&F::Text3, "Text3"},
        {&F::Text4, "Text4"},
        {&F::Text5, "Text5"},
        {&F::Label4, "Label4", "Ora  Min"},
        {&F::Text6, "Text6"},
        {&F::Text7, "Text7"},
        {&F::Label5, "Label5", "ora Estiva"},
        {&F::Text22, "Text22", "", ControlProps{.maxLength = 2}},
        {&F::Text23, "Text23", "", ControlProps{.maxLength = 2}},
        {&F::Label1, "Label1", "", ControlProps{.visible = false, .wordWrap = true}},
        // The zone.
        {&F::Label6, "Label6", "Fuso",
         ControlProps{.tip = "(Fusi da Greenwich. -E / +O. LMT date antecedenti) (Time zone -E/+W)"}},
        {&F::Text8, "Text8", "", ControlProps{.tip = "(Fusi da Greenwich. -E / +O )  (Time zone -E/+W)"}},
        {&F::Text18, "Text18", "", ControlProps{.tip = "(Fusi da Greenwich. -E / +O)  (Time zone -E/+W)"}},
        {&F::chkSolare, "chkSolare", "LMT", ControlProps{.tip = "Date antecedenti i Fusi Orari. Local Mean Time"}},
        // Longitude: side, format, and the boxes of each format (the
        // decimal one shown by the format list).
        {&F::Frame3, "Frame3", "Longitudine geografica"},
        {&F::List2, "List2", "", ControlProps{.items = {"EST    di Greenwich", "OVEST di Greenwich"}}},
        {&F::List3, "List3", "",
         ControlProps{.items = {"GRADI Sessagesimali", "ORE    Sessagesimali", "GRADI Decimali     ",
                                "ORE    Decimali     "}}},
        {&F::Text9, "Text9", "", ControlProps{.maxLength = 3}},
        {&F::Text10, "Text10", "", ControlProps{.maxLength = 2}},
        {&F::Text11, "Text11"},
        {&F::Text12, "Text12", "", ControlProps{.visible = false, .tip = "Il separatore decimale è la VIRGOLA"}},
        // Latitude, likewise.
        {&F::Frame4, "Frame4", "Latitudine geografica"},
        {&F::List4, "List4", "", ControlProps{.items = {"NORD dell'Equatore", "SUD   dell'Equatore"}}},
        {&F::List5, "List5", "", ControlProps{.items = {"GRADI Sessagesimali", "GRADI Decimali     "}}},
        {&F::Text13, "Text13", "", ControlProps{.maxLength = 2}},
        {&F::Text14, "Text14", "", ControlProps{.maxLength = 2}},
        {&F::Text15, "Text15"},
        {&F::Text16, "Text16", "", ControlProps{.visible = false, .tip = "Il separatore decimale è la  VIRGOLA"}},
        // The database: cities, nations, and the two commands.
        {&F::Frame5, "Frame5", "DataBase "},
        {&F::DBGrid1, "DBGrid1"},
        {&F::DBGrid2, "DBGrid2"},
        {&F::Command4, "Command4", "Importa &City"},
        {&F::Command5, "Command5", "Aggiorna DB"},
    };
    return descrizioni;
}

// Searches by name. A window that wants to set the caption or properties itself passes true for
// them, and a control that already has its own throws. For example, ("Label2", true, false)
// throws, because Label2's caption is "Nome e Cognome". An unknown name throws too.
const DescrizioneNascita& descrizioneNascita(const char* nome, bool captionPropria, bool proprietaProprie) {
    const std::string n = nome;
    for (const DescrizioneNascita& d : descrizioniNascita()) {
        if (d.name != n) continue;
        if (captionPropria && !d.caption.isEmpty())
            throw std::logic_error(n + ": its caption is the birth fields' own, not the window's");
        if (proprietaProprie && d.props)
            throw std::logic_error(n + ": its properties are the birth fields' own, not the window's");
        return d;
    }
    throw std::logic_error(n + ": no control of the birth fields");
}

void FinestraDatiNascita::creaBarraStatoESorgenti(PictureBox* client) {
    // Three panels, counted from 1. Panel 3 springs to fill the width left over; the birth-field
    // functions write to panels 2 and 3.
    StatusBar1 = new StatusBar(client, "StatusBar1", 3);
    StatusBar1->Panels(1).setWidth(1000);
    StatusBar1->Panels(1).setAlignment(1);
    StatusBar1->Panels(3).setAutoSize(sbrSpring);

    // All five sources belong to the window. Only Data1 and Data2 are bound to grids here, but
    // Form_Unload closes all five.
    Data1 = new DataSource(this, "Data1");
    Data2 = new DataSource(this, "Data2");
    Data3 = new DataSource(this, "Data3");
    Data4 = new DataSource(this, "Data4");
    Data5 = new DataSource(this, "Data5");
    // Both grids are read-only (no edits, no new rows) and highlight the whole row.
    for (DBGrid* g : {DBGrid1, DBGrid2}) {
        g->setAllowUpdate(false);
        g->setAllowAddNew(false);
        g->setColumnHeaders(true);
        g->setMarqueeStyle(dbgHighlightRow);
    }
    DBGrid1->setDataSource(Data1);
    DBGrid2->setDataSource(Data2);
}

// ---- the birth fields joined ---------------------------------------------------------

void FinestraDatiNascita::riunisciCampiNascita(CopiaNascita copia, TipoTema& tema,
                                               std::function<std::string()> ordineDB, const QString& titolo) {
    // LeggiTema uses this title for its missing-city message.
    titolo_ = titolo;

    this->copia = copia;
    // Only a pointer is kept, so the caller's chart must outlive the window's handlers.
    this->tema = &tema;
    leggiOrdineDB = std::move(ordineDB);

    // The last row and column are dropped downstream: luogo_ reads the grid state itself.
    DBGrid1->RowColChange = [this](const QString& lastRow, int lastCol) { DBGrid1_CambioRiga(lastRow, lastCol); };
    DBGrid2->RowColChange = [this](const QString& lastRow, int lastCol) { DBGrid2_CambioRiga(lastRow, lastCol); };
    // A double click on a city row does the same as Importa City.
    DBGrid1->DblClick = [this] { DBGrid1_SceltaRiga(); };
    ON_EVENT(Command4, Click);
    ON_EVENT(Command5, Click);
    ON_EVENT(Text19, Change);
    ON_EVENT(Text2, Change);
    ON_EVENT(chkSolare, Click);
    ON_EVENT(List3, Click);
    ON_EVENT(List5, Click);
    ON_EVENT(Text3, LostFocus);
    ON_EVENT(Text4, LostFocus);
    ON_EVENT(Text5, LostFocus);
    ON_EVENT(Text6, LostFocus);
    ON_EVENT(Text7, LostFocus);
    // Each lambda captures its own box pointer by value. An empty coordinate box left becomes "0";
    // the date and time boxes above get their own LostFocus handlers.
    for (TextBox* box : {Text9, Text10, Text11, Text12, Text13, Text14, Text15, Text16})
        box->LostFocus = [box] { casellaVuotaAZero(box); };
}

void FinestraDatiNascita::Form_Unload(int& Cancel) {
    (void)Cancel;
    // Cancel is left untouched, so the unload goes ahead.
    for (DataSource* d : {Data1, Data2, Data3, Data4, Data5}) d->Close();
}

void FinestraDatiNascita::Command5_Click() { luogo_.aggiorna(); }

// ---- place choice (SceltaLuogo.h) ---------------------------------------------

void FinestraDatiNascita::DBGrid1_CambioRiga(const QString& LastRow, int LastCol) {
    (void)LastRow;
    (void)LastCol;
    luogo_.cambioRigaCitta();
}

void FinestraDatiNascita::DBGrid2_CambioRiga(const QString& LastRow, int LastCol) {
    (void)LastRow;
    (void)LastCol;
    luogo_.cambioRigaNazione();
}

void FinestraDatiNascita::DBGrid1_SceltaRiga() { Command4_Click(); }

void FinestraDatiNascita::Text19_Change() { luogo_.nazioneDigitata(); }

void FinestraDatiNascita::Text2_Change() { luogo_.cittaDigitata(); }

void FinestraDatiNascita::Command4_Click() { luogo_.importaCitta(); }

// Turns the box named in a refusal into its control, so the focus can go back to it. nullptr is
// returned only for a value none of the cases lists.
TextBox* FinestraDatiNascita::casella(CasellaNascita c) const {
    switch (c) {
        case CasellaNascita::Giorno: return Text3;
        case CasellaNascita::Mese: return Text4;
        case CasellaNascita::Anno: return Text5;
        case CasellaNascita::Ora: return Text6;
        case CasellaNascita::Minuti: return Text7;
        case CasellaNascita::LonGradi: return Text9;
        case CasellaNascita::LonPrimi: return Text10;
        case CasellaNascita::LonSecondi: return Text11;
        case CasellaNascita::LonDecimale: return Text12;
        case CasellaNascita::LatGradi: return Text13;
        case CasellaNascita::LatPrimi: return Text14;
        case CasellaNascita::LatSecondi: return Text15;
        case CasellaNascita::LatDecimale: return Text16;
        case CasellaNascita::OreEstive: return Text22;
        case CasellaNascita::MinutiEstivi: return Text23;
    }
    return nullptr;
}

// ---- birth-data fields (CaselleFinestraNascita.h) --------------------------------------

void FinestraDatiNascita::MostraTema() {
    // The boxes are written first, which runs the city search in the chart's nation; luogo_ then
    // follows the chart.
    mostraTemaNelleCaselle(*this);
    luogo_.seguiTema();
}

// Uses the title stored by riunisciCampiNascita.
bool FinestraDatiNascita::LeggiTema(TipoTema& tema) { return leggiTemaDalleCaselle(*this, tema, titolo_); }

void FinestraDatiNascita::ConvertiFormatoLon(std::int16_t indice) { mostraFormatoLon(*this, indice); }

void FinestraDatiNascita::ConvertiFormatoLat(std::int16_t indice) { mostraFormatoLat(*this, indice); }

void FinestraDatiNascita::List3_Click() {
    // Narrowed to 16 bits. No selection (-1) reaches the format functions, which do nothing for
    // it.
    std::int16_t indice = static_cast<std::int16_t>(List3->ListIndex());
    ConvertiFormatoLon(indice);
    // The values are converted before the boxes are shown, so the boxes made visible already hold
    // the chart in the new format.
    mostraCaselleLon(*this, indice);
}

void FinestraDatiNascita::List5_Click() {
    std::int16_t indice = static_cast<std::int16_t>(List5->ListIndex());
    ConvertiFormatoLat(indice);
    mostraCaselleLat(*this, indice);
}

void FinestraDatiNascita::chkSolare_Click() { mostraCaselleFuso(*this); }

// Day and month pass 1 and 2 for the null-or-negative warning; the year and time boxes go straight
// to casellaOraLasciata.
void FinestraDatiNascita::Text3_LostFocus() { casellaDataLasciata(*this, Text3, 1); }
void FinestraDatiNascita::Text4_LostFocus() { casellaDataLasciata(*this, Text4, 2); }
void FinestraDatiNascita::Text5_LostFocus() { casellaOraLasciata(*this, Text5); }
void FinestraDatiNascita::Text6_LostFocus() { casellaOraLasciata(*this, Text6); }
void FinestraDatiNascita::Text7_LostFocus() { casellaOraLasciata(*this, Text7); }

}  // namespace orvandi
