/*
 * Checks how ini text becomes tables of keys and values, and how these are looked up, changed and
 * written back. A reading test puts bytes into a temporary folder, loads them with Read or Open,
 * and compares the flat text made by Dump, so one string shows order, grouping and empty values.
 * Writing tests go the other way: they fill a table with AddSection, AddKey and AddValue, whose
 * order matters because a value joins the key added last, then compare the file's bytes or read
 * them back. Failing calls are judged by their result and by the log entries they leave.
 */
#include "core/files/IniFile.h"

#include "CoreTestFiles.h"
#include "core/StringConvert.h"
#include "core/files/Compression.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

namespace {
WString Wide(const std::filesystem::path& path)
{
    return NarrowToWide(path.string());
}

// Binary mode keeps the bytes as they are on disk; text mode on Windows would turn "\r\n" into
// "\n" and hide a wrong line end.
std::string IniText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Two values of key a print as "a=<1><2>;". The angle brackets tell a key without values ("a=;")
// from a key with one empty value ("a=<>;"). The pairs come in the order the table gives them, so
// the expected strings check that order too.
std::string DumpKeys(const IniFile::KeyTable& keys)
{
    std::string out;
    for (const auto& [key, values] : keys)
    {
        out += std::string(key) + "=";
        for (const auto& value : values)
        {
            out += "<" + std::string(value) + ">";
        }
        out += ";";
    }
    return out;
}

// Without sections the keys sit in the default table; with sections each name is printed in
// brackets before its keys, and keys above the first header show up under "[]".
std::string Dump(const IniFile& ini)
{
    if (!ini.HasSections())
    {
        return DumpKeys(ini.GetDefaultKeys());
    }
    std::string out;
    for (const auto& [name, keys] : ini.GetSections())
    {
        out += "[" + std::string(name) + "]" + DumpKeys(keys);
    }
    return out;
}

// Builds the container that Read expands: the four letters "COMP", then the packer's output as it
// is. The check is EXPECT_TRUE because ASSERT_TRUE returns without a value and does not compile in
// a function that returns a string.
std::string CompressedFile(std::string_view text)
{
    Compression packer;
    EXPECT_TRUE(packer.Compress(text.data(), text.size()));
    return std::string("COMP") +
           std::string(reinterpret_cast<const char*>(packer.GetData()), packer.GetSize());
}
} // namespace

TEST(IniFile, ReadsLinesAsTheRulesSay)
{
    // The fields are the name shown on failure, the file's text, whether sections are on, the
    // expected Dump and the expected import name, which is empty unless a case gives one.
    struct Case
    {
        const char* name;
        std::string text;
        bool sections;
        std::string expected;
        std::string import = "";
    };
    // Take "a=1\na=2,3\nb=4\na=5": the later lines of a add to its first entry, so it holds 1, 2,
    // 3 and 5 and stays ahead of b. Commas end values, so ",," gives two empty ones and "a," gives
    // just a, while a quoted empty value at the end is kept. The NUL case passes its length of 11,
    // as a plain literal would stop at the NUL before the reader ever saw it.
    const std::vector<Case> cases = {
        {"spaces, comma and comment", "  speed = 1 , 2 // fast\r\n", false, "speed=<1><2>;"},
        {"quoted spaces kept", "name = \"big  lion\" , x", false, "name=<big  lion><x>;"},
        {"tabs outside quotes dropped", "na\tme = a\tb", false, "name=<ab>;"},
        {"comment outside quotes", "url = http://host/x", false, "url=<http:>;"},
        {"repeated key collects", "a=1\na=2,3\nb=4\na=5", false, "a=<1><2><3><5>;b=<4>;"},
        {"bare word", "word\n\n   \n// only a comment\n", false, "word=<>;"},
        {"empty key", "=a,b", false, "=<a><b>;"},
        {"empty value", "key=", false, "key=<>;"},
        {"empty between commas", "key=a,,b", false, "key=<a><><b>;"},
        {"comma at the end adds nothing", "key=a,", false, "key=<a>;"},
        {"comma at the start", "key=,a", false, "key=<><a>;"},
        {"only commas", "key=,,", false, "key=<><>;"},
        {"first CR removed", "a=1\r\nb=2\r", false, "a=<1>;b=<2>;"},
        {"text ends at NUL", std::string("a=1\nb=2\0c=3", 11), false, "a=<1>;b=<2>;"},
        {"header is a key with sections off", "[Main]\nx=1", false, "[Main]=<>;x=<1>;"},
        {"keys before a header go to the empty section", "k=v\n[Sec]\nx=1\n[ Sec ]\ny=2", true,
         "[]k=<v>;[Sec]x=<1>;y=<2>;"},
        {"brackets in a value open a section", "key=[inner]\nx=1", true, "[inner]x=<1>;"},
        {"close before open", "]x[y\nk=1", true, "[y]k=<1>;"},
        {"text around the header ignored", "ab[s]cd\nk=1", true, "[s]k=<1>;"},
        {"import keeps its last value", "import = a, b\nx=1", false, "import=<a><b>;x=<1>;", "b"},
        {"empty import value is no import", "import=", false, "import=<>;", ""},
        {"quoted comment, tab and comma kept", "v = \"a//b\",\"c\td\",\"e,f\"", false,
         "v=<a//b><c\td><e,f>;"},
        {"doubled quote inside quotes", "q = \"say \"\"hi\"\"\"", false, "q=<say \"hi\">;"},
        {"quoted empty value at the end kept", "k=a,\"\"", false, "k=<a><>;"},
        {"case kept", "MaxSpeed = Fast", false, "MaxSpeed=<Fast>;"},
    };
    TempFolder folder;
    for (const auto& c : cases)
    {
        const auto path = folder.Write("case.ini", c.text);
        // A new object for every case, since the file name is reused and keys of the case before
        // must not mix in.
        IniFile ini(c.sections);
        ASSERT_TRUE(ini.Read(Wide(path), false)) << c.name;
        EXPECT_EQ(c.expected, Dump(ini)) << c.name;
        EXPECT_EQ(c.import, std::string(ini.GetImportName())) << c.name;
    }
}

