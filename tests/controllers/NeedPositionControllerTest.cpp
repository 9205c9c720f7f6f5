/*
 * Checks how the remembered place of a need is chosen, kept or given up when the controller
 * updates an object. The fixture puts one animal on cell 5 with an influence radius of 50 and
 * gives it one need that has a place. A test offers some or no serving cells, sets a place, runs
 * Update and compares the place with the expected one.
 */
#include "controllers/NeedPositionController.h"
#include "ControllerFixture.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/controllers/AIControllerPtr.h"
#include "objects/Keywords.h"
#include "support/FakeActorController.h"

#include <gtest/gtest.h>

namespace {
class NeedPositionTest : public ControllerFixture
{
protected:
    static constexpr NeedCode kPlaceNeed = NEED_REST; // served at a place, not from lists

    NeedPositionTest()
    {
        held = AIControllerPtr(actors);
        AISYSTEM().AddController("fakeactor", actors, 0);
        animal = MakeObject(1);
        animal->controllerName = "fakeactor";
        // NEED_NONE gets no place variable here, so Update has to pass over it.
        animal->AddVariable<STDvector<NeedCode>>("needlist", {NEED_NONE, kPlaceNeed});
        animal->AddVariable<cPosition>("position", kStanding);
        animal->AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, 1.5f));
        animal->AddVariable<float>("influenceradius", 50.0f);
        animal->AddVariable<cPosition>(MakePosName(kPlaceNeed), cPosition{});
    }

    cPosition& Place() { return animal->GetVariable<cPosition>(NeedCodes::PosKey[kPlaceNeed]); }
    void Serve(int32_t cell) { actors->cellOffers[{uint32_t(cell), kPlaceNeed}] = {ANIM_STAND, 1}; }

    const cPosition kStanding{100, 100, 5};
    FakeActorController* actors = new FakeActorController;
    AIControllerPtr held;
    NeedPositionController places;
    GameObjectPtr animal;
};
} // namespace

TEST_F(NeedPositionTest, AServingCellUnderTheObjectBecomesThePlace)
{
    Serve(5);
    Serve(7);
    // This place is served and about 22 units away, within the radius, yet the cell underfoot
    // wins.
    Place() = cPosition{120, 110, 7};
    places.Update(animal);
    EXPECT_EQ(Place(), kStanding);
}

TEST_F(NeedPositionTest, APlaceOutsideTheInfluenceIsInvalidatedAtTheObject)
{
    Serve(7);
    Place() = cPosition{1000, 1000, 7};
    places.Update(animal);
    EXPECT_EQ(Place(), (cPosition{100, 100, -1}));

    // An invalid place stays invalid until the object stands on a serving cell.
    places.Update(animal);
    EXPECT_EQ(Place(), (cPosition{100, 100, -1}));
}

TEST_F(NeedPositionTest, APlaceThatNoLongerServesIsInvalidated)
{
    // Distance, about 14 units, is no reason to drop this place; no cell was offered as serving,
    // so it goes.
    Place() = cPosition{110, 110, 7};
    places.Update(animal);
    EXPECT_EQ(Place(), (cPosition{100, 100, -1}));
}

TEST_F(NeedPositionTest, ACollidingObjectKeepsItsPlaces)
{
    // Cell 5 serves and the old place is far out of reach, so either rule would change it if the
    // object were not colliding.
    Serve(5);
    animal->AddVariable<bool>("colliding", true);
    Place() = cPosition{1000, 1000, 7};
    places.Update(animal);
    EXPECT_EQ(Place(), (cPosition{1000, 1000, 7}));
    EXPECT_EQ(COLLISIONSYSTEM().GetQueryRange(), 0);
}
