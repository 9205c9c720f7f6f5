/*
 * Checks NiSceneStream by saving graphs to memory and loading them back, and by loading NIF files
 * built word by word with NifBytes for versions and faults that the saver does not produce. The
 * hand-built files spell out the layout: header, class table, group table, object blocks, then
 * root count and root links, with older versions leaving out or adding parts. Link ids are object
 * positions counted from 0. Some hooks of the stream and the texture table are static, so tests
 * that set them also take them away again. Tests of allocation groups, version strings and class
 * creation sit alongside.
 */
#include "engine/main/TestObjects.h"

#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/properties/NiFogProperty.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiShadeProperty.h"
#include "engine/main/properties/NiZBufferProperty.h"
#include "engine/main/stream/NiSceneStream.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {
// The link id that stands for no object; 0 cannot serve, because it names the first object of the
// file.
constexpr uint32_t Null = 0xFFFFFFFF;

class NiSceneStreamTest : public testing::Test
{
protected:
    // Runs before every TEST_F of this fixture. The plain TEST cases have to start the engine
    // themselves if they need it.
    void SetUp() override { EnsureEngineStarted(); }
};

std::vector<char> Save(NiSceneStream& stream)
{
    std::unique_ptr<char[]> data;
    uint32_t size = 0;
    EXPECT_TRUE(stream.SaveToBuffer(data, size));
    return std::vector<char>(data.get(), data.get() + size);
}

// Uses a new stream for every call, so two results can be compared byte for byte without state
// from an earlier save.
std::vector<char> SaveRoots(std::initializer_list<NiObject*> roots)
{
    NiSceneStream stream;
    for (NiObject* root : roots)
    {
        stream.AddRoot(root);
    }
    return Save(stream);
}

// A graph with names, shared properties, extra data and controllers.
NiRefPtr<TestNode> MakeFixtureGraph()
{
    NiRefPtr<TestNode> root = new TestNode;
    root->SetName("root");
    root->m_usFlags = 0x1234;
    NiRefPtr<NiMaterialProperty> material = new NiMaterialProperty;
    material->SetName("bark");
    material->SetDiffuseColor(NiColor(0.25f, 0.5f, 0.75f));
    material->SetShineness(12.0f);
    auto* alpha = new NiAlphaProperty;
    alpha->SetAlphaBlending(true);
    alpha->SetTestRef(128);
    for (const char* name : {"left", "right"})
    {
        auto* child = new TestNode;
        child->SetName(name);
        // Both children hold the same material, so the saved file has to link to one object twice.
        child->AttachProperty(material);
        root->AttachChild(child);
    }
    // The empty child slot must survive a save and a load as well.
    root->AttachChild(nullptr);
    // Only the first child gets the alpha property, which makes the two children differ in more
    // than their names.
    static_cast<TestNode*>(root->GetChild(0))->AttachProperty(alpha);
    auto* extra = new TestIntegerExtraData;
    extra->SetName("height");
    extra->m_iValue = -42;
    root->AddExtraData(extra);
    auto* controller = new TestController;
    controller->SetKeyTimes(0.5f, 2.5f);
    controller->SetCycleType(NiTimeController::LOOP);
    controller->SetFrequency(1.5f);
    // SetTarget also puts the controller on the node's list, so no separate attach call is needed.
    controller->SetTarget(root);
    auto* second = new TestController;
    second->SetPlayBackwards(true);
    second->SetTarget(root);
    auto* fog = new NiFogProperty;
    fog->SetFog(true);
    fog->SetFogFunction(NiFogProperty::FOG_VERTEX_ALPHA);
    fog->SetFogColor(NiColor(1, 0, 0));
    root->AttachProperty(fog);
    root->AttachProperty(new NiZBufferProperty);
    return root;
}

// Reads from the highest byte down, so the file's bytes 00 00 02 0A give 0x0A020000 on any host.
// The cast to uint8_t keeps a byte of 0x80 or above from being sign-extended into the higher bits.
uint32_t U32At(const std::vector<char>& bytes, size_t offset)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
    {
        value = (value << 8) | static_cast<uint8_t>(bytes[offset + i]);
    }
    return value;
}
} // namespace

TEST_F(NiSceneStreamTest, SaveLoadSaveGivesIdenticalBytes)
{
    NiRefPtr<TestNode> root = MakeFixtureGraph();
    const std::vector<char> first = SaveRoots({root});

    NiSceneStream loader;
    ASSERT_TRUE(loader.LoadFromBuffer(first.data(), static_cast<uint32_t>(first.size())))
        << loader.GetLastErrorMessage();
    ASSERT_EQ(loader.GetRootCount(), 1u);
    NiObject* loaded = loader.GetRootAt(0);
    // Asked in both directions, so a comparison that looks at one side only cannot hide a
    // difference.
    EXPECT_TRUE(loaded->IsEqual(root));
    EXPECT_TRUE(root->IsEqual(loaded));

    const std::vector<char> second = SaveRoots({loaded});
    // Equal bytes also show that objects, class names and links come out in the same order after a
    // load.
    EXPECT_EQ(first, second);

    float read = 0, linked = 0;
    loader.GetLoadProgress(read, linked);
    EXPECT_EQ(read, 1.0f);
    EXPECT_EQ(linked, 1.0f);
}

