/*
 * Checks the text database that is loaded from tab-separated UTF-16 tables and asked by folder and
 * label. The tests write English.txt into folders below a temporary root, pass these to Load in
 * order of priority, pick a folder with SelectFolder and then ask for texts. FindEntry and the
 * calls that follow it use a place of their own, apart from the selected folder. Several tests fix
 * what is answered when a text, folder, column or whole file is missing.
 */
#include "core/LanguageImpl.h"

#include "CoreTestFiles.h"
#include "platform/win32/Utf.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using coretest::Utf16File;
using coretest::WriteBytes;

using coretest::Utf8;
class LanguageImplTest : public ::testing::Test
{
protected:
    // Both singletons outlive a test, so without this a database or console listener set up by one
    // test would still be there in the next.
    void TearDown() override
    {
        Singleton<LanguageImpl>::Destroy();
        Singleton<ErrorImpl>::Destroy();
    }

    // Writes "<folder>\English.txt" and returns the folder's program path.
    WString TextFolder(const std::string& folder, std::u16string_view table, bool signature = true)
    {
        // With signature set to false the file lacks its leading FF FE, which Load refuses.
        WriteBytes(m_root.Host(folder + "/English.txt"), Utf16File(table, signature));
        return m_root.Wide(folder);
    }

    TempFolder m_root;
};

// Eight column names; a row must follow their order but may end early, as the rows with just three
// cells below do.
constexpr char16_t kTextHeader[] =
    u"folder\tlabel\ttextual\ttextualplural\thint\taudio\tdescription\tscope\r\n";

TEST_F(LanguageImplTest, FindsTextsByFolderAndLabelIgnoringCase)
{
    // "GUI" and "gui" name one folder, reported in small letters. The quotes around the second
    // text are taken off and each "<br>" becomes a line break.
    const WString base = TextFolder(
        "base", std::u16string(kTextHeader) +
                    u"GUI\tMainMenu\tMain menu\tMain menus\tOpens it\tmenu.ogg\tThe menu\t3\r\n"
                    u"gui\tLines\t\"Line one<br>Line two<br>\"\t\t\t\t\t\r\n");
    LanguageImpl language;
    ASSERT_TRUE(language.Load(u"English", {base}, false));
    EXPECT_EQ(Utf8(language.GetLanguage()), "English");
    ASSERT_TRUE(language.SelectFolder(u"Gui"));
    EXPECT_EQ(Utf8(language.GetCurrentFolderName()), "gui");
    EXPECT_EQ(Utf8(language.GetText(u"mainmenu")), "Main menu");
    EXPECT_TRUE(language.HasText(u"MAINMENU"));
    const TextEntry& entry = language.GetTextEntry(u"MainMenu");
    EXPECT_EQ(Utf8(entry.textualplural), "Main menus");
    EXPECT_EQ(Utf8(entry.hint), "Opens it");
    EXPECT_EQ(Utf8(entry.audio), "menu.ogg");
    EXPECT_EQ(Utf8(entry.description), "The menu");
    EXPECT_EQ(Utf8(entry.scope), "3");
    EXPECT_EQ(Utf8(language.GetText(u"lines")), "Line one\nLine two\n");
}

