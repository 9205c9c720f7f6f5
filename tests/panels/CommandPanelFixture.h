#pragma once
// The fixture of the command panels: recording park fakes, the fake game
// orders and park objects made from lists of bool variables.

#include "FakeGameOrders.h"
#include "app/events/EventSystem.h"
#include "gui/LayoutTestSupport.h"
#include "objects/GameObjectManager.h"
#include "screens/ScreenServices.h"

#include <initializer_list>
#include <string>

namespace commandtest {

class CommandPanelTest : public guitest::LayoutTest
{
protected:
    FakeParkServices fakes;
    FakeGameOrders orders{fakes.log};

    void SetUp() override
    {
        LayoutTest::SetUp();
        SCREENSERVICES().Clear();
        EVENTSYSTEM().SetTimerInterval(0.02f);
    }
    void TearDown() override
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        SCREENSERVICES().Clear();
        LayoutTest::TearDown();
    }
    // A registered object whose listed bool variables are true.
    static GameObjectPtr MakeObject(uint32_t id, std::initializer_list<const char*> flags,
                                    const char16_t* folder = u"test",
                                    const char16_t* record = u"thing")
    {
        GameObjectPtr object(new GameObject(record, folder));
        object->id = id;
        for (const char* flag : flags)
        {
            object->AddVariable<bool>(flag, true);
        }
        EXPECT_TRUE(GAMEOBJECTMANAGER().AddObject(object));
        return object;
    }
};

} // namespace commandtest
