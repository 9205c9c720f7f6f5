#include "devtools/EditorRows.h"
#include "core/records/CopyParameter.h"
#include "objects/GameObjectPtr.h"
#include "support/CapturedLog.h"
#include "support/FixtureRecords.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

namespace {
// A data root in a fresh folder ("<temp>\init") with a type table and the
// record animals\lion, used by the data service in place of the game's data.
class EditorRowSaveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Singleton<DataImpl>::Destroy();
        folder.Write("init/datatypes.ini", "height = float\r\nlegs = long\r\nname = string\r\n"
                                           "tint = color4\r\nwide = wstring\r\n"
                                           "path = stdvector<cposition>\r\n"
                                           "ids = long_vector\r\nbig = __int64\r\n");
        folder.Write("init/animals/lion.ini", kLion);
        ASSERT_TRUE(ReadRecordFolder(folder.Host("init")));
    }
    void TearDown() override { Singleton<DataImpl>::Destroy(); }

    // A filled row, as the editor has it after the user typed text.
    template <typename T> EditRow& Row(const char* name, std::u16string_view text)
    {
        EditRow& row = rows.GetOrAdd(NarrowToWide(String(name)));
        row.Text = text;
        row.TypeName = RowTypeName<typename IsRowVector<T>::Element>();
        row.Key = HashKeyCache::LookupOrAdd(name);
        row.HasDataType = DATA().HasDataType(name);
        row.IsVector = IsRowVector<T>::value;
        return row;
    }

    // Offers the row to every type, as the save does; the number that stored it.
    int Save(const EditRow& row)
    {
        int stored = 0;
        ForEachRowType([&]<typename T>() { stored += SaveRow<T>(*object, row) ? 1 : 0; });
        return stored;
    }

    StringList Texts(const char* name)
    {
        EXPECT_TRUE(DATA().LoadRecord(u"animals", u"lion"));
        const auto* record = DATA().GetCurrentRecord();
        const auto found = record->find(name);
        return found == record->end() ? StringList{} : found->second;
    }

    std::string Lion() const
    {
        std::ifstream file(folder.Host("init/animals/lion.ini"), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    static constexpr const char* kLion = "legs = 4\r\nname = lion\r\nheight = 1.5\r\n";
    TempFolder folder;
    CapturedLog log;
    RowMap rows;
    GameObjectPtr object{NewGameObject(u"Lion", u"Animals")};
};
} // namespace

TEST_F(EditorRowSaveTest, RowsStoreTheirTextUnderTheDeclaredType)
{
    EXPECT_EQ(Save(Row<float>("height", u"2.5")), 1);
    EXPECT_EQ(Texts("height"), StringList{"2.5"});
    EXPECT_EQ(Save(Row<float>("height", u"3")), 1);
    EXPECT_EQ(Texts("height"), StringList{"3"});

    // Declared "long": a short row is refused and the old text stays.
    EXPECT_EQ(Save(Row<int16_t>("legs", u"6")), 0);
    EXPECT_EQ(Texts("legs"), StringList{"4"});

    EXPECT_EQ(Save(Row<NiColorA>("tint", u"1,0.5,0")), 1);
    EXPECT_EQ(Texts("tint"), (StringList{"1", "0.5", "0", "0"}));
    EXPECT_EQ(Save(Row<WString>("wide", u"Gr\u00fcn")), 1);
    EXPECT_EQ(Texts("wide"), StringList{"Gr\xfc"
                                        "n"});
    EXPECT_EQ(Save(Row<STDvector<int32_t>>("ids", u"1,-2,30")), 1);
    EXPECT_EQ(Texts("ids"), (StringList{"1", "-2", "30"}));
    // Positions: three numbers to an element, one text per element.
    EXPECT_EQ(Save(Row<STDvector<cPosition>>("path", u"1,2,3,4,5")), 1);
    EXPECT_EQ(Texts("path"), (StringList{"1,2,3", "4,5,-1"}));

    // Names the type table lacks are declared with the row's type; int,
    // AnimCode and NeedCode under names of their own, which no record copies.
    EXPECT_EQ(Save(Row<GameInt>("count", u"7")), 1);
    EXPECT_EQ(Save(Row<AnimCode>("anim", u"114")), 1);
    EXPECT_EQ(DATA().GetDataType("count"), "int");
    EXPECT_NE(DATA().GetDataType("anim"), "int");
    EXPECT_FALSE(FindParameterCopier(DATA().GetDataType("anim")));
    EXPECT_EQ(Texts("anim"), StringList{"114"});

    // 64-bit integers have no type in the store: logged, not saved.
    EXPECT_EQ(Save(Row<int64_t>("big", u"5")), 0);
    EXPECT_TRUE(Texts("big").empty());
    // Both refusals are logged.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("\"legs\" is not saved"), std::string::npos);
    EXPECT_NE(log.errors[1].find("\"big\" is not saved"), std::string::npos);
}

TEST_F(EditorRowSaveTest, SaveWritesTheRecordUnderTheInitFolderAndKeepsTheOldFile)
{
    Row<float>("height", u"2.5");
    Row<STDvector<int32_t>>("ids", u"3,4");
    // Without a declared type a row is never saved.
    Row<int32_t>("runtime", u"9");
    ASSERT_TRUE(SaveRowsToRecord(*object, rows));
    EXPECT_EQ(Lion(), "height = 2.5\r\nids = 3,4\r\nlegs = 4\r\nname = lion\r\n");
    std::ifstream backup(folder.Host("init/animals/lion.ini.bak"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(backup), {}), kLion);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(EditorRowSaveTest, AFailedSaveLeavesTheFileWholeAndNoTemporary)
{
    Row<float>("height", u"2.5");
    // The temporary cannot be made: a folder holds its name.
    std::filesystem::create_directories(folder.Host("init/animals/lion.ini.tmp"));
    EXPECT_FALSE(SaveRowsToRecord(*object, rows));
    EXPECT_EQ(Lion(), kLion);
    EXPECT_FALSE(std::filesystem::exists(folder.Host("init/animals/lion.ini.bak")));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Host("init/animals/lion.ini.tmp")));
}
