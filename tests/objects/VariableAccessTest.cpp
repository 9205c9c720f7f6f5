/*
 * Runs the variable access of game objects over every variable type: add, find, read, remove and
 * the changed flags, with the debug entries each failure writes. Two stores matter throughout: a
 * table of variables per type, and one set of known keys per object that outlives a removal. Most
 * failures are told apart by the message and source line captured in the log. The later tests look
 * variables up before and after a change, so that an outdated result kept by a lookup would show.
 */
#include "TestValues.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
// The # is a placeholder that With replaces by the variable's name.
const std::string kMissingByKey =
    "variable \"#\" does not exist at game object \"lion\"!, please check hashkey!";

// Takes the text by value, so the shared pattern stays unchanged. The text must hold a #: without
// one, find gives npos and replace throws.
std::string With(std::string text, const std::string& name)
{
    text.replace(text.find('#'), 1, name);
    return text;
}
} // namespace

template <typename T> class VariableAccess : public ::testing::Test
{
protected:
    VariableAccess() : object(NewGameObject(u"lion", u"animal")) {}

    GameObjectPtr object;
    CapturedLog log; // after the object: its construction logs the missing record
};

TYPED_TEST_SUITE(VariableAccess, AllVariableTypes);

// A failed read must not create the variable: afterwards neither the table of the type nor the key
// set knows the name.
TYPED_TEST(VariableAccess, GetOfMissingVariableGivesDefaultAndOneEntry)
{
    GameObject& object = *this->object;
    const HashKey key = HashKeyCache::LookupOrAdd("missingvar");
    EXPECT_EQ(object.GetVariable<TypeParam>(key), ZeroValue<TypeParam>());
    ASSERT_EQ(this->log.debugs.size(), 1u);
    EXPECT_EQ(this->log.debugs[0], With(kMissingByKey, "missingvar"));
    // Several accessors write the same text, and the line tells them apart: 283 for this read, 399
    // for TakeChanged and 373 for SetChanged in a later test.
    EXPECT_EQ(this->log.debugLines[0], 283u);
    EXPECT_FALSE(object.HasVariable<TypeParam>(key));
    EXPECT_FALSE(object.HasVariableKey(key));
}

// A failed lookup still returns a reference that can be written to. Whatever a caller writes there
// must not turn up as the default of a later failed lookup, by key, by name or from a refused add.
TYPED_TEST(VariableAccess, WriteThroughFailedLookupIsNotSeenByTheNext)
{
    GameObject& object = *this->object;
    object.GetVariable<TypeParam>(HashKeyCache::LookupOrAdd("missingvar")) = Sample<TypeParam>();
    // Starts as true, so that the false below must come from the call.
    bool found = true;
    EXPECT_EQ(object.FindVariable<TypeParam>(HashKeyCache::LookupOrAdd("other"), found),
              ZeroValue<TypeParam>());
    EXPECT_FALSE(found);
    object.FindVariable<TypeParam>(HashKeyCache::LookupOrAdd("other"), found) = Sample<TypeParam>();
    // A bool under this name makes the add by reference fail for every tested type, because that
    // add refuses a name used in any table.
    object.AddVariable<bool>("taken", true);
    bool added = true;
    TypeParam& refused = object.AddVariableRef<TypeParam>("taken", added);
    EXPECT_FALSE(added);
    EXPECT_EQ(refused, ZeroValue<TypeParam>());
    refused = Sample<TypeParam>();
    // Reads once more after the write to the refused reference, which may not leak into this
    // default either.
    EXPECT_EQ(object.GetVariableByName<TypeParam>("missingvar"), ZeroValue<TypeParam>());
}

