// frmMainSelvane: the Astrolog frame (zodiac, house system, heliocentric
// box, "A&vvia  Astrolog", "&Salva Info") and the commands of the menu.
// The command line, its launch and the chart-info file are the plain
// functions of ComandoAstrolog.h; this file is the window's glue.
#include <QDir>

#include "3_shared/InformazioniSelvane.h"
#include "5_birth/CaselleFinestraNascita.h"
#include "5_birth/TestiNascita.h"
#include "9_selvane/FineProgramma.h"
#include "9_selvane/FileImpostazioni.h"
#include "3_shared/StatoAvvio.h"
#include "9_selvane/ConsegnaVek.h"
#include "9_selvane/frmInputIni.h"
#include "9_selvane/frmMainSelvane.h"
#include "9_selvane/frmZoomN.h"
#include "7_archives/frmGesArchivi.h"
#include "7_archives/frmImpTSelvane.h"
#include "7_archives/frmQuery.h"
#include "1_calc/Numbers.h"
#include "8_vek/frmMenu.h"
#include "4_geodb/frmDbEdit.h"
#include "4_geodb/frmFusiEstive.h"
#include "4_geodb/frmPulizia.h"
#include "2_platform/DbError.h"

namespace orvandi {

namespace {

const QString TitoloAstrolog = QStringLiteral("Selvane - Astrolog");

const QString TestoSiderale = QStringLiteral(
    "Siderale Utente. Es: 2,5 ruota gli elementi della carta di un angolo pari a (Siderale - 2,5)");

}  // namespace

void frmMainSelvane::collegaComandi() {
    ON_EVENT(Combo1, Click);
    ON_EVENT(ChkGEO, Click);
    ON_EVENT(Command1, Click);
    ON_EVENT(Command6, Click);
}

// ---- Astrolog ---------------------------------------------------------------

OpzioniAstrolog frmMainSelvane::opzioniAstrolog() const {
    OpzioniAstrolog o;
    o.Zodiaco = Combo1->ListIndex();
    o.SideraleUtente = Text17->Text();
    o.SistemaCase = Combo2->ListIndex();
    o.Eliocentrico = ChkGEO->Value() == vbChecked;
    return o;
}

void frmMainSelvane::Combo1_Click() {
    const int indice = Combo1->ListIndex();
    if (indice >= 0 && indice <= 4) {
        Text17->setVisible(false);
        StatusBar1->Panels(2).setText(" ");
    } else if (indice == 5) {
        Text17->setVisible(true);
        StatusBar1->Panels(2).setText(TestoSiderale);
    }
}

void frmMainSelvane::ChkGEO_Click() {
    if (ChkGEO->Value() == vbChecked) ChkGEO->setCaption("ELIO");
    else ChkGEO->setCaption("GEO");
}

void frmMainSelvane::ComponiComandoAstrolog(TipoTema& tema, QString& comando) {
    GruppiAstrolog = ComponiComando(tema, opzioniAstrolog());
    comando = GruppiAstrolog.rigaComando(avvio.PercorsoAstrolog);
    StatusBar1->Panels(2).setText("");
    StatusBar1->Panels(2).setText(GruppiAstrolog.testo());
}

bool frmMainSelvane::leggiTemaOAvvisa(Rifiuto::Icona icon, const QString& title, bool* cityChosen) {
    // A date or time typed and not yet taken (a menu leaves the focus in
    // its box) is resolved first, as leaving the box would have done.
    prendiModificheData(*this);
    try {
        const bool read = LeggiTema(avvio.TemaPrincipale);
        if (cityChosen) *cityChosen = read;
        if (read) modificheDataPrese(*this);
    } catch (const CasellaRifiutata<CasellaNascita>& e) {
        // Back into the box at fault, also when the click took the focus.
        avvisaRifiutoNascita(*this, e, title, icon);
        return false;
    }
    return true;
}

void frmMainSelvane::Command1_Click() {
    const OpzioniAstrolog opzioni = opzioniAstrolog();
    // The user's sidereal offset goes to Astrolog only as a number.
    try {
        ControllaSideraleUtente(opzioni);
    } catch (const CasellaRifiutata<CasellaAstrolog>& e) {
        AvvisaRifiuto(e.sotto(TitoloAstrolog.toStdString()), [this](CasellaAstrolog) { return Text17; });
        return;
    }
    // The fields into the chart. A missing city has its own message and the
    // chart last read goes to Astrolog; a box that holds no number stops the
    // launch, so that Astrolog never shows a chart other than the one typed.
    if (!leggiTemaOAvvisa(Rifiuto::Icona::Esclamativo, TitoloAstrolog)) return;

    setWindowState(vbMinimized);
    const AvvioAstrolog lancio =
        AvviaAstrolog(avvio.TemaPrincipale, opzioni, avvio.PercorsoAstrolog, avvio.CartellaAstrolog);
    GruppiAstrolog = lancio.comando;
    StatusBar1->Panels(2).setText("");
    StatusBar1->Panels(2).setText(lancio.comando.testo());
    if (!lancio.esito.started()) {
        // Astrolog did not start, not even with the shortened names.
        setWindowState(vbNormal);
        MsgBox(MessaggioAvvioFallito(avvio.PercorsoAstrolog, lancio.esito), vbOKOnly + vbCritical, TitoloAstrolog);
    }
}

void frmMainSelvane::Command6_Click() {
    // A date or time typed and not yet taken is resolved first, so that the
    // summer time written is the one of that date.
    prendiModificheData(*this);
    // The boxes are checked first: a refusal leaves the chart and the disk
    // as they are.
    const CaselleInfo caselle{
        {textOf(Text3), textOf(Text4), textOf(Text5)}, Text6->Text(), Text7->Text(), Text22->Text(), Text23->Text()};
    try {
        ControllaCaselleInfo(caselle);
    } catch (const CasellaRifiutata<CasellaNascita>& e) {
        // Back into the box at fault, also when the click took the focus.
        AvvisaRifiuto(e, [this](CasellaNascita c) { return casella(c); });
        return;
    }
    if (!leggiTemaOAvvisa(Rifiuto::Icona::Informativo, TitoloSalvaInfo)) return;
    QString comando;
    ComponiComandoAstrolog(avvio.TemaPrincipale, comando);
    const QStringList righe = ComponiInfoAstrolog(caselle, GruppiAstrolog);

    FileDialogRequest richiesta;
    richiesta.title = QStringLiteral("Selvane - Salva Info Tema Natale");
    richiesta.filter = QStringLiteral("File (*.dat) di Astrolog |*.dat|Tutti i file (*.*)|*.*");
    richiesta.filterIndex = 1;
    richiesta.overwritePrompt = true;
    const FileDialogResult scelta = ui().saveFile(richiesta);
    if (!scelta.cancelled) {
        QString errore;
        if (!ScriviFileInfo(scelta.fileName, righe, &errore)) {
            MsgBox(QStringLiteral("Impossibile scrivere il file:\r\n") + scelta.fileName + QStringLiteral("\r\n(") +
                       errore + QStringLiteral(")\r\n"),
                   vbOKOnly + vbCritical, TitoloSalvaInfo);
        }
    }
    if (!avvio.CartellaAstrolog.isEmpty()) QDir::setCurrent(avvio.CartellaAstrolog);
}

void frmMainSelvane::mnuFilAvvia_Click() { Command1_Click(); }

void frmMainSelvane::mnuFilSI_Click() { Command6_Click(); }

// ---- other halves and windows -----------------------------------------------

void frmMainSelvane::mnuFilAvvVek_Click() {
    // Only a chart of a valid date and time goes over: a box that reading
    // refuses is told. A date or time typed and not yet taken is resolved
    // as leaving its box would; when it cannot be (the place in the boxes
    // is not the one chosen in the grids), the chart goes over as the boxes
    // show it, read as "A&vvia Astrolog" reads them.
    const QString titolo = QStringLiteral("Selvane - Avvia Vek");
    if (!caselleDataAccettate(*this, titolo)) return;
    prendiModificheData(*this);
    if (caselleDataCambiate(*this)) {
        bool cityChosen = false;
        if (!leggiTemaOAvvisa(Rifiuto::Icona::Esclamativo, titolo, &cityChosen) || !cityChosen) return;
    }
    ui().setHourglass(true);
    preparaConsegnaVek();
    // Every window goes, this one included (deleted once this handler has
    // returned).
    forms::unloadAll();
    DoEvents();
    frmMenu& menu = forms::get<frmMenu>();
    menu.RitornoSelvane = [] { forms::get<frmMainSelvane>().Show(); };
    menu.Show();
    ui().setHourglass(false);
}

void frmMainSelvane::mnuFilGes_Click() { ApriGestioneArchivi(); }

void frmMainSelvane::mnuFilImp_Click() {
    forms::get<frmImpTSelvane>().Show(vbModal);
    MostraTema();
    // The status bar on the chart's own place, as after importing a city.
    MostraStatoDelLuogo(*this);
}

void frmMainSelvane::mnuFilSalva_Click() {
    // Only the chart as typed is saved: a missing city or a box without a
    // number is told and opens no archive window.
    bool cityChosen = false;
    if (!leggiTemaOAvvisa(Rifiuto::Icona::Esclamativo, QStringLiteral("Selvane - Salvo"), &cityChosen) ||
        !cityChosen)
        return;
    ApriSalvataggioArchivi();
}

void frmMainSelvane::mnuZN_Click() {
    std::int32_t codice = 0;
    QString nazione;
    try {
        Recordset& nazioni = Data2->Recordset();
        codice = static_cast<std::int32_t>(nazioni.Fields("cNaz").toInt());
        nazione = QString::fromStdString(nazioni.Fields("Nazione").toText());
    } catch (const DbError&) {
        return;  // no nation row: nothing to zoom on
    }
    ApriZoomNazione(codice, nazione);
}

void frmMainSelvane::mnuZE_Click() {
    QString nazione, city;
    double codice = 0;
    try {
        codice = static_cast<double>(Data1->Recordset().Fields("cEst").toInt());
        city = QString::fromStdString(Data1->Recordset().Fields("City").toText());
        nazione = QString::fromStdString(trimBlanks(Data2->Recordset().Fields("Nazione").toText()));
    } catch (const DbError&) {
        return;  // no city row: no history to show
    }
    avvio.CodiceEstive = codice;
    const bool unificato = codice >= 10000;
    if (!unificato) {
        // The year as the chart reads it; a text that reading refuses gives
        // its leading number, as the place's zone resolution reads the same
        // box (0 when it begins with none), never the year of an earlier call.
        const std::string testo = textOf(Text5);
        double anno = 0;
        try {
            anno = parseLocaleNumber(testo);
        } catch (const TypeMismatch&) {
            anno = leadingNumber(testo);
        }
        avvio.AnnoEstive = roundHalfEven(anno);
    }
    const QString titolo = QStringLiteral("Selvane - Estive di   ") + nazione + QStringLiteral(" - ") + city;
    frmFusiEstive& storia = forms::get<frmFusiEstive>();
    storia.setCaption(titolo);
    if (unificato) {
        storia.Frame6->setVisible(false);
        storia.Command1->setVisible(false);
    }
    storia.Show(vbModal);
}

void frmMainSelvane::mnuFilePath_Click() { apriFinestraImpostazioni(); }

// ---- grid ordering ------------------------------------------------------------

void frmMainSelvane::CambiaOrdinamento(const char* ordine) {
    HourglassScope clessidra;
    try {
        scriviImpostazioni([ordine](TipoImpostazioni& s) { s.OrdineDB = ordine; });
    } catch (const FileError& e) {
        // Not written: the window stays as it is, and the user is told.
        ui().setHourglass(false);
        MsgBox(testoErroreFileImpostazioni(avvio.PercorsoIni, e), vbOKOnly + vbCritical,
               QStringLiteral("Selvane - Db Ordinamento"));
        return;
    }
    Form_Load();
}

void frmMainSelvane::mnuFilOrdC_Click() { CambiaOrdinamento("C"); }

void frmMainSelvane::mnuFilOrdN_Click() { CambiaOrdinamento("N"); }

// ---- geographic database maintenance ------------------------------------------

// The editor of the geographic database, modeless.
void frmMainSelvane::mnuFilEdit_Click() { forms::get<frmDbEdit>().Show(); }

namespace {

// The clean-up window in the mode already set; it brings this window back
// when it closes, unless the program is ending.
void mostraPulizia() {
    frmPulizia& f = forms::get<frmPulizia>();
    f.allaChiusura = [] {
        if (!programmaTerminato()) forms::get<frmMainSelvane>().Show();
    };
    f.Show();
}

}  // namespace

// "Db C&ompact": the compaction window shown, then this window closed.
void frmMainSelvane::mnuFilDbCt_Click() {
    avvio.ModoPulizia = 3;
    mostraPulizia();
    DoEvents();
    Unload(*this);
}

// "&Estive" of "Db P&ulizia / Clean": this window closed, then the clean-up
// of the summer-time codes that no city uses.
void frmMainSelvane::mnuFilDbPulEst_Click() {
    Unload(*this);
    DoEvents();
    avvio.ModoPulizia = 2;
    mostraPulizia();
}

// "&Fusi": the same for the zone codes.
void frmMainSelvane::mnuFilDbPilFusi_Click() {
    Unload(*this);
    DoEvents();
    avvio.ModoPulizia = 1;
    mostraPulizia();
}

// ---- end, query, About --------------------------------------------------------

void frmMainSelvane::mnuFilEsci_Click() {
    Unload(*this);
    TerminaProgramma();
}

void frmMainSelvane::MnuQ_Click() { forms::get<frmQuery>().Show(); }

void frmMainSelvane::mnuAbout_Click() { MostraInformazioniSelvane(); }

}  // namespace orvandi
