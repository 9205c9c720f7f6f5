/*
 * Builds objects from records that the tests describe in small lambdas, then checks the variables,
 * ids, registered objects and logged calls that creation leaves behind. Record supplies the
 * template and the fakes in m_fakes supply fees, salary, user and object set results, so both are
 * filled before the object that depends on them is created. Many checks count on ids being handed
 * out in sequence: a child, attachment or refused object is looked up as the owner's id plus one
 * or two. Where the id, life count or child id itself matters, a test calls
 * AppGameObject::CreateObject directly instead of the short Create.
 */
#include "CreationFixture.h"

#include "core/MTRand.h"
#include "objects/MathConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {
using StringListValue = STDvector<String>;

// The return type matters to the callers: they call AddVariable without a template argument, so
// the type of the variable is deduced from this list.
StringListValue Strings(std::initializer_list<const char*> texts)
{
    StringListValue list;
    for (const char* text : texts)
    {
        list.emplace_back(text);
    }
    return list;
}

// Adds nothing to the base; it only gives these tests a suite name of their own, apart from the
// attachment tests on the same base.
class ObjectCreationTest : public CreationFixture
{
};

// A rotation of -1 stands for "not given" and is replaced, while other values are taken as
// radians. The record's direction is in degrees: 90 becomes about 1.5708.
TEST_F(ObjectCreationTest, RotationMinusOneTakesTheRecordsDefaultDirection)
{
    Record(u"bench", [](GameObject& o) { o.AddVariable<float>("defaultdirection", 90.0f); });
    struct Case
    {
        const char16_t* record;
        float rotation;
        float expected;
    };
    // Covers a default that is used, a missing default that gives 0, and a given rotation of 0.5
    // that wins over the record's 90 degrees.
    const Case cases[] = {
        {u"bench", -1.0f, 90.0f * Pi * 0.0055555557f},
        {u"stone", -1.0f, 0.0f},
        {u"bench", 0.5f, 0.5f},
    };
    for (const Case& c : cases)
    {
        const GameObjectPtr object = Create(c.record, u"deco", c.rotation);
        ASSERT_TRUE(object);
        // The comparison is exact, so the expected value above is written with the factor
        // 0.0055555557. Dividing by 180 instead could differ in the last bit and fail.
        EXPECT_EQ(object->GetVariable<NiPoint3>(ROTATION).z, c.expected)
            << std::string(WideToNarrow(c.record)) << " at " << c.rotation;
        EXPECT_EQ(object->GetVariable<NiPoint3>(TRANSLATION).z, 3.0f);
    }
}

// The record's 7.5 wins over the height handed in; the bench above, which has no defaultheight,
// ends at 3.0.
TEST_F(ObjectCreationTest, DefaultHeightReplacesTheGivenHeight)
{
    Record(u"lamp", [](GameObject& o) { o.AddVariable<float>("defaultheight", 7.5f); });
    const GameObjectPtr lamp = Create(u"lamp", u"deco");
    EXPECT_EQ(lamp->GetVariable<NiPoint3>(TRANSLATION).z, 7.5f);
}

// Refusal happens after the object has been built and given an id, so the test also checks that
// nothing of the refused object stays registered.
TEST_F(ObjectCreationTest, ASecondAvatarIsRefusedUnlessTheBuildToolHoldsOne)
{
    Record(u"hero", [](GameObject& o) {
        o.AddVariable<bool>("avatar", true);
        o.AddVariable<bool>("slidemode", false);
    });
    // Must be set before the first Create, because creation copies it into the avatar's USERID.
    m_fakes.users.userId = 4711;
    const GameObjectPtr first = Create(u"hero", u"avatar");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetVariable<uint32_t>(USERID), 4711u);
    // The record says false, so a true here was written by creation.
    EXPECT_TRUE(first->GetVariable<bool>(SLIDEMODE));

    const GameObjectPtr second = Create(u"hero", u"avatar");
    EXPECT_FALSE(second);
    EXPECT_TRUE(HasDebug("Only one Avatar at time allowed"));
    // The refused avatar was never returned, so its id is worked out from the sequence: it took
    // the one right after the first avatar's.
    const uint32_t refusedId = first->id + 1;
    EXPECT_FALSE(Find(refusedId));
    EXPECT_TRUE(
        m_fakes.log.Has("UndoSystem::AddRemovedObject " + std::to_string(refusedId) + " false"));

    // While the build tool holds the first avatar, a second one may exist, never a third.
    m_fakes.build.currentObjectId = first->id;
    // The exception depends on the held object being the first avatar. It admits one more, and the
    // next line is refused although the tool still holds the same object.
    EXPECT_TRUE(Create(u"hero", u"avatar"));
    EXPECT_FALSE(Create(u"hero", u"avatar"));
}

