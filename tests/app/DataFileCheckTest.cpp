/*
 * Checks the fingerprint that ties a version file to its data files, and the application's checks
 * built on it. The fixture writes two small data files into a working folder; WriteVersionFile
 * then stores a list of files under hkfiles and their fingerprint under hk, and Check opens such a
 * file and verifies it. The later tests go through TestApplication, where ReadVersionDef must come
 * before CheckDataFiles, and CheckDataFiles before VerifyDataFile can confirm a listed digest.
 */
#include "app/DataFileCheck.h"
#include "AppTestSupport.h"
#include "WorkingFolder.h"
#include "core/LanguageImpl.h"

#include <gtest/gtest.h>

namespace {
class DataFileCheckTest : public ::testing::Test
{
protected:
    DataFileCheckTest()
    {
        folder.Write("data/a.txt", "abc");
        folder.Write("data/b.txt", "second file");
    }

    // A version file that lists the files and carries the fingerprint of the name given.
    void WriteVersionFile(const std::string& path, const std::string& files,
                          const std::string& fingerprintName, const std::string& extra = "")
    {
        StringList list;
        size_t start = 0;
        while (start < files.size())
        {
            // Splits at commas without trimming blanks. For "data/a.txt,data/b.txt" the first
            // comma is at 10, so the next name starts at 11. After the last name find returns
            // npos, and substr cuts the oversized length at the end of the text.
            const size_t comma = files.find(',', start);
            list.push_back(String(files.substr(start, comma - start)));
            start = comma == std::string::npos ? files.size() : comma + 1;
        }
        String fingerprint;
        // A failed ASSERT leaves only this helper: the version file is then not written, and the
        // calling test goes on.
        ASSERT_TRUE(ComputeFingerprint(list, NarrowToWide(fingerprintName), fingerprint));
        folder.Write(path,
                     "hkfiles = " + files + "\nhk = \"" + fingerprint.c_str() + "\"\n" + extra);
    }

    // False can mean that the file did not open or that its fingerprint did not match.
    bool Check(const std::string& path)
    {
        IniFile file(false);
        return file.Open(NarrowToWide(path), false, false, false) &&
               CheckVersionFileIntegrity(file);
    }

    WorkingFolder folder;
};
} // namespace

TEST_F(DataFileCheckTest, FingerprintTextFormat)
{
    String fingerprint;
    // The folder and the extension do not count, so "some\X.def" is hashed as "x". The two digests
    // are joined without a blank between them, which gives "9D11" in the middle of the expected
    // text.
    ASSERT_TRUE(ComputeFingerprint({"data/a.txt"}, u"some\\X.def", fingerprint));
    // SHA-1 of "abc", then SHA-1 of the lower-cased base name "x".
    EXPECT_EQ(fingerprint, "A9 99 3E 36 47 06 81 6A BA 3E 25 71 78 50 C2 6C 9C D0 D8 9D"
                           "11 F6 AD 8E C5 2A 29 84 AB AA FD 7C 3B 51 65 03 78 5C 20 72");
    EXPECT_FALSE(ComputeFingerprint({"data/missing.txt"}, u"x.def", fingerprint));
    // A path may contain ".." as long as it ends up inside the working folder.
    EXPECT_TRUE(ComputeFingerprint({"data/../data/a.txt"}, u"x.def", fingerprint));
    // Files outside the working folder are refused, not read.
    EXPECT_FALSE(ComputeFingerprint({"/dev/zero"}, u"x.def", fingerprint));
    EXPECT_FALSE(ComputeFingerprint({"../a.txt"}, u"x.def", fingerprint));
}

