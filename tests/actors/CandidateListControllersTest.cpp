/*
 * Checks the two controllers that keep an actor's candidate lists, one for objects and one for
 * ground cells. Newly met ids are sorted into lists by need, herd or watching, unfit entries are
 * pruned on certain steps, and one entry at a time is rated at a cursor. Each list consists of
 * three variables kept in step: entries, their values and the cursor. A fake actor controller
 * supplies the offers that decide whether an object serves a need.
 */
#include "actors/motion/ActorMoveFixture.h"

#include "actors/candidates/CellListController.h"
#include "actors/candidates/InteractorListController.h"
#include "ai/controllers/AIControllerPtr.h"
#include "objects/variables/HashKeyCache.h"
#include "support/FakeActorController.h"

#include <gtest/gtest.h>

namespace {
class CandidateListControllers : public ActorMoveFixture
{
protected:
    CandidateListControllers()
    {
        // actors is a raw pointer, so held keeps the fake controller referenced beside its
        // registration.
        held = AIControllerPtr(actors);
        AISYSTEM().AddController("fakeactor", actors, 0);
        interactors.Initialize();
        cells.Initialize();
        zebra = MakeWalker(1, 400.0f, 400.0f);
        zebra->controllerName = "fakeactor";
        zebra->AddVariable<bool>("animal", true);
        zebra->AddVariable<float>("influenceradius", 500.0f);
        zebra->AddVariable<String>("kind", "zebra");
        zebra->AddVariable<STDvector<String>>("watchedspecieslist", {"lion"});
        zebra->AddVariable<STDvector<uint32_t>>("newinteractorlist", {});
        zebra->AddVariable<STDvector<NeedCode>>("needlist", {NEED_DRINK});
        AddList(*zebra, MakeListName(NEED_DRINK));
        AddList(*zebra, "listherd");
        AddList(*zebra, "listwatchactor");
    }

    // Adds the three variables of one list. The suffixes must match those in Keys(), and entries
    // and values must stay equally long.
    static void AddList(GameObject& object, const String& name)
    {
        object.AddVariable<STDvector<uint32_t>>(name, {});
        object.AddVariable<STDvector<float>>(name + "value", {});
        object.AddVariable<uint32_t>(name + "pos", 0);
    }
    static CandidateListKeys Keys(const String& name)
    {
        return {HashKeyCache::LookupOrAdd(name), HashKeyCache::LookupOrAdd(name + "value"),
                HashKeyCache::LookupOrAdd(name + "pos")};
    }
    STDvector<uint32_t>& Ids(const String& name)
    {
        return zebra->GetVariableByName<STDvector<uint32_t>>(name);
    }
    // Shares the zebra's y of 400, so the distance between them is simply the difference in x.
    GameObjectPtr MakeAnimal(uint32_t id, const char* kind, float x)
    {
        GameObjectPtr animal = MakeWalker(id, x, 400.0f);
        animal->AddVariable<String>("kind", kind);
        return animal;
    }

    FakeActorController* actors = new FakeActorController;
    AIControllerPtr held;
    InteractorListController interactors;
    CellListController cells;
    GameObjectPtr zebra;
};
} // namespace

TEST_F(CandidateListControllers, NewlyMetObjectsAreSortedIntoTheirListsOnce)
{
    GameObjectPtr trough = MakeThing(2, 450.0f, 400.0f);
    MakeAnimal(3, "zebra", 420.0f);
    MakeAnimal(4, "lion", 430.0f);
    actors->targetOffers[{2, NEED_DRINK}] = {ANIM_STAND, 0.8f};
    // The lion does make an offer, so the list of watched species is what keeps it out.
    actors->targetOffers[{4, NEED_WATCH}] = {ANIM_STAND, 0.5f};
    // 2 is met twice but listed once, 3 is of the zebra's own kind and joins the herd, 1 is the
    // zebra itself and 99 does not exist. The whole list is used up, whether an id found a place
    // or not.
    zebra->GetVariable<STDvector<uint32_t>>(NEWINTERACTORLIST) = {2, 2, 3, 4, 1, 99};

    interactors.ClassifyNewInteractors(zebra);
    EXPECT_TRUE(zebra->GetVariable<STDvector<uint32_t>>(NEWINTERACTORLIST).empty());
    EXPECT_EQ(Ids(MakeListName(NEED_DRINK)), (STDvector<uint32_t>{2}));
    EXPECT_EQ(Ids("listherd"), (STDvector<uint32_t>{3}));
    EXPECT_TRUE(Ids("listwatchactor").empty()) << "a species watched already";
    // The herd value starts at 0 and is added together with the id, which keeps the two lists
    // parallel.
    EXPECT_EQ(zebra->GetVariable<STDvector<float>>(LISTHERDVALUE), (STDvector<float>{0.0f}));
}

