#include "objects/PlantSystem.h"
#include "core/SingletonRegistry.h"

#include <gtest/gtest.h>

namespace {
class CountedRenderer : public GrassRenderer
{
public:
    explicit CountedRenderer(int& deleted) : m_deleted(deleted) {}
    ~CountedRenderer() override { ++m_deleted; }
    bool Initialize(uint32_t) override { return true; }
    void Release() override {}
    bool ReapplyShaders() override { return true; }
    bool CellsChanged(int32_t, const std::set<int32_t>&) override { return true; }
    bool Update(NiCamera*, float) override { return true; }
    void Draw(NiCamera&, bool) override {}
    bool SetShadowGeneration(bool) override { return false; }
    void OnObjectAdded(GameObject&) override {}
    void OnObjectRemoved(GameObject&) override {}
    void SetAnimation(bool) override {}

private:
    int& m_deleted;
};
} // namespace

TEST(PlantSystem, RegistryDestructionDeletesTheGrassRendererOnce)
{
    int deleted = 0;
    PlantSystem& plants = PLANTSYSTEM();
    EXPECT_TRUE(plants.GetGrassOn());
    EXPECT_FALSE(plants.GetAlphaBlendedGrass());
    EXPECT_FALSE(plants.IsInitialized());
    plants.Initialize(std::make_unique<CountedRenderer>(deleted));
    EXPECT_TRUE(plants.IsInitialized());
    ASSERT_TRUE(SingletonRegistry::Instance().Contains(&plants));

    Singleton<PlantSystem>::Destroy();
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(Singleton<PlantSystem>::Exists());
    EXPECT_FALSE(SingletonRegistry::Instance().Contains(&plants));
}

TEST(PlantSystem, GrassOffKeepsNoRenderer)
{
    int deleted = 0;
    PlantSystem plants;
    plants.SetGrassOn(false);
    plants.Initialize(std::make_unique<CountedRenderer>(deleted));
    EXPECT_EQ(plants.GetGrassRenderer(), nullptr);
    EXPECT_EQ(deleted, 1);
    EXPECT_TRUE(plants.IsInitialized());
}
