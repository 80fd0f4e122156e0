/*
 * Runs one astrological query from one archive into a new query table. The user picks a source
 * archive, an item of the From list and a condition: place in a sign or house, an angle given by
 * an aspect and orb, or the direction of motion. The user also picks an item of the To list and a
 * target name. CmdAvvio_Click checks these choices, builds the condition and calls EseguiQuery,
 * which reports the created table name and the progress through callbacks. Afterwards both archive
 * lists are refilled, the source is chosen again, and the status line gives the counts. Form_Load
 * fills vek.NomiAspetti and vek.AngoliAspetti, which the aspect combo and the condition read.
 */
#include "7_archives/frmQuery.h"

#include <algorithm>
#include <iterator>

#include "3_shared/AvvisoCasella.h"
#include "3_shared/StatoAvvio.h"
#include "3_shared/frmHelp.h"
#include "3_shared/ArchivioTemi.h"
#include "7_archives/GrigliaArchivio.h"
#include "1_calc/Numbers.h"
#include "3_shared/TabellaAspetti.h"

namespace orvandi {

namespace {

// The item's index becomes CondizioneQuery::da. Entries 0 to 12 are the bodies, 13 is the
// separator line and 14 to 25 are the cusps, from the Ascendant to the twelfth house.
const char* const VociDa[] = {"Sole",        "Luna",         "Mercurio",   "Venere",    "Marte",         "Giove",
                              "Saturno",     "Urano",        "Nettuno",    "Plutone",   "NodoNord Luna", "Lilith Media",
                              "Lilith Vera", "------------", "Ascendente", "II Casa",   "III Casa",      "IV Casa",
                              "V Casa",      "VI Casa",      "VII Casa",   "VIII Casa", "IX Casa",       "MC",
                              "XI Casa",     "XII Casa"};

// The item's index becomes CondizioneQuery::a. Entries 0 to 11 are the signs, 12 and 25 are
// separators, 13 to 24 are the houses and 26 to 38 are the bodies. The separators are selectable
// and are left to SceltaValida.
const char* const VociA[] = {
    "Ariete",     "Toro",         "Gemelli",   "Cancro",    "Leone",         "Vergine",      "Bilancia",   "Scorpione",
    "Sagittario", "Capricorno",   "Acquario",  "Pesci",     "------------",  "I    Casa",    "II   Casa",  "III  Casa",
    "IV   Casa",  "V    Casa",    "VI   Casa", "VII  Casa", "VIII Casa",     "IX   Casa",    "X    Casa",  "XI   Casa",
    "XII  Casa",  "------------", "Sole",      "Luna",      "Mercurio",      "Venere",       "Marte",      "Giove",
    "Saturno",    "Urano",        "Nettuno",   "Plutone",   "NodoNord Luna", "Lilith Media", "Lilith Vera"};

}  // namespace

// The help text walks through two chained queries, each reading the Q_ table the previous one
// wrote.
QString TestoAiutoQuery() {
    return QStringLiteral(
        "\r\n"
        "1)  Archivio Query From:  il proprio Archivio di Temi Natali.\r\n"
        "     Lista From:  Sole.    Angolo:  CONGIUNZIONE, Orbita 2,5 (predefinita).    Lista TO:  Mercurio.\r\n"
        "     (new) Archivio Query TO:  SolCngMer   -->   nuova tabella  Q_SolCngMer\r\n"
        "\r\n"
        "2)  Archivio Query From:  Q_SolCngMer\r\n"
        "     Lista From:  Venere.    Luogo.    Lista TO:  Toro.\r\n"
        "     (new) Archivio Query TO:  SolCngMerVenToro   -->   Q_SolCngMerVenToro\r\n"
        "     che contiene i Temi con il Sole congiunto a Mercurio e Venere in Toro.\r\n"
        "\r\n"
        "La casella dell'Orbita cambia l'orbita dell'aspetto scelto nella lista degli Aspetti.\r\n"
        "Davanti a ogni nome digitato viene messo  Q_\r\n"
        "Le vecchie tabelle di Query si eliminano in  File -> Gestione Archivi Temi.\r\n"
        "Con Luogo un Segno o una Casa vuol dire dentro il Segno o la Casa;\r\n"
        "con Angolo vuol dire l'inizio del Segno o la cuspide della Casa.\r\n");
}

frmQuery::frmQuery() {
    setCaption("Selvane - Query Astrologiche");
    setClientSize(8640, 6000);

    using F = frmQuery;
    // As designed: the options 3720 twips wide, the To list after them,
    // the frames 8400 wide; the code below widens them to the captions.
    static const ControlTable<F> controlli = {
        {&F::Frame2, "Frame2", nullptr, "Archivi DataBase", {120, 120, 8400, 1440}},
        {&F::LbTbFrom, "LbTbFrom", "Frame2", "Archivio Query   From", {120, 300, 3000, 255}},
        {&F::CmbTbFrom, "CmbTbFrom", "Frame2", "", {120, 570, 3000, 330}, {.style = 2}},
        {&F::LbTbTo, "LbTbTo", "Frame2", "(new)  Archivio Query   TO", {3300, 300, 3000, 255}},
        {&F::CmbTbTo, "CmbTbTo", "Frame2", "", {3300, 570, 3000, 330}},
        {&F::PBarFrom, "PBarFrom", "Frame2", "", {6480, 600, 1800, 270}},
        {&F::lbNewTb, "lbNewTb", "Frame2", "", {120, 1020, 8160, 300}},
        {&F::Frame1, "Frame1", nullptr, ">>     Query Options   >> ", {120, 1680, 8400, 3660}},
        {&F::Label2, "Label2", "Frame1", "Lista From", {120, 300, 1800, 255}},
        {&F::LstFrom, "LstFrom", "Frame1", "", {120, 570, 1800, 2940},
         {.items = {std::begin(VociDa), std::end(VociDa)}}},
        {&F::OpLuogo, "OpLuogo", "Frame1", "Luogo                           (Segno, Casa)", {2040, 570, 3720, 300}},
        {&F::OpAngolo, "OpAngolo", "Frame1", "Angolo                          (Aspetti,                     Orbita)",
         {2040, 1000, 3720, 300}},
        {&F::CmbAspetti, "CmbAspetti", "Frame1", "", {2280, 1340, 2520, 330}},
        {&F::TxOrbita, "TxOrbita", "Frame1", "2,5", {4920, 1340, 840, 330}},
        {&F::OpVerso, "OpVerso", "Frame1", "Verso", {2040, 1800, 1200, 300}},
        {&F::LstVerso, "LstVerso", "Frame1", "", {3240, 1800, 1560, 480}, {.items = {"Diretto", "Retrogrado"}}},
        {&F::FrLuna, "FrLuna", "Frame1", "Calcolo della Luna ", {2040, 2520, 3720, 990}},
        {&F::OpTopo, "OpTopo", "FrLuna", "Luna Topocentrica", {120, 300, 3000, 270}},
        {&F::OpGeo, "OpGeo", "FrLuna", "Luna Geocentrica", {120, 600, 3000, 270}},
        {&F::Label1, "Label1", "Frame1", "Lista TO", {6000, 300, 2280, 255}},
        {&F::LstTo, "LstTo", "Frame1", "", {6000, 570, 2280, 2940}, {.items = {std::begin(VociA), std::end(VociA)}}},
        {&F::CmdAvvio, "CmdAvvio", nullptr, "&Avvio Query", {120, 5460, 2040, 405}},
        {&F::CmdHelp, "CmdHelp", nullptr, "&?", {2280, 5460, 600, 405}},
        {&F::cmdEsci, "cmdEsci", nullptr, "&Esci", {6480, 5460, 2040, 405}},
    };
    buildControls(*this, controlli);

    // The captions of the two options run their words apart with blanks;
    // the To list stands after the wider of them, in whatever font, and
    // the frames, the bar, the status line, Exit and the window follow it.
    const double opzioni = std::max({3720.0, pixelsToTwips(OpLuogo->sizeHint().width()),
                                     pixelsToTwips(OpAngolo->sizeHint().width())});
    OpLuogo->setWidth(opzioni);
    OpAngolo->setWidth(opzioni);
    const double colonnaTo = 2040 + opzioni + 120;
    // Keeps the orb box's right edge on the options' right edge. With 3720 and a width of 840, its
    // left is 4920, as designed.
    TxOrbita->setLeft(2040 + opzioni - TxOrbita->Width());
    Label1->setLeft(colonnaTo);
    LstTo->setLeft(colonnaTo);
    const double larghezza = colonnaTo + 2280 + 120;
    Frame1->setWidth(larghezza);
    Frame2->setWidth(larghezza);
    // The bar, 1800 wide, ends 120 twips inside the frame.
    PBarFrom->setLeft(larghezza - 1920);
    lbNewTb->setWidth(larghezza - 240);
    // Exit's right edge is aligned with the frames' right edge, at larghezza+120.
    cmdEsci->setLeft(larghezza + 120 - 2040);
    setClientSize(larghezza + 240, 6000);

    ON_EVENT(OpLuogo, Click);
    ON_EVENT(OpAngolo, Click);
    ON_EVENT(OpVerso, Click);
    ON_EVENT(CmdAvvio, Click);
    ON_EVENT(CmdHelp, Click);
    ON_EVENT(cmdEsci, Click);
}

void frmQuery::Form_Load() {
    // Filled before the combo, whose item index condizione() uses to read AngoliAspetti, so both
    // follow the same order.
    riempiNomiEAngoliAspetti(vek.NomiAspetti, vek.AngoliAspetti);
    for (int i = 0; i < NumeroAspetti; ++i)
        CmbAspetti->AddItem(QString::fromStdString(trimBlanks(vek.NomiAspetti[i]) + "  " +
                                                   generalNumber(vek.AngoliAspetti[i])) +
                            QStringLiteral("°"));
    ElencaArchivi();
    // Defaults: geocentric Moon, the Sun, the place condition, the first aspect and Aries.
    OpGeo->setValue(true);
    LstFrom->setListIndex(0);
    OpLuogo->setValue(true);
    CmbAspetti->setListIndex(0);
    LstTo->setListIndex(0);
    if (CmbTbFrom->ListCount() > 0) CmbTbFrom->setListIndex(0);
}

void frmQuery::ElencaArchivi() {
    CmbTbFrom->Clear();
    CmbTbTo->Clear();
    for (const QString& nome : ArchiviPerLista(QStringLiteral("Selvane - Query"))) {
        CmbTbFrom->AddItem(nome);
        // Only Q_ tables are offered as targets, while every archive can be a source.
        if (nome.startsWith(QStringLiteral("Q_"))) CmbTbTo->AddItem(nome);
    }
}

void frmQuery::scegliSorgente(const std::string& sorgente) {
    // The archive the pass read stays chosen, so that the list says what
    // the status line reports; the first when it is gone.
    const QString nome = QString::fromStdString(sorgente);
    for (int i = 0; i < CmbTbFrom->ListCount(); ++i)
        if (CmbTbFrom->List(i).trimmed() == nome) {
            CmbTbFrom->setListIndex(i);
            return;
        }
    if (CmbTbFrom->ListCount() > 0) CmbTbFrom->setListIndex(0);
}

void frmQuery::OpLuogo_Click() { LstTo->setVisible(true); }

void frmQuery::OpAngolo_Click() {
    LstTo->setVisible(true);
    // Choosing Angolo puts the aspect combo back on its first aspect.
    CmbAspetti->setListIndex(0);
}

void frmQuery::OpVerso_Click() {
    LstVerso->setListIndex(0);
    // A direction condition has no To item, so the To list is hidden and Diretto is selected.
    LstTo->setVisible(false);
}

CondizioneQuery frmQuery::condizione() const {
    CondizioneQuery c;
    c.da = LstFrom->ListIndex();
    c.a = LstTo->ListIndex();
    // With Luogo chosen, c.tipo keeps the default that CondizioneQuery gives it.
    if (OpAngolo->Value()) c.tipo = TipoCondizione::Angolo;
    else if (OpVerso->Value()) c.tipo = TipoCondizione::Verso;
    const int aspetto = CmbAspetti->ListIndex();
    // The aspect combo is editable, so ListIndex can be -1; c.angolo is then left as it was built.
    if (aspetto >= 0 && aspetto < NumeroAspetti) c.angolo = vek.AngoliAspetti[static_cast<std::size_t>(aspetto)];
    // Retrograde only when Verso is chosen and its second item, "Retrogrado", is selected.
    c.retrogrado = OpVerso->Value() && LstVerso->ListIndex() == 1;
    return c;
}

void frmQuery::avvisa(const QString& testo) { MsgBox(testo, vbOKOnly + vbInformation, QStringLiteral("Selvane - Query")); }

void frmQuery::CmdAvvio_Click() {
    // 1 for geocentric and 0 for topocentric. This is set before any check, so a refused run still
    // changes it.
    vek.TipoLuna = OpGeo->Value() ? 1 : 0;
    CondizioneQuery c = condizione();
    const std::string sorgente = trimBlanks(textOf(CmbTbFrom));
    std::string destinazione = trimBlanks(textOf(CmbTbTo));
    // The target is checked before the source, so with both empty only the target is asked for.
    if (destinazione.empty()) {
        avvisa(QStringLiteral("Manca (new) Archivio Query To !!!"));
        return;
    }
    if (sorgente.empty()) {
        avvisa(QStringLiteral("Manca Archivio Query From !!!"));
        return;
    }
    // The typed name becomes the query table's name, which the help text says gets the Q_ prefix.
    destinazione = NomeTabellaQuery(destinazione);
    if (c.tipo == TipoCondizione::Angolo) {
        // The combo is editable: text typed over the selected item, or no selection at all, is
        // refused.
        if (CmbAspetti->ListIndex() < 0 || CmbAspetti->Text() != CmbAspetti->List(CmbAspetti->ListIndex())) {
            avvisa(QStringLiteral("Scegliere un Aspetto dalla lista."));
            return;
        }
        try {
            // The orb is read only for an angle condition. A refused box is reported against
            // TxOrbita.
            c.orbita = LeggiOrbita(textOf(TxOrbita));
        } catch (const CasellaRifiutata<CasellaQuery>& r) {
            AvvisaRifiuto(r, [this](CasellaQuery) { return TxOrbita; });
            return;
        }
    }
    if (!SceltaValida(c)) {
        avvisa(QStringLiteral("Selezione  NON  valida!"));
        return;
    }

    EsitoQuery esito;
    {
        HourglassScope clessidra;
        // The progress callback below sets a percentage on this 0 to 100 range.
        PBarFrom->setMax(100);
        AvvisiQuery avvisi;
        // Called once the table exists: the target combo and the status line show its final name,
        // and the repaint shows it during the long run.
        avvisi.tabellaCreata = [this](const std::string& tabella) {
            CmbTbTo->setText(QString::fromStdString(tabella));
            lbNewTb->setCaption(QStringLiteral("New Tabella ") + QString::fromStdString(tabella));
            repaint();
        };
        avvisi.avanzamento = [this](int percento) {
            PBarFrom->setValue(percento);
            PBarFrom->repaint();
        };
        try {
            esito = EseguiQuery(sorgente, destinazione, c, vek.TipoLuna, avvisi);
        } catch (const DbError& e) {
            // The hourglass, the bar and the lists are reset before the box. The lists are
            // refilled because the table may have been created before the failure.
            ui().setHourglass(false);
            PBarFrom->setValue(0);
            ElencaArchivi();
            scegliSorgente(sorgente);
            MsgBox(TestoRifiuto(e), vbOKOnly + vbExclamation, QStringLiteral("Selvane - Query"));
            return;
        }
    }
    // Nothing was written, so the lists and the status line are left as they are.
    if (esito.sorgenteVuota) {
        avvisa(QStringLiteral("Archivio ") + QString::fromStdString(sorgente) + QStringLiteral(" vuoto"));
        return;
    }
    // Refilled so that the new Q_ table appears in both lists.
    ElencaArchivi();
    scegliSorgente(sorgente);
    PBarFrom->setValue(0);
    QString conto = QStringLiteral("%1 Temi aggiunti").arg(esito.aggiunti);
    // The rows skipped for empty fields and those without Placidus houses are counted apart from
    // the charts added.
    if (esito.illeggibili > 0) conto += QStringLiteral(", %1 Temi con campi vuoti non esaminati").arg(esito.illeggibili);
    if (esito.nonEsaminati.quanti > 0)
        conto += QStringLiteral(", %1 Temi senza Case di Placido non esaminati").arg(esito.nonEsaminati.quanti);
    lbNewTb->setCaption(QStringLiteral("Ok! Terminato con successo  (") + conto + QStringLiteral(")"));
    // The charts whose computation had something to say, told once.
    const QString avvisiCalcolo = TestoAvvisiQuery(esito);
    // Shown only when the computation left something to tell.
    if (!avvisiCalcolo.isEmpty()) avvisa(avvisiCalcolo);
}

void frmQuery::CmdHelp_Click() {
    OpzioniAiuto opzioni;
    opzioni.MostraTitolo = true;
    opzioni.Intestazione = QStringLiteral("Esempio di Query Astrologica.");
    // The help window's size and the position of its Exit button, in twips.
    opzioni.Larghezza = 9600;
    opzioni.Altezza = 4920;
    opzioni.EsciSinistra = 240;
    opzioni.EsciCima = 3960;
    MostraAiuto(QStringLiteral("Help - Query Astrologiche"), TestoAiutoQuery(), opzioni);
}

void frmQuery::cmdEsci_Click() { Unload(*this); }

}  // namespace orvandi
