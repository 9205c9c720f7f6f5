/*
 * Exercises the shared object list through a minimal list and row type defined here. Objects
 * registered with the manager pass the list's filter if their listed variable is true; Refresh
 * turns them into rows, and selecting a row goes through the list's callbacks, which the fixture
 * list records as strings. The tests cover row reuse, cell geometry, sorting, the update timer,
 * closing and selection. The last part checks the sort comparison and the profit sum without any
 * rows.
 */
#include "FakeGameOrders.h"
#include "PanelFixture.h"

#include "app/events/EventSystem.h"
#include "gui/KeyCodes.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"
#include "panels/objectlist/GuiObjectList.h"
#include "panels/objectlist/GuiObjectListEntry.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenSingleton.h"

#include <cmath>
#include <limits>

namespace {

// The listentry row is the template for the cells: 280 by 40 pixels starting at 110, 110, with a
// step of 50 down to the next. The geometry test relies on these numbers.
constexpr char kFixtureListLayout[] =
    "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY|VecNumX|VecNumY|"
    "VecPixelOffsetX|VecPixelOffsetY\n"
    "Button|fixturelist|closelist||400|60|20|20||||\n"
    "ScrollableContainer|fixturelist|list||100|100|300|400||||\n"
    "Picture|fixturelist|scrollitem_top||400|100|10|10||||\n"
    "Picture|fixturelist|scrollitem_bottom||400|490|10|10||||\n"
    "Picture|fixturelist|scrollitem_back||400|110|10|380||||\n"
    "Picture|fixturelist|scrollitem_thumb||400|110|10|20||||\n"
    "Picture_Vector|list|listentry||110|110|280|40|1|2|0|50\n";

// Positions here are relative to the row, so the name starts 40 pixels right of whatever cell the
// row is given.
constexpr char kFixtureRowLayout[] =
    "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n"
    "Picture|fixturelistentry|infoback||0|0|280|40\n"
    "Text|fixturelistentry|name||40|5|200|20\n"
    "Picture|fixturelistentry|selecteditem||0|0|280|40\n";

// A row with just a selection marker. It leaves name text and hit button to the base class.
class FixtureListEntry final : public GuiObjectListEntry
{
public:
    explicit FixtureListEntry(GuiObjectList* list) : GuiObjectListEntry(u"fixturelistentry", list)
    {
    }
    int updates = 0;

protected:
    bool BuildEntryWidgets() override
    {
        // The marker starts hidden and is handed to the base class, which shows it on the selected
        // row and hides it again on deselection.
        auto* marker = FindWidget<gui::Picture>(this, u"selecteditem", gui::WidgetKind::Picture);
        marker->SetVisible(false);
        SetSelectionMarker(marker);
        return true;
    }
    void UpdateFromObject(const GameObjectPtr& /*object*/) override { ++updates; }
};

// Lists the objects whose "listed" is true.
class FixtureList final : public GuiObjectList
{
public:
    FixtureList() : GuiObjectList(u"fixturelist") {}
    std::vector<std::string> calls;

protected:
    bool BuildListWidgets() override { return true; }
    // An object without the variable gives a null pointer and is rejected like one whose value is
    // false. That is how a test takes an object out of the list without removing it.
    bool AcceptObject(const GameObjectPtr& object, const GameObjectPtr& /*selected*/) override
    {
        const bool* listed = object->FindVariableQuiet<bool>(HashKeyCache::LookupOrAdd("listed"));
        return listed && *listed;
    }
    GuiObjectListEntry* CreateEntry() override { return new FixtureListEntry(this); }
    // Records the focus flag along with the id, so tests can tell a user's press from a selection
    // that leaves the camera alone.
    void OnEntrySelected(GuiObjectListEntry* row, bool withoutFocus) override
    {
        calls.push_back("selected " + std::to_string(row->objectId) +
                        (withoutFocus ? " quietly" : " with focus"));
    }
    void OnEntryDeselected(GuiObjectListEntry* row) override
    {
        calls.push_back("deselected " + std::to_string(row->objectId));
    }
};

class GuiObjectListTest : public paneltest::PanelTest
{
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        // The object manager is shared by the whole process. Clearing it before and after each
        // test keeps foreign objects out of the rows.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        // Written before the list is loaded, so the layout is in place by the time the first row
        // is created.
        WriteLayout("fixturelistentry", kFixtureRowLayout);
        list = &Loaded(ScreenSingleton<FixtureList>(), kFixtureListLayout);
        ASSERT_TRUE(list->IsInitialised());
        // Without a sort key the rows follow arrival, which the refresh test depends on.
        list->SetSort(ObjectListSort::None, true);
    }
    void TearDown() override
    {
        // The list goes before the objects its rows refer to, and destroying the singleton gives
        // the next test a new list without rows or recorded calls.
        Singleton<FixtureList>::Destroy();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        PanelTest::TearDown();
    }
    // Adds the variable if the object lacks it and then assigns, so the same call serves for
    // creating a value and for changing it later.
    template <typename T> static void Set(GameObject& object, std::string_view name, const T& value)
    {
        const HashKey key = HashKeyCache::LookupOrAdd(name);
        if (!object.HasVariable<T>(key))
        {
            object.AddVariable<T>(name, value);
        }
        object.GetVariable<T>(key) = value;
    }
    // Registers a lion that passes the filter. Without a name the objectname variable is not added
    // at all, which differs from an empty name.
    static GameObjectPtr Listed(std::u16string_view name = u"")
    {
        GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"animals", u"lion", 0);
        Set<bool>(*object, "listed", true);
        if (!name.empty())
        {
            Set<WString>(*object, "objectname", WString(name));
        }
        return object;
    }
    // Gives the object ids in row order, so one comparison checks both content and order.
    std::vector<uint32_t> Ids() const
    {
        std::vector<uint32_t> ids;
        for (const GuiObjectListEntry* row : list->GetRows())
        {
            ids.push_back(row->objectId);
        }
        return ids;
    }
    // Entries flagged as removed can still be in the callback list and are skipped. The first live
    // entry with the name decides, and a different interval or level counts as not registered.
    static bool TimerRegistered(const String& name, uint32_t interval, uint16_t level)
    {
        for (const EventCallbackEntry& entry : EVENTSYSTEM().GetCallbacks(evtTimer))
        {
            if (entry.name == name && !entry.removed)
            {
                return entry.interval == interval && entry.level == level;
            }
        }
        return false;
    }

    // Shares the log of the other fakes, so camera orders given by the list can be read from
    // there.
    FakeGameOrders orders{fakes.log};
    // Not owned here. It points at the singleton that TearDown destroys.
    FixtureList* list = nullptr;
};

