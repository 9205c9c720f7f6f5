/*
 * Tests a reference that names a record and a folder and resolves them to an object shared through
 * the data service. Reading a missing setting through Get also creates it, both in the record
 * object and in the service, so the tests check the returned value, the found flag and the stored
 * state together. Because that state outlives a test, SetUp drops the two fixture records and
 * initialises the service again before each one. Failure paths are followed through the captured
 * log.
 */
#include "objects/DataRef.h"
#include "core/records/DataImpl.h"
#include "platform/win32/FileSystem.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {
// Adds the settings fixture as a data root and type root of the data service
// once, beside the roots of other fixtures. Each test then starts from the
// fixture's files: settings that earlier tests stored are dropped and the
// record objects are built afresh.
void UseSettingsRecords()
{
    // The roots are added once, because the service keeps them between tests; the steps after this
    // block run for each test.
    static const bool added = [] {
        namespace fs = std::filesystem;
        DataImpl& data = DATA();
        const fs::path module(platform::ToHostPath(data.GetModuleFolder()));
        const fs::path records = fs::path(TOLVENAR_TEST_DATA) / "settings";
        const WString root(platform::FromHostPath(fs::relative(records, module).string()));
        data.AddDataRoot(root);
        data.AddTypeRoot(root);
        return true;
    }();
    DataImpl& data = DATA();
    for (const char16_t* record : {u"park", u"zoo"})
    {
        // The records are dropped before Init so that it starts from the files. Otherwise
        // "cfggravity", created by one test, would still exist when another expects it to be
        // missing.
        data.DropRecord(record, u"settings");
    }
    ASSERT_TRUE(added && data.Init(u"."));
    data.SetObjectFactory(&GameObject::MakeRecordObject);
}

class DataRefTest : public ::testing::Test
{
protected:
    // The work is done in SetUp because gtest skips the test body after a fatal failure here, so
    // no test runs on a half-prepared service.
    void SetUp() override { UseSettingsRecords(); }

    // Message and line must match at the same index, since the two vectors run in parallel;
    // finding each somewhere in the log would not prove that they belong together.
    static bool Logged(const CapturedLog& log, const std::string& message, unsigned line)
    {
        for (size_t i = 0; i < log.debugs.size(); ++i)
        {
            if (log.debugs[i] == message && log.debugLines[i] == line)
            {
                return true;
            }
        }
        return false;
    }
};
} // namespace

TEST_F(DataRefTest, ResolvesWhateverTheCaseOfTheNames)
{
    DataRef exact(u"park", u"settings");
    DataRef shouting(u"PARK", u"Settings");
    ASSERT_TRUE(exact.GetObject());
    // Comparing the handles shows that both spellings reach one object, not two equal copies.
    EXPECT_EQ(exact.GetObject(), shouting.GetObject());
    // The names stay as the caller wrote them.
    EXPECT_EQ(shouting.GetRecordName(), u"PARK");
    EXPECT_EQ(shouting.GetFolderName(), u"Settings");
}

TEST_F(DataRefTest, ReferencesShareTheRecordObject)
{
    DataRef first(u"park", u"settings");
    // A raw pointer is kept so that this variable adds nothing to the reference count being
    // measured.
    GameObject* shared = first.GetObject().Get();
    // The count is taken as a baseline instead of a fixed number, because the data service holds a
    // reference of its own.
    const int32_t count = shared->GetRefCount();
    {
        DataRef second(u"park", u"settings");
        EXPECT_EQ(second.GetObject().Get(), shared);
        // Resolving a second reference adds exactly one to the count, and leaving the block takes
        // it away again.
        EXPECT_EQ(shared->GetRefCount(), count + 1);
    }
    // Letting one go leaves the other and the data service's own reference.
    EXPECT_EQ(shared->GetRefCount(), count);
    EXPECT_EQ(first.GetObject().Get(), shared);
}

TEST_F(DataRefTest, SetAndResolveReportTheOutcome)
{
    DataRef reference;
    EXPECT_FALSE(reference.GetObject());
    EXPECT_TRUE(reference.Set(u"zoo", u"settings"));
    EXPECT_TRUE(reference.GetObject());
    // A record that does not exist empties a reference that held another.
    EXPECT_FALSE(reference.Set(u"nothing", u"settings"));
    // The failed Set must not leave the zoo object behind, or a caller who ignores the result
    // would go on reading the wrong record.
    EXPECT_FALSE(reference.GetObject());
    EXPECT_FALSE(reference.Set(u"park", u"nowhere"));
    EXPECT_TRUE(reference.Set(u"park", u"settings"));
    EXPECT_TRUE(reference.Resolve());
    DataRef missing(u"nothing", u"nowhere");
    EXPECT_FALSE(missing.GetObject());
}