TEST(IniFile, CleanLine)
{
    // Outside quotes the spaces go. The first of the three quotes opens a quoted part, the next
    // two stand for one literal quote, and the last one closes it, which keeps the space in "b x".
    EXPECT_EQ("key=a\"b x", std::string(IniFile::CleanLine(" key = a\"\"\"b x\" ")));
    EXPECT_EQ("key=ab", std::string(IniFile::CleanLine("key = a b // c")));
    EXPECT_EQ("key=a b", std::string(IniFile::CleanLine("key = \"a b\"\r")));
    EXPECT_EQ("k=x", std::string(IniFile::CleanLine("k\t=\tx")));
}

TEST(IniFile, LookupsAndAdds)
{
    TempFolder folder;
    const auto path = folder.Write("s.ini", "top=1\n[Video]\nwidth=1024\nmodes=a,b,c\n");
    IniFile ini(true);
    ASSERT_TRUE(ini.Open(Wide(path), false, true, false));
    EXPECT_FALSE(ini.SelectSection("video")); // names compare exactly
    EXPECT_FALSE(ini.SelectKey("width"));     // no current section now
    EXPECT_TRUE(ini.SelectSection("Video"));
    // CountValues also picks the key that GetValue then indexes, so it has to come first. Here
    // modes holds a, b and c: index 1 gives b, and index 3, one past the end, gives an empty text.
    EXPECT_EQ(3u, ini.CountValues("modes"));
    EXPECT_EQ("b", std::string(ini.GetValue(1)));
    EXPECT_EQ("", std::string(ini.GetValue(3)));
    // A key that is not found counts as zero and also drops the values of modes, so GetValue(0) no
    // longer answers "a".
    EXPECT_EQ(0u, ini.CountValues("height"));
    EXPECT_EQ("", std::string(ini.GetValue(0)));

    // The new key goes into the current section, Video, and the value to the key just added.
    // AddSection below then moves the current section to New, which is why k lands there.
    EXPECT_TRUE(ini.AddKey("height"));
    EXPECT_TRUE(ini.AddValue("768"));
    EXPECT_EQ(1u, ini.CountValues("height"));
    ini.AddSection("New");
    EXPECT_TRUE(ini.AddKey("k"));
    EXPECT_TRUE(ini.SelectSection("New"));
    EXPECT_EQ(1u, ini.GetSections().Find("New")->Size());

    // NextKey walks the section named here and fills both pointers while it returns true. The keys
    // come in the order they were read or added, not sorted: width, modes, then height.
    ini.BeginSectionKeys("Video");
    std::vector<std::string> keys;
    const String* key;
    const StringList* values;
    while (ini.NextKey(key, values))
    {
        keys.push_back(std::string(*key) + ":" + std::to_string(values->size()));
    }
    EXPECT_EQ((std::vector<std::string>{"width:1", "modes:3", "height:1"}), keys);
    ini.BeginSectionKeys("Missing");
    EXPECT_FALSE(ini.NextKey(key, values));

    // With sections off, selecting fails even for the empty name and AddSection leaves no section
    // behind, yet keys can be added and counted in the default table.
    IniFile flat(false);
    EXPECT_FALSE(flat.SelectSection(""));
    flat.AddSection("x");
    EXPECT_TRUE(flat.GetSections().Empty());
    EXPECT_TRUE(flat.AddKey("a"));
    EXPECT_TRUE(flat.AddValue("1"));
    EXPECT_EQ(1u, flat.CountValues("a"));
}

