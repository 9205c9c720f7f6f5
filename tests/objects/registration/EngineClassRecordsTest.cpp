/*
 * Tests the engine's table of class records in three ways: by its own lookups, against a class
 * tree read from a fixture file, and against the static records of real classes. Record looks a
 * class up by name, while Root and Depth follow base links to where a chain ends. ClassTable
 * supplies the expected names and bases as text, so records and fixture are compared by name. The
 * last test builds real objects and checks that the kind tests and casts agree with those chains.
 * The expected counts are tied together, so adding or removing a record changes several of them.
 */
#include "objects/registration/EngineClassRecords.h"
#include "engine/main/extradata/NiExtraData.h"
#include "engine/main/extradata/NiStringExtraData.h"
#include "engine/main/render/NiShader.h"
#include "engine/main/scene/NiBillboardNode.h"
#include "engine/main/scene/NiNode.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {
// A missing name is reported as a non-fatal failure and NiObject's record is returned in its
// place. The caller thus has a valid reference and the test runs on, but later results in that
// test may then concern the wrong class.
const NiClassRecord& Record(std::string_view name)
{
    const NiClassRecord* record = EngineClassRecords::Find(name);
    EXPECT_NE(record, nullptr) << name;
    return record ? *record : NiObject::ms_kClassRecord;
}

// The class tree as the fixture lists it: class name to base name, "-" for a root.
std::map<std::string, std::string> ClassTable()
{
    // If the file cannot be opened, the first getline fails and the table comes back empty, which
    // the size check in the calling test catches.
    std::ifstream file(std::string(TOLVENAR_TEST_DATA) + "/classrecords/classtree.txt");
    std::map<std::string, std::string> table;
    std::string line;
    while (std::getline(file, line))
    {
        if (line.empty() || line[0] == '#')
        {
            continue;
        }
        std::istringstream fields(line);
        std::string name;
        std::string base;
        fields >> name >> base;
        // Fields split at whitespace, so a line "B A" stores base A under B. Assignment
        // overwrites, so a name listed twice leaves the table one entry short of its lines.
        table[name] = base;
    }
    return table;
}

// Needs a non-null record and a chain that ends. A record without a base is its own root.
const NiClassRecord* Root(const NiClassRecord* record)
{
    while (record->GetBase())
    {
        record = record->GetBase();
    }
    return record;
}

// Counts links, not classes: a root gives 0 and a class directly below a root gives 1.
size_t Depth(const NiClassRecord* record)
{
    size_t links = 0;
    for (; record->GetBase(); record = record->GetBase())
    {
        ++links;
    }
    return links;
}
} // namespace

TEST(EngineClassRecords, OneRecordPerClassFoundByName)
{
    const auto all = EngineClassRecords::GetAll();
    ASSERT_EQ(all.size(), 231u);
    // Sets drop repeats, so sizes equal to the full count later prove that no record and no name
    // appears twice.
    std::set<const NiClassRecord*> records;
    std::set<std::string> names;
    size_t scoped = 0;
    for (const NiClassRecord* record : all)
    {
        ASSERT_NE(record, nullptr);
        records.insert(record);
        names.insert(record->GetName());
        // Looking up each record's own name must lead back to the same address, which would fail
        // for one of two records sharing a name.
        EXPECT_EQ(EngineClassRecords::Find(record->GetName()), record);
        if (std::string_view(record->GetName()).find("::") != std::string_view::npos)
        {
            ++scoped;
        }
    }
    EXPECT_EQ(records.size(), 231u);
    EXPECT_EQ(names.size(), 231u);
    EXPECT_EQ(scoped, 2u);
    EXPECT_NE(EngineClassRecords::Find("NiInputSystem::CreateParams"), nullptr);
    EXPECT_NE(EngineClassRecords::Find("NiDI8InputSystem::DI8CreateParams"), nullptr);
    // Classes the engine builds answer with their own record.
    EXPECT_EQ(EngineClassRecords::Find("NiNode"), &NiNode::ms_kClassRecord);
    EXPECT_EQ(EngineClassRecords::Find("NiObject"), &NiObject::ms_kClassRecord);
    // Loader names without a record, and names in another case, find nothing.
    EXPECT_EQ(EngineClassRecords::Find("NiKeyframeController"), nullptr);
    EXPECT_EQ(EngineClassRecords::Find("ninode"), nullptr);
    // Start-up order: the engine core from NiObject, the game's cursor last.
    EXPECT_EQ(all.front(), &NiObject::ms_kClassRecord);
    EXPECT_STREQ(all.back()->GetName(), "Cursor");
}

TEST(EngineClassRecords, BasesFollowTheClassTable)
{
    const auto table = ClassTable();
    // With the same count as the record list, and each name found below, the fixture and the
    // records cover the same classes.
    ASSERT_EQ(table.size(), 231u);
    // One record of the engine itself names another base than the table:
    // NiSwitchStringExtraData shares the string list of NiStringsExtraData.
    // Every other record must match.
    const std::set<std::string> engineDeviations = {"NiSwitchStringExtraData"};
    std::set<std::string> mismatches;
    for (const auto& [name, base] : table)
    {
        const NiClassRecord* record = EngineClassRecords::Find(name);
        ASSERT_NE(record, nullptr) << name;
        // A null base becomes "-", the fixture's mark for a root, so roots go through the same
        // text comparison.
        const std::string actual = record->GetBase() ? record->GetBase()->GetName() : "-";
        if (actual != base)
        {
            mismatches.insert(name);
        }
    }
    // Comparing whole sets works both ways: a new mismatch fails, and so does the listed deviation
    // if it starts to match the table.
    EXPECT_EQ(mismatches, engineDeviations);
}

