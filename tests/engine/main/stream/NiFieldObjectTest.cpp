/*
 * Checks that one list of fields per class is enough to drive loading, saving, linking, cloning,
 * comparing and debug listing. The probe classes each combine some field kinds and markers, and
 * NiFieldObject walks their Fields tuples for every one of these operations. A test fills a probe,
 * or writes its file bytes by hand, and then looks at what came through. Loading has two passes,
 * values first and links afterwards, so links can name objects that stand later in the file. The
 * fixtures register the class loaders before the first test and remove them after the last.
 */
#include "engine/main/TestObjects.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {
// Links to test nodes compare and list by name.
struct ProbeNodeRule
{
    static bool Same(const TestNode* a, const TestNode* b)
    {
        // The first half is true when both links are null or neither is. With one null the names
        // are never touched; with both null the second half accepts without reading a name.
        return !a == !b && (!a || NiSameText(a->GetName(), b->GetName()));
    }
    static void List(NiDebugStrings& strings, const char* label, const TestNode* node)
    {
        strings.push_back(NiDebugString(label, node ? node->GetName() : "none"));
    }
};

// A value is the index of its name, so 0 is FIRST and 1 is SECOND. The number of names is also the
// limit for the checked mode of ModeProbe, so adding a name here would let 2 through.
const char* const ProbeKindNames[] = {"FIRST", "SECOND"};

// One field of every kind, with the markers the engine classes use.
class FieldProbe : public NiFieldObject<FieldProbe, NiObject>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    static constexpr uint32_t ChangeVersion = NiSceneStream::GetVersion(10, 1, 0, 0);

    float m_fValue = 0.0f;
    // The default is neither zero nor a value the tests write to a file, so a field that was not
    // read can be told from one that was.
    uint16_t m_usLater = 5;   // in files from ChangeVersion on
    uint32_t m_uiDropped = 0; // in files before ChangeVersion only
    int32_t m_eKind = 0;
    std::unique_ptr<char[]> m_pcText;
    NiRefPtr<TestNode> m_spHeld;
    // A plain pointer keeps nothing alive; whoever sets it must hold the node by other means for
    // as long as the probe may compare, list or save it.
    TestNode* m_pkSeen = nullptr;
    NiPoint3 m_kState;       // copied only
    float m_fDerived = 0.0f; // listed only
    // The list reaches this member through GetHalf and SetHalf, so a file holds the half.
    // SetHalf(3) stores 6, the file gets 3, and reading it calls SetHalf(3) again.
    float m_fScaled = 0.0f;  // kept at twice the value set through SetHalf
    float GetHalf() const { return m_fScaled / 2.0f; }
    void SetHalf(float half) { m_fScaled = half * 2.0f; }

private:
    friend FieldObject;
    static constexpr auto Fields();
};

constexpr auto FieldProbe::Fields()
{
    using Self = FieldProbe;
    // The order fixes both the file layout and the debug listing, so moving an entry changes the
    // format. The markers take a field out of some operations: State is left to cloning alone and
    // Derived to the listing alone, and neither takes up bytes in a file.
    return std::tuple{
        NiField(&Self::m_fValue, "Value"),
        NiField(&Self::m_usLater, "Later").Since(ChangeVersion),
        NiField(&Self::m_uiDropped, "Dropped").Until(ChangeVersion),
        NiEnumField(&Self::m_eKind, "Kind", ProbeKindNames),
        NiTextField(&Self::m_pcText, "Text"),
        NiLinkField<ProbeNodeRule>(&Self::m_spHeld, "Held"),
        NiLinkField<ProbeNodeRule>(&Self::m_pkSeen, "Seen"),
        NiField(&Self::m_kState, "State").CopyOnly(),
        NiField(&Self::m_fDerived, "Derived").DebugOnly(),
        NiAccessorField(&Self::GetHalf, &Self::SetHalf, "Half"),
    };
}

NI_IMPLEMENT_CLASS(FieldProbe, NiObject);
NI_IMPLEMENT_STREAM_CREATE(FieldProbe)

enum OwnerMode : uint32_t
{
    OwnerIdle = 0,
    // The four bytes all differ and none is zero, so a value cut to fewer bytes on its way through
    // a file would not compare equal.
    OwnerBusy = 0x01020304
};

