// orvandi_default_db CSV-FOLDER DATABASE
// Builds the default geographic database from the CSV sources when no file
// is at DATABASE; an existing database is left untouched.
#include <exception>
#include <iostream>

#include "data/DefaultDatabase.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " CSV-FOLDER DATABASE\n";
        return 2;
    }
    try {
        if (orvandi::geodata::ensureDefaultDatabase(argv[1], argv[2]))
            std::cout << "Default geographic database built: " << argv[2] << '\n';
        return 0;
    } catch (const std::exception& e) {
        std::cerr << argv[0] << ": " << e.what() << '\n';
        return 1;
    }
}