TYPED_TEST(VariableAccess, AddGetFindAndAddAgain)
{
    GameObject& object = *this->object;
    ASSERT_TRUE(object.AddVariable<TypeParam>("value", Sample<TypeParam>()));
    const HashKey key = HashKeyCache::LookupOrAdd("value");
    EXPECT_TRUE(object.HasVariable<TypeParam>(key));
    EXPECT_TRUE(HasVariableByName<TypeParam>(object, "value"));
    // Names are case-sensitive.
    EXPECT_FALSE(HasVariableByName<TypeParam>(object, "Value"));
    EXPECT_EQ(object.GetVariable<TypeParam>(key), Sample<TypeParam>());
    bool found = false;
    // Here the reference is the stored variable itself, so the write is visible to the read by
    // name.
    object.FindVariable<TypeParam>(key, found) = Sample<TypeParam>(1);
    EXPECT_TRUE(found);
    EXPECT_EQ(object.GetVariableByName<TypeParam>("value"), Sample<TypeParam>(1));
    // Writing through a reference does not raise the changed flag; only SetChanged does.
    EXPECT_FALSE(object.IsChanged<TypeParam>(key));
    EXPECT_TRUE(this->log.debugs.empty());

    // The second add offers sample 0 while the variable holds sample 1, so the next check shows
    // that a refused add leaves the value alone.
    EXPECT_FALSE(AddVariable<TypeParam>(object, "value", Sample<TypeParam>()));
    EXPECT_EQ(object.GetVariable<TypeParam>(key), Sample<TypeParam>(1));
    ASSERT_EQ(this->log.debugs.size(), 1u);
    EXPECT_EQ(this->log.debugs[0], "variable value already exists at game object lion!");
    EXPECT_EQ(this->log.debugLines[0], 48u);
}

// A lookup by name reports twice: first while the name is turned into a key, with the object's
// longer name, and then from the lookup itself.
TYPED_TEST(VariableAccess, FindByNameOfMissingVariableWritesTwoEntries)
{
    GameObject& object = *this->object;
    bool found = true;
    object.FindVariableByName<TypeParam>("neverseenbefore", found);
    EXPECT_FALSE(found);
    ASSERT_EQ(this->log.debugs.size(), 2u);
    EXPECT_EQ(
        this->log.debugs[0],
        "variable \"neverseenbefore\" does not exist at game object \"animal\\lion\"!, please "
        "check hashkey!");
    EXPECT_EQ(this->log.debugLines[0], 231u);
    EXPECT_EQ(this->log.debugs[1],
              "variable \"neverseenbefore\" does not exist at game object \"lion\"!");
    EXPECT_EQ(this->log.debugLines[1], 193u);
    // The name stays interned.
    const HashKey key = HashKeyCache::LookupOrAdd("neverseenbefore");
    EXPECT_EQ(HashKeyCache::GetName(key), "neverseenbefore");

    this->log.Clear();
    object.GetVariableByName<TypeParam>("neverseenbefore");
    ASSERT_EQ(this->log.debugs.size(), 2u);
    EXPECT_EQ(this->log.debugLines[1], 268u);
}

TYPED_TEST(VariableAccess, AddByReferenceFillsInPlaceAndRefusesUsedNames)
{
    GameObject& object = *this->object;
    bool added = false;
    TypeParam& value = AddVariableRef<TypeParam>(object, "filled", added);
    EXPECT_TRUE(added);
    // A new variable starts at the type's zero value and is then filled through the reference.
    EXPECT_EQ(value, ZeroValue<TypeParam>());
    value = Sample<TypeParam>();
    const HashKey key = HashKeyCache::LookupOrAdd("filled");
    EXPECT_EQ(object.GetVariable<TypeParam>(key), Sample<TypeParam>());

    // Refused this time, and the variable filled before keeps its value, as the last check shows.
    AddVariableRef<TypeParam>(object, "filled", added);
    EXPECT_FALSE(added);
    ASSERT_EQ(this->log.debugs.size(), 1u);
    EXPECT_EQ(this->log.debugs[0], "variable filled already exists at game object lion!");
    EXPECT_EQ(this->log.debugLines[0], 316u);
    EXPECT_EQ(object.GetVariable<TypeParam>(key), Sample<TypeParam>());
}

