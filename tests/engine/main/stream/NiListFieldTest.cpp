/*
 * Checks list, link and skipped-value fields through loading, saving, comparing, cloning and debug
 * text. Two probe classes describe their members in a Fields() tuple, and the NiFieldObject base
 * works from that tuple, so the tests call inherited methods such as IsEqual and Clone. Files come
 * either from Save or from bytes laid out by hand in tuple order. The class loaders registered for
 * the suite must be in place before a stream can create a probe from its class name.
 */
#include "engine/main/TestObjects.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {
// Links to test nodes compare and list by name.
struct ListNodeRule
{
    // Comparing !a with !b first settles the null cases: one null gives false, two nulls give true
    // without touching a name. Only two real nodes reach the name comparison, so distinct objects
    // both named "first" count as the same.
    static bool Same(const TestNode* a, const TestNode* b)
    {
        return !a == !b && (!a || NiSameText(a->GetName(), b->GetName()));
    }
    static void List(NiDebugStrings& strings, const char* label, const TestNode* node)
    {
        strings.push_back(NiDebugString(label, node ? node->GetName() : "none"));
    }
};

// Two lists of values, a list of links and a link set through a setter that
// keeps the linked node's name.
class ListProbe : public NiFieldObject<ListProbe, NiObject>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    std::vector<float> m_afValues;
    std::vector<int16_t> m_asShorts;
    std::vector<NiRefPtr<TestNode>> m_kNodes;
    NiRefPtr<TestNode> m_spLinked;
    // Absent from Fields(), so it is filled only by SetLinked. That makes it the evidence that
    // loading and cloning went through the setter instead of writing m_spLinked directly.
    std::string m_kLinkedName;

    TestNode* GetLinked() const { return m_spLinked; }
    void SetLinked(TestNode* node)
    {
        m_spLinked = node;
        // A null node or a node without a name gives an empty string, since a std::string must not
        // be assigned a null pointer.
        m_kLinkedName = node && node->GetName() ? node->GetName() : "";
    }

private:
    friend FieldObject;
    // The return type is deduced, so the definition has to come before any code that uses it,
    // including the explicit instantiations further down.
    static constexpr auto Fields();
};

constexpr auto ListProbe::Fields()
{
    using Self = ListProbe;
    // The order here is the order in the file and in the debug text. Moving an entry breaks the
    // hand-built bytes and the expected strings below.
    return std::tuple{
        NiVectorField(&Self::m_afValues, "Values"),
        NiVectorField(&Self::m_asShorts, "Shorts"),
        NiLinkArrayField<ListNodeRule>(&Self::m_kNodes, "Node"),
        NiLinkAccessorField<ListNodeRule>(&Self::GetLinked, &Self::SetLinked, "Linked"),
    };
}

NI_IMPLEMENT_CLASS(ListProbe, NiObject);
NI_IMPLEMENT_STREAM_CREATE(ListProbe)

// A point older files hold before the value, which nothing keeps.
class SkipProbe : public NiFieldObject<SkipProbe, NiObject>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    // The bound is exclusive: a file of exactly this version no longer holds the point.
    static constexpr uint32_t DropVersion = NiSceneStream::GetVersion(10, 1, 0, 0);

    float m_fAfter = 0.0f;

private:
    friend FieldObject;
    static constexpr auto Fields();
};

constexpr auto SkipProbe::Fields()
{
    using Self = SkipProbe;
    return std::tuple{
        NiSkippedField<NiPoint3, Self>().Until(DropVersion),
        NiField(&Self::m_fAfter, "After"),
    };
}

NI_IMPLEMENT_CLASS(SkipProbe, NiObject);
NI_IMPLEMENT_STREAM_CREATE(SkipProbe)
} // namespace

// An explicit instantiation must stand in a namespace that encloses the template, so the unnamed
// namespace is closed before these two lines and reopened after them.
template class NiFieldObject<ListProbe, NiObject>;
template class NiFieldObject<SkipProbe, NiObject>;

