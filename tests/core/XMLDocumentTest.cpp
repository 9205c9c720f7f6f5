/*
 * Round-trips documents through real files: a test writes a document or raw text into a temporary
 * folder, opens it in one of the modes kRead, kCreate, kUpdate or kStream, and compares values,
 * file bytes and log entries. The tests share a fixture holding the folder and the captured log,
 * so messages add up within a test until it clears them. Writing tests depend on Close or the
 * destructor to bring the text to the target, and reading tests must enter a level with OpenTag
 * before asking for its parameters. The expected texts pin the file format exactly: type suffixes
 * on names, one space of indent per level, and hex for vectors.
 */
#include "core/xml/XMLDocument.h"
#include "CoreTestFiles.h"
#include "core/StringConvert.h"
#include "core/files/Compression.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

namespace {
// GoogleTest builds a new fixture object for each test, so no file or log entry carries over.
// Documents local to a test body are destroyed before these members, so whatever their destructors
// write or log still finds the folder and the log alive.
class XMLDocumentFiles : public ::testing::Test
{
protected:
    WString PathOf(const char* name) const { return NarrowToWide((folder.Path() / name).string()); }

    // Binary mode keeps line ends as they were written. A file that cannot be opened reads as an
    // empty string, so checks on absence use Exists instead.
    std::string Read(const char* name) const
    {
        std::ifstream in(folder.Path() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    void WriteFile(const char* name, std::string_view content) const
    {
        folder.Write(name, content);
    }

    bool Exists(const char* name) const { return std::filesystem::exists(folder.Path() / name); }

    CapturedLog log;
    TempFolder folder;
};

// One value of every type, vectors of every type that has a vector form,
// nested levels and an empty level, with the names of each level in ascending order.
void WriteEveryType(XMLDocument& doc)
{
    // The ascending order matters because a stream writes elements as the calls come while a tree
    // sorts them by name. Out of order, the two files could not be compared byte for byte.
    doc.OpenTag("a_values");
    doc.Parameter("b", true);
    doc.Parameter("c", int8_t(-100));
    doc.Parameter("d", 3.14159265);
    doc.Parameter("f", 0.25f);
    doc.Parameter("i", XMLInt{-12});
    doc.Parameter("l", int32_t(-70000));
    // The smallest value has a magnitude one greater than the largest int64_t, so a reader that
    // parsed the digits as int64_t and then negated them would overflow here.
    doc.Parameter("ll", std::numeric_limits<int64_t>::min());
    doc.Parameter("s", int16_t(-2));
    // The spaces, angle brackets and tab would be confused with markup or layout if they were
    // written raw, so they exercise the escaping.
    doc.Parameter("st", String("park entrance <1>\tx"));
    doc.Parameter("uc", uint8_t(200));
    doc.Parameter("ui", XMLUInt{4000000000u});
    doc.Parameter("ul", uint32_t(4294967295u));
    doc.Parameter("ull", std::numeric_limits<uint64_t>::max());
    doc.Parameter("us", uint16_t(65535));
    doc.Parameter("wst", WString(u"Ab\u20ac<>"));
    doc.CloseTag();
    doc.OpenTag("b_empty");
    doc.CloseTag();
    doc.OpenTag("c_vectors");
    // A vector has no closing call. The next OpenVector or OpenTag, or the CloseTag of the level,
    // ends it, and AddElement goes to the vector opened last.
    doc.OpenVector<bool>("b");
    for (bool v : {true, false, true})
    {
        doc.AddElement(v);
    }
    doc.OpenVector<int8_t>("c");
    doc.AddElement(int8_t(-1));
    doc.OpenVector<double>("d");
    doc.AddElement(3.14159265358979);
    doc.OpenVector<float>("f");
    doc.AddElement(1.0f);
    doc.OpenVector<XMLInt>("i");
    doc.AddElement(XMLInt{-3});
    doc.OpenVector<int32_t>("l");
    doc.AddElement(int32_t(1));
    doc.AddElement(int32_t(256));
    doc.OpenVector<int64_t>("ll");
    doc.AddElement(int64_t(-2));
    doc.OpenVector<int16_t>("s");
    doc.AddElement(int16_t(-2));
    doc.OpenVector<uint8_t>("uc");
    doc.AddElement(uint8_t(255));
    doc.OpenVector<XMLUInt>("ui");
    doc.AddElement(XMLUInt{7});
    // Left without elements, so that an empty vector is shown to survive the round trip as a
    // present entry, unlike an empty level.
    doc.OpenVector<uint32_t>("ul");
    doc.OpenVector<uint64_t>("ull");
    doc.AddElement(uint64_t(1) << 40);
    doc.OpenVector<uint16_t>("us");
    doc.AddElement(uint16_t(0xabcd));
    doc.OpenTag("z_nested");
    doc.Parameter("deep", int32_t(5));
    doc.CloseTag();
    doc.CloseTag();
}

// Asks with the quiet flag off, so a missing name fails the expectation and also leaves a log
// entry. The test carries on with a value-initialised result such as 0 or an empty string.
template <typename T> T Get(XMLDocument& doc, const char* name)
{
    T value{};
    EXPECT_TRUE(doc.GetParameter(false, name, value)) << name;
    return value;
}

// Opening makes the vector current, and the copy stays valid when the next one is opened. The null
// check is needed because EXPECT_TRUE does not stop the function after a failed open.
template <typename T> std::vector<T> GetVector(XMLDocument& doc, const char* name)
{
    EXPECT_TRUE(doc.OpenVector<T>(name)) << name;
    const std::vector<T>* values = doc.CurrentVector<T>();
    return values ? *values : std::vector<T>();
}
} // namespace

TEST_F(XMLDocumentFiles, StreamAndTreeWriteTheSameTextAndEveryTypeReadsBack)
{
    // The same calls go through both writers, and the tree file then serves as the source for
    // reading back.
    XMLDocument stream;
    ASSERT_TRUE(stream.Open(PathOf("stream.xml"), XMLDocument::kStream));
    WriteEveryType(stream);
    ASSERT_TRUE(stream.Close());
    XMLDocument tree;
    ASSERT_TRUE(tree.Open(PathOf("tree.xml"), XMLDocument::kCreate));
    WriteEveryType(tree);
    ASSERT_TRUE(tree.Close());

    const std::string text = Read("tree.xml");
    EXPECT_EQ(Read("stream.xml"), text);
    // Escapes are a percent sign and two lower-case hex digits of the byte: the space 0x20 becomes
    // %20, "<" becomes %3c and the tab becomes %09.
    EXPECT_NE(text.find("<st.st>park%20entrance%20%3c1%3e%09x</st.st>"), std::string::npos);
    // Elements are their bytes in little-endian order without separators: 1 gives 01000000 and
    // 256, which is 0x100, gives 00010000.
    EXPECT_NE(text.find("<l.vl>0100000000010000</l.vl>"), std::string::npos);
    EXPECT_NE(text.find("<b.vb>010001</b.vb>"), std::string::npos);
    // The writers do keep an empty level, as an opening and a closing line. It is dropped on
    // loading, which the quiet OpenTag further down checks.
    EXPECT_NE(text.find("\n<b_empty>\n</b_empty>\n"), std::string::npos);

    XMLDocument doc;
    ASSERT_TRUE(doc.Open(PathOf("tree.xml"), XMLDocument::kRead));
    ASSERT_TRUE(doc.OpenTag("a_values"));
    EXPECT_EQ(Get<bool>(doc, "b"), true);
    EXPECT_EQ(Get<int8_t>(doc, "c"), -100);
    EXPECT_EQ(Get<double>(doc, "d"), 3.14159265);
    EXPECT_EQ(Get<float>(doc, "f"), 0.25f);
    EXPECT_EQ(Get<XMLInt>(doc, "i"), XMLInt{-12});
    EXPECT_EQ(Get<int32_t>(doc, "l"), -70000);
    EXPECT_EQ(Get<int64_t>(doc, "ll"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(Get<int16_t>(doc, "s"), -2);
    EXPECT_EQ(Get<String>(doc, "st"), String("park entrance <1>\tx"));
    EXPECT_EQ(Get<uint8_t>(doc, "uc"), 200);
    EXPECT_EQ(Get<XMLUInt>(doc, "ui"), XMLUInt{4000000000u});
    EXPECT_EQ(Get<uint32_t>(doc, "ul"), 4294967295u);
    EXPECT_EQ(Get<uint64_t>(doc, "ull"), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(Get<uint16_t>(doc, "us"), 65535);
    EXPECT_EQ(Get<WString>(doc, "wst"), WString(u"Ab\u20ac<>")) << "wide strings keep their case";
    doc.CloseTag();
    // The second argument suppresses the not-found entry. Without it the closing check on an empty
    // log would fail.
    EXPECT_FALSE(doc.OpenTag("b_empty", true)) << "an empty level is dropped";
    ASSERT_TRUE(doc.OpenTag("c_vectors"));
    EXPECT_EQ(GetVector<bool>(doc, "b"), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(GetVector<int8_t>(doc, "c"), std::vector<int8_t>{-1});
    EXPECT_EQ(GetVector<double>(doc, "d"), std::vector<double>{3.14159265358979});
    EXPECT_EQ(GetVector<float>(doc, "f"), std::vector<float>{1.0f});
    EXPECT_EQ(GetVector<XMLInt>(doc, "i"), std::vector<XMLInt>{XMLInt{-3}});
    EXPECT_EQ(GetVector<int32_t>(doc, "l"), (std::vector<int32_t>{1, 256}));
    EXPECT_EQ(GetVector<int64_t>(doc, "ll"), std::vector<int64_t>{-2});
    EXPECT_EQ(GetVector<int16_t>(doc, "s"), std::vector<int16_t>{-2});
    EXPECT_EQ(GetVector<uint8_t>(doc, "uc"), std::vector<uint8_t>{255});
    EXPECT_EQ(GetVector<XMLUInt>(doc, "ui"), std::vector<XMLUInt>{XMLUInt{7}});
    EXPECT_EQ(GetVector<uint32_t>(doc, "ul"), std::vector<uint32_t>{});
    EXPECT_EQ(GetVector<uint64_t>(doc, "ull"), std::vector<uint64_t>{uint64_t(1) << 40});
    // 0xabcd sets the top bit and has two different bytes, so a sign or byte order mistake would
    // change it.
    EXPECT_EQ(GetVector<uint16_t>(doc, "us"), std::vector<uint16_t>{0xabcd});
    ASSERT_TRUE(doc.OpenTag("z_nested"));
    EXPECT_EQ(Get<int32_t>(doc, "deep"), 5);
    EXPECT_TRUE(log.console.empty());
}

// The calls come as zeta, mid, alpha and the file lists alpha, mid, zeta: levels and values are
// sorted together by name. The wide "A" is the unit 0x0041, low byte first, hence 4100.
TEST_F(XMLDocumentFiles, TreeSaveListsSiblingsInNameOrder)
{
    XMLDocument doc;
    ASSERT_TRUE(doc.Open(PathOf("order.xml"), XMLDocument::kCreate));
    doc.Parameter("zeta", int32_t(1));
    doc.OpenTag("mid");
    doc.CloseTag();
    doc.Parameter("alpha", WString(u"A"));
    ASSERT_TRUE(doc.Close());
    EXPECT_EQ(Read("order.xml"),
              "<alpha.wst>4100</alpha.wst>\n<mid>\n</mid>\n<zeta.l>1</zeta.l>\n");
}

TEST_F(XMLDocumentFiles, LoadingLowerCasesTagsAndNarrowValues)
{
    // Mixes cases between an opening and its closing tag, uses CRLF line ends and puts loose text
    // before an element. All of that must load without a fault.
    WriteFile("upper.xml",
              "<Game>\r\n\tnoise <Name.ST>Bob</Name.ST>\r\n <Wide.WST>4100</Wide.WST>\r\n"
              "</GAME>\r\n");
    XMLDocument doc;
    ASSERT_TRUE(doc.Open(PathOf("upper.xml"), XMLDocument::kRead));
    ASSERT_TRUE(doc.OpenTag("game"));
    // The narrow value is lowered along with the tags, so "Bob" comes back as "bob". Code that
    // reads names or labels from a file cannot rely on their case.
    EXPECT_EQ(Get<String>(doc, "name"), String("bob"));
    EXPECT_EQ(Get<WString>(doc, "wide"), WString(u"A"));
}

TEST_F(XMLDocumentFiles, CompressedTextIsLowerCasedToo)
{
    std::string text = "<Park>\n";
    // Two hundred items make the text long enough to pack. A very short one is not packed, as the
    // test of compressed documents shows.
    for (int i = 0; i < 200; ++i)
    {
        text += " <Item" + std::to_string(i) + ".L>" + std::to_string(i) + "</ITEM" +
                std::to_string(i) + ".l>\n";
    }
    text += " <Owner.st>Bob</Owner.ST>\n</PARK>\n";
    Compression packer;
    ASSERT_TRUE(packer.Compress(text.data(), text.size()));
    // The prefix in front of the packed bytes marks a compressed file, not the extension: other
    // tests put such bytes into files named .xml.
    WriteFile("upper.comp",
              std::string(Compression::kPrefix, Compression::kPrefixSize) +
                  std::string(reinterpret_cast<const char*>(packer.GetData()), packer.GetSize()));
    XMLDocument doc;
    ASSERT_TRUE(doc.Open(PathOf("upper.comp"), XMLDocument::kRead));
    ASSERT_TRUE(doc.OpenTag("park"));
    EXPECT_EQ(Get<int32_t>(doc, "item199"), 199);
    EXPECT_EQ(Get<String>(doc, "owner"), String("bob"));
}

TEST_F(XMLDocumentFiles, DamagedTextFailsWithTheFileAndLine)
{
    const struct
    {
        const char* name;
        const char* text;
        const char* message;
    } cases[] = {
        {"truncated", "<game>\n <a.l>1</a.l>\n <b.l>2",
         "Damaged XML at line 3 (text ends inside an element)"},
        {"unclosed", "<game>\n <a.l>1</a.l>\n",
         "Damaged XML at line 1 (text ends inside an element)"},
        {"cut tag", "<game>\n <a.l>1</a.l>\n</gam", "Damaged XML at line 3 (unfinished tag)"},
        {"mismatched", "<game>\n <a.l>1</a.l>\n</other>\n",
         "Damaged XML at line 3 (closing tag does not match)"},
        {"stray", "<a.l>1</a.l>\n</x>\n<b.l>2</b.l>\n",
         "Damaged XML at line 2 (stray closing tag)"},
    };
    for (const auto& c : cases)
    {
        WriteFile("damaged.xml", c.text);
        // The log belongs to the fixture and outlives one pass of the loop, so it is emptied for
        // the count of one below.
        log.console.clear();
        XMLDocument doc;
        EXPECT_FALSE(doc.Open(PathOf("damaged.xml"), XMLDocument::kRead)) << c.name;
        // In "truncated" both b.l and the game around it are left open, yet one entry is expected.
        // The assertion stops the test before the log is indexed when it is empty.
        ASSERT_EQ(log.console.size(), 1u) << c.name;
        const std::string expected =
            std::string(c.message) + " in \"" + (folder.Path() / "damaged.xml").string() + "\"";
        EXPECT_EQ(log.console[0], expected);
        EXPECT_EQ(doc.GetMode(), XMLDocument::kClosed);
        EXPECT_TRUE(doc.GetTree().Root().entries.empty()) << "the document stays closed and empty";
        // Closing a document whose open failed counts as success, because there is nothing to
        // write.
        EXPECT_TRUE(doc.Close());
    }
}

TEST_F(XMLDocumentFiles, DamagedFilesAreRefusedWithOneLogEntry)
{
    std::string text;
    for (int i = 0; i < 200; ++i)
    {
        text += "<item" + std::to_string(i) + ".l>" + std::to_string(i) + "</item" +
                std::to_string(i) + ".l>\n";
    }
    Compression packer;
    ASSERT_TRUE(packer.Compress(text.data(), text.size()));
    const std::string packed =
        "COMP" + std::string(reinterpret_cast<const char*>(packer.GetData()), packer.GetSize());
    std::string filter = packed;
    // Offset 4 is the first byte after the four of "COMP". Changing it is expected to be reported
    // as an unknown filter.
    filter[4] = 2;
    std::string statedSize = packed;
    // Bytes 10 to 13 hold the stated size, low byte first, so FF FF FF 7F reads as 0x7FFFFFFF or
    // 2147483647. The open must refuse that number rather than try to provide the memory.
    statedSize.replace(10, 4, "\xFF\xFF\xFF\x7F");
    // One byte past the limit is the smallest size that must be refused.
    coretest::WriteEmptyFile(folder.Path() / "oversized.xml", XML::kMaxFileSize + 1);
    // A folder under a file's name is treated like a missing file: the open fails and logs
    // nothing.
    std::filesystem::create_directory(folder.Path() / "folder.xml");

    // Files without bytes here are prepared above or missing. "@" in a message
    // stands for the file's path; an empty message means no entry at all.
    const struct
    {
        const char* file;
        std::optional<std::string> bytes;
        std::string message;
    } cases[] = {
        {"cut.xml", packed.substr(0, packed.size() / 2),
         "Compressed file \"@\" cannot be expanded (damaged stream)"},
        {"short.xml", packed.substr(0, 7),
         "Compressed file \"@\" cannot be expanded (header cut short)"},
        {"stated-size.xml", statedSize,
         "Compressed file \"@\" cannot be expanded (stated size too large)"},
        {"filter.xml", filter, "Compressed file \"@\" cannot be expanded (unknown filter)"},
        {"oversized.xml", std::nullopt,
         "XML file \"@\" cannot be read (larger than the size limit)"},
        {"missing.xml", std::nullopt, ""},
        {"folder.xml", std::nullopt, ""},
    };
    for (const auto& c : cases)
    {
        if (c.bytes)
        {
            WriteFile(c.file, *c.bytes);
        }
        XMLDocument doc;
        EXPECT_FALSE(doc.Open(PathOf(c.file), XMLDocument::kRead)) << c.file;
        EXPECT_TRUE(doc.GetTree().Root().entries.empty()) << c.file;
        // Compares the whole log, so a second entry for the same file fails as much as a wrong
        // text.
        EXPECT_EQ(coretest::EntriesFor(c.message, folder.Path() / c.file), log.console) << c.file;
        EXPECT_TRUE(log.errors.empty()) << c.file;
        log.Clear();
    }
    // The undamaged bytes open normally, which shows that the refusals above come from each change
    // and not from the way the test packs its text.
    WriteFile("sound.xml", packed);
    XMLDocument doc;
    ASSERT_TRUE(doc.Open(PathOf("sound.xml"), XMLDocument::kRead));
    EXPECT_EQ(Get<int32_t>(doc, "item199"), 199);
}

TEST_F(XMLDocumentFiles, TreeKeepsWhatWasParsedBeforeTheDamage)
{
    // Holds two faults, the stray closing tag at the start and the cut value at the end. Parsing
    // goes on after the first one, and only that one is logged.
    WriteFile("cut.xml", "</stray>\n<game>\n <a.l>1</a.l>\n <b.l>2");
    // Loads through XML directly because a document that fails to open empties its tree, as the
    // tests above expect. Here the partial result is what matters.
    XML tree;
    EXPECT_FALSE(tree.Load(PathOf("cut.xml")));
    EXPECT_EQ(log.console.size(), 1u) << "the first fault is logged";
    int32_t a = 0;
    // A null parent stands for the root, so this finds the top-level game and then the value read
    // before the cut.
    EXPECT_NE(tree.GetValue(tree.FindChild(nullptr, "game", false), a, "a", false), nullptr);
    EXPECT_EQ(a, 1);
}

// None of the 1000 levels is closed, so without a limit the fault would be that the text ends
// inside an element. The message about nesting proves that parsing stops earlier, and one entry
// proves that the open levels do not each report.
TEST_F(XMLDocumentFiles, DeepNestingIsRefused)
{
    std::string text;
    for (int i = 0; i < 1000; ++i)
    {
        text += "<t>\n";
    }
    WriteFile("deep.xml", text);
    XMLDocument doc;
    EXPECT_FALSE(doc.Open(PathOf("deep.xml"), XMLDocument::kRead));
    ASSERT_EQ(log.console.size(), 1u);
    EXPECT_NE(log.console[0].find("(nesting too deep)"), std::string::npos);
}

TEST_F(XMLDocumentFiles, TextEndingInsideNestedLevelsIsParsedOnce)
{
    // Twenty open levels, each with a value and a sibling level that is never closed: the
    // text ends inside all of them. Each level is read once; reading the remaining text
    // again at every open level would make about 2^20 levels.
    std::string text;
    for (int i = 0; i < 20; ++i)
    {
        text += "<c" + std::to_string(i) + ">\n <v.l>1</v.l>\n <s>\n  <w.l>2</w.l>\n </s>\n";
    }
    WriteFile("cut.xml", text);
    XML tree;
    EXPECT_FALSE(tree.Load(PathOf("cut.xml")));
    EXPECT_EQ(log.console.size(), 1u);
    // The lambda calls itself, which it can do through the named std::function it captures by
    // reference.
    std::function<size_t(const XMLLevel&)> countLevels = [&](const XMLLevel& level) {
        size_t count = 0;
        for (const auto& [name, entry] : level.entries)
        {
            // Yields null for an entry that holds a value, so v and w are not counted.
            if (const auto* child = std::get_if<std::unique_ptr<XMLLevel>>(&entry.data))
            {
                // One for the child plus all below it. The innermost c holds one s, so it adds 1 +
                // 1 = 2 to the level around it. Each further c adds two more, which makes 40 for
                // twenty.
                count += 1 + countLevels(**child);
            }
        }
        return count;
    };
    const size_t levels = countLevels(tree.Root());
    EXPECT_EQ(levels, 40u) << "each c level with its one s level";
}

TEST_F(XMLDocumentFiles, RepeatedContainerMergesUnknownTypesAreSkipped)
{
    // Three cases in one text: two levels named a whose values merge, a suffix "q" that is no
    // known type, and a level n that comes after a value n. None of them makes the load fail.
    WriteFile("merge.xml", "<a>\n <x.l>1</x.l>\n</a>\n<a>\n <y.l>2</y.l>\n <z.q>3</z.q>\n</a>\n"
                           "<n.l>4</n.l>\n<n>\n <w.l>5</w.l>\n</n>\n");
    XMLDocument doc;
    ASSERT_TRUE(doc.Open(PathOf("merge.xml"), XMLDocument::kRead));
    ASSERT_TRUE(doc.OpenTag("a"));
    EXPECT_EQ(Get<int32_t>(doc, "x"), 1);
    EXPECT_EQ(Get<int32_t>(doc, "y"), 2);
    int32_t z = 9;
    EXPECT_FALSE(doc.GetParameter(true, "z", z));
    doc.CloseTag();
    // The value came first and keeps the name, so the later level n and its w are not taken in.
    EXPECT_EQ(Get<int32_t>(doc, "n"), 4) << "a container cannot take a value's name";
}

TEST_F(XMLDocumentFiles, MissingNameIsLoggedUnlessQuiet)
{
    WriteFile("one.xml", "<v.l>1</v.l>\n<list.vl>01000000</list.vl>\n");
    XMLDocument doc;
    ASSERT_TRUE(doc.Open(PathOf("one.xml"), XMLDocument::kRead));
    // The start value 7 is a marker: a failed read must leave the caller's variable as it was,
    // which lets callers preset defaults.
    int32_t value = 7;
    EXPECT_FALSE(doc.GetParameter(true, "missing", value));
    EXPECT_TRUE(log.console.empty());
    EXPECT_FALSE(doc.GetParameter(false, "missing", value));
    EXPECT_EQ(log.console, std::vector<std::string>{"xml-tag missing not found"});
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(doc.OpenTag("nothere"));
    EXPECT_EQ(log.console.size(), 2u);

    // A wrong type fails silently.
    XMLInt asInt{3};
    // The suffix "l" belongs to int32_t and "i" to XMLInt. Nothing is converted between them, even
    // though the stored 1 would fit both.
    EXPECT_FALSE(doc.GetParameter(false, "v", asInt));
    EXPECT_EQ(asInt, XMLInt{3});
    EXPECT_FALSE(doc.GetParameter(false, "list", value)) << "a vector is no scalar";
    EXPECT_FALSE(doc.OpenVector<int32_t>("v")) << "a scalar is no vector";
    // The signed and unsigned types have elements of the same width, yet the suffixes "vl" and
    // "vul" still tell them apart.
    EXPECT_FALSE(doc.OpenVector<uint32_t>("list")) << "another element type";
    EXPECT_EQ(log.console.size(), 2u);
}

TEST_F(XMLDocumentFiles, RepeatedParametersInTreeAndStreamMode)
{
    XMLDocument doc;
    ASSERT_TRUE(doc.Open(PathOf("tree.xml"), XMLDocument::kCreate));
    doc.Parameter("same", int32_t(1));
    // In a tree a name has one entry, so a later call replaces the earlier value. Below, "other"
    // even changes its type, from "l" to "st".
    doc.Parameter("same", int32_t(2));
    doc.Parameter("other", int32_t(1));
    doc.Parameter("other", String("text"));
    ASSERT_TRUE(doc.Close());
    EXPECT_EQ(Read("tree.xml"), "<other.st>text</other.st>\n<same.l>2</same.l>\n");

    // A stream cannot take back what it has written, so both lines reach the file. On reading, the
    // later one wins, which gives 2 as in the tree.
    ASSERT_TRUE(doc.Open(PathOf("stream.xml"), XMLDocument::kStream));
    doc.Parameter("same", int32_t(1));
    doc.Parameter("same", int32_t(2));
    ASSERT_TRUE(doc.Close());
    EXPECT_EQ(Read("stream.xml"), "<same.l>1</same.l>\n<same.l>2</same.l>\n");
    ASSERT_TRUE(doc.Open(PathOf("stream.xml"), XMLDocument::kRead));
    EXPECT_EQ(Get<int32_t>(doc, "same"), 2);
}

TEST_F(XMLDocumentFiles, UpdateKeepsUntouchedEntries)
{
    WriteFile("update.xml",
              "<keep.l>1</keep.l>\n<list.vl>01000000</list.vl>\n<change.l>2</change.l>\n");
    XMLDocument doc;
    // Loads the old file into a tree first, and Close writes that whole tree back. Entries that no
    // call touches survive this way.
    ASSERT_TRUE(doc.Open(PathOf("update.xml"), XMLDocument::kUpdate));
    EXPECT_TRUE(doc.Parameter("change", int32_t(3)));
    // A vector already in the file is not opened for writing. The call fails with a not-found
    // entry, and the old element stays in the saved text.
    EXPECT_FALSE(doc.OpenVector<int32_t>("list"));
    EXPECT_EQ(log.console, std::vector<std::string>{"xml-tag list not found"});
    EXPECT_TRUE(doc.OpenVector<int32_t>("added"));
    doc.AddElement(int32_t(2));
    ASSERT_TRUE(doc.Close());
    EXPECT_EQ(Read("update.xml"), "<added.vl>02000000</added.vl>\n<change.l>3</change.l>\n"
                                  "<keep.l>1</keep.l>\n<list.vl>01000000</list.vl>\n");
}

TEST_F(XMLDocumentFiles, CompressedDocuments)
{
    XMLDocument doc;
    ASSERT_TRUE(doc.Open(PathOf("packed.xml"), XMLDocument::kCreate));
    // Set after Open and before Close, since the choice takes effect when the tree is saved.
    doc.GetTree().SetCompress(true);
    for (int i = 0; i < 200; ++i)
    {
        doc.Parameter("item" + std::to_string(1000 + i), int32_t(i));
    }
    ASSERT_TRUE(doc.Close());
    const std::string packed = Read("packed.xml");
    ASSERT_EQ(packed.substr(0, 4), "COMP");
    ASSERT_TRUE(doc.Open(PathOf("packed.xml"), XMLDocument::kRead));
    EXPECT_EQ(Get<int32_t>(doc, "item1199"), 199);
    doc.Close();

    std::string damaged = packed;
    // Alters the first of the bytes that state the expanded size.
    damaged[10] = char(0xff);
    WriteFile("damaged.xml", damaged);
    EXPECT_FALSE(doc.Open(PathOf("damaged.xml"), XMLDocument::kRead));
    // An update of an unreadable file must fail as a whole. If it went on with an empty tree, the
    // Close below would replace the file and lose its content.
    EXPECT_FALSE(doc.Open(PathOf("damaged.xml"), XMLDocument::kUpdate));
    EXPECT_TRUE(doc.Close());
    EXPECT_EQ(Read("damaged.xml"), damaged) << "a failed update leaves the file alone";
    EXPECT_EQ(log.console.size(), 2u) << "one entry per refused open";
    log.Clear();

    // Too short to be packed: written plain rather than lost.
    ASSERT_TRUE(doc.Open(PathOf("short.xml"), XMLDocument::kCreate));
    doc.GetTree().SetCompress(true);
    doc.Parameter("x", int32_t(1));
    EXPECT_TRUE(doc.Close());
    EXPECT_EQ(Read("short.xml"), "<x.l>1</x.l>\n");
    // The failed packing is logged although Close succeeds with plain text.
    EXPECT_EQ(log.console.size(), 1u);

    // The prefix is compared with its case, so "comp" is plain text. It is passed over as loose
    // text before the first element.
    WriteFile("lower.xml", "comp<a.l>1</a.l>\n");
    ASSERT_TRUE(doc.Open(PathOf("lower.xml"), XMLDocument::kRead));
    EXPECT_EQ(Get<int32_t>(doc, "a"), 1);
}

TEST_F(XMLDocumentFiles, ModesThatWriteNothing)
{
    XMLDocument doc;
    // The number 3 is refused as a mode before any file is made.
    EXPECT_FALSE(doc.Open(PathOf("three.xml"), 3));
    EXPECT_TRUE(doc.Close());
    EXPECT_FALSE(Exists("three.xml"));
    EXPECT_FALSE(doc.Open(PathOf("missing.xml"), XMLDocument::kRead));
    // Update needs an existing file and does not create one, unlike kCreate.
    EXPECT_FALSE(doc.Open(PathOf("missing.xml"), XMLDocument::kUpdate));
    EXPECT_TRUE(doc.Close());
    EXPECT_FALSE(Exists("missing.xml"));
}

TEST_F(XMLDocumentFiles, DestroyingAnOpenDocumentWritesIt)
{
    {
        // The inner block makes the destructor run before the file is read.
        XMLDocument doc;
        ASSERT_TRUE(doc.Open(PathOf("auto.xml"), XMLDocument::kCreate));
        doc.Parameter("x", true);
    }
    EXPECT_EQ(Read("auto.xml"), "<x.b>1</x.b>\n");
}

TEST_F(XMLDocumentFiles, FailedSaveIsReportedAndKeepsNothingHalfWritten)
{
    XMLDocument doc;
    const WString path = NarrowToWide((folder.Path() / "no-folder" / "save.xml").string());
    // Opening succeeds although the parent folder does not exist, because kCreate needs the disk
    // first on saving. Callers learn of a bad path from the result of Close.
    ASSERT_TRUE(doc.Open(path, XMLDocument::kCreate));
    doc.Parameter("x", true);
    EXPECT_FALSE(doc.Close());
    ASSERT_EQ(log.console.size(), 1u);
    EXPECT_EQ(log.console[0], "File \"" + (folder.Path() / "no-folder" / "save.xml").string() +
                                  "\" cannot be opened to write");
}

TEST_F(XMLDocumentFiles, StringVectorsAreNotImplemented)
{
    XMLDocument doc;
    ASSERT_TRUE(doc.Open(PathOf("strings.xml"), XMLDocument::kCreate));
    ASSERT_TRUE(doc.OpenVector<String>("names"));
    // The element is refused with an error entry, but the vector stays open and is written as an
    // empty one.
    doc.AddElement(String("bob"));
    ASSERT_TRUE(doc.Close());
    EXPECT_EQ(Read("strings.xml"), "<names.vst></names.vst>\n");
    EXPECT_EQ(log.errors, std::vector<std::string>{"Nicht implementiert!"});

    WriteFile("wide.xml", "<names.vwst>4100</names.vwst>\n<list.vst>abc</list.vst>\n");
    ASSERT_TRUE(doc.Open(PathOf("wide.xml"), XMLDocument::kRead));
    // The two string types differ on loading: a "vwst" entry cannot be opened, while a "vst" entry
    // opens with no elements whatever its text was.
    EXPECT_FALSE(doc.OpenVector<WString>("names"));
    EXPECT_TRUE(doc.OpenVector<String>("list"));
    EXPECT_EQ(doc.CurrentVector<String>()->size(), 0u);
    // Reading reports to the console list and writing to the error list, so each side is checked
    // separately.
    EXPECT_EQ(log.console, std::vector<std::string>{"Nicht implementiert!"});
    doc.Close();

    // Read from a file, a string vector is empty and writing it back loses nothing.
    ASSERT_TRUE(doc.Open(PathOf("wide.xml"), XMLDocument::kUpdate));
    EXPECT_TRUE(doc.Close());
    EXPECT_EQ(Read("wide.xml"), "<list.vst></list.vst>\n");
    // Still the single error from the first part, since writing back an empty vector involves no
    // element.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(XMLDocumentFiles, DiscardLeavesTheOldFileAsItWasInEveryWritingMode)
{
    for (const int32_t mode : {XMLDocument::kCreate, XMLDocument::kUpdate, XMLDocument::kStream})
    {
        WriteFile("old.xml", "<kept.b>1</kept.b>\n");
        XMLDocument doc;
        ASSERT_TRUE(doc.Open(PathOf("old.xml"), mode)) << mode;
        // The level is left open on purpose, so that the discard comes in the middle of a
        // document.
        doc.OpenTag("half");
        doc.Parameter("x", int32_t(5));
        // Enough text that a stream has flushed part of it to its temporary file.
        for (int i = 0; i < 300; ++i)
        {
            doc.Parameter("y" + std::to_string(i), String("some text to fill the buffer"));
        }
        doc.Discard();
        EXPECT_EQ(doc.GetMode(), XMLDocument::kClosed) << mode;
        // After Discard the document is closed already, and this call must not write anything.
        EXPECT_TRUE(doc.Close()) << mode;
        EXPECT_EQ(Read("old.xml"), "<kept.b>1</kept.b>\n") << mode;
        EXPECT_FALSE(Exists("old.xml.tmp")) << mode;
    }
}

// The results come in numeric order, although by name "10" would stand before "2" and the file
// lists them differently again.
TEST_F(XMLDocumentFiles, NumberedEntriesAreTheDecimalNamesPresentInOrder)
{
    std::string text = "<objects>\n";
    for (const char* name : {"10", "2", "0", "07", "x1", "4294967296", "99"})
    {
        text += std::string("<") + name + ">\n<a.l>1</a.l>\n</" + name + ">\n";
    }
    text += "<3.l>4</3.l>\n<size.l>2147483647</size.l>\n</objects>\n";
    WriteFile("list.xml", text);
    XMLDocument doc;
    ASSERT_TRUE(doc.Open(PathOf("list.xml"), XMLDocument::kRead));
    ASSERT_TRUE(doc.OpenTag("objects"));
    // Leading zeros, other names and numbers from the count on are no entries;
    // parameters count only when asked for.
    EXPECT_EQ(doc.NumberedEntries(51, true), (std::vector<uint32_t>{0, 2, 10}));
    EXPECT_EQ(doc.NumberedEntries(51, false), (std::vector<uint32_t>{0, 2, 3, 10}));
    // With a count above 32 bits, 99 is in range, but 4294967296 is 2^32 and does not fit the
    // result type. Cut to 32 bits it would show up as a second 0.
    EXPECT_EQ(doc.NumberedEntries(int64_t{1} << 40, true), (std::vector<uint32_t>{0, 2, 10, 99}));
    EXPECT_TRUE(doc.NumberedEntries(0, false).empty());
    EXPECT_TRUE(doc.NumberedEntries(-5, false).empty());
}