TEST_F(GuiObjectListTest, RefreshReusesRowsKeepsOrderAndSelection)
{
    const GameObjectPtr a = Listed(u"a");
    const GameObjectPtr b = Listed(u"b");
    const GameObjectPtr c = Listed(u"c");
    list->Refresh();
    ASSERT_EQ(Ids(), (std::vector<uint32_t>{a->id, b->id, c->id}));
    // A copy of the row pointers, taken to compare identities after later refreshes have
    // rearranged the list.
    const std::vector<GuiObjectListEntry*> before = list->GetRows();
    EXPECT_EQ(before[1]->GetNameText()->GetText(), u"b");
    list->SelectObject(c->id, false);
    ASSERT_EQ(list->GetSelectedRow(), before[2]);
    EXPECT_TRUE(before[2]->GetSelectionMarker()->IsVisible());

    // b leaves the filter, d arrives: b's row is reused for d, appended after the kept rows.
    Set<bool>(*b, "listed", false);
    const GameObjectPtr d = Listed(u"d");
    // With rows r0, r1, r2 for a, b, c, the kept rows move up to r0, r2 and the freed r1 is
    // appended for d.
    list->Refresh();
    EXPECT_EQ(Ids(), (std::vector<uint32_t>{a->id, c->id, d->id}));
    EXPECT_EQ(list->GetRows()[2], before[1]) << "the left row serves the new object";
    EXPECT_EQ(list->GetRows()[2]->GetNameText()->GetText(), u"d");
    EXPECT_EQ(list->GetSelectedRow(), before[2]) << "the selection survives";

    // The selected object vanishes: the selection goes silently.
    GAMEOBJECTMANAGER().RemoveObject(c->id);
    // The row of c held the selection. It must be cleared with the object, or the list would go on
    // pointing at a row that no longer shows c.
    list->Refresh();
    EXPECT_EQ(Ids(), (std::vector<uint32_t>{a->id, d->id}));
    EXPECT_EQ(list->GetSelectedRow(), nullptr);
}

