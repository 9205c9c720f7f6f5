#pragma once
// The fixture of the status panels: the panel fixture with the fake game
// orders, the event system on 0.02 s ticks driven through its real timer,
// registered park objects with typed variables, and the status panels
// destroyed after each test.

#include "FakeGameOrders.h"
#include "PanelFixture.h"
#include "app/events/EventSystem.h"
#include "objects/GameObjectManager.h"
#include "panels/GuiAnimalListLink.h"
#include "panels/PanelServices.h"
#include "panels/menus/GuiNewsMenu.h"
#include "panels/status/GuiAnimalStatus.h"
#include "panels/status/GuiAnimalStatusCare.h"
#include "panels/status/GuiAnimalStatusFeat.h"
#include "panels/status/GuiAvatarStatus.h"
#include "panels/status/GuiAvatarStatusExperience.h"
#include "panels/status/GuiNeedStatus.h"

namespace paneltest {

class FakeAnimalList final : public GuiAnimalListLink
{
public:
    uint32_t selectedId = 0;
    int hides = 0;
    uint32_t GetSelectedAnimalId() const override { return selectedId; }
    void HideList() override { ++hides; }
};

class StatusPanelTest : public PanelTest
{
protected:
    FakeGameOrders orders{fakes.log};
    FakeAnimalList animalList;

    void SetUp() override
    {
        PanelTest::SetUp();
        PANELSERVICES().animalList = &animalList;
        EVENTSYSTEM().SetTimerInterval(0.02f);
        m_ticks = 0;
        m_start = EVENTSYSTEM().GetCurrentTime();
    }
    void TearDown() override
    {
        Singleton<GuiNewsMenu>::Destroy();
        Singleton<GuiNeedStatus>::Destroy();
        Singleton<GuiAvatarStatus>::Destroy();
        Singleton<GuiAvatarStatusExperience>::Destroy();
        Singleton<GuiAnimalStatus>::Destroy();
        Singleton<GuiAnimalStatusCare>::Destroy();
        Singleton<GuiAnimalStatusFeat>::Destroy();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        PANELSERVICES().Clear();
        PanelTest::TearDown();
    }
    // Runs the event system for that many timer ticks.
    void Tick(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            ++m_ticks;
            // A little past the tick, so that float rounding never drops one.
            EVENTSYSTEM().Update(m_start + 0.02f * static_cast<float>(m_ticks) + 0.001f);
        }
    }
    static GameObjectPtr MakeObject(uint32_t id, const char16_t* record = u"thing",
                                    const char16_t* folder = u"test")
    {
        GameObjectPtr object(new GameObject(record, folder));
        object->id = id;
        EXPECT_TRUE(GAMEOBJECTMANAGER().AddObject(object));
        return object;
    }

private:
    int m_ticks = 0;
    float m_start = 0.0f;
};

} // namespace paneltest
