/*
 * Lists the data controls of the geographic editor with the table and index each one needs.
 * mancanzeDbEdit checks that a database file has all of them before editing, and
 * testoMancanzeDbEdit turns the gaps into a message.
 */
#include "4_geodb/SorgentiDbEdit.h"

#include <set>

#include "4_geodb/Avviso.h"
#include "2_platform/Database.h"
#include "2_platform/DbError.h"

namespace orvandi {

const std::vector<SorgenteDbEdit>& sorgentiDbEdit() {
    // Built once on first call and shared by all later callers.
    static const std::vector<SorgenteDbEdit> s = {
        {"Data1", "AllCity", "IcCityCity", "AllCity"},
        {"Data2", "Nazioni", "IndNazioni", "Nazioni"},
        {"Data3", "Fusi", "iFusi", "Fusi"},
        {"Data4", "Estive", "IndEstiTbEstive", "Estive"},
        {"Data5", "Nazioni", "IndCoNazi", ""},
        {"Data6", "ZoneOrarie", "PrimaryKey", "ZoneOrarie (PlusMin = - PlusMin)"},
        {"Data7", "FusiEstiveUniti", "indFusiEstUniti", "Codici TTN"},
    };
    return s;
}

std::vector<std::string> mancanzeDbEdit(const std::string& percorsoDB) {
    std::vector<std::string> mancanze;
    Database db;
    try {
        db = Database(percorsoDB);
    } catch (const DbError& e) {
        // A file that does not open gives this single line, and no table is checked.
        return {std::string("Il file non si apre: ") + e.what()};
    }
    std::set<std::string> dette;
    for (const SorgenteDbEdit& s : sorgentiDbEdit()) {
        std::string manca;
        try {
            // A missing table is reported in place of its index.
            if (!db.HasTable(s.tabella)) manca = std::string("Manca la tabella ") + s.tabella;
            else if (!db.HasIndex(s.tabella, s.indice))
                manca = std::string("Manca l'indice ") + s.indice + " (" + s.tabella + ")";
        } catch (const DbError& e) {
            manca = std::string(s.tabella) + ": " + e.what();
        }
        // Nazioni serves two controls. `dette` keeps a repeated line, such as a missing Nazioni
        // table, from being reported twice.
        if (!manca.empty() && dette.insert(manca).second) mancanze.push_back(manca);
    }
    return mancanze;
}

std::string testoMancanzeDbEdit(const std::string& percorsoDB, const std::vector<std::string>& mancanze) {
    std::string elenco;
    for (const std::string& m : mancanze) elenco += m + CrLf;
    return "Il DataBase non si può modificare:" + CrLf + percorsoDB + CrLf + CrLf + elenco;
}

}  // namespace orvandi
