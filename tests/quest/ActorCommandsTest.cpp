/*
 * Runs the quest commands that link, add and remove actors, raise the quest level, change a skill
 * and play animations at an interactor. A test registers objects with the variables involved,
 * builds a command from tags with LoadCommand, executes it and compares variables, log lines or
 * recorded calls. Two kinds of failure are kept apart: a command that lacks a required tag loads
 * as null with a console message, while one that loads but cannot do its work answers false from
 * Execute. The shop pointer, animation codes and AI system outlive a test, so destructors clear
 * them.
 */
#include "ObjectiveFixture.h"
#include "actors/actor/ActorController.h"
#include "ai/AISystemImpl.h"
#include "ai/codes/AnimCodes.h"
#include "app/events/EventSystem.h"
#include "objects/links/ObjectLinks.h"
#include "quest/ShopLink.h"
#include "quest/commands/actor/ActorAddObject.h"
#include "quest/commands/actor/ActorGoInteractor.h"
#include "quest/commands/actor/ActorIncrementQuestlevel.h"
#include "quest/commands/actor/ActorLink.h"
#include "quest/commands/actor/ActorRemoveObject.h"
#include "quest/commands/actor/AvatarSetAnim.h"
#include "quest/commands/actor/SetSkill.h"
#include "support/InstalledQuests.h"

#include <string>
#include <vector>

namespace {
// Counts the refreshes, the only effect on the shop that the quest level test looks at; opening
// and closing do nothing.
class CountingShop : public ShopLink
{
public:
    void Open(uint32_t, int32_t) override {}
    void Close(bool) override {}
    void RefreshOpenShop() override { ++refreshes; }
    int refreshes = 0;
};

// Records the objects sent to an interactor instead of moving them.
class SendingController : public ActorController
{
public:
    bool GoToObject(GameObjectPtr object, GameObjectPtr target, AnimCode code) override
    {
        // One line per call, such as "1 to 5 " and the code, so a single comparison covers actor,
        // target, animation and order.
        sent.push_back(std::to_string(object->id) + " to " + std::to_string(target->id) + " " +
                       std::to_string(code));
        return true;
    }
    std::vector<std::string> sent;
};

class ActorCommandsTest : public ObjectiveFixture
{
protected:
    // The quest level test points this at a local variable, so the pointer must not remain for the
    // next test.
    ~ActorCommandsTest() override { QUESTSERVICES().shop = nullptr; }