namespace {
class NiListFieldTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        EnsureEngineStarted();
        // The string has to match the class name written in the file, as the hand-built headers
        // below do.
        NiSceneStream::RegisterClassLoader("ListProbe", &ListProbe::CreateObject);
        NiSceneStream::RegisterClassLoader("SkipProbe", &SkipProbe::CreateObject);
    }
    static void TearDownTestSuite()
    {
        NiSceneStream::UnregisterClassLoader("ListProbe");
        NiSceneStream::UnregisterClassLoader("SkipProbe");
    }

    static NiRefPtr<TestNode> Node(const char* name)
    {
        NiRefPtr<TestNode> node = new TestNode;
        node->SetName(name);
        return node;
    }

    // Values, a missing node between two, and a linked node.
    static NiRefPtr<ListProbe> FullProbe()
    {
        NiRefPtr<ListProbe> probe = new ListProbe;
        probe->m_afValues = {1.5f, -2.0f};
        probe->m_asShorts = {-3, 300, 7};
        // The null sits between two nodes so that a list which dropped or moved empty links would
        // show up by index.
        probe->m_kNodes = {Node("first"), nullptr, Node("third")};
        probe->SetLinked(Node("linked"));
        return probe;
    }

    static std::vector<char> Save(NiObject* root)
    {
        NiSceneStream stream;
        stream.AddRoot(root);
        std::unique_ptr<char[]> data;
        uint32_t size = 0;
        // EXPECT is used because the ASSERT macros return without a value and can't stand in a
        // function that returns one.
        EXPECT_TRUE(stream.SaveToBuffer(data, size));
        return std::vector<char>(data.get(), data.get() + size);
    }
};

TEST_F(NiListFieldTest, ListsRoundTripByteForByteAndLinkEveryObjectInItsPlace)
{
    NiRefPtr<ListProbe> probe = FullProbe();
    const std::vector<char> bytes = Save(probe);
    NiSceneStream stream;
    ASSERT_TRUE(stream.LoadFromBuffer(bytes.data(), uint32_t(bytes.size())))
        << stream.GetLastErrorMessage();
    auto* loaded = NiDynamicCast<ListProbe>(stream.GetRootAt(0));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsEqual(probe));
    // Saving again also catches differences that IsEqual does not look at.
    EXPECT_EQ(Save(loaded), bytes);

    EXPECT_EQ(loaded->m_afValues, probe->m_afValues);
    EXPECT_EQ(loaded->m_asShorts, probe->m_asShorts);
    ASSERT_EQ(loaded->m_kNodes.size(), 3u);
    EXPECT_STREQ(loaded->m_kNodes[0]->GetName(), "first");
    EXPECT_EQ(loaded->m_kNodes[1], nullptr);
    EXPECT_STREQ(loaded->m_kNodes[2]->GetName(), "third");
    // The setter ran in the link pass.
    EXPECT_EQ(loaded->m_kLinkedName, "linked");
}

TEST_F(NiListFieldTest, ACountBeyondTheDataIsRefusedWithoutReadingPastIt)
{
    // A list of values or of links whose count is given, holding one item.
    auto file = [](bool values, uint32_t count) {
        NifBytes bytes;
        bytes.Header(NiSceneStream::CurrentVersion, 1).U16(1).String("ListProbe").U16(0).U32(0);
        if (values)
        {
            // One float follows the count, then the empty Shorts and Node lists.
            bytes.U32(count).Float(1.0f).U32(0).U32(0);
        }
        else
        {
            // Values and Shorts are empty here, and the single item is a null link.
            bytes.U32(0).U32(0).U32(count).U32(0xFFFFFFFF);
        }
        bytes.U32(0xFFFFFFFF); // the linked node
        bytes.U32(1).U32(0);   // the root list
        return bytes;
    };
    // Count 1 must load first, which shows that the layout is valid and that the count alone
    // causes the refusal. With 0x7FFFFFFF, four-byte items would need almost 8 GiB, while only 24
    // bytes follow the count for values and 16 for links.
    for (bool values : {true, false})
    {
        SCOPED_TRACE(values);
        NiSceneStream good;
        const NifBytes one = file(values, 1);
        EXPECT_TRUE(good.LoadFromBuffer(one.Data(), one.Size())) << good.GetLastErrorMessage();
        NiSceneStream damaged;
        const NifBytes huge = file(values, 0x7FFFFFFF);
        EXPECT_FALSE(damaged.LoadFromBuffer(huge.Data(), huge.Size()));
        EXPECT_EQ(damaged.GetLastError(), NiSceneStream::DAMAGED_FILE);
    }
}

TEST_F(NiListFieldTest, ASkippedValueIsReadFromTheFilesThatHoldItAndNeverWritten)
{
    auto file = [](uint32_t version) {
        NifBytes bytes;
        bytes.Header(version, 1).U16(1).String("SkipProbe").U16(0).U32(0);
        // Both versions tried below fall under this limit, so both files carry the group and
        // differ only in the point.
        if (version <= NiSceneStream::GetVersion(10, 1, 0, 113))
        {
            bytes.U32(0); // the object's group
        }
        if (version < SkipProbe::DropVersion)
        {
            bytes.Float(7.0f).Float(8.0f).Float(9.0f);
        }
        bytes.Float(2.5f);
        bytes.U32(1).U32(0); // the root list
        return bytes;
    };
    // One version lies before the bound and one exactly on it. If the older file's point were not
    // consumed, m_fAfter would read 7.0 instead of 2.5.
    for (uint32_t version : {NiSceneStream::GetVersion(10, 0, 1, 8), SkipProbe::DropVersion})
    {
        const NifBytes bytes = file(version);
        NiSceneStream stream;
        ASSERT_TRUE(stream.LoadFromBuffer(bytes.Data(), bytes.Size()))
            << std::hex << version << ": " << stream.GetLastErrorMessage();
        auto* loaded = NiDynamicCast<SkipProbe>(stream.GetRootAt(0));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->m_fAfter, 2.5f) << std::hex << version;
    }
    // Nothing stands before the value in a saved file, so it reads back.
    NiRefPtr<SkipProbe> probe = new SkipProbe;
    // Differs from the default 0.0, so a value that was not read back would be noticed.
    probe->m_fAfter = 1.0f;
    const std::vector<char> saved = Save(probe);
    NiSceneStream stream;
    ASSERT_TRUE(stream.LoadFromBuffer(saved.data(), uint32_t(saved.size())));
    auto* loaded = NiDynamicCast<SkipProbe>(stream.GetRootAt(0));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->m_fAfter, 1.0f);
}

