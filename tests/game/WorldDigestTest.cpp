#include "game/recording/WorldDigest.h"

#include "ParkFileFixture.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"

#include <string>

namespace {
class WorldDigestTest : public ParkFileFixture
{
protected:
    WorldDigestTest() { PARKSERVICES() = ParkServices(); }
    ~WorldDigestTest() override { PARKSERVICES() = ParkServices(); }

    // Benches with the ids 1 to count, registered in ascending or descending
    // order: the manager's table then lists them in different orders.
    static void MakeBenches(uint32_t count, bool ascending)
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        for (uint32_t i = 0; i < count; ++i)
        {
            const uint32_t id = ascending ? i + 1 : count - i;
            const GameObjectPtr bench = GAMEOBJECTMANAGER().RegisterObject(u"deco", u"bench", id);
            ASSERT_TRUE(bench);
            bench->GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(float(id) * 1.1f, 2.0f, 0.0f);
        }
    }

    static std::string ObjectsDigest()
    {
        const String digest = WorldDigest::ComputeObjects();
        return std::string(digest.data(), digest.size());
    }
};
} // namespace

TEST_F(WorldDigestTest, TheObjectsDigestFollowsTheObjectsAloneNotTheOrderOfTheManagersTable)
{
    MakeBenches(40, true);
    const std::string ascending = ObjectsDigest();
    ASSERT_EQ(ascending.size(), 40u);
    MakeBenches(40, false);
    EXPECT_EQ(ObjectsDigest(), ascending);

    // Announcements a scanner has yet to classify are made anew by every load.
    const GameObjectPtr seventh = GAMEOBJECTMANAGER().FindObject(7);
    seventh->AddVariable<STDvector<uint32_t>>("newinteractorlist", {3, 9});
    EXPECT_EQ(ObjectsDigest(), ascending);

    seventh->GetVariable<NiPoint3>(TRANSLATION).y = 2.0000002f;
    const std::string moved = ObjectsDigest();
    EXPECT_NE(moved, ascending) << "a change in the seventh digit counts";

    // NOSAVE objects count too, so that a save losing one shows; those of a
    // user belong to the user's profile.
    const GameObjectPtr unsaved = GAMEOBJECTMANAGER().FindObject(8);
    unsaved->AddVariable<bool>("nosave", true);
    unsaved->GetVariable<bool>(NOSAVE) = true;
    const std::string flagged = ObjectsDigest();
    unsaved->GetVariable<NiPoint3>(TRANSLATION).x += 1.0f;
    EXPECT_NE(ObjectsDigest(), flagged) << "a NOSAVE object counts";
    unsaved->GetVariable<uint32_t>(USERID) = 3;
    const std::string owned = ObjectsDigest();
    unsaved->GetVariable<NiPoint3>(TRANSLATION).x += 1.0f;
    EXPECT_EQ(ObjectsDigest(), owned) << "a user's object does not";
}
