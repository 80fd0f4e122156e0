#pragma once
// The seven data sources of the geographic editor (the table and index of
// each, and its grid's caption), and the check made before the editor
// opens: the database file must open and hold every table and index.
#include <string>
#include <vector>

namespace orvandi {

struct SorgenteDbEdit {
    const char* nome;     // "Data1"
    const char* tabella;  // "AllCity"
    const char* indice;   // "IcCityCity"
    const char* griglia;  // the caption of its grid ("" for none)
};

// Data1 to Data7, in the order they are bound.
const std::vector<SorgenteDbEdit>& sorgentiDbEdit();

// What keeps the editor from working on the file: the file itself (it
// cannot be opened), or each table or index of the sources that it lacks.
// Empty when everything is there.
std::vector<std::string> mancanzeDbEdit(const std::string& percorsoDB);

// The message that tells them, naming the file.
std::string testoMancanzeDbEdit(const std::string& percorsoDB, const std::vector<std::string>& mancanze);

}  // namespace orvandi
