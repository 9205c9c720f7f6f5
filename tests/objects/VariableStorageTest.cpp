/*
 * Saves the variables and path of a GameObject as XML in a temporary folder, loads them back and
 * checks the text and the restored values. SaveStream and SaveTree write an "object" tag, Write
 * supplies hand-made text, and Load reads a named file into an object that must already have the
 * variables. SaveStream reuses the name stream.xml, so a Load of it sees the latest save. The path
 * store is set on the class GameObject, not on one object, so the fixture clears it after each
 * test.
 */
#include "PathFakes.h"
#include "TestValues.h"
#include "core/records/DataImpl.h"
#include "core/xml/XMLDocument.h"
#include "objects/ColorPacking.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPathStore.h"
#include "objects/GameObjectPtr.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <utility>

namespace {
// Stores a fake path as its byte text.
class FakePathStore : public GameObjectPathStore
{
public:
    // The cast is unchecked, so a path given to an object while this store is set has to be a
    // FakePath.
    String StorePath(iPath& path) override { return String(static_cast<FakePath&>(path).bytes); }
    iPath* LoadPath(const uint8_t* bytes, size_t length) override
    {
        return new FakePath(destroyed, std::string(reinterpret_cast<const char*>(bytes), length));
    }
    std::vector<std::string> destroyed;
};

class VariableStorage : public ::testing::Test
{
protected:
    // The tests pass the address of a store on their own stack, which is gone once the test body
    // returns, also when a failed assertion ends it early.
    ~VariableStorage() override { GameObject::SetPathStore(nullptr); }

    static GameObjectPtr Object() { return NewGameObject(u"bench", u"decoration"); }

    WString PathOf(const char* name) const
    {
        return NarrowToWide((m_folder.Path() / name).string());
    }

    // The object's variables written in stream mode inside an "object" tag.
    std::string SaveStream(const GameObject& object, bool* result = nullptr)
    {
        const WString path = PathOf("stream.xml");
        XMLDocument document;
        EXPECT_TRUE(document.Open(path, XMLDocument::kStream));
        document.OpenTag("object");
        const bool saved = object.SaveVariables(document);
        document.CloseTag();
        EXPECT_TRUE(document.Close());
        if (result)
        {
            *result = saved;
        }
        return Read("stream.xml");
    }

    // The object's variables written through a tree built in memory.
    void SaveTree(const GameObject& object, const char* name)
    {
        XMLDocument document;
        ASSERT_TRUE(document.Open(PathOf(name), XMLDocument::kCreate));
        document.OpenTag("object");
        EXPECT_TRUE(object.SaveVariables(document));
        document.CloseTag();
        EXPECT_TRUE(document.Close());
    }

    // Returns the result of LoadVariables instead of checking it, so that tests can expect a
    // refusal. The default version lies above 67, from which the path is read.
    bool Load(GameObject& object, const char* name, int32_t version = 70)
    {
        XMLDocument document;
        EXPECT_TRUE(document.Open(PathOf(name), XMLDocument::kRead));
        EXPECT_TRUE(document.OpenTag("object"));
        const bool loaded = object.LoadVariables(document, version);
        document.CloseTag();
        document.Close();
        return loaded;
    }

    void Write(const char* name, const std::string& text) { m_folder.Write(name, text); }