// While the actor collides neither update touches its lists, and the newly met ids stay waiting.
TEST_F(CandidateListControllers, ACollidingActorKeepsItsLists)
{
    MakeAnimal(3, "zebra", 420.0f);
    zebra->GetVariable<bool>(COLLIDING) = true;
    zebra->GetVariable<STDvector<uint32_t>>(NEWINTERACTORLIST) = {3};
    interactors.Update(zebra);
    cells.Update(zebra);
    EXPECT_EQ(zebra->GetVariable<STDvector<uint32_t>>(NEWINTERACTORLIST), (STDvector<uint32_t>{3}));
    EXPECT_TRUE(Ids("listherd").empty());
}

TEST_F(CandidateListControllers, ListsArePrunedOnTheirOwnStepsOnly)
{
    // The zebra (id 1) prunes its interactor lists when step mod 20 is 1, its
    // cell lists when step mod 10 is 1.
    MakeAnimal(3, "zebra", 700.0f); // beyond the range of 100
    MakeAnimal(4, "zebra", 500.0f); // at the range, kept
    Ids("listherd") = {3, 4};
    zebra->GetVariable<STDvector<float>>(LISTHERDVALUE) = {0.0f, 0.0f};
    // The cursor starts behind the last entry. Removing 3, which stands before it, has to move it
    // from 2 to 1, or it would point past the end of the shortened list.
    zebra->GetVariable<uint32_t>(LISTHERDPOS) = 2;
    zebra->AddVariable<STDvector<GameInt>>("listmud", {GameInt(Cell(0, 0))});
    zebra->AddVariable<STDvector<float>>("listmudvalue", {0.0f});
    zebra->AddVariable<uint32_t>("listmudpos", 1);
    const auto mud = [&] { return zebra->GetVariable<STDvector<GameInt>>(LISTMUD).size(); };

    // Neither 2 mod 20 nor 2 mod 10 is 1, so both controllers leave their lists alone.
    SetTick(2);
    interactors.Update(zebra);
    cells.Update(zebra);
    EXPECT_EQ(Ids("listherd").size(), 2u);
    EXPECT_EQ(mud(), 1u);

    SetTick(11); // the cell lists' step: a cell without mud leaves
    cells.Update(zebra);
    interactors.Update(zebra);
    EXPECT_EQ(mud(), 0u);
    EXPECT_EQ(Ids("listherd").size(), 2u);

    // 21 mod 20 is 1. The animal 3 is 300 away and goes, 4 is exactly 100 away and stays.
    SetTick(21);
    interactors.Update(zebra);
    EXPECT_EQ(Ids("listherd"), (STDvector<uint32_t>{4}));
    EXPECT_EQ(zebra->GetVariable<uint32_t>(LISTHERDPOS), 1u);
}

TEST_F(CandidateListControllers, RatingAtTheCursor)
{
    const CandidateListKeys drink = Keys(MakeListName(NEED_DRINK));
    MakeThing(2, 450.0f, 400.0f);
    // With the cursor at 0, removing 99 moves 2 into the place under it, so the next call meets 2
    // without any step forward.
    Ids(MakeListName(NEED_DRINK)) = {99, 2};
    zebra->GetVariableByName<STDvector<float>>(MakeListValueName(NEED_DRINK)) = {0.0f, 0.0f};
    const auto cursor = [&] { return zebra->GetVariable<uint32_t>(drink.cursor); };

    // A vanished object at the cursor goes, the cursor stays.
    interactors.RateNextInteractor(zebra, drink, NEED_DRINK, 0);
    EXPECT_EQ(Ids(MakeListName(NEED_DRINK)), (STDvector<uint32_t>{2}));
    EXPECT_EQ(cursor(), 0u);
    // Without a budget nothing is rated, but the cursor moves on.
    interactors.RateNextInteractor(zebra, drink, NEED_DRINK, 0);
    EXPECT_EQ(cursor(), 1u);
    // An object that offers nothing for the need leaves the list.
    zebra->GetVariable<uint32_t>(drink.cursor) = 0;
    // This test registers no offer with the fake, so even a budget of 8 finds nothing for the
    // need.
    interactors.RateNextInteractor(zebra, drink, NEED_DRINK, 8);
    EXPECT_TRUE(Ids(MakeListName(NEED_DRINK)).empty());
    // At the end nothing happens.
    interactors.RateNextInteractor(zebra, drink, NEED_DRINK, 8);
    EXPECT_EQ(cursor(), 0u);
}

TEST_F(CandidateListControllers, TheMaximumRangeIsInclusive)
{
    GameObjectPtr proxy(new GameObject(u"cell", u"test"));
    const cPosition at = GameObject::GetPosition(zebra);
    for (const auto& [dx, inRange] : {std::pair{100, true}, std::pair{101, false}})
    {
        proxy->AddVariable<cPosition>("position", cPosition{at.x + dx, at.y, at.cell});
        // Written again by key so that the second pass has its own position, whether or not adding
        // an existing variable replaces its value.
        proxy->GetVariable<cPosition>(POSITION) = cPosition{at.x + dx, at.y, at.cell};
        EXPECT_EQ(cells.IsCellInMaxRange(zebra, proxy), inRange) << dx;
        EXPECT_EQ(interactors.IsInMaxRange(zebra, proxy), inRange) << dx;
    }
}
