#pragma once
// The one comparison of text keys in the database: letter case does not
// count (accented letters included: "forlì" equals "FORLÌ") and neither do
// trailing blanks, so that a blank-padded 30-character name finds its row.
// Accented letters sort beside their plain letter ("Città" between "Citta"
// and "Cittb") but are not equal to it. Registered on every connection under
// the collation name below, used by every text column and index and so by
// every seek.
#include <string_view>

struct sqlite3;

namespace orvandi {

inline constexpr const char* TextKeyCollation = "TEXTKEY";

// Negative, zero or positive as a sorts before, equal to or after b.
int compareTextKeys(std::string_view a, std::string_view b);

// Registers the collation (and the engine's pattern matching for Like) on a
// connection.
void registerTextKey(sqlite3* db);

// Whether a text matches a pattern of the old engine's Like: * any run of
// characters, ? one character, # one digit, [abc] [a-z] one of a set,
// [!abc] one character not in it; letter case does not count, trailing
// blanks do.
bool likeMatches(std::string_view pattern, std::string_view text);

}  // namespace orvandi