    GameObjectPtr Avatar()
    {
        GameObjectPtr avatar = Add(900, u"player", u"avatar");
        Put<STDvector<uint32_t>>(*avatar, "linkedobjects", {});
        Register(avatar);
        // Until this line runs the user service has no avatar; tests of that case execute their
        // command before they call Avatar.
        services.users.avatar = avatar;
        return avatar;
    }
    // A registered, linkable object of the record in the folder "animal".
    GameObjectPtr Linkable(uint32_t id, const WString& record = u"lion")
    {
        GameObjectPtr object = Add(id, record, u"animal");
        Put<STDvector<uint32_t>>(*object, "linkedobjects", {});
        Register(object);
        return object;
    }
    static STDvector<uint32_t> Links(const GameObjectPtr& object)
    {
        return object->GetVariable<STDvector<uint32_t>>(LINKEDOBJECTS);
    }
    // A registered object with the marker and the three skill lists.
    GameObjectPtr Skilled(uint32_t id, STDvector<String> skills, STDvector<bool> active,
                          STDvector<float> progress)
    {
        GameObjectPtr object = Add(id, u"keeper", u"staff");
        Put<WString>(*object, "objectmarker", WString(u"crew"));
        // The lists are parallel: entry i of each belongs to the same skill. Nothing here evens
        // out their lengths, so a test can pass lists that do not match.
        Put(*object, "skilllist", skills);
        Put(*object, "skillactivelist", active);
        Put(*object, "skillprogresslist", progress);
        Register(object);
        return object;
    }
};

TEST_F(ActorCommandsTest, LinkBindsTheSelectedObjectsToTheAvatarAlone)
{
    const GameObjectPtr avatar = Avatar();
    const GameObjectPtr first = Linkable(1);
    const GameObjectPtr second = Linkable(2);
    const GameObjectPtr post = Linkable(3, u"post");
    // This link between the first lion and the post has to disappear from both ends when the
    // command links the lion to the avatar.
    LinkObjectsById(1, 3);
    // The number tag limits the selection to one, so the second lion stays without links although
    // name and folder fit it too.
    auto one = LoadCommand<ActorLink>("<objectname.st>lion</objectname.st>"
                                      "<objectfolder.st>animal</objectfolder.st>"
                                      "<objectnumber.ul>1</objectnumber.ul>");
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(one->Execute());
    EXPECT_EQ(Links(first), STDvector<uint32_t>{900});
    EXPECT_TRUE(Links(second).empty());
    EXPECT_TRUE(Links(post).empty());
    EXPECT_EQ(Links(avatar), STDvector<uint32_t>{1});

    // Without a number both lions are selected. The first is already linked to the avatar and
    // still appears only once, giving 1 and 2.
    auto all = LoadCommand<ActorLink>("<objectname.st>lion</objectname.st>"
                                      "<objectfolder.st>animal</objectfolder.st>");
    ASSERT_NE(all, nullptr);
    EXPECT_TRUE(all->Execute());
    EXPECT_EQ(Links(avatar), (STDvector<uint32_t>{1, 2}));

    // Without marker and name only the avatar's links go.
    LinkObjectsById(2, 3);
    // The second lion is now linked to both the avatar and the post. Only the avatar's link may
    // go, so 3 is what remains in its list.
    auto drop = LoadCommand<ActorLink>("<objectfolder.st>animal</objectfolder.st>");
    ASSERT_NE(drop, nullptr);
    EXPECT_TRUE(drop->Execute());
    EXPECT_TRUE(Links(avatar).empty());
    EXPECT_TRUE(Links(first).empty());
    EXPECT_EQ(Links(second), STDvector<uint32_t>{3});
}

TEST_F(ActorCommandsTest, AddAndRemoveHandTheSelectedActorsToTheUser)
{
    for (uint32_t id = 1; id <= 3; ++id)
    {
        Linkable(id);
    }
    // Three lions are registered but the number is 2, so lion 3 must not appear in the log.
    const std::string tags = "<objectname.st>lion</objectname.st>"
                             "<objectfolder.st>animal</objectfolder.st>"
                             "<objectnumber.ul>2</objectnumber.ul>";
    auto add = LoadCommand<ActorAddObject>(tags);
    auto remove = LoadCommand<ActorRemoveObject>(tags);
    ASSERT_NE(add, nullptr);
    ASSERT_NE(remove, nullptr);
    // With no avatar there is no user to hand the actors to: both commands fail before they reach
    // the user manager, and the log stays empty.
    EXPECT_FALSE(add->Execute());
    EXPECT_FALSE(remove->Execute());
    EXPECT_TRUE(services.log.lines.empty());

    Avatar();
    // A failing AddAnimal neither stops the loop nor changes the answer: the second lion is still
    // tried and Execute returns true.
    services.users.addAnimalResult = false;
    EXPECT_TRUE(add->Execute());
    EXPECT_TRUE(remove->Execute());
    EXPECT_EQ(services.log.lines, (std::vector<std::string>{"UserManager::AddAnimal 900 1 false",
                                                            "UserManager::AddAnimal 900 2 false",
                                                            "UserManager::RemoveUserActor 900 1",
                                                            "UserManager::RemoveUserActor 900 2"}));
}

TEST_F(ActorCommandsTest, QuestLevelRisesAndGivesTheQuestOfTheNewLevel)
{
    TempFolder quests;
    // Only level 3 has a quest file, so the rise from 2 to 3 creates a quest and the rise from 3
    // to 4 creates none.
    quests.Write("quest/onincreasequestlevel_3.qst", "<quest></quest>\n");
    InstalledQuests system;
    system.Initialize({quests.Wide()}, false);
    CountingShop shop;
    QUESTSERVICES().shop = &shop;
    auto command = LoadCommand<ActorIncrementQuestlevel>("<onload.b>0</onload.b>");
    ASSERT_NE(command, nullptr);
    // Without an avatar, or one without a quest level, nothing changes.
    EXPECT_TRUE(command->Execute());
    const GameObjectPtr avatar = Avatar();
    // This avatar has no quest level variable yet. The command still answers true, but the shop is
    // not refreshed.
    EXPECT_TRUE(command->Execute());
    EXPECT_EQ(shop.refreshes, 0);

    Put<uint32_t>(*avatar, "questlevel", 2);
    EXPECT_TRUE(command->Execute());
    EXPECT_EQ(avatar->GetVariable<uint32_t>(QUESTLEVEL), 3u);
    EXPECT_TRUE(command->Execute());
    EXPECT_EQ(avatar->GetVariable<uint32_t>(QUESTLEVEL), 4u);
    // One refresh for each of the two rises, including the one to level 4 that has no quest.
    EXPECT_EQ(shop.refreshes, 2);
    EXPECT_EQ(services.log.Starting("UserManager::CreateQuest"),
              std::vector<std::string>{"UserManager::CreateQuest onincreasequestlevel_3"});
    // The event system is a singleton and would otherwise carry over into later tests.
    Singleton<EventSystem>::Destroy();
}

TEST_F(ActorCommandsTest, SkillChangesTheFirstObjectThatHasItInAllLists)
{
    // The first keeper's lists are out of step: its "ride" has no state.
    const GameObjectPtr short1 = Skilled(1, {"feed", "ride"}, {false}, {0.0f});
    // Object 1 has "ride" at index 1, but its other lists end at index 0, so it is reported and
    // passed over. Object 2 has it at index 0 in each list and takes the change; the search ends
    // there, so object 3 keeps its values.
    const GameObjectPtr second = Skilled(2, {"ride"}, {false}, {0.0f});
    const GameObjectPtr third = Skilled(3, {"ride"}, {false}, {0.0f});
    const std::string marker = "<objectmarker.st>crew</objectmarker.st>";
    auto ride = LoadCommand<SetSkill>(marker + "<name.st>ride</name.st><value.b>1</value.b>"
                                               "<progress.f>0.5</progress.f>");
    ASSERT_NE(ride, nullptr);
    EXPECT_TRUE(ride->Execute());
    EXPECT_EQ(short1->GetVariable<STDvector<bool>>(SKILLACTIVELIST), STDvector<bool>{false});
    EXPECT_EQ(second->GetVariable<STDvector<bool>>(SKILLACTIVELIST), STDvector<bool>{true});
    // 0.5 has an exact binary form, so the float can be compared for equality.
    EXPECT_EQ(second->GetVariable<STDvector<float>>(SKILLPROGRESSLIST), STDvector<float>{0.5f});
    EXPECT_EQ(third->GetVariable<STDvector<bool>>(SKILLACTIVELIST), STDvector<bool>{false});
    EXPECT_TRUE(log.HasConsole("Skill lists of object 1 are out of step"));

    auto swim = LoadCommand<SetSkill>(marker + "<name.st>swim</name.st><value.b>1</value.b>"
                                               "<progress.f>1</progress.f>");
    ASSERT_NE(swim, nullptr);
    // The tags are complete, so the command loads, but no keeper knows "swim" and the run fails.
    EXPECT_FALSE(swim->Execute());

    struct Missing
    {
        const char* tags;
        const char* message;
    };
    // Each row leaves out one required tag and keeps the other two, so the message must name
    // exactly the missing one.
    for (const Missing& missing : {
             Missing{"<value.b>1</value.b><progress.f>1</progress.f>",
                     "Could not load c_sName parameter"},
             Missing{"<name.st>ride</name.st><progress.f>1</progress.f>",
                     "Could not load c_sValue parameter"},
             Missing{"<name.st>ride</name.st><value.b>1</value.b>",
                     "Could not load c_sProgress parameter"},
         })
    {
        EXPECT_EQ(LoadCommand<SetSkill>(marker + missing.tags), nullptr) << missing.message;
        EXPECT_TRUE(log.HasConsole(missing.message)) << missing.message;
    }
}

class AvatarAnimationTest : public ActorCommandsTest
{
protected:
    // Build runs only if _Initialize succeeded. Both must be done before a test turns an animation
    // name such as "wait" into its code.
    AvatarAnimationTest() { EXPECT_TRUE(AnimCodes::_Initialize() && AnimCodes::Build()); }
    ~AvatarAnimationTest() override
    {
        AnimCodes::Release();
        AISYSTEM().Release();
    }

