/*
 * Checks how a table of QuestParameter entries moves values between an XML document and plain
 * variables, and how failures reach the error log. Fields supplies the sample table: ReadAll goes
 * through it in order and stops at the first missing required tag, while WriteAll writes the
 * entries marked as saved. The last tests cover SaveQuestTag and QuestSourceLog, which record the
 * file and line of their caller.
 */
#include "quest/QuestParameter.h"
#include "core/xml/XMLDocument.h"
#include "quest/QuestSaveTag.h"
#include "quest/QuestSourceLog.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

namespace {
// The members of a made-up objective and its table, as an objective lists them.
struct Fields
{
    String name = "unset";
    WString folder = u"unset";
    bool once = true;
    uint32_t ticks = 1;
    int64_t start = 0;
    uint32_t requiredLine = 0;

    // The entries point at the members of this object, so it has to outlive the table. The SavedIf
    // conditions are worked out while the table is built, so members must have their final values
    // before the call: with ticks = 5 the tag is marked for saving, with the default 1 it is not.
    QuestParameters Table()
    {
        // Has to stay directly above the line with the Required entry, since the log is expected
        // to name that line.
        requiredLine = __LINE__ + 1;
        return {QuestParameter::Required("name", &name, "Could not load name").Saved(nullptr),
                QuestParameter::Optional("folder", &folder).SavedIf(!folder.empty(), nullptr),
                QuestParameter::Optional("once", &once).SavedIf(!once, nullptr),
                QuestParameter::Optional("ticks", &ticks).SavedIf(ticks >= 2, nullptr),
                QuestParameter::SaveOnly("start", &start).Saved(nullptr)};
    }
};
} // namespace

TEST(QuestParameter, ReadsEachKindAndKeepsWhatTheFileLeavesOut)
{
    XMLDocument xml;
    // The tags carry a type suffix that the table's names leave out, ticks is missing on purpose,
    // and %20 stands for a space in the text.
    ASSERT_TRUE(xml.OpenFromMemory("<name.st>gate</name.st>\n<folder.st>park%20one</folder.st>\n"
                                   "<once.b>0</once.b>\n<start.ll>99</start.ll>\n",
                                   u"table.xml"));
    Fields fields;
    EXPECT_TRUE(QuestParameter::ReadAll(xml, fields.Table()));
    EXPECT_EQ(fields.name, "gate");
    // A wide member reads the narrow text of the file.
    EXPECT_EQ(fields.folder, u"park one");
    EXPECT_FALSE(fields.once);
    EXPECT_EQ(fields.ticks, 1u);
    // Save-only tags are never read back.
    EXPECT_EQ(fields.start, 0);
}

TEST(QuestParameter, AMissingRequiredTagStopsTheReadWithItsMessageAtTheTableLine)
{
    CapturedLog log;
    XMLDocument xml;
    ASSERT_TRUE(xml.OpenFromMemory("<folder.st>later</folder.st>\n", u"table.xml"));
    Fields fields;
    EXPECT_FALSE(QuestParameter::ReadAll(xml, fields.Table()));
    // The reader names the missing tag, then the table gives its own message.
    EXPECT_EQ(log.console,
              (std::vector<std::string>{"xml-tag name not found", "Could not load name"}));
    EXPECT_EQ(log.consoleLines.back(), fields.requiredLine);
    EXPECT_EQ(ERRORLOG().m_currentFile, u"Source\\QuestParameterTest");
    // The tags after the missing one are not read.
    EXPECT_EQ(fields.folder, u"unset");

    // A required tag without a message adds none of its own.
    log.Clear();
    String value;
    EXPECT_FALSE(QuestParameter::ReadAll(xml, {{QuestParameter::Required("x", &value, nullptr)}}));
    EXPECT_EQ(log.console, std::vector<std::string>{"xml-tag x not found"});
}

TEST(QuestParameter, WritesOnlyTheMarkedTagsAndReadsThemBack)
{
    Fields fields;
    fields.name = "gate";
    // The default "unset" is not empty and would be written; once keeps its default true, which
    // its condition also leaves out.
    fields.folder.clear();
    fields.ticks = 5;
    fields.start = 42;
    XMLDocument saved;
    ASSERT_TRUE(QuestParameter::WriteAll(saved, fields.Table()));
    String text;
    bool once = false;
    int64_t start = 0;
    EXPECT_FALSE(saved.GetParameter(true, "folder", text));
    EXPECT_FALSE(saved.GetParameter(true, "once", once));
    // The table never reads a save-only entry, so the document is asked directly.
    EXPECT_TRUE(saved.GetParameter(true, "start", start));
    EXPECT_EQ(start, 42);

    XMLDocument reread;
    ASSERT_TRUE(reread.OpenFromMemory(saved.GetTree().WriteText(), u"saved.xml"));
    Fields again;
    EXPECT_TRUE(QuestParameter::ReadAll(reread, again.Table()));
    EXPECT_EQ(again.name, "gate");
    EXPECT_EQ(again.ticks, 5u);
    EXPECT_EQ(again.folder, u"unset");
}

TEST(QuestParameter, AListIsWrittenWithItsSizeAndReadBack)
{
    // The empty list shows that a size of zero still counts as a present required tag and not as a
    // missing one.
    for (const StringList& list : {StringList{"rides", "animals"}, StringList{}})
    {
        StringList written = list;
        XMLDocument saved;
        ASSERT_TRUE(QuestParameter::WriteAll(
            saved, {{QuestParameter::Required("list", &written, nullptr).Saved(nullptr)}}));
        XMLDocument reread;
        ASSERT_TRUE(reread.OpenFromMemory(saved.GetTree().WriteText(), u"saved.xml"));
        // The old entry must vanish: reading replaces the list and does not append, even when the
        // saved list is empty.
        StringList read{"stale"};
        EXPECT_TRUE(
            QuestParameter::ReadAll(reread, {{QuestParameter::Required("list", &read, nullptr)}}));
        EXPECT_EQ(read, list);
    }
}

TEST(QuestSaveTag, WritesTheTagOrLogsTheMessageAtTheCallersLine)
{
    CapturedLog log;
    XMLDocument xml;
    EXPECT_TRUE(SaveQuestTag(xml, "count", uint32_t{7}, "Could not save count"));
    uint32_t count = 0;
    EXPECT_TRUE(xml.GetParameter(true, "count", count));
    EXPECT_EQ(count, 7u);
    EXPECT_TRUE(log.console.empty());

    // A value the document has no type for cannot be written.
    struct Unsupported
    {
    };
    // The call must stay on the very next line, or the expected line number is off.
    const uint32_t line = __LINE__ + 1;
    EXPECT_FALSE(SaveQuestTag(xml, "odd", Unsupported{}, "Could not save odd"));
    EXPECT_EQ(log.console, std::vector<std::string>{"Could not save odd"});
    EXPECT_EQ(log.consoleLines, std::vector<unsigned>{line});
    EXPECT_EQ(ERRORLOG().m_currentFile, u"Source\\QuestParameterTest");
}

TEST(QuestSourceLog, NamesTheCallersFileAndLine)
{
    const uint32_t line = __LINE__ + 1;
    QuestSourceLog();
    EXPECT_EQ(ERRORLOG().m_currentFile, u"Source\\QuestParameterTest");
    EXPECT_EQ(ERRORLOG().m_currentLine, line);
}
