#include "4_geodb/frmFusiEstive.h"

#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

#include "3_shared/AvvisoCasella.h"
#include "3_shared/StatoAvvio.h"
#include "1_calc/Numbers.h"
#include "4_geodb/CodiciUnificati.h"
#include "3_shared/ControlliFinestre.h"
#include "4_geodb/ElencoZoneOrarie.h"
#include "4_geodb/ListeStorie.h"
#include "4_geodb/NuoveRighe.h"
#include "2_platform/Database.h"
#include "2_platform/DbError.h"
#include "2_platform/Recordset.h"

namespace orvandi {

namespace {

const char* const IntestazioneEstiveFinestra = " Cod         Dal           h:m         Estive";
const char* const IntestazioneFusiFinestra = " Cod          Dal           Fuso";
const QString NonDisponibile = QString(15, ' ') + "NON DISPONIBILE";

Label* etichettaGrassetto(QWidget* parent, const char* name, const char* caption, double l, double t, double w) {
    Label* x = nuovaEtichetta(parent, name, caption, l, t, w);
    x->setFontBold(true);
    return x;
}

// The lines space their columns with runs of blanks for a proportional face
// whose blank is a third of the header's fixed-pitch cell (a fifth of the
// size). This system's face draws its blank wider, which pushes the columns
// far right of their headings: the list shows each blank as a thin space, a
// fifth of the size, while the lines keep their blanks.
class SpaziStretti : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override {
        return QStyledItemDelegate::displayText(value, locale).replace(QLatin1Char(' '), QChar(0x2009));
    }
};

}  // namespace

frmFusiEstive::frmFusiEstive() {
    setCaption("Selvane - Fusi / Estive");
    PictureBox* c = client();
    Text2 = nuovaCasella(c, "Text2", 120, 120, 7440);
    Text2->setText(IntestazioneEstiveFinestra);
    Text2->setFontName("Courier");
    Text2->setFontSize(9.75);
    Text2->setLocked(true);
    List1 = new ListBox(c, "List1");
    List1->Move(120, 420, 7440, 2760);
    List1->setFontName("MS Sans Serif");
    List1->setFontSize(9.75);
    List1->setItemDelegate(new SpaziStretti(List1));
    cmbZoneOrarie = new ComboBox(c, "cmbZoneOrarie", 2);
    cmbZoneOrarie->Move(120, 3240, 7440, 330);
    cmbZoneOrarie->setVisible(false);

    Frame6 = new Frame(c, "Frame6");
    Frame6->Move(120, 3660, 5400, 1620);
    Image1 = new Image(Frame6, "Image1");
    Image1->Move(60, 180, 5280, 360);
    Label5 = etichettaGrassetto(Frame6, "Label5", "Nuova Riga ", 120, 240, 1140);
    Label6 = etichettaGrassetto(Frame6, "Label6", "-", 1260, 240, 480);
    Label2 = etichettaGrassetto(Frame6, "Label2", "Estive", 1740, 240, 900);
    Label7 = etichettaGrassetto(Frame6, "Label7", "In vigore ", 2700, 240, 1200);
    Label3 = nuovaEtichetta(Frame6, "Label3", "Day Mese   Anno", 120, 720, 2100);
    Label4 = nuovaEtichetta(Frame6, "Label4", "h : m", 2400, 720, 1000);
    Label1 = nuovaEtichetta(Frame6, "Label1", "Estive", 3660, 720, 1200);
    Text17 = nuovaCasella(Frame6, "Text17", 120, 1020, 480);
    Text8 = nuovaCasella(Frame6, "Text8", 660, 1020, 480);
    Text5 = nuovaCasella(Frame6, "Text5", 1200, 1020, 900);
    Text5->setFontBold(true);
    Text6 = nuovaCasella(Frame6, "Text6", 2400, 1020, 480);
    Text6->setMaxLength(2);
    Text7 = nuovaCasella(Frame6, "Text7", 2940, 1020, 480);
    Text7->setMaxLength(2);
    Combo5 = new ComboBox(Frame6, "Combo5", 2);
    Combo5->Move(2400, 1005, 1020, 330);
    Combo5->setVisible(false);
    Text22 = nuovaCasella(Frame6, "Text22", 3660, 1020, 480);
    Text22->setMaxLength(2);
    Text23 = nuovaCasella(Frame6, "Text23", 4200, 1020, 480);
    Text23->setMaxLength(2);

    Frame1 = new Frame(c, "Frame1");
    Frame1->Move(5640, 3660, 1920, 1620);
    Command1 = new CommandButton(Frame1, "Command1");
    Command1->setCaption("&Aggiungi al DB");
    Command1->Move(120, 300, 1680, 480);
    Command2 = new CommandButton(Frame1, "Command2");
    Command2->setCaption("&Esci");
    Command2->Move(120, 960, 1680, 480);
    Command1->setDefault(true);
    Command2->setCancel(true);

    // The tab order of the design.
    QWidget::setTabOrder(Text2, Text17);
    for (auto [a, b] : {std::pair<QWidget*, QWidget*>{Text17, Text8}, {Text8, Text5}, {Text5, Text6}, {Text6, Text7},
                        {Text7, Text22}, {Text22, Text23}, {Text23, Combo5}, {Combo5, Command1},
                        {Command1, Command2}, {Command2, List1}, {List1, cmbZoneOrarie}})
        QWidget::setTabOrder(a, b);

    ON_EVENT(Command1, Click);
    ON_EVENT(Command2, Click);
    setClientSize(7680, 5400);
}

void frmFusiEstive::Form_Load() {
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

void frmFusiEstive::ElencaEstive(std::int16_t riga) {
    List1->Clear();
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
        elencoNonLeggibile(e.what());
    }
}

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
    if (codice > MassimoCodiceUnificato) {
        mostraAvviso(avvisoCodiceOltre32767(codice));
    } else {
        try {
            fillList(List1, camminoUnificato(Database(avvio.PercorsoDB.toStdString()), codice).righe);
        } catch (const DbError& e) {
            elencoNonLeggibile(e.what());
        }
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
        if (fuso) zona = rigaFusiNuova(giorno, mese, anno, textOf(Text22), textOf(Text23), Combo5->ListIndex() == 0);
        else estiva = rigaEstiveNuova(giorno, mese, anno, cambio, textOf(Text22), textOf(Text23));
    } catch (const CasellaRifiutata<CasellaNuovaRiga>& r) {
        AvvisaRifiuto(r, [this](CasellaNuovaRiga c) { return casellaNuovaRiga(*this, c); });
        return;
    }
    if (fuso) AggiungiRigaFusi(zona);
    else AggiungiRigaEstive(estiva);
}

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
    ++RigaAnnoEstive;
    ElencaEstive(RigaAnnoEstive);
}

void frmFusiEstive::AggiungiRigaFusi(const RigaFusiNuova& riga) {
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