TEST_F(NiListFieldTest, EachListComparesItemByItem)
{
    NiRefPtr<ListProbe> probe = FullProbe();
    EXPECT_TRUE(FullProbe()->IsEqual(probe));
    // Each change makes a single difference. Renaming a node is harmless to the other probe
    // because FullProbe builds new nodes on every call. The added null leaves the first three
    // items equal, so only the length, 4 against 3, tells the lists apart.
    const std::vector<std::function<void(ListProbe&)>> changes = {
        [](ListProbe& p) { p.m_afValues[1] = 2.0f; },
        [](ListProbe& p) { p.m_asShorts.pop_back(); },
        [](ListProbe& p) { p.m_kNodes[2]->SetName("other"); },
        [](ListProbe& p) { p.m_kNodes[1] = Node("filled"); },
        [](ListProbe& p) { p.m_kNodes.push_back(nullptr); },
        [](ListProbe& p) { p.SetLinked(nullptr); },
    };
    for (size_t i = 0; i < changes.size(); ++i)
    {
        NiRefPtr<ListProbe> changed = FullProbe();
        changes[i](*changed);
        // Compared in both directions, as a check that walked only its own list could miss extra
        // items in the other.
        EXPECT_FALSE(changed->IsEqual(probe)) << i;
        EXPECT_FALSE(probe->IsEqual(changed)) << i;
    }
}

TEST_F(NiListFieldTest, ACloneHoldsTheSameObjectsOrTheirClones)
{
    NiRefPtr<ListProbe> probe = FullProbe();
    // The first node and the linked one are cloned along with the probe.
    NiRefPtr<TestNode> firstClone = Node("first");
    NiRefPtr<TestNode> linkedClone = Node("linked clone");
    NiCloneContext context;
    // The map is filled by hand in place of cloning the nodes. The third node is left out, so the
    // copy is expected to share the original.
    context.m_kCloneMap.SetAt(probe->m_kNodes[0], firstClone);
    context.m_kCloneMap.SetAt(probe->m_spLinked, linkedClone);
    NiRefPtr<ListProbe> copy = NiDynamicCast<ListProbe>(probe->Clone(context));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_afValues, probe->m_afValues);
    EXPECT_EQ(copy->m_asShorts, probe->m_asShorts);
    ASSERT_EQ(copy->m_kNodes.size(), 3u);
    EXPECT_EQ(copy->m_kNodes[0], firstClone);
    EXPECT_EQ(copy->m_kNodes[1], nullptr);
    EXPECT_EQ(copy->m_kNodes[2], probe->m_kNodes[2]);
    EXPECT_EQ(copy->m_spLinked, linkedClone);
    // The clone's different name proves that the setter ran with the clone; a plain copy of the
    // string would still say "linked".
    EXPECT_EQ(copy->m_kLinkedName, "linked clone");
}

TEST_F(NiListFieldTest, DebugTextGivesTheCountsAndListsEachLink)
{
    NiDebugStrings strings;
    FullProbe()->GetDebugStrings(strings);
    // Value lists give one line with their count, while links give one line each, with "none" for
    // the null.
    const NiDebugStrings expected = {
        NiDebugClassHeader("ListProbe"),   NiDebugString("Values", 2u),
        NiDebugString("Shorts", 3u),       NiDebugString("Node", "first"),
        NiDebugString("Node", "none"),     NiDebugString("Node", "third"),
        NiDebugString("Linked", "linked"),
    };
    // Must hold before the subtraction below, which would otherwise step before the start of the
    // list. Only the last seven strings are compared, so earlier ones are free to change.
    ASSERT_GE(strings.size(), expected.size());
    EXPECT_EQ(NiDebugStrings(strings.end() - std::ptrdiff_t(expected.size()), strings.end()),
              expected);
}
} // namespace