TEST_F(DataFileCheckTest, ChangesAreFound)
{
    WriteVersionFile("game.def", "data/a.txt,data/b.txt", "game.def");
    EXPECT_TRUE(Check("game.def"));

    // The new text has the same length as the old one, so a comparison of sizes would not notice
    // the change.
    folder.Write("data/b.txt", "second filf");
    EXPECT_FALSE(Check("game.def")) << "one byte changed";
    // Puts the old content back, so that the renamed copy below can fail only because of its name.
    folder.Write("data/b.txt", "second file");

    std::filesystem::copy_file(folder.Path() / "game.def", folder.Path() / "renamed.def");
    EXPECT_FALSE(Check("renamed.def")) << "renamed";

    WriteVersionFile("swapped.def", "data/a.txt,data/b.txt", "swapped.def");
    const std::string listed = "hkfiles = data/b.txt, data/a.txt\n";
    // Reads back the hk value made for a.txt before b.txt and stores it beside the reversed list.
    // The check must fail although both files are unchanged.
    IniFile original(false);
    ASSERT_TRUE(original.Open(u"swapped.def", false, false, false));
    ASSERT_TRUE(original.SelectKey("hk"));
    folder.Write("swapped.def", listed + "hk = \"" + original.GetValue(0).c_str() + "\"\n");
    EXPECT_FALSE(Check("swapped.def")) << "order";

    folder.Write("nofiles.def", "hk = \"x\"\n");
    EXPECT_FALSE(Check("nofiles.def")) << "no hkfiles";
    IniFile notLoaded(false);
    EXPECT_FALSE(CheckVersionFileIntegrity(notLoaded));
}

TEST_F(DataFileCheckTest, AncestorsAreCheckedAndAFailingOneIsNamed)
{
    const std::string required = "lang = en\ninitpath = i\ncastpath = c\naudiopath = a\n"
                                 "textpath = t\nlevelpath = l\nshaderpath = s\n"
                                 "objectsetpath = o\n";
    // An ancestor is listed without its extension: "base" stands for base.def, which carries a
    // fingerprint of its own.
    WriteVersionFile("base.def", "data/b.txt", "base.def");
    WriteVersionFile("app_tests.def", "data/a.txt", "app_tests.def",
                     required + "ancestorlist = base\n");
    TestApplication app;
    ASSERT_TRUE(app.ReadVersionDef());
    EXPECT_TRUE(app.CheckDataFiles());

    WriteVersionFile("app_tests.def", "data/a.txt", "app_tests.def",
                     required + "ancestorlist = base, gone\n");
    TestApplication second;
    ASSERT_TRUE(second.ReadVersionDef());
    EXPECT_FALSE(second.CheckDataFiles());
    // After a failure the version file name is that of the ancestor that failed, here the absent
    // gone.def, and not app_tests.def.
    EXPECT_EQ(second.GetVersionFileName(), u"gone.def");
}

TEST_F(DataFileCheckTest, ListedDataFilesPassWithAnEmptyOrVerifiedDigest)
{
    const std::string required = "lang = en\ninitpath = i\ncastpath = c\naudiopath = a\n"
                                 "textpath = t\nlevelpath = l\nshaderpath = s\n"
                                 "objectsetpath = o\n";
    WriteVersionFile("app_tests.def", "data/a.txt", "app_tests.def", required);
    // The text table lists, per cast, each file with the digest it must have.
    const std::string table =
        "folder\tlabel\ttextual\r\n"
        "objects\toak\tA9 99 3E 36 47 06 81 6A BA 3E 25 71 78 50 C2 6C 9C D0 D8 9D\r\n"
        "objects\telm\t\r\n"
        "objects\tash\t00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00\r\n";
    // The table is stored as UTF-16, low byte first, after a byte order mark. Its characters are
    // all ASCII, so a zero high byte after each is enough.
    std::string utf16 = "\xFF\xFE";
    for (char c : table)
    {
        utf16 += c;
        utf16 += '\0';
    }
    folder.Write("texts/English.txt", utf16);
    ASSERT_TRUE(LANGUAGE().Load(u"English", {u"texts"}, false));

    TestApplication app;
    ASSERT_TRUE(app.ReadVersionDef());
    // The digest listed for oak is right, but it counts only once CheckDataFiles has hashed a file
    // with that digest.
    EXPECT_FALSE(app.VerifyDataFile(u"oak", u"objects")) << "nothing verified yet";
    ASSERT_TRUE(app.CheckDataFiles());
    // The digest of oak is that of data/a.txt, which the version file lists; letter case in label
    // and folder does not matter. An empty digest, as for elm, passes without a match. The digest
    // of ash belongs to no checked file, and oak has no row under "casts".
    EXPECT_TRUE(app.VerifyDataFile(u"OAK", u"Objects"));
    EXPECT_TRUE(app.VerifyDataFile(u"elm", u"objects"));
    EXPECT_FALSE(app.VerifyDataFile(u"ash", u"objects"));
    EXPECT_FALSE(app.VerifyDataFile(u"oak", u"casts"));
    // Drops the loaded text table so that it does not carry over into later tests.
    Singleton<LanguageImpl>::Destroy();
}