TEST(EngineClassRecords, SixRootsAndTheirTrees)
{
    std::map<std::string, size_t> below;
    std::set<std::string> roots;
    size_t underObject = 0;
    size_t deepest = 0;
    for (const NiClassRecord* record : EngineClassRecords::GetAll())
    {
        if (!record->GetBase())
        {
            roots.insert(record->GetName());
            continue;
        }
        // Counts descendants at any depth and leaves out the root itself. The totals expected
        // below add up: 211 + 6 + 5 + 1 + 1 + 1 = 225, and the 6 roots make 231.
        ++below[Root(record)->GetName()];
        // Only direct children count here, whereas the count per root above takes in the whole
        // tree.
        if (record->GetBase() == &NiObject::ms_kClassRecord)
        {
            ++underObject;
        }
        deepest = std::max(deepest, Depth(record));
    }
    EXPECT_EQ(below["NiInputDevice"], 6u);
    EXPECT_EQ(below["NiInputSystem"], 1u);
    EXPECT_EQ(below["NiInputSystem::CreateParams"], 1u);
    EXPECT_EQ(below["NiCursor"], 1u);
    EXPECT_EQ(Depth(&Record("NiSpotLight")), 6u);
    // The shader classes form their own tree of five below NiShader.
    size_t shaderTree = 0;
    for (const NiClassRecord* record : EngineClassRecords::GetAll())
    {
        // This reaches the shader tree through DerivesFrom instead of Root. NiShader is excluded
        // by address so that only the classes below it are counted.
        if (record != &NiShader::ms_kClassRecord && record->DerivesFrom(NiShader::ms_kClassRecord))
        {
            ++shaderTree;
        }
    }
    EXPECT_EQ(shaderTree, 5u);
    EXPECT_EQ(roots,
              (std::set<std::string>{"NiObject", "NiInputDevice", "NiShader", "NiInputSystem",
                                     "NiInputSystem::CreateParams", "NiCursor"}));
    EXPECT_EQ(below["NiObject"], 211u);
    EXPECT_EQ(underObject, 34u);
    EXPECT_EQ(deepest, 6u);
}

TEST(EngineClassRecords, KindOfWalksTheChainByAddress)
{
    NiRefPtr<NiNode> node = new NiNode;
    NiRefPtr<NiBillboardNode> billboard = new NiBillboardNode;
    NiRefPtr<NiStringExtraData> text = new NiStringExtraData;

    // The record comes first and the object second. The test passes when the object's class is the
    // record's class or derives from it, so swapping the roles of node and billboard fails.
    EXPECT_TRUE(NiClassRecord::IsKindOf(Record("NiNode"), billboard.Get()));
    EXPECT_FALSE(NiClassRecord::IsKindOf(Record("NiBillboardNode"), node.Get()));
    EXPECT_TRUE(NiClassRecord::IsKindOf(Record("NiObject"), text.Get()));
    EXPECT_TRUE(NiClassRecord::IsKindOf(Record("NiExtraData"), text.Get()));
    // A null object is of no kind, and the cast below turns null into null, so callers need no
    // check of their own first.
    EXPECT_FALSE(NiClassRecord::IsKindOf(Record("NiNode"), nullptr));
    EXPECT_EQ(NiDynamicCast<NiNode>(nullptr), nullptr);
    EXPECT_EQ(NiDynamicCast<NiNode>(billboard.Get()), billboard.Get());
    EXPECT_EQ(NiDynamicCast<NiNode>(text.Get()), nullptr);

    // Exact kind: derived classes do not match.
    EXPECT_FALSE(NiClassRecord::IsExactKindOf(Record("NiExtraData"), text.Get()));
    EXPECT_TRUE(NiClassRecord::IsExactKindOf(Record("NiStringExtraData"), text.Get()));
    EXPECT_FALSE(NiClassRecord::IsExactKindOf(Record("NiNode"), billboard.Get()));

    // Chains outside NiObject never reach it.
    EXPECT_TRUE(Record("NiInputDI8Mouse").DerivesFrom(Record("NiInputDevice")));
    EXPECT_FALSE(Record("NiInputDI8Mouse").DerivesFrom(Record("NiObject")));
    EXPECT_TRUE(Record("Cursor").DerivesFrom(Record("NiCursor")));
    EXPECT_TRUE(Record("NiBinaryShader").DerivesFrom(Record("NiShader")));
    EXPECT_TRUE(Record("NiPSysBoxEmitter").DerivesFrom(Record("NiPSysModifier")));
    EXPECT_TRUE(Record("NiVisController").DerivesFrom(Record("NiTimeController")));
    EXPECT_TRUE(Record("NiMeshPSysData").DerivesFrom(Record("NiGeometryData")));
    // Derivation runs one way: the base does not derive from the class that passed two checks
    // earlier.
    EXPECT_FALSE(Record("NiTimeController").DerivesFrom(Record("NiVisController")));

    // Two objects of one class are equal at the NiObject level by their names.
    NiRefPtr<NiNode> other = new NiNode;
    EXPECT_TRUE(node->IsEqual(other.Get()));
    EXPECT_FALSE(node->IsEqual(nullptr));
}
