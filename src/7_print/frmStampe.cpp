/*
 * Drives the printing window. A chart slot, chosen in the chooser at load or from the "&Che
 * Stampa" items, is copied into vek.TemaX/PosCorrente and into the window's own tema_/pos_. It is
 * drawn once on a RecordingCanvas whose primitives become both the preview and the pending page
 * pagina_. "Stam&po ..." replays pagina_ on the default printer and drops it once sent, offering a
 * PDF when the printer fails. Every redraw runs cancellaPagina and then DisegnaPagina, so a
 * pending page is always the one on the preview.
 */
#include "7_print/frmStampe.h"

#include "3_shared/DisegniVek.h"
#include "3_shared/SlotVek.h"
#include "6_output/frmSelAspetti.h"
#include "2_platform/Clock.h"
#include "2_platform/ImageCanvas.h"
#include "2_platform/PrinterCanvas.h"
#include "2_platform/RecordingCanvas.h"
#include "7_print/EsportaPagina.h"
#include "7_print/frmCheStampe.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

namespace {

const QString Titolo = QStringLiteral("Vek - Stampe");
const QString CrLf = QStringLiteral("\r\n");

}  // namespace

const MenuTable<frmStampe>& frmStampe::tabellaMenu() {
    using F = frmStampe;
    // Only the four "&Che Stampa" rows name a member to fill, so scegliTema can tick them and
    // temaSpuntato read them; "&Bianco e Nero" starts checked and has no handler.
    static const MenuTable<F> menus = {
        {"mnuFileStampe", "&Opzioni", nullptr, nullptr},
        {"mnuFileStampeChe", "&Che Stampa", "mnuFileStampe", nullptr},
        {"mnuFileStampeCheTN", "&Tema Natale", "mnuFileStampeChe", &F::mnuFileStampeCheTN_Click,
         &F::mnuFileStampeCheTN},
        {"mnuFileStampeCheT", "Tra&nstito", "mnuFileStampeChe", &F::mnuFileStampeCheT_Click,
         &F::mnuFileStampeCheT},
        {"mnuFileStampeCheR", "&Rivoluzione", "mnuFileStampeChe", &F::mnuFileStampeCheR_Click,
         &F::mnuFileStampeCheR},
        {"mnuFileStampeCheD", "Dire&zione", "mnuFileStampeChe", &F::mnuFileStampeCheD_Click,
         &F::mnuFileStampeCheD},
        {"mnuFileStampeSp0", "-", "mnuFileStampe", nullptr},
        {"mnuFileStampeSelAspetti", "&Selezione Aspetti e Orbita", "mnuFileStampe", &F::mnuFileStampeSelAspetti_Click},
        {"mnuFileStampeDisegna", "&Disegna / Cancella Aspetti", "mnuFileStampe", &F::mnuFileStampeDisegna_Click},
        {"mnuFileStampeSp1", "-", "mnuFileStampe", nullptr},
        {"mnuFileStampeColBN", "Sta&mpa Colori / BN", "mnuFileStampe", nullptr},
        {"mnuFileStampeColBN_Col", "C&olori", "mnuFileStampeColBN", &F::mnuFileStampeColBN_Col_Click},
        {"mnuFileStampeColBN_BN", "&Bianco e Nero", "mnuFileStampeColBN", nullptr, nullptr, MenuStart::Checked},
        {"mnuFileStampeSp2", "-", "mnuFileStampe", nullptr},
        {"mnuFuleStampeStampo", "Stam&po ...", "mnuFileStampe", &F::mnuFuleStampeStampo_Click},
        {"mnuFileStampeBmp", "Prepara 2 file *.bmp", "mnuFileStampe", &F::mnuFileStampeBmp_Click},
        {"mnuFileStampeSp3", "-", "mnuFileStampe", nullptr},
        {"nmuFileStampEsci", "&Esci", "mnuFileStampe", &F::nmuFileStampEsci_Click},
    };
    return menus;
}

