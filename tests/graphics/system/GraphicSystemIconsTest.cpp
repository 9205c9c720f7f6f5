/*
 * Checks how status icons are chosen and sized, and that building pages of object pictures leaves
 * the object manager unchanged. The first two tests construct GraphicSystemImpl directly. The last
 * takes the fixture's renderer and system and writes into a temporary folder.
 */
#include "graphics/system/GraphicSystemImpl.h"

#include "graphicobjects/sprites/SpriteRepository.h"
#include "graphics/GraphicSystemFixture.h"
#include "objects/GameObjectManager.h"
#include "support/FixtureRecords.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(GraphicSystemIcons, CategoriesWithoutAnIconOfTheirOwnDrawNothing)
{
    GraphicSystemImpl system;
    // Without an icon sprite set every status icon resolves to atlas index 0.
    ASSERT_TRUE(system.LoadObjectIcons());
    ASSERT_EQ(system.GetIconIndices().size(), GraphicSystemImpl::IconCategoryCount);
    struct Case
    {
        int32_t category;
        bool drawn;
        uint16_t index;
    };
    // Category 11 hands back the caller's own index, 42, while 1 and 9 are drawn with index 0 from
    // the table. The other rows, -1 among them, must be refused rather than read past the table.
    const Case cases[] = {
        {11, true, 42}, {1, true, 0},   {9, true, 0},   {0, false, 0},
        {10, false, 0}, {12, false, 0}, {-1, false, 0}, {1000, false, 0},
    };
    for (const Case& c : cases)
    {
        uint16_t index = 0xFFFF;
        EXPECT_EQ(system.IconIndexOf(c.category, 42, index), c.drawn) << "category " << c.category;
        if (c.drawn)
        {
            EXPECT_EQ(index, c.index) << "category " << c.category;
        }
    }
}

TEST(GraphicSystemIcons, IconsGrowWithDistanceFromTheirMinimumWithoutALimit)
{
    GraphicSystemImpl system;
    EXPECT_FLOAT_EQ(system.IconSize(100.0f), 25.0f) << "near objects keep the minimum";
    // The size is the distance divided by 22.5, so 900 gives 40. A distance of 100 would give
    // about 4.4 and is raised to 25.
    EXPECT_FLOAT_EQ(system.IconSize(22.5f * 40.0f), 40.0f);
    EXPECT_FLOAT_EQ(system.IconSize(22.5f * 4000.0f), 4000.0f) << "no maximum by default";
}

// The objects made to draw the pictures of distant objects leave no trace in
// the ids the park's objects get, whether the atlas is built or loaded.
class GraphicSystemPicturesTest : public GraphicSystemFixture
{
};

TEST_F(GraphicSystemPicturesTest, BuildingObjectPicturesLeavesTheObjectIdsAsTheyWere)
{
    UseFixtureRecords();
    TempFolder user;
    SpriteRepository atlas(m_spRenderer, m_pkSystem.get(), user.Wide() + u"\\");
    // Both counts are read before the build, since temporary objects must neither use up ids nor
    // stay in the manager.
    const uint32_t ids = GameObjectManager::GetIdCounter();
    const size_t objects = GAMEOBJECTMANAGER().GetObjectCount();
    m_pkSystem->BuildBillboardPages(atlas);
    ASSERT_EQ(atlas.GetSetCount(), 1u) << "the object set; no indication sprites";
    EXPECT_EQ(atlas.GetSetType(0), 1);
    EXPECT_EQ(GameObjectManager::GetIdCounter(), ids) << "the lamp of \"deco\" was made";
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), objects);
}
