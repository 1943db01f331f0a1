#include "widgets/bidi_paragraphs.h"

#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

TEST(TextDirection, TheWordsThatReadRightToLeftMustBeMoreThanTwoFifths)
{
    struct Case
    {
        QString text;
        Qt::LayoutDirection direction;
    };
    const Case cases[] = {
        // 2 is not more than 0.4 x 5; 3 is more than 0.4 x 6.
        {u"שלום עולם and three more"_s, Qt::LeftToRight},
        {u"שלום עולם טוב and three more"_s, Qt::RightToLeft},
        {u"مرحبا بكم"_s, Qt::RightToLeft},
        {u"12:30 — 45% (3/4)"_s, Qt::LeftToRight},
        {u""_s, Qt::LeftToRight},
        {u"   \n\t "_s, Qt::LeftToRight},
        // Devanagari reads left to right.
        {u"कल सुबह दस बजे क्लास है"_s, Qt::LeftToRight},
        // The first letter of a word decides it, whatever follows.
        {u"سلامhello worldسلام"_s, Qt::RightToLeft},
        {u"helloسلام helloسلام سلام"_s, Qt::LeftToRight},
        // A word that begins "http://" counts for nothing: one right-to-left
        // word beside it alone is the whole count.
        {u"سلام http://a.example/x http://b.example/y"_s, Qt::RightToLeft},
        {u"سلام https://a.example/x https://b.example/y"_s, Qt::LeftToRight},
        // Digits and punctuation in front of a letter do not hide it.
        {u"(1)سلام 2025"_s, Qt::RightToLeft},
        // An emoji is made of surrogates, which read left to right.
        {u"سلام 😀 🎉"_s, Qt::LeftToRight},
        // Combining marks below U+0591 read left to right; Hebrew points
        // from U+0591 on right to left.
        {u"\u0301\u0591"_s, Qt::LeftToRight},
        {u"\u0591\u0301"_s, Qt::RightToLeft},
        {u"\u07FF"_s, Qt::RightToLeft},
        {u"\u0800"_s, Qt::LeftToRight},
        // Arabic presentation forms, and the units just outside them.
        {u"\uFB1D \uFE70"_s, Qt::RightToLeft},
        {u"\uFDFE \uFEFD"_s, Qt::LeftToRight},
    };
    for (const Case &c : cases)
        EXPECT_EQ(textDirectionOf(c.text), c.direction) << c.text.toStdString();
}

} // namespace
