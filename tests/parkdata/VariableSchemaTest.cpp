/*
 * Checks which variables AppGameObject::AddApplicationVariables adds to an object, with which
 * values, and what it returns and logs. Tests on fixture records call Initialize first, which
 * hooks the schema into object creation, so NewGameObject runs it. The others leave the hook off,
 * build a bare object, add what a record would bring and then call the function themselves. The
 * hook and the services are global, so the fixture resets both before and after a test.
 */
#include "ParkDataFixtures.h"
#include "SchemaTable.h"

#include "core/KeyNames.h"
#include "core/StringConvert.h"
#include "objects/AnimCode.h"
#include "objects/Keywords.h"
#include "parkdata/AppGameObject.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {
// Gives the schema a fake need table and keeps the creation hook off until a test asks for it with
// Initialize.
class VariableSchemaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseFixtureRecords();
        // With a hook left over from another test, the bare objects would already carry the
        // schema's variables, and the explicit calls would report duplicates.
        GameObject::SetVariableHook(nullptr);
        AppGameObject::Services services;
        services.needs = &m_needs;
        AppGameObject::SetServices(services);
    }
    void TearDown() override
    {
        // Runs even when an assertion has ended the test. The installed services point at m_needs,
        // so they are replaced before the fixture and its need table are destroyed.
        GameObject::SetVariableHook(nullptr);
        AppGameObject::SetServices(AppGameObject::Services());
    }

    // A bare object with the given bool kind flags set, as its record would.
    static GameObjectPtr Kind(std::initializer_list<const char*> flags)
    {
        // The schema has not run when this returns. Tests put their parameters on the object next,
        // since the schema reads them as conditions and source values.
        GameObjectPtr object = MakeBareObject();
        for (const char* flag : flags)
        {
            object->AddVariable<bool>(flag, true);
        }
        return object;
    }

    // Turns the object's keys back into readable names, so a failed comparison lists names instead
    // of hashes.
    static std::set<std::string> Names(const GameObject& object)
    {
        std::set<std::string> names;
        for (HashKey key : object.GetVariableKeys())
        {
            const String& name = HashKeyCache::GetName(key);
            names.insert(std::string(name.begin(), name.end()));
        }
        return names;
    }

    static bool HasEntry(const std::vector<std::string>& entries, const std::string& text)
    {
        return std::find(entries.begin(), entries.end(), text) != entries.end();
    }

    // Returns a reference to the variable itself. T has to be the exact type the schema uses, for
    // example int32_t and not GameInt.
    template <typename T> static T& Var(GameObject& object, const char* name)
    {
        return object.GetVariableByName<T>(name);
    }

    FakeNeedTable m_needs;
};

TEST_F(VariableSchemaTest, KindlessRecordGetsExactlyTheBaseVariables)
{
    AppGameObject::Initialize();
    // Created after Initialize, so messages from the installation do not count.
    CapturedLog log;
    GameObjectPtr object(NewGameObject(u"plain", u"kinds"));
    // The table's unconditional rows, and the name the code adds.
    std::set<std::string> expected = {"objectname"};
    for (const schematable::Row& row : schematable::ReadSchemaTable())
    {
        // Rows without alternatives apply to every object, and step rows declare no variable.
        // Comparing whole sets then catches an extra variable as well as a missing one.
        if (row.alternatives.empty() && row.type != "step")
        {
            expected.insert(row.names.begin(), row.names.end());
        }
    }
    EXPECT_EQ(Names(*object), expected);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.debugs.empty()) << log.debugs.front();

    // Without a text of its own, an object is named by its record.
    EXPECT_EQ(object->GetVariable<WString>(OBJECTNAME), WString(u"plain"));
}