TEST_F(DataRefTest, GetReadsAnExistingSettingAndIgnoresTheDefault)
{
    DataRef park(u"park", u"settings");
    // The flag starts as false, so the true checked below must have been set by the call. The
    // default of 9 differs from the stored 2.5 for the same reason.
    bool found = false;
    EXPECT_EQ(park.Get<float>("cfgspeed", found, 9.0f), 2.5f);
    EXPECT_TRUE(found);
    EXPECT_EQ(park.Get<int32_t>("cfgcount", found, -1), 7);
    EXPECT_EQ(park.Get<String>("cfglabel", found, String("x")), "hello");
    EXPECT_EQ(park.Get<NiPoint3>("cfgspot", found, NiPoint3()), NiPoint3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(found);
}

TEST_F(DataRefTest, GetCreatesAMissingSettingWithItsDefault)
{
    DataRef park(u"park", u"settings");
    // HasVariable asks without creating, unlike Get, so this check does not disturb the creation
    // tested next.
    EXPECT_FALSE(park.HasVariable<float>("cfggravity"));
    bool found = false;
    EXPECT_EQ(park.Get<float>("cfggravity", found, 4.5f), 4.5f);
    // The flag reports that the setting exists after the call, so it is true even though the
    // setting was missing before.
    EXPECT_TRUE(found);
    EXPECT_TRUE(park.HasVariable<float>("cfggravity"));
    // The first default stays.
    EXPECT_EQ(park.Get<float>("cfggravity", found, 8.0f), 4.5f);
    // Another reference to the record sees the new setting.
    DataRef other(u"Park", u"SETTINGS");
    // The names differ in case but resolve to the same record object, which is where the new
    // setting lives.
    EXPECT_TRUE(other.HasVariable<float>("cfggravity"));
    // The data service now types the setting and keeps its text in the record.
    EXPECT_EQ(DATA().GetDataType("cfggravity"), "float");
    // LoadRecord makes the park record the current one, and the pointer read next refers to it. It
    // takes the folder first, while DataRef takes the record first.
    ASSERT_TRUE(DATA().LoadRecord(u"settings", u"park"));
    const auto* record = DATA().GetCurrentRecord();
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->contains("cfggravity"));
    EXPECT_EQ(record->at("cfggravity"), StringList{"4.5"});
}

TEST_F(DataRefTest, GetCreatesSettingsOfEveryReadType)
{
    DataRef zoo(u"zoo", u"settings");
    bool found = false;
    // Several values lie outside the signed range of their width, so a detour through a signed
    // type would show: 200 would come back as -56 and 60000 as -5536.
    EXPECT_EQ(zoo.Get<int16_t>("cfgnewshort", found, int16_t(-3)), -3);
    EXPECT_EQ(zoo.Get<uint8_t>("cfgnewuchar", found, uint8_t(200)), 200);
    EXPECT_EQ(zoo.Get<uint16_t>("cfgnewushort", found, uint16_t(60000)), 60000);
    EXPECT_EQ(zoo.Get<uint32_t>("cfgnewulong", found, 4000000000u), 4000000000u);
    EXPECT_EQ(zoo.Get<bool>("cfgnewbool", found, true), true);
    EXPECT_EQ(zoo.Get<NiColor>("cfgnewcolor", found, NiColor(0.5f, 0.25f, 1.0f)),
              NiColor(0.5f, 0.25f, 1.0f));
    EXPECT_EQ(zoo.Get<NiColorA>("cfgnewcolora", found, NiColorA(1.0f, 0.0f, 0.5f, 0.75f)),
              NiColorA(1.0f, 0.0f, 0.5f, 0.75f));
    EXPECT_TRUE(found);
    EXPECT_TRUE(zoo.HasVariable<uint16_t>("cfgnewushort"));
    EXPECT_TRUE(zoo.HasVariable<bool>("cfgnewbool"));
    // This reads the object's own uchar table by key, so the value is confirmed without going
    // through the reference again.
    EXPECT_EQ(zoo.GetObject()->GetVariable<uint8_t>(HashKeyCache::LookupOrAdd("cfgnewuchar")), 200);
    const struct
    {
        const char* name;
        const char* type;
    } kTypes[] = {{"cfgnewshort", "short"},  {"cfgnewuchar", "uchar"}, {"cfgnewushort", "ushort"},
                  {"cfgnewulong", "ulong"},  {"cfgnewbool", "bool"},   {"cfgnewcolor", "color3"},
                  {"cfgnewcolora", "color4"}};
    for (const auto& expected : kTypes)
    {
        EXPECT_EQ(DATA().GetDataType(expected.name), expected.type) << expected.name;
    }
    ASSERT_TRUE(DATA().LoadRecord(u"settings", u"zoo"));
    // The value is stored as decimal text. Written as a character, 200 would become a single byte
    // and not "200".
    EXPECT_EQ(DATA().GetCurrentRecord()->at("cfgnewuchar"), StringList{"200"});
}

