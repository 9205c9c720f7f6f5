/*
 * Builds layout tables as plain strings and registers flagged game objects, so that a park list
 * can be loaded, filled and clicked without the game's own data. A test writes the list and row
 * layers, passes the list to Loaded, adds objects through Make and reads the result back with Ids.
 * Toggle and Click fire widget events directly. The park fakes and the game orders write to the
 * same log, so a test can read the answers to a click there in the order they came.
 */
#pragma once
// The park lists' fixture: layouts written from the widget names each list
// and row looks for, park objects with chosen flags under their category
// indexes, recording park fakes and game orders, and a 50-tick second.

#include "TradeScreenFixture.h"

#include "app/events/EventSystem.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Radiobutton.h"
#include "objects/Keywords.h"
#include "panels/FakeGameOrders.h"
#include "panels/menus/GuiFrontMenu.h"
#include "panels/objectlist/GuiObjectList.h"
#include "panels/objectlist/GuiObjectListEntry.h"
#include "support/FakeParkServices.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace objectlisttest {

// The list layer: the shared widgets, the buttons and the radio pairs "<name>_off"/"_on".
inline std::string ListLayout(const std::string& layer, const std::vector<const char*>& buttons,
                              const std::vector<const char*>& radios)
{
    std::string table = "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY|"
                        "VecNumX|VecNumY|VecPixelOffsetX|VecPixelOffsetY\n";
    // A row fills eight of the twelve columns; the four closing bars leave the vector columns
    // empty, so each row matches the header.
    const auto add = [&](const std::string& type, const std::string& name, int x, int y, int w,
                         int h) {
        table += type + "|" + layer + "|" + name + "||" + std::to_string(x) + "|" +
                 std::to_string(y) + "|" + std::to_string(w) + "|" + std::to_string(h) + "||||\n";
    };
    add("Button", "closelist", 400, 60, 20, 20);
    add("ScrollableContainer", "list", 100, 100, 300, 400);
    add("Picture", "scrollitem_top", 400, 100, 10, 10);
    add("Picture", "scrollitem_bottom", 400, 490, 10, 10);
    add("Picture", "scrollitem_back", 400, 110, 10, 380);
    add("Picture", "scrollitem_thumb", 400, 110, 10, 20);
    // The parent is the container "list", not the layer. One column of two entries with a vertical
    // offset of 50 leaves a 10 pixel gap between entries 40 high.
    table += "Picture_Vector|list|listentry||110|110|280|40|1|2|0|50\n";
    int x = 500;
    for (const char* button : buttons)
    {
        add("Button", button, x, 600, 40, 20);
        x += 50;
    }
    int y = 20;
    for (const char* radio : radios)
    {
        // Both halves of a pair lie on the same pixels. The step of 30 keeps pairs of height 20
        // apart: 20, 50, 80.
        add("Button", std::string(radio) + "_off", 500, y, 40, 20);
        add("Button", std::string(radio) + "_on", 500, y, 40, 20);
        y += 30;
    }
    return table;
}

// The row layer: the shared widgets and the row's own texts ("Text") and pictures.
inline std::string RowLayout(const std::string& layer, std::initializer_list<const char*> texts,
                             std::initializer_list<const char*> pictures)
{
    std::string table = "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n";
    table += "Picture|" + layer + "|infoback||0|0|280|40\n";
    table += "Text|" + layer + "|name||40|5|100|20\n";
    int x = 150;
    for (const char* text : texts)
    {
        table += "Text|" + layer + "|" + text + "||" + std::to_string(x) + "|5|40|15\n";
        // Texts are 40 wide but step by 10, so neighbours overlap, 150 to 190 and 160 to 200. The
        // layer serves tests of content, not of geometry.
        x += 10;
    }
    for (const char* picture : pictures)
    {
        table += "Picture|" + layer + "|" + picture + "||150|20|100|10\n";
    }
    return table;
}

class ObjectListTest : public tradetest::TradeScreenTest
{
protected:
    FakeParkServices fakes;
    FakeGameOrders orders{fakes.log};
    uint32_t nextId = 100;

    void SetUp() override
    {
        TradeScreenTest::SetUp();
        // STAFF is not among these flags; a test that needs staff adds it itself.
        for (const HashKey flag : {ANIMAL, PLANT, VISITOR, OPEN})
        {
            GAMEOBJECTMANAGER().AddCategoryFlag(flag);
        }
        EVENTSYSTEM().SetTimerInterval(0.02f);
    }
    void TearDown() override
    {
        Singleton<GuiFrontMenu>::Destroy();
        // Objects and flags leave the manager before the base fixture is torn down, so the next
        // test's lists do not count them.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GAMEOBJECTMANAGER().ClearCategoryFlags();
        TradeScreenTest::TearDown();
    }
    // A registered object of the folder with the bools set true.
    GameObjectPtr Make(std::u16string_view folder, std::u16string_view record,
                       std::initializer_list<const char*> flags)
    {
        GameObjectPtr object(new GameObject(WString(record), WString(folder)));
        object->id = nextId++;
        for (const char* flag : flags)
        {
            object->AddVariable<bool>(flag, true);
        }
        // The id and flags are set first, so the manager receives a finished object. EXPECT is
        // used because ASSERT needs a function that returns void.
        EXPECT_TRUE(GAMEOBJECTMANAGER().AddObject(object));
        return object;
    }
    template <typename List> List& Loaded(List& list)
    {
        EXPECT_TRUE(list.LoadLayer(false));
        EXPECT_TRUE(list.IsInitialised());
        return list;
    }
    // Keeps the order of the rows, so a comparison checks the sorting as well as which objects are
    // listed.
    static std::vector<uint32_t> Ids(const GuiObjectList& list)
    {
        std::vector<uint32_t> ids;
        for (const GuiObjectListEntry* row : list.GetRows())
        {
            ids.push_back(row->objectId);
        }
        return ids;
    }
    // Switches the radio button and lets it report the change as a click would.
    static void Toggle(gui::Radiobutton* button)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(button, nullptr);
        // The state changes before the event fires, so a handler that asks the button sees the new
        // value.
        button->SetSelected(!button->IsSelected());
        button->FireEvent(gui::EventOf(gui::GuiEvent::RadioSelectionChanged));
    }
    static void Click(gui::Component* button)
    {
        ASSERT_NE(button, nullptr);
        button->FireEvent(gui::EventOf(gui::GuiEvent::ButtonClicked));
    }
    std::vector<std::string> Boxes() const
    {
        return fakes.log.Starting("GuiManager::ShowMessageBox");
    }
};

} // namespace objectlisttest
