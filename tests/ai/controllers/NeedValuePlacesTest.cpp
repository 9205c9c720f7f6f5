#include "ai/controllers/NeedValuePlaces.h"
#include "ai/codes/NeedCodes.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKeyCache.h"

#include <gtest/gtest.h>

#include <utility>

namespace {
// The value at the place, or -1 for a variable the shape lacks.
float PlacedValue(GameObject& object, uint32_t place)
{
    const float* value = object.FindVariableAt<float>(place);
    return value ? *value : -1.0f;
}
} // namespace

// The places are those of the shape in use, also when objects of two shapes take turns, and
// those of the keys the need table names after it was sized anew.
TEST(NeedValuePlaces, PlacesFollowTheShapeInUseAndTheTable)
{
    NeedCodes::_Initialize();
    NeedCodes::NeedKey[NEED_EAT] = HashKeyCache::LookupOrAdd("needfirstname");
    NeedCodes::SatKey[NEED_EAT] = HashKeyCache::LookupOrAdd("satfirstname");
    GameObjectPtr first = NewGameObject(u"eater", u"nowhere");
    first->AddVariable<float>("needfirstname", 2.0f);
    first->AddVariable<float>("satfirstname", 0.25f);
    GameObjectPtr second = NewGameObject(u"eater", u"nowhere");
    second->AddVariable<float>("padding", 0.0f);
    second->AddVariable<float>("satfirstname", 0.5f);
    second->AddVariable<float>("satsecondname", 0.75f);

    NeedValuePlaces places;
    const auto eat = [&places](GameObject& object) {
        places.Use(object.GetShape());
        const NeedValuePlaces::Places& place = places.Of(NEED_EAT);
        return std::pair(PlacedValue(object, place.rate), PlacedValue(object, place.satisfaction));
    };
    EXPECT_EQ(eat(*first), std::pair(2.0f, 0.25f));
    EXPECT_EQ(eat(*second), std::pair(-1.0f, 0.5f));
    EXPECT_EQ(eat(*first), std::pair(2.0f, 0.25f));

    NeedCodes::_Initialize();
    NeedCodes::SatKey[NEED_EAT] = HashKeyCache::LookupOrAdd("satsecondname");
    EXPECT_EQ(eat(*second), std::pair(-1.0f, 0.75f));
    NeedCodes::Release();
}
