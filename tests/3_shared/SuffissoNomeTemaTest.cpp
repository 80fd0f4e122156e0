/*
 * Checks SuffissoNomeTema, which overwrites part of a fixed 30-character chart name with a suffix
 * starting at a 1-based character position, and never grows the name. Each case gives the whole
 * expected name, so the written part, the blanks and the untouched characters are all checked.
 * Positions outside 1 to 30 are refused and leave the name as it was.
 */
#include <gtest/gtest.h>

#include "3_shared/SuffissoNomeTema.h"

using namespace orvandi;

namespace {

// One case: the starting name, the suffix, the 1-based position of the suffix's first character,
// and the expected result.
struct Caso {
    const char* nome;
    const char* suffisso;
    int posizione;
    const char* atteso;  // the whole 30-character name
};

}  // namespace

TEST(SuffissoNomeTema, WritesIntoTheFixedNameNeverAppends) {
    const Caso casi[] = {
        {"Mario Rossi", " Tra", 25, "Mario Rossi              Tra  "},
        {"Mario Rossi", " RS", 27, "Mario Rossi                RS "},
        {"Mario Rossi", " RL Tro", 22, "Mario Rossi           RL Tro  "},
        {"Mario Rossi", " RL Sin G", 21, "Mario Rossi          RL Sin G "},
        {"Mario Rossi", "P. 0,57", 22, "Mario Rossi          P. 0,57  "},
        {"Mario Rossi", " P. 24,00", 21, "Mario Rossi          P. 24,00 "},
        // A 30-character name keeps its characters outside the suffix.
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", " Tra", 25, "ABCDEFGHIJKLMNOPQRSTUVWX Tra34"},
        // A suffix running past character 30 is cut there.
        {"Mario Rossi", " RL Sin G", 25, "Mario Rossi              RL Si"},
        // Characters are counted, not bytes.
        {"Niccolò Cerè Àlvaro Bùssola Zé", " Tra", 25, "Niccolò Cerè Àlvaro Bùss TraZé"},
    };
    // For " Tra" at 25: the 11 letters are followed by blanks in characters 12 to 24, the suffix
    // fills characters 25 to 28, and characters 29 and 30 stay blank. The length is counted in
    // UTF-8 characters, so the accented case also ends at 30.
    for (const Caso& c : casi) {
        FixedText<30> nome(c.nome);
        EXPECT_TRUE(SuffissoNomeTema(nome, c.suffisso, c.posizione)) << c.nome << " / " << c.suffisso;
        EXPECT_EQ(nome.str(), c.atteso) << c.nome << " / " << c.suffisso;
        EXPECT_EQ(utf8Length(nome.str()), 30u);
    }
}

// Positions 0, -3 and 31 fall outside characters 1 to 30. The call returns false and the name is
// unchanged.
TEST(SuffissoNomeTema, APositionOutsideTheNameWritesNothing) {
    for (int posizione : {0, -3, 31}) {
        FixedText<30> nome("Mario Rossi");
        EXPECT_FALSE(SuffissoNomeTema(nome, " P. 24,00", posizione));
        EXPECT_EQ(nome, FixedText<30>("Mario Rossi"));
    }
}