TEST_F(LanguageImplTest, ALabelShownInPlaceOfItsTextIsKnownAsOneInAnyFolder)
{
    // The rows set labels against texts. "captionname" is a label whose text differs, "Campaign"
    // is both label and text, "Rating" is the label of one entry and the text of another, and
    // "Pause" stands only in the hint column of pause_off.
    const WString base = TextFolder("base", std::u16string(kTextHeader) +
                                                u"menu\tCampaign\tCampaign\t\t\t\t\t\r\n"
                                                u"dialog\tcaptionname\tNew player\t\t\t\t\t\r\n"
                                                u"dialog\tOk\tOk\t\t\t\t\t\r\n"
                                                u"global\tOk\tOK\t\t\t\t\t\r\n"
                                                u"stats\trating\tPark value\t\t\t\t\t\r\n"
                                                u"bar\tparkrating\tRating\t\t\t\t\t\r\n"
                                                u"bar\tpause\tII\t\t\t\t\t\r\n"
                                                u"bar\tpause_off\t\t\tPause\t\t\t\r\n");
    LanguageImpl language;
    ASSERT_TRUE(language.Load(u"English", {base}, false));
    // Labels match in any case, but texts and hints must match exactly to rule a label out. So
    // "oK" is a label, since no entry reads just that, while "OK" and "Ok" are texts of entries,
    // and "Pause" is a hint where "pause" is not.
    const struct
    {
        const char16_t* text;
        bool label;
    } cases[] = {
        {u"captionname", true},
        {u"CaptionName", true},
        {u"New player", false},
        {u"Campaign", false},
        {u"50000", false},
        {u"", false},
        // The text of any entry is no key, though the label's own text differs.
        {u"OK", false},
        {u"Ok", false},
        {u"oK", true},
        {u"Rating", false},
        // A hint, shown as a tooltip, though another entry's label reads the same.
        {u"Pause", false},
        {u"pause", true},
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(language.IsLabelOfOtherText(test.text), test.label) << Utf8(test.text);
    }
    // A label no folder has, once a lookup has answered it with itself, as asked.
    EXPECT_FALSE(language.IsLabelOfOtherText(u"attractiveness"));
    ASSERT_TRUE(language.SelectFolder(u"stats"));
    // The missing label is answered with itself, and the database remembers that. From then on it
    // counts as a label, but only in the spelling that was asked.
    EXPECT_EQ(language.GetText(u"attractiveness"), u"attractiveness");
    EXPECT_TRUE(language.IsLabelOfOtherText(u"attractiveness"));
    EXPECT_FALSE(language.IsLabelOfOtherText(u"Attractiveness"));
    ASSERT_TRUE(language.Load(u"English", {base}, false));
    EXPECT_FALSE(language.IsLabelOfOtherText(u"attractiveness")) << "a new load forgets it";
}

TEST_F(LanguageImplTest, EntryKeysAreAskedOfTheEntryFoundLast)
{
    const WString base =
        TextFolder("base", std::u16string(kTextHeader) + u"Objects\\Oak\tTree\tx\t\t\t\t\t\r\n"
                                                         u"gui\tMenu\ty\t\t\t\t\t\r\n");
    LanguageImpl language;
    EXPECT_FALSE(language.HasEntryKey(u"tree"));
    ASSERT_TRUE(language.Load(u"English", {base}, false));
    // Loading alone selects no entry; FindEntry has to succeed first.
    EXPECT_FALSE(language.HasEntryKey(u"tree"));
    ASSERT_TRUE(language.SelectFolder(u"gui"));
    ASSERT_TRUE(language.FindEntry(u"OBJECTS\\OAK"));
    EXPECT_TRUE(language.HasEntryKey(u"TREE"));
    EXPECT_EQ(Utf8(language.GetEntryText(u"Tree")), "x");
    EXPECT_TRUE(language.GetEntryText(u"bush").empty());
    EXPECT_FALSE(language.HasEntryKey(u"menu"));
    // The current folder of the texts stays.
    EXPECT_EQ(Utf8(language.GetText(u"menu")), "y");
    // A failed search keeps the entry found before, so its keys can still be asked.
    EXPECT_FALSE(language.FindEntry(u"missing"));
    EXPECT_TRUE(language.HasEntryKey(u"tree"));
}