    std::string Read(const char* name) const
    {
        std::ifstream in(m_folder.Path() / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TempFolder m_folder;
};

// Gives the object one variable for each table, named by the table's index: v0 for table 0, v1 for
// table 1 and so on. The argument which picks the sample value, so that source and target can
// start out different.
template <size_t... I> void AddEach(GameObject& object, int which, std::index_sequence<I...>)
{
    (object.AddVariable<TableType<I>>("v" + std::to_string(I), Sample<TableType<I>>(which)), ...);
}

template <typename T> T Get(GameObject& object, size_t table)
{
    return object.GetVariable<T>(HashKeyCache::LookupOrAdd("v" + std::to_string(table)));
}

template <size_t... I> void ExpectRestored(GameObject& object, std::index_sequence<I...>)
{
    auto expect = [&object](auto tag) {
        // The index travels in the type of the tag, because the value of a function parameter is
        // no constant expression and could not choose T or the branch below.
        constexpr size_t table = decltype(tag)::value;
        using T = TableType<table>;
        if constexpr (table == 16 || table == 35)
        {
            // A load does not restore these two tables: the target keeps the sample 1 it was
            // filled with.
            EXPECT_TRUE(Get<T>(object, table) == Sample<T>(1)) << "table " << table;
        }
        else if constexpr (std::is_same_v<T, NiColorA>)
        {
            // A colour is saved with eight bits for each component and loses precision, so the
            // expected value goes through the same packing.
            EXPECT_TRUE(Get<T>(object, table) == UnpackColorA(PackColor(Sample<T>(0))));
        }
        else
        {
            EXPECT_TRUE(Get<T>(object, table) == Sample<T>(0)) << "table " << table;
        }
    };
    (expect(std::integral_constant<size_t, I>()), ...);
}
} // namespace

// Variables are written table by table, not in the order of the calls below: level comes before
// scale although scale was added first. The tag of a simple value ends in a code for its type,
// while compounds like offset get one child tag for each component.
TEST_F(VariableStorage, StreamFormsOfScalarsArraysAndCompounds)
{
    GameObjectPtr object = Object();
    object->AddVariable<float>("scale", 2.0f);
    // Wide strings are written as the hex of their UTF-16 units, low byte first: A is 0x0041 and
    // gives 4100, b gives 6200.
    object->AddVariable<WString>("objectname", u"Ab");
    object->AddVariable<String>("label", "park entrance");
    object->AddVariable<int8_t>("level", -1);
    // Number arrays become a size and one btag with the bytes of all elements in hex, low byte
    // first: 1 gives 01000000 and 256 gives 00010000.
    object->AddVariable<STDvector<uint32_t>>("ids", {1, 256});
    object->AddVariable<STDvector<int16_t>>("deltas", {-2});
    object->AddVariable<STDvector<double>>("weights", {1.0});
    object->AddVariable<STDvector<bool>>("seats", {true, false, true});
    object->AddVariable<STDvector<AnimCode>>("anims", {AnimCode(3)});
    object->AddVariable<STDvector<int32_t>>("empty", {});
    object->AddVariable<NiColorA>("color", NiColorA(1.0f, 0.5f, 0.0f, 1.0f));
    object->AddVariable<GameInt>("count", -5);
    object->AddVariable<NiPoint3>("offset", NiPoint3(1.5f, -2.0f, 0.25f));
    object->AddVariable<cPosition>("position", cPosition{10, -20, 3});
    object->AddVariable<NiRotMatrix>("turn", NiRotMatrix(1, 2, 3, 4, 5, 6, 7, 8, 9));
    // Strings differ in length, so each element gets its own tag named by its index. The empty one
    // keeps its tag too.
    object->AddVariable<STDvector<String>>("names", {"a", "", "c d"});

    EXPECT_EQ(SaveStream(*object), "<object>\n"
                                   " <level.c>-1</level.c>\n"
                                   " <scale.f>2</scale.f>\n"
                                   " <label.st>park%20entrance</label.st>\n"
                                   " <objectname.wst>41006200</objectname.wst>\n"
                                   " <offset>\n"
                                   "  <x.f>1.5</x.f>\n"
                                   "  <y.f>-2</y.f>\n"
                                   "  <z.f>0.25</z.f>\n"
                                   " </offset>\n"
                                   " <count.l>-5</count.l>\n"
                                   " <position>\n"
                                   "  <x.l>10</x.l>\n"
                                   "  <y.l>-20</y.l>\n"
                                   "  <cell.l>3</cell.l>\n"
                                   " </position>\n"
                                   " <turn>\n"
                                   "  <0x0.f>1</0x0.f>\n"
                                   "  <0x1.f>2</0x1.f>\n"
                                   "  <0x2.f>3</0x2.f>\n"
                                   "  <1x0.f>4</1x0.f>\n"
                                   "  <1x1.f>5</1x1.f>\n"
                                   "  <1x2.f>6</1x2.f>\n"
                                   "  <2x0.f>7</2x0.f>\n"
                                   "  <2x1.f>8</2x1.f>\n"
                                   "  <2x2.f>9</2x2.f>\n"
                                   " </turn>\n"
                                   " <color.ul>4294934272</color.ul>\n"
                                   " <empty>\n"
                                   "  <size.l>0</size.l>\n"
                                   "  <btag.vl></btag.vl>\n"
                                   " </empty>\n"
                                   " <deltas>\n"
                                   "  <size.l>1</size.l>\n"
                                   "  <btag.vs>feff</btag.vs>\n"
                                   " </deltas>\n"
                                   " <weights>\n"
                                   "  <size.l>1</size.l>\n"
                                   "  <btag.vd>000000000000f03f</btag.vd>\n"
                                   " </weights>\n"
                                   " <seats>\n"
                                   "  <size.l>3</size.l>\n"
                                   "  <btag.vb>010001</btag.vb>\n"
                                   " </seats>\n"
                                   " <names>\n"
                                   "  <size.l>3</size.l>\n"
                                   "  <0.st>a</0.st>\n"
                                   "  <1.st></1.st>\n"
                                   "  <2.st>c%20d</2.st>\n"
                                   " </names>\n"
                                   " <ids>\n"
                                   "  <size.l>2</size.l>\n"
                                   "  <btag.vul>0100000000010000</btag.vul>\n"
                                   " </ids>\n"
                                   " <anims>\n"
                                   "  <size.l>1</size.l>\n"
                                   "  <btag.vi>03000000</btag.vi>\n"
                                   " </anims>\n"
                                   "</object>\n");
}

// The variables the AI step reads lie first in memory, the others after them;
// saves keep to the order in which the object got its variables.
TEST_F(VariableStorage, SavesFollowTheOrderOfAddingNotOfMemory)
{
    // Both objects get the same variables in the same order. Scale 0 makes every value 0, so the
    // values seen after loading can only come from the file.
    const auto build = [](float scale) {
        GameObjectPtr object = Object();
        object->AddVariable<float>("spread", 1.0f * scale);
        object->AddVariable<float>("movetime", 2.0f * scale);
        object->AddVariable<float>("reach", 3.0f * scale);
        object->AddVariable<float>("blendtime", 4.0f * scale);
        return object;
    };
    GameObjectPtr object = build(1.0f);
    const VariableShape& shape = object->GetShape();
    const size_t type = kTableIndex<float>;
    // The test needs this premise: blendtime was added last but lies before spread in memory,
    // otherwise the two orders might agree and the save would prove nothing.
    ASSERT_LT(shape.Find(type, HashKeyCache::LookupOrAdd("blendtime")),
              shape.Find(type, HashKeyCache::LookupOrAdd("spread")));

    const std::string saved = SaveStream(*object);
    EXPECT_EQ(saved, "<object>\n"
                     " <spread.f>1</spread.f>\n"
                     " <movetime.f>2</movetime.f>\n"
                     " <reach.f>3</reach.f>\n"
                     " <blendtime.f>4</blendtime.f>\n"
                     "</object>\n");
    GameObjectPtr loaded = build(0.0f);
    ASSERT_TRUE(Load(*loaded, "stream.xml"));
    EXPECT_EQ(SaveStream(*loaded), saved);
}

TEST_F(VariableStorage, ColoursPackIntoOneLong)
{
    // From the top byte down the long holds alpha, red, green and blue. Components are scaled by
    // 255 and cut, not rounded: 0.5 gives 127.5, stored as 127 or 0x7F, and comes back as 127 /
    // 255, about 0.498.
    EXPECT_EQ(PackColor(NiColorA(1.0f, 0.5f, 0.0f, 1.0f)), 0xFFFF7F00u);
    // Components above 1 are not clamped: 2.0 gives 510 or 0x1FE, of which the low byte 0xFE
    // stays, and nothing spills into alpha.
    EXPECT_EQ(PackColor(NiColorA(2.0f, 0.0f, 0.0f, 0.0f)), 0x00FE0000u);
    const NiColorA unpacked = UnpackColorA(0xFFFF7F00u);
    EXPECT_FLOAT_EQ(unpacked.r, 1.0f);
    EXPECT_NEAR(unpacked.g, 0.498f, 0.0005f);
    EXPECT_EQ(unpacked.b, 0.0f);
    EXPECT_FLOAT_EQ(unpacked.a, 1.0f);
}

TEST_F(VariableStorage, EveryTableSurvivesStreamAndTreeSaves)
{
    const auto all = std::make_index_sequence<kVariableTableCount>();
    GameObjectPtr source = Object();
    AddEach(*source, 0, all);
    SaveStream(*source);
    SaveTree(*source, "tree.xml");
    for (const char* name : {"stream.xml", "tree.xml"})
    {
        GameObjectPtr target = Object();
        // Loading creates no variables, so the target needs them first. Starting from sample 1
        // makes a skipped variable show up as a wrong value.
        AddEach(*target, 1, all);
        EXPECT_TRUE(Load(*target, name)) << name;
        ExpectRestored(*target, all);
    }
}

// The declared float is left out of the save, while the declared GameInt is still written. A load
// changes neither: they keep 3 and 4 although the file says 9.
TEST_F(VariableStorage, DeclaredParametersAreNeitherWrittenNorRead)
{
    DATA().AddDataType("float", "declaredscale");
    DATA().AddDataType("long", "declaredcount");
    GameObjectPtr object = Object();
    object->AddVariable<float>("declaredscale", 3.0f);
    object->AddVariable<GameInt>("declaredcount", 4);
    EXPECT_EQ(SaveStream(*object), "<object>\n <declaredcount.l>4</declaredcount.l>\n</object>\n");

    Write("declared.xml", "<object>\n <declaredscale.f>9</declaredscale.f>\n"
                          " <declaredcount.l>9</declaredcount.l>\n</object>\n");
    EXPECT_TRUE(Load(*object, "declared.xml"));
    EXPECT_EQ(object->GetVariable<float>(HashKeyCache::LookupOrAdd("declaredscale")), 3.0f);
    EXPECT_EQ(object->GetVariable<GameInt>(HashKeyCache::LookupOrAdd("declaredcount")), 4);
}

// The size tag sets the new length and the data is lined up with the end of the array. The tag
// longer has size 3 but five values, so 1 and 2 are dropped. The tag shorter has size 5 but two
// values, so 11 and 12 take places 3 and 4 behind the old 7, 8, 9.
TEST_F(VariableStorage, ArraysTakeTheLastElementsOfTheDocument)
{
    GameObjectPtr object = Object();
    object->AddVariable<STDvector<int32_t>>("longer", {});
    object->AddVariable<STDvector<int32_t>>("shorter", {7, 8, 9});
    Write("arrays.xml",
          "<object>\n"
          " <longer>\n  <size.l>3</size.l>\n"
          "  <btag.vl>0100000002000000030000000400000005000000</btag.vl>\n </longer>\n"
          " <shorter>\n  <size.l>5</size.l>\n"
          "  <btag.vl>0b0000000c000000</btag.vl>\n </shorter>\n"
          "</object>\n");
    EXPECT_TRUE(Load(*object, "arrays.xml"));
    EXPECT_EQ(object->GetVariable<STDvector<int32_t>>(HashKeyCache::LookupOrAdd("longer")),
              (STDvector<int32_t>{3, 4, 5}));
    EXPECT_EQ(object->GetVariable<STDvector<int32_t>>(HashKeyCache::LookupOrAdd("shorter")),
              (STDvector<int32_t>{7, 8, 9, 11, 12}));
}

// An absent tag is no failure: the load returns true, the old value stays and the console gets a
// line for the variable. A size missing inside an array tag that is present does make the load
// fail, as the next test shows.
TEST_F(VariableStorage, MissingTagsLeaveVariablesAndUnknownTagsAddNothing)
{
    GameObjectPtr object = Object();
    object->AddVariable<float>("kept", 1.0f);
    object->AddVariable<STDvector<float>>("keptlist", {2.0f});
    Write("sparse.xml", "<object>\n <stranger.f>5</stranger.f>\n</object>\n");
    CapturedLog log;
    EXPECT_TRUE(Load(*object, "sparse.xml"));
    EXPECT_EQ(object->GetVariable<float>(HashKeyCache::LookupOrAdd("kept")), 1.0f);
    EXPECT_EQ(object->GetVariable<STDvector<float>>(HashKeyCache::LookupOrAdd("keptlist")),
              STDvector<float>{2.0f});
    EXPECT_FALSE(object->HasVariable<float>(HashKeyCache::LookupOrAdd("stranger")));
    ASSERT_EQ(log.console.size(), 2u);
    EXPECT_EQ(log.console[0], "xml-tag kept not found");
    EXPECT_EQ(log.console[1], "xml-tag keptlist not found");
}

TEST_F(VariableStorage, BadArrayInputIsRefusedAndReported)
{
    struct Case
    {
        const char* name;
        const char* body;
        const char* console; // the expected console entry, or none
        bool error;          // whether an error entry refuses the value
    };
    // In each case the load returns false and the old 6, 7 stay. Two billion elements of four
    // bytes would take 8 GB, so that size has to be refused before the array grows. The data
    // 0000803f is the float 1.0, as wide as a long, so only the letter in btag.vf tells that the
    // type is wrong.
    const Case cases[] = {
        {"no size", "  <btag.vl>01000000</btag.vl>\n", "xml-tag size not found", false},
        {"negative size", "  <size.l>-1</size.l>\n  <btag.vl></btag.vl>\n", nullptr, true},
        {"huge size", "  <size.l>2000000000</size.l>\n  <btag.vl></btag.vl>\n", nullptr, true},
        {"other letter", "  <size.l>1</size.l>\n  <btag.vf>0000803f</btag.vf>\n", nullptr, true},
    };
    for (const Case& c : cases)
    {
        GameObjectPtr object = Object();
        object->AddVariable<STDvector<int32_t>>("values", {6, 7});
        Write("bad.xml", std::string("<object>\n <values>\n") + c.body + " </values>\n</object>\n");
        CapturedLog log;
        EXPECT_FALSE(Load(*object, "bad.xml")) << c.name;
        EXPECT_EQ(object->GetVariable<STDvector<int32_t>>(HashKeyCache::LookupOrAdd("values")),
                  (STDvector<int32_t>{6, 7}))
            << c.name;
        EXPECT_EQ(log.errors.size(), c.error ? 1u : 0u) << c.name;
        if (c.console)
        {
            ASSERT_EQ(log.console.size(), 1u) << c.name;
            EXPECT_EQ(log.console[0], c.console);
        }
    }
}

TEST_F(VariableStorage, PathIsSavedInHexAndReadFromVersion67)
{
    FakePathStore store;
    GameObject::SetPathStore(&store);
    GameObjectPtr object = Object();
    object->SetPath(new FakePath(store.destroyed, std::string("\x0a\xff", 2)));
    EXPECT_EQ(SaveStream(*object), "<object>\n <path.st>0aff</path.st>\n</object>\n");

    GameObjectPtr old = Object();
    // Both loads read the file saved above and differ only in the version: 66 passes over the path
    // tag, 67 reads it.
    Load(*old, "stream.xml", 66);
    EXPECT_EQ(old->GetPath(), nullptr);
    GameObjectPtr current = Object();
    Load(*current, "stream.xml", 67);
    ASSERT_NE(current->GetPath(), nullptr);
    EXPECT_EQ(static_cast<FakePath*>(current->GetPath())->bytes, std::string("\x0a\xff", 2));

    // Without a store (no ground mesh) paths are neither saved nor loaded.
    GameObject::SetPathStore(nullptr);
    // The object still has its path, yet no tag is written. This save replaces stream.xml, so it
    // has to come after the loads.
    EXPECT_EQ(SaveStream(*object), "<object>\n</object>\n");
}

// A store is set, so the refusal comes from the text itself: 0af has an odd number of digits, and
// zz00 has an even number but two that are not hex.
TEST_F(VariableStorage, DamagedPathTextIsRefused)
{
    FakePathStore store;
    GameObject::SetPathStore(&store);
    for (const char* text : {"0af", "zz00"})
    {
        Write("path.xml", std::string("<object>\n <path.st>") + text + "</path.st>\n</object>\n");
        GameObjectPtr object = Object();
        CapturedLog log;
        EXPECT_FALSE(Load(*object, "path.xml")) << text;
        EXPECT_EQ(object->GetPath(), nullptr) << text;
        EXPECT_EQ(log.errors.size(), 1u) << text;
    }
}

TEST_F(VariableStorage, FailedWriteIsReported)
{
    GameObjectPtr object = Object();
    // In hex these 8192 bytes make 16384 digits, well beyond the limit set below.
    object->AddVariable<STDvector<uint8_t>>("blob", STDvector<uint8_t>(8192, 0xab));
    object->AddVariable<STDvector<uint8_t>>("after", {1});
    // Files of this process may not grow beyond 4 KB while the object is written.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // By default SIGXFSZ ends the process. When it is ignored, a write beyond the limit fails with
    // an error instead, so this has to come before the limit is lowered.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    // Only the soft limit is lowered, because an unprivileged process cannot raise its hard limit
    // again and could not restore it.
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    XMLDocument document;
    ASSERT_TRUE(document.Open(PathOf("full.xml"), XMLDocument::kStream));
    document.OpenTag("object");
    // The results are judged only after the limit is lifted, since it holds for the whole process,
    // including any report gtest writes to a file.
    const bool saved = object->SaveVariables(document);
    document.CloseTag();
    const bool closed = document.Close();
    // The limit goes back before the handler: with the default handler and the low limit together,
    // a write could end the process.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    // The writer's failure sticks: the save as a whole fails at the latest
    // when the document is closed, and the file is not put in place.
    EXPECT_FALSE(saved && closed);
    EXPECT_FALSE(closed);
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "full.xml"));
}
