// The reading of a text file that may be UTF-8 or Windows-1252.
#include <gtest/gtest.h>

#include "2_platform/Windows1252.h"

using namespace orvandi;

// Each case gives bytes, whether they are well-formed UTF-8, and the expected text. The choice is
// made for the whole buffer: one ill-formed sequence anywhere sends every byte through the code
// page. Valid multi-byte sequences before it then turn into one character per byte. The leading
// mark is dropped only when the rest is UTF-8.
TEST(TextOfFile, Utf8WhenTheWholeFileIsUtf8ElseTheCodePage) {
    struct Caso {
        const char* what;
        QByteArray bytes;
        bool utf8;
        QString text;
    };
    const Caso casi[] = {
        {"plain ASCII", "Mario Rossi,12 Mar 1951", true, QStringLiteral("Mario Rossi,12 Mar 1951")},
        {"UTF-8", "Niccolò Città", true, QString::fromUtf8("Niccolò Città")},
        {"UTF-8 with its mark", "\xEF\xBB\xBFNiccolò", true, QString::fromUtf8("Niccolò")},
        {"the mark alone", "\xEF\xBB\xBF", true, QString()},
        {"four-byte UTF-8", "😀 €", true, QString::fromUtf8("😀 €")},
        {"the last code point", "\xF4\x8F\xBF\xBF", true, QString::fromUcs4(U"\U0010FFFF", 1)},
        {"the code page", "Niccol\xF2 Citt\xE0", false, QString::fromUtf8("Niccolò Città")},
        {"the code page's own marks", "\x80 \x93x\x94", false, QString::fromUtf8("€ “x”")},
        // One byte that is not UTF-8 anywhere: the whole file is the code page.
        {"UTF-8 then a stray byte", "Niccolò\r\nCitt\xE0", false, QString::fromUtf8("NiccolÃ²\r\nCittà")},
        {"a mark then the code page", "\xEF\xBB\xBFNiccol\xF2", false, QString::fromUtf8("ï»¿Niccolò")},
        {"a sequence cut at the end", "Citt\xC3", false, QString::fromUtf8("CittÃ")},
        {"an overlong slash", "a\xC0\xAF" "b", false, QString::fromUtf8("aÀ¯b")},
        {"an overlong three-byte form", "\xE0\x80\xAF", false, QString::fromUtf8("à€¯")},
        {"a surrogate", "\xED\xA0\x80", false, QString::fromUtf8("í\u00A0€")},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false, QString::fromUtf8("ô\u0090€€")},
        {"a lone continuation byte", "\xA9 2000", false, QString::fromUtf8("© 2000")},
    };
    for (const Caso& c : casi) {
        // Both the decoding and the well-formedness check are run on each case. The string_view
        // takes its length from size(), so the count does not stop at any zero byte.
        EXPECT_EQ(textOfFile(c.bytes), c.text) << c.what;
        EXPECT_EQ(isWellFormedUtf8(std::string_view(c.bytes.constData(), static_cast<std::size_t>(c.bytes.size()))),
                  c.utf8)
            << c.what;
    }
}
