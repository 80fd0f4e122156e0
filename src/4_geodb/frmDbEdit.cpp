/*
 * Builds and runs the geographic database editor window, with six tabs and six grids.
 * `creaControlli` lays out the controls from one table and binds six grids to seven data sources.
 * `Form_Load` checks the file and binds the sources through `collegaSorgenti` before any grid is
 * moved. Each handler copies its boxes into a plain struct and passes it to a helper that
 * validates it. A refusal comes back as `CasellaRifiutata` and is pointed at its control through
 * `casellaDi`; otherwise the helper opens a `Database` on `avvio.PercorsoDB`, writes, and the
 * grids are moved back onto the affected row. Some state passes from one handler to a later one:
 * the nation bookmarks kept in the tags of the two help buttons, and the per-nation code and
 * bookmark lists that the city zoom reads.
 */
#include "4_geodb/frmDbEdit.h"

#include <QHeaderView>
#include <QPointer>
#include <QTableView>
#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

#include "3_shared/CatenaRighe.h"
#include "3_shared/AvvisoCasella.h"
#include "3_shared/ControlloCelle.h"
#include "3_shared/StatoAvvio.h"
#include "3_shared/Porte.h"
#include "1_calc/FixedText.h"
#include "4_geodb/CelleDbEdit.h"
#include "4_geodb/CodiciNazione.h"
#include "4_geodb/CittaPerCodice.h"
#include "4_geodb/ElencoZoneOrarie.h"
#include "4_geodb/CampiGeografici.h"
#include "4_geodb/CodiciUnificati.h"
#include "4_geodb/CopiaStoria.h"
#include "4_geodb/EliminaCitta.h"
#include "4_geodb/ListeStorie.h"
#include "4_geodb/NuovaCitta.h"
#include "4_geodb/NuoveRighe.h"
#include "4_geodb/RigheStoria.h"
#include "4_geodb/SorgentiDbEdit.h"
#include "2_platform/Database.h"
#include "2_platform/DbError.h"

