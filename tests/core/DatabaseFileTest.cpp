#include "core/files/DatabaseFile.h"

#include "CoreTestFiles.h"
#include "core/ErrorImpl.h"
#include "core/files/ReadUnicodeTextFile.h"
#include "platform/win32/Utf.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using coretest::Utf16File;
using coretest::WriteBytes;
using Rows = std::vector<std::vector<std::string>>;

using coretest::Utf8List;
// The table row by row, as the cells of every column at that row.
Rows RowsOf(const DatabaseFile& table)
{
    Rows rows(table.GetRowCount());
    for (size_t row = 0; row < rows.size(); ++row)
    {
        for (size_t column = 0; column < table.GetColumns().size(); ++column)
        {
            rows[row].push_back(platform::Utf16ToUtf8(table.GetCell(column, row)));
        }
    }
    return rows;
}

struct TableCase
{
    const char* name;
    std::u16string text;
    std::u16string separator;
    std::vector<std::string> columns;
    Rows rows;
};

TEST(DatabaseFile, SplitsTextIntoColumnsAndRows)
{
    const std::vector<TableCase> cases = {
        {"trailing separator adds no column; short row is padded",
         u"type|Parent|\r\nbutton\r\n",
         u"|",
         {"type", "Parent"},
         {{"button", ""}}},
        {"cells beyond the last column are ignored",
         u"a|b\nx|y|z\n",
         u"|",
         {"a", "b"},
         {{"x", "y"}}},
        {"a line of only CR is empty and skipped", u"a\n\r\nx\r\n", u"|", {"a"}, {{"x"}}},
        {"CR cuts the rest of its line", u"a|b\rjunk\nx\ry|z\n", u"|", {"a", "b"}, {{"x", ""}}},
        {"quotes vanish and do not group",
         u"\"a|b\"|c\n\"x|y\"\n",
         u"|",
         {"a", "b", "c"},
         {{"x", "y", ""}}},
        {"empty lines are skipped", u"a\n\n\nx\n\ny", u"|", {"a"}, {{"x"}, {"y"}}},
        {"leading and doubled separators make empty cells",
         u"a|b|c\n|y|\nx||z\n",
         u"|",
         {"a", "b", "c"},
         {{"", "y", ""}, {"x", "", "z"}}},
        {"text ends at the first NUL", std::u16string(u"a\nx\n\0y\n", 7), u"|", {"a"}, {{"x"}}},
        {"header without cells gives no columns and skips every row", u"\nx|y\n", u"|", {}, {}},
        {"tab separates texts",
         u"folder\tlabel\ttextual\nerror\tkey\tA|B\n",
         u"\t",
         {"folder", "label", "textual"},
         {{"error", "key", "A|B"}}},
        {"no rows", u"a|b", u"|", {"a", "b"}, {}},
    };
    for (const TableCase& c : cases)
    {
        DatabaseFile table(c.separator);
        EXPECT_TRUE(table.LoadText(WString(c.text))) << c.name;
        EXPECT_TRUE(table.IsLoaded()) << c.name;
        EXPECT_EQ(Utf8List(table.GetColumns()), c.columns) << c.name;
        EXPECT_EQ(RowsOf(table), c.rows) << c.name;
    }
}

// A refused file is one console line with its name and the reason; a missing file is none.
TEST(DatabaseFile, ReadsOnlyFilesWithTheSignature)
{
    TempFolder folder;
    struct FileCase
    {
        const char* name;
        std::string bytes;
        const char* refusal;
    };
    const char* const noSignature =
        "Text file \"@\" is refused: it does not start with the UTF-16 signature FF FE";
    const std::vector<FileCase> cases = {
        {"with signature", Utf16File(u"a|b\r\n1|2\r\n"), ""},
        {"odd last byte ignored", Utf16File(u"a|b\r\n1|2\r\n") + "\x41", ""},
        {"without signature", Utf16File(u"a|b\r\n1|2\r\n", false), noSignature},
        {"signature only", "\xFF\xFE", "Table \"@\" is refused: it holds no text"},
        {"big-endian signature", "\xFE\xFF", noSignature},
        {"one byte", "\xFF", noSignature},
        {"empty", "", noSignature},
    };
    for (const FileCase& c : cases)
    {
        WriteBytes(folder.Host("table.txt"), c.bytes);
        CapturedLog log;
        const DatabaseFile table(platform::Utf8ToUtf16(folder.Host("table.txt").string()), u"|");
        const bool loaded = *c.refusal == '\0';
        EXPECT_EQ(table.IsLoaded(), loaded) << c.name;
        EXPECT_EQ(RowsOf(table), (loaded ? Rows{{"1", "2"}} : Rows{})) << c.name;
        EXPECT_EQ(log.console, coretest::EntriesFor(c.refusal, folder.Host("table.txt"))) << c.name;
        if (!loaded)
        {
            EXPECT_TRUE(table.GetColumns().empty()) << c.name;
        }
    }
    CapturedLog log;
    const DatabaseFile missing(folder.Wide("missing.txt"), u"|");
    EXPECT_FALSE(missing.IsLoaded());
    EXPECT_TRUE(log.console.empty());
}

