/*
 * Implements the text-key collation and a Like matcher over UTF-8 text. Both fold letter case
 * through tables built once from Qt's Unicode data for code points below 0x250, and through Qt
 * directly above it. compareTextKeys ignores trailing spaces, compares base letters first and lets
 * the first case or accent difference settle a tie. likeMatches folds pattern and text into
 * code-point vectors and matches them recursively, and registerTextKey installs both on an SQLite
 * connection.
 */
#include "2_platform/TextKey.h"

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>
#include <sqlite3.h>
#include <vector>

namespace orvandi {

namespace {

// Folded letter and plain base letter of the code points below this limit
// (Latin letters with their accents); above it the fold comes from Qt and the
// base is the fold itself.
constexpr char32_t TableLimit = 0x250;

// Base is the folded first character of a canonical decomposition: É folds to é, which decomposes
// to e plus an accent, so base is 'e' while fold stays 'é'.
struct FoldTables {
    std::array<char32_t, TableLimit> fold{};
    std::array<char32_t, TableLimit> base{};
    FoldTables() {
        for (char32_t c = 0; c < TableLimit; ++c) {
            char32_t f = QChar::toCaseFolded(c);
            fold[c] = f;
            char32_t b = f;
            QString d = QChar::decomposition(f);
            if (!d.isEmpty() && QChar::decompositionTag(f) == QChar::Canonical)
                b = QChar::toCaseFolded(static_cast<char32_t>(d.at(0).unicode()));
            base[c] = b;
        }
    }
};

const FoldTables& tables() {
    // A function-local static, so the tables are built on the first call only, and the language
    // makes that initialization thread-safe.
    static const FoldTables t;
    return t;
}

// Next code point of UTF-8 text; a byte that does not start a valid sequence
// counts as the Latin-1 character of that value.
char32_t nextCodePoint(const unsigned char* s, std::size_t n, std::size_t& i) {
    unsigned char c = s[i];
    if (c < 0x80) {
        ++i;
        return c;
    }
    // The lead byte sets the length: 0xC0 to 0xDF two bytes, 0xE0 to 0xEF three, 0xF0 to 0xF7
    // four; a lone continuation byte 0x80 to 0xBF gives 0 and is read as one Latin-1 character.
    int len = (c >= 0xF0 && c < 0xF8) ? 4 : (c >= 0xE0) ? 3 : (c >= 0xC0) ? 2 : 0;
    if (len == 0 || i + len > n) {
        ++i;
        return c;
    }
    // Keeps the lead byte's payload bits. Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, which is
    // é.
    char32_t cp = c & (0x3F >> (len - 1));
    for (int k = 1; k < len; ++k) {
        unsigned char cc = s[i + k];
        // A broken continuation falls back to one byte, so the bytes after it are read afresh.
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return c;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += len;
    return cp;
}

inline void foldAndBase(char32_t c, char32_t& fold, char32_t& base) {
    if (c < 0x80) {
        fold = base = (c >= 'A' && c <= 'Z') ? c + 32 : c;
    } else if (c < TableLimit) {
        fold = tables().fold[c];
        base = tables().base[c];
    } else {
        fold = base = QChar::toCaseFolded(c);
    }
}

std::size_t trimmedLength(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return n;
}

int collate(void*, int na, const void* a, int nb, const void* b) {
    return compareTextKeys(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(na)),
                           std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(nb)));
}

void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // NULL on either side makes the result NULL, as SQL's LIKE gives.
    if (argc < 2 || sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    auto text = [](sqlite3_value* v) {
        const unsigned char* t = sqlite3_value_text(v);
        return std::string_view(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_value_bytes(v)));
    };
    // like(pattern, text): the SQL form "text LIKE pattern" calls it so.
    sqlite3_result_int(ctx, likeMatches(text(argv[0]), text(argv[1])) ? 1 : 0);
}

// Keeps only the fold and drops the base, so accents count in Like: "citta" does not match
// "Città".
std::vector<char32_t> foldedCodePoints(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    std::size_t i = 0;
    while (i < s.size()) {
        char32_t f, b;
        foldAndBase(nextCodePoint(p, s.size(), i), f, b);
        out.push_back(f);
    }
    return out;
}