TEST_F(NiSceneStreamTest, WritesTheCurrentHeaderAndAnEmptyGroupTable)
{
    NiRefPtr<NiAlphaProperty> alpha = new NiAlphaProperty;
    const std::vector<char> bytes = SaveRoots({alpha});
    const std::string header = "Radavado File Format, Version 10.2.0.0\n";
    // Makes sure that the three header words read below exist: version, user version and object
    // count.
    ASSERT_GT(bytes.size(), header.size() + 12);
    EXPECT_EQ(std::string(bytes.data(), header.size()), header);
    size_t at = header.size();
    EXPECT_EQ(U32At(bytes, at), 0x0A020000u);
    EXPECT_EQ(U32At(bytes, at + 4), 0u);
    EXPECT_EQ(U32At(bytes, at + 8), 1u);
    at += 12;
    EXPECT_EQ(bytes[at], 1); // one class name
    EXPECT_EQ(U32At(bytes, at + 2), std::strlen("NiAlphaProperty"));
    // Skips the class count (2 bytes), the name length (4) and the 15 characters of the name.
    at += 2 + 4 + std::strlen("NiAlphaProperty");
    EXPECT_EQ(bytes[at], 0);             // object 0 uses name 0
    EXPECT_EQ(U32At(bytes, at + 2), 0u); // no groups
    // Skips the 2-byte class index and the 4-byte group count.
    at += 6;
    // Name (empty), no extra data, no controller, flags, test reference,
    // one root with link id 0.
    const std::vector<uint32_t> words = {0, 0, Null};
    for (uint32_t word : words)
    {
        EXPECT_EQ(U32At(bytes, at), word);
        at += 4;
    }
    // The two flag bytes EC 00 are followed by the one-byte test reference, so the root count
    // starts at the odd offset at + 3. Nothing is padded to a word boundary.
    EXPECT_EQ(static_cast<uint8_t>(bytes[at]), 0xEC);
    EXPECT_EQ(bytes[at + 1], 0);
    EXPECT_EQ(bytes[at + 2], 0);
    EXPECT_EQ(U32At(bytes, at + 3), 1u);
    EXPECT_EQ(U32At(bytes, at + 7), 0u);
    // Two bytes of flags, one of test reference, four of root count and four of link id make 11,
    // so nothing may follow the root link.
    EXPECT_EQ(bytes.size(), at + 11);
}

TEST_F(NiSceneStreamTest, SharedObjectGetsOneLinkId)
{
    NiRefPtr<TestNode> root = new TestNode;
    NiRefPtr<NiMaterialProperty> material = new NiMaterialProperty;
    root->AttachProperty(material);
    root->AttachProperty(material);
    const std::vector<char> bytes = SaveRoots({root});
    // The object count comes after the version and the user version, 8 bytes past the header text.
    // It must be 2, the node and one material, although the material was attached twice.
    const size_t countOffset = std::strlen(NiSceneStream::HeaderText) + 8;
    EXPECT_EQ(U32At(bytes, countOffset), 2u);

    NiSceneStream loader;
    ASSERT_TRUE(loader.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())));
    auto* loaded = static_cast<TestNode*>(loader.GetRootAt(0));
    ASSERT_EQ(loaded->GetPropertyCount(), 2u);
    // Both slots must point to the same object, not to two equal copies.
    EXPECT_EQ(loaded->GetProperty(0), loaded->GetProperty(1));
    EXPECT_NE(loaded->GetProperty(0), nullptr);
}

TEST_F(NiSceneStreamTest, NullAndEmptyStringsReadBackAsNull)
{
    NiRefPtr<TestNode> unnamed = new TestNode;
    NiRefPtr<TestNode> empty = new TestNode;
    empty->SetName("");
    ASSERT_NE(empty->GetName(), nullptr);
    // Both names are stored as length 0, so the file cannot tell them apart and the loader has to
    // settle on one of them, which is null.
    EXPECT_EQ(SaveRoots({unnamed}), SaveRoots({empty}));
    const std::vector<char> bytes = SaveRoots({empty});
    NiSceneStream loader;
    ASSERT_TRUE(loader.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())));
    EXPECT_EQ(static_cast<TestNode*>(loader.GetRootAt(0))->GetName(), nullptr);
}

TEST_F(NiSceneStreamTest, NullLinksAndNullRoots)
{
    NiRefPtr<TestNode> root = new TestNode;
    root->AttachChild(nullptr);
    NiSceneStream saver;
    saver.AddRoot(root);
    saver.AddRoot(nullptr);
    const std::vector<char> bytes = Save(saver);
    // The last word of a file is the link of its last root. A null root is written as a link and
    // not dropped, so the roots around it keep their indexes.
    EXPECT_EQ(U32At(bytes, bytes.size() - 4), Null);
    NiSceneStream loader;
    ASSERT_TRUE(loader.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())));
    ASSERT_EQ(loader.GetRootCount(), 2u);
    EXPECT_EQ(loader.GetRootAt(1), nullptr);
    auto* loaded = static_cast<TestNode*>(loader.GetRootAt(0));
    // A null child still counts as a slot, so the child count is 1 and not 0.
    EXPECT_EQ(loaded->GetChildCount(), 1u);
    EXPECT_EQ(loaded->GetChild(0), nullptr);
}

TEST_F(NiSceneStreamTest, NonStreamableControllersAreLeftOut)
{
    NiRefPtr<TestNode> root = new TestNode;
    (new TestController)->SetTarget(root);
    (new TestVertexController)->SetTarget(root); // the head, never written
    const std::vector<char> bytes = SaveRoots({root});
    NiSceneStream loader;
    ASSERT_TRUE(loader.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())));
    auto* loaded = static_cast<TestNode*>(loader.GetRootAt(0));
    // In memory the chain runs from the vertex controller to the TestController. The saver has to
    // skip the head and link the node to the next controller that can be written, or the second
    // one would be lost with it.
    ASSERT_NE(loaded->GetControllers(), nullptr);
    EXPECT_TRUE(
        NiClassRecord::IsExactKindOf(TestController::ms_kClassRecord, loaded->GetControllers()));
    EXPECT_EQ(loaded->GetControllers()->GetNext(), nullptr);
    EXPECT_EQ(loaded->GetControllers()->GetTarget(), loaded);
}

