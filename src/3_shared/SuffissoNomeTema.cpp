/*
 * Overwrites characters of a fixed 30-character name with a suffix, counting UTF-8 characters and
 * not bytes. The suffix is cut to the room left from the start position. The text after the
 * written span is kept unchanged.
 */
#include "3_shared/SuffissoNomeTema.h"

#include <string>

namespace orvandi {

namespace {

// Byte offset of character `n` (0-based) of a UTF-8 text; its size past the end.
std::size_t byteDelCarattere(std::string_view s, std::size_t n) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Only lead bytes count as characters. Continuation bytes, of the form 10xxxxxx, are
        // skipped.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (count == n) return i;
            ++count;
        }
    }
    return s.size();
}

}  // namespace

bool SuffissoNomeTema(FixedText<30>& nome, std::string_view suffisso, int posizione) {
    constexpr int larghezza = static_cast<int>(FixedText<30>::width);
    if (posizione < 1 || posizione > larghezza) return false;
    const std::size_t primo = static_cast<std::size_t>(posizione - 1);
    // Example: position 28 leaves room for 3 characters, so " Tra" is cut to " Tr" and fills
    // characters 28 to 30.
    const std::size_t spazio = static_cast<std::size_t>(larghezza) - primo;
    const std::string scritto = utf8Left(suffisso, spazio);
    const std::size_t lunghezza = utf8Length(scritto);

    const std::string& vecchio = nome.str();
    const std::size_t inizio = byteDelCarattere(vecchio, primo);
    // The end is counted in characters of the old name. A multibyte character in the old text is
    // therefore replaced whole, never split.
    const std::size_t fine = byteDelCarattere(vecchio, primo + lunghezza);
    std::string nuovo = vecchio.substr(0, inizio) + scritto + vecchio.substr(fine);
    nome = nuovo;
    return true;
}

}  // namespace orvandi
