#include "core/LanguageImpl.h"
#include "core/Singleton.h"
#include "core/StringConvert.h"
#include "core/files/FolderRelations.h"
#include "core/files/IniFile.h"
#include "core/records/DataImpl.h"
#include "platform/win32/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <vector>

// The records, folder relations and texts of the game's own data tree, read
// by the core services as the game reads them.
namespace {

std::filesystem::path ShippedTreePath(const std::string& below)
{
    return std::filesystem::path(TOLVENAR_SOURCE_DIR) / "data" / below;
}

WString ShippedTreeWide(const std::string& below)
{
    return WString(platform::FromHostPath(ShippedTreePath(below).string()));
}

class ShippedDataTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        Singleton<DataImpl>::Destroy();
        DataImpl& data = DATA();
        const fs::path module(platform::ToHostPath(data.GetModuleFolder()));
        const WString root(
            platform::FromHostPath(fs::relative(ShippedTreePath("init"), module).string()));
        data.AddDataRoot(root);
        data.AddTypeRoot(root);
        ASSERT_TRUE(data.Init(u"."));
    }
    void TearDown() override
    {
        Singleton<DataImpl>::Destroy();
        Singleton<LanguageImpl>::Destroy();
    }

    // Every record with its folder, but the files that readers of their own
    // open directly: the options, the quality presets and resolutions, the
    // type table, the folder relations, the distance factors, the preload
    // list, the notices and the two level lists.
    static std::vector<std::pair<WString, WString>> Records()
    {
        static const std::set<std::pair<WString, WString>> kOwnReaders = {
            {u".", u"options"}, {u".", u"datatypes"}, {u".", u"folder"}, {u".", u"distance"},
            {u".", u"preload"}, {u".", u"notice"},    {u".", u"free"},   {u".", u"levelaccess"},
        };
        std::vector<std::pair<WString, WString>> records;
        for (const auto& [folder, names] : DATA().GetFolderMap())
        {
            for (const WString& name : names)
            {
                if (folder != u"config" && !kOwnReaders.count({folder, name}))
                {
                    records.emplace_back(folder, name);
                }
            }
        }
        return records;
    }
};

TEST_F(ShippedDataTreeTest, EveryRecordParameterHasATypeTheCopyKnows)
{
    // The types the copy of a record into a game object turns into variables.
    static const std::set<String> kKnownTypes = {
        "long",         "short",         "char",          "float",         "double",
        "string",       "bool",          "ulong",         "ushort",        "uchar",
        "vec3float",    "color3",        "color4",        "long_vector",   "short_vector",
        "char_vector",  "float_vector",  "double_vector", "string_vector", "bool_vector",
        "ulong_vector", "ushort_vector", "uchar_vector",  "nicolor",       "nicolora"};
    DataImpl& data = DATA();
    const auto records = Records();
    EXPECT_GT(records.size(), 40u);
    for (const auto& [folder, name] : records)
    {
        ASSERT_TRUE(data.LoadRecord(folder, name));
        for (const auto& [parameter, values] : *data.GetCurrentRecord())
        {
            const String type = data.GetDataType(parameter);
            EXPECT_TRUE(kKnownTypes.count(type)) << WideToNarrow(folder + u"\\" + name) << ": "
                                                 << parameter << " has type '" << type << "'";
        }
    }
}

TEST_F(ShippedDataTreeTest, EveryOfferedResolutionAndTheGroundHaveAGuiFolder)
{
    FolderRelations relations;
    ASSERT_TRUE(relations.Load({ShippedTreeWide("init")}));
    IniFile resolutions(false);
    ASSERT_TRUE(
        resolutions.Open(ShippedTreeWide("init/config/Resolution.ini"), false, false, false));
    const size_t count = resolutions.CountValues("resolutions");
    for (size_t i = 0; i + 1 < count; i += 2)
    {
        const WString key =
            NarrowToWide(resolutions.GetValue(i) + "x" + resolutions.GetValue(i + 1));
        EXPECT_NE(relations.GetGuiRelation(key), key) << WideToNarrow(key);
    }
    // The ground and environment relations name folders that hold records.
    for (const char16_t* key : {u"ground", u"environment"})
    {
        EXPECT_GT(DATA().GetRecordCount(relations.GetGuiRelation(key)), 0u)
            << WideToNarrow(WString(key));
    }
}

