/*
 * Builds game objects from fixture records and checks which variables they end up with when a
 * record, a schema hook or both supply them. The fixture loads the records and sets the object
 * factory before each test, and the tests then create objects through NewGameObject and read their
 * variables by hashed key. The schema hook is static state of GameObject: a test that wants it
 * sets it before creating an object, and the fixture's destructor clears it so that it does not
 * reach the next test.
 */
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "support/CapturedLog.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// A small variable schema: scalars with defaults, an array filled in place.
bool AddSchema(GameObject& object)
{
    bool ok = object.AddVariable<float>("weight", 1.0f);
    // The call stands to the left of && so that it runs even when weight was refused; the other
    // way round, a duplicate weight would keep parentid from being added.
    ok = object.AddVariable<uint32_t>("parentid", 0) && ok;
    bool added = false;
    // The call hands back the new variable itself, so the list is filled in place with a single
    // entry of 0.
    object.AddVariableRef<STDvector<uint32_t>>("childidlist", added) = {0};
    return added && ok;
}

class ObjectCreation : public ::testing::Test
{
protected:
    ObjectCreation()
    {
        UseFixtureRecords();
        DATA().SetObjectFactory(&GameObject::MakeRecordObject);
    }
    ~ObjectCreation() override { GameObject::SetVariableHook(nullptr); }

    static HashKey Key(const char* name) { return HashKeyCache::LookupOrAdd(name); }
};
} // namespace

TEST_F(ObjectCreation, RecordParametersLandInTheirTables)
{
    GameObjectPtr lion = NewGameObject(u"lion", u"animal");
    EXPECT_EQ(lion->GetRefCount(), 1);
    EXPECT_EQ(lion->GetVariable<float>(Key("weight")), 2.0f);
    EXPECT_EQ(lion->GetVariable<int32_t>(Key("legs")), 4);
    EXPECT_EQ(lion->GetVariable<String>(Key("nickname")), "leo"); // records are read lower-cased
    EXPECT_EQ(lion->GetVariable<STDvector<float>>(Key("speeds")), (STDvector<float>{1.5f, 3.0f}));
    // "nicolor" and "color3" both make colours.
    EXPECT_EQ(lion->GetVariable<NiColor>(Key("tint")), NiColor(1.0f, 0.5f, 0.25f));
    EXPECT_EQ(lion->GetVariable<NiColor>(Key("shade")), NiColor(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(lion->GetVariable<NiPoint3>(Key("size")), NiPoint3(2.0f, 4.0f, 6.0f));
    // Without a schema the object has only its record's variables.
    EXPECT_EQ(lion->GetVariableKeys().size(), 7u);
}

TEST_F(ObjectCreation, RecordValueWinsOverTheSchemaDefault)
{
    GameObject::SetVariableHook(&AddSchema);
    CapturedLog log;
    GameObjectPtr lion = NewGameObject(u"lion", u"animal");
    // The record says 2.0 and the schema 1.0. The duplicate makes AddSchema return false, yet
    // parentid and childidlist are still added and the object is still returned.
    EXPECT_EQ(lion->GetVariable<float>(Key("weight")), 2.0f);
    EXPECT_TRUE(lion->HasVariable<uint32_t>(Key("parentid")));
    EXPECT_EQ(lion->GetVariable<STDvector<uint32_t>>(Key("childidlist")), STDvector<uint32_t>{0});
    const auto logged = [&log](const std::string& message, unsigned line) {
        for (size_t i = 0; i < log.debugs.size(); ++i)
        {
            // Text and line number are kept in two lists and belong together by index, so both
            // must match at the same i.
            if (log.debugs[i] == message && log.debugLines[i] == line)
            {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(logged("variable weight already exists at game object lion!", 48));
    EXPECT_TRUE(logged("Could not initialize game object lion of folder animal", 259));
}

TEST_F(ObjectCreation, MissingRecordGivesTheSchemaOnly)
{
    GameObject::SetVariableHook(&AddSchema);
    GameObjectPtr object = NewGameObject(u"nothing", u"nowhere");
    // Without a record the caller still gets an object with one reference, its id 0, holding just
    // weight, parentid and childidlist.
    EXPECT_EQ(object->id, 0u);
    EXPECT_EQ(object->GetRefCount(), 1);
    EXPECT_EQ(object->GetVariableKeys().size(), 3u);
    EXPECT_EQ(object->GetVariable<float>(Key("weight")), 1.0f);
}

TEST_F(ObjectCreation, FolderWithSlashFindsItsRecord)
{
    GameObjectPtr tiger = NewGameObject(u"tiger", u"big/cats");
    EXPECT_EQ(tiger->folderName, u"big\\cats");
    EXPECT_EQ(tiger->GetVariable<int32_t>(Key("legs")), 4);
}

TEST_F(ObjectCreation, RefreshReadsTheRecordAgainWithoutTheSchema)
{
    GameObject::SetVariableHook(&AddSchema);
    GameObjectPtr lion = NewGameObject(u"lion", u"animal");
    // Both values are moved away from their start so that a refresh shows: weight goes from 9.0
    // back to the record's 2.0, while childidlist, which the schema alone supplies, keeps {5, 6}.
    lion->GetVariable<float>(Key("weight")) = 9.0f;
    lion->GetVariable<STDvector<uint32_t>>(Key("childidlist")) = {5, 6};
    EXPECT_TRUE(lion->Initialize(true, true));
    EXPECT_EQ(lion->GetVariable<float>(Key("weight")), 2.0f);
    EXPECT_EQ(lion->GetVariable<STDvector<uint32_t>>(Key("childidlist")),
              (STDvector<uint32_t>{5, 6}));
}
