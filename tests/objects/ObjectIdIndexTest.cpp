#include "objects/ObjectIdIndex.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <random>

class GameObject;

namespace {
// Stand-ins for objects: the index only keeps and hands back their addresses.
alignas(16) std::array<unsigned char, 64> g_objects;

GameObject* Object(size_t n)
{
    return reinterpret_cast<GameObject*>(&g_objects[n % g_objects.size()]);
}

// Inserts, replacements and erasures in a random order must answer every lookup as a map
// does: erasing from the middle of a probe run must not lose the entries after it. Ids that
// follow each other (as the registry hands them out) hardly ever share a home slot, so most
// ids are drawn at random to make probe runs; 0 and the top of the range are among them.
TEST(ObjectIdIndexTest, AnswersAsAMapThroughInsertsAndErasures)
{
    std::mt19937 random(81);
    std::array<uint32_t, 300> ids{};
    for (uint32_t i = 0; i < ids.size(); ++i)
    {
        ids[i] = i < 100 ? i : static_cast<uint32_t>(random());
    }
    ids.back() = 0xFFFFFFFFu;
    ObjectIdIndex index;
    std::map<uint32_t, GameObject*> expected;
    for (int step = 0; step < 6000; ++step)
    {
        const uint32_t id = ids[random() % ids.size()];
        // Mostly inserts at first, mostly erasures later: the table grows and then empties.
        if (random() % 6000 > static_cast<uint32_t>(step))
        {
            GameObject* object = Object(random());
            index.Insert(id, object);
            expected[id] = object;
        }
        else
        {
            index.Erase(id);
            expected.erase(id);
        }
        ASSERT_EQ(index.GetCount(), expected.size()) << "step " << step;
        for (const uint32_t probe : ids)
        {
            const auto found = expected.find(probe);
            ASSERT_EQ(index.Find(probe), found == expected.end() ? nullptr : found->second)
                << "id " << probe << " at step " << step;
        }
    }
}

TEST(ObjectIdIndexTest, ClearForgetsEveryObject)
{
    ObjectIdIndex index;
    EXPECT_EQ(index.Find(1), nullptr);
    index.Erase(1);
    for (uint32_t id = 1; id <= 100; ++id)
    {
        index.Insert(id, Object(id));
    }
    index.Clear();
    EXPECT_EQ(index.GetCount(), 0u);
    EXPECT_EQ(index.Find(5), nullptr);
    index.Insert(5, Object(1));
    EXPECT_EQ(index.Find(5), Object(1));
}
} // namespace
