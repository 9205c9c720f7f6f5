#pragma once
// A layout fixture for the front-end screens: recording park fakes, a clean
// screen registry and screen singletons destroyed after each test.

#include "gui/LayoutTestSupport.h"
#include "screens/GameIcons.h"
#include "screens/GuiAppContainer.h"
#include "screens/GuiNotice.h"
#include "screens/ScreenServices.h"
#include "support/FakeParkServices.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace screentest {

// A screen of a later area in a ScreenServices slot: records its loads and hides.
class SlotScreen final : public GuiAppContainer
{
public:
    explicit SlotScreen(std::u16string_view layer) : GuiAppContainer(layer) {}
    bool Init() override { return initResult; }
    void Hide() override
    {
        ++hides;
        GuiAppContainer::Hide();
    }
    bool initResult = true;
    int hides = 0;
};

class SlotScreenTest : public guitest::LayoutTest
{
protected:
    FakeParkServices fakes;
    std::map<std::string, std::unique_ptr<SlotScreen>> slotScreens;
    std::vector<std::string> requested;

    void SetUp() override
    {
        LayoutTest::SetUp();
        SCREENSERVICES().Clear();
    }
    void TearDown() override
    {
        Singleton<GuiNotice>::Destroy();
        ReleaseGameIcons();
        slotScreens.clear();
        SCREENSERVICES().Clear();
        LayoutTest::TearDown();
    }
    // Fills the slot of the accessor with a recording screen on the layer.
    SlotScreen& InstallSlot(const std::string& accessor, std::u16string_view layer = u"")
    {
        auto& screen = slotScreens[accessor];
        screen = std::make_unique<SlotScreen>(layer);
        SlotScreen* raw = screen.get();
        SCREENSERVICES().screens[String(accessor)] = [this, accessor, raw] {
            requested.push_back(accessor);
            return raw;
        };
        return *raw;
    }
};

} // namespace screentest
