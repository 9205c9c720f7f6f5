/*
 * Checks the base object layer: reference counts, class records, equality, debug text and cloning.
 * The counting tests keep a bare pointer beside the NiRefPtr to read the count, and learn of
 * destruction through a flag outside the object. The class, equality and clone tests use a fixture
 * that starts the engine first; the counting and debug text tests do without it. The clone tests
 * build small TestNode trees and look at what the copies share and what became of their names.
 */
#include "engine/main/TestObjects.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiObject.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/properties/NiMaterialProperty.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {
// The flag belongs to the test and must outlive the object, because the destructor writes through
// the pointer.
class Tracked : public NiObject
{
public:
    explicit Tracked(bool* deleted) : m_pbDeleted(deleted) {}
    ~Tracked() override { *m_pbDeleted = true; }
    bool* m_pbDeleted;
};

class NiObjectTest : public testing::Test
{
protected:
    void SetUp() override { EnsureEngineStarted(); }
};
} // namespace

TEST(NiRefPtr, CountsAndReleases)
{
    bool deleted = false;
    auto* object = new Tracked(&deleted);
    EXPECT_EQ(object->GetRefCount(), 0u);
    NiRefPtr<Tracked> pointer = object;
    EXPECT_EQ(object->GetRefCount(), 1u);
    pointer = object; // same object: nothing changes
    EXPECT_EQ(object->GetRefCount(), 1u);
    const auto& same = pointer;
    // Self-assignment through an alias. Releasing before acquiring would take the count from 1 to
    // 0 and destroy the object in the middle of the assignment.
    pointer = same;
    EXPECT_FALSE(deleted);
    {
        NiRefPtr<Tracked> copy = pointer;
        EXPECT_EQ(object->GetRefCount(), 2u);
        // A move hands the reference over, so the count stays at 2. At the closing brace one
        // reference is given back and the count is 1 again.
        NiRefPtr<Tracked> moved = std::move(copy);
        EXPECT_EQ(object->GetRefCount(), 2u);
    }
    EXPECT_EQ(object->GetRefCount(), 1u);
    // The last reference goes here and object dangles afterwards, so from now on only the flag may
    // be read.
    pointer = nullptr;
    EXPECT_TRUE(deleted);
}

TEST(NiRefPtr, ReassigningToAnObjectOnlyTheOldOneHolds)
{
    NiRefPtr<NiObject> pointer = new TestNode;
    auto* child = new TestNode;
    child->SetName("child");
    static_cast<TestNode*>(pointer.Get())->AttachChild(child);
    // Releasing the old node drops the child's only other reference.
    pointer = child;
    // The parent's reference made the count 1, pointer raised it to 2, and destroying the parent
    // took one off. The new object must be acquired before the old one is released, or the child
    // would die with its parent.
    EXPECT_EQ(child->GetRefCount(), 1u);
    EXPECT_STREQ(static_cast<TestNode*>(pointer.Get())->GetName(), "child");
}