TEST_F(ObjectCreationTest, OnlineRolesNeverRefuseAvatarsNorWriteTheUser)
{
    Record(u"hero", [](GameObject& o) { o.AddVariable<bool>("avatar", true); });
    m_fakes.users.userId = 4711;
    // The avatars of the first pass are not removed, so the second role starts with two present
    // and must still accept two more.
    for (const uint32_t role : {kClient, kLocationService})
    {
        SetRole(role);
        const GameObjectPtr first = Create(u"hero", u"avatar");
        const GameObjectPtr second = Create(u"hero", u"avatar");
        ASSERT_TRUE(first && second) << "role " << role;
        // The fake user is 4711, so 0 shows that creation did not copy it under these roles.
        EXPECT_EQ(second->GetVariable<uint32_t>(USERID), 0u);
    }
}

// Items, fees and open flags are parallel lists: entry i of each belongs to the same item, so an
// item that cannot be resolved still has to keep its place.
TEST_F(ObjectCreationTest, ProvidedItemsTakeTheirRegisteredFeesAndTheFirstIsOpen)
{
    Record(u"kiosk", [](GameObject& o) {
        o.AddVariable<bool>("vendor", true);
        o.AddVariable("provideitemlist", Strings({"food\\bad", "food\\icecream", "food\\cola"}));
    });
    m_fakes.items.registered["food\\icecream"] = {u"icecream", 12};
    m_fakes.items.registered["food\\cola"] = {u"cola", 3};
    const GameObjectPtr kiosk = Create(u"kiosk", u"shops");
    ASSERT_TRUE(kiosk);
    EXPECT_TRUE(HasDebug("Invalid entry (food\\bad) in provideitemlist of kiosk"));
    // The unregistered food\bad gets fee 0 instead of being dropped; otherwise 12 and 3 would move
    // to the wrong items.
    EXPECT_EQ(kiosk->GetVariable<STDvector<int32_t>>(PROVIDEITEMFEELIST),
              (STDvector<int32_t>{0, 12, 3}));
    // Position alone decides: the first entry is open even though it is the invalid one.
    EXPECT_EQ(kiosk->GetVariable<STDvector<bool>>(PROVIDEITEMOPENLIST),
              (STDvector<bool>{true, false, false}));
}