TEST_F(VariableSchemaTest, RecordValueBeatsTheDefaultAndFailsTheRun)
{
    AppGameObject::Initialize();
    CapturedLog log;
    GameObjectPtr object(NewGameObject(u"glossy", u"kinds"));
    // The record's own 2.0 is kept; the schema does not overwrite a variable that is already
    // there.
    EXPECT_EQ(object->GetVariable<float>(GLOSSINESS), 2.0f);
    // This and the next check show that the run goes on after the clash and still adds other
    // variables, although it ends as a failure.
    EXPECT_TRUE(object->HasVariable<bool>(BONESCALECHANGED));
    EXPECT_TRUE(object->HasVariable<bool>(ACTIVE));
    EXPECT_EQ(log.debugs, (std::vector<std::string>{
                              "variable glossiness already exists at game object glossy!",
                              "Could not initialize game object glossy of folder kinds"}));
}

TEST_F(VariableSchemaTest, NullObjectIsRefused)
{
    // Null is answered with false, the same result as a failed run, instead of being dereferenced.
    EXPECT_FALSE(AppGameObject::AddApplicationVariables(nullptr));
}

TEST_F(VariableSchemaTest, FencePartsAreSortedBySizeAndBadPartsDropOut)
{
    AppGameObject::Initialize();
    CapturedLog log;
    GameObjectPtr fence(NewGameObject(u"woodfence", u"fences"));
    // The names are ordered by their step sizes 1, 2 and 3, and the size list below runs parallel
    // to them. The three bad parts are missing from both lists.
    EXPECT_EQ(fence->GetVariable<STDvector<String>>(FENCEPARTLIST),
              (STDvector<String>{"partb", "partc", "parta"}));
    EXPECT_EQ(Var<STDvector<float>>(*fence, "fencestepsizelist"),
              (STDvector<float>{1.0f, 2.0f, 3.0f}));
    // Each rejected part leaves its own message: one has no record, one no size, and one has a
    // dimension with a 0 in it.
    EXPECT_EQ(log.console,
              (std::vector<std::string>{"Fence does not exist fence/missing",
                                        "Fence has no size specified fence/nosize",
                                        "Invalid dimension specified: 0,1,1 (at fence/flat"}));
    EXPECT_TRUE(fence->HasVariable<NiPoint3>(FRONTTRANSLATION));
}

TEST_F(VariableSchemaTest, FencePartListingItselfIsRefusedInsteadOfRecursing)
{
    AppGameObject::Initialize();
    CapturedLog log;
    // The record lies in the folder that parts are read from and names itself as a part, so
    // building its parts in the usual way would lead back to it.
    GameObjectPtr fence(NewGameObject(u"loop", u"fence"));
    // The entry stays in the list with step size 1; what is refused is following its own part
    // list, and that is reported once.
    EXPECT_EQ(fence->GetVariable<STDvector<String>>(FENCEPARTLIST),
              (STDvector<String>{"loop", "partb"}));
    EXPECT_EQ(Var<STDvector<float>>(*fence, "fencestepsizelist"), (STDvector<float>{1.0f, 1.0f}));
    EXPECT_EQ(log.console,
              std::vector<std::string>{"Fence part lists fence parts itself fence/loop"});
}