TEST_F(ShippedDataTreeTest, EveryModelARecordNamesIsListedAndPassesTheDataFileCheck)
{
    LanguageImpl& texts = LANGUAGE();
    ASSERT_TRUE(texts.Load(u"en", {ShippedTreeWide("text")}, false));
    DataImpl& data = DATA();
    size_t models = 0;
    for (const auto& [folder, name] : Records())
    {
        ASSERT_TRUE(data.LoadRecord(folder, name));
        const auto cast = data.GetCurrentRecord()->find("cast");
        if (cast == data.GetCurrentRecord()->end() || cast->second.empty())
        {
            continue;
        }
        // The model's cast is its folder below the cast root, its name the file's.
        const WString path = NarrowToWide(cast->second.front());
        const size_t slash = path.find_last_of(u"\\/");
        ASSERT_NE(slash, WString::npos) << WideToNarrow(path);
        const WString file = path.substr(slash + 1);
        EXPECT_TRUE(texts.FindEntry(path.substr(0, slash)) && texts.HasEntryKey(file))
            << WideToNarrow(folder + u"\\" + name) << " names the unlisted model "
            << WideToNarrow(path);
        // The value of a listed file is the digest the check compares; the
        // shipped tree verifies none, so any text there (a display name put
        // in the wrong row) makes the graphic data skip the model silently.
        EXPECT_TRUE(texts.GetEntryText(file).empty())
            << WideToNarrow(path) << " carries a value the data-file check reads as a digest";
        ++models;
    }
    EXPECT_GE(models, 10u) << "the test level's object kinds";
}

TEST_F(ShippedDataTreeTest, EveryCategoryOfTheBuildMenusRowOffersAtLeastTwoItems)
{
    DataImpl& data = DATA();
    ASSERT_TRUE(data.LoadRecord(u".", u"category"));
    const auto order = data.GetCurrentRecord()->find("categoryorder");
    ASSERT_NE(order, data.GetCurrentRecord()->end());
    // The buildable records that list each category.
    std::map<String, std::vector<String>> items;
    for (const auto& [folder, name] : Records())
    {
        ASSERT_TRUE(data.LoadRecord(folder, name));
        const auto& record = *data.GetCurrentRecord();
        const auto categories = record.find("categorylist");
        const auto notBuildable = record.find("notbuildable");
        if (categories == record.end() ||
            (notBuildable != record.end() && !notBuildable->second.empty() &&
             notBuildable->second.front() == "1"))
        {
            continue;
        }
        for (const String& category : categories->second)
        {
            items[category].push_back(WideToNarrow(folder + u"\\" + name));
        }
    }
    for (const String& category : order->second)
    {
        EXPECT_GE(items[category].size(), 2u) << "the build category " << category;
    }
}

TEST_F(ShippedDataTreeTest, EveryWayIsLaidByAWalkerAndCostsPerCellWhatItsPanelShows)
{
    // The way tool's stroke finds its path with the build object's agent: only
    // a round actor's shape is prepared for path search, so a way record that
    // is not an actor lays nothing. Each cell is booked at the price of the
    // ground surface of the way's name, which must be the price the panel shows.
    DataImpl& data = DATA();
    size_t ways = 0;
    for (const auto& [folder, name] : Records())
    {
        ASSERT_TRUE(data.LoadRecord(folder, name));
        const auto record = *data.GetCurrentRecord();
        const auto value = [&record](const char* key) {
            const auto found = record.find(key);
            return found == record.end() ? std::vector<String>() : found->second;
        };
        if (value("buildtool") != std::vector<String>{"waytool"})
        {
            continue;
        }
        ++ways;
        const String way = WideToNarrow(folder + u"\\" + name);
        EXPECT_EQ(value("actor"), std::vector<String>{"1"}) << way;
        EXPECT_EQ(value("collisiontype").size(), 1u) << way;
        const std::vector<String> size = value("size");
        ASSERT_EQ(size.size(), 3u) << way;
        EXPECT_GT(std::stof(std::string(size[1])), 0.0f) << way << ": its width as an actor";
        const std::vector<String> price = value("price");
        ASSERT_TRUE(data.LoadRecord(u"ground", name)) << way << ": no ground of its name";
        const auto groundPrice = data.GetCurrentRecord()->find("price");
        ASSERT_NE(groundPrice, data.GetCurrentRecord()->end()) << way;
        EXPECT_EQ(groundPrice->second, price) << way;
    }
    EXPECT_GE(ways, 2u);
}

} // namespace
