/*
 * Runs the controllers for decay, disease, building sounds and dissolving objects on hand-made
 * objects and checks the variables they leave behind. The decay tests depend on shared state as
 * well: the ticks per day of the global date, the rain and the application's special flags, which
 * the fixture sets up anew for each test. Tests that loop over cases use the same ids in each pass
 * and therefore empty the object manager at the end of it.
 */
#include "FacilityFixture.h"
#include "actors/visitor/DiseaseTable.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "controllers/DecayController.h"
#include "controllers/DecayDestroyController.h"
#include "controllers/VisitorBuildingSoundController.h"
#include "controllers/VisitorDiseaseController.h"
#include "controllers/animation/DecayAnimController.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"

#include <gtest/gtest.h>

namespace {
class DecayControllersTest : public FacilityFixture
{
protected:
    // The id is fixed at 10, so only one facility can exist at a time. The blog lists are added
    // because the decay states are recorded there as well as in the symbol.
    GameObjectPtr MakeFacility(float decay, float speed, const char16_t* shown)
    {
        GameObjectPtr facility = Make(10);
        Set(facility, "decay", decay);
        Set(facility, "decayspeed", speed);
        Set(facility, "open", true);
        Set(facility, "ride", true);
        Set(facility, "indicationobjectvisualisation", WString(shown));
        AddBlog(facility);
        return facility;
    }
    static WString Shown(GameObjectPtr& facility)
    {
        return facility->GetVariable<WString>(INDICATIONOBJECTVISUALISATION);
    }
    static STDvector<String> Blog(GameObjectPtr& facility)
    {
        return facility->GetVariable<STDvector<String>>(BLOGTEXTLABELLIST);
    }
};
} // namespace