// An object of its own, one it compares whole but only refers to, a byte
// and an enumeration.
class OwnerProbe : public NiFieldObject<OwnerProbe, NiObject>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    // Belongs to the probe: a clone gets its own copy of this node.
    NiRefPtr<TestNode> m_spOwned;
    // Compared by content like the owned node, but a clone keeps pointing to the same one unless
    // that node is cloned in the same context.
    NiRefPtr<TestNode> m_spShared;
    uint8_t m_ucByte = 0;
    OwnerMode m_eMode = OwnerIdle;

private:
    friend FieldObject;
    static constexpr auto Fields();
};

constexpr auto OwnerProbe::Fields()
{
    using Self = OwnerProbe;
    // The owned object has no label because the listing shows the object's own lines in its place.
    return std::tuple{
        NiOwnedObjectField(&Self::m_spOwned),
        NiLinkField<NiWholeObjectRule>(&Self::m_spShared, "Shared"),
        NiField(&Self::m_ucByte, "Byte"),
        NiField(&Self::m_eMode, "Mode"),
    };
}

NI_IMPLEMENT_CLASS(OwnerProbe, NiObject);
NI_IMPLEMENT_STREAM_CREATE(OwnerProbe)
// A checked mode, a byte and a value worked out from the byte.
class ModeProbe : public NiFieldObject<ModeProbe, NiObject>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    // The enumeration takes 16 bits in memory, yet the checked field stands as 32 bits in the
    // file, as the hand-written record in the mode test shows.
    enum Mode : uint16_t
    {
        MODE_FIRST,
        MODE_SECOND
    };

    Mode m_eMode = MODE_SECOND;
    uint8_t m_ucBits = 0;
    bool GetLowBit() const { return (m_ucBits & 1) != 0; }

private:
    friend FieldObject;
    static constexpr auto Fields();
};

constexpr auto ModeProbe::Fields()
{
    using Self = ModeProbe;
    // Bits is streamed and copied but neither compared nor listed. Low stands in for it there: it
    // is worked out from Bits through a getter, has no setter and so cannot be read from a file.
    // Together they keep the whole byte while only its lowest bit tells two probes apart.
    return std::tuple{
        NiCheckedEnumField(&Self::m_eMode, "Mode", ProbeKindNames, "a probe holds an unknown mode"),
        NiField(&Self::m_ucBits, "Bits").Only(NI_FIELD_STREAM | NI_FIELD_COPY),
        NiViewField(&Self::GetLowBit, "Low"),
    };
}

NI_IMPLEMENT_CLASS(ModeProbe, NiObject);
NI_IMPLEMENT_STREAM_CREATE(ModeProbe)
} // namespace

// These follow the three Fields bodies because the auto return types must be known first, and they
// stand at global scope because an unnamed namespace does not enclose the template.
template class NiFieldObject<FieldProbe, NiObject>;
template class NiFieldObject<OwnerProbe, NiObject>;
template class NiFieldObject<ModeProbe, NiObject>;

namespace {
// Stands in a file where a link would give an object's number and means that there is no object.
constexpr uint32_t ProbeNull = 0xFFFFFFFF;

class NiFieldObjectTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        EnsureEngineStarted();
        NiSceneStream::RegisterClassLoader("FieldProbe", &FieldProbe::CreateObject);
        NiSceneStream::RegisterClassLoader("OwnerProbe", &OwnerProbe::CreateObject);
        NiSceneStream::RegisterClassLoader("ModeProbe", &ModeProbe::CreateObject);
    }
    static void TearDownTestSuite()
    {
        NiSceneStream::UnregisterClassLoader("FieldProbe");
        NiSceneStream::UnregisterClassLoader("OwnerProbe");
        NiSceneStream::UnregisterClassLoader("ModeProbe");
    }

    static NiRefPtr<TestNode> Node(const char* name)
    {
        NiRefPtr<TestNode> node = new TestNode;
        node->SetName(name);
        return node;
    }

    static NiRefPtr<FieldProbe> FullProbe()
    {
        NiRefPtr<FieldProbe> probe = new FieldProbe;
        probe->m_fValue = 1.5f;
        probe->m_usLater = 7;
        probe->m_eKind = 1;
        probe->m_pcText = NiStrdup("words");
        probe->m_spHeld = Node("held");
        // Both links lead to the same node, and the counted one keeps it alive for the plain one.
        // Replacing m_spHeld later without also replacing m_pkSeen would leave the latter
        // dangling.
        probe->m_pkSeen = probe->m_spHeld;
        probe->m_kState = NiPoint3(1.0f, 2.0f, 3.0f);
        probe->m_fDerived = 4.0f;
        probe->SetHalf(3.0f);
        return probe;
    }

    static NiRefPtr<OwnerProbe> FullOwner()
    {
        NiRefPtr<OwnerProbe> probe = new OwnerProbe;
        probe->m_spOwned = Node("owned");
        probe->m_spShared = Node("shared");
        probe->m_ucByte = 0xAB;
        probe->m_eMode = OwnerBusy;
        return probe;
    }

    static std::vector<char> Save(NiObject* root)
    {
        NiSceneStream stream;
        stream.AddRoot(root);
        std::unique_ptr<char[]> data;
        uint32_t size = 0;
        EXPECT_TRUE(stream.SaveToBuffer(data, size));
        return std::vector<char>(data.get(), data.get() + size);
    }
};