TEST(IniFile, OpenReadsTheSamePathOnce)
{
    TempFolder folder;
    const auto a = folder.Write("a.ini", "x=1");
    const auto b = folder.Write("b.ini", "y=2");
    IniFile ini;
    ASSERT_TRUE(ini.Open(Wide(a), false, false, false));
    // The file changes on disk, but a second Open of the same path succeeds without reading it
    // again, so x stays 1. Only the other path below brings in new content.
    folder.Write("a.ini", "x=changed");
    ASSERT_TRUE(ini.Open(Wide(a), false, false, false));
    EXPECT_EQ("x=<1>;", Dump(ini));
    ASSERT_TRUE(ini.Open(Wide(b), false, false, false));
    EXPECT_EQ("y=<2>;", Dump(ini)); // the key table of the current section was emptied
    // A failed Open does not leave the object counting as loaded, although b.ini was read just
    // before.
    EXPECT_FALSE(ini.Open(Wide(folder.Path() / "missing.ini"), false, false, false));
    EXPECT_FALSE(ini.IsLoaded());
}

TEST(IniFile, ReadsTheCompressedContainer)
{
    TempFolder folder;
    std::string text;
    for (int i = 0; i < 200; ++i)
    {
        // The 200 lines share seven keys, key0 to key6, so values of repeated keys must collect in
        // the same order from both files. key0 alone comes from 29 lines and holds 58 values.
        text += "key" + std::to_string(i % 7) + " = value, " + std::to_string(i) + "\r\n";
    }
    const auto plain = folder.Write("plain.ini", text);
    const auto packed = folder.Write("packed.ini", CompressedFile(text));
    std::string damagedBytes = CompressedFile(text);
    // Half of the bytes keeps the "COMP" prefix but cuts the packed stream. Such a file must fail
    // in both modes and not be taken for plain text.
    damagedBytes.resize(damagedBytes.size() / 2);
    const auto damaged = folder.Write("damaged.ini", damagedBytes);

    IniFile fromPlain;
    ASSERT_TRUE(fromPlain.Read(Wide(plain), false));
    IniFile fromPacked;
    ASSERT_TRUE(fromPacked.Read(Wide(packed), true));
    EXPECT_EQ(Dump(fromPlain), Dump(fromPacked));
    EXPECT_EQ(7u, fromPacked.GetDefaultKeys().Size());

    IniFile onlyCompressed;
    EXPECT_FALSE(onlyCompressed.Read(Wide(plain), true));
    for (const bool compressedOnly : {false, true})
    {
        IniFile broken;
        EXPECT_FALSE(broken.Read(Wide(damaged), compressedOnly)) << compressedOnly;
    }
}

