// Compares the schema generated from its table with the schema as it was
// written by hand, on objects that meet every condition of the table.
#include "OldVariableSchema.h"
#include "ParkDataFixtures.h"
#include "SchemaTable.h"

#include "core/MTRand.h"
#include "parkdata/VariableSchema.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {
using schematable::Atom;

template <size_t... I>
void ExpectSameTables(const GameObject& a, const GameObject& b, const std::string& what,
                      std::index_sequence<I...>)
{
    const auto same = [&](const auto& tableA, const auto& tableB, size_t index) {
        EXPECT_EQ(tableA.size(), tableB.size()) << what << ", table " << index;
        for (const auto& [key, entry] : tableA)
        {
            const auto found = tableB.find(key);
            if (found == tableB.end())
            {
                ADD_FAILURE() << what << ": only the old schema has " << HashKeyCache::GetName(key);
                continue;
            }
            EXPECT_TRUE(entry.value == found->second.value)
                << what << ": " << HashKeyCache::GetName(key) << " differs";
        }
    };
    (same(a.Table<TableType<I>>(), b.Table<TableType<I>>(), I), ...);
}

class SchemaComparison : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseFixtureRecords();
        GameObject::SetVariableHook(nullptr);
        m_services.needs = &m_needs;
    }

    void Compare(const std::function<GameObjectPtr()>& make, const std::string& what)
    {
        GameObjectPtr old = make();
        GameObjectPtr generated = make();
        // Records that the schema reads (fence parts) are built as in the game.
        AppGameObject::SetServices(m_services);
        AppGameObject::Initialize();
        MTRAND().Seed(11);
        const bool oldOk = oldschema::OldVariableSchema(*old, m_services).Apply();
        MTRAND().Seed(11);
        const bool newOk = VariableSchema(*generated, m_services).Apply();
        GameObject::SetVariableHook(nullptr);
        AppGameObject::SetServices(AppGameObject::Services());
        EXPECT_EQ(oldOk, newOk) << what;
        EXPECT_EQ(old->GetVariableKeys(), generated->GetVariableKeys()) << what;
        ExpectSameTables(*old, *generated, what, std::make_index_sequence<kVariableTableCount>());
        ++m_compared;
    }

    FakeNeedTable m_needs;
    AppGameObject::Services m_services;
    size_t m_compared = 0;
};

TEST_F(SchemaComparison, EveryConditionOfTheTableGivesTheSameObject)
{
    std::vector<Atom> all;
    for (const schematable::Row& row : schematable::ReadSchemaTable())
    {
        for (const std::vector<Atom>& alternative : row.alternatives)
        {
            std::vector<Atom> met;
            for (const Atom& atom : alternative)
            {
                if (!atom.negated)
                {
                    met.push_back(atom);
                    all.push_back(atom);
                }
            }
            Compare(
                [&] {
                    GameObjectPtr object = MakeBareObject();
                    for (const Atom& atom : met)
                    {
                        schematable::AddSample(*object, atom);
                    }
                    return object;
                },
                row.names.front());
        }
    }
    // Every condition at once, and each with the variables the schema adds already there.
    Compare(
        [&] {
            GameObjectPtr object = MakeBareObject();
            // The key of every need the fake table does not name.
            object->AddVariable<float>("need", 0.5f);
            for (const Atom& atom : all)
            {
                schematable::AddSample(*object, atom);
            }
            return object;
        },
        "all");
    Compare(
        [&] {
            GameObjectPtr object = MakeBareObject();
            for (const char* flag : {"animal", "visitor", "staff", "actor", "avatar", "vehicle"})
            {
                object->AddVariable<bool>(flag, true);
            }
            VariableSchema(*object, m_services).Apply();
            return object;
        },
        "applied twice");
    EXPECT_GT(m_compared, 200u);
}

TEST_F(SchemaComparison, FixtureRecordsGiveTheSameObjects)
{
    for (const auto& [folder, records] : DATA().GetFolderMap())
    {
        // Fence parts are read through the fences; building one here would keep its
        // prototype, which the fence tests need to build themselves.
        if (folder == u"fence")
        {
            continue;
        }
        for (const WString& record : records)
        {
            Compare([&] { return GameObjectPtr(NewGameObject(record, folder)); },
                    std::string(WideToNarrow(folder + u"/" + record)));
        }
    }
}
} // namespace