TEST_F(NiFieldObjectTest, EveryKindRoundTripsByteForByteAndLinksItsObjects)
{
    NiRefPtr<FieldProbe> probe = FullProbe();
    const std::vector<char> bytes = Save(probe);
    NiSceneStream stream;
    ASSERT_TRUE(stream.LoadFromBuffer(bytes.data(), uint32_t(bytes.size())))
        << stream.GetLastErrorMessage();
    auto* loaded = NiDynamicCast<FieldProbe>(stream.GetRootAt(0));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsEqual(probe));
    // Saving the loaded probe again also catches a value that was read wrongly but is not
    // compared.
    EXPECT_EQ(Save(loaded), bytes);

    // The held node was saved with the probe, and the other link found it.
    ASSERT_NE(loaded->m_spHeld, nullptr);
    EXPECT_STREQ(loaded->m_spHeld->GetName(), "held");
    EXPECT_EQ(loaded->m_pkSeen, loaded->m_spHeld.Get());
    EXPECT_EQ(loaded->m_usLater, 7);
    EXPECT_FLOAT_EQ(loaded->m_fScaled, 6.0f);
    // Neither state nor listed values are file content.
    EXPECT_EQ(loaded->m_kState, NiPoint3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(loaded->m_fDerived, 0.0f);
}

TEST_F(NiFieldObjectTest, OlderFilesReadTheFieldsOfTheirVersion)
{
    auto file = [](uint32_t version) {
        NifBytes bytes;
        bytes.Header(version, 1).U16(1).String("FieldProbe").U16(0).U32(0);
        if (version <= NiSceneStream::GetVersion(10, 1, 0, 113))
        {
            bytes.U32(0); // the object's group
        }
        bytes.Float(2.5f);
        if (version >= FieldProbe::ChangeVersion)
        {
            bytes.U16(9);
        }
        else
        {
            bytes.U32(11);
        }
        // In the order of the list: kind 1, the text, the two links and the half. State and
        // Derived are absent because they are not file content. The half of 1 must arrive in
        // m_fScaled as 2.
        bytes.U32(1).String("").U32(ProbeNull).U32(ProbeNull).Float(1.0f);
        bytes.U32(1).U32(0); // the root list
        return bytes;
    };
    struct Case
    {
        uint32_t version;
        uint16_t later;
        uint32_t dropped;
    };
    // The middle case is the boundary itself. Before it, later keeps its default of 5 and dropped
    // reads 11; from it on, later reads 9 and dropped keeps its default of 0.
    for (const Case& c :
         {Case{V(10, 0, 1, 8), 5, 11}, Case{V(10, 1, 0, 0), 9, 0}, Case{V(10, 2, 0, 0), 9, 0}})
    {
        const NifBytes bytes = file(c.version);
        NiSceneStream stream;
        ASSERT_TRUE(stream.LoadFromBuffer(bytes.Data(), bytes.Size()))
            << std::hex << c.version << ": " << stream.GetLastErrorMessage();
        auto* loaded = NiDynamicCast<FieldProbe>(stream.GetRootAt(0));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->m_fValue, 2.5f) << std::hex << c.version;
        EXPECT_EQ(loaded->m_usLater, c.later) << std::hex << c.version;
        EXPECT_EQ(loaded->m_uiDropped, c.dropped) << std::hex << c.version;
        EXPECT_EQ(loaded->m_eKind, 1) << std::hex << c.version;
        EXPECT_EQ(loaded->m_pcText, nullptr) << std::hex << c.version;
        EXPECT_FLOAT_EQ(loaded->m_fScaled, 2.0f) << std::hex << c.version;
    }
    // A dropped field is not written again.
    NiRefPtr<FieldProbe> probe = FullProbe();
    // The size is the evidence: a field still written would make the second file four bytes
    // longer.
    const size_t withoutDropped = Save(probe).size();
    probe->m_uiDropped = 3;
    EXPECT_EQ(Save(probe).size(), withoutDropped);
}