frmStampe::frmStampe() {
    setCaption(Titolo);
    buildMenuBar(*this, tabellaMenu());

    setClientSize(11400, 8000);
    setBackColor(vbWindowBackground);
    ImageList1 = listaIconaVek(this);

    // The ScrollBox takes the client area while its picture is sized to the whole page
    // (LarghezzaPagina by AltezzaPagina), so a page larger than the window scrolls rather than
    // being cut; DisegnaPagina sizes its recording from this picture.
    picPagina = new ScrollBox(client(), "picPagina");
    picPagina->Move(0, 0, ScaleWidth(), ScaleHeight());
    PictureBox* pagina = picPagina->Picture();
    pagina->setBackColor(vbWindowBackground);
    pagina->Move(0, 0, LarghezzaPagina(), AltezzaPagina());

    // The page's frame fills the client area, whatever size the window
    // takes (Form_Resize): it stays code, before the table.
    using F = frmStampe;
    static const ControlTable<F> controlli = {
        {&F::lbInCorso, "lbInCorso", nullptr, "Disegno in corso ...", {120, 240, 2055, 255}, {.visible = false}},
    };
    buildControls(*this, controlli);
    // Raised above the scroll box made before it, the label shows over the preview while a page is
    // being drawn.
    lbInCorso->raise();

    // The export folder is read once, here; the bitmap export and the PDF dialog both start from
    // this value.
    CartellaBitmap = CartellaEsportazione();
}

void frmStampe::Form_Load() {
    setIcon(ImageList1->ListImage(1));
    setWindowState(vbMaximized);
    // Show(vbModal) returns only once the chooser is unloaded, with CheStampa 1..4 or left at 0.
    // CheStampa is mapped to the 0-based slot (CheStampa - 1), and the range check runs first so 0
    // never reaches scegliTema. A slot that scegliTema refuses also unloads the window.
    Show();  // behind the chooser
    forms::get<frmCheStampe>().Show(vbModal);
    // Nothing chosen, or a slot that holds no chart: no page, no window.
    if (CheStampa < 1 || CheStampa > 4 || !scegliTema(CheStampa - 1)) Unload(*this);
}

void frmStampe::Form_Resize() { picPagina->Move(0, 0, ScaleWidth(), ScaleHeight()); }

// Closing the window drops any pending page, so nothing unsent outlives the window.
void frmStampe::Form_Unload(int&) { pagina_.reset(); }

void frmStampe::mnuFileStampeCheTN_Click() { scegliTema(0); }
void frmStampe::mnuFileStampeCheT_Click() { scegliTema(1); }
void frmStampe::mnuFileStampeCheR_Click() { scegliTema(2); }
void frmStampe::mnuFileStampeCheD_Click() { scegliTema(3); }

bool frmStampe::scegliTema(int k) {
    // The refusal returns before any tick or copy changes, so the previous page, ticks and TemaX
    // are kept.
    if (RifiutaSlotSenzaTema(k, "stampare", QStringLiteral("Vek - Stampe"))) return false;
    MenuItem* const voci[] = {mnuFileStampeCheTN, mnuFileStampeCheT, mnuFileStampeCheR, mnuFileStampeCheD};
    // Exactly one item is left ticked, so temaSpuntato finds slot k whatever order it tries.
    for (int i = 0; i < 4; ++i) voci[i]->setChecked(i == k);
    const SlotVek slot = slotVek(k);
    vek.TemaX = slot.tema;
    vek.PosCorrente = slot.pos;
    PreparaPagina(vek.TemaX, vek.PosCorrente);
    return true;
}

int frmStampe::temaSpuntato() const {
    // With no item ticked the answer falls through to 0, natal.
    if (mnuFileStampeCheR->Checked()) return 2;
    if (mnuFileStampeCheD->Checked()) return 3;
    if (mnuFileStampeCheT->Checked()) return 1;
    return 0;
}

OpzioniPagina frmStampe::opzioni() const {
    // Indexed by temaSpuntato (0..3): a ticked "&Rivoluzione" gives 2, so the title is
    // "RIVOLUZIONE".
    static const char* const parole[] = {"TEMA NATALE", "TRANSITO", "RIVOLUZIONE", "DIREZIONE"};
    OpzioniPagina o;
    // RotazionePagina must already hold RotazioneDi of the chart drawn; PreparaPagina and the
    // bitmap export set it before any call here.
    o.rotazione = RotazionePagina;
    o.titolo = QString::fromLatin1(parole[temaSpuntato()]);
    o.dataStampa = currentMoment().date().toString(QStringLiteral("dd/MM/yyyy"));
    o.tipoLuna = vek.TipoLuna;
    o.tipoLilith = vek.TipoLilith;
    o.aspetti = vek.AspettiInterni;
    return o;
}