TEST_F(ObjectCreationTest, RecordListsShorterThanTheirBaseListsAreNotOverrun)
{
    // A record that brings its own flag lists keeps them; their length is not assumed.
    Record(u"stall", [](GameObject& o) {
        o.AddVariable<bool>("vendor", true);
        o.AddVariable("provideitemlist", Strings({"food\\cola", "food\\icecream"}));
        // Three of the flag lists are empty and the fee list has one entry for two items. Writing
        // by the index of the item, skill or upgrade list would run past their ends, which is
        // undefined behaviour and need not show as a failed check.
        o.AddVariable("provideitemopenlist", STDvector<bool>());
        o.AddVariable("provideitemfeelist", STDvector<int32_t>{5});
        o.AddVariable("skilllist", Strings({"sweep", "repair"}));
        o.AddVariable("defaultskilllist", Strings({"repair", "juggle"}));
        o.AddVariable("skillactivelist", STDvector<bool>());
        o.AddVariable("upgradelist", Strings({"roof"}));
        o.AddVariable("upgradeopenlist", STDvector<bool>());
    });
    m_fakes.items.registered["food\\icecream"] = {u"icecream", 12};
    m_fakes.items.registered["food\\cola"] = {u"cola", 3};
    const GameObjectPtr stall = Create(u"stall", u"shops");
    ASSERT_TRUE(stall);
    EXPECT_TRUE(stall->GetVariable<STDvector<bool>>(PROVIDEITEMOPENLIST).empty());
    // The fee of cola, 3, replaces the recorded 5. The 12 of icecream has no slot and is left out,
    // and the list does not grow.
    EXPECT_EQ(stall->GetVariable<STDvector<int32_t>>(PROVIDEITEMFEELIST), STDvector<int32_t>{3});
    EXPECT_TRUE(stall->GetVariable<STDvector<bool>>(SKILLACTIVELIST).empty());
    // The record brings no progress list, so this one has the full length of skilllist: sweep 0,
    // repair 1. The default juggle is not among the skills and adds nothing.
    EXPECT_EQ(stall->GetVariable<STDvector<float>>(SKILLPROGRESSLIST),
              (STDvector<float>{0.0f, 1.0f}));
    EXPECT_TRUE(stall->GetVariable<STDvector<bool>>(UPGRADEOPENLIST).empty());
}

// Default skills are matched by name, not by position: paint comes first among the defaults but
// sets index 2, sweep sets index 0, and the unknown juggle is ignored.
TEST_F(ObjectCreationTest, DefaultSkillsAreActiveAndLearned)
{
    Record(u"mechanic", [](GameObject& o) {
        o.AddVariable<bool>("staff", true);
        o.AddVariable<int32_t>("basesalary", 100);
        o.AddVariable("skilllist", Strings({"sweep", "repair", "paint"}));
        o.AddVariable("defaultskilllist", Strings({"paint", "juggle", "sweep"}));
    });
    // Differs from the recorded base salary of 100, so the check on SALARY can tell the computed
    // value from a copied one.
    m_fakes.ecoSim.salary = 950;
    const GameObjectPtr mechanic = Create(u"mechanic", u"staff");
    EXPECT_EQ(mechanic->GetVariable<STDvector<bool>>(SKILLACTIVELIST),
              (STDvector<bool>{true, false, true}));
    EXPECT_EQ(mechanic->GetVariable<STDvector<float>>(SKILLPROGRESSLIST),
              (STDvector<float>{1.0f, 0.0f, 1.0f}));
    // The salary is computed after the skills are set.
    EXPECT_EQ(mechanic->GetVariable<int32_t>(SALARY), 950);
    EXPECT_TRUE(m_fakes.log.Has("EcoSim::GetSalary " + std::to_string(mechanic->id)));
}

// The recorded flags are both true, so each false in the results was written by creation. What
// opens the first upgrade is a provideitemlist in the record; neither record sets a vendor flag.
TEST_F(ObjectCreationTest, UpgradesAreClosedButTheFirstOfAVendorWithItems)
{
    // Returns the set-up function for Record. The inner lambda captures the flag by value because
    // it is used after this call has returned, when a reference to the parameter would dangle.
    const auto upgrades = [](bool provides) {
        return [provides](GameObject& o) {
            o.AddVariable("upgradelist", Strings({"roof", "sign"}));
            o.AddVariable("upgradeopenlist", STDvector<bool>{true, true});
            if (provides)
            {
                o.AddVariable("provideitemlist", Strings({"food\\cola"}));
            }
        };
    };
    Record(u"shed", upgrades(false));
    Record(u"shop", upgrades(true));
    EXPECT_EQ(Create(u"shed", u"shops")->GetVariable<STDvector<bool>>(UPGRADEOPENLIST),
              (STDvector<bool>{false, false}));
    EXPECT_EQ(Create(u"shop", u"shops")->GetVariable<STDvector<bool>>(UPGRADEOPENLIST),
              (STDvector<bool>{true, false}));
}

