#pragma once
// The place choice of a birth-data window (the Selvane window and the Vek
// chart data-entry window alike): five hidden sources over the geographic
// tables, the city grid DBGrid1 on Data1 (AllCity) and the nation grid
// DBGrid2 on Data2 (Nazioni), Data3 and Data4 the zone and summer-time
// cursors, Data5 the nations by code; the two grids kept in step, the
// searches typed into the city and nation boxes, the zone and summer-time
// rows kept on the current city for the year and month in the boxes, and
// the taking over of the chosen city into the window's chart record.
//
// The grid ordering (the window's settings record, read afresh at each
// use) picks the indexes of Data1 and Data2: "C" city grid by name, nation
// grid by code following the city; "N" nation grid by name, city grid by
// nation code and name; anything else, no index and no ordering step.
//
// The handlers pass over every failing step (CatenaRighe.h) and act only on
// 3021 and 3167 where they say so. The grids' row changes run one another:
// the nation grid is moved only when the city's nation differs from the
// nation row already current, which ends the chain, and GuardiaCatena stops
// any chain that would not end.
//
// The window owns the controls; its handlers keep their own names
// (FinestraDatiNascita.h) and each calls the member of the same role here.
//
// The grids are bound once every source stands on its index, so that each
// reads its table's order once. Loading either window and a keystroke in
// its search boxes, on 25,000 cities in both orderings, are timed by
// bench/BenchSelvane.cpp.
#include <QString>
#include <string>

namespace orvandi {

class FinestraDatiNascita;

class SceltaLuogo {
public:
    // `finestra`: the window whose boxes, sources, grids, bookmark, chart
    // record, ordering and MostraTema the place choice works on, all made
    // by the window before the first use.
    explicit SceltaLuogo(FinestraDatiNascita& finestra) : f_(finestra) {}

    std::string ordine() const;

    // Opens the five sources on the database file `percorsoDB`, each with
    // its table and the index of the ordering, and sets the grids' first
    // column widths. What cannot be opened (the file, a table, an index)
    // is told once in a message box with this title; the sources that
    // could not be opened stay closed and their grids empty.
    void collegaSorgenti(const QString& percorsoDB, const QString& titolo);
    // City grid 500 and 3000 twips, nation grid 3000 (name) and 500 (code).
    void impostaLarghezzeColonne();
    // The rows of AllCity (0 when its source is not open).
    long numeroCitta() const;

    // Order "N": the nation source on the last nation whose name sorts at
    // or before the chart's; true when there is one.
    bool cercaNazioneTema();
    // The city grid on the chart's city: order "C" the first city at or
    // after its name, then the nation of that city; order "N" the first
    // city at or after (the current nation, the chart's city). With
    // `lastCityAfterAll` a name after the last row takes the last city.
    // Then seguiTema: the chart's own place, when the tables hold it,
    // rather than a city of the same name elsewhere.
    void cercaLuogoTema(bool lastCityAfterAll);
    // The grids on the chart record's own nation and city when the tables
    // hold them (names compared as the tables compare them; order "C"
    // the city of the chart's name whose nation is the chart's), as the
    // window's MostraTema ends: its writing of the nation and city boxes
    // runs the searches, which may stop elsewhere. A place the tables lack
    // leaves the grids where they stand.
    void seguiTema();
    // True when both the city and the nation source have a current row.
    bool haCittaCorrente() const;
    bool haNazioneCorrente() const;

    // "Aggiorna DB": the grids re-read the tables, both go back to the
    // chart's place (a name after the last one takes the last city; order
    // "N" a nation gone takes the nation before it, else the first), then
    // the zone and summer-time rows.
    void aggiorna();

    // The grids read the tables again where they stand (the user's choice
    // is kept), then the zone and summer-time rows: the refresh of a date
    // or time change (AggiornaDataOra).
    void rileggiSulPosto();

    // The zone and summer-time rows for the current city.
    void posizionaRigheFuso();

    // The handlers.
    void cambioRigaCitta();    // DBGrid1_CambioRiga
    void cambioRigaNazione();  // DBGrid2_CambioRiga
    void nazioneDigitata();    // Text19_Change
    void cittaDigitata();      // Text2_Change
    // "Importa &City": the current city with its nation into the window's
    // chart record, zone and summer time resolved, then shown. Without a
    // current city the record stays as it is and status panel 2 says so; a
    // date or time box that reading refuses is told (caselleDataAccettate) and
    // nothing is imported.
    void importaCitta();

private:
    // Both grids read their tables again, their column widths set anew.
    void rileggiGriglie();

    FinestraDatiNascita& f_;
    // Depth of the row-change handlers running one another.
    int profonditaCatena_ = 0;
};

}  // namespace orvandi