TEST_F(DecayControllersTest, DecayStatesShowTheirSymbolAndBlogEntry)
{
    struct Case
    {
        float decay;
        const char16_t* shownBefore;
        const char16_t* shownAfter;
        STDvector<String> blog;
    };
    // The blog entry depends on the decay alone: the last row keeps its symbol and still gets its
    // entry. An empty symbol, repair and closed all give way to that of the current state.
    const Case cases[] = {
        // Strictly above 0.5 is high decay; 0.5 itself is neither state.
        {0.5f, u"repair", u"", {}},
        {0.3f, u"breakdown", u"", {}},
        {0.6f, u"", u"repair", {"highdecay"}},
        {0.6f, u"closed", u"repair", {"highdecay"}},
        {1.0f, u"repair", u"breakdown", {"totaldecay"}},
        // Another symbol is left as it is.
        {1.0f, u"health", u"health", {"totaldecay"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.decay);
        // Speed 0 keeps the decay at the table's value during the update, so that 0.5 and 1.0 are
        // tested exactly.
        GameObjectPtr facility = MakeFacility(c.decay, 0.0f, c.shownBefore);
        DecayController().Update(facility);
        EXPECT_EQ(Shown(facility), WString(c.shownAfter));
        EXPECT_EQ(Blog(facility), c.blog);
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
}

TEST_F(DecayControllersTest, AFacilityBreakingDownLosesItsHighDecayEntry)
{
    // One update adds the speed divided by the ticks per day, here 2.0 / 10 = 0.2. From 0.75 the
    // decay goes to 0.95 and then, instead of 1.15, to 1.0.
    GLOBALDATE().SetTicksPerDay(10);
    GameObjectPtr facility = MakeFacility(0.75f, 2.0f, u"");
    DecayController decay;
    decay.Update(facility); // 0.95: high decay
    EXPECT_EQ(Blog(facility), (STDvector<String>{"highdecay"}));
    decay.Update(facility); // capped at 1.0
    EXPECT_EQ(facility->GetVariable<float>(DECAY), 1.0f);
    EXPECT_EQ(Shown(facility), u"breakdown");
    // The list holds one label, not two: the entry for total decay takes the place of the one for
    // high decay.
    EXPECT_EQ(Blog(facility), (STDvector<String>{"totaldecay"}));

    // Closed, a facility does not decay; a client leaves decay to its server.
    facility->GetVariable<float>(DECAY) = 0.2f;
    // With the facility open, the update would raise the decay from 0.2 to 0.4.
    facility->GetVariable<bool>(OPEN) = false;
    decay.Update(facility);
    EXPECT_EQ(facility->GetVariable<float>(DECAY), 0.2f);
    // Opened again first, so that only the client flag set next can hold the decay back.
    facility->GetVariable<bool>(OPEN) = true;
    application.m_specialFlags |= 2;
    decay.Update(facility);
    EXPECT_EQ(facility->GetVariable<float>(DECAY), 0.2f);
}

TEST_F(DecayControllersTest, AWildRideGivesALightOrASevereDisease)
{
    // The fixtures do not fill the disease table, so it is done here before the controller runs.
    DISEASETABLE().Fill();
    struct Case
    {
        float acceleration;
        const char* disease;
    };
    // The visitor bears 2.0. Exactly 2.0 does no harm, 0.4 above it gives the light disease and
    // 0.6 above it the severe one.
    for (const Case c : {Case{2.0f, ""}, Case{2.4f, "flu"}, Case{2.6f, "plague"}})
    {
        SCOPED_TRACE(c.acceleration);
        GameObjectPtr ride = Make(20);
        AddBlog(ride);
        GameObjectPtr vehicle = Make(21);
        Set(vehicle, "vehicle", true);
        // The visitor's interactor is the vehicle, and the vehicle's parent is the ride. The blog
        // entry has to follow both steps, from 22 to 21 to 20.
        Set(vehicle, "parentid", uint32_t{20});
        GameObjectPtr visitor = Make(22);
        Set(visitor, "diseaselist", STDvector<String>{"flu", "plague"});
        Set(visitor, "disease", String());
        Set(visitor, "maxacceleration", 2.0f);
        Set(visitor, "mountedacceleration", c.acceleration);
        // A chance of 1 takes luck out of the test, so the acceleration alone decides.
        Set(visitor, "chancedisease", 1.0f);
        Set(visitor, "interactorid", uint32_t{21});
        Set(visitor, "objectname", WString(u"Ann"));
        Set(visitor, "attractivenesslevel", uint32_t{2});
        Set(visitor, "satrelax", 0.9f);
        VisitorDiseaseController().Update(visitor);
        EXPECT_EQ(visitor->GetVariable<String>(DISEASE), String(c.disease));
        // Falling ill also drops satrelax from 0.9 to 0 and gives the ride one blog entry. Without
        // a disease neither may change.
        const bool ill = *c.disease != '\0';
        EXPECT_EQ(visitor->GetVariableByName<float>("satrelax"), ill ? 0.0f : 0.9f);
        EXPECT_EQ(ride->GetVariable<STDvector<String>>(BLOGTEXTLABELLIST).size(), ill ? 1u : 0u);
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
}

TEST_F(DecayControllersTest, AnIllObjectIsReportedWithItsNameAndDisease)
{
    GameObjectPtr visitor = Make(22);
    Set(visitor, "objectname", WString(u"Ann"));
    // Set returns a reference to the stored value, so the later assignment changes the visitor
    // itself.
    String& disease = Set(visitor, "disease", String());
    PostDiseaseMessage(visitor);
    // An object without a disease posts no message at all.
    EXPECT_TRUE(fakes.log.Starting("MessageSystem::").empty());
    // No text database is loaded here: the disease's text is empty.
    disease = "flu";
    PostDiseaseMessage(visitor);
    // The space at the end is part of the expected text: it stands before the empty second
    // parameter.
    EXPECT_EQ(
        fakes.log.Starting("MessageSystem::"),
        std::vector<std::string>{"MessageSystem::PostMessageWithTwoParameters disease 22 Ann "});
}

TEST_F(DecayControllersTest, ABuildingIdlesByHowFullItIs)
{
    struct Case
    {
        int32_t inside;
        AnimCode expected;
    };
    // Of 9 places, 1, 3, 4 and 6 are taken, which is about 0.11, 0.33, 0.44 and 0.67 of the
    // building.
    for (const Case c :
         {Case{1, ANIM_STAND}, Case{3, ANIM_IDLE1}, Case{4, ANIM_IDLE2}, Case{6, ANIM_IDLE3}})
    {
        SCOPED_TRACE(c.inside);
        GameObjectPtr building = Make(30);
        Set(building, "building", true);
        Set(building, "maxinteractorcount", int32_t{9});
        // One less than the expected count, because the linked vehicle adds its one passenger: for
        // 4 inside, 3 here and 1 there.
        Set(building, "interactorcount", c.inside - 1);
        Set(building, "linkedobjects", STDvector<uint32_t>{});
        // One more visitor sits in a linked vehicle.
        GameObjectPtr vehicle = Make(31);
        Set(vehicle, "vehicle", false);
        Set(vehicle, "mountnodecountlist", STDvector<int32_t>{1, 0});
        Set(vehicle, "linkedobjects", STDvector<uint32_t>{});
        LinkObjects(vehicle, building);
        GameObjectPtr sound = Make(32);
        Set(sound, "parentid", uint32_t{30});
        // Starting from no animation makes the change visible in the standing case too.
        Set(sound, "animation", ANIM_NONE);
        VisitorBuildingSoundController().Update(sound);
        EXPECT_EQ(CountBuildingOccupants(building), c.inside);
        EXPECT_EQ(sound->GetVariable<AnimCode>(ANIMATION), c.expected);
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
}

TEST_F(DecayControllersTest, DungDecaysAHundredTimesFasterInRain)
{
    // In dry weather an update adds 0.5 / 1000 = 0.0005. Rain makes that 0.05, so the second
    // update ends at 0.0505.
    GLOBALDATE().SetTicksPerDay(1000);
    GameObjectPtr dung = Make(40);
    float& decay = Set(dung, "decay", 0.0f);
    Set(dung, "decayspeed", 0.5f);
    Set(dung, "shit", true);
    DecayDestroyController destroy;
    destroy.Update(dung);
    EXPECT_FLOAT_EQ(decay, 0.0005f);
    AIWEATHERSYSTEM().precipitation = 0.8f;
    destroy.Update(dung);
    EXPECT_FLOAT_EQ(decay, 0.0505f);

    // The animation clock follows the decay, also where the decay stands still.
    Set(dung, "time", 0.0f);
    // The client flag stops the decay; without it the next update would add another 0.05.
    application.m_specialFlags |= 2;
    destroy.Update(dung);
    DecayAnimController().Update(dung);
    EXPECT_FLOAT_EQ(decay, 0.0505f);
    EXPECT_FLOAT_EQ(dung->GetVariable<float>(TIME), 0.0505f);
}

TEST_F(DecayControllersTest, AnObjectIsRemovedWhenItDecaysOrDissolves)
{
    SetAllHeights(-50.0f); // water 50 deep everywhere
    GameObjectPtr food = Make(41);
    Set(food, "decay", 0.1f);
    // Speed 0 leaves the water as the only thing that can destroy the food.
    Set(food, "decayspeed", 0.0f);
    Set(food, "soluble", true);
    // The food stands 60 of depth and the water is 50 deep, so it survives the first update. At 40
    // it dissolves in the second.
    Set(food, "maxwaterdepth", 60.0f);
    Set(food, "translation", NiPoint3(400.0f, 400.0f, -50.0f));
    DecayDestroyController destroy;
    destroy.Update(food);
    ASSERT_NE(GAMEOBJECTMANAGER().FindObject(41), nullptr);
    food->GetVariable<float>(MAXWATERDEPTH) = 40.0f;
    destroy.Update(food);
    // Dissolving sets the decay to its full value before the object goes. The local pointer still
    // reaches the object after the manager has dropped it.
    EXPECT_EQ(food->GetVariable<float>(DECAY), 1.0f);
    EXPECT_EQ(GAMEOBJECTMANAGER().FindObject(41), nullptr);
}
