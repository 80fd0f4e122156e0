/*
 * Lists the history rows of one code from the database and adds one new row at a time. Form_Load
 * picks the listing by avvio.ModoFusiEstive: -1 turns the new-row area into a zone row
 * (change-time boxes hidden, EST/OVEST list shown) and lists the rows of CodiceFusi; 0 lists the
 * summer-time rows of CodiceEstive, or its unified history when the code reaches
 * MassimoCodiceNazione. Command1_Click checks the boxes into a row and hands it to
 * AggiungiRigaEstive or AggiungiRigaFusi, which write it and list again. A read error becomes a
 * line of the list; a write error becomes a notice, and the boxes keep what was typed.
 * RigaAnnoEstive counts the summer-time rows: 1 at load, one more after each write.
 */
#include "4_geodb/frmFusiEstive.h"

#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

#include "3_shared/AvvisoCasella.h"
#include "3_shared/StatoAvvio.h"
#include "1_calc/Numbers.h"
#include "4_geodb/CodiciUnificati.h"
#include "4_geodb/ElencoZoneOrarie.h"
#include "4_geodb/ListeStorie.h"
#include "4_geodb/NuoveRighe.h"
#include "2_platform/Database.h"
#include "2_platform/DbError.h"
#include "2_platform/Recordset.h"

namespace orvandi {

namespace {

// Fixed-pitch headings for Text2: the summer-time one is its caption from construction, ElencaFusi
// puts the zone one in its place, and ElencaFusiEstiveUniti puts IntestazioneUnificata.
const char* const IntestazioneEstiveFinestra = " Cod         Dal           h:m         Estive";
const char* const IntestazioneFusiFinestra = " Cod          Dal           Fuso";
// Fifteen blanks before the words, so SpaziStretti draws them as thin spaces like the columns of a
// real line.
const QString NonDisponibile = QString(15, ' ') + "NON DISPONIBILE";

// The lines space their columns with runs of blanks for a proportional face
// whose blank is a third of the header's fixed-pitch cell (a fifth of the
// size). This system's face draws its blank wider, which pushes the columns
// far right of their headings: the list shows each blank as a thin space, a
// fifth of the size, while the lines keep their blanks.
class SpaziStretti : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only the drawn text changes: the item keeps its blanks, so reading a line back from List1
    // still gives plain blanks.
    QString displayText(const QVariant& value, const QLocale& locale) const override {
        return QStyledItemDelegate::displayText(value, locale).replace(QLatin1Char(' '), QChar(0x2009));
    }
};

}  // namespace

frmFusiEstive::frmFusiEstive() {
    setCaption("Selvane - Fusi / Estive");
    using F = frmFusiEstive;
    // Static, like the table below, so both are built once and shared by every instance of the
    // window.
    static const ControlProps grassetto{.bold = true};
    // The order of Tab is not the order in which the controls stack: the
    // new row's boxes and the buttons come before the list, and the zone
    // list of the new row after the boxes it stands over.
    static const ControlTable<F> controlli = {
        {&F::Text2, "Text2", nullptr, IntestazioneEstiveFinestra, {120, 120, 7440, 300},
         {.tabIndex = 0, .fontName = "Courier", .fontSize = 9.75, .locked = true}},
        {&F::List1, "List1", nullptr, "", {120, 420, 7440, 2760}, {.tabIndex = 11, .fontName = "MS Sans Serif", .fontSize = 9.75}},
        {&F::cmbZoneOrarie, "cmbZoneOrarie", nullptr, "", {120, 3240, 7440, 330}, {.tabIndex = 12, .visible = false, .style = 2}},
        // The new row.
        {&F::Frame6, "Frame6", nullptr, "", {120, 3660, 5400, 1620}},
        {&F::Image1, "Image1", "Frame6", "", {60, 180, 5280, 360}},
        {&F::Label5, "Label5", "Frame6", "Nuova Riga ", {120, 240, 1140, 240}, grassetto},
        {&F::Label6, "Label6", "Frame6", "-", {1260, 240, 480, 240}, grassetto},
        {&F::Label2, "Label2", "Frame6", "Estive", {1740, 240, 900, 240}, grassetto},
        {&F::Label7, "Label7", "Frame6", "In vigore ", {2700, 240, 1200, 240}, grassetto},
        {&F::Label3, "Label3", "Frame6", "Day Mese   Anno", {120, 720, 2100, 240}},
        {&F::Label4, "Label4", "Frame6", "h : m", {2400, 720, 1000, 240}},
        {&F::Label1, "Label1", "Frame6", "Estive", {3660, 720, 1200, 240}},
        {&F::Text17, "Text17", "Frame6", "", {120, 1020, 480, 300}, {.tabIndex = 1}},
        {&F::Text8, "Text8", "Frame6", "", {660, 1020, 480, 300}, {.tabIndex = 2}},
        {&F::Text5, "Text5", "Frame6", "", {1200, 1020, 900, 300}, {.tabIndex = 3, .bold = true}},
        {&F::Text6, "Text6", "Frame6", "", {2400, 1020, 480, 300}, {.tabIndex = 4, .maxLength = 2}},
        {&F::Text7, "Text7", "Frame6", "", {2940, 1020, 480, 300}, {.tabIndex = 5, .maxLength = 2}},
        {&F::Combo5, "Combo5", "Frame6", "", {2400, 1005, 1020, 330}, {.tabIndex = 8, .visible = false, .style = 2}},
        {&F::Text22, "Text22", "Frame6", "", {3660, 1020, 480, 300}, {.tabIndex = 6, .maxLength = 2}},
        {&F::Text23, "Text23", "Frame6", "", {4200, 1020, 480, 300}, {.tabIndex = 7, .maxLength = 2}},
        {&F::Frame1, "Frame1", nullptr, "", {5640, 3660, 1920, 1620}},
        {&F::Command1, "Command1", "Frame1", "&Aggiungi al DB", {120, 300, 1680, 480}, {.tabIndex = 9, .isDefault = true}},
        {&F::Command2, "Command2", "Frame1", "&Esci", {120, 960, 1680, 480}, {.tabIndex = 10, .cancel = true}},
    };
    // List1 exists only once buildControls has run, so the delegate comes after it; with List1 as
    // its parent, the delegate goes away with the list.
    buildControls(*this, controlli);
    List1->setItemDelegate(new SpaziStretti(List1));

    ON_EVENT(Command1, Click);
    ON_EVENT(Command2, Click);
    setClientSize(7680, 5400);
}

