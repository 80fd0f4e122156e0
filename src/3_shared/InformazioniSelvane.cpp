#include "3_shared/InformazioniSelvane.h"

#include <QStringList>
#include <algorithm>
#include <QSysInfo>

#include "3_shared/frmHelp.h"
#include "2_platform/FormRegistry.h"

namespace orvandi {

QString VersioneProgramma() {
    return QStringLiteral("%1.%2.%3")
        .arg(ORVANDI_VERSION_MAJOR)
        .arg(ORVANDI_VERSION_MINOR)
        .arg(ORVANDI_VERSION_PATCH);
}

QString TestoInformazioniSelvane() {
    QString sistema = QSysInfo::prettyProductName();
    if (sistema.isEmpty() || sistema.startsWith(QStringLiteral("Unknown"))) {
        sistema = QSysInfo::kernelType() + ' ' + QSysInfo::kernelVersion();
    }
    const QStringList righe = {
        QString(),
        QStringLiteral("Selvane e Vek: programma libero di astrologia."),
        QString(),
        QStringLiteral("Sviluppo, effemeridi e DataBase geografico:"),
        QStringLiteral("    il gruppo di lavoro Orvandi"),
        QString(),
        // The two lists by their subject: no address is shown until the
        // project has real ones.
        QStringLiteral("Mailing List:"),
        QStringLiteral("    uso del programma"),
        QStringLiteral("    città, fusi e ore estive"),
        QString(),
        QStringLiteral("Condizioni d 'uso:"),
        QString(),
        QString(),
        QString(),
        // The last line: the note that asked for geographic additions at
        // the addresses above is left out while no address is shown.
        QStringLiteral("Selvane gira sotto ") + sistema,
    };
    return righe.join(QStringLiteral("\r\n"));
}

void MostraInformazioniSelvane() {
    // 7000 twips wide, or wider when this system's font draws the longest
    // line of the text wider than that.
    frmHelp& f = forms::get<frmHelp>();
    const QString testo = TestoInformazioniSelvane();
    f.lbHelpFuso->setCaption(testo);
    const double frame = f.Width() - f.ScaleWidth();
    const double needed = f.lbHelpFuso->Left() * 2 + f.lbHelpFuso->Width() + frame;

    OpzioniAiuto o;
    o.Altezza = 6500;
    o.Larghezza = std::max(7000.0, needed);
    o.MostraTitolo = true;
    o.Data = QStringLiteral("Versione ") + VersioneProgramma();
    o.EsciSinistra = 200;
    o.EsciCima = 5500;
    MostraAiuto(QStringLiteral("Selvane - About"), testo, o);
}

}  // namespace orvandi