TEST_F(NiSceneStreamTest, HeaderAndClassErrors)
{
    const struct
    {
        const char* name;
        NifBytes bytes;
        uint32_t code;
        const char* message;
    } cases[] = {
        {"no header", NifBytes().Line("Gamebryo format\n").U32(V(10, 2, 0, 0)), 2,
         "Not a NIF file"},
        {"3.3.0.10", NifBytes().Header(V(3, 3, 0, 10), 0), 3, "NIF version is too old."},
        {"10.2.0.1", NifBytes().Header(V(10, 2, 0, 1), 0), 4, "Unknown NIF version."},
        {"user version 1", NifBytes().Header(V(10, 0, 1, 8), 0, 1), 4,
         "Unknown NIF user defined version."},
        {"unknown class", NifBytes().Header(V(10, 2, 0, 0), 1).U16(1).String("NiFooBar").U16(0), 5,
         "NiFooBar: cannot find create function."},
        {"unknown legacy class", NifBytes().Header(V(4, 0, 0, 2), 1).String("NiFooBaz"), 5,
         "NiFooBaz: cannot find create function."},
    };
    for (const auto& c : cases)
    {
        NiSceneStream stream;
        EXPECT_FALSE(stream.LoadFromBuffer(c.bytes.Data(), c.bytes.Size())) << c.name;
        EXPECT_EQ(stream.GetLastError(), c.code) << c.name;
        EXPECT_EQ(stream.GetLastErrorMessage(), c.message) << c.name;
        EXPECT_EQ(stream.GetRootCount(), 0u) << c.name;
    }
    // A file that cannot be opened has its own code, 1, apart from those for bad content.
    NiSceneStream stream;
    EXPECT_FALSE(stream.LoadFile("/nonexistent/folder/tree.nif"));
    EXPECT_EQ(stream.GetLastError(), 1u);
    EXPECT_EQ(stream.GetLastErrorMessage(), "Cannot open file.");
}

TEST_F(NiSceneStreamTest, HeaderFailureKeepsThePreviousRoots)
{
    NiRefPtr<TestNode> root = new TestNode;
    const std::vector<char> good = SaveRoots({root});
    NiSceneStream stream;
    ASSERT_TRUE(stream.LoadFromBuffer(good.data(), static_cast<uint32_t>(good.size())));
    // The version is refused before the loader lets go of the roots from the previous load, so the
    // one root is still there afterwards.
    const NifBytes old = NifBytes().Header(V(3, 3, 0, 10), 0);
    EXPECT_FALSE(stream.LoadFromBuffer(old.Data(), old.Size()));
    EXPECT_EQ(stream.GetRootCount(), 1u);
}

TEST_F(NiSceneStreamTest, UserVersionIsReadFrom10018On)
{
    // 10.0.1.7 has no user version: the count follows the version directly.
    const NifBytes older = NifBytes().Header(V(10, 0, 1, 7), 0).U16(0).U32(0).U32(0);
    // After the version, 14 bytes of zeros follow. A loader that took a user version here would
    // need 18 and run out of data, so success proves that the word is not expected.
    NiSceneStream stream;
    EXPECT_TRUE(stream.LoadFromBuffer(older.Data(), older.Size())) << stream.GetLastErrorMessage();
    EXPECT_EQ(stream.GetFileVersion(), V(10, 0, 1, 7));
    const NifBytes newer = NifBytes().Header(V(10, 0, 1, 8), 0, 0).U16(0).U32(0).U32(0);
    EXPECT_TRUE(stream.LoadFromBuffer(newer.Data(), newer.Size()));
}

namespace {
// The callback is a plain function without user data, so it records into this global. Only the
// number of entries is used; the pointers are not followed and may outlive their objects.
std::vector<NiObject*> g_fixedUp;
void RecordFixup(NiObject* object)
{
    g_fixedUp.push_back(object);
}

// A 4.1.0.x file: class names before every block, no class or group table.
NifBytes LegacyNodeWithZBuffer(uint32_t version)
{
    NifBytes bytes;
    bytes.Header(version, 2)
        .String("TestNode")
        .String("root")
        .U32(Null)   // extra data chain
        .U32(Null)   // controller
        .U16(0x0001) // legacy property flags are read only by properties
        .U32(0)      // children
        .U32(1)
        .U32(1) // properties
        .String("NiZBufferProperty")
        .U32(0)
        .U32(Null)
        .U32(Null)
        .U16(0x0002); // legacy flags: write on, test off
    if (version >= V(4, 1, 0, 5))
    {
        bytes.U32(NiAlphaProperty::TEST_GREATER);
    }
    // One root, with link id 0.
    return bytes.U32(1).U32(0);
}
} // namespace