TEST(IniFile, RefusesDamagedFilesWithOneLogEntry)
{
    TempFolder folder;
    std::string text;
    for (int i = 0; i < 200; ++i)
    {
        text += "key" + std::to_string(i % 7) + " = value, " + std::to_string(i) + "\r\n";
    }
    const std::string packed = CompressedFile(text);
    // Returns a copy with one byte changed. Offsets count from the start of the file, so 4 is the
    // first byte after "COMP".
    const auto patched = [&packed](size_t offset, char value) {
        std::string bytes = packed;
        bytes[offset] = value;
        return bytes;
    };
    std::string hugeSize = packed;
    hugeSize.replace(10, 4, "\xFF\xFF\xFF\xFF"); // the stated size, after "COMP" and 6 bytes
    coretest::WriteEmptyFile(folder.Path() / "oversized.ini", IniFile::kMaxFileSize + 1);
    std::filesystem::create_directory(folder.Path() / "folder.ini");

    // Files without bytes here are prepared above or missing. "@" in a message
    // stands for the file's path; an empty message means no entry at all.
    struct Case
    {
        const char* file;
        std::optional<std::string> bytes;
        bool compressedOnly;
        std::string message;
    };
    // Nine bytes end before the stated size, which starts at offset 10, so the header is cut
    // short. Offset 14 lies just behind the four bytes overwritten in hugeSize; a 1 there is
    // enough to make the size too large, so the field is wider than four bytes. The prefix in
    // small letters does not count as a container.
    const Case cases[] = {
        {"cut.ini", packed.substr(0, packed.size() / 2), false,
         "Compressed file \"@\" cannot be expanded (damaged stream)"},
        {"short-header.ini", packed.substr(0, 9), false,
         "Compressed file \"@\" cannot be expanded (header cut short)"},
        {"stated-size.ini", hugeSize, false,
         "Compressed file \"@\" cannot be expanded (stated size too large)"},
        {"upper-size.ini", patched(14, 1), true,
         "Compressed file \"@\" cannot be expanded (stated size too large)"},
        {"filter.ini", patched(4, 2), false,
         "Compressed file \"@\" cannot be expanded (unknown filter)"},
        {"wrong-magic.ini", "comp" + packed.substr(4), true,
         "Ini file \"@\" cannot be read (not compressed)"},
        {"plain.ini", text, true, "Ini file \"@\" cannot be read (not compressed)"},
        {"oversized.ini", std::nullopt, false,
         "Ini file \"@\" cannot be read (larger than the size limit)"},
        {"missing.ini", std::nullopt, false, ""},
        {"folder.ini", std::nullopt, false, ""},
    };
    CapturedLog log;
    for (const Case& c : cases)
    {
        // Cases with bytes are written now; the others only name a path, which is an oversized
        // file, a folder or nothing.
        const auto path = c.bytes ? folder.Write(c.file, *c.bytes) : folder.Path() / c.file;
        IniFile ini;
        EXPECT_FALSE(ini.Read(Wide(path), c.compressedOnly)) << c.file;
        EXPECT_TRUE(ini.GetDefaultKeys().Empty()) << c.file;
        EXPECT_EQ(coretest::EntriesFor(c.message, path), log.console) << c.file;
        EXPECT_TRUE(log.errors.empty()) << c.file;
        // Emptied so that the next case is compared with its own entries alone.
        log.Clear();
    }
}