// The camera's offset is mostly derived from the other view variables. Of the recorded offset (1,
// 2, 3) only y survives.
TEST_F(ObjectCreationTest, CameraViewDefaults)
{
    Record(u"eye", [](GameObject& o) {
        o.AddVariable<bool>("camera", true);
        o.AddVariable<float>("defaultpitch", 30.0f);
        o.AddVariable<float>("maxdistance", 100.0f);
        o.AddVariable<float>("mindistance", 20.0f);
        o.AddVariable<float>("viewheight", 5.0f);
        o.AddVariable<float>("defaultzoom", 3.0f);
        o.AddVariable<float>("defaultzoomgodview", 7.0f);
        o.AddVariable<NiPoint3>("offset", NiPoint3(1.0f, 2.0f, 3.0f));
    });
    const GameObjectPtr eye = Create(u"eye", u"camera");
    const float pitch = 30.0f * Pi * 0.0055555557f;
    EXPECT_EQ(eye->GetVariable<float>(PITCH), pitch);
    const NiPoint3& offset = eye->GetVariable<NiPoint3>(OFFSET);
    // The x offset is the negated maxdistance, which replaces the recorded 1.
    EXPECT_EQ(offset.x, -100.0f);
    EXPECT_EQ(offset.y, 2.0f);
    // With a pitch of about 0.5236 radians this is -0.5774 * 80 + 5, about -41.19, where 80 is
    // maxdistance 100 less mindistance 20 and 5 is the viewheight. The tangent is rounded, so the
    // check allows a few units in the last place.
    EXPECT_FLOAT_EQ(offset.z, std::tan(-pitch) * 80.0f + 5.0f);
    EXPECT_EQ(eye->GetVariable<NiPoint3>(HEADING).y, pitch);
    EXPECT_EQ(eye->GetVariable<float>(ZOOM), 3.0f);
    EXPECT_EQ(eye->GetVariable<float>(ZOOMGODVIEW), 7.0f);
}

// Each default is given a value different from the variable it replaces, fee 1 against 25 and
// money 0 against 300, so that a skipped copy shows.
TEST_F(ObjectCreationTest, KindDefaultsFeeMoneyStartLifeAndColours)
{
    Record(u"pony", [](GameObject& o) {
        o.AddVariable<bool>("animal", true);
        o.AddVariable<bool>("autostarter", true);
        o.AddVariable<bool>("mountable", true);
        o.AddVariable<bool>("slidemode", false);
        o.AddVariable<int32_t>("fee", 1);
        o.AddVariable<int32_t>("defaultfee", 25);
        o.AddVariable<int32_t>("defaultmoney", 300);
        o.AddVariable<int32_t>("money", 0);
        o.AddVariable<NiColorA>("colorfur", NiColorA());
        o.AddVariable<NiColorA>("colorfortexset2", NiColorA());
        o.AddVariable<NiColorA>("colorfortexset3", NiColorA());
        // An initial colour is matched to its target by name, the prefix init before the name of
        // the colour variable. colorfortexset3 has no such partner here.
        o.AddVariable<NiColorA>("initcolorfur", NiColorA(0.5f, 0.25f, 0.0f, 1.0f));
        o.AddVariable<NiColorA>("initcolorfortexset2", NiColorA(0.1f, 0.2f, 0.3f, 0.4f));
    });
    // The life count needs more than 32 bits, so a narrowing anywhere on its way into LIFECOUNT
    // would change it.
    const GameObjectPtr pony = AppGameObject::CreateObject(u"pony", u"animals", NiPoint3(), 0.0f,
                                                           false, 1234567890123LL, 0, 0);
    EXPECT_EQ(pony->GetVariable<int64_t>(LIFECOUNT), 1234567890123LL);
    EXPECT_TRUE(pony->GetVariable<bool>(STARTED));
    EXPECT_TRUE(pony->GetVariable<bool>(SLIDEMODE));
    EXPECT_EQ(pony->GetVariable<int32_t>(FEE), 25);
    EXPECT_EQ(pony->GetVariable<int32_t>(MONEY), 300);
    EXPECT_EQ(pony->GetVariable<NiColorA>(COLORFUR), NiColorA(0.5f, 0.25f, 0.0f, 1.0f));
    EXPECT_EQ(pony->GetVariable<NiColorA>(COLORFORTEXSET2), NiColorA(0.1f, 0.2f, 0.3f, 0.4f));
    // Without its initial colour a colour stays.
    EXPECT_EQ(pony->GetVariable<NiColorA>(COLORFORTEXSET3), NiColorA());
}