TEST_F(NiSceneStreamTest, OldFilesRewriteUpdateFlagsBefore41012)
{
    // The callback belongs to the class, not to one stream, so it is set once for all cases and
    // cleared at the end.
    NiSceneStream::SetLegacyUpdateFlagsFixup(&RecordFixup);
    const struct
    {
        uint32_t version;
        size_t fixups;
        uint32_t test;
    } cases[] = {
        {V(4, 1, 0, 4), 2, NiAlphaProperty::TEST_LESSEQUAL},
        {V(4, 1, 0, 11), 2, NiAlphaProperty::TEST_GREATER},
        {V(4, 1, 0, 12), 0, NiAlphaProperty::TEST_GREATER},
    };
    for (const auto& c : cases)
    {
        // Without this, the calls of one case would be added to those of the next.
        g_fixedUp.clear();
        const NifBytes bytes = LegacyNodeWithZBuffer(c.version);
        NiSceneStream stream;
        ASSERT_TRUE(stream.LoadFromBuffer(bytes.Data(), bytes.Size()))
            << std::hex << c.version << " " << stream.GetLastErrorMessage();
        EXPECT_EQ(g_fixedUp.size(), c.fixups) << std::hex << c.version;
        auto* root = static_cast<TestNode*>(stream.GetRootAt(0));
        EXPECT_STREQ(root->GetName(), "root");
        ASSERT_EQ(root->GetPropertyCount(), 1u);
        auto* zbuffer = NiDynamicCast<NiZBufferProperty>(root->GetProperty(0));
        ASSERT_NE(zbuffer, nullptr);
        EXPECT_FALSE(zbuffer->GetZBufferTest());
        EXPECT_TRUE(zbuffer->GetZBufferWrite());
        EXPECT_EQ(zbuffer->GetTestFunction(), c.test) << std::hex << c.version;
    }
    NiSceneStream::SetLegacyUpdateFlagsFixup(nullptr);
}

TEST_F(NiSceneStreamTest, OldFogFlagsAreConverted)
{
    // 5.0.0.21: class and group tables, a group index per object, and the
    // property's legacy flags word.
    const NifBytes bytes = NifBytes()
                               .Header(V(5, 0, 0, 21), 1)
                               .U16(1)
                               .String("NiFogProperty")
                               .U16(0)
                               .U32(0) // groups
                               .U32(0) // group index
                               .String("fog")
                               .U32(0)    // extra data
                               .U32(Null) // controller
                               .U16(0x000A)
                               .Float(2.0f)
                               .Float(0.1f)
                               .Float(0.2f)
                               .Float(0.3f)
                               .U32(1)
                               .U32(0);
    NiSceneStream stream;
    ASSERT_TRUE(stream.LoadFromBuffer(bytes.Data(), bytes.Size())) << stream.GetLastErrorMessage();
    auto* fog = NiDynamicCast<NiFogProperty>(stream.GetRootAt(0));
    ASSERT_NE(fog, nullptr);
    EXPECT_TRUE(fog->GetFog());
    EXPECT_EQ(fog->GetFogFunction(), NiFogProperty::FOG_RANGE_SQ);
    EXPECT_EQ(fog->GetDepth(), 2.0f);
    EXPECT_EQ(fog->GetFogColor(), NiColor(0.1f, 0.2f, 0.3f));
    // The stream keeps the word as it was read, before any conversion.
    EXPECT_EQ(stream.GetLegacyPropertyFlags(), 0x000A);
}

namespace {
// Object 0 is the node and object 1 its controller. They link to each other: the node names
// controller 1, and the controller names target 0. The caller must ask for the backwards byte only
// where the version stores it, as every field after it would otherwise move by one byte.
NifBytes ControlledNode(uint32_t version, uint16_t flags, bool backwardsByte)
{
    // Blocks carry a group index up to 10.1.0.113.
    const bool grouped = version <= V(10, 1, 0, 113);
    // Two class names and two objects, whose class indexes are 0 and 1.
    NifBytes bytes;
    bytes.Header(version, 2).U16(2).String("TestNode").String("TestController").U16(0).U16(1);
    bytes.U32(0); // groups
    if (grouped)
    {
        bytes.U32(0);
    }
    bytes.String("n").U32(0).U32(1); // node: name, extras, controller
    bytes.U16(0).U32(0).U32(0);      // flags, children, properties
    // The index stands in front of every block, so the controller needs one as well as the node.
    if (grouped)
    {
        bytes.U32(0);
    }
    bytes.U32(Null).U16(flags); // controller: next, flags
    if (backwardsByte)
    {
        bytes.U8(1);
    }
    bytes.Float(1).Float(0).Float(0).Float(4).U32(0); // frequency .. target
    return bytes.U32(1).U32(0);
}
} // namespace

TEST_F(NiSceneStreamTest, OldControllerFlagsAreConverted)
{
    const struct
    {
        const char* name;
        uint32_t version;
        uint16_t stored;
        bool backwardsByte;
        uint16_t flags;
        uint16_t legacy;
    } cases[] = {
        {"10.0.1.0 shifts bit 4 up", V(10, 0, 1, 0), 0x001C, false, 0x000C, 0x002C},
        {"10.0.1.1 reads the backwards byte", V(10, 0, 1, 1), 0x000C, true, 0x001C, 0x001C},
        {"10.1.0.108 clears bit 5", V(10, 1, 0, 108), 0x003C, false, 0x001C, 0},
        {"10.2.0.0 keeps bit 5", V(10, 2, 0, 0), 0x003C, false, 0x003C, 0},
    };
    for (const auto& c : cases)
    {
        const NifBytes bytes = ControlledNode(c.version, c.stored, c.backwardsByte);
        NiSceneStream stream;
        ASSERT_TRUE(stream.LoadFromBuffer(bytes.Data(), bytes.Size()))
            << c.name << ": " << stream.GetLastErrorMessage();
        auto* node = static_cast<TestNode*>(stream.GetRootAt(0));
        NiTimeController* controller = node->GetControllers();
        ASSERT_NE(controller, nullptr) << c.name;
        EXPECT_EQ(controller->GetFlags(), c.flags) << c.name;
        // The legacy word is the value before bit 5 is cleared; it stays 0 for versions that do
        // not use it.
        EXPECT_EQ(stream.GetLegacyControllerFlags(), c.legacy) << c.name;
        EXPECT_EQ(controller->GetTarget(), node) << c.name;
    }
}