TEST_F(NiFieldObjectTest, ACopyPointsIntoTheCloneAndOwnsItsText)
{
    NiRefPtr<TestNode> inside = Node("inside");
    NiRefPtr<TestNode> outside = Node("outside");
    NiRefPtr<FieldProbe> probe = FullProbe();
    probe->m_spHeld = inside;
    probe->m_pkSeen = outside;

    NiCloneContext context;
    // Cloning this node first, in the same context, records which copy replaces it. The probe's
    // clone then finds that copy for its held link, while the node outside was never cloned and
    // stays the target of the other link.
    NiObjectPtr insideCopy = inside->Clone(context);
    NiRefPtr<FieldProbe> copy = NiDynamicCast<FieldProbe>(probe->Clone(context));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_spHeld.Get(), insideCopy.Get());
    EXPECT_EQ(copy->m_pkSeen, outside.Get());
    EXPECT_NE(copy->m_pcText.get(), probe->m_pcText.get());
    EXPECT_STREQ(copy->m_pcText.get(), "words");
    EXPECT_EQ(copy->m_kState, probe->m_kState);
    // The original holds 4 here, but a listed-only field is not copied, so the clone keeps the
    // default.
    EXPECT_EQ(copy->m_fDerived, 0.0f);
    EXPECT_FLOAT_EQ(copy->m_fScaled, 6.0f);
}

TEST_F(NiFieldObjectTest, EveryComparedFieldCanTellTwoObjectsApart)
{
    const std::vector<std::pair<const char*, std::function<void(FieldProbe&)>>> changes = {
        {"value", [](FieldProbe& p) { p.m_fValue = 9.0f; }},
        {"later", [](FieldProbe& p) { p.m_usLater = 9; }},
        {"dropped", [](FieldProbe& p) { p.m_uiDropped = 9; }},
        {"kind", [](FieldProbe& p) { p.m_eKind = 0; }},
        {"text", [](FieldProbe& p) { p.m_pcText = NiStrdup("other"); }},
        {"no text", [](FieldProbe& p) { p.m_pcText.reset(); }},
        {"held", [](FieldProbe& p) { p.m_spHeld = Node("other"); }},
        {"seen", [](FieldProbe& p) { p.m_pkSeen = nullptr; }},
        {"accessor", [](FieldProbe& p) { p.SetHalf(9.0f); }},
    };
    NiRefPtr<FieldProbe> probe = FullProbe();
    for (const auto& [name, change] : changes)
    {
        NiRefPtr<FieldProbe> other = FullProbe();
        // Without this line the other probe's plain link would point to its own held node, and the
        // "held" change frees that node before the comparison reads its name. Probe's node lives
        // through the loop and has the same name, so the two still start out equal.
        other->m_pkSeen = probe->m_pkSeen;
        // Equality is checked before the change, so that the difference afterwards can only come
        // from that one change.
        ASSERT_TRUE(probe->IsEqual(other)) << name;
        change(*other);
        EXPECT_FALSE(probe->IsEqual(other)) << name;
    }
    NiRefPtr<FieldProbe> state = FullProbe();
    state->m_kState = NiPoint3(9.0f, 9.0f, 9.0f);
    state->m_fDerived = 9.0f;
    // State and Derived now differ, but neither takes part in comparing.
    EXPECT_TRUE(probe->IsEqual(state));
}