TEST_F(GuiObjectListTest, RowsTakeTheTemplateCellsAndKeepTheirWidgetsInPlace)
{
    Listed(u"first");
    Listed(u"second");
    list->Refresh();
    ASSERT_EQ(list->GetRows().size(), 2u);
    const gui::ScrollableContainer* table = list->GetListContainer();
    for (size_t i = 0; i < 2; ++i)
    {
        const GuiObjectListEntry* row = list->GetRows()[i];
        SCOPED_TRACE(i);
        // The table's horizontal scroll shifts the cell, so it is taken off the template's 110.
        EXPECT_EQ(row->GetPixelX(), 110 - table->GetScrollX());
        // Measured from the first row, so vertical scrolling cancels out and the offsets are 0 and
        // 50.
        EXPECT_EQ(row->GetPixelY() - list->GetRows()[0]->GetPixelY(), 50 * int(i));
        EXPECT_EQ(row->GetPixelWidth(), 280);
        EXPECT_EQ(row->GetPixelHeight(), 40);
        // Widgets must move along with their row: the name keeps its 40 pixel inset and its width
        // of 200 in both cells.
        EXPECT_EQ(row->GetNameText()->GetPixelX(), row->GetPixelX() + 40);
        EXPECT_EQ(row->GetNameText()->GetPixelWidth(), 200);
        EXPECT_EQ(row->GetHitButton()->GetPixelWidth(), 280);
    }
}

TEST_F(GuiObjectListTest, SortingIsStableAndPerList)
{
    const GameObjectPtr low = Listed(u"x");
    const GameObjectPtr high = Listed(u"y");
    const GameObjectPtr none = Listed(u"z");
    const GameObjectPtr nan = Listed(u"w");
    const GameObjectPtr low2 = Listed(u"v");
    // The object called none gets no satisfaction at all, while nan has one that compares with
    // nothing. The two 0.2 values test stability.
    Set<float>(*low, "satisfaction", 0.2f);
    Set<float>(*high, "satisfaction", 0.9f);
    Set<float>(*nan, "satisfaction", std::numeric_limits<float>::quiet_NaN());
    Set<float>(*low2, "satisfaction", 0.2f);

    list->SetSort(ObjectListSort::Satisfaction, true);
    EXPECT_EQ(Ids(), (std::vector<uint32_t>{low->id, low2->id, high->id, none->id, nan->id}));
    // Descending is not the ascending order read backwards: 0.9 comes first, but low still
    // precedes low2, and none and nan stay at the end.
    list->SetSort(ObjectListSort::Satisfaction, false);
    EXPECT_EQ(Ids(), (std::vector<uint32_t>{high->id, low->id, low2->id, none->id, nan->id}))
        << "equal keys keep their order; missing and NaN values stay last";
    // By name the order is v, w, x, y, z, which is low2, nan, low, high, none. Objects without a
    // usable satisfaction take their normal place here.
    list->SetSort(ObjectListSort::Name, true);
    EXPECT_EQ(Ids(), (std::vector<uint32_t>{low2->id, nan->id, low->id, high->id, none->id}));

    // A second list, created after the first was set to ascending, must start with its own
    // default.
    FixtureList other;
    EXPECT_TRUE(list->IsAscending());
    EXPECT_FALSE(other.IsAscending()) << "each list keeps its own direction";
}

TEST_F(GuiObjectListTest, ShownListUpdatesOnItsTimerUntilHidden)
{
    // With a timer step of 0.02, the list's interval of 50 ticks adds up to 1.0.
    EVENTSYSTEM().SetTimerInterval(0.02f);
    list->Show();
    const String callback = "fixturelist::UpdateValues";
    EXPECT_EQ(list->GetCallbackName(), callback);
    EXPECT_TRUE(TimerRegistered(callback, 50, 1));

    const GameObjectPtr arrived = Listed(u"late");
    // The object arrived after Show, so it is missing until the timer fires.
    EXPECT_TRUE(list->GetRows().empty());
    Ticks(50);
    ASSERT_EQ(Ids(), (std::vector<uint32_t>{arrived->id}));

    list->Hide();
    EXPECT_FALSE(TimerRegistered(callback, 50, 1));
    Listed(u"later");
    // Called by hand to bypass the timer. The list itself must refuse while hidden, so the second
    // object gets no row.
    list->UpdateValues();
    EXPECT_EQ(list->GetRows().size(), 1u) << "a hidden list does not update";
}