// With a single texture the outcome depends on the default. If defaulttexture names that texture
// the index is left alone; without a default the choice is between the texture, 0, and none, -1.
TEST_F(ObjectCreationTest, RandomTextureChoices)
{
    Record(u"onewithdefault", [](GameObject& o) {
        o.AddVariable<bool>("randomtexture", true);
        o.AddVariable("texturelist", Strings({"red"}));
        o.AddVariable<String>("defaulttexture", "red");
        o.AddVariable<int32_t>("textureindex", 5);
    });
    Record(u"onewithout", [](GameObject& o) {
        o.AddVariable<bool>("randomtexture", true);
        o.AddVariable("texturelist", Strings({"red"}));
        o.AddVariable<int32_t>("textureindex", 5);
    });
    // Without the graphics' texture lookup the record's index stays as it came.
    AppGameObject::Services services;
    // Has to be in place before the first Create, since the expected 5 is the record's own index.
    // SetServices takes the whole structure, so the other members are handed over with their
    // default values.
    services.updateTextureIndex = nullptr;
    AppGameObject::SetServices(services);
    MTRAND().Seed(17);
    EXPECT_EQ(Create(u"onewithdefault", u"deco")->GetVariable<int32_t>(TEXTUREINDEX), 5);
    // Collects the distinct results. 64 draws from a fixed seed are enough to meet both outcomes,
    // and the recorded 5 must not appear, which shows that the index is written on every creation.
    std::set<int32_t> seen;
    for (int i = 0; i < 64; ++i)
    {
        seen.insert(Create(u"onewithout", u"deco")->GetVariable<int32_t>(TEXTUREINDEX));
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
    EXPECT_EQ(seen, (std::set<int32_t>{-1, 0}));
}

TEST_F(ObjectCreationTest, RandomMorphStatePrefersTheFirstAndSkipsAnEmptyArray)
{
    Record(u"tree", [](GameObject& o) {
        o.AddVariable<bool>("randommorphstate", true);
        o.AddVariable("graphicarray", Strings({"summer", "winter"}));
        o.AddVariable<String>("morphstate", "none");
    });
    Record(u"sapling", [](GameObject& o) {
        o.AddVariable<bool>("randommorphstate", true);
        // There is no entry to pick from an empty array, so morphstate has to keep its recorded
        // value.
        o.AddVariable("graphicarray", StringListValue());
        o.AddVariable<String>("morphstate", "none");
    });
    EXPECT_EQ(Create(u"sapling", u"plants")->GetVariable<String>(MORPHSTATE), "none");
    MTRAND().Seed(5);
    int first = 0;
    constexpr int kDraws = 1200;
    for (int i = 0; i < kDraws; ++i)
    {
        // The comparison counts as 1 or 0, so first ends as the number of trees that drew summer.
        first += Create(u"tree", u"plants")->GetVariable<String>(MORPHSTATE) == "summer";
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
    // Of two states the first is expected twice as often as the second, about 800 of 1200 draws.
    // The tolerance of 0.05 admits 740 to 860, which an even choice with about 600 would miss.
    EXPECT_NEAR(static_cast<double>(first) / kDraws, 2.0 / 3.0, 0.05);
}

TEST_F(ObjectCreationTest, DefaultChildGetsTheParentsPlaceAndLifeCountOne)
{
    Record(u"mare", [](GameObject& o) { o.AddVariable<String>("defaultchild", "animals\\foal"); });
    Record(u"foal", [](GameObject& o) { o.AddVariable<bool>("animal", true); });
    // The last argument, 500, is the id for the default child. The 99 is the parent's own life
    // count, which the child must not inherit.
    const GameObjectPtr mare = AppGameObject::CreateObject(
        u"mare", u"animals", NiPoint3(4.0f, 5.0f, 6.0f), 1.25f, false, 99, 0, 500);
    ASSERT_TRUE(mare);
    const GameObjectPtr foal = Find(500);
    ASSERT_TRUE(foal);
    EXPECT_EQ(foal->recordName, u"foal");
    EXPECT_EQ(foal->folderName, u"animals");
    // The relation is stored on both sides, as PARENTID in the child and as an entry in the
    // parent's CHILDIDLIST; the two have to agree.
    EXPECT_EQ(foal->GetVariable<uint32_t>(PARENTID), mare->id);
    EXPECT_EQ(mare->GetVariable<STDvector<uint32_t>>(CHILDIDLIST), STDvector<uint32_t>{500});
    EXPECT_EQ(foal->GetVariable<int64_t>(LIFECOUNT), 1);
    EXPECT_EQ(foal->GetVariable<NiPoint3>(ROTATION).z, 1.25f);
    EXPECT_EQ(foal->GetVariable<NiPoint3>(TRANSLATION).z, 6.0f);
}

// The record names itself as its child, the shortest possible loop, so creation would recurse
// without end if its depth were not limited. Reaching the limit ends the chain but does not undo
// the outer objects: head is still returned.
TEST_F(ObjectCreationTest, RecordsThatNameEachOtherAsChildrenEnd)
{
    Record(u"ouroboros",
           [](GameObject& o) { o.AddVariable<String>("defaultchild", "loop\\ouroboros"); });
    const GameObjectPtr head = Create(u"ouroboros", u"loop");
    ASSERT_TRUE(head);
    EXPECT_TRUE(HasDebug("Object creation nested too deeply at ouroboros of loop"));
    // Only shows that the chain stays short; the exact depth limit is not fixed by this test.
    EXPECT_LT(GAMEOBJECTMANAGER().GetObjectCount(), 20u);
}

TEST_F(ObjectCreationTest, AFailedObjectSetTakesTheObjectAway)
{
    Record(u"campsite", [](GameObject& o) {
        o.AddVariable<bool>("objectset", true);
        o.AddVariable<String>("objectsetname", "camp");
        o.AddVariable<String>("objectsetfolder", "sets");
    });
    // The ids that the fake reports as loaded; creation stores them in the owner's
    // OBJECTSETIDLIST.
    m_fakes.objectSets.loadedIds = {7, 8};
    const GameObjectPtr camp = Create(u"campsite", u"sets");
    ASSERT_TRUE(camp);
    EXPECT_TRUE(m_fakes.log.Has("ObjectSetManager::LoadObjectSet camp sets"));
    EXPECT_EQ(camp->GetVariable<STDvector<uint32_t>>(OBJECTSETIDLIST), (STDvector<uint32_t>{7, 8}));

    m_fakes.objectSets.loadResult = false;
    EXPECT_FALSE(Create(u"campsite", u"sets"));
    // The failed campsite took the id after camp's, so this shows that it was removed from the
    // registry and not merely withheld from the caller.
    EXPECT_FALSE(Find(camp->id + 1));
}

// The log is never cleared here, so the counts add up: one line for the stone, none for the
// camera, and still one after the stone created in single play.
TEST_F(ObjectCreationTest, TheLocationServiceAnnouncesNewObjectsButCameras)
{
    Record(u"eye", [](GameObject& o) { o.AddVariable<bool>("camera", true); });
    SetRole(kLocationService);
    const GameObjectPtr stone = Create(u"stone", u"deco");
    Create(u"eye", u"camera");
    EXPECT_EQ(m_fakes.log.Starting("LocationServiceLocationManager::SendCreateObject"),
              std::vector<std::string>{"LocationServiceLocationManager::SendCreateObject " +
                                       std::to_string(stone->id) + " 0"});
    SetRole(kSinglePlay);
    Create(u"stone", u"deco");
    EXPECT_EQ(m_fakes.log.Starting("LocationServiceLocationManager::SendCreateObject").size(), 1u);
}

TEST_F(ObjectCreationTest, DecorationsRefreshTheEditorsList)
{
    Record(u"gnome", [](GameObject& o) { o.AddVariable<bool>("decoration", true); });
    Create(u"gnome", u"deco");
    EXPECT_TRUE(m_fakes.log.Has("DialogSystemLink::RefreshTargetObjects"));
}

// The record is made in the constructor, which the test framework runs anew for each test, so
// guest exists before the test body starts. One path has a folder and capital letters, the other
// has neither.
class DefaultAttachmentTest : public CreationFixture
{
protected:
    DefaultAttachmentTest()
    {
        Record(u"guest", [](GameObject& o) {
            o.AddVariable<bool>("visitor", true);
            o.AddVariable("defaultattachmentlist", Strings({"hats\\TopHat", "scarf"}));
        });
    }
};

TEST_F(DefaultAttachmentTest, AttachmentsAreRememberedAndNotCreatedTwice)
{
    const GameObjectPtr guest = Create(u"guest", u"visitors");
    ASSERT_TRUE(guest);
    const auto& created = guest->GetVariable<STDvector<WString>>(DEFAULTBASEATTACHMENTLIST);
    // Folders and records are lower-cased; a path without a folder takes the owner's.
    EXPECT_EQ(created, (STDvector<WString>{u"hats\\tophat", u"visitors\\scarf"}));
    // The guest and its two attachments; the same count after the second call shows that nothing
    // was created again.
    ASSERT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), 3u);
    EXPECT_EQ(Find(guest->id + 1)->recordName, u"tophat");
    EXPECT_EQ(Find(guest->id + 2)->folderName, u"visitors");

    // A saved object created again keeps the attachments it has.
    AppGameObject::CreateDefaultAttachments(guest, false);
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), 3u);
    EXPECT_EQ(guest->GetVariable<STDvector<WString>>(DEFAULTBASEATTACHMENTLIST).size(), 2u);
}

