/*
 * Fills a modeless list with one fixed-pitch line per city of the nation whose code is in
 * avvio.CodiceNazione, read from the AllCity table, and writes the number of lines below it.
 * ApriZoomNazione sets that code before the list is filled, and refills a window that is already
 * open. Form_Load fills the list when the window loads, and Esci unloads it.
 */
#include "9_selvane/frmZoomN.h"

#include "3_shared/StatoAvvio.h"
#include "9_selvane/ZoomNazione.h"
#include "2_platform/Database.h"
#include "2_platform/ControlTable.h"
#include "2_platform/DbError.h"

namespace orvandi {

frmZoomN::frmZoomN() {
    setCaption("Selvane - Zoom");
    setClientSize(6975, 3660);

    using F = frmZoomN;
    static const ControlTable<F> controlli = {
        {&F::Combo1, "Combo1", nullptr, "", {120, 120, 6735, 2700}, {.fontName = "Courier New", .fontSize = 8.25}},
        // The number of lines, written by CaricaCityNazione.
        {&F::Label1, "Label1", nullptr, "", {120, 3000, 2400, 285}, {.fontSize = 9.75, .bold = true}},
        {&F::Command1, "Command1", nullptr, "&Esci", {5640, 2940, 1215, 375}, {.cancel = true}},
    };
    buildControls(*this, controlli);
    ON_EVENT(Command1, Click);
}

void frmZoomN::Form_Load() { CaricaCityNazione(); }

void frmZoomN::Command1_Click() { Unload(*this); }

void frmZoomN::CaricaCityNazione() {
    Combo1->Clear();
    {
        // The braces keep the hourglass to the database read, so it is gone before the selection
        // and the count are set.
        HourglassScope clessidra;
        try {
            Database db(avvio.PercorsoDB.toStdString());
            Recordset citta = db.OpenRecordset("AllCity");
            citta.SetIndex("IcCityCity");
            // The seek lands on the first row at or past the nation's code. The loop stops at the
            // first row whose cCity differs, so only the run of matching rows right after the seek
            // is listed.
            citta.Seek(">=", avvio.CodiceNazione);
            while (!citta.NoMatch() && !citta.Eof() && citta.Fields("cCity").toInt() == avvio.CodiceNazione) {
                Combo1->AddItem(rigaCittaZoom(citta.Fields("City").toText(), citta.Fields("Lon").toDouble(),
                                              citta.Fields("Lat").toDouble(),
                                              static_cast<std::int32_t>(citta.Fields("cFusi").toInt()),
                                              static_cast<std::int32_t>(citta.Fields("cEst").toInt())));
                citta.MoveNext();
            }
            citta.Close();
            db.Close();
        } catch (const DbError& err) {
            // The lines read so far stay; the count below tells how many.
            MsgBox(QString::fromUtf8(err.what()), vbOKOnly + vbCritical, "Selvane - Zoom");
        }
    }
    // An empty list gets no selection, and the label reads 0.
    if (Combo1->ListCount() > 0) Combo1->setListIndex(0);
    Label1->setCaption(QString::number(Combo1->ListCount()));
}

void ApriZoomNazione(std::int32_t cNaz, const QString& nazione) {
    avvio.CodiceNazione = cNaz;
    // This is checked before the window is fetched, so that a window already open is refilled here
    // for the new code.
    const bool giaAperta = forms::isLoaded<frmZoomN>();
    frmZoomN& f = forms::get<frmZoomN>();
    f.setCaption("Selvane - Zoom  " + nazione);
    if (giaAperta) f.CaricaCityNazione();
    f.Show();
}

}  // namespace orvandi