namespace orvandi {

namespace {

// `Command1_Click` decides the grids' new state by looking for "OFF" in the button caption, so
// only this caption may contain it.
const char* const ModificaSpenta = "Griglie Modificabili   Grids       Updatable  OFF";
const char* const ModificaAccesa = "Griglie Modificabili   Grids       Updatable    ON";
// The fixed-pitch font of the listings, so that their columns line up.
const char* const FontListe = "Courier New";

// The seek of a step whose "no row" the handler tests: our seek finding
// nothing is the old "no current record".
void cercaONessunaRiga(Recordset& rs, const char* comparison, const std::vector<DbValue>& keys) {
    // With nothing found, the seek throws `NoCurrentRecord`, so callers can mend the grid through
    // `GuastiPassi::recupera` with that number.
    rs.Seek(comparison, keys);
    if (rs.NoMatch()) throw DbError(dberr::NoCurrentRecord);
}

// A combo emptied and filled with the codes as decimal text, its first
// entry chosen.
void riempiCodici(ComboBox* c, const std::vector<std::int32_t>& codici) {
    // Clearing first keeps repeated presses of a help button from piling up codes; index 0 puts
    // the first code in the combo's text.
    c->Clear();
    for (std::int32_t codice : codici) c->AddItem(QString::number(codice));
    c->setListIndex(0);
}

// The lists whose box takes a typed code.
enum class CasellaElencoCodici { Combo8, Combo9 };

// A code typed in a list's box as a whole number up to `massimo`: refused
// with a note otherwise.
std::int32_t codiceDigitato(const std::string& testo, CasellaElencoCodici casella,
                            std::int32_t massimo = std::numeric_limits<std::int32_t>::max()) {
    // `codiceIntero` yields nothing for text that is not a whole number, and such text is refused
    // with an informative note pointing at the box.
    const std::optional<std::int32_t> codice = codiceIntero(testo);
    if (!codice)
        throw CasellaRifiutata(casella, lineeMessaggio({"Codice non valido: " + testo, "", "Nessuna Azione"}),
                               TitoloCodici, Rifiuto::Icona::Informativo);
    // With the default `massimo`, no whole number can exceed the bound, so this check only bites
    // when a caller passes a smaller limit.
    if (*codice > massimo) throw CasellaRifiutata(casella, rifiutoCodiceOltre32767(*codice));
    return *codice;
}

// The window's control of each box that its readers refuse.
QWidget* casellaDi(const frmDbEdit& f, CasellaElencoCodici c) {
    // Resolves a refused `CasellaElencoCodici` to its combo, so the refusal can be shown on that
    // control; a value outside the cases gives null.
    switch (c) {
        case CasellaElencoCodici::Combo8: return f.Combo8;
        case CasellaElencoCodici::Combo9: return f.Combo9;
    }
    return nullptr;
}

// The same lookup for the new-city boxes refused by `leggiPannello`.
QWidget* casellaDi(const frmDbEdit& f, CasellaNuovaCitta c) {
    switch (c) {
        case CasellaNuovaCitta::Text9: return f.Text9;
        case CasellaNuovaCitta::Text10: return f.Text10;
        case CasellaNuovaCitta::Text11: return f.Text11;
        case CasellaNuovaCitta::Text12: return f.Text12;
        case CasellaNuovaCitta::Text13: return f.Text13;
        case CasellaNuovaCitta::Text14: return f.Text14;
        case CasellaNuovaCitta::Text15: return f.Text15;
        case CasellaNuovaCitta::Text16: return f.Text16;
        case CasellaNuovaCitta::Text21: return f.Text21;
        case CasellaNuovaCitta::Text18: return f.Text18;
        case CasellaNuovaCitta::Text20: return f.Text20;
    }
    return nullptr;
}

// The same lookup for the history code boxes: cFusi is typed in Text33 and cEst in Text34.
QWidget* casellaDi(const frmDbEdit& f, CasellaCodiceStoria c) {
    switch (c) {
        case CasellaCodiceStoria::cFusi: return f.Text33;
        case CasellaCodiceStoria::cEst: return f.Text34;
    }
    return nullptr;
}

// New-row boxes are resolved by `casellaNuovaRiga`, which takes the same window.
QWidget* casellaDi(const frmDbEdit& f, CasellaNuovaRiga c) { return casellaNuovaRiga(f, c); }

// The same lookup for the unified-code boxes of tab 5, Text37 included for `codiceZoom`.
QWidget* casellaDi(const frmDbEdit& f, CasellaCodiciUnificati c) {
    switch (c) {
        case CasellaCodiciUnificati::Text44: return f.Text44;
        case CasellaCodiciUnificati::Text45: return f.Text45;
        case CasellaCodiciUnificati::Text46: return f.Text46;
        case CasellaCodiciUnificati::Text39: return f.Text39;
        case CasellaCodiciUnificati::Text40: return f.Text40;
        case CasellaCodiciUnificati::Text41: return f.Text41;
        case CasellaCodiciUnificati::Text42: return f.Text42;
        case CasellaCodiciUnificati::Text43: return f.Text43;
        case CasellaCodiciUnificati::Text37: return f.Text37;
    }
    return nullptr;
}

// A refusal of one of the window's boxes, told.
template <typename Casella>
void avvisaCasella(const frmDbEdit& f, const CasellaRifiutata<Casella>& r) {
    // Overload resolution on the refusal's `Casella` type picks the matching `casellaDi`, so one
    // template serves every kind of box.
    AvvisaRifiuto(r, [&f](Casella c) { return casellaDi(f, c); });
}

// The warning used when a read-only lookup (code help, listings, zoom) cannot open or read the
// file.
Avviso avvisoDataBase(const std::string& motivo) {
    return {"Selvane - DB Edita",
            lineeMessaggio({"Il DataBase non si legge:", motivo}),
            vbOKOnly + vbExclamation};
}

}  // namespace

// Controls come before events because `collegaEventi` wires handlers to the members that
// `creaControlli` fills.
frmDbEdit::frmDbEdit() {
    setCaption("Selvane - DB Edita");
    creaControlli();
    collegaEventi();
}

// Only six grids exist, so `Data5`, which no grid shows, needs no detaching.
frmDbEdit::~frmDbEdit() {
    // The grids let go of their sources before these go.
    for (DBGrid* g : {DBGrid1, DBGrid2, DBGrid3, DBGrid4, DBGrid5, DBGrid6}) g->setDataSource(nullptr);
}

// Same order as the names Data1 to Data7, which `collegaSorgenti` finds by name.
std::vector<DataSource*> frmDbEdit::sorgenti() const { return {Data1, Data2, Data3, Data4, Data5, Data6, Data7}; }

// ---- design ---------------------------------------------------------------

void frmDbEdit::creaControlli() {
    using F = frmDbEdit;
    // What the code help shows once it has run stands hidden until then;
    // the listings and their headings are in the fixed-pitch face.
    static const ControlProps nascosto{.visible = false};
    // Hidden controls of tab 0; `cmdHelpCod_Click` shows them after it has filled them.
    static const ControlProps nascostoCitta{.page = 0, .visible = false};
    // Hidden controls of tab 2; `cmdHpCodFE_Click` shows them after it has filled them.
    static const ControlProps nascostoStorie{.page = 2, .visible = false};
    // Each entry gives the member, object name, parent name, caption, {left, top, width, height}
    // rectangle and extra properties. Some controls share one rectangle and are toggled at run
    // time. Text12 covers Text9–Text11 and Text16 covers Text13–Text15, switched by `Combo2_Click`
    // and `Combo4_Click`. Combo5 sits where the "Alle" hour boxes are, switched by Option1 and
    // Option2. Frame7 and Frame8 overlap, switched by Option3 and Option4.
    static const ControlTable<F> controlli = {
        {&F::SSTabDB, "SSTabDB", nullptr, "", {60, 60, 8520, 9120},
         {.items = {" City / Nazione", "Delete City ", "Fuso / Estive ", "Delete Fuso / Estive", "Copia Fusi / Estive",
                    "Zone Orarie"}}},

        // ---- tab 0: the new city (nation, city, coordinates, codes) ----
        {&F::Label1, "Label1", "SSTabDB", "Nazione", {120, 120, 2000, 240}, {.page = 0}},
        {&F::Text19, "Text19", "SSTabDB", "", {120, 360, 3000, 300}, {.page = 0, .tip = "Nazione"}},
        {&F::ChkNewNaz, "ChkNewNaz", "SSTabDB", "New", {3240, 360, 780, 300}, {.page = 0}},
        {&F::Text1, "Text1", "SSTabDB", "", {4080, 360, 900, 300},
         {.page = 0, .tip = "Codice di Nazione", .locked = true}},
        {&F::Text25, "Text25", "SSTabDB", "", {5100, 360, 3120, 300}, {.page = 0, .tip = "Spec (Specifiche)"}},
        {&F::Label3, "Label3", "SSTabDB", " New  City", {120, 780, 2000, 240}, {.page = 0}},
        {&F::Text2, "Text2", "SSTabDB", "", {120, 1020, 3000, 300}, {.page = 0, .tip = "City"}},
        {&F::Label5, "Label5", "SSTabDB", "Longitudine", {120, 1500, 1100, 240}, {.page = 0}},
        {&F::Combo1, "Combo1", "SSTabDB", "", {1260, 1440, 2100, 330}, {.page = 0, .style = 2}},
        {&F::Combo2, "Combo2", "SSTabDB", "", {3420, 1440, 2340, 330}, {.page = 0, .style = 2}},
        {&F::Text9, "Text9", "SSTabDB", "", {5880, 1440, 600, 300}, {.page = 0, .maxLength = 3}},
        {&F::Text10, "Text10", "SSTabDB", "", {6540, 1440, 480, 300}, {.page = 0, .maxLength = 2}},
        {&F::Text11, "Text11", "SSTabDB", "", {7080, 1440, 1140, 300}, {.page = 0}},
        {&F::Text12, "Text12", "SSTabDB", "", {5880, 1440, 2340, 300},
         {.page = 0, .tip = "Il separatore decimale è la VIRGOLA"}},
        {&F::Label7, "Label7", "SSTabDB", "Latitudine", {120, 1920, 1100, 240}, {.page = 0}},
        {&F::Combo3, "Combo3", "SSTabDB", "", {1260, 1860, 2100, 330}, {.page = 0, .style = 2}},
        {&F::Combo4, "Combo4", "SSTabDB", "", {3420, 1860, 2340, 330}, {.page = 0, .style = 2}},
        {&F::Text13, "Text13", "SSTabDB", "", {5880, 1860, 600, 300}, {.page = 0, .maxLength = 2}},
        {&F::Text14, "Text14", "SSTabDB", "", {6540, 1860, 480, 300}, {.page = 0, .maxLength = 2}},
        {&F::Text15, "Text15", "SSTabDB", "", {7080, 1860, 1140, 300}, {.page = 0}},
        {&F::Text16, "Text16", "SSTabDB", "", {5880, 1860, 2340, 300},
         {.page = 0, .tip = "Il separatore decimale è la  VIRGOLA"}},
        {&F::Label9, "Label9", "SSTabDB", " cCity = cNaz", {120, 2400, 1300, 240}, {.page = 0}},
        {&F::Text21, "Text21", "SSTabDB", "", {120, 2640, 1300, 300}, {.page = 0}},
        {&F::Label10, "Label10", "SSTabDB", " cFusi ", {1500, 2400, 1300, 240}, {.page = 0}},
        {&F::Text18, "Text18", "SSTabDB", "", {1500, 2640, 1300, 300}, {.page = 0}},
        {&F::Label11, "Label11", "SSTabDB", " cEst", {2880, 2400, 1300, 240}, {.page = 0}},
        {&F::Text20, "Text20", "SSTabDB", "", {2880, 2640, 1300, 300}, {.page = 0}},
        {&F::cmdHelpCod, "cmdHelpCod", "SSTabDB", "help Codici", {4320, 2580, 1560, 420}, {.page = 0}},
        {&F::CmdAddNewCity, "CmdAddNewCity", "SSTabDB", "&Aggiungo al DB", {6000, 2580, 2220, 420},
         {.page = 0, .tip = "(Nuova City. Anche eventuale nuova Nazione) (Add new city/country)"}},
        {&F::Combo6, "Combo6", "SSTabDB", "", {1500, 3060, 1300, 330}, nascostoCitta},
        {&F::Combo7, "Combo7", "SSTabDB", "", {2880, 3060, 1300, 330}, nascostoCitta},
        // The cities of the nation that use one code.
        {&F::cmdZoomF, "cmdZoomF", "SSTabDB", "<< Zoom c&Fusi", {120, 3600, 2100, 420}, nascostoCitta},
        {&F::cmdZoomE, "cmdZoomE", "SSTabDB", "Zoom cEs&t >>", {2340, 3600, 2100, 420}, nascostoCitta},
        {&F::Label22, "Label22", "SSTabDB", "", {4560, 3690, 1200, 240}, {.page = 0}},
        {&F::Text27, "Text27", "SSTabDB", IntestazioneCittaPerCodice, {120, 4140, 8100, 300},
         {.page = 0, .visible = false, .fontName = FontListe, .locked = true}},
        {&F::lstZoom, "lstZoom", "SSTabDB", "", {120, 4440, 8100, 3420},
         {.page = 0, .visible = false, .fontName = FontListe}},
        {&F::cmbMaxMin, "cmbMaxMin", "SSTabDB", "", {120, 7920, 8100, 330}, {.page = 0, .visible = false, .style = 2}},

        // ---- tab 1: city deletion ----
        {&F::Label12, "Label12", "SSTabDB", "Nazione", {240, 360, 2000, 240}, {.page = 1}},
        {&F::Text29, "Text29", "SSTabDB", "", {240, 600, 3600, 300}, {.page = 1}},
        {&F::Label13, "Label13", "SSTabDB", " City", {240, 1080, 2000, 240}, {.page = 1}},
        {&F::Text30, "Text30", "SSTabDB", "", {240, 1320, 3600, 300}, {.page = 1}},
        {&F::CmdElimCity, "CmdElimCity", "SSTabDB", "Delete City", {240, 1920, 2400, 540},
         {.page = 1, .tip = "(Elimina City. Anche Elimina Nazione se unica City) (Remove city/country)"}},
        {&F::Text24, "Text24", "SSTabDB", "", {2760, 2040, 1080, 300},
         {.page = 1, .visible = false, .tip = " Elimina City Service ", .locked = true}},

        // ---- tab 2: zone and summer-time rows ----
        {&F::Label14, "Label14", "SSTabDB", "Nazione", {120, 120, 2000, 240}, {.page = 2}},
        {&F::Text31, "Text31", "SSTabDB", "", {120, 360, 3000, 300}, {.page = 2}},
        {&F::cmdHpCodFE, "cmdHpCodFE", "SSTabDB", "help Codici", {3240, 300, 1560, 420}, {.page = 2}},
        {&F::Label15, "Label15", "SSTabDB", " cFusi ", {120, 780, 1000, 240}, {.page = 2}},
        {&F::Text33, "Text33", "SSTabDB", "", {120, 1020, 1000, 300}, {.page = 2}},
        {&F::Combo8, "Combo8", "SSTabDB", "", {1200, 1005, 1200, 330}, nascostoStorie},
        {&F::Label16, "Label16", "SSTabDB", " cEst", {2640, 780, 1000, 240}, {.page = 2}},
        {&F::Text34, "Text34", "SSTabDB", "", {2640, 1020, 1000, 300}, {.page = 2}},
        {&F::Combo9, "Combo9", "SSTabDB", "", {3720, 1005, 1200, 330}, nascostoStorie},
        {&F::Frame2, "Frame2", "SSTabDB", "", {5100, 60, 3120, 1320}, {.page = 2}},
        {&F::Option1, "Option1", "Frame2", "New Fuso", {240, 360, 2600, 300}},
        {&F::Option2, "Option2", "Frame2", "New Estive", {240, 780, 2600, 300}},
        // The new row.
        {&F::Frame6, "Frame6", "SSTabDB", "", {120, 1500, 8100, 1140}, {.page = 2}},
        {&F::Label17, "Label17", "Frame6", "Dal", {120, 300, 600, 240}},
        {&F::Label18, "Label18", "Frame6", "Day Mese   Anno", {720, 300, 1800, 240}},
        {&F::Text17, "Text17", "Frame6", "", {720, 600, 480, 300}},
        {&F::Text8, "Text8", "Frame6", "", {1260, 600, 480, 300}},
        {&F::Text5, "Text5", "Frame6", "", {1800, 600, 720, 300}},
        {&F::Label6, "Label6", "Frame6", "Alle", {2760, 300, 540, 240}},
        {&F::Label4, "Label4", "Frame6", "Ora Min", {3300, 300, 1100, 240}},
        {&F::Text6, "Text6", "Frame6", "", {3300, 600, 480, 300}, {.maxLength = 2}},
        {&F::Text7, "Text7", "Frame6", "", {3840, 600, 480, 300}, {.maxLength = 2}},
        {&F::Combo5, "Combo5", "Frame6", "", {2760, 585, 1560, 330}, {.style = 2}},
        {&F::Label20, "Label20", "Frame6", "E' in vigore ", {4620, 300, 1200, 240}},
        {&F::Label2, "Label2", "Frame6", "Estive", {5820, 300, 900, 240}},
        {&F::Label21, "Label21", "Frame6", "Ora Min", {6780, 300, 1100, 240}},
        {&F::Text22, "Text22", "Frame6", "", {6780, 600, 480, 300}, {.maxLength = 2}},
        {&F::Text23, "Text23", "Frame6", "", {7320, 600, 480, 300}, {.maxLength = 2}},
        {&F::Frame11, "Frame11", "SSTabDB", "", {120, 2700, 8100, 780}, {.page = 2}},
        {&F::Option5, "Option5", "Frame11", " 1 Codice", {240, 300, 1500, 300}, nascosto},
        {&F::Option6, "Option6", "Frame11", "TUTTI     i      Codici < 10000", {1860, 300, 3300, 300}, nascosto},
        {&F::Command7, "Command7", "Frame11", "Aggiungo al DB", {5640, 240, 2280, 420},
         {.tip = "(Nuovo Fuso / Nuova Estive.) (Add new time zone / Add new summer)"}},
        // The listings of one code's history.
        {&F::cmdZfFE, "cmdZfFE", "SSTabDB", "<< Zoom &FUSI", {120, 3600, 2100, 420}, nascostoStorie},
        {&F::cmdZeFE, "cmdZeFE", "SSTabDB", "Zoom &ESTIVE >>", {2340, 3600, 2100, 420}, nascostoStorie},
        {&F::Text36, "Text36", "SSTabDB", IntestazioneEstiveIniziale, {120, 4140, 8100, 300},
         {.page = 2, .visible = false, .fontName = FontListe, .locked = true}},
        {&F::lstZmFE, "lstZmFE", "SSTabDB", "", {120, 4440, 8100, 3420},
         {.page = 2, .visible = false, .fontName = FontListe}},
        {&F::cmbZoneOrarie, "cmbZoneOrarie", "SSTabDB", "", {120, 7920, 8100, 330},
         {.page = 2, .visible = false, .fontName = FontListe, .style = 2}},

        // ---- tab 3: single history rows ----
        {&F::Frame3, "Frame3", "SSTabDB", "cFusi", {120, 120, 4020, 1380}, {.page = 3}},
        {&F::Text32, "Text32", "Frame3", "", {120, 420, 1080, 300}},
        {&F::Command2, "Command2", "Frame3", "Delete Fuso (Solo 1 riga / Only 1 row)", {1320, 300, 2580, 900},
         {.tip = "(Elimina 1 riga di Fusi) (Remove time zone)"}},
        {&F::Frame4, "Frame4", "SSTabDB", "cEst", {4200, 120, 4020, 1380}, {.page = 3}},
        {&F::Text35, "Text35", "Frame4", "", {120, 420, 1080, 300}},
        {&F::Command4, "Command4", "Frame4", "Delete Estive (Solo 1 riga / Only 1 row)", {1320, 300, 2580, 900},
         {.tip = "(Elimina 1 riga di Estive) (Remove summer time)"}},
        {&F::Frame13, "Frame13", "SSTabDB", "cod TTN ", {120, 1620, 8100, 6600}, {.page = 3}},
        {&F::Text47, "Text47", "Frame13", "", {120, 420, 1080, 300}},
        {&F::Command8, "Command8", "Frame13", "Delete cod TTN  (Solo 1 riga / Only 1 row)", {1320, 300, 2580, 900},
         {.tip = "(Elimina 1 riga di TTN ) (Remove 1 row of time zone)"}},
        {&F::Label23, "Label23", "Frame13", " (cFusi > 10000)  =  (cEst > 10000)", {4080, 480, 3900, 240}},
        {&F::DBGrid6, "DBGrid6", "Frame13", "", {120, 1320, 7860, 5160}},

        // ---- tab 4: copies of a code's history ----
        {&F::Frame9, "Frame9", "SSTabDB", "Codici < 10000", {120, 120, 3000, 1200}, {.page = 4}},
        {&F::Option3, "Option3", "Frame9", "Copia Fusi", {240, 360, 2400, 300}},
        {&F::Option4, "Option4", "Frame9", "Copia Estive", {240, 720, 2400, 300}},
        {&F::Frame7, "Frame7", "SSTabDB", "cFusi (from)", {3300, 120, 4920, 900}, {.page = 4}},
        {&F::Text3, "Text3", "Frame7", "", {120, 420, 1200, 300}},
        {&F::Frame8, "Frame8", "SSTabDB", "cEst (from)", {3300, 120, 4920, 900}, {.page = 4}},
        {&F::Text4, "Text4", "Frame8", "", {120, 420, 1200, 300}},
        {&F::Frame10, "Frame10", "SSTabDB", " ... nuova Copia", {120, 1500, 8100, 1800}, {.page = 4}},
        {&F::Text26, "Text26", "Frame10", "", {120, 420, 1200, 300}},
        {&F::Label8, "Label8", "Frame10", "", {1500, 300, 6480, 600}},
        {&F::Label19, "Label19", "Frame10", "", {1500, 1020, 6480, 600}},
        {&F::Command3, "Command3", "SSTabDB", "Copio", {120, 3480, 2100, 480}, {.page = 4}},

        // ---- tab 5: unified codes ----
        {&F::Frame12, "Frame12", "SSTabDB", "", {120, 60, 8100, 1440}, {.page = 5}},
        {&F::Label27, "Label27", "Frame12", "Nuovo Codice TTN", {120, 240, 3000, 240}},
        {&F::Label28, "Label28", "Frame12", "Cod", {120, 600, 900, 240}},
        {&F::Text44, "Text44", "Frame12", "", {120, 840, 900, 300}},
        {&F::Label29, "Label29", "Frame12", "ExtraCod", {1080, 600, 900, 240}},
        {&F::Text45, "Text45", "Frame12", "", {1080, 840, 900, 300}},
        {&F::Label30, "Label30", "Frame12", "ZZonenNummer", {2040, 600, 1440, 240}},
        {&F::Text46, "Text46", "Frame12", "", {2040, 840, 1200, 300}},
        {&F::Label31, "Label31", "Frame12", "Day Mese Anno", {3540, 600, 1800, 240}},
        {&F::Text39, "Text39", "Frame12", "", {3540, 840, 480, 300}},
        {&F::Text40, "Text40", "Frame12", "", {4080, 840, 480, 300}},
        {&F::Text41, "Text41", "Frame12", "", {4620, 840, 720, 300}},
        {&F::Label32, "Label32", "Frame12", "Ora Min", {5460, 600, 1000, 240}},
        {&F::Text42, "Text42", "Frame12", "", {5460, 840, 480, 300}, {.maxLength = 2}},
        {&F::Text43, "Text43", "Frame12", "", {6000, 840, 480, 300}, {.maxLength = 2}},
        {&F::Command5, "Command5", "Frame12", "Aggiungo al DB", {6600, 780, 1380, 420},
         {.tip = "( Nuova riga Tabella FusiEstiveUniti ) ( Add new time zone )"}},
        {&F::Text37, "Text37", "SSTabDB", "", {120, 1680, 1200, 300}, {.page = 5}},
        {&F::Command6, "Command6", "SSTabDB", " &Zoom Cod     ( cFusi = cEst >10000)", {1440, 1620, 4200, 420},
         {.page = 5}},
        {&F::Text38, "Text38", "SSTabDB", "Cod $ ExtraCod , ZZonenNummer * Data [ ZUnterschied ]",
         {120, 2160, 8100, 300}, {.page = 5, .fontName = FontListe, .locked = true}},
        {&F::List1, "List1", "SSTabDB", "", {120, 2460, 8100, 2760}, {.page = 5, .fontName = FontListe}},
        {&F::DBGrid5, "DBGrid5", "SSTabDB", "", {120, 5340, 8100, 2880}, {.page = 5}},

        // ---- beside the tabs ----
        // The grids on the right are as wide as their first columns need,
        // so that the window stands whole on a screen 1024 pixels wide.
        {&F::DBGrid2, "DBGrid2", nullptr, "", {8700, 60, 3000, 3540}},
        {&F::DBGrid1, "DBGrid1", nullptr, "", {11760, 60, 3240, 3540}},
        {&F::DBGrid4, "DBGrid4", nullptr, "", {8700, 3660, 6300, 2700}},
        {&F::Command1, "Command1", nullptr, ModificaSpenta, {8700, 6480, 1860, 1200},
         {.tip = "Attiva la modifica diretta interattiva delle griglie di dati."}},
        {&F::cmdEsci, "cmdEsci", nullptr, "&ESCI", {8700, 7860, 1860, 1260}},
        {&F::DBGrid3, "DBGrid3", nullptr, "", {10680, 6420, 4320, 2760}},
    };
    // The tab control must exist before tabs per row is set; three per row puts the six tabs in
    // two rows.
    buildControls(*this, controlli);
    SSTabDB->setTabsPerRow(3);
    // Starts with one code selected; `Command7_Click` reads Option5 to choose between one code and
    // all the listed codes.
    Option5->setValue(true);

    // The sources are named so that `collegaSorgenti` can find each one by the `nome` in
    // `sorgentiDbEdit`.
    Data1 = new DataSource(this, "Data1");
    Data2 = new DataSource(this, "Data2");
    Data3 = new DataSource(this, "Data3");
    Data4 = new DataSource(this, "Data4");
    Data5 = new DataSource(this, "Data5");
    Data6 = new DataSource(this, "Data6");
    Data7 = new DataSource(this, "Data7");
    // The sources work behind the grids and are never shown.
    for (DataSource* d : sorgenti()) d->setVisible(false);
    // Data5 has no grid and DBGrid5 shows Data6; Data5 serves only as a second cursor for lookups
    // by nation code.
    const std::pair<DBGrid*, DataSource*> bound[] = {{DBGrid1, Data1}, {DBGrid2, Data2}, {DBGrid3, Data3},
                                                     {DBGrid4, Data4}, {DBGrid5, Data6}, {DBGrid6, Data7}};
    // Grids start read-only, matching `ModificaSpenta`; `Command1_Click` lifts this for five of
    // them.
    for (const auto& [grid, source] : bound) {
        grid->setAllowUpdate(false);
        grid->setAllowAddNew(false);
        grid->setColumnHeaders(true);
        grid->setMarqueeStyle(dbgHighlightRow);
        // The grid's caption and cell check come from the source entry whose `nome` matches this
        // source's name. A source with no entry keeps neither.
        for (const SorgenteDbEdit& s : sorgentiDbEdit()) {
            if (source->Name() != s.nome) continue;
            grid->setCaption(s.griglia);
            // A typed cell passes the check of the editor's own inputs.
            ControllaCelle(grid, [tabella = std::string(s.tabella)](const CellWrite& cella) {
                ControllaCellaDbEdit(tabella, cella);
            });
        }
        // The source is attached only after the grid's settings are in place.
        grid->setDataSource(source);
    }

    // The right-hand grids end at 15000 in the layout table, which this client width encloses.
    setClientSize(15060, 9240);
}

void frmDbEdit::collegaEventi() {
    // Each grid's row change moves the other grids. The two handlers share `profonditaCatena_`, so
    // a move that sets off the other handler is cut short once the chain is too deep.
    DBGrid1->RowColChange = [this](const QString& lastRow, int lastCol) { DBGrid1_CambioRiga(lastRow, lastCol); };
    DBGrid2->RowColChange = [this](const QString& lastRow, int lastCol) { DBGrid2_CambioRiga(lastRow, lastCol); };
    ON_EVENT(Text29, Change);
    ON_EVENT(Text30, Change);
    ON_EVENT(Command1, Click);
    ON_EVENT(cmdEsci, Click);
    ON_EVENT(ChkNewNaz, Click);
    ON_EVENT(Text19, Change);
    ON_EVENT(Text2, Change);
    ON_EVENT(Combo2, Click);
    ON_EVENT(Combo4, Click);
    ON_EVENT(CmdAddNewCity, Click);
    ON_EVENT(cmdHelpCod, Click);
    ON_EVENT(cmdHpCodFE, Click);
    ON_EVENT(Text31, Change);
    ON_EVENT(CmdElimCity, Click);
    ON_EVENT(Option1, Click);
    ON_EVENT(Option2, Click);
    ON_EVENT(Command7, Click);
    ON_EVENT(cmdZfFE, Click);
    ON_EVENT(cmdZeFE, Click);
    ON_EVENT(Command5, Click);
    ON_EVENT(Command6, Click);
    ON_EVENT(Option3, Click);
    ON_EVENT(Option4, Click);
    ON_EVENT(Text3, Change);
    ON_EVENT(Text4, Change);
    ON_EVENT(Command3, Click);
    ON_EVENT(Text32, Change);
    ON_EVENT(Text35, Change);
    ON_EVENT(Text47, Change);
    ON_EVENT(Command2, Click);
    ON_EVENT(Command4, Click);
    ON_EVENT(Command8, Click);
    ON_EVENT(cmdZoomF, Click);
    ON_EVENT(cmdZoomE, Click);
}

// ---- loading and closing ---------------------------------------------------

void frmDbEdit::Form_Load() {
    // Keeps the opening summer-time heading, because `cmdZfFE_Click` and the unified view
    // overwrite Text36 and `cmdZeFE_Click` needs it back.
    IntestazioneEstive = Text36->Text();

    // Each combo starts on index 0. That matches the boxes made visible below: three sexagesimal
    // boxes for longitude and for latitude.
    Combo1->AddItem("EST      Greenwich");
    Combo1->AddItem("OVEST Greenwich");
    Combo1->setListIndex(0);
    Combo5->AddItem("EST");
    Combo5->AddItem("OVEST");
    Combo5->setListIndex(0);
    // Indices 0 and 1 are sexagesimal (degrees or hours), and 2 and 3 are decimal; `Combo2_Click`
    // relies on this order.
    for (const char* item : {"GRADI Sessagesimali", "ORE    Sessagesimali", "GRADI Decimali     ", "ORE    Decimali     "})
        Combo2->AddItem(item);
    Combo2->setListIndex(0);
    for (TextBox* b : {Text9, Text10, Text11}) b->setVisible(true);
    Combo3->AddItem("NORD Equatore");
    Combo3->AddItem("SUD    Equatore");
    Combo3->setListIndex(0);
    Combo4->AddItem("GRADI Sessagesimali");
    Combo4->AddItem("GRADI Decimali     ");
    Combo4->setListIndex(0);
    for (TextBox* b : {Text13, Text14, Text15}) b->setVisible(true);

    // Caption and the read-only grids agree from the start.
    Command1->setCaption(ModificaSpenta);
    Option2->setValue(true);

    // The "..." in both labels is a placeholder that `Option3_Click` and `Option4_Click` replace
    // with the chosen code name.
    Label8->setCaption("Aggiunge alla tabella una Copia di tutte le righe  ... (from)\r\nsostituendovi   ... (nuova Copia)");
    Label19->setCaption("Add to table a copy of all rows   ... (from)\r\nwith your new    ... (new Copy)");
    Option3->setValue(true);

    // A file that fails the check closes the window; returning at once keeps the seeks below off
    // unbound sources.
    if (!collegaSorgenti()) {
        Unload();
        return;
    }
    // Each step is run apart, so a failed one does not stop the next. Data3 and Data4 are placed
    // on the current city's zone and summer-time codes.
    eseguiPasso([&] { Data2->Recordset().MoveFirst(); });
    eseguiPasso([&] { Data3->Recordset().Seek(">=", Data1->Recordset().Fields("cFusi")); });
    eseguiPasso([&] { Data4->Recordset().Seek(">=", Data1->Recordset().Fields("cEst")); });
}

bool frmDbEdit::collegaSorgenti() {
    // The file check runs before any binding, so a file that lacks a table or index gets one
    // message listing each lack.
    const std::string percorso = avvio.PercorsoDB.toStdString();
    const std::vector<std::string> mancanze = mancanzeDbEdit(percorso);
    if (!mancanze.empty()) {
        mostraAvviso({"Selvane - DB Edita", testoMancanzeDbEdit(percorso, mancanze), vbOKOnly + vbExclamation});
        return false;
    }
    try {
        for (const SorgenteDbEdit& s : sorgentiDbEdit()) {
            // `findChild` finds the source by the object name given in `creaControlli`, so these
            // names must match Data1 to Data7.
            DataSource* d = findChild<DataSource*>(s.nome);
            d->setVisible(false);
            d->setDatabaseName(avvio.PercorsoDB);
            d->setRecordSource(s.tabella);
            d->Refresh();
            // The index is set after Refresh, once the table is open. The handlers' `Seek` calls
            // depend on these keys, for instance Data1 seeked by nation code and city name.
            d->Recordset().SetIndex(s.indice);
            // Moving past either end leaves the cursor on the first or last row instead of on no
            // row.
            d->setBOFAction(vbBOFActionMoveFirst);
            d->setEOFAction(vbEOFActionMoveLast);
        }
    } catch (const DbError& e) {
        // A failure part-way closes all seven sources, those already bound included, and the
        // message names the file and the error text.
        for (DataSource* d : sorgenti()) d->Close();
        mostraAvviso({"Selvane - DB Edita", testoMancanzeDbEdit(percorso, {e.what()}), vbOKOnly + vbExclamation});
        return false;
    }
    // Column widths are set only after every source has been refreshed, since only then do the
    // grids have their columns.
    impostaGriglie();
    return true;
}

namespace {

// This system's font draws the headings wider than the window was laid out
// for: a column narrower than its heading is widened to it, and the column
// named `cede` (a wide one) gives back what they gained, never below its
// own heading, so that the columns take the room they were laid out for.
void intestazioniIntere(DBGrid* g, const char* cede = nullptr) {
    // Widths are read in pixels from the header and written in twips. Example: a column 60 px wide
    // whose heading needs 80 px gains 20. Then a `cede` column of 300 px with a 100 px hint is set
    // to max(100, 300 − 20) = 280 px.
    const QHeaderView* h = g->view()->horizontalHeader();
    int preso = 0, largo = -1;
    for (int i = 0; i < g->ColumnCount(); ++i) {
        // The match is case-insensitive; if no column carries that name, `largo` stays −1 and
        // nothing is given back.
        if (cede && g->model()->fieldName(i).compare(cede, Qt::CaseInsensitive) == 0) largo = i;
        if (h->sectionSize(i) >= h->sectionSizeHint(i)) continue;
        preso += h->sectionSizeHint(i) - h->sectionSize(i);
        g->Columns(i).setWidth(pixelsToTwips(h->sectionSizeHint(i)));
    }
    if (largo >= 0 && preso > 0)
        g->Columns(largo).setWidth(
            pixelsToTwips(std::max(h->sectionSizeHint(largo), h->sectionSize(largo) - preso)));
}

}  // namespace

void frmDbEdit::impostaGriglie() {
    // Widths by field, wherever the table puts its fields.
    auto widths = [](DBGrid* g, std::initializer_list<std::pair<const char*, double>> w) {
        for (int i = 0; i < g->ColumnCount(); ++i)
            for (const auto& [field, width] : w)
                if (g->model()->fieldName(i).compare(field, Qt::CaseInsensitive) == 0) g->Columns(i).setWidth(width);
    };
    widths(DBGrid1, {{"cCity", 500}, {"City", 2000}});
    widths(DBGrid2, {{"Nazione", 2000}, {"cNaz", 500}});
    DBGrid3->setDefColWidth(600);
    DBGrid4->setDefColWidth(670);
    widths(DBGrid5, {{"ZZonenNummer", 1500}, {"ZZonenCode", 1000}, {"ZZonenText", 4000}});
    widths(DBGrid6, {{"wdata", 1800}});
    // Runs after the fixed widths, so headings wider than those widths still show whole, paid for
    // by the named wide column.
    intestazioniIntere(DBGrid1, "City");
    intestazioniIntere(DBGrid2, "Nazione");
    intestazioniIntere(DBGrid3);
    intestazioniIntere(DBGrid4);
    intestazioniIntere(DBGrid5, "ZZonenText");
    intestazioniIntere(DBGrid6);
}

void frmDbEdit::Form_Unload(int& Cancel) {
    (void)Cancel;
    // `Cancel` is never set, so closing always goes through and every source is closed.
    for (DataSource* d : sorgenti()) d->Close();
}

void frmDbEdit::cmdEsci_Click() { Unload(); }

void frmDbEdit::aggiornaFinestraPrincipale() {
    // When a main window is open, its `Command5_Click` is run so it shows the changes; with none,
    // nothing happens.
    if (PortaFinestraSelvane* m = forms::findAs<PortaFinestraSelvane>()) m->Command5_Click();
}

// ---- grids following the current city ---------------------------------------

void frmDbEdit::DBGrid1_CambioRiga(const QString& LastRow, int LastCol) {
    (void)LastRow;
    (void)LastCol;
    // Moving Data2 here can set off `DBGrid2_CambioRiga`, which moves the cities back; the shared
    // depth guard stops that loop.
    GuardiaCatena guard(profonditaCatena_);
    if (guard.troppoProfonda()) return;
    Recordset* citta = nullptr;
    // Without a readable current city there is nothing to follow.
    if (eseguiPasso([&] { citta = &Data1->Recordset(); }) != 0) return;

    // The city's nation in the nations grid, moved only when it differs.
    GuastiPassi faults;
    // A city's cCity is its nation's code, as Label9 says, so Data5 is seeked by it. A deleted row
    // steps back and a missing one goes to the first nation.
    faults([&] { cercaONessunaRiga(Data5->Recordset(), "=", {citta->Fields("cCity")}); });
    faults.recupera(dberr::RecordDeleted, [&] { Data5->Recordset().MovePrevious(); });
    faults.recupera(dberr::NoCurrentRecord, [&] { Data5->Recordset().MoveFirst(); });
    std::string segnalibro;
    // The nation found in Data5 is handed to the nations grid by bookmark.
    faults([&] { segnalibro = Data5->Recordset().Bookmark(); });
    faults([&] {
        Recordset& nazioni = Data2->Recordset();
        if (nazioni.Fields("cNaz").toInt() != Data5->Recordset().Fields("cNaz").toInt()) nazioni.SetBookmark(segnalibro);
    });

    // Its zone and summer-time rows.
    faults([&] { Data3->Recordset().Seek(">=", citta->Fields("cFusi")); });
    faults([&] {
        Recordset& estive = Data4->Recordset();
        estive.Seek(">=", citta->Fields("cEst"));
        // With no summer-time row at or after cEst, the grid steps back.
        if (estive.NoMatch()) estive.MovePrevious();
    });
}

void frmDbEdit::DBGrid2_CambioRiga(const QString& LastRow, int LastCol) {
    (void)LastRow;
    (void)LastCol;
    GuardiaCatena guard(profonditaCatena_);
    if (guard.troppoProfonda()) return;
    GuastiPassi faults;
    double codice = 0;
    // The nation code is read as double because it is compared below with the city's cCity, which
    // is read the same way.
    faults([&] { codice = Data2->Recordset().Fields("cNaz").toDouble(); });
    // The city of the same name in the chosen nation, or the next one.
    faults([&] {
        Recordset& citta = Data1->Recordset();
        // Keeps the current city name and looks for it in the newly chosen nation. The index key
        // is (nation code, name), and the name is trimmed of blanks.
        citta.Seek(">=", codice, trimBlanks(citta.Fields("City").toText()));
    });
    // Starts true, so a city code that cannot be read also takes the first-city path.
    bool altraNazione = true;
    // Example: the current city is "Roma" and nation 39 is chosen. If the seek lands on a city of
    // nation 40, its cCity 40 ≠ 39, so there is no such name in 39.
    eseguiPasso([&] { altraNazione = Data1->Recordset().Fields("cCity").toDouble() != codice; });
    if (altraNazione) {
        // None at or after that name: the nation's first city. What failed
        // on the way here (the current city deleted under the grid, whose
        // name could not be read) is done with: only where this search
        // leaves the cities grid is mended below.
        faults.azzera();
        // DoEvents lets the grid catch up with the move before the second seek.
        faults([&] { Data1->Recordset().MoveFirst(); });
        DoEvents();
        // Every name sorts at or after ".", so this finds the nation's first city; finding none
        // gives `NoCurrentRecord`, mended below by going to the first row.
        faults([&] { cercaONessunaRiga(Data1->Recordset(), ">=", {codice, "."}); });
    }
    faults.recupera(dberr::RecordDeleted, [&] { Data1->Recordset().MovePrevious(); });
    faults.recupera(dberr::NoCurrentRecord, [&] { Data1->Recordset().MoveFirst(); });
}

void frmDbEdit::Text29_Change() {
    GuastiPassi faults;
    // Typing a nation name places the nations grid on the first name at or after it, or on the
    // first row when none follows.
    faults([&] { cercaONessunaRiga(Data2->Recordset(), ">=", {textOf(Text29)}); });
    faults.recupera(dberr::NoCurrentRecord, [&] { Data2->Recordset().MoveFirst(); });
}

void frmDbEdit::Text30_Change() {
    // Typing a city name places the cities grid on the first name at or after it, within the
    // current nation.
    eseguiPasso([&] { Data1->Recordset().Seek(">=", Data2->Recordset().Fields("cNaz"), textOf(Text30)); });
}

void frmDbEdit::Command1_Click() {
    // `on` is true while the grids are read-only, so each press flips the state. DBGrid6 is left
    // out and stays read-only.
    const bool on = Command1->Caption().contains("OFF");
    for (DBGrid* g : {DBGrid1, DBGrid2, DBGrid3, DBGrid4, DBGrid5}) g->setAllowUpdate(on);
    Command1->setCaption(on ? ModificaAccesa : ModificaSpenta);
}

// ---- new city ---------------------------------------------------------------

void frmDbEdit::nascondiListeCitta() {
    // Hides everything that tab 0's code help showed, and blanks the count, so stale lists never
    // stay beside a changed nation.
    for (QWidget* w : std::initializer_list<QWidget*>{Combo6, cmdZoomF, Combo7, cmdZoomE, Text27, lstZoom, cmbMaxMin})
        w->setVisible(false);
    Label22->setCaption("");
}

void frmDbEdit::ChkNewNaz_Click() {
    // Checked means a new nation: its spec and the three codes are cleared and the nation code box
    // hidden, since `cmdHelpCod_Click` will propose a free code. A value that is neither checked
    // nor unchecked changes nothing.
    if (ChkNewNaz->Value() == vbChecked) {
        for (TextBox* b : {Text25, Text21, Text18, Text20}) b->setText("");
        Text1->setVisible(false);
        nascondiListeCitta();
    } else if (ChkNewNaz->Value() == vbUnchecked) {
        Text1->setVisible(true);
    }
}

void frmDbEdit::Text19_Change() {
    // Any edit of the nation name drops the city name and the code lists. In new-nation mode no
    // lookup is made, since the nation is not in the table yet.
    nascondiListeCitta();
    Text2->setText("");
    if (ChkNewNaz->Value() == vbChecked) return;
    GuastiPassi faults;
    faults([&] { cercaONessunaRiga(Data2->Recordset(), ">=", {textOf(Text19)}); });
    // `nonTrovata` tells that the name matched no nation and the grid fell back to the first one.
    const bool nonTrovata = faults.recupera(dberr::NoCurrentRecord, [&] { Data2->Recordset().MoveFirst(); });
    // The code and spec of the nation the grid now shows, whether or not the name was found.
    eseguiPasso([&] { Text1->setText(QString::fromStdString(Data2->Recordset().Fields("cNaz").toText())); });
    eseguiPasso([&] { Text25->setText(QString::fromStdString(Data2->Recordset().Fields("Spec").toText())); });
    // With no match, the codes and the help button's bookmark are left as they were.
    if (nonTrovata) return;
    // A new city takes its nation's code as cCity; its zone and summer codes are left blank for
    // the code help.
    eseguiPasso([&] { Text21->setText(QString::fromStdString(Data2->Recordset().Fields("cNaz").toText())); });
    Text18->setText("");
    Text20->setText("");
    // The nation's bookmark is kept in the button's tag so `cmdHelpCod_Click` can return to this
    // nation even after the grid has moved.
    eseguiPasso([&] { cmdHelpCod->setTag(QString::fromStdString(Data2->Recordset().Bookmark())); });
}

void frmDbEdit::Text2_Change() {
    if (ChkNewNaz->Value() == vbChecked) return;
    eseguiPasso([&] { Data1->Recordset().Seek(">=", Data2->Recordset().Fields("cNaz"), textOf(Text2)); });
}

void frmDbEdit::Combo2_Click() {
    // Index −1 (nothing chosen) changes nothing; 0 and 1 show the three sexagesimal boxes and 2
    // and 3 show the single decimal box in the same place.
    const int i = Combo2->ListIndex();
    if (i < 0) return;
    const bool sessagesimale = i == 0 || i == 1;
    for (TextBox* b : {Text9, Text10, Text11}) b->setVisible(sessagesimale);
    Text12->setVisible(!sessagesimale);
}

void frmDbEdit::Combo4_Click() {
    // Latitude has two forms: index 0 sexagesimal boxes, index 1 the decimal box.
    const int i = Combo4->ListIndex();
    if (i < 0) return;
    for (TextBox* b : {Text13, Text14, Text15}) b->setVisible(i == 0);
    Text16->setVisible(i != 0);
}

PannelloNuovaCitta frmDbEdit::pannelloNuovaCitta() const {
    // A snapshot of the new-city tab, texts and list indices, that `leggiPannello` reads without
    // touching the controls.
    PannelloNuovaCitta p;
    p.Text19 = textOf(Text19);
    p.Text25 = textOf(Text25);
    p.Text2 = textOf(Text2);
    p.Combo1 = Combo1->ListIndex();
    p.Combo2 = Combo2->ListIndex();
    p.Text9 = textOf(Text9);
    p.Text10 = textOf(Text10);
    p.Text11 = textOf(Text11);
    p.Text12 = textOf(Text12);
    p.Combo3 = Combo3->ListIndex();
    p.Combo4 = Combo4->ListIndex();
    p.Text13 = textOf(Text13);
    p.Text14 = textOf(Text14);
    p.Text15 = textOf(Text15);
    p.Text16 = textOf(Text16);
    p.Text21 = textOf(Text21);
    p.Text18 = textOf(Text18);
    p.Text20 = textOf(Text20);
    return p;
}

void frmDbEdit::CmdAddNewCity_Click() {
    NuovaCitta citta;
    try {
        // The panel is read before the file is opened, so a refused box never reaches the
        // database.
        citta = leggiPannello(pannelloNuovaCitta());
    } catch (const CasellaRifiutata<CasellaNuovaCitta>& r) {
        avvisaCasella(*this, r);
        return;
    }
    try {
        Database db(avvio.PercorsoDB.toStdString());
        // Unchecked: the city goes into an existing nation. Afterwards the cities grid is put on
        // the new row.
        if (ChkNewNaz->Value() == vbUnchecked) {
            scriviNuovaCitta(db, Data1->Recordset(), citta);
            sulNuovoRecord(Data1);
        } else if (ChkNewNaz->Value() == vbChecked) {
            // Checked: Data5 is used to see whether the city's code is already taken. A code held
            // by another nation only warns; a free code asks before writing the nation and its
            // city together. Any other outcome writes nothing.
            const EsitoConfronto nazione = confrontaNazione(Data5->Recordset(), citta.cCity, textOf(Text19));
            if (nazione.esito == ConfrontoNazione::AltraNazione) {
                mostraAvviso(avvisoCodiceDiAltraNazione(citta.cCity, nazione.nazione));
            } else if (nazione.esito == ConfrontoNazione::CodiceLibero) {
                if (mostraAvviso(domandaNazioneNuova(citta.cCity, textOf(Text2), textOf(Text19))) != vbYes) return;
                // An empty spec is written as one blank.
                if (Text25->Text().isEmpty()) Text25->setText(" ");
                const NuovaNazione n{citta.cCity, textOf(Text19), textOf(Text25)};
                scriviNuovaCitta(db, Data1->Recordset(), citta, &Data5->Recordset(), &n);
                sulNuovoRecord(Data1);
            }
        }
    } catch (const DbError& e) {
        mostraAvviso(avvisoNuovaCittaRifiutata(e.what()));
    }
}

void frmDbEdit::sulNuovoRecord(DataSource* source) {
    eseguiPasso([&] {
        Recordset& rs = source->Recordset();
        // `LastModified` is the row just added, so the grid shows it.
        rs.SetBookmark(rs.LastModified());
    });
}

// ---- code help ------------------------------------------------------------------

void frmDbEdit::RaccogliCodiciNazione(std::int32_t codice) {
    try {
        Database db(avvio.PercorsoDB.toStdString());
        // The four lists change together only on success. `zoomCitta` relies on codes and
        // bookmarks standing at the same indices.
        CodiciNazione c = raccogliCodici(db, codice);
        CodiciFusiNazione = std::move(c.CodiciFusi);
        SegnalibriFusiNazione = std::move(c.SegnalibriFusi);
        CodiciEstiveNazione = std::move(c.CodiciEstive);
        SegnalibriEstiveNazione = std::move(c.SegnalibriEstive);
    } catch (const DbError&) {
        // The lists keep what they held.
    }
}

void frmDbEdit::cmdHelpCod_Click() {
    HourglassScope hourglass;
    if (ChkNewNaz->Value() == vbChecked) {
        // New nation: the first free code below 10000 is proposed, derived from Text21. It goes
        // into the city, zone and summer code boxes alike.
        std::optional<std::int32_t> libero;
        try {
            Database db(avvio.PercorsoDB.toStdString());
            libero = codiceLibero(db, textOf(Text21));
        } catch (const DbError& e) {
            mostraAvviso(avvisoDataBase(e.what()));
            return;
        }
        if (!libero) {
            mostraAvviso({TitoloCodici,
                          lineeMessaggio({"Nessun codice libero sotto 10000", "", "Nessuna Azione"}),
                          vbOKOnly + vbInformation});
            return;
        }
        for (TextBox* b : {Text21, Text18, Text20}) b->setText(QString::number(*libero));
        return;
    }
    // A box that is neither checked nor unchecked does nothing.
    if (ChkNewNaz->Value() != vbUnchecked) return;

    GuastiPassi faults;
    // Returns to the nation chosen by name in `Text19_Change`. With no such bookmark, or a deleted
    // row, the help stops here.
    faults([&] { Data2->Recordset().SetBookmark(cmdHelpCod->Tag().toStdString()); });
    std::string segnalibro;
    // The current city is read now and restored below, so the cities grid ends where it was,
    // whatever moving the nation did to it.
    faults([&] { segnalibro = Data1->Recordset().Bookmark(); });
    if (faults.numero() == dberr::NoCurrentRecord || faults.numero() == dberr::RecordDeleted) return;
    std::int32_t codice = 0;
    if (eseguiPasso([&] { codice = static_cast<std::int32_t>(Data2->Recordset().Fields("cNaz").toInt()); }) == 0)
        RaccogliCodiciNazione(codice);
    eseguiPasso([&] { Data1->Recordset().SetBookmark(segnalibro); });

    riempiCodici(Combo6, CodiciFusiNazione);
    riempiCodici(Combo7, CodiciEstiveNazione);
    // A nation with several codes shows the list to choose from. With one code (or none) the
    // list's text goes straight into the box. The zoom buttons are shown either way.
    for (auto [lista, casella, zoom] : {std::tuple{Combo6, Text18, cmdZoomF}, std::tuple{Combo7, Text20, cmdZoomE}}) {
        if (lista->ListCount() > 1) lista->setVisible(true);
        else casella->setText(lista->Text());
        zoom->setVisible(true);
    }
}

void frmDbEdit::cmdHpCodFE_Click() {
    HourglassScope hourglass;
    GuastiPassi faults;
    // The nation chosen by name in `Text31_Change`. The steps are the same as for the tab 0 help,
    // but the lists go to Combo8 and Combo9.
    faults([&] { Data2->Recordset().SetBookmark(cmdHpCodFE->Tag().toStdString()); });
    std::string segnalibro;
    faults([&] { segnalibro = Data1->Recordset().Bookmark(); });
    if (faults.numero() == dberr::NoCurrentRecord || faults.numero() == dberr::RecordDeleted) return;
    CodiciNazione codici;
    eseguiPasso([&] {
        const auto codice = static_cast<std::int32_t>(Data2->Recordset().Fields("cNaz").toInt());
        codici = raccogliCodici(Database(avvio.PercorsoDB.toStdString()), codice);
    });
    eseguiPasso([&] { Data1->Recordset().SetBookmark(segnalibro); });

    // Both lists are always shown. A box gets the code only when its list holds exactly one, and
    // is blanked otherwise so a code from an earlier nation cannot stay.
    for (auto [lista, codes, zoom, casella] : {std::tuple{Combo8, &codici.CodiciFusi, cmdZfFE, Text33},
                                                std::tuple{Combo9, &codici.CodiciEstive, cmdZeFE, Text34}}) {
        riempiCodici(lista, *codes);
        lista->setVisible(true);
        zoom->setVisible(true);
        casella->setText(lista->ListCount() == 1 ? lista->Text() : QString());
    }
    // The one-code or all-codes choice is offered only when the kind chosen by Option1 or Option2
    // has several codes; `Command7_Click` reads whether it is shown.
    if ((Option1->Value() && Combo8->ListCount() > 1) || (Option2->Value() && Combo9->ListCount() > 1)) {
        Option5->setVisible(true);
        Option6->setVisible(true);
    }
}

void frmDbEdit::Text31_Change() {
    // A new nation name makes earlier codes and listings stale.
    AzzeraZoomFE();
    GuastiPassi faults;
    faults([&] { cercaONessunaRiga(Data2->Recordset(), ">=", {textOf(Text31)}); });
    // The tag is updated only when a nation matched; otherwise it keeps the last matched nation.
    if (!faults.recupera(dberr::NoCurrentRecord, [&] { Data2->Recordset().MoveFirst(); }))
        eseguiPasso([&] { cmdHpCodFE->setTag(QString::fromStdString(Data2->Recordset().Bookmark())); });
}

void frmDbEdit::AzzeraZoomFE() {
    // Also hides Option5 and Option6, so `Command7_Click` falls back to the single typed code.
    Text33->setText("");
    Text34->setText("");
    for (QWidget* w : std::initializer_list<QWidget*>{Combo8, Combo9, cmdZfFE, cmdZeFE, Text36, lstZmFE, cmbZoneOrarie,
                                                      Option5, Option6})
        w->setVisible(false);
}

// ---- city deletion -----------------------------------------------------------

void frmDbEdit::CmdElimCity_Click() {
    // The city must belong to the nation of the nations grid.
    CittaDaEliminare c;
    std::int64_t cNaz = 0;
    std::string nazione, segnalibroNazione;
    // All fields are read in one step, so any failure leaves `letta` non-zero and the deletion is
    // refused.
    const int letta = eseguiPasso([&] {
        Recordset& citta = Data1->Recordset();
        Recordset& nazioni = Data2->Recordset();
        c.segnalibro = citta.Bookmark();
        c.cCity = static_cast<std::int32_t>(citta.Fields("cCity").toInt());
        c.City = citta.Fields("City").toText();
        c.cFusi = static_cast<std::int32_t>(citta.Fields("cFusi").toInt());
        c.cEst = static_cast<std::int32_t>(citta.Fields("cEst").toInt());
        cNaz = nazioni.Fields("cNaz").toInt();
        nazione = nazioni.Fields("Nazione").toText();
        segnalibroNazione = nazioni.Bookmark();
    });
    // The city must be of the nation in the nations grid. Example: a city with cCity 39 while the
    // nations grid stands on 33 is refused.
    if (letta != 0 || cNaz != c.cCity) {
        mostraAvviso(avvisoAccessoErrato());
        return;
    }
    try {
        Database db(avvio.PercorsoDB.toStdString());

        // The only city of its nation goes with its nation.
        if (unicaCittaDellaNazione(db, c)) {
            if (mostraAvviso(domandaUnicaCitta(c.City, nazione)) != vbYes) return;
            eliminaCitta(db, c, segnalibroNazione);
            DBGrid1->Refresh();
            DBGrid2->Refresh();
            eseguiPasso([&] { Data2->Recordset().MoveFirst(); });
            mostraAvviso(avvisoCittaENazioneEliminate());
            aggiornaFinestraPrincipale();
            return;
        }

        // Is the pair of codes kept by another city of the nation?
        Text24->setText("");
        Text24->setVisible(true);
        // The progress callback runs DoEvents, during which the window can be closed. `self` turns
        // null then, and both the callback and the code after the search stop.
        QPointer<frmDbEdit> self(this);
        const bool condivisi = altraCittaConGliStessiCodici(db, c, [this, self](long n) {
            if (!self) return;
            Text24->setText(QString::number(n));
            DoEvents();
        });
        if (!self) return;
        // With no other city keeping these codes, the user confirms that they will be left without
        // a city; declining hides the counter and stops.
        if (!condivisi && mostraAvviso(domandaUniciFusiEstive(c.cFusi, c.cEst, nazione)) != vbYes) {
            Text24->setVisible(false);
            return;
        }
        Text24->setVisible(false);

        // Confirmed: the city goes, its nation stays current.
        if (mostraAvviso(domandaEliminaCitta(avvio.PercorsoDB.toStdString(), c.City)) == vbYes) {
            // A failed deletion is told here, so the grid refresh and the main window update below
            // still happen.
            try {
                eliminaCitta(db, c, std::nullopt);
            } catch (const DbError& e) {
                mostraAvviso(avvisoEliminazioneFallita(e.what()));
            }
            DBGrid1->Refresh();
            // Example: after deleting "Zurigo", the seek ≥ (cCity, "Zurigo") may land on another
            // nation's first city. Then the cities grid steps to the last city before it.
            eseguiPasso([&] {
                Recordset& citta = Data1->Recordset();
                citta.Seek(">=", c.cCity, c.City);
                if (citta.NoMatch() || citta.Fields("cCity").toInt() != c.cCity) citta.Seek("<", c.cCity, c.City);
            });
        }
        // Whatever the answer, the main window back on its place.
        aggiornaFinestraPrincipale();
    } catch (const DbError& e) {
        Text24->setVisible(false);
        mostraAvviso(avvisoEliminazioneFallita(e.what()));
    }
}

// ---- new zone and summer-time rows --------------------------------------------

void frmDbEdit::Option1_Click() {
    // Zone rows take an EST/OVEST direction instead of the hour and minute of "Alle". Combo5 takes
    // their place, and the code lists are dropped since they depend on the kind.
    if (!Option1->Value()) return;
    for (QWidget* w : std::initializer_list<QWidget*>{Label6, Label4, Text6, Text7}) w->setVisible(false);
    Combo5->setVisible(true);
    Label2->setCaption("Fusi");
    AzzeraZoomFE();
}

void frmDbEdit::Option2_Click() {
    // Summer-time rows take a starting hour and minute instead of a direction.
    if (!Option2->Value()) return;
    for (QWidget* w : std::initializer_list<QWidget*>{Label6, Label4, Text6, Text7}) w->setVisible(true);
    Combo5->setVisible(false);
    Label2->setCaption("Estive");
    AzzeraZoomFE();
}

void frmDbEdit::Command7_Click() {
    CaselleNuoveRighe c;
    c.fuso = Option1->Value();
    // The codes of the lists only while their choice is shown.
    c.unCodice = Option5->Value() || !Option6->Visible();
    c.Text33 = textOf(Text33);
    c.Text34 = textOf(Text34);
    c.Combo8 = itemsOf(Combo8);
    c.Combo9 = itemsOf(Combo9);
    c.Text17 = textOf(Text17);
    c.Text8 = textOf(Text8);
    c.Text5 = textOf(Text5);
    c.Text6 = textOf(Text6);
    c.Text7 = textOf(Text7);
    c.Text22 = textOf(Text22);
    c.Text23 = textOf(Text23);
    c.Combo5 = Combo5->ListIndex();
    PianoNuoveRighe piano;
    try {
        // The plan refuses either a code box or a box of the new row; each kind of refusal is
        // shown on its own control.
        piano = pianoNuoveRighe(c);
    } catch (const CasellaRifiutata<CasellaCodiceStoria>& r) {
        avvisaCasella(*this, r);
        return;
    } catch (const CasellaRifiutata<CasellaNuovaRiga>& r) {
        avvisaCasella(*this, r);
        return;
    }
    // For a zone row the plan may take empty summer hours or minutes as zero, and the boxes are
    // set to "00" to match what is written.
    if (c.fuso && piano.fusi.oreAZero) Text22->setText("00");
    if (c.fuso && piano.fusi.minutiAZero) Text23->setText("00");
    // Zone rows go to the zone history (Data3) and summer-time rows to Data4.
    DataSource* storia = c.fuso ? Data3 : Data4;
    try {
        Database db(avvio.PercorsoDB.toStdString());
        scriviNuoveRighe(db, storia->Recordset(), c.fuso, piano);
    } catch (const DbError& e) {
        mostraAvviso(avvisoNuoveRigheRifiutate(c.fuso, e.what()));
        return;
    }
    // Only a single-code write moves the grid to the last written row.
    if (c.unCodice) sulNuovoRecord(storia);
    mostraAvviso(piano.eseguito);
}

// ---- listings -----------------------------------------------------------------------

void frmDbEdit::cmdZfFE_Click() {
    {
        // The block ends the hourglass before `cmdZeFE_Click` starts its own.
        HourglassScope hourglass;
        lstZmFE->Clear();
        cmbZoneOrarie->setVisible(false);
        std::int32_t codice = 0;
        try {
            // No upper bound here: a code above `MassimoCodiceNazione` is passed to Combo9, where
            // `cmdZeFE_Click` checks it against `MassimoCodiceUnificato`.
            codice = codiceDigitato(textOf(Combo8), CasellaElencoCodici::Combo8);
        } catch (const CasellaRifiutata<CasellaElencoCodici>& r) {
            avvisaCasella(*this, r);
            return;
        }
        // A nation code lists its zone history. A larger code is unified, with zone and summer
        // time under one code (as Label23 says), so it is shown through the summer-time listing.
        if (codice <= MassimoCodiceNazione) {
            try {
                fillList(lstZmFE, elencoFusi(Database(avvio.PercorsoDB.toStdString()), codice));
            } catch (const DbError& e) {
                mostraAvviso(avvisoDataBase(e.what()));
            }
            Text36->setText(IntestazioneFusi);
            Text36->setVisible(true);
            lstZmFE->setVisible(true);
            return;
        }
        Combo9->setText(QString::number(codice));
    }
    cmdZeFE_Click();
}

void frmDbEdit::cmdZeFE_Click() {
    HourglassScope hourglass;
    lstZmFE->Clear();
    std::int32_t codice = 0;
    try {
        codice = codiceDigitato(textOf(Combo9), CasellaElencoCodici::Combo9, MassimoCodiceUnificato);
    } catch (const CasellaRifiutata<CasellaElencoCodici>& r) {
        avvisaCasella(*this, r);
        return;
    }
    // A code above `MassimoCodiceNazione` is unified: its listing follows `camminoUnificato`, and
    // the time-zone combo is shown under it.
    const bool unificato = codice > MassimoCodiceNazione;
    bool letto = false;
    try {
        Database db(avvio.PercorsoDB.toStdString());
        if (!unificato) fillList(lstZmFE, elencoEstive(db, codice));
        else fillList(lstZmFE, camminoUnificato(db, codice).righe);
        letto = true;
    } catch (const DbError& e) {
        mostraAvviso(avvisoDataBase(e.what()));
    }
    if (unificato) {
        // A file that could not be read has been told once already.
        if (letto) CaricaZoneOrarie();
        else cmbZoneOrarie->Clear();
        Text36->setText(IntestazioneUnificata);
        cmbZoneOrarie->setVisible(true);
    } else {
        // Restores the summer-time heading kept by `Form_Load`, since a unified view or a zone
        // listing may have replaced it.
        Text36->setText(IntestazioneEstive);
        cmbZoneOrarie->setVisible(false);
    }
    Text36->setVisible(true);
    lstZmFE->setVisible(true);
}

void frmDbEdit::CaricaZoneOrarie() {
    try {
        // Fills `cmbZoneOrarie` from the file, using the listing just put in `lstZmFE`.
        caricaZoneOrarie(avvio.PercorsoDB.toStdString(), lstZmFE, cmbZoneOrarie);
    } catch (const DbError& e) {
        mostraAvviso(avvisoDataBase(e.what()));
    }
}

// ---- unified codes -----------------------------------------------------------------

void frmDbEdit::Command5_Click() {
    const CaselleRigaUnificata c{textOf(Text44), textOf(Text45), textOf(Text46), textOf(Text39),
                                 textOf(Text40), textOf(Text41), textOf(Text42), textOf(Text43)};
    // The boxes first: a row refused there never opens the file.
    EsitoRigaUnificata e;
    try {
        e = leggiRigaUnificata(c);
    } catch (const CasellaRifiutata<CasellaCodiciUnificati>& r) {
        avvisaCasella(*this, r);
        return;
    }
    // Opened outside the `try` so that the same open file serves both the zone check and, after
    // the question, the write.
    Database db;
    try {
        db = Database(avvio.PercorsoDB.toStdString());
        // A row whose zone number is not in the zones table is refused with the note returned;
        // nothing is written.
        if (const std::optional<Avviso> nota = zonaAssente(db, e.riga.ZZo)) {
            mostraAvviso(*nota);
            return;
        }
    } catch (const DbError& x) {
        mostraAvviso(avvisoDataBase(x.what()));
        return;
    }
    // Some rows need the extra code confirmed; declining writes nothing.
    if (e.chiediExtraCod && mostraAvviso(domandaExtraCod()) != vbYes) return;
    try {
        scriviRigaUnificata(db, e.riga);
    } catch (const DbError& x) {
        mostraAvviso(avvisoRigaUnificataRifiutata(x.what()));
        return;
    }
    // After the write, the listing is redrawn for the code typed in Text37.
    Command6_Click();
}

void frmDbEdit::Command6_Click() {
    std::int32_t codice = 0;
    try {
        // The zoom code is read before the hourglass and the clearing, so a refused code leaves
        // the listing as it was.
        codice = codiceZoom(textOf(Text37));
    } catch (const CasellaRifiutata<CasellaCodiciUnificati>& r) {
        avvisaCasella(*this, r);
        return;
    }
    HourglassScope hourglass;
    // Cleared first, so a failed read leaves the listing empty.
    List1->Clear();
    try {
        fillList(List1,
                 camminoUnificato(Database(avvio.PercorsoDB.toStdString()), codice, OpzioniCammino{true, true}).righe);
    } catch (const DbError& e) {
        mostraAvviso(avvisoDataBase(e.what()));
    }
}

// ---- copies of a code's history ---------------------------------------------------------

void frmDbEdit::Option3_Click() {
    if (!Option3->Value()) return;
    Frame7->setVisible(true);
    Frame8->setVisible(false);
    Frame10->setCaption("cFusi (nuova Copia)");
    // Example: "... (from)" becomes "cFusi (from)". After `Option4_Click` made it "cEst (from)",
    // it returns to "cFusi (from)", so both options can alternate any number of times.
    for (Label* l : {Label8, Label19})
        l->setCaption(l->Caption().replace("...", "cFusi", Qt::CaseInsensitive).replace("cEst", "cFusi", Qt::CaseInsensitive));
}

void frmDbEdit::Option4_Click() {
    if (!Option4->Value()) return;
    Frame7->setVisible(false);
    Frame8->setVisible(true);
    Frame10->setCaption("cEst (nuova Copia)");
    // The mirror of `Option3_Click`: "..." or "cFusi" becomes "cEst".
    for (Label* l : {Label8, Label19})
        l->setCaption(l->Caption().replace("...", "cEst", Qt::CaseInsensitive).replace("cFusi", "cEst", Qt::CaseInsensitive));
}

void frmDbEdit::Text3_Change() {
    eseguiPasso([&] {
        // The frame's caption tells whether the typed code is in the zone history, through
        // `cercaCodice` on Data3.
        Frame7->setCaption(cercaCodice(Data3->Recordset(), "cFusi", textOf(Text3), "cFusi (from)", "cFusi (from) - Assente "));
    });
}

void frmDbEdit::Text4_Change() {
    eseguiPasso([&] {
        // The same for the summer-time history of Data4.
        Frame8->setCaption(cercaCodice(Data4->Recordset(), "cEst", textOf(Text4), "cEst (from)", "cEst (from) - Assente "));
    });
}

void frmDbEdit::Command3_Click() {
    const bool fuso = Option3->Value();
    // Neither option chosen: nothing is copied.
    if (!fuso && !Option4->Value()) return;
    EsitoCopia esito = EsitoCopia::Eseguita;
    try {
        Database db(avvio.PercorsoDB.toStdString());
        esito = copiaStoria(db, (fuso ? Data3 : Data4)->Recordset(), fuso, textOf(fuso ? Text3 : Text4), textOf(Text26));
    } catch (const CasellaRifiutata<CasellaCopia>& r) {
        // A refusal names the source code box (Text3 or Text4, by the option) or the new-copy box
        // Text26.
        AvvisaRifiuto(r, [&](CasellaCopia c) -> QWidget* {
            switch (c) {
                case CasellaCopia::Da: return fuso ? Text3 : Text4;
                case CasellaCopia::NuovaCopia: return Text26;
            }
            return nullptr;
        });
        return;
    } catch (const DbError& e) {
        mostraAvviso(avvisoCopiaFallita(fuso, e.what()));
        return;
    }
    // A successful copy of summer-time rows shows nothing; every other outcome, and every zone
    // copy, is announced.
    if (esito != EsitoCopia::Eseguita || fuso) mostraAvviso(avvisoCopia(fuso, esito));
}

// ---- single history rows ------------------------------------------------------------------

void frmDbEdit::Text32_Change() {
    eseguiPasso([&] {
        // The caption tells whether the typed zone code is in Data3.
        Frame3->setCaption(cercaCodice(Data3->Recordset(), "cFusi", textOf(Text32), "cFusi", "cFusi - Assente "));
    });
}

void frmDbEdit::Text35_Change() {
    eseguiPasso([&] {
        Frame4->setCaption(cercaCodice(Data4->Recordset(), "cEst", textOf(Text35), "cEst", "cEst - Assente "));
    });
}

void frmDbEdit::Text47_Change() {
    eseguiPasso([&] {
        // The same for a unified code in Data7, looked up on its TTN field.
        Frame13->setCaption(cercaCodice(Data7->Recordset(), "TTN", textOf(Text47), "cod TTN", "cod TTN - Assente "));
    });
}

void frmDbEdit::eliminaUnaRiga(DataSource* source, TabellaStoria t, bool aggiornaPrincipale) {
    std::optional<RigaDaEliminare> riga;
    // The current row and its question are read in one step; a failure leaves `riga` empty and is
    // told as no current row.
    eseguiPasso([&] { riga = rigaDaEliminare(source->Recordset(), t); });
    if (!riga) {
        mostraAvviso(avvisoNessunaRigaCorrente(t));
        return;
    }
    if (mostraAvviso(riga->domanda) != vbYes) return;
    try {
        // The row is deleted by the bookmark read before the question, so the row confirmed is the
        // row removed.
        eliminaRiga(source->Recordset(), riga->segnalibro);
    } catch (const DbError& e) {
        mostraAvviso(avvisoEliminazioneRigaFallita(t, e.what()));
        return;
    }
    // The main window is refreshed after zone and summer-time deletions, not after unified ones.
    if (aggiornaPrincipale) aggiornaFinestraPrincipale();
}

void frmDbEdit::Command2_Click() { eliminaUnaRiga(Data3, TabellaStoria::Fusi, true); }
void frmDbEdit::Command4_Click() { eliminaUnaRiga(Data4, TabellaStoria::Estive, true); }
void frmDbEdit::Command8_Click() { eliminaUnaRiga(Data7, TabellaStoria::Unificata, false); }

// ---- city lists by code -------------------------------------------------------------------

void frmDbEdit::cmdZoomF_Click() { zoomCitta(true); }
void frmDbEdit::cmdZoomE_Click() { zoomCitta(false); }

void frmDbEdit::zoomCitta(bool perFusi) {
    HourglassScope hourglass;
    ComboBox* lista = perFusi ? Combo6 : Combo7;
    const std::vector<std::string>& segnalibri = perFusi ? SegnalibriFusiNazione : SegnalibriEstiveNazione;
    // The first item of the chosen code gives the bookmark of its first city.
    std::optional<std::size_t> indice;
    // The first list item equal to the typed code gives the index into the bookmark list. Example:
    // items "12", "15" and typed "15" give index 1, hence the second bookmark. Items that are not
    // whole numbers never match.
    if (const std::optional<std::int32_t> codice = codiceIntero(textOf(lista)))
        for (int i = 0; i < lista->ListCount() && !indice; ++i)
            if (codiceIntero(lista->List(i).toStdString()) == codice) indice = static_cast<std::size_t>(i);
    auto rifai = [](const std::string& motivo) {
        mostraAvviso({TitoloCodici,
                      lineeMessaggio({"Elenco non disponibile" + (motivo.empty() ? std::string() : ": " + motivo),
                                      "Premere di nuovo \"help Codici\""}),
                      vbOKOnly + vbInformation});
    };
    // An unknown code, or lists from an earlier help that no longer line up, sends the user back
    // to the code help.
    if (!indice || *indice >= segnalibri.size()) {
        rifai("");
        return;
    }
    ElencoCittaPerCodice elenco;
    try {
        // The listing starts from that code's first city, by zone code or by summer code depending
        // on the button.
        elenco = cittaPerCodice(Database(avvio.PercorsoDB.toStdString()), segnalibri[*indice], perFusi);
    } catch (const DbError& e) {
        rifai(e.what());
        return;
    }
    fillList(lstZoom, elenco.righe);
    cmbMaxMin->Clear();
    for (const std::string& voce : elenco.massimiMinimi) cmbMaxMin->AddItem(QString::fromStdString(voce));
    // The maxima and minima are listed under the cities with the first one shown, and Label22
    // gives how many rows the listing holds.
    cmbMaxMin->setListIndex(0);
    for (QWidget* w : std::initializer_list<QWidget*>{Text27, lstZoom, cmbMaxMin}) w->setVisible(true);
    Label22->setCaption(QString::number(lstZoom->ListCount()));
}

}  // namespace orvandi
