/*
 * Loads the trade, build menu and park list screens from the game's shipped layouts and texts, so
 * that data lacking a widget, caption or icon fails here. SetUp adds the menu folder to the file
 * index and loads the English texts; the tests then work on the screen singletons, which TearDown
 * destroys. The geometry test fills each list with objects, measures its rows with the helpers
 * RowReadings, Inside and Overlap, and then scrolls it by call and by mouse.
 */
#include "TradeScreenFixture.h"

#include "app/events/EventSystem.h"

#include "core/StringConvert.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Slider.h"
#include "gui/widgets/Text.h"
#include "objects/Keywords.h"
#include "panels/menus/GuiFrontMenu.h"
#include "panels/objectlist/GuiObjectListEntry.h"
#include "platform/win32/FileSystem.h"
#include "platform/win32/Utf.h"
#include "screens/GameIcons.h"
#include "screens/ScreenSingleton.h"
#include "support/FakeParkServices.h"
#include "support/ShippedRecords.h"
#include "tradescreens/buildmenu/GuiBuildoptions.h"
#include "tradescreens/buildmenu/GuiBuildoptionsSub.h"
#include "tradescreens/buildmenu/GuiCustomize.h"
#include "tradescreens/parklists/GuiAnimalList.h"
#include "tradescreens/parklists/GuiFacilityList.h"
#include "tradescreens/parklists/GuiNewsList.h"
#include "tradescreens/parklists/GuiPlantList.h"
#include "tradescreens/parklists/GuiStaffList.h"
#include "tradescreens/parklists/GuiVisitorList.h"
#include "tradescreens/trade/GuiGoods.h"
#include "tradescreens/trade/GuiInventory.h"
#include "tradescreens/trade/GuiShop.h"
#include "tradescreens/trade/GuiShopOpen.h"
#include "tradescreens/trade/GuiUpgrades.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The game's own layers "inventory" and "shopping" and its texts.
class ShippedTradeScreensTest : public tradetest::TradeScreenTest
{
protected:
    void SetUp() override
    {
        TradeScreenTest::SetUp();
        // The folder has to be among the roots before Rebuild runs, or the index would not cover
        // the shipped layers.
        application.index.m_roots.push_back(ShippedWidePath("init/menu"));
        application.index.Rebuild();
        // A fatal failure here skips the test body, so no test runs on missing texts; TearDown
        // still runs.
        ASSERT_TRUE(LANGUAGE().Load(u"en", {ShippedWidePath("text")}, false));
    }
    // Destroys each screen whether or not the test made it, so Destroy must accept a singleton
    // that does not exist. A screen newly used by a test needs its own line here.
    void TearDown() override
    {
        Singleton<GuiInventory>::Destroy();
        Singleton<GuiShop>::Destroy();
        Singleton<GuiBuildoptionsSub>::Destroy();
        Singleton<GuiBuildoptions>::Destroy();
        Singleton<GuiShopOpen>::Destroy();
        Singleton<GuiAnimalList>::Destroy();
        Singleton<GuiFacilityList>::Destroy();
        Singleton<GuiPlantList>::Destroy();
        Singleton<GuiVisitorList>::Destroy();
        Singleton<GuiNewsList>::Destroy();
        Singleton<GuiStaffList>::Destroy();
        Singleton<GuiGoods>::Destroy();
        Singleton<GuiUpgrades>::Destroy();
        Singleton<GuiFrontMenu>::Destroy();
        Singleton<GuiCustomize>::Destroy();
        TradeScreenTest::TearDown();
    }

    FakeParkServices fakes;
};

TEST_F(ShippedTradeScreensTest, TheShippedLayersHoldEveryWidgetTheirScreensNeed)
{
    GuiInventory& inventory = ScreenSingleton<GuiInventory>();
    ASSERT_TRUE(inventory.LoadLayer(false));
    EXPECT_TRUE(inventory.IsInitialised());
    // The English words, not a text key, show that the layer and the language table work together
    // while nothing is selected.
    EXPECT_EQ(inventory.GetItemNameText()->GetText(), u"No item selected");
    ASSERT_TRUE(ScreenSingleton<GuiShop>().LoadLayer(false));
    EXPECT_TRUE(ScreenSingleton<GuiShop>().IsInitialised());
    ASSERT_TRUE(GUIBUILDOPTIONS().LoadLayer(false));
    ASSERT_TRUE(GUIBUILDOPTIONSSUB().LoadLayer(false));
    // Both build option layers are loaded by now, because choosing a category opens the first and
    // the column count is read from the second.
    GUIBUILDOPTIONS().SelectCategory(u"deco", false, false);
    EXPECT_TRUE(GUIBUILDOPTIONS().IsShown());
    EXPECT_EQ(GUIBUILDOPTIONSSUB().GetColumns(), 3);
    ASSERT_TRUE(GUICUSTOMIZE().LoadLayer(false));
    EXPECT_EQ(GUICUSTOMIZE().GetItemNameText()->GetText(), u"No item selected");
    // A load can return true and still have logged a layout problem, so the debug log is searched
    // as well.
    for (const std::string& entry : log.debugs)
    {
        EXPECT_EQ(entry.find("Gui problem"), std::string::npos) << entry;
        EXPECT_EQ(entry.find("dim in both directions"), std::string::npos) << entry;
    }
}