TEST_F(NiFieldObjectTest, DebugTextListsTheFieldsInOrderAfterTheClassHeader)
{
    NiRefPtr<FieldProbe> probe = FullProbe();
    // This value has no entry among the two names, so its line must say "Unknown" instead of
    // reading past the end of the table.
    probe->m_eKind = 7;
    NiDebugStrings strings;
    probe->GetDebugStrings(strings);
    const auto header = std::find(strings.begin(), strings.end(), NiDebugClassHeader("FieldProbe"));
    ASSERT_NE(header, strings.end());
    const std::vector<std::string> listed(header + 1, strings.end());
    // Nine labels for ten fields: State is copied only and so has no line, while Dropped is still
    // listed although current files leave it out.
    const std::vector<std::string> expected = {"Value", "Later", "Dropped", "Kind", "Text",
                                               "Held",  "Seen",  "Derived", "Half"};
    ASSERT_EQ(listed.size(), expected.size());
    for (size_t i = 0; i < listed.size(); ++i)
    {
        // rfind with position 0 can match only at the start, so this checks that the line begins
        // with the label.
        EXPECT_EQ(listed[i].rfind(expected[i], 0), 0u) << listed[i];
    }
    EXPECT_NE(listed[3].find("Unknown"), std::string::npos) << listed[3];
    EXPECT_NE(listed[5].find("held"), std::string::npos) << listed[5];
}

TEST_F(NiFieldObjectTest, OwnedAndWholeComparedObjectsRoundTripByteForByte)
{
    NiRefPtr<OwnerProbe> probe = FullOwner();
    const std::vector<char> bytes = Save(probe);
    NiSceneStream stream;
    ASSERT_TRUE(stream.LoadFromBuffer(bytes.data(), uint32_t(bytes.size())))
        << stream.GetLastErrorMessage();
    auto* loaded = NiDynamicCast<OwnerProbe>(stream.GetRootAt(0));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsEqual(probe));
    EXPECT_EQ(Save(loaded), bytes);
    ASSERT_NE(loaded->m_spOwned, nullptr);
    ASSERT_NE(loaded->m_spShared, nullptr);
    EXPECT_STREQ(loaded->m_spShared->GetName(), "shared");
    EXPECT_EQ(loaded->m_ucByte, 0xAB);
    EXPECT_EQ(loaded->m_eMode, OwnerBusy);
}

TEST_F(NiFieldObjectTest, ACloneOwnsACopyOfItsObjectAndSharesTheOthers)
{
    NiRefPtr<OwnerProbe> probe = FullOwner();
    NiCloneContext context;
    // Both objects are compared whole, names included, so a clone that was given another name
    // would make the IsEqual below fail.
    context.m_eNameCopyMode = NiCloneContext::COPY_EXACT;
    NiRefPtr<OwnerProbe> copy = NiDynamicCast<OwnerProbe>(probe->Clone(context));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->m_spOwned, nullptr);
    EXPECT_NE(copy->m_spOwned.Get(), probe->m_spOwned.Get());
    EXPECT_STREQ(copy->m_spOwned->GetName(), "owned");
    // Nothing else in this context cloned the shared node, so the copy holds the very same one.
    EXPECT_EQ(copy->m_spShared.Get(), probe->m_spShared.Get());
    EXPECT_TRUE(copy->IsEqual(probe));

    NiRefPtr<OwnerProbe> empty = new OwnerProbe;
    // A missing owned object must be passed over, with nothing to clone, and stay missing in the
    // copy.
    NiRefPtr<OwnerProbe> emptyCopy = NiDynamicCast<OwnerProbe>(empty->Clone());
    ASSERT_NE(emptyCopy, nullptr);
    EXPECT_EQ(emptyCopy->m_spOwned, nullptr);
}