TEST_F(LanguageImplTest, LaterRowOfTheSameLabelReplacesEveryField)
{
    const WString base =
        TextFolder("base", std::u16string(kTextHeader) + u"gui\tok\tOK\tOKs\tPress\t\t\t\r\n"
                                                         u"GUI\tOK\tFine\t\t\t\t\t\r\n");
    LanguageImpl language;
    ASSERT_TRUE(language.Load(u"English", {base}, false));
    ASSERT_TRUE(language.SelectFolder(u"gui"));
    EXPECT_EQ(Utf8(language.GetText(u"ok")), "Fine");
    // The second row takes the place of the first as a whole. Its empty cells count, so "OKs" and
    // "Press" are gone and are not merged in.
    EXPECT_EQ(Utf8(language.GetTextEntry(u"ok").textualplural), "");
    EXPECT_EQ(Utf8(language.GetTextEntry(u"ok").hint), "");
}

TEST_F(LanguageImplTest, FirstTextFolderWins)
{
    const WString addon =
        TextFolder("addon", std::u16string(kTextHeader) + u"gui\tok\tAdd-on OK\r\n");
    const WString base =
        TextFolder("base", std::u16string(kTextHeader) + u"gui\tok\tBase OK\r\n"
                                                         u"gui\tcancel\tCancel\r\n");
    LanguageImpl language;
    // The folder listed first wins for a label both have, and later ones only add what is missing.
    // Within one file it is the other way round: there the later row wins.
    ASSERT_TRUE(language.Load(u"English", {addon, base}, false));
    ASSERT_TRUE(language.SelectFolder(u"gui"));
    EXPECT_EQ(Utf8(language.GetText(u"ok")), "Add-on OK");
    EXPECT_EQ(Utf8(language.GetText(u"cancel")), "Cancel");
}

TEST_F(LanguageImplTest, MissingColumnsReadTheFirstColumnExceptScope)
{
    // Columns are found by name in any case and order. Label is the first column here, so the
    // absent hint and plural both read "title", while an absent scope stays empty. The lines end
    // in a bare "\n", which is accepted too.
    const WString base = TextFolder("base", u"Label\tFOLDER\tTextual\n"
                                            u"title\tgui\tPark\n");
    LanguageImpl language;
    ASSERT_TRUE(language.Load(u"English", {base}, false));
    ASSERT_TRUE(language.SelectFolder(u"gui"));
    const TextEntry& entry = language.GetTextEntry(u"TITLE");
    EXPECT_EQ(Utf8(entry.textual), "Park");
    EXPECT_EQ(Utf8(entry.hint), "title");
    EXPECT_EQ(Utf8(entry.textualplural), "title");
    EXPECT_EQ(Utf8(entry.scope), "");
}

TEST_F(LanguageImplTest, MissingTextsAnswerTheLabelOrItsDecoratedForm)
{
    const WString base = TextFolder("base", std::u16string(kTextHeader) + u"gui\tok\tOK\r\n"
                                                                          u"error\tx\tX\r\n");
    struct Case
    {
        bool showMissing;
        const char* text;
    };
    // With showMissing on, the answer names the folder in small letters and the label as it was
    // asked. HasText and GetTextEntry do not take part in this: they report no text and an empty
    // entry either way.
    for (const Case& c : {Case{false, "Foo"}, Case{true, "[gui/Foo]"}})
    {
        LanguageImpl language;
        ASSERT_TRUE(language.Load(u"English", {base}, c.showMissing));
        ASSERT_TRUE(language.SelectFolder(u"GUI"));
        EXPECT_EQ(Utf8(language.GetText(u"Foo")), c.text);
        EXPECT_FALSE(language.HasText(u"Foo"));
        EXPECT_EQ(Utf8(language.GetTextEntry(u"Foo").textual), "");
    }
}

TEST_F(LanguageImplTest, SelectingAMissingFolderKeepsThePreviousTexts)
{
    const WString base = TextFolder("base", std::u16string(kTextHeader) + u"gui\tok\tOK\r\n");
    LanguageImpl language;
    ASSERT_TRUE(language.Load(u"English", {base}, true));
    ASSERT_TRUE(language.SelectFolder(u"gui"));
    EXPECT_FALSE(language.SelectFolder(u"Nowhere"));
    // The name changes although the selection failed, while the texts still come from gui. A
    // missing label is therefore reported under "nowhere", the folder that was asked for.
    EXPECT_EQ(Utf8(language.GetCurrentFolderName()), "nowhere");
    EXPECT_EQ(Utf8(language.GetText(u"ok")), "OK");
    EXPECT_EQ(Utf8(language.GetText(u"Foo")), "[nowhere/Foo]");
}