TEST_F(ShippedTradeScreensTest, TheShippedListLayersBuildEveryList)
{
    for (GuiAppContainer* list : std::initializer_list<GuiAppContainer*>{
             &GUIANIMALLIST(), &GUIFACILITYLIST(), &GUIPLANTLIST(), &GUIVISITORLIST(),
             &GUINEWSLIST(), &GUISTAFFLIST(), &GUIGOODS(), &GUIUPGRADES()})
    {
        SCOPED_TRACE(platform::Utf16ToUtf8(list->GetLayerName()));
        ASSERT_TRUE(list->LoadLayer(false));
        EXPECT_TRUE(list->IsInitialised());
    }
    // The row layer builds too: the visitor list's row for a visitor it scans.
    GAMEOBJECTMANAGER().AddCategoryFlag(VISITOR);
    GameObjectPtr visitor(new GameObject(u"guest", u"visitor"));
    visitor->id = 500;
    visitor->AddVariable<bool>("visitor", true);
    visitor->AddVariable<bool>("active", true);
    ASSERT_TRUE(GAMEOBJECTMANAGER().AddObject(visitor));
    // The rows come from this refresh, not from the load above, which ran before the visitor
    // existed.
    GUIVISITORLIST().Refresh();
    ASSERT_EQ(GUIVISITORLIST().GetRows().size(), 1u);
    EXPECT_TRUE(GUIVISITORLIST().GetRows().front()->IsInitialised());
    GAMEOBJECTMANAGER().AddCategoryFlag(STAFF);
    GameObjectPtr staff(new GameObject(u"gardener", u"staff"));
    staff->id = 501;
    staff->AddVariable<bool>("staff", true);
    staff->AddVariable<bool>("active", true);
    ASSERT_TRUE(GAMEOBJECTMANAGER().AddObject(staff));
    GUISTAFFLIST().Refresh();
    ASSERT_EQ(GUISTAFFLIST().GetRows().size(), 1u);
    EXPECT_TRUE(GUISTAFFLIST().GetRows().front()->IsInitialised());
    GAMEOBJECTMANAGER().ClearCategoryFlags();
}

} // namespace

namespace {

// The visible texts and value bars of a row, which must not cover one another.
std::vector<const gui::Component*> RowReadings(const GuiObjectListEntry& row)
{
    // Takes direct children only, and leaves out hidden ones and pictures, since a picture may
    // rightly lie behind a text.
    std::vector<const gui::Component*> readings;
    for (const gui::Component* child : row.GetChildren())
    {
        if (child->IsVisible() &&
            (dynamic_cast<const gui::Text*>(child) || dynamic_cast<const gui::LifeBar*>(child)))
        {
            readings.push_back(child);
        }
    }
    return readings;
}

// The comparisons are strict, so widgets that merely touch do not overlap: with a from 0 to 10 and
// b starting at 10, the test 10 < 10 is false.
bool Overlap(const gui::Component& a, const gui::Component& b)
{
    return a.GetPixelX() < b.GetPixelX() + b.GetPixelWidth() &&
           b.GetPixelX() < a.GetPixelX() + a.GetPixelWidth() &&
           a.GetPixelY() < b.GetPixelY() + b.GetPixelHeight() &&
           b.GetPixelY() < a.GetPixelY() + a.GetPixelHeight();
}

// Shared edges count as inside, so a widget exactly as large as its frame passes.
bool Inside(const gui::Component& inner, const gui::Component& outer)
{
    return inner.GetPixelX() >= outer.GetPixelX() && inner.GetPixelY() >= outer.GetPixelY() &&
           inner.GetPixelX() + inner.GetPixelWidth() <= outer.GetPixelX() + outer.GetPixelWidth() &&
           inner.GetPixelY() + inner.GetPixelHeight() <= outer.GetPixelY() + outer.GetPixelHeight();
}

} // namespace