// Removal empties the slot in the type's table but leaves the key known. The two forms of add then
// differ: by reference they consult the key set and refuse, by value only the table of the type
// and succeed.
TYPED_TEST(VariableAccess, RemoveKeepsTheNameInTheKeySet)
{
    GameObject& object = *this->object;
    ASSERT_TRUE(object.AddVariable<TypeParam>("gone", Sample<TypeParam>()));
    EXPECT_TRUE(RemoveVariable<TypeParam>(object, "gone"));
    // Removing what is no longer there returns false without a debug entry.
    EXPECT_FALSE(RemoveVariable<TypeParam>(object, "gone"));
    const HashKey key = HashKeyCache::LookupOrAdd("gone");
    EXPECT_FALSE(object.HasVariable<TypeParam>(key));
    EXPECT_TRUE(object.HasVariableKey(key));
    EXPECT_TRUE(this->log.debugs.empty());

    bool added = true;
    AddVariableRef<TypeParam>(object, "gone", added);
    EXPECT_FALSE(added);
    ASSERT_EQ(this->log.debugs.size(), 1u);
    EXPECT_EQ(this->log.debugLines[0], 316u);
    // The add by value brings the name back, although the add by reference has just refused it.
    EXPECT_TRUE(object.AddVariable<TypeParam>("gone", Sample<TypeParam>(1)));
    EXPECT_EQ(object.GetVariable<TypeParam>(key), Sample<TypeParam>(1));
}

TYPED_TEST(VariableAccess, ChangedFlagsAreSetTakenAndTested)
{
    GameObject& object = *this->object;
    ASSERT_TRUE(object.AddVariable<TypeParam>("flagged", Sample<TypeParam>()));
    const HashKey key = HashKeyCache::LookupOrAdd("flagged");
    // A plain write first, to show that the flag stays down until SetChanged is called.
    object.GetVariable<TypeParam>(key) = Sample<TypeParam>(1);
    EXPECT_FALSE(object.IsChanged<TypeParam>(key));
    object.SetChanged<TypeParam>(key);
    EXPECT_TRUE(object.IsChanged<TypeParam>(key));
    // Asked twice, because IsChanged must not clear the flag. TakeChanged does clear it, so its
    // second call gives false.
    EXPECT_TRUE(object.IsChanged<TypeParam>(key));
    EXPECT_TRUE(object.TakeChanged<TypeParam>(key));
    EXPECT_FALSE(object.TakeChanged<TypeParam>(key));
    EXPECT_TRUE(this->log.debugs.empty());

    const HashKey missing = HashKeyCache::LookupOrAdd("notflagged");
    // For a missing variable IsChanged is silent, while TakeChanged and SetChanged write one entry
    // each.
    EXPECT_FALSE(object.IsChanged<TypeParam>(missing));
    EXPECT_TRUE(this->log.debugs.empty());
    EXPECT_FALSE(object.TakeChanged<TypeParam>(missing));
    object.SetChanged<TypeParam>(missing);
    ASSERT_EQ(this->log.debugs.size(), 2u);
    EXPECT_EQ(this->log.debugs[0], With(kMissingByKey, "notflagged"));
    EXPECT_EQ(this->log.debugLines[0], 399u);
    EXPECT_EQ(this->log.debugLines[1], 373u);
    // Setting the flag of a missing variable does not create it.
    EXPECT_FALSE(object.HasVariable<TypeParam>(missing));
}