void frmStampe::cancellaPagina() {
    picPagina->Picture()->Cls();
    pagina_.reset();
}

void frmStampe::PreparaPagina(const TipoTema& tema, const TipoPosizioni& pos) {
    cancellaPagina();
    lbInCorso->setVisible(true);
    // DoEvents lets the cleared preview and the label paint before the drawing starts.
    DoEvents();
    // The window keeps its own copy, so later redraws and the aspect selection use this chart even
    // after others overwrite TemaX/PosCorrente.
    tema_ = tema;
    pos_ = pos;
    RotazionePagina = RotazioneDi(pos_);
    DisegnaPagina(tema_, pos_);
}

void frmStampe::DisegnaPagina(const TipoTema& tema, const TipoPosizioni& pos) {
    PictureBox* anteprima = picPagina->Picture();
    // The recording takes the preview's size and back colour, so replaying it on the picture
    // covers it as a direct drawing would; the same primitives later go to the printer or the PDF.
    RecordingCanvas registrazione(anteprima->ScaleWidth(), anteprima->ScaleHeight());
    registrazione.setBackColor(anteprima->BackColor());
    const PaginaDisegnata pagina = orvandi::DisegnaPagina(registrazione, tema, pos, opzioni());
    // Cusps, points and aspect count are kept from the page as drawn, not computed again.
    CasePagina = pagina.ruota.CasePagina;
    PuntiPagina = pagina.ruota.PuntiPagina;
    ContaAspetti = pagina.ContaAspetti;
    pagina_ = registrazione.primitives();
    anteprima->canvas().replay(*pagina_);
    lbInCorso->setVisible(false);
}

void frmStampe::mnuFileStampeDisegna_Click() {
    // The toggle is kept in vek, then the page is redrawn from the window's copy, so the aspect
    // lines and list appear or vanish.
    vek.AspettiInterni = !vek.AspettiInterni;
    cancellaPagina();
    DisegnaPagina(tema_, pos_);
}

void frmStampe::AggiornAspetti() {
    // With the aspects off, the page carries none, so a new selection changes nothing and the
    // page, pending one included, stays.
    if (!vek.AspettiInterni) return;
    cancellaPagina();
    DisegnaPagina(tema_, pos_);
}

// The aspect selection on the window's chart; it calls AggiornAspetti when
// it closes.
void frmStampe::mnuFileStampeSelAspetti_Click() {
    frmSelAspetti& aspetti = ApriSelAspetti(tema_, pos_);
    vek.SelAspettiDaStampe = true;
    // The callback captures nothing and looks the window up again, so if the printing window has
    // closed first, the call does nothing.
    aspetti.RichiamoStampe = [] {
        if (frmStampe* f = forms::find<frmStampe>()) f->AggiornAspetti();
    };
}

void frmStampe::mnuFileStampeColBN_Col_Click() { MsgBox("INATTIVA", vbInformation, "Vek - Stampa a Colori"); }

void frmStampe::mnuFuleStampeStampo_Click() {
    if (!pagina_) return;  // sent already, or dropped: nothing to send
    const std::unique_ptr<PrinterCanvas> stampante = openDefaultPrinter();
    // A true EndDoc means the page was sent, and it is dropped so that it is sent only once.
    stampante->replay(*pagina_);
    if (stampante->EndDoc()) {
        pagina_.reset();
        return;
    }
    const QString testo = QStringLiteral("La pagina non è stata stampata:") + CrLf + stampante->errorText() + CrLf +
                          CrLf + QStringLiteral("Salvare la pagina in un file PDF?");
    // Only a PDF actually written drops the pending page; a cancelled dialog or a failed write
    // leaves it for another try.
    if (MsgBox(testo, vbYesNo + vbExclamation, Titolo) == vbYes && salvaInPdf()) pagina_.reset();
}

