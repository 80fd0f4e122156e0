/*
 * word() makes the random names, and world() writes them with their zone and summer-time rows into
 * a database file that it creates in its own temporary folder, inside one transaction. The World
 * is a function-local static built on the first call; later calls return it untouched. Its name
 * vectors let a benchmark pick names that exist in the tables, with nations[n - 1] holding the
 * name of nation n.
 */
#pragma once
// The geographic database of the benchmarks that read many cities: 25,000
// cities in 250 nations with zone and summer-time histories, made once per
// run in a temporary folder (random names and places, a fixed seed).
#include <QTemporaryDir>
#include <random>
#include <string>
#include <vector>

#include "2_platform/Database.h"
#include "2_platform/GeoSchema.h"

namespace orvandi::bench {

inline constexpr int kNations = 250;
inline constexpr int kCities = 25000;

// Half of the 16 stems are empty, so about half the names carry a prefix. The rest is one capital
// letter and then letters - 1 small letters, so "Borgo " with 8 letters gives 14 characters.
inline std::string word(std::mt19937& rng, int letters) {
    static const char* stems[] = {"San ", "Monte", "Villa ", "Borgo ", "Castel", "Porto ", "Rocca", "Ponte ",
                                  "",     "",      "",       "",       "",       "",       "",       ""};
    std::string s = stems[rng() % 16];
    s += static_cast<char>('A' + rng() % 26);
    for (int k = 1; k < letters; ++k) s += static_cast<char>('a' + rng() % 26);
    return s;
}

struct World {
    QTemporaryDir dir;
    std::string path;
    std::vector<std::string> nations;
    std::vector<std::string> cities;
};

// One database for every benchmark of the run.
inline World& world() {
    static World w;
    if (!w.path.empty()) return w;
    w.path = w.dir.path().toStdString() + "/Orvandi.mdb";
    Database db = Database::CreateDatabase(w.path);
    geo::createGeographicTables(db);
    std::mt19937 rng(11);
    db.BeginTrans();
    for (int n = 1; n <= kNations; ++n) {
        w.nations.push_back(word(rng, 8));
        db.Execute("INSERT INTO Nazioni VALUES (?, ?, ?)", {n, w.nations.back(), " "});
        db.Execute("INSERT INTO Fusi VALUES (?, ?, ?, ?, ?, ?)", {n, 1890, 1, 1, "00", "00"});
        db.Execute("INSERT INTO Fusi VALUES (?, ?, ?, ?, ?, ?)", {n, 1940, 6, 15, "-01", "00"});
        // Each year from 1950 to 2030 gets two summer-time rows, so each nation has 162 rows and
        // all the nations together have 40,500.
        for (int year = 1950; year <= 2030; ++year) {
            db.Execute("INSERT INTO Estive VALUES (?, ?, ?, ?, ?, ?, ?, ?)", {n, year, 3, 28, 2, 0, 1, 0});
            db.Execute("INSERT INTO Estive VALUES (?, ?, ?, ?, ?, ?, ?, ?)", {n, year, 10, 27, 3, 0, 0, 0});
        }
    }
    for (int i = 0; i < kCities; ++i) {
        const int n = 1 + static_cast<int>(rng() % kNations);
        w.cities.push_back(word(rng, 4 + static_cast<int>(rng() % 8)));
        // The first number spans -12 up to 11.993 (that is, 1799 / 150), and the second spans -90
        // up to 89.9.
        db.Execute("INSERT INTO AllCity VALUES (?, ?, ?, ?, ?, ?)",
                   {n, w.cities.back(), (static_cast<int>(rng() % 3600) - 1800) / 150.0,
                    (static_cast<int>(rng() % 1800) - 900) / 10.0, n, n});
    }
    db.CommitTrans();
    return w;
}

}  // namespace orvandi::bench