TEST_F(NiSceneStreamTest, OldExtraDataChainsAreRebuilt)
{
    // 4.2.0.0: each record links to its successor and carries raw bytes.
    const NifBytes bytes = NifBytes()
                               .Header(V(4, 2, 0, 0), 3)
                               .String("TestNode")
                               .String("n")
                               .U32(1)    // first extra data
                               .U32(Null) // controller
                               .U16(0)
                               .U32(0)
                               .U32(0)
                               .String("TestIntegerExtraData")
                               .U32(2) // next
                               .U32(3)
                               .Line("raw")
                               .U32(7)
                               .String("TestIntegerExtraData")
                               .U32(Null)
                               .U32(0)
                               .U32(8)
                               .U32(1)
                               .U32(0);
    NiSceneStream stream;
    ASSERT_TRUE(stream.LoadFromBuffer(bytes.Data(), bytes.Size())) << stream.GetLastErrorMessage();
    auto* node = static_cast<TestNode*>(stream.GetRootAt(0));
    ASSERT_EQ(node->GetExtraDataSize(), 2u);
    // These records store no name, so the loader has to make one from the class name and the
    // position in the chain. The numbers 000 and 001 also show that the order of the chain was
    // kept.
    auto* first = static_cast<TestIntegerExtraData*>(node->GetExtraData("TestIntegerED000"));
    auto* second = static_cast<TestIntegerExtraData*>(node->GetExtraData("TestIntegerED001"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->m_iValue, 7);
    EXPECT_EQ(second->m_iValue, 8);
}

TEST_F(NiSceneStreamTest, DamagedFilesAreRefused)
{
    const uint32_t v = V(10, 2, 0, 0);
    // Each file is valid up to the one field under test, so the message shows which check caught
    // it. The 300-character class name is really present, which rules out the end of the data as
    // the cause. A string length of 0xFFFFFFF0 is refused as too long, while 1000 with two bytes
    // left is refused for missing data. Group index 2 fails with one group in the table. The root
    // link 5 fails in a file without objects, and the test function 99 is a mode the property does
    // not know.
    const struct
    {
        const char* name;
        NifBytes bytes;
        const char* message;
    } cases[] = {
        {"class index", NifBytes().Header(v, 1).U16(1).String("NiAlphaProperty").U16(1),
         "NIF file is damaged: a class index is out of range."},
        {"class name length", NifBytes().Header(v, 1).U16(1).U32(300).Line(std::string(300, 'N')),
         "NIF file is damaged: a class name is longer than 255 characters."},
        {"huge string",
         NifBytes().Header(v, 1).U16(1).String("NiAlphaProperty").U16(0).U32(0).U32(0xFFFFFFF0),
         "NIF file is damaged: a string is too long."},
        {"string past the end",
         NifBytes()
             .Header(v, 1)
             .U16(1)
             .String("NiAlphaProperty")
             .U16(0)
             .U32(0)
             .U32(1000)
             .Line("ab"),
         "NIF file is damaged: the data ends too early."},
        {"huge object count", NifBytes().Header(v, 0xFFFFFFFF).U16(0),
         "NIF file is damaged: the data ends too early."},
        {"huge group", NifBytes().Header(v, 0).U16(0).U32(1).U32(0xFFFFFFFF),
         "NIF file is damaged: an allocation group is too large."},
        {"many groups", NifBytes().Header(v, 0).U16(0).U32(0xFFFFFFFF).U32(8),
         "NIF file is damaged: the data ends too early."},
        {"group index",
         NifBytes()
             .Header(V(10, 1, 0, 0), 1)
             .U16(1)
             .String("NiShadeProperty")
             .U16(0)
             .U32(1)
             .U32(16)
             .U32(2),
         "NIF file is damaged: an allocation group index is out of range."},
        {"root link", NifBytes().Header(v, 0).U16(0).U32(0).U32(1).U32(5),
         "NIF file is damaged: a link points past the object list."},
        {"link of wrong class",
         NifBytes()
             .Header(v, 1)
             .U16(1)
             .String("TestNode")
             .U16(0)
             .U32(0)
             .U32(0)
             .U32(0)
             .U32(0) // controller link: the node itself
             .U16(0)
             .U32(0)
             .U32(0)
             .U32(1)
             .U32(0),
         "NIF file is damaged: a link points to an object of the wrong class."},
        {"unknown mode",
         NifBytes()
             .Header(v, 1)
             .U16(1)
             .String("NiZBufferProperty")
             .U16(0)
             .U32(0)
             .U32(0)
             .U32(0)
             .U32(Null)
             .U16(3)
             .U32(99)
             .U32(1)
             .U32(0),
         "NIF file is damaged: a property holds an unknown mode."},
    };
    for (const auto& c : cases)
    {
        NiSceneStream stream;
        EXPECT_FALSE(stream.LoadFromBuffer(c.bytes.Data(), c.bytes.Size())) << c.name;
        // All these faults share one error code, so only the message tells them apart.
        EXPECT_EQ(stream.GetLastError(), NiSceneStream::DAMAGED_FILE) << c.name;
        EXPECT_EQ(stream.GetLastErrorMessage(), c.message) << c.name;
        EXPECT_EQ(stream.GetRootCount(), 0u) << c.name;
    }
}

TEST_F(NiSceneStreamTest, EveryTruncationIsRefused)
{
    NiRefPtr<TestNode> root = MakeFixtureGraph();
    const std::vector<char> bytes = SaveRoots({root});
    // The full length is left out because that file loads. The last word is the root link, so even
    // a file short by a single byte has to fail.
    for (size_t length = 0; length < bytes.size(); ++length)
    {
        NiSceneStream stream;
        EXPECT_FALSE(stream.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(length))) << length;
        EXPECT_NE(stream.GetLastError(), 0u) << length;
    }
}