TEST_F(LanguageImplTest, AnswersNothingBeforeALoadAndASelection)
{
    const WString base = TextFolder("base", std::u16string(kTextHeader) + u"gui\tok\tOK\r\n");
    LanguageImpl language;
    EXPECT_EQ(Utf8(language.GetText(u"ok")), "");
    EXPECT_FALSE(language.HasText(u"ok"));
    ASSERT_TRUE(language.Load(u"English", {base}, true));
    // Without a selected folder even a loaded database answers an empty text, for a label that
    // exists and with showMissing on.
    EXPECT_EQ(Utf8(language.GetText(u"ok")), "");
    EXPECT_FALSE(language.HasText(u"ok"));
}

TEST_F(LanguageImplTest, LoadFailsWhenNoFileIsRead)
{
    const WString base = TextFolder("base", std::u16string(kTextHeader) + u"gui\tok\tOK\r\n");
    const WString unsigned_ =
        TextFolder("nobom", std::u16string(kTextHeader) + u"gui\tno\tNo\r\n", false);
    LanguageImpl language;
    ASSERT_TRUE(language.Load(u"English", {base}, false));
    ASSERT_TRUE(language.SelectFolder(u"gui"));

    // A failed load does not bring back the old texts: gui could be selected before and cannot be
    // now.
    EXPECT_FALSE(language.Load(u"English", {}, false));
    EXPECT_FALSE(language.SelectFolder(u"gui"));
    EXPECT_FALSE(language.IsLoaded());

    // Neither folder gives a readable file, one for lack of the signature and one because it does
    // not exist.
    EXPECT_FALSE(language.Load(u"English", {unsigned_, m_root.Wide("absent")}, false));
    EXPECT_FALSE(language.SelectFolder(u"gui"));

    // A file without the signature is skipped, and said once, while the others are read.
    CapturedLog log;
    EXPECT_TRUE(language.Load(u"English", {unsigned_, base}, false));
    ASSERT_TRUE(language.SelectFolder(u"gui"));
    EXPECT_TRUE(language.HasText(u"ok"));
    EXPECT_FALSE(language.HasText(u"no"));
    ASSERT_EQ(log.console.size(), 1u);
    EXPECT_NE(log.console[0].find("nobom"), std::string::npos) << log.console[0];
    EXPECT_NE(log.console[0].find("English.txt\" is refused: it does not start with the UTF-16 "
                                  "signature FF FE"),
              std::string::npos)
        << log.console[0];
}

TEST_F(LanguageImplTest, LanguageNameCannotLeadOutOfTheTextFolder)
{
    // The file really exists where the name leads from "other", so the load has to fail because of
    // the name and not for want of a file.
    TextFolder("base", std::u16string(kTextHeader) + u"gui\tok\tOK\r\n");
    coretest::EntrySink console;
    ERRORLOG().SetConsoleListener(console.Listener());
    // Keeps the expected message out of the test output; the listener still receives it.
    testing::internal::CaptureStderr();
    LanguageImpl language;
    EXPECT_FALSE(language.Load(u"..\\base\\English", {m_root.Wide("other")}, false));
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(console.entries.size(), 1u);
    EXPECT_NE(console.entries[0].find("..\\base\\English"), std::string::npos)
        << console.entries[0];
}

TEST_F(LanguageImplTest, AccessorMakesOneSharedDatabase)
{
    EXPECT_EQ(&LANGUAGE(), &LANGUAGE());
    // The shared database starts empty: making it does not load a language.
    EXPECT_FALSE(LANGUAGE().IsLoaded());
}
} // namespace