// Each type has its own table, so one name can hold a float and an int32_t side by side. The key
// set is shared and lists the name once.
TEST(VariableAccessTables, OneNameInTwoTables)
{
    GameObjectPtr object = NewGameObject(u"lion", u"animal");
    CapturedLog log;
    EXPECT_TRUE(object->AddVariable<float>("scale", 2.0f));
    EXPECT_TRUE(object->AddVariable<int32_t>("scale", 5));
    const HashKey key = HashKeyCache::LookupOrAdd("scale");
    EXPECT_EQ(object->GetVariable<float>(key), 2.0f);
    EXPECT_EQ(object->GetVariable<int32_t>(key), 5);
    EXPECT_EQ(std::ranges::count(object->GetVariableKeys(), key), 1);

    // A name used in any table is refused by the add by reference.
    bool added = true;
    AddVariableRef<int16_t>(*object, "scale", added);
    EXPECT_FALSE(added);
    EXPECT_FALSE(object->HasVariable<int16_t>(key));

    // Capitals find nothing: names are interned as given.
    EXPECT_FALSE(HasVariableByName<float>(*object, "Scale"));
    // The refused add by reference writes a debug entry, so only the console is expected to be
    // empty.
    EXPECT_TRUE(log.console.empty());
}

// Forgetting the keys (to copy a record in anew) leaves the variables; the key
// set then holds only the keys added since, whatever the shape holds.
TEST(VariableAccessTables, ForgottenKeysCountOnlyTheNamesAddedAgain)
{
    GameObjectPtr object = NewGameObject(u"lion", u"animal");
    CapturedLog log;
    const auto key = [](const char* name) { return HashKeyCache::LookupOrAdd(name); };
    object->AddVariable<float>("again", 1.0f);
    object->AddVariable<int32_t>("other", 2);
    object->AddVariable<float>("left", 3.0f);
    object->AddVariable<float>("removed", 4.0f);
    object->RemoveVariable<float>("removed");

    // From here on the tables and the key set disagree on purpose: "left" still has its variable
    // but its key is unknown.
    object->ClearVariableKeys();
    EXPECT_TRUE(object->GetVariableKeys().empty());
    EXPECT_FALSE(object->HasVariableKey(key("left")));
    EXPECT_FALSE(object->HasVariableKey(key("removed")));
    EXPECT_TRUE(object->HasVariable<float>(key("left")));

    object->AddVariable<float>("again", 5.0f); // refused: the variable is there
    bool added = false;
    // The int32_t named "other" still exists, but this add looks only at the key set, which no
    // longer lists the name.
    AddVariableRef<int16_t>(*object, "other", added); // its name is no longer taken
    EXPECT_TRUE(added);
    AddVariableRef<int16_t>(*object, "removed", added);
    EXPECT_TRUE(added);
    EXPECT_TRUE(object->RemoveVariable<float>("left")); // not added again: stays unknown
    EXPECT_TRUE(object->RemoveVariable<int16_t>("removed"));
    // "again" is in the set although its add was refused: trying to add an existing variable is
    // enough to make its key known again. "left" is absent, since nothing has added it since the
    // clearing.
    std::vector<HashKey> known{key("again"), key("other"), key("removed")};
    // The object returns its keys in ascending order, so the expected list is sorted to match.
    std::ranges::sort(known);
    EXPECT_EQ(object->GetVariableKeys(), known);
    // The int16_t "removed" is gone, but its key became known again with the add above, so the
    // name counts as taken.
    AddVariableRef<int32_t>(*object, "removed", added);
    EXPECT_FALSE(added);

    // A copy knows the keys of the variables it took, not those its source removed.
    GameObjectPtr copy = new GameObject(*object);
    EXPECT_TRUE(copy->HasVariableKey(key("again")));
    EXPECT_TRUE(copy->HasVariableKey(key("other")));
    EXPECT_FALSE(copy->HasVariableKey(key("left")));
    EXPECT_FALSE(copy->HasVariableKey(key("removed")));
}