namespace {
// Holds the stream and the root of each call in the order they arrive. It is global because the
// callback is a plain function.
std::vector<std::pair<NiSceneStream*, NiObject*>> g_postLoads;
void RecordPostLoad(NiSceneStream& stream, NiObject* root)
{
    g_postLoads.emplace_back(&stream, root);
}
} // namespace

TEST_F(NiSceneStreamTest, PostLoadCallbacksSeeEveryRoot)
{
    NiRefPtr<TestNode> a = new TestNode;
    NiRefPtr<TestNode> b = new TestNode;
    NiSceneStream saver;
    saver.AddRoot(a);
    saver.AddRoot(nullptr);
    saver.AddRoot(b);
    const std::vector<char> bytes = Save(saver);

    NiSceneStream::RegisterPostLoadCallback(&RecordPostLoad);
    // Registering null must be accepted and ignored; a stored null would be called during the load
    // below.
    NiSceneStream::RegisterPostLoadCallback(nullptr);
    NiSceneStream stream;
    ASSERT_TRUE(stream.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())));
    NiSceneStream::UnregisterPostLoadCallback(&RecordPostLoad);
    // Three roots were saved, but the null one in the middle gets no call. The second call
    // therefore belongs to root index 2.
    ASSERT_EQ(g_postLoads.size(), 2u);
    EXPECT_EQ(g_postLoads[0].first, &stream);
    EXPECT_EQ(g_postLoads[0].second, stream.GetRootAt(0));
    EXPECT_EQ(g_postLoads[1].second, stream.GetRootAt(2));

    // The entries of the first load have to go, so that the empty list at the end proves the
    // callback is no longer called.
    g_postLoads.clear();
    NiSceneStream again;
    ASSERT_TRUE(again.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())));
    EXPECT_TRUE(g_postLoads.empty());
}

TEST_F(NiSceneStreamTest, FilesOnDiskAndTheSearchPath)
{
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ni_stream_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "tree.nif").string();
    NiRefPtr<TestNode> root = MakeFixtureGraph();
    NiSceneStream saver;
    saver.AddRoot(root);
    ASSERT_TRUE(saver.SaveFile(path.c_str()));
    NiSceneStream loader;
    ASSERT_TRUE(loader.LoadFile(path.c_str()));
    EXPECT_TRUE(loader.GetRootAt(0)->IsEqual(root));
    EXPECT_EQ(loader.GetFileName(), path);
    // Loading a file sets the folder it came from as reference path, with a slash at the end.
    EXPECT_EQ(loader.GetSearchPath().GetReferencePath(), folder.string() + "/");
    std::filesystem::remove_all(folder);
    // The folder has just been removed and its subfolder never existed. The save must fail and not
    // create them.
    EXPECT_FALSE(saver.SaveFile((folder / "missing" / "x.nif").string().c_str()));
}

namespace {
NiObject* g_globalTexture = nullptr;
// Ignores the name it is asked for and returns the preset object, so a hit shows only that the
// search was called.
NiObject* GlobalSearch(const char*, const NiObject*)
{
    return g_globalTexture;
}
} // namespace

TEST_F(NiSceneStreamTest, SharedTextureTable)
{
    NiSceneStream stream;
    NiRefPtr<NiObject> texture = new TestNode;
    EXPECT_EQ(stream.FindSharedTexture("bark.dds", nullptr), nullptr);
    stream.AddSharedTexture("bark.dds", texture);
    EXPECT_EQ(stream.FindSharedTexture("bark.dds", nullptr), texture.Get());
    // One reference is the test's own pointer and the other the table's. The lookup must not leave
    // a third behind.
    EXPECT_EQ(texture->GetRefCount(), 2u);

    NiRefPtr<NiObject> global = new TestNode;
    g_globalTexture = global;
    NiSharedTextureTable::SetGlobalSearch(&GlobalSearch);
    // Setting the search function is not enough; the table uses it only after
    // SetSearchAllTextures(true).
    EXPECT_EQ(stream.FindSharedTexture("leaf.dds", nullptr), nullptr);
    stream.GetSharedTextureTable()->SetSearchAllTextures(true);
    EXPECT_EQ(stream.FindSharedTexture("leaf.dds", nullptr), global.Get());
    // The search function is shared by all tables, so it must not stay set for later tests.
    NiSharedTextureTable::SetGlobalSearch(nullptr);
}

TEST(NiSceneStreamRegistry, VersionStringsAndClassCreation)
{
    EnsureEngineStarted();
    // Each part fills one byte from the top down: 10, 2, 0, 0 gives 0A 02 00 00.
    EXPECT_EQ(NiSceneStream::ParseVersionString("10.2.0.0"), 0x0A020000u);
    EXPECT_EQ(NiSceneStream::ParseVersionString("3.3.0.11"), 0x0303000Bu);
    // Parts left out count as 0, so 1.2 is the same as 1.2.0.0.
    EXPECT_EQ(NiSceneStream::ParseVersionString("1.2"), 0x01020000u);
    EXPECT_EQ(NiSceneStream::ParseVersionString(nullptr), 0u);
    // An unknown class name gives null, which a caller must check for.
    EXPECT_EQ(NiSceneStream::CreateObjectByClassName("NiFooBar"), nullptr);
    NiRefPtr<NiObject> created = NiSceneStream::CreateObjectByClassName("NiMaterialProperty");
    EXPECT_TRUE(NiClassRecord::IsExactKindOf(NiMaterialProperty::ms_kClassRecord, created));
}