// Eight threads make 20000 passes with two copies each, which is 320000 acquires and as many
// releases on one count. A lost update would leave a count other than 1 or delete the object
// early. The threads only read shared itself; what they contend for is the count inside the
// object.
TEST(NiRefObjectThreads, CountsAreExactUnderConcurrentUse)
{
    bool deleted = false;
    NiRefPtr<Tracked> shared = new Tracked(&deleted);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
    {
        threads.emplace_back([&shared] {
            for (int i = 0; i < 20000; ++i)
            {
                NiRefPtr<Tracked> local = shared;
                NiRefPtr<Tracked> second = local;
            }
        });
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(shared->GetRefCount(), 1u);
    EXPECT_FALSE(deleted);
    shared = nullptr;
    EXPECT_TRUE(deleted);
}

TEST_F(NiObjectTest, ClassRecordsWalkTheBaseChain)
{
    NiRefPtr<NiAlphaProperty> alpha = new NiAlphaProperty;
    // The exact test compares with the object's own class only, while IsKindOf also accepts the
    // classes it derives from.
    EXPECT_TRUE(NiClassRecord::IsExactKindOf(NiAlphaProperty::ms_kClassRecord, alpha));
    EXPECT_FALSE(NiClassRecord::IsExactKindOf(NiProperty::ms_kClassRecord, alpha));
    EXPECT_TRUE(NiClassRecord::IsKindOf(NiProperty::ms_kClassRecord, alpha));
    EXPECT_TRUE(NiClassRecord::IsKindOf(NiObjectNET::ms_kClassRecord, alpha));
    EXPECT_TRUE(NiClassRecord::IsKindOf(NiObject::ms_kClassRecord, alpha));
    EXPECT_FALSE(NiClassRecord::IsKindOf(NiTimeController::ms_kClassRecord, alpha));
    // A null object is of no kind, not even the root class.
    EXPECT_FALSE(NiClassRecord::IsKindOf(NiObject::ms_kClassRecord, nullptr));
    EXPECT_STREQ(alpha->GetClassName(), "NiAlphaProperty");
    // The root record has no base, which is what ends a walk up the chain.
    EXPECT_EQ(NiObject::ms_kClassRecord.GetBase(), nullptr);
    EXPECT_EQ(NiDynamicCast<NiProperty>(alpha.Get()), alpha.Get());
    EXPECT_EQ(NiDynamicCast<NiTimeController>(alpha.Get()), nullptr);
}

TEST_F(NiObjectTest, EqualityNeedsTheSameClass)
{
    NiRefPtr<NiAlphaProperty> alpha = new NiAlphaProperty;
    NiRefPtr<NiAlphaProperty> other = new NiAlphaProperty;
    NiRefPtr<NiMaterialProperty> material = new NiMaterialProperty;
    EXPECT_TRUE(alpha->IsEqual(other));
    EXPECT_FALSE(alpha->IsEqual(material));
    EXPECT_FALSE(alpha->IsEqual(nullptr));
    NiRefPtr<TestNode> a = new TestNode;
    NiRefPtr<TestNode> b = new TestNode;
    EXPECT_TRUE(a->IsEqual(b));
    a->AttachChild(new TestNode);
    EXPECT_FALSE(a->IsEqual(b)); // the base test passes, the node's own fails
}

TEST(NiObjectDebug, PlainObjectGivesThreeLines)
{
    NiRefPtr<TestNote> note = new TestNote;
    NiDebugStrings lines;
    // The qualified call bypasses virtual dispatch, so the lines come from NiObject alone and not
    // from TestNote.
    note->NiObject::GetDebugStrings(lines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "--- NiObject ---");
    // An rfind from position 0 can only match at the start, so this is a prefix test; the address
    // after it varies between runs.
    EXPECT_EQ(lines[1].rfind("this = ", 0), 0u);
    EXPECT_EQ(lines[2], "m_uiRefCount = 1");
}

TEST(NiObjectDebug, ValueBuilders)
{
    // The typed values select the overload under test. A uint8_t of 200 must print as digits and
    // not as a character, and 4000000000 would turn negative if it passed through a signed 32-bit
    // value.
    const struct
    {
        std::string actual;
        const char* expected;
    } cases[] = {
        {NiDebugClassHeader("NiNode"), "--- NiNode ---"},
        {NiDebugString("b", true), "b = true"},
        {NiDebugString("b", false), "b = false"},
        {NiDebugString("u8", uint8_t{200}), "u8 = 200"},
        {NiDebugString("s16", int16_t{-5}), "s16 = -5"},
        {NiDebugString("u16", uint16_t{65535}), "u16 = 65535"},
        {NiDebugString("s32", int32_t{-70000}), "s32 = -70000"},
        {NiDebugString("u32", uint32_t{4000000000u}), "u32 = 4000000000"},
        {NiDebugString("f", 0.25f), "f = 0.25"},
        {NiDebugString("s", "text"), "s = text"},
        {NiDebugString("s", static_cast<const char*>(nullptr)), "s = NULL"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST_F(NiObjectTest, CloneKeepsSharedPropertiesSharedAndDropsNames)
{
    NiRefPtr<TestNode> root = new TestNode;
    root->SetName("root");
    NiRefPtr<NiMaterialProperty> material = new NiMaterialProperty;
    for (int i = 0; i < 2; ++i)
    {
        auto* child = new TestNode;
        child->SetName("child");
        child->AttachProperty(material);
        root->AttachChild(child);
    }
    // Cloning without a context leaves names out. The material is copied once for the whole tree,
    // so both new children point to the same new material, which has an index of its own.
    NiRefPtr<NiObject> copy = root->Clone();
    auto* copiedRoot = NiDynamicCast<TestNode>(copy.Get());
    ASSERT_NE(copiedRoot, nullptr);
    ASSERT_EQ(copiedRoot->GetChildCount(), 2u);
    auto* first = static_cast<TestNode*>(copiedRoot->GetChild(0));
    auto* second = static_cast<TestNode*>(copiedRoot->GetChild(1));
    EXPECT_EQ(first->GetProperty(0), second->GetProperty(0));
    EXPECT_NE(first->GetProperty(0), material.Get());
    EXPECT_EQ(copiedRoot->GetName(), nullptr);
    EXPECT_EQ(first->GetName(), nullptr);
    EXPECT_NE(static_cast<NiMaterialProperty*>(first->GetProperty(0))->GetIndex(),
              material->GetIndex());
}

TEST_F(NiObjectTest, CloneContextNameModes)
{
    NiRefPtr<TestNode> node = new TestNode;
    node->SetName("tree");
    const struct
    {
        NiCloneContext::NameCopyMode mode;
        const char* expected;
    } cases[] = {{NiCloneContext::COPY_EXACT, "tree"}, {NiCloneContext::COPY_UNIQUE, "tree$"}};
    for (const auto& c : cases)
    {
        // The context remembers what has been cloned, so each mode needs a fresh one.
        NiCloneContext context;
        context.m_eNameCopyMode = c.mode;
        NiRefPtr<NiObject> copy = node->Clone(context);
        EXPECT_STREQ(static_cast<TestNode*>(copy.Get())->GetName(), c.expected);
        bool finished = false;
        EXPECT_TRUE(context.m_kFinishedMap.GetAt(node, finished));
        NiObject* mapped = nullptr;
        EXPECT_TRUE(context.m_kCloneMap.GetAt(node, mapped));
        EXPECT_EQ(mapped, copy.Get());
        // The node is already in the clone map, so asking for a shared copy returns the existing
        // clone instead of making another.
        EXPECT_EQ(node->CreateSharedCopy(context), copy.Get());
    }
}

TEST_F(NiObjectTest, DeepCopyKeepsNames)
{
    NiRefPtr<TestNode> root = new TestNode;
    root->SetName("root");
    auto* child = new TestNode;
    child->SetName("leaf");
    root->AttachChild(child);
    NiRefPtr<NiObject> copy = root->CreateDeepCopy();
    auto* copiedRoot = NiDynamicCast<TestNode>(copy.Get());
    ASSERT_NE(copiedRoot, nullptr);
    EXPECT_NE(copiedRoot, root.Get());
    EXPECT_STREQ(copiedRoot->GetName(), "root");
    EXPECT_STREQ(static_cast<TestNode*>(copiedRoot->GetChild(0))->GetName(), "leaf");
    EXPECT_TRUE(copiedRoot->IsEqual(root));
    // Only copy holds the new root; nothing used during the deep copy still keeps a reference.
    EXPECT_EQ(copy->GetRefCount(), 1u);
}
