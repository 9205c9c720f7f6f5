/*
 * Checks the objectives that weigh satisfaction figures or object counts against a loaded value. A
 * case puts variables on park objects, registers them, loads an objective from parameter text and
 * compares IsFulfilled and GetText with the expected count or percentage. The figures are worked
 * out when asked for, so objects may be registered after the objective has been loaded. Text that
 * lacks a needed parameter must give a null objective and a console message.
 */
#include "ObjectiveFixture.h"
#include "quest/objectives/park/AmountReached.h"
#include "quest/objectives/satisfaction/AnimalNeedSatisfaction.h"
#include "quest/objectives/satisfaction/PlantNeedSatisfaction.h"
#include "quest/objectives/satisfaction/SatisfactionReached.h"
#include "quest/objectives/satisfaction/VisitorNeedSatisfaction.h"

namespace {
class SatisfactionObjectivesTest : public ObjectiveFixture
{
protected:
    // A registered object with the flag set, the variables given and an AI state.
    GameObjectPtr AddFlagged(uint32_t id, const char* flag, const WString& record, bool active,
                             int32_t aiState = 1)
    {
        // Callers set the variables special to their case on the returned object and then call
        // Register themselves.
        GameObjectPtr object = Add(id, record, u"none", active);
        Put(*object, flag, true);
        // The cases pass 18 for objects that an ordinary count is expected to leave out; 1 is the
        // state of one that takes part.
        Put(*object, "aistate", aiState);
        return object;
    }
};

TEST_F(SatisfactionObjectivesTest, VisitorNeedCountsInactiveVisitorsAsSatisfied)
{
    // Loaded while the park has no visitor at all: a total of zero reads 0/0 and must not pass as
    // fulfilled. The same objective is asked again below, which shows that it counts anew each
    // time.
    auto need = Load<VisitorNeedSatisfaction>("<need.st>cleanness</need.st><value.f>0.5</value.f>");
    ASSERT_TRUE(need);
    EXPECT_FALSE(need->IsFulfilled());
    EXPECT_EQ(Narrow(need->GetText()), "0/0");

    // The first value sits exactly on the 0.5 asked for and must count, so the comparison includes
    // the limit. The third is well below it, but its visitor is made inactive and is counted as
    // satisfied all the same, which gives 3/3 instead of 2/3.
    const float values[] = {0.5f, 0.9f, 0.1f};
    for (uint32_t id = 1; id <= 3; ++id)
    {
        GameObjectPtr visitor = AddFlagged(id, "visitor", u"guest", id != 3);
        Put(*visitor, "satcleanness", values[id - 1]);
        Register(visitor);
    }
    EXPECT_TRUE(need->IsFulfilled());
    EXPECT_EQ(Narrow(need->GetText()), "3/3");

    // The need alone is not enough: without value.f there is nothing to compare with, and loading
    // fails.
    EXPECT_FALSE(Load<VisitorNeedSatisfaction>("<need.st>cleanness</need.st>"));
    EXPECT_TRUE(log.HasConsole("Could not load need value parameter"));
}

TEST_F(SatisfactionObjectivesTest, AnimalAndPlantNeedsChooseWhomToCount)
{
    GameObjectPtr lion = AddFlagged(1, "animal", u"lion", true);
    Put(*lion, "kind", String("cat"));
    Put(*lion, "satground", 0.9f);
    Register(lion);
    // The tiger shares the lion's kind but is given no satground, which is what separates the two
    // selections below.
    GameObjectPtr tiger = AddFlagged(2, "animal", u"tiger", true);
    Put(*tiger, "kind", String("cat"));
    Register(tiger);

    // With all, the tiger drops out of both numbers, leaving 1/1 for the lion at 0.9.
    auto all = Load<AnimalNeedSatisfaction>(
        "<need.st>ground</need.st><value.f>0.5</value.f><objectkind.st>all</objectkind.st>");
    // With the kind named, the tiger is counted and taken as satisfied, so the text is 2/2.
    auto cats = Load<AnimalNeedSatisfaction>(
        "<need.st>ground</need.st><value.f>0.5</value.f><objectkind.st>cat</objectkind.st>");
    ASSERT_TRUE(all && cats);
    EXPECT_TRUE(all->IsFulfilled());
    EXPECT_EQ(Narrow(all->GetText()), "1/1");
    EXPECT_TRUE(cats->IsFulfilled());
    EXPECT_EQ(Narrow(cats->GetText()), "2/2");

    // The only plant is in state 18 with irrigation 0.0, well under the 0.5 asked for. Selecting
    // all plants still gives a fulfilled objective, while selecting oak counts nobody, reads 0/0
    // and is not fulfilled. An empty count therefore does not mean the same for both selections.
    GameObjectPtr dying = AddFlagged(3, "plant", u"oak", true, 18);
    Put(*dying, "satirrigation", 0.0f);
    Register(dying);
    auto plants = Load<PlantNeedSatisfaction>(
        "<need.st>irrigation</need.st><value.f>0.5</value.f><objectkind.st>all</objectkind.st>");
    auto oaks = Load<PlantNeedSatisfaction>(
        "<need.st>irrigation</need.st><value.f>0.5</value.f><objectkind.st>oak</objectkind.st>");
    ASSERT_TRUE(plants && oaks);
    EXPECT_TRUE(plants->IsFulfilled());
    EXPECT_FALSE(oaks->IsFulfilled());
    EXPECT_EQ(Narrow(oaks->GetText()), "0/0");
}

TEST_F(SatisfactionObjectivesTest, SatisfactionReachedFollowsItsSelection)
{
    // The park figure equals the value asked for. Reaching 0.8 exactly is enough, and the negated
    // objective, given the same numbers, must be false.
    services.statistics.visitorSatisfaction = 0.8f;
    auto park = Load<SatisfactionReached>("<value.f>0.8</value.f>"
                                          "<specialtype.st>visitor</specialtype.st>");
    auto below = Load<SatisfactionReached>("<value.f>0.8</value.f><negation.b>1</negation.b>"
                                           "<specialtype.st>visitor</specialtype.st>");
    ASSERT_TRUE(park && below);
    EXPECT_TRUE(park->IsFulfilled());
    EXPECT_FALSE(below->IsFulfilled());
    EXPECT_EQ(Narrow(park->GetText()), "80%");

    // The animals of all kinds have no park-wide figure: the stored state stands.
    auto animals = Load<SatisfactionReached>("<value.f>0.1</value.f><fullfilled.b>1</fullfilled.b>"
                                             "<specialtype.st>animal</specialtype.st>");
    ASSERT_TRUE(animals);
    EXPECT_TRUE(animals->IsFulfilled());
    EXPECT_EQ(Narrow(animals->GetText()), "");

    // Full satisfaction on an inactive animal must not help: the named kind then has nobody to
    // average, and the result is 0%, below the 10% asked for.
    GameObjectPtr inactive = AddFlagged(1, "animal", u"lion", false);
    Put(*inactive, "kind", String("cat"));
    Put(*inactive, "satisfaction", 1.0f);
    Register(inactive);
    auto cats = Load<SatisfactionReached>("<value.f>0.1</value.f><objectkind.st>cat</objectkind.st>"
                                          "<specialtype.st>animal</specialtype.st>");
    ASSERT_TRUE(cats);
    EXPECT_FALSE(cats->IsFulfilled());
    EXPECT_EQ(Narrow(cats->GetText()), "0%");

    // A marker together with a folder picks out one object. This one is given no satisfaction, so
    // the objective stays open, yet ShowTarget must still find it and send the camera to id 2.
    GameObjectPtr marked = Add(2, u"lion", u"animal");
    Put(*marked, "objectmarker", WString(u"leo"));
    Register(marked);
    auto leo =
        Load<SatisfactionReached>("<value.f>0.1</value.f><objectmarker.st>leo</objectmarker.st>"
                                  "<objectfolder.st>animal</objectfolder.st>"
                                  "<specialtype.st>animal</specialtype.st>");
    ASSERT_TRUE(leo);
    EXPECT_FALSE(leo->IsFulfilled());
    leo->ShowTarget();
    EXPECT_TRUE(services.log.Has("CameraController::FollowObject 2"));

    // The marker cannot be resolved without its folder, so the load is refused even though the
    // value and the type are there.
    EXPECT_FALSE(
        Load<SatisfactionReached>("<value.f>0.1</value.f><specialtype.st>animal</"
                                  "specialtype.st><objectmarker.st>leo</objectmarker.st>"));
    EXPECT_TRUE(log.HasConsole("Could not load objectfolder"));
}

TEST_F(SatisfactionObjectivesTest, AmountReachedCountsQualifyingObjects)
{
    // One visitor for each reason to be counted or not: active, inactive, and active but in state
    // 18.
    GameObjectPtr active = AddFlagged(1, "visitor", u"guest", true);
    GameObjectPtr inactive = AddFlagged(2, "visitor", u"guest", false);
    GameObjectPtr leaving = AddFlagged(3, "visitor", u"guest", true, 18);
    for (const GameObjectPtr& visitor : {active, inactive, leaving})
    {
        Register(visitor);
    }
    struct Case
    {
        const char* body;
        bool fulfilled;
        const char* status;
    };
    // By default only the active visitor counts, so 1 falls short of 2. Setting nonactive adds the
    // inactive one and reaches 2. Negation asks for fewer than the value, and 1 is below 2. A name
    // that no visitor bears gives 0.
    const Case cases[] = {
        {"<value.ul>2</value.ul>", false, "1"},
        {"<value.ul>2</value.ul><nonactive.b>1</nonactive.b>", true, "2"},
        {"<value.ul>3</value.ul><objectkind.st></objectkind.st>", true, "3"},
        {"<value.ul>2</value.ul><negation.b>1</negation.b>", true, "1"},
        {"<value.ul>1</value.ul><objectname.st>host</objectname.st>", false, "0"},
    };
    for (const Case& c : cases)
    {
        auto amount =
            Load<AmountReached>(std::string("<specialtype.st>visitor</specialtype.st>") + c.body);
        ASSERT_TRUE(amount) << c.body;
        EXPECT_EQ(amount->IsFulfilled(), c.fulfilled) << c.body;
        EXPECT_EQ(Narrow(amount->GetText()), c.status) << c.body;
    }
}

TEST_F(SatisfactionObjectivesTest, AmountReachedNamesItsSubjectInThePluralAboveOne)
{
    // The kind row holds the singular and then the plural. In the sentence the first placeholder
    // takes the number and the second the name.
    UseTexts("kind\tlion\tlion\tlions\t\n"
             "questobjective\thave\tHave <value> <value>\t\t\n");
    // Zero takes the singular like one does; the plural starts at two. The number shown is the
    // amount asked for, not the amount present, as no lion is in the park here.
    for (const auto& [value, text] :
         {std::pair{0, "Have 0 lion"}, std::pair{1, "Have 1 lion"}, std::pair{2, "Have 2 lions"}})
    {
        auto amount =
            Load<AmountReached>("<text.st>have</text.st><specialtype.st>animal</specialtype.st>"
                                "<objectkind.st>lion</objectkind.st><value.ul>" +
                                std::to_string(value) + "</value.ul>");
        ASSERT_TRUE(amount);
        EXPECT_EQ(Narrow(amount->GetDisplayString()), text);
    }

    GameObjectPtr marked = Add(5, u"lion", u"animal");
    Put(*marked, "objectmarker", WString(u"leo"));
    Put(*marked, "objectname", WString(u"Leo"));
    Register(marked);
    auto leo = Load<AmountReached>("<text.st>have</text.st><specialtype.st>animal</specialtype.st>"
                                   "<value.ul>1</value.ul><objectmarker.st>leo</objectmarker.st>"
                                   "<objectfolder.st>animal</objectfolder.st>");
    ASSERT_TRUE(leo);
    // Removed only after loading. The objective can no longer be fulfilled, but its text must
    // still say Leo, so the name must not depend on finding the object in the manager again.
    GAMEOBJECTMANAGER().RemoveObject(5);
    EXPECT_FALSE(leo->IsFulfilled());
    EXPECT_EQ(Narrow(leo->GetDisplayString()), "Have 1 Leo");
    EXPECT_FALSE(Load<AmountReached>("<specialtype.st>animal</specialtype.st><value.ul>1</value.ul>"
                                     "<objectmarker.st>leo</objectmarker.st>"));
    EXPECT_TRUE(log.HasConsole("Could not load objectfolder parameter"));
}
} // namespace