// The whole list is compared, so the order counts as well: the cap has to be in the inventory
// before it is equipped.
TEST_F(DefaultAttachmentTest, AnInventoryOwnerWearsItsAttachments)
{
    Record(u"shopper", [](GameObject& o) {
        o.AddVariable<bool>("inventory", true);
        o.AddVariable("defaultattachmentlist", Strings({"hats\\cap"}));
    });
    const GameObjectPtr shopper = Create(u"shopper", u"visitors");
    const std::string owner = std::to_string(shopper->id);
    const std::string cap = std::to_string(shopper->id + 1);
    EXPECT_EQ(m_fakes.log.Starting("Inventory::"),
              (std::vector<std::string>{"Inventory::AddItem " + owner + " " + cap + " true",
                                        "Inventory::EquipItem " + owner + " " + cap +
                                            " 0 true true false"}));
}

// The guest gets the fixed id 20 and is the only object left in the registry, although its record
// lists two attachments.
TEST_F(DefaultAttachmentTest, ClientsCreateNoAttachments)
{
    SetRole(kClient);
    const GameObjectPtr guest =
        AppGameObject::CreateObject(u"guest", u"visitors", NiPoint3(), 0.0f, false, 0, 20, 0);
    ASSERT_TRUE(guest);
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), 1u);
}