void frmFusiEstive::Form_Load() {
    // Any value other than -1 or 0 lists nothing, and Command1_Click then returns at once. In zone
    // mode Label2 copies Label1, so both read "Fuso", and Combo5 stands where Text6 and Text7
    // would be.
    if (avvio.ModoFusiEstive == -1) {
        Text6->setVisible(false);
        Text7->setVisible(false);
        Label1->setCaption("Fuso");
        Label2->setCaption(Label1->Caption());
        Label4->setVisible(false);
        Label6->setVisible(false);
        Combo5->setVisible(true);
        Combo5->AddItem("EST", 0);
        Combo5->AddItem("OVEST", 1);
        Combo5->setListIndex(0);
        ElencaFusi();
    } else if (avvio.ModoFusiEstive == 0) {
        // A unified code leaves RigaAnnoEstive at 0 and adds no rows here.
        if (avvio.CodiceEstive >= MassimoCodiceNazione) {
            ElencaFusiEstiveUniti();
        } else {
            RigaAnnoEstive = 1;
            ElencaEstive(RigaAnnoEstive);
        }
    }
}

void frmFusiEstive::elencoNonLeggibile(const char* motivo) {
    List1->AddItem(NonDisponibile + " (" + QString::fromUtf8(motivo) + ")");
}

// `riga` sets the "(1)"/"(2)" mark and keeps the year of avvio.AnnoEstive in Text5. After two
// writes, riga 3 hides the mark and empties the year. Example: load gives riga 1, one write gives
// riga 2, a second write gives riga 3.
void frmFusiEstive::ElencaEstive(std::int16_t riga) {
    List1->Clear();
    // Text5 is left out here because the branch below writes or clears it.
    for (TextBox* b : {Text17, Text8, Text6, Text7, Text22, Text23}) b->setText("");
    if (riga == 1 || riga == 2) {
        Label6->setCaption(riga == 1 ? "(1)" : "(2)");
        Label6->setVisible(true);
        Text5->setText(QString::fromStdString(generalNumber(avvio.AnnoEstive)));
    } else {
        Label6->setVisible(false);
        Text5->setText("");
    }
    HourglassScope hourglass;
    try {
        const ElencoStoria e =
            elencoEstiveFinestra(Database(avvio.PercorsoDB.toStdString()), interoEntro32(avvio.CodiceEstive));
        // No row at or above the code: the window stays usable for a first row.
        Text2->setVisible(e.righeDalCodice);
        if (!e.righeDalCodice) List1->AddItem(NonDisponibile);
        for (const std::string& l : e.righe) List1->AddItem(QString::fromStdString(l));
    } catch (const DbError& e) {
        // The database is read before any line is added, so after an error the reason is the only
        // line; Text2 keeps whatever visibility it had.
        elencoNonLeggibile(e.what());
    }
}

// Unlike ElencaEstive, the heading text is set here and an empty history returns early with the
// heading hidden. Text6 and Text7 are not cleared because zone mode hides them.
void frmFusiEstive::ElencaFusi() {
    List1->Clear();
    for (TextBox* b : {Text17, Text8, Text5, Text22, Text23}) b->setText("");
    HourglassScope hourglass;
    try {
        const ElencoStoria e =
            elencoFusiFinestra(Database(avvio.PercorsoDB.toStdString()), interoEntro32(avvio.CodiceFusi));
        if (!e.righeDalCodice) {
            Text2->setVisible(false);
            List1->AddItem(NonDisponibile);
            return;
        }
        Text2->setVisible(true);
        Text2->setText(IntestazioneFusiFinestra);
        for (const std::string& l : e.righe) List1->AddItem(QString::fromStdString(l));
    } catch (const DbError& e) {
        elencoNonLeggibile(e.what());
    }
}