bool frmStampe::salvaInPdf() {
    FileDialogRequest richiesta;
    richiesta.title = QStringLiteral("Vek - Salva la pagina in PDF");
    richiesta.filter = QStringLiteral("Documento PDF (*.pdf)|*.pdf");
    richiesta.initialDir = CartellaBitmap;
    // The proposed name is the chart's trimmed name plus ".pdf".
    richiesta.fileName = QString::fromStdString(tema_.Nome.trimmed()) + QStringLiteral(".pdf");
    const FileDialogResult scelta = ui().saveFile(richiesta);
    if (scelta.cancelled) return false;
    QString percorso = scelta.fileName;
    // The check ignores case, so "Tema.PDF" is kept as is while "Tema" becomes "Tema.pdf".
    if (!percorso.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) percorso += QStringLiteral(".pdf");
    PrinterCanvas pdf(percorso);
    pdf.replay(*pagina_);
    if (pdf.EndDoc()) return true;
    // On a failed write the error is shown and the pending page stays.
    MsgBox(pdf.errorText(), vbCritical, Titolo);
    return false;
}

void frmStampe::mnuFileStampeBmp_Click() {
    // The name proposed is one the check accepts, from the chart exported;
    // "Annulla" (or an answer left empty) ends the export without a word.
    const QString proposta = RadiceProposta(QString::fromStdString(slotVek(temaSpuntato()).tema.Nome.trimmed()));
    const QString radice = RadiceFile(InputBox(RichiestaEsportazione(CartellaBitmap), TitoloEsportazione, proposta));
    if (radice.isEmpty()) return;
    if (!RadiceValida(radice)) {
        MsgBox(QStringLiteral("Il nome dei file può contenere solo lettere (A-Z, a-z) e cifre (0-9), "
                              "senza spazi."),
               vbExclamation, TitoloEsportazione);
        return;
    }
    const QString primo = FileMeta(CartellaBitmap, radice, 1);
    const QString secondo = FileMeta(CartellaBitmap, radice, 2);

    // The export reads the ticked slot afresh from slotVek and makes it the window's chart (TemaX,
    // PosCorrente, tema_, pos_, rotation), so both halves and the redrawn preview show the same
    // chart.
    const SlotVek slot = slotVek(temaSpuntato());
    vek.TemaX = slot.tema;
    vek.PosCorrente = slot.pos;
    tema_ = vek.TemaX;
    pos_ = vek.PosCorrente;
    RotazionePagina = RotazioneDi(pos_);
    const OpzioniPagina o = opzioni();

    // Each half on a picture of its own, whole whatever the window's size.
    QString inScrittura = primo;
    // inScrittura follows the file being written, so a FileError names the first file, or the
    // second once the first is saved.
    try {
        ImageCanvas sopra(LarghezzaMetaSuperiore(), AltezzaMetaSuperiore());
        DisegnaMetaSuperiore(sopra, tema_, pos_, o);
        SavePicture(sopra.image(), primo);
        MsgBox("Primo file salvato", vbInformation, "Vek - info servizio");
        inScrittura = secondo;
        ImageCanvas sotto(LarghezzaMetaInferiore(), AltezzaMetaInferiore());
        DisegnaMetaInferiore(sotto, tema_, pos_, o);
        SavePicture(sotto.image(), secondo);
        MsgBox(TestoSalvataggio(primo, secondo), vbInformation, "Vek - info servizio");
    } catch (const FileError& e) {
        MsgBox(QStringLiteral("Impossibile scrivere il file:") + CrLf + inScrittura + CrLf + QStringLiteral("(") +
                   QString::fromUtf8(e.what()) + QStringLiteral(")"),
               vbCritical, TitoloEsportazione);
    }

    // The preview and the pending page follow the chart exported.
    cancellaPagina();
    // Reached after success or after the error message: either way the preview is redrawn and a
    // new pending page replaces the old.
    DisegnaPagina(tema_, pos_);
}

void frmStampe::nmuFileStampEsci_Click() { Unload(*this); }

}  // namespace orvandi