TEST_F(NiSceneStreamTest, MathsTypesStreamFieldByFieldAndSnapOnSave)
{
    NiRefPtr<TestMathsRecord> record = new TestMathsRecord;
    record->m_kPoint = NiPoint3(1, 2, 3);
    record->m_kColor = NiColor(0.1f, 0.2f, 0.3f);
    record->m_kColorA = NiColorA(0.4f, 0.5f, 0.6f, 0.7f);
    // The two entries of 0.000000005 are far too small to matter, yet not zero. They show whether
    // the save snaps such values to 0.
    record->m_kXform.m_Rotate = NiRotMatrix(1, 0.000000005f, 0, 0, 1, -0.000000005f, 0, 0, 1);
    record->m_kXform.m_Translate = NiPoint3(4, 5, 6);
    record->m_kXform.m_fScale = 2;
    record->m_kQuat = NiRotQuat(1, 0.000000005f, 0, 0);
    record->m_kBound = NiSphereBound({7, 8, 9}, 10);
    record->m_kPlane = NiPlaneEq({0, 0, 1}, 11.0f);
    const std::vector<char> bytes = SaveRoots({record});

    // The stored matrix and quaternion were snapped by the save itself.
    EXPECT_EQ(record->m_kXform.m_Rotate, NiRotMatrix::IDENTITY);
    EXPECT_EQ(record->m_kQuat, NiRotQuat(1, 0, 0, 0));

    // After header (12), class table (2 + 4 + 15 + 2) and group table (4):
    // the floats in field order.
    size_t at = std::strlen(NiSceneStream::HeaderText) + 12 + 23 + 4;
    // These 35 floats are point 3, colour 3, colour with alpha 4, rotation 9, translation 3, scale
    // 1, quaternion 4, bound 4 and plane 4. The rotation and the quaternion appear with their
    // snapped values.
    const std::vector<float> expected = {1, 2, 3, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 1, 0,
                                         0, 0, 1, 0,    0,    0,    1,    4,    5,    6,    2, 1,
                                         0, 0, 0, 7,    8,    9,    10,   0,    0,    1,    11};
    for (float value : expected)
    {
        // The bits are stored unchanged, so an exact comparison is right even for values such as
        // 0.1f.
        EXPECT_EQ(std::bit_cast<float>(U32At(bytes, at)), value) << at;
        at += 4;
    }
    EXPECT_EQ(U32At(bytes, at), 1u); // one root
    // The root count and one link id take the last 8 bytes.
    EXPECT_EQ(bytes.size(), at + 8);

    NiSceneStream loader;
    ASSERT_TRUE(loader.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())));
    auto* loaded = static_cast<TestMathsRecord*>(loader.GetRootAt(0));
    EXPECT_EQ(loaded->m_kBound, record->m_kBound);
    EXPECT_EQ(loaded->m_kColorA, record->m_kColorA);
    EXPECT_FALSE(loaded->m_kXform != record->m_kXform);
}

TEST_F(NiSceneStreamTest, SeedCorpusFilesLoad)
{
    const std::filesystem::path corpus =
        std::filesystem::path(TOLVENAR_SOURCE_DIR) / "fuzz" / "corpus" / "nif_stream";
    int loaded = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
    {
        // The collision and particle-module seeds need their modules, which
        // their own tests start.
        const std::string name = entry.path().filename().string();
        if (name.starts_with("collision_") || name.starts_with("particles_"))
        {
            continue;
        }
        NiSceneStream stream;
        // Two seeds are refused: one is no NIF, one holds a reference cycle.
        const bool expected = entry.path().filename() != "not_a_nif.nif" &&
                              entry.path().filename() != "particle_mesh_cycle.nif";
        // Refusals are checked as strictly as successes, so a seed that changes sides fails either
        // way.
        EXPECT_EQ(stream.LoadFile(entry.path().string().c_str()), expected)
            << entry.path() << ": " << stream.GetLastErrorMessage();
        loaded += expected ? 1 : 0;
    }
    // Guards against a test that passes because the folder is nearly empty. The count is of files
    // expected to load; whether they did is checked inside the loop.
    EXPECT_GE(loaded, 5);
}

TEST_F(NiSceneStreamTest, GroupTableOfOlderFiles)
{
    // 10.1.0.0: one group of 16 bytes; the object names group 1.
    const NifBytes bytes = NifBytes()
                               .Header(V(10, 1, 0, 0), 1)
                               .U16(1)
                               .String("NiShadeProperty")
                               .U16(0)
                               .U32(1)
                               .U32(16)
                               .U32(1)
                               .String("s")
                               .U32(0)
                               .U32(Null)
                               .U16(0)
                               .U32(1)
                               .U32(0);
    NiSceneStream stream;
    ASSERT_TRUE(stream.LoadFromBuffer(bytes.Data(), bytes.Size())) << stream.GetLastErrorMessage();
    auto* shade = NiDynamicCast<NiShadeProperty>(stream.GetRootAt(0));
    ASSERT_NE(shade, nullptr);
    // The flags word is 0, which must read as not smooth.
    EXPECT_FALSE(shade->GetSmooth());
}

