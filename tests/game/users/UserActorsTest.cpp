/*
 * Checks which actors a user may own, how ownership reaches the actors' own variables, and what
 * the user manager does with owned actors when a companion is looked up, a location is entered or
 * an animal is picked. The fixture's constructor initializes the manager and creates an avatar,
 * and the tests add horses, ponies and a staff helper to it. Results are read from the avatar's
 * lists, the actors' variables, the captured log and the recorded notices. The role is changed in
 * two tests, because a client and a location service treat ownership differently from stand-alone
 * play.
 */
#include "game/users/UserFixture.h"

#include "game/input/InputActionFakes.h"
#include "game/links/GameServices.h"

namespace {

class UserActorsTest : public UserFixture
{
protected:
    UserActorsTest()
    {
        // Reads the settings record, which holds the animal limit of 2 that the first test relies
        // on.
        users.Initialize();
        avatar = Create(u"default", u"user");
        // Captures this fixture, so the destructor resets it before the notices list is gone.
        GAMESERVICES().showNotice = [this](std::string_view key) { notices.emplace_back(key); };
    }
    ~UserActorsTest() override { GAMESERVICES().showNotice = nullptr; }

    std::vector<std::string> notices;
};

TEST_F(UserActorsTest, TheAnimalLimitCountsAnimalsOnly)
{
    const GameObjectPtr first = Create(u"horse", u"animals");
    const GameObjectPtr second = Create(u"pony", u"animals");
    const GameObjectPtr third = Create(u"horse", u"animals");
    const GameObjectPtr helper = Create(u"helper", u"staff");
    EXPECT_TRUE(users.AddAnimal(avatar->id, first->id, true));
    EXPECT_TRUE(users.AddAnimal(avatar->id, second->id, false));
    EXPECT_FALSE(users.AddAnimal(avatar->id, third->id, true)) << "maxnumanimal is 2";
    EXPECT_TRUE(log.HasConsole("User has too much animals!"));
    EXPECT_EQ(notices, std::vector<std::string>{"maxnumanimalsreached"});
    // Accepted although the limit is already reached, because the helper is no animal. The list
    // ends with three entries, of which two count as animals.
    EXPECT_TRUE(users.AddAnimal(avatar->id, helper->id, false));
    EXPECT_EQ(List(avatar, USERACTORLIST),
              (STDvector<uint32_t>{first->id, second->id, helper->id}));
    // Empty strings leave those filters open, so the ANIMAL flag alone picks two of the three
    // actors. The next line does the reverse: a name with kAnyFlag finds the one pony.
    EXPECT_EQ(users.CountUserActors(avatar->id, WString(), WString(), ANIMAL), 2u);
    EXPECT_EQ(users.CountUserActors(avatar->id, u"pony", WString(), UserManager::kAnyFlag), 1u);
    EXPECT_TRUE(avatar->IsChanged<STDvector<uint32_t>>(USERACTORLIST))
        << "stand-alone play leaves the changed flags";
    EXPECT_TRUE(fakes.log.Has("QuestSystem::NotifyObjective 303 horse animals "));
}

TEST_F(UserActorsTest, AnOwnedActorOnlyRenewsItsListFlag)
{
    const GameObjectPtr horse = Create(u"horse", u"animals");
    ASSERT_TRUE(users.AddAnimal(avatar->id, horse->id, true));
    // The horse is already owned, so the result is false and the list stays at one entry, yet the
    // third argument is still stored: ANIMALLIST goes from true to false.
    EXPECT_FALSE(users.AddAnimal(avatar->id, horse->id, false));
    EXPECT_FALSE(horse->GetVariable<bool>(ANIMALLIST));
    EXPECT_EQ(List(avatar, USERACTORLIST).size(), 1u);
    // Ownership is kept on both sides, as an id in the avatar's list and as the owner's user id on
    // the actor. Removing the actor has to undo both, which leaves 0 on the horse.
    EXPECT_EQ(horse->GetVariable<uint32_t>(USERID), avatar->GetVariable<uint32_t>(USERID));

    // An id that is not in the list must leave the other entries alone.
    users.RemoveUserActor(avatar->id, 424242);
    EXPECT_EQ(List(avatar, USERACTORLIST).size(), 1u);
    users.RemoveUserActor(avatar->id, horse->id);
    EXPECT_TRUE(List(avatar, USERACTORLIST).empty());
    EXPECT_EQ(horse->GetVariable<uint32_t>(USERID), 0u);

    SetRole(kClient);
    // The horse was released above, so the refusal comes from the role and not from an existing
    // owner.
    EXPECT_FALSE(users.AddAnimal(avatar->id, horse->id, true)) << "clients own nothing";
}

TEST_F(UserActorsTest, TheLocationServicePassesOwnershipChangesOn)
{
    SetRole(kLocationService);
    const GameObjectPtr horse = Create(u"horse", u"animals");
    const GameObjectPtr owner = Create(u"default", u"user");
    // Drops what was logged so far, so that the count below covers AddAnimal alone.
    fakes.log.lines.clear();
    ASSERT_TRUE(users.AddAnimal(owner->id, horse->id, true));
    EXPECT_EQ(fakes.log.Starting("LocationServiceLocationManager::SendMessage").size(), 2u)
        << "the owner's list and the horse's user id";
    // The changes were sent as messages, so the flags are not left set, unlike in stand-alone
    // play, where the list stays marked as changed.
    EXPECT_FALSE(owner->IsChanged<STDvector<uint32_t>>(USERACTORLIST));
    EXPECT_FALSE(horse->IsChanged<uint32_t>(USERID));
}

TEST_F(UserActorsTest, TheCompanionIsTheLinkedObjectOrTheOneActiveActor)
{
    const GameObjectPtr horse = Create(u"horse", u"animals");
    const GameObjectPtr pony = Create(u"pony", u"animals");
    // Filled directly, without AddAnimal, so the limit and the ownership steps play no part in
    // this lookup.
    List(avatar, USERACTORLIST) = {horse->id, pony->id};
    horse->GetVariable<bool>(ACTIVE) = true;
    pony->GetVariable<bool>(ACTIVE) = true;
    EXPECT_FALSE(users.GetCompanion(false)) << "two active actors: none";
    pony->GetVariable<bool>(ACTIVE) = false;
    EXPECT_EQ(users.GetCompanion(false), horse);
    // With true the linked object is asked for. None is linked yet, so the result is empty even
    // though the horse is the one active actor.
    EXPECT_FALSE(users.GetCompanion(true));
    List(avatar, LINKEDOBJECTS) = {pony->id};
    // The pony is found through the link although it is inactive; the active horse does not matter
    // here.
    EXPECT_EQ(users.GetCompanion(true), pony);
}

TEST_F(UserActorsTest, EnteringALocationBringsOnlyTheActorsPlacedThere)
{
    const GameObjectPtr here = Create(u"horse", u"animals");
    const GameObjectPtr elsewhere = Create(u"pony", u"animals");
    List(avatar, USERACTORLIST) = {here->id, elsewhere->id};
    // Both actors carry this state name below, so the location is what tells them apart.
    game.RequestState("stabling", true);
    game.ChangeState();
    fakes.locationStates.currentLocation = u"stable1";
    here->GetVariable<String>(APPSTATE) = "stabling";
    here->GetVariable<WString>(APPLOCATION) = u"stable1";
    elsewhere->GetVariable<String>(APPSTATE) = "stabling";
    elsewhere->GetVariable<WString>(APPLOCATION) = u"stable2";
    // Both start opposite to the expected end: the actor placed elsewhere is active and must be
    // switched off, and the one placed here has a pending change that must be cleared.
    elsewhere->GetVariable<bool>(ACTIVE) = true;
    here->GetVariable<bool>(APPLOCATIONCHANGE) = true;

    ASSERT_TRUE(users.PlaceUserActors());
    EXPECT_TRUE(AppGameObject::IsObjectActive(here));
    EXPECT_FALSE(AppGameObject::IsObjectActive(elsewhere));
    EXPECT_FALSE(here->GetVariable<bool>(APPLOCATIONCHANGE));
    EXPECT_EQ(here->GetVariable<WString>(APPLOCATION), u"stable1");
}

TEST_F(UserActorsTest, PickingOneOfTheUsersAnimalsShowsItsStatus)
{
    StateJournal journal;
    FakeInputGui gui(journal);
    const GameObjectPtr own = Create(u"horse", u"animals");
    const GameObjectPtr stray = Create(u"pony", u"animals");
    const GameObjectPtr helper = Create(u"helper", u"staff");
    ASSERT_TRUE(users.AddAnimal(avatar->id, own->id, true));
    ASSERT_TRUE(users.AddAnimal(avatar->id, helper->id, false));
    EXPECT_FALSE(users.PickAnimal(own->id, false)) << "without the GUI nothing shows";

    // The GUI fake is a local object, so the pointer is taken back before the test ends.
    GAMESERVICES().inputGui = &gui;
    EXPECT_TRUE(users.PickAnimal(own->id, false));
    EXPECT_FALSE(users.PickAnimal(stray->id, false)) << "another user's animal";
    EXPECT_FALSE(users.PickAnimal(helper->id, false)) << "an owned actor that is no animal";
    // The unknown id fails even with true, which lifts the ownership check but still needs an
    // existing object.
    EXPECT_FALSE(users.PickAnimal(424242, true));
    EXPECT_TRUE(users.PickAnimal(stray->id, true)) << "a client's animals are the server's";
    GAMESERVICES().inputGui = nullptr;
    // Two lines for six picks: the refused ones must not reach the GUI.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"animal status " + std::to_string(own->id),
                                        "animal status " + std::to_string(stray->id)}));
}
} // namespace