TEST(DatabaseFile, ReadUnicodeTextFileDecodesLittleEndianUnits)
{
    TempFolder folder;
    WriteBytes(folder.Host("t.txt"), std::string("\xFF\xFE\xAC\x20\x41\x00\x00\xD8\x00\xDC", 10));
    EXPECT_EQ(ReadUnicodeTextFile(folder.Wide("t.txt")), WString(u"\u20ACA\U00010000"));
}

TEST(DatabaseFile, ReadUnicodeTextFileRefusesAFileOverItsLimit)
{
    TempFolder folder;
    coretest::WriteEmptyFile(folder.Host("big.txt"), kMaxUnicodeTextFileBytes + 1);
    CapturedLog log;
    EXPECT_FALSE(ReadUnicodeTextFile(platform::Utf8ToUtf16(folder.Host("big.txt").string())));
    EXPECT_FALSE(ReadUnicodeTextFile(folder.Wide("missing.txt")));
    EXPECT_EQ(coretest::EntriesFor("Text file \"@\" cannot be read (larger than the size limit)",
                                   folder.Host("big.txt")),
              log.console);
}

TEST(DatabaseFile, FindColumnIsExact)
{
    DatabaseFile table(u"|");
    ASSERT_TRUE(table.LoadText(u"type|Parent|type\n"));
    uint16_t index = 99;
    EXPECT_TRUE(table.FindColumn(u"Parent", index));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(table.FindColumn(u"type", index));
    EXPECT_EQ(index, 0);
    index = 99;
    EXPECT_FALSE(table.FindColumn(u"parent", index));
    EXPECT_EQ(index, 99);
}

TEST(DatabaseFile, OutOfRangeCellsReadEmpty)
{
    DatabaseFile table(u"|");
    ASSERT_TRUE(table.LoadText(u"a\nx\n"));
    EXPECT_TRUE(table.GetCell(5, 0).empty());
    EXPECT_TRUE(table.GetCell(0, 5).empty());
    EXPECT_TRUE(table.GetColumnCells(5).empty());
}

TEST(DatabaseFile, NextCellTakesOneCellOffTheFront)
{
    std::u16string_view line = u"|ab|c";
    WString cell = u"stale";
    ASSERT_TRUE(DatabaseFile::NextCell(line, cell, u"|"));
    EXPECT_TRUE(cell.empty());
    ASSERT_TRUE(DatabaseFile::NextCell(line, cell, u"|"));
    EXPECT_EQ(cell, WString(u"ab"));
    ASSERT_TRUE(DatabaseFile::NextCell(line, cell, u"|"));
    EXPECT_EQ(cell, WString(u"c"));
    EXPECT_TRUE(line.empty());
    EXPECT_FALSE(DatabaseFile::NextCell(line, cell, u"|"));
    EXPECT_TRUE(cell.empty());
}

TEST(DatabaseFile, RefusesATableOfMoreCellsThanTheLimit)
{
    // A header of many columns followed by many one-character rows would cost a
    // full row of cells for every two bytes of input.
    const size_t columns = 0x8000;
    const size_t rows = DatabaseFile::kMaxCells / columns + 1;
    std::u16string text(columns - 1, u'|');
    text += u'h';
    for (size_t row = 0; row < rows; ++row)
    {
        text += u"\nx";
    }
    coretest::EntrySink console;
    ERRORLOG().SetConsoleListener(console.Listener());
    testing::internal::CaptureStderr();
    DatabaseFile table(u"|");
    EXPECT_FALSE(table.LoadText(WString(text)));
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(console.entries.size(), 1u);
    EXPECT_NE(console.entries[0].find("refused"), std::string::npos) << console.entries[0];
    EXPECT_FALSE(table.IsLoaded());
    EXPECT_TRUE(table.GetColumns().empty());
    EXPECT_EQ(table.GetRowCount(), 0u);
    Singleton<ErrorImpl>::Destroy();
}
} // namespace