TEST(VariableAccessTables, GetFlagIsTrueOnlyForAnExistingTrueBool)
{
    GameObjectPtr object = NewGameObject(u"lion", u"animal");
    CapturedLog log;
    const HashKey on = HashKeyCache::LookupOrAdd("flagon");
    const HashKey off = HashKeyCache::LookupOrAdd("flagoff");
    const HashKey other = HashKeyCache::LookupOrAdd("flagother");
    object->AddVariable<bool>("flagon", true);
    object->AddVariable<bool>("flagoff", false);
    // A number 1 is no flag: GetFlag looks only among the bools.
    object->AddVariable<int32_t>("flagother", 1);
    EXPECT_TRUE(object->GetFlag(on));
    EXPECT_FALSE(object->GetFlag(off));
    EXPECT_FALSE(object->GetFlag(other));
    EXPECT_FALSE(object->GetFlag(HashKeyCache::LookupOrAdd("flagmissing")));
    // Unlike GetVariable, GetFlag writes no debug entry for a missing name.
    EXPECT_TRUE(log.debugs.empty());
}

// Lookups keep entry addresses: a removed variable, a re-added one and a copy
// must each be seen as they are now, never through an address kept before.
TYPED_TEST(VariableAccess, LookupsSeeRemovedReaddedAndCopiedVariablesAsTheyAreNow)
{
    GameObject& object = *this->object;
    ASSERT_TRUE(object.AddVariable<TypeParam>("kept", Sample<TypeParam>()));
    const HashKey key = HashKeyCache::LookupOrAdd("kept");
    // This lookup comes first on purpose, so that an address may already be kept when the variable
    // is removed.
    ASSERT_NE(object.FindVariableQuiet<TypeParam>(key), nullptr);
    ASSERT_TRUE(object.RemoveVariable<TypeParam>(key));
    EXPECT_FALSE(object.HasVariable<TypeParam>(key));
    EXPECT_EQ(object.FindVariableQuiet<TypeParam>(key), nullptr);
    EXPECT_FALSE(object.IsChanged<TypeParam>(key));

    ASSERT_TRUE(object.AddVariable<TypeParam>("kept", Sample<TypeParam>(1)));
    EXPECT_EQ(object.GetVariable<TypeParam>(key), Sample<TypeParam>(1));
    // Each round leaves the addresses kept before behind the newest one.
    for (int round = 0; round < 3; ++round)
    {
        ASSERT_TRUE(object.RemoveVariable<TypeParam>(key));
        EXPECT_EQ(object.FindVariableQuiet<TypeParam>(key), nullptr) << round;
        // The samples alternate: sample 0 in round 0, sample 1 in round 1, sample 0 in round 2.
        // Each round thus replaces a different value, and a read through an old address could not
        // pass by chance.
        ASSERT_TRUE(object.AddVariable<TypeParam>("kept", Sample<TypeParam>(round % 2)));
        EXPECT_EQ(object.GetVariable<TypeParam>(key), Sample<TypeParam>(round % 2)) << round;
    }
    // Puts sample 1 into the source, so that the sample 0 written to the copy below can be told
    // from it.
    object.GetVariable<TypeParam>(key) = Sample<TypeParam>(1);

    // Copied after the key was looked up in the source: the copy needs its own variables and
    // flags, and a write to either object must not reach the other.
    GameObjectPtr copy = new GameObject(object);
    copy->GetVariable<TypeParam>(key) = Sample<TypeParam>();
    copy->SetChanged<TypeParam>(key);
    EXPECT_EQ(object.GetVariable<TypeParam>(key), Sample<TypeParam>(1));
    EXPECT_FALSE(object.IsChanged<TypeParam>(key));
    EXPECT_EQ(copy->GetVariable<TypeParam>(key), Sample<TypeParam>());
}