TEST_F(DefaultAttachmentTest, AVisitorsHairIsChosenByItsId)
{
    Record(u"tourist", [](GameObject& o) {
        o.AddVariable<bool>("visitor", true);
        o.AddVariable<bool>("inventory", true);
        o.AddVariable("newavatarhair", Strings({"hair\\blond", "hair\\red", "hair\\grey"}));
    });
    m_fakes.items.registered["hair\\red"] = {u"red", 0};
    // The id is given as 7 because the choice of hair depends on it; the hair then takes the next
    // id, 8.
    const GameObjectPtr tourist =
        AppGameObject::CreateObject(u"tourist", u"visitors", NiPoint3(), 0.0f, false, 0, 7, 0);
    ASSERT_TRUE(tourist);
    // 7 mod 3 picks the second hair.
    const GameObjectPtr hair = Find(8);
    ASSERT_TRUE(hair);
    EXPECT_EQ(hair->recordName, u"red");
    EXPECT_EQ(hair->folderName, u"hair");
    EXPECT_EQ(tourist->GetVariable<STDvector<WString>>(DEFAULTBASEATTACHMENTLIST),
              STDvector<WString>{u"hair\\red"});
}

// Unlike default attachments, these items do not borrow the owner's folder and are not equipped:
// the log holds two AddItem lines and no EquipItem line.
TEST_F(ObjectCreationTest, DefaultInventoryItemsWaitInactiveAndUnequipped)
{
    Record(u"keeper", [](GameObject& o) {
        o.AddVariable<bool>("inventory", true);
        o.AddVariable("defaultinventorylist", Strings({"tools\\rake", "bucket"}));
    });
    const GameObjectPtr keeper =
        AppGameObject::CreateObject(u"keeper", u"staff", NiPoint3(), 0.0f, true, 0, 30, 0);
    ASSERT_TRUE(keeper);
    EXPECT_EQ(m_fakes.log.Starting("Inventory::"),
              (std::vector<std::string>{"Inventory::AddItem 30 31 true",
                                        "Inventory::AddItem 30 32 true"}));
    EXPECT_EQ(Find(31)->folderName, u"tools");
    // A path without a folder stays without one.
    EXPECT_EQ(Find(32)->folderName, u"");
    EXPECT_FALSE(AppGameObject::IsObjectActive(Find(31)));
}

