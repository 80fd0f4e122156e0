#include "5_birth/CaselleFinestraNascita.h"

#include <QApplication>
#include <QTimer>
#include <array>
#include <functional>

#include "1_calc/Numbers.h"
#include "2_platform/CheckBox.h"
#include "2_platform/ListBox.h"
#include "2_platform/StatusBar.h"
#include "2_platform/TextBox.h"
#include "2_platform/UiServices.h"
#include "3_shared/AvvisoCasella.h"
#include "5_birth/FinestraDatiNascita.h"

namespace orvandi {

void mostraTemaNelleCaselle(FinestraDatiNascita& f) {
    const TipoTema tema = *f.tema;
    const TestiCampiTema t = testiCampiTema(tema);

    // Each name with its padding blanks; the nation first.
    f.Text1->setTextFromStart(tema.Nome);
    f.Text19->setTextFromStart(tema.Stato);
    f.Text2->setTextFromStart(tema.City);

    for (auto [box, text] :
         {std::pair{f.Text3, &t.data.giorno}, std::pair{f.Text4, &t.data.mese}, std::pair{f.Text5, &t.data.anno},
          std::pair{f.Text6, &t.ora}, std::pair{f.Text7, &t.minuti}})
        box->setTextFromStart(*text);
    // The record holds what they show.
    modificheDataPrese(f);
    f.Text22->setTextFromStart(t.oreEstive);
    f.Text23->setTextFromStart(t.minutiEstivi);

    if (tema.Lon < 0) f.List2->setListIndex(0);
    else if (tema.Lon > 0) f.List2->setListIndex(1);

    f.chkSolare->setValue(f.chkSolare->Tag() == "Ok" ? vbChecked : vbUnchecked);
    f.chkSolare->setTag("");
    mostraCaselleFuso(f);

    f.List3->setListIndex(0);
    mostraCaselleLon(f, 0);
    f.Text9->setTextFromStart(t.lon.g);
    f.Text10->setTextFromStart(t.lon.p);
    f.Text11->setTextFromStart(t.lon.s);

    if (tema.Lat < 0) f.List4->setListIndex(1);
    else if (tema.Lat > 0) f.List4->setListIndex(0);

    f.List5->setListIndex(0);
    mostraCaselleLat(f, 0);
    f.Text13->setTextFromStart(t.lat.g);
    f.Text14->setTextFromStart(t.lat.p);
    f.Text15->setTextFromStart(t.lat.s);

    f.StatusBar1->Panels(3).setText("");
    const std::string legend = legendaStato(tema.Stato.str(), tema.City.str());
    if (!legend.empty()) f.StatusBar1->Panels(3).setText(legend);
}

TestiCaselleNascita leggiCaselle(const FinestraDatiNascita& f) {
    TestiCaselleNascita in;
    in.nome = textOf(f.Text1);
    in.citta = textOf(f.Text2);
    in.nazione = textOf(f.Text19);
    in.data.giorno = textOf(f.Text3);
    in.data.mese = textOf(f.Text4);
    in.data.anno = textOf(f.Text5);
    in.ora = textOf(f.Text6);
    in.minuti = textOf(f.Text7);
    in.oreEstive = textOf(f.Text22);
    in.minutiEstivi = textOf(f.Text23);
    in.oreFuso = textOf(f.Text8);
    in.minutiFuso = textOf(f.Text18);
    in.formatoLon = f.List3->ListIndex();
    in.lonG = textOf(f.Text9);
    in.lonP = textOf(f.Text10);
    in.lonS = textOf(f.Text11);
    in.lonDecimale = textOf(f.Text12);
    in.lonEst = f.List2->ListIndex() == 0;
    in.formatoLat = f.List5->ListIndex();
    in.latG = textOf(f.Text13);
    in.latP = textOf(f.Text14);
    in.latS = textOf(f.Text15);
    in.latDecimale = textOf(f.Text16);
    in.latSud = f.List4->ListIndex() == 1;
    if (f.parteData) in.dataLetta = f.parteData();
    return in;
}

bool leggiTemaDalleCaselle(const FinestraDatiNascita& f, TipoTema& tema, const QString& titolo) {
    if (leggiCampiTema(leggiCaselle(f), tema) == EsitoLettura::Letto) return true;
    MsgBox("Attenzione! \rNon è stata scelta nessuna Città", vbOKOnly + vbInformation,
           titolo + QString::fromUtf8(" - Manca Città"));
    return false;
}

void mostraFormatoLon(FinestraDatiNascita& f, int format) {
    const auto t = testiFormatoLongitudine(f.tema->Lon, format);
    if (!t) return;
    if (t->sessagesimale) {
        f.Text9->setTextFromStart(t->gps.g);
        f.Text10->setTextFromStart(t->gps.p);
        f.Text11->setTextFromStart(t->gps.s);
    } else {
        f.Text12->setTextFromStart(t->decimale);
    }
}

void mostraFormatoLat(FinestraDatiNascita& f, int format) {
    const auto t = testiFormatoLatitudine(f.tema->Lat, format);
    if (!t) return;
    if (t->sessagesimale) {
        f.Text13->setTextFromStart(t->gps.g);
        f.Text14->setTextFromStart(t->gps.p);
        f.Text15->setTextFromStart(t->gps.s);
    } else {
        f.Text16->setTextFromStart(t->decimale);
    }
}

void mostraCaselleLon(FinestraDatiNascita& f, int format) {
    if (format == 0 || format == 1) {
        for (TextBox* b : {f.Text9, f.Text10, f.Text11}) b->setVisible(true);
        f.Text12->setVisible(false);
    } else if (format == 2 || format == 3) {
        for (TextBox* b : {f.Text9, f.Text10, f.Text11}) b->setVisible(false);
        f.Text12->setVisible(true);
    }
}

void mostraCaselleLat(FinestraDatiNascita& f, int format) {
    if (format == 0) {
        for (TextBox* b : {f.Text13, f.Text14, f.Text15}) b->setVisible(true);
        f.Text16->setVisible(false);
    } else if (format == 1) {
        for (TextBox* b : {f.Text13, f.Text14, f.Text15}) b->setVisible(false);
        f.Text16->setVisible(true);
    }
}

void mostraCaselleFuso(FinestraDatiNascita& f) {
    if (f.chkSolare->Value() == vbChecked) {
        f.Text8->setTextFromStart("99");
        f.Text18->setTextFromStart("");
        f.Text22->setTextFromStart("0");
        f.Text23->setTextFromStart("0");
    } else if (f.chkSolare->Value() == vbUnchecked) {
        const TestiFuso t = testiFuso(f.tema->Fuso, f.tema->Estiva);
        f.Text8->setTextFromStart(t.oreFuso);
        f.Text18->setTextFromStart(t.minutiFuso);
        f.Text22->setTextFromStart(t.oreEstive);
        f.Text23->setTextFromStart(t.minutiEstivi);
    }
}

namespace {

using RifiutoNascita = CasellaRifiutata<CasellaNascita>;

// The date and time boxes: day, month, year, hour, minute.
std::array<TextBox*, 5> caselleData(const FinestraDatiNascita& f) { return {f.Text3, f.Text4, f.Text5, f.Text6, f.Text7}; }

// The boxes of the date itself, one group: a day is checked against its
// month once the focus has left all three.
bool nelGruppoData(const FinestraDatiNascita& f, const QWidget* w) {
    return w && (w == f.Text3 || w == f.Text4 || w == f.Text5);
}

// The date box's part of the date.
CampoDataOra campoDi(const FinestraDatiNascita& f, const TextBox* box) {
    return box == f.Text3 ? CampoDataOra::Giorno : box == f.Text4 ? CampoDataOra::Mese : CampoDataOra::Anno;
}

// The date and time boxes as they stand: RifiutoNascita when refused.
void controllaCaselleData(const FinestraDatiNascita& f) { controllaCampiData(leggiCaselle(f)); }

}  // namespace

void avvisaRifiutoNascita(const FinestraDatiNascita& f, const CasellaRifiutata<CasellaNascita>& e,
                          const QString& titolo, Rifiuto::Icona icona) {
    AvvisaRifiuto(e.sotto(titolo.toStdString(), icona).seguita(TemaNonAggiornato),
                  [&f](CasellaNascita c) { return f.casella(c); });
}

void ControllaData(FinestraDatiNascita& f, std::int16_t tipo) {
    const CasellaNascita casella = tipo == 1 ? CasellaNascita::Giorno : CasellaNascita::Mese;
    AvvisaRifiuto(
        CasellaRifiutata(casella, testoControllaData(tipo), TitoloDataNascita, Rifiuto::Icona::Informativo),
        [&f](CasellaNascita c) { return f.casella(c); });
}

bool caselleDataCambiate(const FinestraDatiNascita& f) {
    for (const TextBox* b : caselleData(f))
        if (b->Text() != b->Tag()) return true;
    return false;
}

void prendiModificheData(FinestraDatiNascita& f) {
    for (TextBox* b : caselleData(f)) {
        if (b->window()->focusWidget() != b || b->Text() == b->Tag()) continue;
        try {
            controllaCaselleData(f);
        } catch (const RifiutoNascita&) {
            return;  // told by the command's own reading
        }
        if (AggiornaDataOra(f)) modificheDataPrese(f);
        return;
    }
}

void modificheDataPrese(FinestraDatiNascita& f) {
    for (TextBox* b : caselleData(f)) b->setTag(b->Text());
}

namespace {

// A refusal told: its first line in status panel 2 (the whole would not
// stand in the narrower window), then as every refusal (AvvisaRifiuto).
void avvisaRifiutoCasella(FinestraDatiNascita& f, const RifiutoNascita& e, const QString& titolo) {
    const std::string& testo = e.testo();
    f.rifiutoNelPannello = testo.substr(0, testo.find("\r\n"));
    scriviPannello2(f, f.rifiutoNelPannello);
    avvisaRifiutoNascita(f, e, titolo);
}

// The boxes valid again: the reason of an earlier refusal leaves status
// panel 2 (unless something has written the panel since).
void rifiutoRiparato(FinestraDatiNascita& f) {
    if (f.rifiutoNelPannello.empty()) return;
    if (f.StatusBar1->Panels(2).Text().toStdString() == f.rifiutoNelPannello) scriviPannello2(f, std::string());
    f.rifiutoNelPannello.clear();
}

// A box left with a date or time that reading refuses is told once the
// focus has finished moving, and only when nothing has told it meanwhile:
// a command clicked with the mouse takes the focus first and tells the
// same refusal itself (in its own message box, with the focus back in the
// box at fault). `controlla` reads the boxes as they then stand, throwing
// the refusal.
void avvisaRifiutoDopo(FinestraDatiNascita& f, TextBox* box,
                       std::function<void(const FinestraDatiNascita&)> controlla) {
    QTimer::singleShot(0, box, [&f, box, controlla] {
        try {
            controlla(f);
        } catch (const RifiutoNascita& e) {
            const QWidget* modale = QApplication::activeModalWidget();
            if (modale && modale != box->window()) return;
            if (f.casella(e.casella())->hasFocus()) return;
            avvisaRifiutoCasella(f, e, TitoloDataNascita);
        }
    });
}

}  // namespace

bool caselleDataAccettate(FinestraDatiNascita& f, const QString& titolo) {
    try {
        controllaCaselleData(f);
    } catch (const RifiutoNascita& e) {
        avvisaRifiutoCasella(f, e, titolo);
        return false;
    }
    rifiutoRiparato(f);
    return true;
}

void casellaDataLasciata(FinestraDatiNascita& f, TextBox* box, std::int16_t tipo) {
    if (leadingNumber(textOf(box)) <= 0) {
        ControllaData(f, tipo);
        return;
    }
    casellaOraLasciata(f, box);
}

void casellaOraLasciata(FinestraDatiNascita& f, TextBox* box) {
    const bool dateBox = nelGruppoData(f, box);
    const bool changed = dateBox ? caselleDataCambiate(f) : box->Text() != box->Tag();
    // Within the date the day waits for its month: only what the box left
    // refuses on its own is told now.
    const bool withinDate = dateBox && nelGruppoData(f, QApplication::focusWidget());
    if (withinDate) {
        const auto controllaCasella = [box](const FinestraDatiNascita& g) {
            controllaCasellaDataLetta(leggiCaselle(g), campoDi(g, box));
        };
        try {
            controllaCasella(f);
        } catch (const RifiutoNascita&) {
            avvisaRifiutoDopo(f, box, controllaCasella);
            return;
        }
    }
    try {
        controllaCaselleData(f);
    } catch (const RifiutoNascita&) {
        // The date complete, or a time box left: checked whole, and told
        // when changed.
        if (!withinDate && changed) avvisaRifiutoDopo(f, box, controllaCaselleData);
        return;
    }
    // Valid (also by typing back what the record holds): the reason of an
    // earlier refusal goes, and a change is taken; the record then holds
    // what every box of the date and time shows (a day that waited for its
    // month among them).
    rifiutoRiparato(f);
    if (changed && AggiornaDataOra(f)) modificheDataPrese(f);
}

void casellaVuotaAZero(TextBox* box) {
    if (box->Text().isEmpty()) box->setText("0");
}

}  // namespace orvandi