TEST(IniFile, WritesTheLineFormat)
{
    TempFolder folder;
    IniFile ini(true);
    ini.AddSection("");
    ini.AddKey("name");
    ini.AddValue("big lion");
    ini.AddValue("x");
    ini.AddKey("bare");
    ini.AddKey("lone");
    ini.AddValue("");
    ini.AddKey("gap");
    ini.AddValue("");
    ini.AddValue("second");
    ini.AddSection("Video");
    ini.AddKey("b");
    ini.AddValue("2");
    ini.AddKey("a");
    ini.AddValue("1");
    const auto path = folder.Path() / "out.ini";
    // The second argument sorts the keys: b was added before a in Video but is written after it.
    // The section with the empty name gets no header line. A single empty value is written like a
    // key without values, while an empty value followed by another needs its quotes to keep its
    // place.
    ASSERT_TRUE(ini.Write(Wide(path), true));
    EXPECT_EQ("bare\r\n"
              "gap=\"\",second\r\n"
              "lone\r\n"
              "name=\"big lion\",x\r\n"
              "[Video]\r\n"
              "a=1\r\n"
              "b=2\r\n",
              IniText(path));
    // No file with the added ".tmp" ending may stay beside the result.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

TEST(IniFile, WrittenValuesReadBackUnchanged)
{
    // These texts hold characters that mean something to the reader: a comma would split the
    // value, "//" would start a comment, spaces and tabs would be dropped and "[br]" would open a
    // section. They must come back one by one in the same order, the empty one in the middle
    // included.
    const StringList values = {"a,b",   "x//y", "t\tab", "q\"uote\"", "sp ace", "",
                               "plain", "[br]", "k=v",   "\"",        " lead",  "trail,"};
    TempFolder folder;
    IniFile ini(true);
    ini.AddSection("Odd Section");
    ini.AddKey("odd key");
    for (const auto& value : values)
    {
        ini.AddValue(value);
    }
    ini.AddKey("single");
    ini.AddValue("only one");
    const auto path = folder.Path() / "round.ini";
    ASSERT_TRUE(ini.Write(Wide(path), false));

    IniFile back(true);
    ASSERT_TRUE(back.Read(Wide(path), false));
    ASSERT_TRUE(back.SelectSection("Odd Section"));
    ASSERT_EQ(values.size(), back.CountValues("odd key"));
    for (size_t i = 0; i < values.size(); ++i)
    {
        EXPECT_EQ(values[i], back.GetValue(i)) << i;
    }
    ASSERT_EQ(1u, back.CountValues("single"));
    EXPECT_EQ("only one", std::string(back.GetValue(0)));
}

TEST(IniFile, LineBreaksInTextsAreLeftOutSoNothingElseIsWritten)
{
    TempFolder folder;
    IniFile ini(true);
    // A break written as it is would end the line, and "[other]" or "[admin]" would then be read
    // as a header. With the breaks left out, the name becomes "global[other]" and just one section
    // is read back.
    ini.AddSection("global\n[other]");
    ini.AddKey("name");
    ini.AddValue("park\r\n[admin]\r\nkey=1");
    ini.AddValue("a\rb");
    // A text of line breaks alone is empty, as it reads back.
    ini.AddKey("shop");
    ini.AddValue("\r");
    ini.AddKey("\r\n");
    ini.AddValue("x");
    const auto path = folder.Path() / "breaks.ini";
    ASSERT_TRUE(ini.Write(Wide(path), false));

    IniFile back(true);
    ASSERT_TRUE(back.Read(Wide(path), false));
    ASSERT_EQ(1u, back.GetSections().Size());
    ASSERT_TRUE(back.SelectSection("global[other]"));
    ASSERT_EQ(2u, back.CountValues("name"));
    EXPECT_EQ("park[admin]key=1", std::string(back.GetValue(0)));
    EXPECT_EQ("ab", std::string(back.GetValue(1)));
    ASSERT_EQ(1u, back.CountValues("shop"));
    EXPECT_EQ("", std::string(back.GetValue(0)));
    ASSERT_EQ(1u, back.CountValues(""));
    EXPECT_EQ("x", std::string(back.GetValue(0)));
    // Written again, the text is the same.
    EXPECT_EQ(IniText(path), std::string(back.BuildText(false)));
}

TEST(IniFile, FirstKeyLikeTheContainerPrefixReadsBack)
{
    TempFolder folder;
    IniFile ini;
    // The written text starts with the same four letters that mark a compressed container, yet
    // Read has to return it as an ordinary key.
    ini.AddKey("COMPASS");
    ini.AddValue("north");
    const auto path = folder.Path() / "compass.ini";
    ASSERT_TRUE(ini.Write(Wide(path), false));
    IniFile back;
    ASSERT_TRUE(back.Read(Wide(path), false));
    EXPECT_EQ("COMPASS=<north>;", Dump(back));
}

TEST(IniFile, WriteFailuresReturnFalseAndLog)
{
    TempFolder folder;
    const auto existing = folder.Write("keep.ini", "old=1\r\n");
    CapturedLog log;

    IniFile unicode;
    // The second argument asks for Unicode storage. Opening works, but Write refuses and must
    // leave the old file's content as it was.
    ASSERT_TRUE(unicode.Open(Wide(existing), true, false, false));
    EXPECT_FALSE(unicode.Write(Wide(existing), false));
    EXPECT_EQ(std::vector<std::string>{"Unicode-Ini-Storage not yet supported!"}, log.errors);
    EXPECT_EQ("old=1\r\n", IniText(existing));

    log.errors.clear();
    IniFile ini;
    ini.AddKey("a");
    // The parent folders do not exist and Write does not create them, so it fails with one error
    // that names the path.
    const auto unwritable = folder.Path() / "no" / "such" / "folder.ini";
    EXPECT_FALSE(ini.Write(Wide(unwritable), false));
    ASSERT_EQ(1u, log.errors.size());
    EXPECT_EQ("File \"" + unwritable.string() + "\" cannot be opened to write", log.errors[0]);
}

TEST(IniFile, WriteReplacesTheOldFile)
{
    TempFolder folder;
    const auto path = folder.Write("opts.ini", "old=1\r\n");
    IniFile ini;
    ASSERT_TRUE(ini.Read(Wide(path), false));
    ini.AddKey("new");
    ini.AddValue("2");
    ASSERT_TRUE(ini.Write(Wide(path), false));
    // The file is built anew from the table: the old key appears once and, as sorting is off,
    // stays before the new one.
    EXPECT_EQ("old=1\r\nnew=2\r\n", IniText(path));
}
