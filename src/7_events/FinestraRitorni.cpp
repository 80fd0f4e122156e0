/*
 * Supports the returns window. It keeps the 24-entry target list and maps each list index to a
 * natal longitude or to the typed degree. It also gives the synodic angle, maps a tag to a return
 * mode, and builds the suffix, captions, date text and error texts. The help text for each mode
 * comes from the same place. The mode chosen by modoDaTag decides which caption, suffix and help
 * the other functions give.
 */
#include "7_events/FinestraRitorni.h"

#include <QStringList>
#include <cmath>

#include "1_calc/Numbers.h"
#include "1_calc/Primitive.h"
#include "7_events/CaselleNumeriche.h"
#include "7_events/RicercheRitorni.h"

namespace orvandi {

// Index i of this list is the indice that BersaglioDaElenco receives. Indices 0 to 10 are bodies,
// 11 to 22 are house cusps, and 23 is the free degree.
const std::array<const char*, NumeroBersagli> ElencoBersagli = {
    " Sole",
    " Luna",
    " Mercurio",
    " Venere",
    " Marte",
    " Giove",
    " Saturno",
    " Urano",
    " Nettuno",
    " Plutone",
    " Nodo Luna Nord",
    "    Ascendente",
    "    Cuspide Casa   2",
    "    Cuspide Casa   3",
    "    Fondo Cielo",
    "    Cuspide Casa   5 ",
    "    Cuspide Casa   6",
    "    Discendente",
    "    Cuspide Casa   8",
    "    Cuspide Casa   9",
    "    Medio Cielo",
    "    Cuspide Casa  11",
    "    Cuspide Casa  12",
    "Grado qualsiasi dell'Eclittica!",
};

ModoRitorno modoDaTag(const QString& tag) {
    // An empty tag means a solar return. Any tag that is neither lunar tag gives Nessuno.
    if (tag.isEmpty()) return ModoRitorno::Solare;
    if (tag == TagLunTropica) return ModoRitorno::LunareTropico;
    if (tag == TagLunSinodica) return ModoRitorno::LunareSinodico;
    return ModoRitorno::Nessuno;
}

namespace {

// A typed number in the program's form, 0 when the box is empty or holds no number.
double numeroScritto(const QString& testo) { return LeggiNumero(testo.toStdString(), true).value_or(0); }

// The stored cusps, 1 to 6: I, II, III, X, XI, XII.
double cuspide(const TipoPosizioni& p, int k) { return p.Cuspidi(k).Longitudine; }
// This gives the opposite cusp, for example an Ascendant of 100 gives a Descendant of 280, reduced
// through Riduci360.
double opposta(const TipoPosizioni& p, int k) { return Riduci360(cuspide(p, k) + 180, 1); }

}  // namespace

double BersaglioDaElenco(int indice, const QString& grado, const TipoPosizioni& natale) {
    // The bodies are stored from 1, so list index 0 (Sun) reads Corpi(1) and list index 1 (Moon)
    // reads Corpi(2).
    if (indice >= 0 && indice <= 10) return natale.Corpi(indice + 1).Longitudine;
    switch (indice) {
        case 11: return cuspide(natale, 1);
        case 12: return cuspide(natale, 2);
        case 13: return cuspide(natale, 3);
        // Only I, II, III, X, XI and XII are stored, so IV to IX are taken as the opposites of X,
        // XI, XII, I, II, III. A Midheaven at 350 gives an Imum Coeli at 170.
        case 14: return opposta(natale, 4);
        case 15: return opposta(natale, 5);
        case 16: return opposta(natale, 6);
        case 17: return opposta(natale, 1);
        case 18: return opposta(natale, 2);
        case 19: return opposta(natale, 3);
        case 20: return cuspide(natale, 4);
        case 21: return cuspide(natale, 5);
        case 22: return cuspide(natale, 6);
        // Index 23 and any index outside 0..22 read the typed degree. An empty or non-numeric box
        // counts as 0.
        default: return Riduci360(numeroScritto(grado), 1);
    }
}

double AngoloSinodico(bool angoloNatale, const QString& angoloScritto, const TipoPosizioni& natale) {
    // The natal angle is the Sun's longitude minus the Moon's. With the Sun at 10 and the Moon at
    // 100, -90 is reduced through Riduci360 to 270.
    if (angoloNatale) return Riduci360(natale.Corpi(1).Longitudine - natale.Corpi(2).Longitudine, 1);
    return Riduci360(numeroScritto(angoloScritto), 1);
}

SuffissoRitorno suffissoRitorno(ModoRitorno modo, std::int16_t tipoLuna) {
    switch (modo) {
        case ModoRitorno::Solare: return {" RS", 27};
        case ModoRitorno::LunareTropico: return {" RL Tro", 22};
        // Covers both the synodic mode and Nessuno. A tipoLuna of 1 gives the " RL Sin G" suffix,
        // and every other value gives " RL Sin T".
        default: return {tipoLuna == 1 ? " RL Sin G" : " RL Sin T", 21};
    }
}

QString didascaliaDati(ModoRitorno modo, int indice, const QString& voce, double bersaglio) {
    // Every mode other than the solar one gets the tropical lunar opening.
    const QString inizio = modo == ModoRitorno::Solare ? "Vek - Rivoluzione Solare. Ritorno del SOLE "
                                                       : "Vek - Rivoluzione Lunare Tropica. Ritorno di LUNA ";
    if (indice != IndiceGradoQualsiasi) return inizio + "su " + voce;
    // For the free degree the caption shows the degree itself, not the list entry.
    return inizio + "sul Grado   " + QString::fromStdString(generalNumber(bersaglio));
}

QString didascaliaDatiSinodica(std::int16_t tipoLuna, bool angoloNatale, double angolo) {
    QString s = "Vek - Rivoluzione Lunare Sinodica";
    s += tipoLuna == 0 ? " Topocentrica. Angolo Luna - Sole: " : " Geocentrica. Angolo Luna - Sole: ";
    // The natal angle is named instead of giving its number, which would be recomputed from the
    // chart.
    s += angoloNatale ? QString(" Natale") : QString::fromStdString(formatNumber(angolo, "##0.0###"));
    return s;
}

QString didascaliaDataDati(ModoRitorno modo) {
    return modo == ModoRitorno::Solare ? "Anno della Rivoluzione" : "Mese e Anno della Rivoluzione";
}

QString dataBreve(double jd) {
    float anno, mese, giorno;
    // The day comes back with its fraction, and floor drops the time of day before the day is
    // written.
    DataDaGiuliano(jd, anno, mese, giorno);
    return QString::fromStdString(generalNumber(std::floor(giorno)) + "/" + generalNumber(mese) + "/" +
                                  generalNumber(anno));
}

QString titoloErroreRicerca(const char* procedura) {
    // The procedure name fills the %1 in the title.
    return QString("Selvane - Errori  [frmCheRivoluzione.%1]").arg(procedura);
}

QString testoErroreRicerca() { return "Selvane Entrato in un Loop infinito.\r\nIstruzione STOP\r\n"; }

namespace {

const char* const AiutoSolare[] = {
    "RIVOLUZIONI SOLARI",
    "",
    "Calcolare o caricare un Tema Natale dal database, poi scegliere ",
    "Menu -> Rivoluzioni -> Solari. Settare la tabellina  Ritorno su: ",
    "e fare click su  Input Dati >>  per calcolare il ritorno del Sole in ",
    "qualsiasi punto scelto nella tabella Ritorno su: ",
    "",
    "Per avere una RSM bisogna cambiare la città nel form di ",
    "ingresso dati che appare dopo aver fatto click su  Input Dati >>",
    "Inserire la città se non è già presente sul Database:",
    "Nome, Nazione, coordinate Geografiche, Fuso ed eventuale Estiva ",
    "per l'epoca presunta",
    "",
    "La RS viene calcolata anche in mancanza di Fuso ed Estiva.",
    "L'ora risultante non sarà, però, ora locale.",
    "",
    "Nel form di ingresso dati la casellina  Anno accetta anche",
    "numeri con la virgola, ad esempio 1998,5 calcola a partire da ",
    "luglio 1998.",
    "Può servire a migliorare il JD di partenza per l' iterazione che esegue ",
    "i calcoli, nei casi in cui la ricerca del giorno di compleanno ",
    "sia difficile.",
};

// The close of both lunar helps: the month box.
const char* const CodaLunare[] = {
    "",
    "Nel form di ingresso dati la casellina  Mese accetta anche",
    "numeri con la virgola, ad esempio 6,5 calcola a partire dal 15 giugno.",
    "Può servire a migliorare il JD di partenza per l' iterazione ",
    "che esegue i calcoli, nei casi in cui la ricerca del giorno",
    "sia difficoltosa.",
};

const char* const AiutoTropico[] = {
    "RIVOLUZIONI LUNARI TROPICHE",
    "Ciclo di 27 giorni 7 ore 43 minuti 4,7 secondi",
    "",
    "Calcolare o caricare un Tema Natale dal database, poi scegliere ",
    "Menù -> Rivoluzioni -> Lunari -> Tropiche.",
    "Settare la tabellina  Ritorno su:  e fare click su  Input Dati >> ",
    "per calcolare il ritorno della Luna in qualsiasi punto dell'Eclittica.",
    "",
    "Per domificare la RL tropica in luogo diverso da quello di nascita ",
    "è necessario cambiare la città nel form di ingresso dati.",
    "Ciò è possibile dopo aver fatto click su  Input Dati >>",
    "Inserire la città, se è assente dal Database:",
    "Nome, Nazione, coordinate Geografiche, Fuso ed Estiva eventuale.",
    "",
    "La RL tropica viene calcolata anche in mancanza di Fuso ed Estiva.",
    "L'ora risultante, però, sarà diversa dall'ora locale.",
    "",
    "La Luna è espressa in coordinate GeoCentriche o TopoCentriche, ",
    "secondo l'impostazione data in ",
    "Menu -> File -> Luna -> Geocentrica / Topocentrica (Default)",
};

const char* const AiutoSinodico[] = {
    "RIVOLUZIONI LUNARI SINODICHE o FASI LUNARI",
    "Ciclo di 29 giorni 12 ore 44 minuti 2,9 secondi",
    "",
    "Calcolare o caricare un Tema Natale dal database, poi scegliere ",
    "Menù -> Rivoluzioni -> Lunari -> Sinodiche.",
    "",
    "Questa rivoluzione calcola quando, nel mese, si forma un certo angolo ",
    "(Fase), tra la Luna e il Sole.",
    "La Fase di default è quella di nascita. In alternativa la si sceglie. ",
    "Ad esempio digitare 180 nell'apposita casella per la Luna Piena, ",
    "270 per il primo quarto, 90 per l'ultimo quarto e 0 per la Luna Nuova",
    "",
    "La Fase può essere calcolata ovunque. Con Luna Geocentrica variazioni",
    "del luogo corrispondono a variazioni del tempo locale e della disposizione ",
    "delle Case",
    "Con Luna Topocentrica la Fase è riferita al luogo di calcolo.",
    "Ad esempio, se la Luna è impostata Topocentrica, il calcolo di ",
    "una Luna Nuova che sia anche Eclisse totale di Sole visibile dal luogo ",
    "evidenzierà il momento di massimo oscuramento della località.",
};

// The helps hold accented letters, so each line is read as UTF-8. Lines are joined with CRLF, with
// none after the last.
template <std::size_t N>
QString righe(const char* const (&testo)[N]) {
    QStringList l;
    for (const char* r : testo) l << QString::fromUtf8(r);
    return l.join("\r\n");
}

}  // namespace

AiutoRitorno aiutoRitorno(ModoRitorno modo) {
    switch (modo) {
        // The two lunar helps end with the shared month-box paragraph, separated from the body by
        // one line break. The solar mode and Nessuno get the solar help.
        case ModoRitorno::LunareTropico:
            return {"Vek - Aiuto Rivoluzioni Lunari Tropiche", righe(AiutoTropico) + "\r\n" + righe(CodaLunare),
                    7500, 5800, 6500};
        case ModoRitorno::LunareSinodico:
            return {"Vek - Aiuto Rivoluzioni Lunari Sinodiche",
                    righe(AiutoSinodico) + "\r\n" + righe(CodaLunare), 7000, 5800, 6000};
        default: return {"Vek - Aiuto Rivoluzioni Solari", righe(AiutoSolare), 6500, 5800, 5500};
    }
}

}  // namespace orvandi
