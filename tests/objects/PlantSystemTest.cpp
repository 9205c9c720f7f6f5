// The grass service: which renderer exists for the grass options, when the
// options remake it, objects handed on, and the missing factory.
#include "objects/world/PlantSystem.h"

#include "core/SingletonRegistry.h"
#include "objects/GameObject.h"
#include "support/CapturedLog.h"
#include "support/JournalledGrass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Also false when there is no renderer, since a dynamic_cast of null gives null. A test that
// expects false therefore checks for a renderer separately.
bool IsAlphaBlended(const PlantSystem& plants)
{
    const auto* grass = dynamic_cast<const JournalledGrass*>(plants.GetGrassRenderer());
    return grass && grass->alphaBlend;
}

class PlantSystemTest : public ::testing::Test
{
protected:
    PlantSystemTest() { m_kPlants.SetGrassFactory(&m_kFactory); }

    // Declared before the plant system and so destroyed after it: the factory pointer handed over
    // in the constructor stays valid for the system's whole life.
    JournalledGrassFactory m_kFactory;
    PlantSystem m_kPlants;
    CapturedLog m_kLog;
};

TEST_F(PlantSystemTest, InitializeMakesTheRendererOfTheGridsCells)
{
    EXPECT_TRUE(m_kPlants.Initialize());
    ASSERT_NE(m_kPlants.GetGrassRenderer(), nullptr);
    EXPECT_FALSE(IsAlphaBlended(m_kPlants));
    // A single entry, so one renderer was made, for 4096 cells.
    EXPECT_EQ(m_kFactory.journal.cellCounts, std::vector<uint32_t>{64u * 64u});
}

TEST_F(PlantSystemTest, OptionsBeforeInitializeOnlyStoreTheirValue)
{
    m_kPlants.SetGrassOn(false);
    // Enabling brings back the grass switched off one line earlier. Grass off alone would leave
    // Initialize without a renderer, as the next test shows.
    m_kPlants.SetEnabled(true);
    EXPECT_EQ(m_kFactory.journal.made, 0);
    EXPECT_TRUE(m_kPlants.Initialize());
    EXPECT_EQ(m_kFactory.journal.made, 1);
}

TEST_F(PlantSystemTest, AlphaBlendSwitchesGrassOnWithTheBlendedKind)
{
    m_kPlants.SetGrassOn(false);
    ASSERT_TRUE(m_kPlants.Initialize());
    // Having no renderer is a success when grass is off; Initialize fails only when a wanted one
    // cannot be made.
    EXPECT_EQ(m_kPlants.GetGrassRenderer(), nullptr);

    m_kPlants.SetAlphaBlend(true);
    EXPECT_TRUE(m_kPlants.GetGrassOn());
    EXPECT_TRUE(IsAlphaBlended(m_kPlants));

    m_kPlants.SetEnabled(false);
    EXPECT_EQ(m_kPlants.GetGrassRenderer(), nullptr);
    // The one deletion is that of the blended renderer, the first one made in this test.
    EXPECT_EQ(m_kFactory.journal.deleted, 1);
}

TEST_F(PlantSystemTest, AnUnchangedOptionRecreatesNothing)
{
    ASSERT_TRUE(m_kPlants.Initialize());
    const GrassRenderer* first = m_kPlants.GetGrassRenderer();
    m_kPlants.SetEnabled(true);
    m_kPlants.SetAlphaBlend(false);
    // An equal address alone proves little, as a new renderer could reuse freed memory, so the
    // counts are checked as well.
    EXPECT_EQ(m_kPlants.GetGrassRenderer(), first);
    EXPECT_EQ(m_kFactory.journal.made, 1);
    EXPECT_EQ(m_kFactory.journal.deleted, 0);
}

TEST_F(PlantSystemTest, ObjectsReachTheRendererOnlyWhileItExists)
{
    GameObjectPtr object = new GameObject(u"oak", u"plants");
    object->id = 7;
    // Added before a renderer exists, the object is dropped and not queued: the journal later
    // holds a single 7, from the second add.
    m_kPlants.AddObject(object);
    ASSERT_TRUE(m_kPlants.Initialize());
    m_kPlants.AddObject(object);
    m_kPlants.RemoveObject(object);
    EXPECT_EQ(m_kFactory.journal.added, std::vector<uint32_t>{7});
    EXPECT_EQ(m_kFactory.journal.removed, std::vector<uint32_t>{7});
}

TEST_F(PlantSystemTest, ARendererThatCannotBeMadeFailsInitialize)
{
    // A factory that refuses makes Initialize fail, while having no factory at all does not, as
    // the next test shows.
    m_kFactory.refuse = true;
    EXPECT_FALSE(m_kPlants.Initialize());
    EXPECT_FALSE(m_kPlants.IsInitialized());
}

TEST_F(PlantSystemTest, WithoutFactoryGrassIsLeftOutAndReportedOnce)
{
    PlantSystem plants;
    EXPECT_TRUE(plants.Initialize());
    // Asks for grass a second time, so that the count of 1 below shows the message is not
    // repeated.
    plants.SetAlphaBlend(true);
    EXPECT_EQ(plants.GetGrassRenderer(), nullptr);
    EXPECT_EQ(
        std::count(m_kLog.console.begin(), m_kLog.console.end(), "GrassFactory not available"), 1);
}

TEST(PlantSystemRegistry, RegistryDestructionDeletesTheGrassRendererOnce)
{
    // Must outlive the Destroy call below, because the journal is read after the renderer is gone.
    JournalledGrassFactory factory;
    PlantSystem& plants = PLANTSYSTEM();
    plants.SetGrassFactory(&factory);
    ASSERT_TRUE(plants.Initialize());
    ASSERT_TRUE(SingletonRegistry::Instance().Contains(&plants));

    Singleton<PlantSystem>::Destroy();
    EXPECT_EQ(factory.journal.deleted, 1);
    EXPECT_FALSE(Singleton<PlantSystem>::Exists());
    // The service no longer exists here; its address serves only as the key to look up.
    EXPECT_FALSE(SingletonRegistry::Instance().Contains(&plants));
}

} // namespace