// Backtracking matcher: at each run of stars it tries every split point of the rest of the text,
// so the time can grow quickly with the number of stars.
bool likeFrom(const std::vector<char32_t>& p, std::size_t pi, const std::vector<char32_t>& t, std::size_t ti) {
    while (pi < p.size()) {
        char32_t pc = p[pi];
        if (pc == '*') {
            while (pi < p.size() && p[pi] == '*') ++pi;
            if (pi == p.size()) return true;
            // k runs up to t.size() inclusive so that a star may also match nothing at the end of
            // the text.
            for (std::size_t k = ti; k <= t.size(); ++k)
                if (likeFrom(p, pi, t, k)) return true;
            return false;
        }
        if (ti >= t.size()) return false;
        char32_t tc = t[ti];
        if (pc == '?') {
            ++pi;
        } else if (pc == '#') {
            // Only ASCII 0 to 9 count as digits.
            if (tc < '0' || tc > '9') return false;
            ++pi;
        } else if (pc == '[') {
            std::size_t close = pi + 1;
            while (close < p.size() && p[close] != ']') ++close;
            if (close >= p.size()) {  // no closing bracket: a plain '['
                if (tc != '[') return false;
                ++pi;
            } else {
                std::size_t k = pi + 1;
                bool negate = k < close && p[k] == '!';
                if (negate) ++k;
                bool in = false;
                for (; k < close; ++k) {
                    // A range needs a character on both sides of '-' inside the brackets, so in
                    // [a-] the '-' is a plain member.
                    if (k + 2 < close && p[k + 1] == '-') {
                        if (tc >= p[k] && tc <= p[k + 2]) in = true;
                        k += 2;
                    } else if (p[k] == tc) {
                        in = true;
                    }
                }
                // This fails both a plain set the character is outside and a negated set it is
                // inside.
                if (in == negate) return false;
                pi = close + 1;
            }
        } else {
            if (pc != tc) return false;
            ++pi;
        }
        ++ti;
    }
    // The pattern must use up the whole text, so trailing spaces in the text have to be matched as
    // well.
    return ti == t.size();
}

}  // namespace

int compareTextKeys(std::string_view a, std::string_view b) {
    const auto* pa = reinterpret_cast<const unsigned char*>(a.data());
    const auto* pb = reinterpret_cast<const unsigned char*>(b.data());
    // Trailing spaces are cut from both sides before comparing, so "Roma   " equals "Roma".
    std::size_t na = trimmedLength(a), nb = trimmedLength(b);
    std::size_t ia = 0, ib = 0;
    int secondary = 0;
    while (ia < na && ib < nb) {
        unsigned char ca = pa[ia], cb = pb[ib];
        if (ca < 0x80 && cb < 0x80) {  // plain ASCII: fold and base are one
            int fa = (ca >= 'A' && ca <= 'Z') ? ca + 32 : ca;
            int fb = (cb >= 'A' && cb <= 'Z') ? cb + 32 : cb;
            if (fa != fb) return fa < fb ? -1 : 1;
            ++ia;
            ++ib;
            continue;
        }
        char32_t fa, ba, fb, bb;
        foldAndBase(nextCodePoint(pa, na, ia), fa, ba);
        foldAndBase(nextCodePoint(pb, nb, ib), fb, bb);
        // A base difference decides at once. "Città" against "Cittb" gives -1 from à's base 'a' <
        // 'b', while "Citta" against "Città" runs on with equal bases and secondary takes -1 from
        // 'a' (0x61) < 'à' (0xE0).
        if (ba != bb) return ba < bb ? -1 : 1;
        if (secondary == 0 && fa != fb) secondary = fa < fb ? -1 : 1;
    }
    // When one key runs out first, the longer one sorts after, whatever secondary holds.
    if (ia < na) return 1;
    if (ib < nb) return -1;
    return secondary;
}

bool likeMatches(std::string_view pattern, std::string_view text) {
    return likeFrom(foldedCodePoints(pattern), 0, foldedCodePoints(text), 0);
}

void registerTextKey(sqlite3* db) {
    sqlite3_create_collation_v2(db, TextKeyCollation, SQLITE_UTF8, nullptr, collate, nullptr);
    // Replaces SQLite's built-in two-argument like, so "text LIKE pattern" goes through
    // likeMatches; a LIKE with ESCAPE calls the three-argument form and is not affected.
    sqlite3_create_function_v2(db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, likeFunction, nullptr,
                               nullptr, nullptr);
}

}  // namespace orvandi