TEST_F(ShippedTradeScreensTest, EveryParkListLaysItsRowsInsideItsFrameWithTheirTextsApart)
{
    struct ListCase
    {
        GuiObjectList* list;
        // The category the manager is told about; flags below must hold the matching bool, or the
        // object never reaches the list. Facilities go by "open".
        HashKey flag;
        std::u16string_view folder;
        std::u16string_view record;
        std::vector<const char*> flags;
        std::u16string_view caption;
    };
    const ListCase cases[] = {
        {&GUIVISITORLIST(), VISITOR, u"visitor", u"visitor01", {"visitor", "active"}, u"Guests"},
        {&GUISTAFFLIST(), STAFF, u"staff", u"gardener", {"staff", "active"}, u"Staff"},
        {&GUIFACILITYLIST(), OPEN, u"service", u"toilet", {"open", "active"}, u"Shops and rides"},
        {&GUIPLANTLIST(), PLANT, u"plant", u"oak", {"plant", "active"}, u"Plants"},
        {&GUIANIMALLIST(), ANIMAL, u"animal", u"goat", {"animal", "active"}, u"Animals"},
    };
    // Enough to overflow the frame: each row must be taller than a tenth of it, so twelve rows
    // need more than 1.2 frame heights.
    constexpr uint32_t kObjects = 12;
    // Runs on across the lists, so no id is used twice: the first list gets 600 to 611, the fifth
    // 648 to 659.
    uint32_t id = 600;
    for (const ListCase& list : cases)
    {
        SCOPED_TRACE(platform::Utf16ToUtf8(list.list->GetLayerName()));
        GAMEOBJECTMANAGER().AddCategoryFlag(list.flag);
        for (uint32_t i = 0; i < kObjects; ++i)
        {
            GameObjectPtr object(new GameObject(WString(list.record), WString(list.folder)));
            object->id = id++;
            for (const char* flag : list.flags)
            {
                object->AddVariable<bool>(flag, true);
            }
            // The staff's row shows a salary only when the member has one.
            object->AddVariable<int32_t>("salary", 500);
            ASSERT_TRUE(GAMEOBJECTMANAGER().AddObject(object));
        }
        ASSERT_TRUE(list.list->LoadLayer(false));
        list.list->Refresh();
        const auto* caption = dynamic_cast<const gui::Text*>(
            list.list->FindComponent(u"caption", gui::KindOf(gui::WidgetKind::Text), false, false));
        // The cast gives null both for a missing caption and for one of another type, so one check
        // covers both.
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->GetText(), list.caption);

        const gui::ScrollableContainer* frame = list.list->GetListContainer();
        // Fatal, because front and back on an empty row list would be undefined.
        ASSERT_EQ(list.list->GetRows().size(), kObjects);
        const GuiObjectListEntry* first = list.list->GetRows().front();
        // A row spans the list but for its margin, and a tenth of its height shows it.
        EXPECT_GT(first->GetPixelWidth(), frame->GetPixelWidth() * 9 / 10);
        EXPECT_GT(first->GetPixelHeight(), frame->GetPixelHeight() / 10);
        for (const GuiObjectListEntry* row : list.list->GetRows())
        {
            // Only the left and right edges are checked here, since rows further down may lie
            // below the frame until the list is scrolled.
            EXPECT_GE(row->GetPixelX(), frame->GetPixelX());
            EXPECT_LE(row->GetPixelX() + row->GetPixelWidth(),
                      frame->GetPixelX() + frame->GetPixelWidth());
            const std::vector<const gui::Component*> readings = RowReadings(*row);
            // Also keeps the loops below from passing on a row with nothing to compare.
            ASSERT_GE(readings.size(), 6u) << "the name, three texts and two bars";
            for (size_t a = 0; a < readings.size(); ++a)
            {
                const auto* text = dynamic_cast<const gui::Text*>(readings[a]);
                const std::string name = platform::Utf16ToUtf8(readings[a]->GetName());
                EXPECT_TRUE(Inside(*readings[a], *row)) << name;
                // Null for a value bar, which has no text to check.
                if (text)
                {
                    EXPECT_NE(text->GetText(), readings[a]->GetName()) << "a key shows in " << name;
                    EXPECT_FALSE(text->GetText().empty()) << name;
                }
                // Starting at a + 1 compares each pair once and never a widget with itself; six
                // readings make 15 pairs.
                for (size_t b = a + 1; b < readings.size(); ++b)
                {
                    EXPECT_FALSE(Overlap(*readings[a], *readings[b]))
                        << name << " and " << platform::Utf16ToUtf8(readings[b]->GetName());
                }
            }
        }
        // The rows below the frame are reached by the scroll bar.
        const GuiObjectListEntry* last = list.list->GetRows().back();
        // Proves that there is something to scroll; with the last row already in view, the checks
        // after the scroll would say nothing.
        ASSERT_GT(last->GetPixelY() + last->GetPixelHeight(),
                  frame->GetPixelY() + frame->GetPixelHeight());
        gui::ScrollableContainer* scrolled = list.list->GetListContainer();
        // The position is a fraction from 0 at the top to 1 at the end. Scrolling moves the rows
        // themselves, so the same row pointer now reports its new place.
        scrolled->SetScrollPosition(1.0f);
        EXPECT_LE(last->GetPixelY() + last->GetPixelHeight(),
                  frame->GetPixelY() + frame->GetPixelHeight());
        EXPECT_GE(last->GetPixelY(), frame->GetPixelY());
        // The pointer to the first row is used again below, so a refresh with an unchanged park
        // must keep the row objects alive.
        list.list->Refresh();
        EXPECT_FLOAT_EQ(scrolled->GetScrollPosition(), 1.0f) << "a refresh keeps the place";

        // A player scrolls by the wheel over the rows, the lower arrow and the thumb.
        scrolled->SetScrollPosition(0.0f);
        // The mouse steps below need the list on the screen, at once and without waiting for it to
        // appear.
        list.list->ShowImmediately();
        const gui::ScrollBar* bar = scrolled->GetVerticalScrollBar();
        ASSERT_NE(bar, nullptr);
        const auto centre = [](const gui::Component& widget, int32_t& x, int32_t& y) {
            x = widget.GetPixelX() + widget.GetPixelWidth() / 2;
            y = widget.GetPixelY() + widget.GetPixelHeight() / 2;
        };
        int32_t x = 0;
        int32_t y = 0;
        // Just below the first row's end: rows with gaps between them would let the wheel
        // fall through there.
        centre(*first, x, y);
        MoveMouse(x, first->GetPixelY() + first->GetPixelHeight() + 2);
        // A negative delta scrolls down, so the position must rise from 0.
        Post(evtMouseWheel, 0, -120);
        // Kept because the arrow has to move the list beyond what the wheel did, not just away
        // from the top.
        const float wheeled = scrolled->GetScrollPosition();
        EXPECT_GT(wheeled, 0.0f) << "the wheel";
        centre(*bar->GetBottomButton(), x, y);
        ClickAt(x, y);
        EXPECT_GT(scrolled->GetScrollPosition(), wheeled) << "the lower arrow";
        // Asked for only now, since the wheel and the arrow have already moved the thumb and the
        // press must land on it.
        centre(*bar->GetSlider()->GetThumb(), x, y);
        MoveMouse(x, y);
        PressLeft();
        // Drags by a whole frame height, so the position has to stop at exactly 1 rather than run
        // past the end.
        MoveMouse(x, y + frame->GetPixelHeight());
        ReleaseLeft();
        EXPECT_FLOAT_EQ(scrolled->GetScrollPosition(), 1.0f) << "the thumb dragged to the end";
        // The next list must count only its own twelve objects. The category flags pile up instead
        // and are cleared after the loop.
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
    GAMEOBJECTMANAGER().ClearCategoryFlags();
}

TEST_F(ShippedTradeScreensTest, EveryVisitorAndStaffRecordHasTheIconItsListRowsShow)
{
    application.castFolders = {WString(platform::FromHostPath(TOLVENAR_GAME_DATA "/cast"))};
    for (const char* folder : {"visitor", "staff"})
    {
        size_t records = 0;
        for (const auto& entry :
             std::filesystem::directory_iterator(ShippedPath(std::string("init/") + folder)))
        {
            const WString record = NarrowToWide(entry.path().stem().string());
            // The object is never registered, because the icon lookup works from the object passed
            // to it.
            const GameObject object(record, NarrowToWide(folder));
            WString path;
            GetObjectIconPath(path, object, object.folderName);
            // The expected form is folder, backslash, record, as in visitor\visitor01 for a record
            // file of that name.
            EXPECT_EQ(path, NarrowToWide(folder) + u"\\" + record);
            ++records;
        }
        // An empty folder would pass the loop without a single check, so a minimum count is
        // required.
        EXPECT_GE(records, 3u) << folder;
    }
}