// Lookups keep missing variables as missing: adding the variable, by either
// form of add or through the writable table, must make it found at once.
TYPED_TEST(VariableAccess, VariablesLookedUpAsMissingAreFoundOnceAdded)
{
    GameObject& object = *this->object;
    const HashKey byValue = HashKeyCache::LookupOrAdd("laterbyvalue");
    const HashKey byReference = HashKeyCache::LookupOrAdd("laterbyreference");
    for (const HashKey key : {byValue, byReference})
    {
        // Looks both names up while they are missing, so that this result may be kept before the
        // adds that have to overrule it.
        ASSERT_EQ(object.FindVariableQuiet<TypeParam>(key), nullptr);
        ASSERT_FALSE(object.HasVariable<TypeParam>(key));
    }

    ASSERT_TRUE(object.AddVariable<TypeParam>("laterbyvalue", Sample<TypeParam>(1)));
    bool added = false;
    object.AddVariableRef<TypeParam>("laterbyreference", added) = Sample<TypeParam>(1);
    ASSERT_TRUE(added);

    for (const HashKey key : {byValue, byReference})
    {
        // The quiet lookup returns null for a missing variable, so an outdated result shows up as
        // a null pointer.
        const TypeParam* value = object.FindVariableQuiet<TypeParam>(key);
        ASSERT_NE(value, nullptr) << HashKeyCache::GetName(key);
        EXPECT_EQ(*value, Sample<TypeParam>(1)) << HashKeyCache::GetName(key);
    }
    // Removed again, each is missing again.
    ASSERT_TRUE(object.RemoveVariable<TypeParam>(byValue));
    EXPECT_EQ(object.FindVariableQuiet<TypeParam>(byValue), nullptr);
    EXPECT_FALSE(object.HasVariable<TypeParam>(byValue));
}

// Fills two tables with 600 names each, then removes every third int32_t, to check that lookups
// stay right under load and that neighbours and the other table are untouched.
TEST(VariableAccessTables, ManyVariablesAndRemovalsKeepEveryLookupRight)
{
    GameObjectPtr object = NewGameObject(u"lion", u"animal");
    CapturedLog log;
    constexpr int kCount = 600;
    // A new object may already know some keys, so the final count is taken relative to this one.
    const size_t keysBefore = object->GetVariableKeys().size();
    std::vector<HashKey> keys;
    for (int i = 0; i < kCount; ++i)
    {
        const std::string name = "manyvar" + std::to_string(i);
        object->AddVariable<int32_t>(name, i);
        // The negative value tells the tables apart: name 5 holds 5 as int32_t and -5 as float.
        object->AddVariable<float>(name, static_cast<float>(-i));
        keys.push_back(HashKeyCache::LookupOrAdd(name));
    }
    // Two rounds, so that the second reads what the first kept or pushed out.
    for (int round = 0; round < 2; ++round)
    {
        for (int i = 0; i < kCount; ++i)
        {
            ASSERT_EQ(object->GetVariable<int32_t>(keys[i]), i);
            ASSERT_EQ(object->GetVariable<float>(keys[i]), static_cast<float>(-i));
        }
    }
    // Removes 0, 3, 6 and so on up to 597, 200 variables in all; the floats of the same names
    // stay.
    for (int i = 0; i < kCount; i += 3)
    {
        object->RemoveVariable<int32_t>(keys[i]);
    }
    for (int i = 0; i < kCount; ++i)
    {
        // The quiet form is used because a third of the names are missing here, and the log must
        // still be empty at the end.
        const int32_t* value = object->FindVariableQuiet<int32_t>(keys[i]);
        if (i % 3 == 0)
        {
            EXPECT_EQ(value, nullptr) << i;
        }
        else
        {
            ASSERT_NE(value, nullptr) << i;
            EXPECT_EQ(*value, i);
        }
        EXPECT_EQ(object->GetVariable<float>(keys[i]), static_cast<float>(-i));
        // Holds for the removed names too, since removal leaves the key known.
        EXPECT_TRUE(object->HasVariableKey(keys[i])) << i;
    }
    // Each name once, whether it stands in one table, in two, or was removed.
    EXPECT_EQ(object->GetVariableKeys().size(), keysBefore + kCount);
    // The names end at manyvar599, so this one was never added to the object, although looking it
    // up interns it.
    EXPECT_FALSE(object->HasVariableKey(HashKeyCache::LookupOrAdd("manyvar600")));
    EXPECT_TRUE(log.debugs.empty());
}
