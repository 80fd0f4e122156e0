#include "5_birth/ProcedureNascita.h"

#include "5_birth/FinestraDatiNascita.h"

#include <optional>

#include "2_platform/CheckBox.h"
#include "2_platform/DataSource.h"
#include "2_platform/DbError.h"
#include "2_platform/Label.h"
#include "2_platform/StatusBar.h"
#include "2_platform/TextBox.h"
#include "3_shared/StatoAvvio.h"
#include "4_geodb/frmFusiEstive.h"
#include "2_platform/FormRegistry.h"
#include "2_platform/UiServices.h"

namespace orvandi {

namespace {

std::optional<RigaCitta> cittaCorrente(const FinestraDatiNascita& f) {
    if (!f.Data1->IsOpen()) return std::nullopt;
    return leggiRigaCitta(f.Data1->Recordset());
}

std::optional<RigaNazione> nazioneCorrente(const FinestraDatiNascita& f) {
    if (!f.Data2->IsOpen()) return std::nullopt;
    return leggiRigaNazione(f.Data2->Recordset());
}

// The zone-history window of the geographic maintenance, loaded (it lists
// the zone rows of CodiceFusi), captioned and shown modally.
void mostraStoriaFusi(const std::string& titolo) {
    frmFusiEstive& storia = forms::get<frmFusiEstive>();
    storia.setCaption(QString::fromStdString(titolo));
    storia.Show(vbModal);
}

// The window's part of a resolution: status text, summer-time boxes or
// note, LMT mark.
void mostraEsito(FinestraDatiNascita& f, const EsitoRisoluzione& e) {
    if (e.pannello2) scriviPannello2(f, *e.pannello2);
    if (e.riquadro != RiquadroEstiva::Invariato) {
        const bool compresa = e.riquadro == RiquadroEstiva::CompresaNelFuso;
        f.Label1->setVisible(compresa);
        f.Text22->setVisible(!compresa);
        f.Text23->setVisible(!compresa);
    }
    if (e.lmt) f.chkSolare->setTag("Ok");
}

// The city has no zone rows: offer the history window of its code.
void chiediStoriaFusi(const RigaCitta& citta, const std::optional<RigaNazione>& nazione) {
    const std::optional<std::string> nome = nazione ? nazione->Nazione : std::nullopt;
    const int risposta = MsgBox(QString::fromStdString(testoFusiMancanti(citta.City, nome)),
                                vbYesNo + vbInformation, "Selvane - Aggiornamenti");
    if (risposta != vbYes) return;
    avvio.CodiceFusi = citta.cFusi;
    avvio.ModoFusiEstive = -1;
    mostraStoriaFusi(titoloStoriaFusi(nome));
    avvio.ModoFusiEstive = 0;
}

// The nation grid must stand on the city's nation: put it back on the
// bookmark kept by the city grid, else report the mismatch.
void controllaNazione(FinestraDatiNascita& f, TipoTema& tema, const RigaCitta& citta) {
    if (citta.cCity == tema.cNaz) return;
    if (f.Data2->IsOpen()) {
        try {
            f.Data2->Recordset().SetBookmark(f.SegnalibroNazione);
        } catch (const DbError&) {
            // no usable bookmark: the nation row stays where it is
        }
    }
    const std::optional<RigaNazione> nazione = nazioneCorrente(f);
    if (nazione) tema.cNaz = nazione->cNaz;
    if (citta.cCity == tema.cNaz) return;
    const std::string ordine = f.luogo().ordine();
    static const TipoTema nessuno;
    const std::optional<MessaggioErrore> m = messaggioNazioneDiversa(
        f.copia, ordine, tema, citta, nazione, f.temaNatale ? *f.temaNatale : nessuno);
    if (m) MsgBox(QString::fromStdString(m->testo), vbOKOnly + vbCritical, QString::fromStdString(m->titolo));
}

}  // namespace

void scriviPannello2(FinestraDatiNascita& f, const std::string& t) {
    f.StatusBar1->Panels(2).setText(t);
}

bool CaricaTemaDaDB(FinestraDatiNascita& f, TipoTema& tema) {
    IngressoRisoluzione in;
    in.copia = f.copia;
    in.campi.Text1 = textOf(f.Text1);
    in.campi.data.giorno = textOf(f.Text3);
    in.campi.data.mese = textOf(f.Text4);
    in.campi.data.anno = textOf(f.Text5);
    in.campi.Text6 = textOf(f.Text6);
    in.campi.Text7 = textOf(f.Text7);
    in.citta = cittaCorrente(f);
    in.nazione = nazioneCorrente(f);
    const bool unificata = in.citta && codiciUnificati(in.citta->cFusi, in.citta->cEst);

    EsitoRisoluzione e;
    {
        std::optional<HourglassScope> clessidra;
        if (unificata) clessidra.emplace();
        try {
            if (unificata) {
                e = CercaZonaOraria(in, avvio.PercorsoDB.toStdString(), tema);
            } else {
                e = risolviFusoEstiva(in, f.Data3->Recordset(), f.Data4->Recordset(), avvio.PercorsoDB.toStdString(),
                                      tema);
            }
        } catch (const DbError& err) {
            e = EsitoRisoluzione{};
            e.pannello2 = std::string("Fusi/Estive non leggibili (") + err.what() +
                          "): tema non aggiornato.";
        }
    }
    mostraEsito(f, e);
    if (!e.temaScritto) return false;
    if (e.fusiMancanti) chiediStoriaFusi(*in.citta, in.nazione);
    if (!unificata) controllaNazione(f, tema, *in.citta);
    return true;
}

void MostraStatoDelLuogo(FinestraDatiNascita& f) {
    scriviPannello2(f, std::string());
    TipoTema risolto = *f.tema;
    std::optional<EsitoRisoluzione> e;
    try {
        e = risolviLuogoDelTema(*f.tema, f.copia, avvio.PercorsoDB.toStdString(), risolto);
    } catch (const DbError&) {
        return;  // the grids tell a damaged file themselves
    }
    if (e && e->pannello2) scriviPannello2(f, *e->pannello2);
}

bool AggiornaDataOra(FinestraDatiNascita& f) {
    const std::optional<RigaCitta> citta = cittaCorrente(f);
    const std::optional<RigaNazione> nazione = nazioneCorrente(f);
    if (!citta || !nazione || !nazione->Nazione) return false;
    // A null city name never matches the box either.
    try {
        if (f.Data1->Recordset().Fields("City").isNull()) return false;
    } catch (const DbError&) {
        return false;
    }
    if (trimBlanks(textOf(f.Text19)) != trimBlanks(*nazione->Nazione)) return false;
    if (trimBlanks(textOf(f.Text2)) != trimBlanks(citta->City)) return false;
    try {
        f.luogo().rileggiSulPosto();
    } catch (const DbError&) {
        // the sources stay where the refresh left them
    }
    scriviPannello2(f, std::string());
    // A resolution that refused the boxes (a year without a number; in the
    // Vek copy any date or time box without one) left the record as it
    // was: the boxes keep what was typed, with the reason in panel 2, so
    // that reading the chart tells the box at fault instead of finding the
    // record's old date back in it.
    if (!CaricaTemaDaDB(f, *f.tema)) return false;
    f.MostraTema();
    return true;
}

bool posizionaFusiEstive(FinestraDatiNascita& f) {
    const std::optional<RigaCitta> citta = cittaCorrente(f);
    if (!citta || !f.Data3->IsOpen() || !f.Data4->IsOpen()) return false;
    try {
        return posizionaFusiEstive(f.Data3->Recordset(), f.Data4->Recordset(), *citta, textOf(f.Text5),
                                   textOf(f.Text4));
    } catch (const DbError&) {
        return false;
    }
}

}  // namespace orvandi