// A path has to be registered and the owner able to hold items; otherwise the call returns 0
// instead of an id.
TEST_F(ObjectCreationTest, InventoryItemsAndTheirAdditionalItems)
{
    Record(u"buyer", [](GameObject& o) {
        o.AddVariable<bool>("inventory", true);
        o.AddVariable("defaultbaseattachmentlist", STDvector<WString>());
    });
    Record(u"kite",
           [](GameObject& o) { o.AddVariable("additionalitemlist", Strings({"toys\\string"})); });
    // Registered with a forward slash, as the calls below spell it, while the remembered path
    // further down uses a backslash.
    m_fakes.items.registered["toys/kite"] = {u"kite", 4};
    const GameObjectPtr buyer =
        AppGameObject::CreateObject(u"buyer", u"visitors", NiPoint3(), 0.0f, false, 0, 40, 0);
    EXPECT_EQ(AppGameObject::CreateInventoryItem(buyer, "toys/ball", true, false), 0u);
    EXPECT_TRUE(m_log.HasConsole("AppGameObject: item (toys/ball) is not registered"));
    EXPECT_EQ(AppGameObject::CreateInventoryItem(MakeBareObject(), "toys/kite", true, false), 0u);

    // The failed calls above used up no id after the buyer's 40. The kite takes 41 and its
    // additional string 42, so the second kite gets 43.
    EXPECT_EQ(AppGameObject::CreateInventoryItem(buyer, "toys/kite", true, false), 41u);
    EXPECT_EQ(AppGameObject::CreateInventoryItem(buyer, "toys/kite", true, false), 43u);
    EXPECT_EQ(Find(41)->folderName, u"toys");
    EXPECT_EQ(Find(42)->recordName, u"string");
    EXPECT_TRUE(m_fakes.log.Has("Inventory::EquipItem 40 42 0 true true false"));
    // The remembered path is stored once, with backslashes.
    EXPECT_EQ(buyer->GetVariable<STDvector<WString>>(DEFAULTBASEATTACHMENTLIST),
              STDvector<WString>{u"toys\\kite"});
}
} // namespace