TEST_F(NiFieldObjectTest, ObjectsCompareWholeAndTheOwnedOneIsListed)
{
    NiRefPtr<OwnerProbe> probe = FullOwner();
    // Equal objects that are not the same compare equal; a difference in
    // any of them, or a missing one, does not.
    EXPECT_TRUE(FullOwner()->IsEqual(probe));
    // Going through member pointers puts the owned and the shared node through the same checks.
    // FullOwner builds new nodes on each call, so renaming one leaves the probe's own node alone.
    for (auto member : {&OwnerProbe::m_spOwned, &OwnerProbe::m_spShared})
    {
        NiRefPtr<OwnerProbe> renamed = FullOwner();
        ((*renamed).*member)->SetName("other");
        EXPECT_FALSE(renamed->IsEqual(probe));
        NiRefPtr<OwnerProbe> missing = FullOwner();
        (*missing).*member = nullptr;
        EXPECT_FALSE(missing->IsEqual(probe));
        EXPECT_FALSE(probe->IsEqual(missing));
    }

    NiDebugStrings strings;
    probe->GetDebugStrings(strings);
    const auto header = std::find(strings.begin(), strings.end(), NiDebugClassHeader("OwnerProbe"));
    ASSERT_NE(header, strings.end());
    // The owned node's own listing follows the header.
    NiDebugStrings owned;
    probe->m_spOwned->GetDebugStrings(owned);
    // Makes certain that the reading below stays in range: it starts one past the header, so there
    // must be at least one line more than the owned node lists.
    ASSERT_GT(strings.end() - header, std::ptrdiff_t(owned.size()));
    EXPECT_TRUE(std::equal(owned.begin(), owned.end(), header + 1));
}
TEST_F(NiFieldObjectTest, ACheckedModeRefusesValuesBeyondItsNames)
{
    auto file = [](uint32_t mode) {
        return NifBytes()
            .Header(NiSceneStream::CurrentVersion, 1)
            .U16(1)
            .String("ModeProbe")
            .U16(0)
            .U32(0)
            .U32(mode)
            .U8(6)
            .U32(1)
            .U32(0);
    };
    const NifBytes good = file(0);
    NiSceneStream stream;
    ASSERT_TRUE(stream.LoadFromBuffer(good.Data(), good.Size())) << stream.GetLastErrorMessage();
    auto* loaded = NiDynamicCast<ModeProbe>(stream.GetRootAt(0));
    ASSERT_NE(loaded, nullptr);
    // The default is MODE_SECOND, so finding MODE_FIRST proves that the value came from the file.
    EXPECT_EQ(loaded->m_eMode, ModeProbe::MODE_FIRST);
    EXPECT_EQ(loaded->m_ucBits, 6);

    // With two names, 2 is the first value beyond them. The other is the largest 32-bit value,
    // which would pass as -1 if it were taken as signed and compared with the upper limit only.
    for (uint32_t beyond : {2u, 0xFFFFFFFFu})
    {
        const NifBytes bad = file(beyond);
        NiSceneStream refusing;
        EXPECT_FALSE(refusing.LoadFromBuffer(bad.Data(), bad.Size())) << beyond;
        // The text given in the field list becomes part of the stream's message, with a prefix
        // before it and a full stop after it, so rewording it there breaks this check.
        EXPECT_EQ(refusing.GetLastErrorMessage(),
                  "NIF file is damaged: a probe holds an unknown mode.")
            << beyond;
    }
}

TEST_F(NiFieldObjectTest, AWorkedOutValueIsComparedAndListedButNotStreamed)
{
    NiRefPtr<ModeProbe> probe = new ModeProbe;
    probe->m_ucBits = 3;
    NiRefPtr<ModeProbe> other = new ModeProbe;
    other->m_ucBits = 5; // the same low bit
    EXPECT_TRUE(probe->IsEqual(other));
    // 3 and 5 are odd and count as equal although the bytes differ; 4 is even, so its low bit is 0
    // and the probes part.
    other->m_ucBits = 4;
    EXPECT_FALSE(probe->IsEqual(other));

    NiDebugStrings strings;
    probe->GetDebugStrings(strings);
    const auto header = std::find(strings.begin(), strings.end(), NiDebugClassHeader("ModeProbe"));
    ASSERT_NE(header, strings.end());
    EXPECT_EQ(
        std::vector<std::string>(header + 1, strings.end()),
        (std::vector<std::string>{NiDebugString("Mode", "SECOND"), NiDebugString("Low", true)}));

    // The mode and the byte are the whole record.
    NiRefPtr<ModeProbe> empty = new ModeProbe;
    EXPECT_EQ(Save(probe).size(), Save(empty).size());
    NiRefPtr<ModeProbe> copy = NiDynamicCast<ModeProbe>(probe->Clone());
    ASSERT_NE(copy, nullptr);
    // The full byte is copied, not just the low bit that is compared.
    EXPECT_EQ(copy->m_ucBits, 3);
}
} // namespace