TEST_F(VariableSchemaTest, NeedVariablesFollowTheNeedsTheObjectHas)
{
    GameObjectPtr animal = Kind({"animal"});
    for (const char* need : {"needjump", "needpreen", "needplay", "needemergency"})
    {
        // The schema reads which need variables exist. Their value 0.01 does not become the
        // starting satisfaction, as the 0.5 and 0.6 below show.
        animal->AddVariable<float>(need, 0.01f);
    }
    // Set in advance to show that a list brought by the object is kept. The run still succeeds
    // without a message, unlike a clash on an ordinary name.
    animal->AddVariable<STDvector<uint32_t>>("listplayactor", {7});
    CapturedLog log;
    EXPECT_TRUE(AppGameObject::AddApplicationVariables(animal.Get()));
    EXPECT_TRUE(log.debugs.empty()) << log.debugs.front();

    // Four need variables give four codes in ascending order, not in the order in which they were
    // added.
    EXPECT_EQ(Var<STDvector<NeedCode>>(*animal, "needlist"),
              (STDvector<NeedCode>{static_cast<NeedCode>(2), static_cast<NeedCode>(8),
                                   static_cast<NeedCode>(11), static_cast<NeedCode>(425)}));
    EXPECT_EQ(Var<float>(*animal, "satjump"), 0.5f);
    EXPECT_EQ(Var<float>(*animal, "satpreen"), 0.6f);
    // A list need keeps candidates, another need one position.
    EXPECT_GE(Var<STDvector<uint32_t>>(*animal, "listjump").capacity(), 16u);
    // The capacity shows that room was reserved in advance. It is compared with >= because a
    // vector may reserve more than it was asked for.
    EXPECT_GE(Var<STDvector<float>>(*animal, "listjumpvalue").capacity(), 16u);
    EXPECT_TRUE(HasVariableByName<uint32_t>(*animal, "listjumppos"));
    EXPECT_EQ(Var<cPosition>(*animal, "pospreen").cell, -1);
    EXPECT_FALSE(HasVariableByName<cPosition>(*animal, "posjump"));
    // Extras of the codes.
    EXPECT_GE(Var<STDvector<GameInt>>(*animal, "listrockside").capacity(), 16u);
    EXPECT_EQ(Var<STDvector<uint32_t>>(*animal, "listplayactor"), STDvector<uint32_t>{7});
    // The list that was already there gets no companion list of values.
    EXPECT_FALSE(HasVariableByName<STDvector<float>>(*animal, "listplayactorvalue"));
    EXPECT_TRUE(HasVariableByName<uint16_t>(*animal, "experiencelevelemergency"));
    EXPECT_EQ(Var<float>(*animal, "satisfaction"), 0.5f);
}

TEST_F(VariableSchemaTest, LactationDecidesWhichNeedsStartSatisfied)
{
    struct Case
    {
        int32_t defaultAge;
        float forage;
        float milk;
        float seagras;
    };
    // 6 months of lactation against an age of 0 or of one 360-day year.
    for (const Case& c : {Case{0, 1.0f, 0.5f, 1.0f}, Case{1, 0.5f, 1.0f, 0.5f}})
    {
        GameObjectPtr animal = Kind({"animal"});
        animal->AddVariable<int32_t>("durationlactation", 6);
        animal->AddVariable<int32_t>("defaultage", c.defaultAge);
        for (const char* need : {"needforage", "needmilk", "needseagras", "needpreen"})
        {
            animal->AddVariable<float>(need, 0.01f);
        }
        EXPECT_TRUE(AppGameObject::AddApplicationVariables(animal.Get()));
        EXPECT_EQ(Var<float>(*animal, "satforage"), c.forage) << c.defaultAge;
        EXPECT_EQ(Var<float>(*animal, "satmilk"), c.milk) << c.defaultAge;
        EXPECT_EQ(Var<float>(*animal, "satseagras"), c.seagras) << c.defaultAge;
        // Preening has nothing to do with feeding, so it keeps its own start value at both ages.
        EXPECT_EQ(Var<float>(*animal, "satpreen"), 0.6f) << c.defaultAge;
    }
}

