/*
 * Lets the user pick an archive and save the Vek chart TemaAstrolog into it. On load the list is
 * filled and the remembered archive is selected. A click on the save button or a double click on a
 * row runs the save. Except on a DbError, the archive's index and name are then remembered for the
 * next opening and the window closes. A database refusal is shown and leaves the window open for
 * another choice.
 */
#include "7_archives/frmSalvoVek.h"

#include "3_shared/StatoAvvio.h"
#include "3_shared/ArchivioTemi.h"
#include "7_archives/GrigliaArchivio.h"
#include "3_shared/StatoVek.h"

namespace orvandi {

namespace {

const QString TitoloSalvo = QStringLiteral("Vek - Salvo");

}  // namespace

frmSalvoVek::frmSalvoVek() {
    setCaption(TitoloSalvo);
    setClientSize(2775, 3975);

    using F = frmSalvoVek;
    static const ControlTable<F> controlli = {
        {&F::Frame1, "Frame1", nullptr, "Archivi  Disponibili", {0, 240, 2775, 3160}},
        {&F::lstArchivi, "lstArchivi", "Frame1", "", {60, 300, 2655, 2790}},
        {&F::cmdSalva, "cmdSalva", nullptr, "&Salva  Tema", {0, 3480, 1335, 375}, {.isDefault = true}},
        {&F::Command4, "Command4", nullptr, "Esc&i", {1440, 3480, 1335, 375}, {.cancel = true}},
    };
    buildControls(*this, controlli);

    ON_EVENT(cmdSalva, Click);
    ON_EVENT(lstArchivi, DblClick);
    ON_EVENT(Command4, Click);
}

void frmSalvoVek::Form_Load() { ElencaArchivi(); }

void frmSalvoVek::ElencaArchivi() {
    lstArchivi->Clear();
    for (const QString& nome : ArchiviPerLista(TitoloSalvo)) lstArchivi->AddItem(nome);
    SelezionaArchivioRicordato(lstArchivi);
}

void frmSalvoVek::cmdSalva_Click() {
    const int i = lstArchivi->ListIndex();
    if (i < 0) {
        MsgBox(TestoMancaArchivio(), vbOKOnly + vbExclamation, TitoloSalvo);
        return;
    }
    const QString archivio = lstArchivi->List(i);
    try {
        if (SalvaTemaInArchivio(archivio.toStdString(), vek.TemaAstrolog, false) == EsitoSalvataggio::Scritto)
            vek.TemaSalvato = true;
    } catch (const DbError& e) {
        MostraRifiuto(e, TitoloSalvo);
        return;
    }
    // Any outcome other than Scritto leaves TemaSalvato as it was, yet the archive is still
    // remembered and the window still closes.
    avvio.IndiceArchivio = i;
    avvio.NomeArchivio = archivio;
    Command4_Click();
}

void frmSalvoVek::lstArchivi_DblClick() { cmdSalva_Click(); }

void frmSalvoVek::Command4_Click() { Unload(*this); }

}  // namespace orvandi