namespace {
// Two lists of values, a list of links and a link set through a setter that
// keeps the linked node's name.
class ListProbe : public NiFieldObject<ListProbe, NiObject>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    std::vector<float> m_afValues;
    std::vector<int16_t> m_asShorts;
    // Null entries are allowed and keep their place, so the position of a node in the list
    // survives saving and cloning.
    std::vector<NiRefPtr<TestNode>> m_kNodes;
    NiRefPtr<TestNode> m_spLinked;
    std::string m_kLinkedName;

    TestNode* GetLinked() const { return m_spLinked; }
    // Keeps the name in step with the link, so the member should not be set directly. A null node
    // or a node without a name gives an empty string, since a std::string cannot be built from a
    // null pointer.
    void SetLinked(TestNode* node)
    {
        m_spLinked = node;
        m_kLinkedName = node && node->GetName() ? node->GetName() : "";
    }

private:
    friend FieldObject;
    static constexpr auto Fields();
};

constexpr auto ListProbe::Fields()
{
    using Self = ListProbe;
    // The two vectors and the link list each have their count in the file just before their items.
    // The linked node goes through its setter, so loading and cloning refresh m_kLinkedName as
    // well.
    return std::tuple{
        NiVectorField(&Self::m_afValues, "Values"),
        NiVectorField(&Self::m_asShorts, "Shorts"),
        NiLinkArrayField<ProbeNodeRule>(&Self::m_kNodes, "Node"),
        NiLinkAccessorField<ProbeNodeRule>(&Self::GetLinked, &Self::SetLinked, "Linked"),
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
    static constexpr uint32_t DropVersion = NiSceneStream::GetVersion(10, 1, 0, 0);

    float m_fAfter = 0.0f;

private:
    friend FieldObject;
    static constexpr auto Fields();
};

constexpr auto SkipProbe::Fields()
{
    using Self = SkipProbe;
    // The skipped field has no member to take its class from, so the class is named as a template
    // argument. Its type gives the size to step over, three floats or 12 bytes, in files before
    // DropVersion.
    return std::tuple{
        NiSkippedField<NiPoint3, Self>().Until(DropVersion),
        NiField(&Self::m_fAfter, "After"),
    };
}

NI_IMPLEMENT_CLASS(SkipProbe, NiObject);
NI_IMPLEMENT_STREAM_CREATE(SkipProbe)
} // namespace

template class NiFieldObject<ListProbe, NiObject>;
template class NiFieldObject<SkipProbe, NiObject>;

namespace {
// The lists, the link set through its setter and the skipped value.
class NiListFieldTest : public NiFieldObjectTest
{
protected:
    static void SetUpTestSuite()
    {
        // This function hides the base fixture's one, and the test framework calls only the one
        // found here, so the base must be called by hand for its loaders and the engine start.
        // TearDownTestSuite undoes the steps in reverse.
        NiFieldObjectTest::SetUpTestSuite();
        NiSceneStream::RegisterClassLoader("ListProbe", &ListProbe::CreateObject);
        NiSceneStream::RegisterClassLoader("SkipProbe", &SkipProbe::CreateObject);
    }
    static void TearDownTestSuite()
    {
        NiSceneStream::UnregisterClassLoader("ListProbe");
        NiSceneStream::UnregisterClassLoader("SkipProbe");
        NiFieldObjectTest::TearDownTestSuite();
    }