TEST_F(VariableSchemaTest, RandomisedNeedsStartBetweenHalfAndFull)
{
    std::set<float> seen;
    // One object could not tell a random start from a constant. Over twenty visitors the range
    // must hold each time and at least two values must differ; no seed is set because neither
    // check depends on a particular sequence.
    for (int i = 0; i < 20; ++i)
    {
        GameObjectPtr visitor = Kind({"visitor"});
        visitor->AddVariable<float>("needtoilet", 0.01f);
        AppGameObject::AddApplicationVariables(visitor.Get());
        const float value = Var<float>(*visitor, "sattoilet");
        EXPECT_GE(value, 0.5f);
        EXPECT_LE(value, 1.0f);
        seen.insert(value);
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(VariableSchemaTest, FirstGroupToDeclareANameSetsItsDefault)
{
    // An animal visitor keeps the animal's satisfaction.
    GameObjectPtr both = Kind({"visitor", "animal"});
    CapturedLog log;
    // False because the second declaration of a name is refused, even though the object ends up
    // usable.
    EXPECT_FALSE(AppGameObject::AddApplicationVariables(both.Get()));
    EXPECT_EQ(Var<float>(*both, "satisfaction"), 0.5f);
    EXPECT_TRUE(HasEntry(log.debugs, "variable satisfaction already exists at game object bare!"));

    // A door on rails gets its translations once.
    GameObjectPtr door = Kind({"door", "railvehicle"});
    log.Clear();
    EXPECT_FALSE(AppGameObject::AddApplicationVariables(door.Get()));
    // Counts the refused variables whose message mentions a translation. Two are expected, as both
    // groups declare them and the second one comes too late.
    EXPECT_EQ(std::count_if(log.debugs.begin(), log.debugs.end(),
                            [](const std::string& e) { return e.find("translation") != e.npos; }),
              2);
    // The rail vehicle's own variables are added in spite of the refused ones.
    EXPECT_TRUE(door->HasVariable<uint32_t>(RAILVEHICLEID));
}

TEST_F(VariableSchemaTest, InfluenceRadiusIsCappedByTheMaximum)
{
    struct Case
    {
        bool hasDefault;
        bool hasMaximum;
        bool expectRadius;
        float radius;
    };
    // A default of 30 is cut to the maximum of 20. Without a default the maximum itself becomes
    // the radius, and without a maximum no radius is added at all.
    for (const Case& c : {Case{true, true, true, 20.0f}, Case{false, true, true, 20.0f},
                          Case{true, false, false, 0.0f}})
    {
        GameObjectPtr object = MakeBareObject();
        if (c.hasDefault)
        {
            object->AddVariable<float>("defaultinfluenceradius", 30.0f);
        }
        if (c.hasMaximum)
        {
            object->AddVariable<float>("maxinfluenceradius", 20.0f);
        }
        AppGameObject::AddApplicationVariables(object.Get());
        // Ends the test on a mismatch, because the value below may only be read when the variable
        // exists.
        ASSERT_EQ(object->HasVariable<float>(INFLUENCERADIUS), c.expectRadius);
        if (c.expectRadius)
        {
            EXPECT_EQ(object->GetVariable<float>(INFLUENCERADIUS), c.radius);
        }
    }
}

TEST_F(VariableSchemaTest, VendorListsFollowItsProvidedItems)
{
    GameObjectPtr vendor = Kind({"vendor"});
    // The three provided items set the length of the parallel lists, so each item gets its own
    // open state, fee and incomes.
    vendor->AddVariable<STDvector<String>>("provideitemlist", {"a", "b", "c"});
    EXPECT_TRUE(AppGameObject::AddApplicationVariables(vendor.Get()));
    EXPECT_EQ(Var<STDvector<bool>>(*vendor, "provideitemopenlist"),
              (STDvector<bool>{false, false, false}));
    EXPECT_EQ(Var<STDvector<int32_t>>(*vendor, "provideitemfeelist"), STDvector<int32_t>(3, 0));
    EXPECT_EQ(Var<STDvector<int32_t>>(*vendor, "provideitemincomelist"), STDvector<int32_t>(3, 0));
    EXPECT_EQ(Var<STDvector<int64_t>>(*vendor, "provideitemincometotallist"),
              STDvector<int64_t>(3, 0));
    // A vendor with items keeps a fee per item, so the single fee is left out.
    EXPECT_FALSE(vendor->HasVariable<int32_t>(FEE));
    // Visitors shop at a stall with goods; one without goods serves its offer.
    EXPECT_EQ(Var<AnimCode>(*vendor, "interactoranim"), ANIM_SHOPPING);
    GameObjectPtr counter = Kind({"vendor"});
    EXPECT_TRUE(AppGameObject::AddApplicationVariables(counter.Get()));
    EXPECT_FALSE(counter->HasVariable<AnimCode>(INTERACTORANIM));
}

TEST_F(VariableSchemaTest, MarketKeepsTheListsItsRecordDefines)
{
    GameObjectPtr market = Kind({"market"});
    // Unlike the glossiness of a record, a list that the market already brings is not treated as a
    // clash: the run returns true and logs nothing.
    market->AddVariable<STDvector<uint32_t>>("selllist", {4, 5});
    CapturedLog log;
    EXPECT_TRUE(AppGameObject::AddApplicationVariables(market.Get()));
    EXPECT_TRUE(log.debugs.empty()) << log.debugs.front();
    EXPECT_EQ(market->GetVariable<STDvector<uint32_t>>(SELLLIST), (STDvector<uint32_t>{4, 5}));
    // The other list, which the object did not bring, is still added.
    EXPECT_TRUE(market->HasVariable<STDvector<uint32_t>>(INVENTORYLIST));
    EXPECT_TRUE(market->HasVariable<bool>(MARKETCHANGED));
}

TEST_F(VariableSchemaTest, FirstEntryOfAnEmptyArrayIsAnEmptyName)
{
    GameObjectPtr empty = MakeBareObject();
    // An array without entries has no first element to copy. The schema must still add the
    // variable and succeed.
    empty->AddVariable<STDvector<String>>("sourcenodenamearray", {});
    empty->AddVariable<STDvector<String>>("normalmaparray", {"n0", "n1"});
    EXPECT_TRUE(AppGameObject::AddApplicationVariables(empty.Get()));
    EXPECT_EQ(empty->GetVariable<String>(SOURCENODENAME), "");
    EXPECT_EQ(empty->GetVariable<String>(NORMALMAP), "n0");
}

TEST_F(VariableSchemaTest, MouseKeyNameBecomesItsKeyCode)
{
    // The name is asked from the same function family the schema relies on instead of being
    // written out, so the test does not depend on its exact spelling.
    WString space = GetKeyName(0x20);
    ASSERT_FALSE(space.empty());
    GameObjectPtr known = MakeBareObject();
    known->AddVariable<String>("mousekeyname", WideToNarrow(space));
    AppGameObject::AddApplicationVariables(known.Get());
    EXPECT_EQ(Var<int32_t>(*known, "mousekey"), 0x20);

    GameObjectPtr unknown = MakeBareObject();
    unknown->AddVariable<String>("mousekeyname", "NoSuchKey");
    CapturedLog log;
    // An unknown key name is logged and leaves the key code at 0, but it does not count as a
    // failed run.
    EXPECT_TRUE(AppGameObject::AddApplicationVariables(unknown.Get()));
    EXPECT_EQ(Var<int32_t>(*unknown, "mousekey"), 0);
    EXPECT_EQ(log.debugs,
              std::vector<std::string>{"Invalid key (NoSuchKey) defined @ object bare"});
}

TEST_F(VariableSchemaTest, ParametersGiveTheirValuesToDerivedVariables)
{
    GameObjectPtr object = Kind({"camera", "foodproduction", "jamblessrail"});
    object->AddVariable<float>("defaultmargin", 4.5f);
    object->AddVariable<float>("prodfish", 10.0f);
    object->AddVariable<int32_t>("basesalary", 300);
    object->AddVariable<int32_t>("maintenance", 5);
    object->AddVariable<bool>("defaultopen", false);
    object->AddVariable<String>("defaulttexture", "stone");
    object->AddVariable<STDvector<String>>("texturelist", {"wood", "stone"});
    EXPECT_TRUE(AppGameObject::AddApplicationVariables(object.Get()));
    EXPECT_EQ(Var<float>(*object, "margin"), 4.5f);
    // Compared with a tolerance because it is computed: 10 gives 2 per month, while the size below
    // takes the 10 unchanged.
    EXPECT_FLOAT_EQ(Var<float>(*object, "prodfishpermonth"), 2.0f);
    EXPECT_EQ(Var<float>(*object, "prodfishsize"), 10.0f);
    EXPECT_EQ(Var<int64_t>(*object, "feefishtotal"), 0);
    // The object has a production value for fish and none for forage, so the forage group is left
    // out.
    EXPECT_FALSE(HasVariableByName<float>(*object, "prodforagesize"));
    EXPECT_EQ(Var<int32_t>(*object, "salary"), 300);
    EXPECT_FALSE(Var<bool>(*object, "open"));
    // The default texture "stone" is searched in the list and stored as its position, here 1 after
    // "wood" at 0.
    EXPECT_EQ(object->GetVariable<int32_t>(TEXTUREINDEX), 1);
    EXPECT_TRUE(Var<STDvector<bool>>(*object, "linkeddirections").empty());
}

TEST_F(VariableSchemaTest, LinkDirectionsFollowTheLinksTheRecordBrings)
{
    GameObjectPtr rail = Kind({"jamblessrail"});
    // The links are there before the schema runs, so its own declaration is refused and the call
    // returns false, but the two ids stay as they were.
    rail->AddVariable<STDvector<uint32_t>>("linkedobjects", {11, 12});
    CapturedLog log;
    EXPECT_FALSE(AppGameObject::AddApplicationVariables(rail.Get()));
    EXPECT_EQ(log.debugs, std::vector<std::string>{
                              "variable linkedobjects already exists at game object bare!"});
    EXPECT_EQ(rail->GetVariable<STDvector<uint32_t>>(LINKEDOBJECTS), (STDvector<uint32_t>{11, 12}));
    // One false per link: the length follows the list that was kept, not the empty one the schema
    // would have added.
    EXPECT_EQ(Var<STDvector<bool>>(*rail, "linkeddirections"), (STDvector<bool>{false, false}));
}

TEST_F(VariableSchemaTest, ActorGetsItsMovementAndCandidateLists)
{
    GameObjectPtr actor = Kind({"actor", "animated"});
    actor->AddVariable<float>("defaultfurlength", 0.7f);
    CapturedLog log;
    // Both kinds declare some of the same names, so the result is false although the object is
    // complete.
    EXPECT_FALSE(AppGameObject::AddApplicationVariables(actor.Get()));
    // The animated group declared these four first.
    EXPECT_EQ(log.debugs.size(), 4u);
    // Taken from defaultfurlength, whereas the brightness below has no such parameter here and
    // starts at 0.
    EXPECT_EQ(Var<float>(*actor, "furlength"), 0.7f);
    EXPECT_EQ(Var<float>(*actor, "furbrightness"), 0.0f);
    EXPECT_EQ(Var<AnimCode>(*actor, "walkanim"), static_cast<AnimCode>(114));
    // The largest value of a uint16_t.
    EXPECT_EQ(Var<uint16_t>(*actor, "waycurrentwaypoint"), 65535);
    EXPECT_GE(Var<STDvector<uint32_t>>(*actor, "newinteractorlist").capacity(), 128u);
    EXPECT_GE(Var<STDvector<GameInt>>(*actor, "newcelllist").capacity(), 121u);
    EXPECT_TRUE(actor->HasVariable<STDvector<uint32_t>>(LAYERIDLIST));
}

TEST_F(VariableSchemaTest, InitializeInstallsTheSchemaForNewObjects)
{
    GameObjectPtr before = MakeBareObject();
    // Created while no hook is installed, so it shows that a bare object does not have the
    // variable by itself. The same call after Initialize then yields it.
    EXPECT_FALSE(before->HasVariable<bool>(ACTIVE));
    AppGameObject::Initialize();
    GameObjectPtr after = MakeBareObject();
    EXPECT_TRUE(after->HasVariable<bool>(ACTIVE));
}
} // namespace