TEST_F(GuiObjectListTest, TheCloseButtonClosesTheListThroughItsHide)
{
    EVENTSYSTEM().SetTimerInterval(0.02f);
    list->Show();
    ASSERT_TRUE(TimerRegistered(list->GetCallbackName(), 50, 1));
    // Hiding the widget alone would leave the timer running. The click has to take the list's own
    // path, which also removes the callback.
    Click(FindWidget<gui::Button>(list, u"closelist", gui::WidgetKind::Button));
    EXPECT_FALSE(list->IsShown());
    EXPECT_FALSE(TimerRegistered(list->GetCallbackName(), 50, 1))
        << "the list's own hide ends its updates";
}

TEST_F(GuiObjectListTest, EscapeClosesAndRowsSelectOnPress)
{
    const GameObjectPtr a = Listed(u"a");
    const GameObjectPtr b = Listed(u"b");
    list->Show();
    GuiObjectListEntry* row = list->GetRows()[1];
    // The press event is enough for a selection; no release or click follows.
    row->GetHitButton()->FireEvent(gui::EventOf(gui::GuiEvent::Press));
    EXPECT_EQ(list->GetSelectedRow(), row);
    EXPECT_EQ(fakes.log.Starting("FollowObjectWithCamera"),
              std::vector<std::string>{"FollowObjectWithCamera " + std::to_string(b->id)});
    list->GetRows()[0]->GetHitButton()->FireEvent(gui::EventOf(gui::GuiEvent::Press));
    // The old row is deselected before the new one is selected, so a handler does not see two
    // selected rows at once.
    EXPECT_EQ(list->calls,
              (std::vector<std::string>{"selected " + std::to_string(b->id) + " with focus",
                                        "deselected " + std::to_string(b->id),
                                        "selected " + std::to_string(a->id) + " with focus"}));
    EXPECT_FALSE(row->GetSelectionMarker()->IsVisible());

    // Checks that the button accepts the key, and then closes through a click on that same button.
    EXPECT_TRUE(list->GetCloseButton()->IsAcceptedKey(gui::kKeyEscape));
    Click(list->GetCloseButton());
    EXPECT_FALSE(list->IsShown());
}

// Compares bare keys, so it needs neither the fixture nor any objects.
TEST(ObjectListSortTest, MissingAndNaNKeysSortLastInAStrictWeakOrder)
{
    ObjectListSortKey one;
    one.present = true;
    one.real = 1.0;
    ObjectListSortKey two = one;
    two.real = 2.0;
    // A default key counts as not present, which stands for an object without the variable.
    const ObjectListSortKey missing;
    for (const bool ascending : {true, false})
    {
        SCOPED_TRACE(ascending);
        EXPECT_EQ(ObjectListSortsBefore(one, two, ascending), ascending);
        EXPECT_EQ(ObjectListSortsBefore(two, one, ascending), !ascending);
        // A present key wins in both directions. Swapping the arguments for descending order would
        // put missing values first.
        EXPECT_TRUE(ObjectListSortsBefore(one, missing, ascending));
        EXPECT_FALSE(ObjectListSortsBefore(missing, one, ascending));
        // Two equal or two missing keys must not precede each other. A standard sort requires this
        // and has undefined behaviour without it.
        EXPECT_FALSE(ObjectListSortsBefore(missing, missing, ascending));
        EXPECT_FALSE(ObjectListSortsBefore(one, one, ascending));
    }
}

TEST_F(GuiObjectListTest, ProfitUsesTheFullTotals)
{
    const GameObjectPtr month = Listed();
    // With no totals on the object, the plain income is the profit.
    Set<int32_t>(*month, "income", 250);
    EXPECT_EQ(ObjectListProfit(*month), 250);

    const GameObjectPtr totals = Listed();
    // This income of 5 must be ignored once totals exist; the expected value is the difference of
    // the two totals alone.
    Set<int32_t>(*totals, "income", 5);
    // The low 32 bits of this number are all zero, so a sum cut to 32 bits would come out as -400.
    Set<int64_t>(*totals, "incometotal", int64_t{1} << 40);
    Set<int64_t>(*totals, "maintenancetotal", 400);
    EXPECT_EQ(ObjectListProfit(*totals), (int64_t{1} << 40) - 400) << "the totals' high bits count";

    // The minimum minus 1 does not fit. It has to wrap to the maximum, which plain signed
    // subtraction in C++ does not guarantee.
    Set<int64_t>(*totals, "incometotal", std::numeric_limits<int64_t>::min());
    Set<int64_t>(*totals, "maintenancetotal", 1);
    EXPECT_EQ(ObjectListProfit(*totals), std::numeric_limits<int64_t>::max()) << "wraps, no UB";
}

} // namespace