TEST(NiAllocGroup, CarvesLazilyAndRefusesPastTheEnd)
{
    NiAllocGroupPtr group = new NiAllocGroup(16);
    EXPECT_EQ(group->GetUseCount(), 0u);
    char* first = static_cast<char*>(group->Allocate(12));
    ASSERT_NE(first, nullptr);
    // After 12 of 16 bytes only 4 are left, so 8 is refused. The refusal must not use up any room,
    // or the next request for 4 would fail.
    EXPECT_EQ(group->Allocate(8), nullptr);
    char* second = static_cast<char*>(group->Allocate(4));
    // Blocks follow each other without padding, so the caller has to ask for sizes that suit its
    // alignment.
    EXPECT_EQ(second, first + 12);
    // Only the two requests that succeeded are counted.
    EXPECT_EQ(group->GetUseCount(), 2u);
    EXPECT_EQ(group->Allocate(0), nullptr);
    NiAllocGroupPtr huge = new NiAllocGroup(0xFFFFFFF0u); // nothing allocated yet
    EXPECT_EQ(huge->GetSize(), 0xFFFFFFF0u);
}

TEST_F(NiSceneStreamTest, ControllerLoopsAreCutAndRefused)
{
    const uint32_t v = V(10, 2, 0, 0);
    const auto controller = [](NifBytes& bytes, uint32_t next, uint32_t target) {
        bytes.U32(next).U16(12).Float(1).Float(0).Float(0).Float(1).U32(target);
    };
    // Two controllers of a node whose next links point at each other.
    NifBytes pair;
    pair.Header(v, 3).U16(2).String("TestNode").String("TestController").U16(0).U16(1).U16(1);
    pair.U32(0); // groups
    pair.String("n").U32(0).U32(1).U16(0).U32(0).U32(0);
    // Object 0 is the node, which names controller 1. That one names 2 as its next, and 2 names 1
    // again, so a walk along the chain would not end.
    controller(pair, 2, 0);
    controller(pair, 1, 0);
    pair.U32(1).U32(0);
    // A controller no object holds, whose next link is itself: the file's only root.
    NifBytes alone;
    alone.Header(v, 1).U16(1).String("TestController").U16(0);
    alone.U32(0); // groups
    // Here the next link is the controller's own id, 0, and there is no target. No node leads to
    // the chain, so the check cannot depend on walking from a node's list.
    controller(alone, 0, Null);
    alone.U32(1).U32(0);
    for (const NifBytes* bytes : {&pair, &alone})
    {
        NiSceneStream stream;
        EXPECT_FALSE(stream.LoadFromBuffer(bytes->Data(), bytes->Size()));
        EXPECT_EQ(stream.GetLastErrorMessage(),
                  "NIF file is damaged: a controller chain loops back on itself.");
    }
}

namespace {
// 60 branches of 80 leaves, every node named and given one of 40 shared
// materials, so most link lookups find an object that is already listed.
NiRefPtr<TestNode> MakeManySharedObjectsGraph()
{
    std::vector<NiRefPtr<NiMaterialProperty>> materials;
    for (int i = 0; i < 40; ++i)
    {
        materials.push_back(new NiMaterialProperty);
        // A different value in each material makes the stored objects distinct, so a link to the
        // wrong one changes what is loaded.
        materials.back()->SetShineness(static_cast<float>(i));
    }
    NiRefPtr<TestNode> root = new TestNode;
    root->SetName("root");
    // Runs on across branches and grows by 81 in each, one for the branch and 80 for its leaves.
    // As 81 % 40 is 1, every branch starts one material further on than the last.
    uint32_t next = 0;
    for (int branch = 0; branch < 60; ++branch)
    {
        auto* node = new TestNode;
        node->SetName(("branch" + std::to_string(branch)).c_str());
        node->AttachProperty(materials[next++ % materials.size()]);
        root->AttachChild(node);
        for (int leaf = 0; leaf < 80; ++leaf)
        {
            auto* child = new TestNode;
            child->SetName(("leaf" + std::to_string(leaf)).c_str());
            // Both lines use the same value of next, as it grows only in the second. With next at
            // 1 the leaf gets materials 7 and 1; at 20 both come to 20, so some leaves hold one
            // material twice.
            child->AttachProperty(materials[(next * 7) % materials.size()]);
            child->AttachProperty(materials[next++ % materials.size()]);
            node->AttachChild(child);
        }
    }
    return root;
}

// The 64-bit FNV-1a hash: mix in a byte, then multiply, with overflow wrapping as unsigned
// arithmetic does. The cast matters because a signed char above 0x7F would otherwise change all
// the upper bits.
uint64_t Fnv1a64OfBytes(const std::vector<char>& bytes)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    for (char c : bytes)
    {
        hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001b3ull;
    }
    return hash;
}
} // namespace

TEST_F(NiSceneStreamTest, ManyObjectsSaveToTheSameBytesAsBefore)
{
    NiRefPtr<TestNode> root = MakeManySharedObjectsGraph();
    NiSceneStream stream;
    stream.AddRoot(root);
    const std::vector<char> first = Save(stream);
    // Root, 60 branches, 4800 leaves and 40 materials make 4901 objects. A higher count would mean
    // that a shared material was written more than once.
    EXPECT_EQ(U32At(first, std::strlen(NiSceneStream::HeaderText) + 8), 1u + 60 + 60 * 80 + 40);
    // Saved by the stream before its object map was resized to the scene.
    EXPECT_EQ(Fnv1a64OfBytes(first), 0x322f17bf2bb6453bull) << std::hex << Fnv1a64OfBytes(first);
    // A second save with the same stream starts from an empty map.
    EXPECT_EQ(Save(stream), first);

    NiSceneStream loader;
    ASSERT_TRUE(loader.LoadFromBuffer(first.data(), static_cast<uint32_t>(first.size())));
    ASSERT_EQ(loader.GetRootCount(), 1u);
    EXPECT_TRUE(loader.GetRootAt(0)->IsEqual(root));
    // Saving the loaded graph with a new stream must lead back to the same file, so the link order
    // does not depend on where the objects lie in memory.
    EXPECT_EQ(SaveRoots({loader.GetRootAt(0)}), first);
}