void frmFusiEstive::ElencaFusiEstiveUniti() {
    HourglassScope hourglass;
    List1->Clear();
    const std::int32_t codice = interoEntro32(avvio.CodiceEstive);
    // A code above MassimoCodiceUnificato is warned about; nothing is listed and the zone list is
    // not loaded. The heading, zone list and list are still shown below in both cases.
    if (codice > MassimoCodiceUnificato) {
        mostraAvviso(avvisoCodiceOltre32767(codice));
    } else {
        try {
            fillList(List1, camminoUnificato(Database(avvio.PercorsoDB.toStdString()), codice).righe);
        } catch (const DbError& e) {
            elencoNonLeggibile(e.what());
        }
        // Runs even after a read error; that error is already in the list, so CaricaZoneOrarie
        // swallows its own.
        CaricaZoneOrarie();
    }
    Text2->setText(IntestazioneUnificata);
    cmbZoneOrarie->setVisible(true);
    Text2->setVisible(true);
    List1->setVisible(true);
}

void frmFusiEstive::CaricaZoneOrarie() {
    try {
        caricaZoneOrarie(avvio.PercorsoDB.toStdString(), List1, cmbZoneOrarie);
    } catch (const DbError&) {
        // The list of lines says it already.
    }
}

void frmFusiEstive::Command1_Click() {
    const bool fuso = avvio.ModoFusiEstive == -1;
    // Every other mode writes nothing.
    if (!fuso && avvio.ModoFusiEstive != 0) return;
    const std::int32_t giorno = interoCasella(textOf(Text17)), mese = interoCasella(textOf(Text8)),
                       anno = interoCasella(textOf(Text5));
    RigaFusiNuova zona;
    RigaEstiveNuova estiva;
    try {
        // Boxes left empty as the window always told them; a date or a time
        // that cannot be, and hours and minutes that the table's field
        // cannot take, with what is wrong.
        const OrarioCambio cambio = fuso ? OrarioCambio{} : orarioCambio(textOf(Text6), textOf(Text7));
        controllaDataNuovaRiga(giorno, mese, anno, cambio.ora, cambio.minuti, CaselleVuoteStorie);
        // Index 0 of Combo5 is "EST".
        if (fuso) zona = rigaFusiNuova(giorno, mese, anno, textOf(Text22), textOf(Text23), Combo5->ListIndex() == 0);
        else estiva = rigaEstiveNuova(giorno, mese, anno, cambio, textOf(Text22), textOf(Text23));
    } catch (const CasellaRifiutata<CasellaNuovaRiga>& r) {
        // Each refused box is mapped to this window's control, so the warning can point at it;
        // nothing is written.
        AvvisaRifiuto(r, [this](CasellaNuovaRiga c) { return casellaNuovaRiga(*this, c); });
        return;
    }
    if (fuso) AggiungiRigaFusi(zona);
    else AggiungiRigaEstive(estiva);
}

// One code per plan. The false flag goes to scriviNuoveRighe and to the refusal notice, as true
// does for the zone table in AggiungiRigaFusi.
void frmFusiEstive::AggiungiRigaEstive(const RigaEstiveNuova& riga) {
    PianoNuoveRighe piano;
    piano.codici = {interoEntro32(avvio.CodiceEstive)};
    piano.estive = riga;
    try {
        Database db(avvio.PercorsoDB.toStdString());
        Recordset estive = db.OpenRecordset("Estive");
        scriviNuoveRighe(db, estive, false, piano);
    } catch (const DbError& e) {
        mostraAvviso(avvisoNuoveRigheRifiutate(false, e.what()));
        return;
    }
    // Advanced only after a write that succeeded: after a refused write the year row, the mark and
    // the boxes stay as they were.
    ++RigaAnnoEstive;
    ElencaEstive(RigaAnnoEstive);
}

void frmFusiEstive::AggiungiRigaFusi(const RigaFusiNuova& riga) {
    // The "00" is shown before the write, so it stays in the box if the write fails. After a
    // successful write, ElencaFusi empties the box again.
    if (riga.oreAZero) Text22->setText("00");
    if (riga.minutiAZero) Text23->setText("00");
    PianoNuoveRighe piano;
    piano.codici = {interoEntro32(avvio.CodiceFusi)};
    piano.fusi = riga;
    try {
        Database db(avvio.PercorsoDB.toStdString());
        Recordset fusi = db.OpenRecordset("Fusi");
        scriviNuoveRighe(db, fusi, true, piano);
    } catch (const DbError& e) {
        mostraAvviso(avvisoNuoveRigheRifiutate(true, e.what()));
        return;
    }
    ElencaFusi();
}

void frmFusiEstive::Command2_Click() { Unload(); }

}  // namespace orvandi
