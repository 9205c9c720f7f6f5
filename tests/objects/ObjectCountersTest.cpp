/*
 * Numbers objects by kind and checks that the counters survive saving and loading, including from
 * incomplete files. An object counts under its "kind" variable or, without one, under its record
 * name, and NextObjectNumber returns the next number as text. The counters are shared by all
 * objects, so the fixture resets them before and after each test. Loaded counters are checked by
 * asking for the next number, which is one more than the stored value.
 */
#include "ManagedObjects.h"
#include "core/xml/XMLDocument.h"
#include "objects/GameObject.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
class ObjectCountersTest : public ManagedObjectsTest
{
protected:
    ObjectCountersTest() { GameObject::ResetObjectCounters(); }
    ~ObjectCountersTest() override { GameObject::ResetObjectCounters(); }

    // A null kind leaves the variable out, so the record name becomes the key.
    static GameObjectPtr MakeOfKind(const char16_t* record, const char* kind)
    {
        GameObjectPtr object = Make(record);
        if (kind)
        {
            object->AddVariable<String>("kind", kind);
        }
        return object;
    }

    WString FilePath(const char* name) const
    {
        return NarrowToWide((folder.Path() / name).string());
    }

    void WriteFile(const char* name, const std::string& text) const
    {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before a test opens the file.
        std::ofstream(folder.Path() / name) << text;
    }

    TempFolder folder;
};
} // namespace

TEST_F(ObjectCountersTest, KindsAndRecordNamesShareOneKeySpace)
{
    EXPECT_EQ(GameObject::NextObjectNumber(MakeOfKind(u"park_bench", "bench")), u"1");
    EXPECT_EQ(GameObject::NextObjectNumber(MakeOfKind(u"old_bench", "bench")), u"2");
    // The record name "bench" continues the count of the kind "bench". In the next line the kind
    // "table" wins over that same record name and starts at 1.
    EXPECT_EQ(GameObject::NextObjectNumber(MakeOfKind(u"bench", nullptr)), u"3");
    EXPECT_EQ(GameObject::NextObjectNumber(MakeOfKind(u"bench", "table")), u"1");
    GameObject::ResetObjectCounters();
    EXPECT_EQ(GameObject::NextObjectNumber(MakeOfKind(u"bench", nullptr)), u"1");
}

TEST_F(ObjectCountersTest, CountersRoundTrip)
{
    for (int i = 0; i < 3; ++i)
    {
        GameObject::NextObjectNumber(MakeOfKind(u"x", "bench"));
    }
    GameObject::NextObjectNumber(MakeOfKind(u"x", "table"));
    GameObject::NextObjectNumber(MakeOfKind(u"lamp", nullptr));
    {
        // The writing document has its own scope and is closed before the file is opened again for
        // reading.
        XMLDocument document;
        ASSERT_TRUE(document.Open(FilePath("save.xml"), XMLDocument::kStream));
        ASSERT_TRUE(document.OpenTag("objects"));
        ASSERT_TRUE(GameObject::SaveObjectCounters(document));
        document.CloseTag();
        ASSERT_TRUE(document.Close());
    }
    // Without this reset the old counters would give the expected numbers even if loading did
    // nothing.
    GameObject::ResetObjectCounters();
    XMLDocument document;
    ASSERT_TRUE(document.Open(FilePath("save.xml"), XMLDocument::kRead));
    ASSERT_TRUE(document.OpenTag("objects"));
    ASSERT_TRUE(GameObject::LoadObjectCounters(document));
    EXPECT_EQ(GameObject::NextObjectNumber(MakeOfKind(u"x", "bench")), u"4");
    EXPECT_EQ(GameObject::NextObjectNumber(MakeOfKind(u"x", "table")), u"2");
    EXPECT_EQ(GameObject::NextObjectNumber(MakeOfKind(u"lamp", nullptr)), u"2");
}

TEST_F(ObjectCountersTest, LoadSkipsMissingEntriesAndNeedsTheCount)
{
    // The file announces two counters but holds only entry 0; the missing one is passed over and
    // loading still succeeds.
    WriteFile("partial.xml", "<objectcounter>\n <numobjectcounters.ul>2</numobjectcounters.ul>\n"
                             " <0>\n  <n.st>bench</n.st>\n  <c.ul>7</c.ul>\n </0>\n"
                             "</objectcounter>\n");
    WriteFile("nocount.xml", "<objectcounter>\n <0>\n  <n.st>bench</n.st>\n  <c.ul>9</c.ul>\n"
                             " </0>\n</objectcounter>\n");
    XMLDocument document;
    ASSERT_TRUE(document.Open(FilePath("partial.xml"), XMLDocument::kRead));
    EXPECT_TRUE(GameObject::LoadObjectCounters(document));
    EXPECT_EQ(GameObject::NextObjectNumber(MakeOfKind(u"x", "bench")), u"8");

    ASSERT_TRUE(document.Open(FilePath("nocount.xml"), XMLDocument::kRead));
    EXPECT_FALSE(GameObject::LoadObjectCounters(document));
    // A failed load leaves the counters alone: 8 was handed out above, so 9 follows. Had the 9 in
    // the file been taken over, the answer would be 10.
    EXPECT_EQ(GameObject::NextObjectNumber(MakeOfKind(u"x", "bench")), u"9");
    // The document is back at the level it was entered from.
    EXPECT_TRUE(document.OpenTag("objectcounter"));
}

TEST_F(ObjectCountersTest, AbsurdCountEndsWithAnError)
{
    // The count is the largest 32-bit value, with a single entry behind it. Loading has to stop
    // early with one logged error, yet it returns true and keeps the entry it read, so 5 leads to
    // 6.
    WriteFile("huge.xml",
              "<objectcounter>\n <numobjectcounters.ul>4294967295</numobjectcounters.ul>\n"
              " <0>\n  <n.st>bench</n.st>\n  <c.ul>5</c.ul>\n </0>\n</objectcounter>\n");
    XMLDocument document;
    ASSERT_TRUE(document.Open(FilePath("huge.xml"), XMLDocument::kRead));
    // Created only now, so that the errors counted are those of the load.
    CapturedLog log;
    EXPECT_TRUE(GameObject::LoadObjectCounters(document));
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(GameObject::NextObjectNumber(MakeOfKind(u"x", "bench")), u"6");
}
