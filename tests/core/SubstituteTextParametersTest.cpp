/*
 * Checks how values are put into language texts that contain the placeholder <value>. A small
 * UTF-16 language file is written to a temporary folder and loaded, its message folder is
 * selected, and the texts are then fetched by label and filled with one, two or three values.
 */
#include "core/SubstituteTextParameters.h"

#include "CoreTestFiles.h"
#include "core/LanguageImpl.h"

#include <gtest/gtest.h>

namespace {

TEST(SubstituteTextParametersTest, ValuesFillThePlaceholdersLeftToRight)
{
    TempFolder root;
    coretest::WriteBytes(root.Host("texts/English.txt"),
                         coretest::Utf16File(u"folder\tlabel\ttextual\r\n"
                                             u"message\tplain\tNo value\r\n"
                                             u"message\ttwo\t<value> and <value>\r\n"
                                             u"message\tsaved\tSaved <value>.\r\n"
                                             u"message\tcaps\t<Value> <value >\r\n",
                                             true));
    LanguageImpl language;
    ASSERT_TRUE(language.Load(u"English", {root.Wide("texts")}, false));
    ASSERT_TRUE(language.SelectFolder(u"message"));

    // The text is computed while the table is built, so a row holds a finished result and the loop
    // below only compares.
    struct Case
    {
        const char* name;
        WString text;
        const char* expected;
    };
    // Each value replaces the first placeholder in the text as the previous value left it. With
    // "<value>", "b" and "c" on "<value> and <value>", the first step changes nothing visible, the
    // second gives "b and <value>" and the third "b and c". A value without a placeholder left is
    // dropped. Labels match in any case, but the placeholder must match exactly.
    const Case cases[] = {
        {"no placeholder", SubstituteTextParameters(language, u"plain", u"x"), "No value"},
        {"two placeholders, one value", SubstituteTextParameters(language, u"two", u"x"),
         "x and <value>"},
        {"empty value", SubstituteTextParameters(language, u"saved", WString()), "Saved ."},
        {"value holding the placeholder", SubstituteTextParameters(language, u"saved", u"<value>"),
         "Saved <value>."},
        {"other capitals", SubstituteTextParameters(language, u"caps", u"x"), "<Value> <value >"},
        {"key of other case", SubstituteTextParameters(language, u"SAVED", u"C:\\a b.sav"),
         "Saved C:\\a b.sav."},
        {"64-bit value", SubstituteTextParameters(language, u"saved", int64_t{-9000000000}),
         "Saved -9000000000."},
        {"two values", SubstituteTwoTextParameters(language, u"two", u"a", u"b"), "a and b"},
        {"first value offers its placeholder",
         SubstituteTwoTextParameters(language, u"saved", u"<value>!", u"b"), "Saved b!."},
        {"surplus value dropped", SubstituteThreeTextParameters(language, u"two", u"a", u"b", u"c"),
         "a and b"},
        {"three values, the first holding the placeholder",
         SubstituteThreeTextParameters(language, u"two", u"<value>", u"b", u"c"), "b and c"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(coretest::Utf8(c.text), c.expected) << c.name;
    }
}

} // namespace