    // A registered actor of the folder "animal" with the variables an
    // interactor target writes.
    GameObjectPtr Actor(uint32_t id, const WString& record)
    {
        GameObjectPtr actor = Add(id, record, u"animal");
        Put<bool>(*actor, "actor", true);
        // Both variables start at their neutral values, so a changed value can only come from a
        // command.
        Put<AnimCode>(*actor, "targetanim", ANIM_NONE);
        Put<uint32_t>(*actor, "interactorid", 0);
        Register(actor);
        return actor;
    }
};

TEST_F(AvatarAnimationTest, TheAvatarTurnsToTheInteractorWithTheNamedAnimation)
{
    const GameObjectPtr bench = Add(5, u"bench", u"seats");
    Put<WString>(*bench, "objectmarker", WString(u"rest"));
    Register(bench);
    auto command = LoadCommand<AvatarSetAnim>("<name.st>wait</name.st><blend.b>1</blend.b>"
                                              "<interactorfolder.st>seats</interactorfolder.st>"
                                              "<interactormarker.st>rest</interactormarker.st>");
    ASSERT_NE(command, nullptr);
    // The bench can be found, but there is no avatar to turn yet, so the run fails.
    EXPECT_FALSE(command->Execute());

    // Actor is used instead of Avatar because the command writes targetanim and interactorid,
    // which Avatar does not create.
    GameObjectPtr avatar = Actor(900, u"player");
    services.users.avatar = avatar;
    EXPECT_TRUE(command->Execute());
    EXPECT_EQ(avatar->GetVariable<AnimCode>(TARGETANIM), ANIM_WAIT);
    EXPECT_EQ(avatar->GetVariable<uint32_t>(INTERACTORID), 5u);

    // An unknown animation plays code 0; a name without a folder finds no interactor.
    auto unknown = LoadCommand<AvatarSetAnim>("<name.st>dance</name.st>"
                                              "<interactorname.st>bench</interactorname.st>");
    ASSERT_NE(unknown, nullptr);
    // The run still succeeds and overwrites what the first command left: ANIM_WAIT becomes
    // ANIM_NONE and interactor 5 becomes 0.
    EXPECT_TRUE(unknown->Execute());
    EXPECT_EQ(avatar->GetVariable<AnimCode>(TARGETANIM), ANIM_NONE);
    EXPECT_EQ(avatar->GetVariable<uint32_t>(INTERACTORID), 0u);

    // The animation name is required, so the blend tag alone is refused at load.
    EXPECT_EQ(LoadCommand<AvatarSetAnim>("<blend.b>1</blend.b>"), nullptr);
    EXPECT_TRUE(log.HasConsole("Could not load c_sAnim parameter"));
}

TEST_F(AvatarAnimationTest, ActorsGoToTheInteractorUnlessTheirFlagIsOff)
{
    ASSERT_TRUE(AISYSTEM().Initialize());
    // The test keeps this pointer only to read what was sent; the controller is handed to the AI
    // system and is not deleted here.
    auto* controller = new SendingController;
    AISYSTEM().AddController("goer", controller, 0);
    for (uint32_t id = 1; id <= 3; ++id)
    {
        const GameObjectPtr actor = Actor(id, u"lion");
        // This name ties the actor to the controller registered as "goer", so its GoToObject calls
        // end up in the recorded list.
        actor->controllerName = "goer";
        // Actors 1 and 3 get true and actor 2 gets false, so actor 2 is the one the command has to
        // leave out.
        Put<bool>(*actor, "tame", id != 2);
    }
    const GameObjectPtr bench = Add(5, u"bench", u"seats");
    Register(bench);
    const std::string target = "<objectname.st>lion</objectname.st>"
                               "<objectfolder.st>animal</objectfolder.st>";
    const std::string interactor = "<interactorfolder.st>seats</interactorfolder.st>"
                                   "<interactorname.st>bench</interactorname.st>";
    // The check tag turns the flag test on and the hashkey tag names the variable to read, here
    // "tame".
    auto command = LoadCommand<ActorGoInteractor>(target + interactor +
                                                  "<name.st>sit</name.st>"
                                                  "<checkhashkey.b>1</checkhashkey.b>"
                                                  "<hashkey.st>tame</hashkey.st>");
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->Execute());
    // The code is looked up by name, so the expectation does not depend on its number.
    const std::string sit = std::to_string(AnimCodes::FindCode("sit"));
    EXPECT_EQ(controller->sent, (std::vector<std::string>{"1 to 5 " + sit, "3 to 5 " + sit}));

    // A second execution selects afresh and sends each once more.
    controller->sent.clear();
    EXPECT_TRUE(command->Execute());
    // Two and not four, since the list was cleared; actor 2 is left out again.
    EXPECT_EQ(controller->sent.size(), 2u);

    // Without an interactor folder no target is touched.
    controller->sent.clear();
    auto lost = LoadCommand<ActorGoInteractor>(target + "<name.st>sit</name.st>");
    ASSERT_NE(lost, nullptr);
    // The lions are selected but there is nowhere to send them, so the run fails before the
    // controller is called.
    EXPECT_FALSE(lost->Execute());
    EXPECT_TRUE(controller->sent.empty());

    // With the check turned on, the name of the flag becomes a required tag, and the command is
    // refused at load without it.
    EXPECT_EQ(LoadCommand<ActorGoInteractor>(target + "<name.st>sit</name.st>"
                                                      "<checkhashkey.b>1</checkhashkey.b>"),
              nullptr);
    EXPECT_TRUE(log.HasConsole("ActorGoInteractor - Could not load Object "
                               "m_sParameterHashKeyString"));
}
} // namespace