    // Values, a missing node between two, and a linked node.
    static NiRefPtr<ListProbe> FullLists()
    {
        NiRefPtr<ListProbe> probe = new ListProbe;
        probe->m_afValues = {1.5f, -2.0f};
        probe->m_asShorts = {-3, 300, 7};
        // The gap in the middle shows whether a null entry is kept; dropping it would move "third"
        // to index 1.
        probe->m_kNodes = {Node("first"), nullptr, Node("third")};
        probe->SetLinked(Node("linked"));
        return probe;
    }
};

TEST_F(NiListFieldTest, ListsRoundTripByteForByteAndLinkEveryObjectInItsPlace)
{
    NiRefPtr<ListProbe> probe = FullLists();
    const std::vector<char> bytes = Save(probe);
    NiSceneStream stream;
    ASSERT_TRUE(stream.LoadFromBuffer(bytes.data(), uint32_t(bytes.size())))
        << stream.GetLastErrorMessage();
    auto* loaded = NiDynamicCast<ListProbe>(stream.GetRootAt(0));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsEqual(probe));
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
            // The claimed count and one float for the first list, then zero counts for the shorts
            // and the nodes. The other branch gives zero counts first and puts the claimed count
            // before a single null link.
            bytes.U32(count).Float(1.0f).U32(0).U32(0);
        }
        else
        {
            bytes.U32(0).U32(0).U32(count).U32(ProbeNull);
        }
        bytes.U32(ProbeNull); // the linked node
        bytes.U32(1).U32(0);  // the root list
        return bytes;
    };
    for (bool values : {true, false})
    {
        SCOPED_TRACE(values);
        NiSceneStream good;
        // The same bytes with a true count load well, so the failure below is due to the count
        // alone.
        const NifBytes one = file(values, 1);
        EXPECT_TRUE(good.LoadFromBuffer(one.Data(), one.Size())) << good.GetLastErrorMessage();
        NiSceneStream damaged;
        // 2147483647 items of four bytes come to nearly 8 GiB, so the count has to be held against
        // the bytes left before room is made for it. Worked out in 32 bits the size would wrap to
        // 0xFFFFFFFC.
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
        if (version <= NiSceneStream::GetVersion(10, 1, 0, 113))
        {
            bytes.U32(0); // the object's group
        }
        if (version < SkipProbe::DropVersion)
        {
            // If these were not stepped over, m_fAfter would read 7 instead of 2.5.
            bytes.Float(7.0f).Float(8.0f).Float(9.0f);
        }
        bytes.Float(2.5f);
        bytes.U32(1).U32(0); // the root list
        return bytes;
    };
    // One version before the limit and the limit itself, the first version without the point.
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
    NiRefPtr<ListProbe> probe = FullLists();
    EXPECT_TRUE(FullLists()->IsEqual(probe));
    // Each change touches one thing: a value's sign, a list's length, a node's name, a gap filled,
    // a gap added at the end, and the link. The added null matters because the items both lists
    // share still match, and only the lengths differ.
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
        NiRefPtr<ListProbe> changed = FullLists();
        changes[i](*changed);
        EXPECT_FALSE(changed->IsEqual(probe)) << i;
        // The shorter list is on the left in one call and on the right in the other, so neither
        // order may run past its end or accept a common beginning as equal.
        EXPECT_FALSE(probe->IsEqual(changed)) << i;
    }
}

TEST_F(NiListFieldTest, ACloneHoldsTheSameObjectsOrTheirClones)
{
    NiRefPtr<ListProbe> probe = FullLists();
    // The first node and the linked one are cloned along with the probe.
    NiRefPtr<TestNode> firstClone = Node("first");
    NiRefPtr<TestNode> linkedClone = Node("linked clone");
    NiCloneContext context;
    // The map is filled by hand in place of cloning the nodes first. The third node is left out,
    // so the copy must go on sharing the original.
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
    // This clone has a name of its own, which shows that the setter ran on the copy with the
    // replacement node and that the old name was not simply copied.
    EXPECT_EQ(copy->m_kLinkedName, "linked clone");
}

TEST_F(NiListFieldTest, DebugTextGivesTheCountsAndListsEachLink)
{
    NiDebugStrings strings;
    FullLists()->GetDebugStrings(strings);
    // The vectors give one line with their count, while the link list gives one line per entry,
    // nulls included.
    const NiDebugStrings expected = {
        NiDebugClassHeader("ListProbe"),   NiDebugString("Values", 2u),
        NiDebugString("Shorts", 3u),       NiDebugString("Node", "first"),
        NiDebugString("Node", "none"),     NiDebugString("Node", "third"),
        NiDebugString("Linked", "linked"),
    };
    ASSERT_GE(strings.size(), expected.size());
    // Only the last seven lines are compared, since lines from the base class may come before the
    // header.
    EXPECT_EQ(NiDebugStrings(strings.end() - std::ptrdiff_t(expected.size()), strings.end()),
              expected);
}
} // namespace