TEST_F(DataRefTest, RefusedStoreIsLoggedAndTheDefaultStillSet)
{
    // "cfgclash" is declared as a long, but the record lacks it.
    DataRef park(u"park", u"settings");
    CapturedLog log;
    bool found = false;
    // The service refuses a float under a name it types as long, yet the caller gets the default
    // and the object receives a float variable.
    EXPECT_EQ(park.Get<float>("cfgclash", found, 1.5f), 1.5f);
    EXPECT_TRUE(found);
    // The line number logged with the message is compared too, so it has to stay the same when the
    // logging code moves.
    EXPECT_TRUE(Logged(log, "Failed to create config file \"park\"!", 163));
    EXPECT_TRUE(park.HasVariable<float>("cfgclash"));
    EXPECT_EQ(park.GetObject()->GetVariable<float>(HashKeyCache::LookupOrAdd("cfgclash")), 1.5f);
}

TEST_F(DataRefTest, NameHeldInAnotherTableIsLeftAlone)
{
    DataRef park(u"park", u"settings");
    CapturedLog log;
    // The flag starts as true here, so the false below must come from the call.
    bool found = true;
    // The caller gets its default of 2 and not a converted 7, because the existing value is held
    // as an int32_t and a float was asked for.
    EXPECT_EQ(park.Get<float>("cfgcount", found, 2.0f), 2.0f);
    EXPECT_FALSE(found);
    const auto failure =
        std::find(log.debugs.begin(), log.debugs.end(), "Failed to create config file \"park\"!");
    const auto exists = std::find(log.debugs.begin(), log.debugs.end(),
                                  "variable cfgcount already exists at game object park!");
    // Both searches must succeed before the positions are compared; an end iterator would make the
    // order check below meaningless.
    ASSERT_NE(failure, log.debugs.end());
    ASSERT_NE(exists, log.debugs.end());
    // Both iterators point into the same vector, so the smaller one is the earlier message: the
    // service's refusal comes before the object's.
    EXPECT_LT(failure, exists);
    EXPECT_FALSE(park.HasVariable<float>("cfgcount"));
    EXPECT_TRUE(park.HasVariable<int32_t>("cfgcount"));
    // The integer keeps its value of 7, so the failed request changed neither the type nor the
    // content of the setting.
    EXPECT_EQ(park.GetObject()->GetVariable<int32_t>(HashKeyCache::LookupOrAdd("cfgcount")), 7);
}

TEST_F(DataRefTest, TablesArePerTypeAndNamesKeepTheirCase)
{
    DataRef park(u"park", u"settings");
    EXPECT_TRUE(park.HasVariable<float>("cfgspeed"));
    // The name exists, but in the float table. A lookup has to use the type under which the
    // setting was declared.
    EXPECT_FALSE(park.HasVariable<int32_t>("cfgspeed"));
    // Setting names are matched by case, unlike the record and folder names of a reference.
    EXPECT_FALSE(park.HasVariable<float>("CfgSpeed"));
    EXPECT_TRUE(park.HasVariable<String>("cfglabel"));
    EXPECT_TRUE(park.HasVariable<NiPoint3>("cfgspot"));
    EXPECT_TRUE(park.HasVariable<STDvector<String>>("cfgnames"));
    EXPECT_TRUE(park.HasVariable<STDvector<float>>("cfgweights"));
    EXPECT_FALSE(park.HasVariable<STDvector<float>>("cfgnames"));
}

TEST_F(DataRefTest, WithoutARecordObjectNothingIsReadOrStored)
{
    DataRef empty;
    // The number of cached names is taken first to show that a query on an empty reference adds no
    // entry for the name it asks about.
    const size_t names = HASHKEYCACHE().Count();
    EXPECT_FALSE(empty.HasVariable<float>("settingnobodyinterns"));
    EXPECT_EQ(HASHKEYCACHE().Count(), names);

    // No record to add to and no data service entry to make: the default comes
    // back and found says the setting does not exist.
    DataRef missing(u"nothing", u"settings");
    bool found = true;
    EXPECT_EQ(missing.Get<int32_t>("cfgorphansetting", found, 12), 12);
    EXPECT_FALSE(found);
    // An empty type name means that the service has no entry, so the failed Get left no typed
    // setting behind for a record that does not exist.
    EXPECT_TRUE(DATA().GetDataType("cfgorphansetting").empty());
}
