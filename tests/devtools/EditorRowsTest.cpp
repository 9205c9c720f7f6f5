#include "devtools/EditorRows.h"
#include "objects/GameObjectPtr.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class EditorRowsTest : public ::testing::Test
{
protected:
    void Fill()
    {
        rows.Clear();
        ForEachRowType([this]<typename T>() { AddRows<T>(rows, *object); });
    }

    // Offers the row to every type, as the editor does; the number that wrote it.
    int Apply(const EditRow& row)
    {
        int written = 0;
        ForEachRowType([&]<typename T>() { written += ApplyRow<T>(*object, row) ? 1 : 0; });
        return written;
    }

    static std::string Text(const EditRow& row)
    {
        const String narrow = WideToNarrow(row.Text);
        return std::string(narrow.begin(), narrow.end());
    }

    GameObjectPtr object{NewGameObject(u"lion", u"animal")};
    CapturedLog log;
    RowMap rows;
};
} // namespace

TEST_F(EditorRowsTest, RowsAreOrderedByCodeUnitAndShowEveryTableButTheMatrices)
{
    object->AddVariable<int32_t>("a", 1);
    object->AddVariable<float>("Ba", 2.5f);
    object->AddVariable<cPosition>("B", cPosition{3, 4, -1});
    object->AddVariable<NiRotMatrix>("turn", ZeroValue<NiRotMatrix>());
    object->AddVariable<STDvector<int32_t>>("list", {1, -2, 30});
    object->AddVariable<STDvector<int32_t>>("none", {});
    Fill();
    std::vector<std::string> names;
    for (const auto& [name, row] : rows)
    {
        const String narrow = WideToNarrow(name);
        names.emplace_back(narrow.begin(), narrow.end());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"B", "Ba", "a", "list", "none"}));
    EXPECT_EQ(Text(*rows.Find(u"B")), "3,4,-1");
    EXPECT_EQ(Text(*rows.Find(u"Ba")), "2.5");
    const EditRow& list = *rows.Find(u"list");
    EXPECT_EQ(Text(list), "1,-2,30");
    EXPECT_TRUE(list.IsVector);
    EXPECT_EQ(list.TypeName, rows.Find(u"a")->TypeName);
    EXPECT_TRUE(rows.Find(u"none")->Text.empty());
}

TEST_F(EditorRowsTest, ANameInTwoTablesShowsTheLaterTablesRow)
{
    object->AddVariable<int32_t>("size", 5);
    object->AddVariable<STDvector<float>>("size", {1.5f});
    Fill();
    ASSERT_EQ(rows.Size(), 1u);
    const EditRow& row = *rows.Find(u"size");
    EXPECT_TRUE(row.IsVector);
    EXPECT_EQ(row.TypeName, RowTypeName<float>());
    EXPECT_EQ(Text(row), "51.5");
}

TEST_F(EditorRowsTest, WriteBackMatchesTypeAndKindAndLeavesTheChangedFlag)
{
    object->AddVariable<int32_t>("count", 1);
    object->AddVariable<STDvector<int32_t>>("count", {7});
    object->AddVariable<GameInt>("code", GameInt(0));
    object->AddVariable<AnimCode>("anim", ANIM_NONE);
    object->AddVariable<STDvector<cPosition>>("path", {});
    Fill();
    const HashKey countKey = HashKeyCache::LookupOrAdd("count");
    object->TakeChanged<int32_t>(countKey);

    EditRow scalar{u"12", RowTypeName<int32_t>(), countKey};
    EXPECT_EQ(Apply(scalar), 1);
    EXPECT_EQ(object->GetVariable<int32_t>(countKey), 12);
    EXPECT_FALSE(object->IsChanged<int32_t>(countKey));
    EXPECT_EQ(object->GetVariable<STDvector<int32_t>>(countKey), STDvector<int32_t>{7});

    EditRow vector{u"1,2,", RowTypeName<int32_t>(), countKey, false, true};
    EXPECT_EQ(Apply(vector), 1);
    EXPECT_EQ(object->GetVariable<STDvector<int32_t>>(countKey), (STDvector<int32_t>{1, 2}));
    EXPECT_EQ(object->GetVariable<int32_t>(countKey), 12);

    // An int row is never written into an AnimCode variable, nor the reverse.
    EditRow intRow{u"114", RowTypeName<GameInt>(), HashKeyCache::LookupOrAdd("anim")};
    EXPECT_EQ(Apply(intRow), 0);
    EXPECT_EQ(object->GetVariable<AnimCode>(HashKeyCache::LookupOrAdd("anim")), ANIM_NONE);
    EditRow animRow{u"114", RowTypeName<AnimCode>(), HashKeyCache::LookupOrAdd("anim")};
    EXPECT_EQ(Apply(animRow), 1);
    EXPECT_EQ(object->GetVariable<AnimCode>(HashKeyCache::LookupOrAdd("anim")), ANIM_WALK);

    // Positions are cut three numbers to an element.
    const HashKey pathKey = HashKeyCache::LookupOrAdd("path");
    EditRow path{u"1,2,3,4,5", RowTypeName<cPosition>(), pathKey, false, true};
    EXPECT_EQ(Apply(path), 1);
    EXPECT_EQ(object->GetVariable<STDvector<cPosition>>(pathKey),
              (STDvector<cPosition>{{1, 2, 3}, {4, 5, -1}}));

    // A variable the object no longer has: nothing written.
    EditRow gone{u"3", RowTypeName<int32_t>(), HashKeyCache::LookupOrAdd("gone")};
    EXPECT_EQ(Apply(gone), 0);
}
