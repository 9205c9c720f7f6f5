/*
 * Runs the object editor window on a lion with two variables and checks when field text reaches
 * the object and when the object's values reach the rows. Choosing an object fills the window with
 * fields named after its variables. A commit writes a field's text, leaving a field writes edited
 * text only, and the timed reload goes the other way. Requests made while the window is hidden
 * wait for Show, so a test shows the window first or relies on that delay.
 */
#include "devtools/EditObject.h"
#include "app/events/EventSystem.h"
#include "devtools/EditorRows.h"
#include "gui/GuiTestSupport.h"
#include "gui/widgets/EditText.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/variables/HashKeyCache.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
class EditObjectTest : public guitest::GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        ASSERT_TRUE(Editor().Create());
        lion = GameObjectPtr(new GameObject(u"lion", u"animals"));
        lion->id = 1204;
        lion->AddVariable<int32_t>("legs", 4);
        lion->AddVariable<float>("speed", 2.5f);
        ASSERT_TRUE(GAMEOBJECTMANAGER().AddObject(lion));
    }
    // The window goes before the objects it may still be showing. The manager is global and is
    // emptied so that id 1204 is free for the next test.
    void TearDown() override
    {
        Singleton<gui::EditObject>::Destroy();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GuiTest::TearDown();
    }

    static gui::EditObject& Editor() { return gui::GUIEDITOBJECT(); }

    // Entries marked as removed may still be in the list and are passed over. The interval is
    // written just when a live entry is found; otherwise the caller's value stays.
    static size_t TimerRegistrations(uint32_t& interval)
    {
        const auto& callbacks = EVENTSYSTEM().GetCallbacks(evtTimer);
        size_t count = 0;
        for (const EventCallbackEntry& entry : callbacks)
        {
            if (entry.name == gui::EditObject::kTimerName && !entry.removed)
            {
                ++count;
                interval = entry.interval;
            }
        }
        return count;
    }

    // Gives a copy of the live value, read from the object and not from the window. Tests that
    // change the variable assign through GetVariable itself.
    int32_t Legs() const { return lion->GetVariable<int32_t>(HashKeyCache::LookupOrAdd("legs")); }

    GameObjectPtr lion;
};
} // namespace

TEST_F(EditObjectTest, TheTitleNamesTheObjectAndRequestsWhileHiddenWaitForShow)
{
    Editor().SetObjectById(1204);
    EXPECT_FALSE(Editor().HasObject());
    Editor().Show();
    EXPECT_EQ(Editor().GetTitleText(), u"animals/lion IID: 1204");
    ASSERT_EQ(Editor().GetFields().size(), 2u);
    EXPECT_EQ(Editor().GetFields()[0]->GetName(), u"legs");
    EXPECT_EQ(Editor().GetFields()[1]->GetText(), u"2.5");

    // An id that no object has empties the window; the lion shown before does not stay.
    Editor().SetObjectById(999);
    EXPECT_EQ(Editor().GetTitleText(), u"No object selected");
    EXPECT_TRUE(Editor().GetFields().empty());

    // Hidden: a clear after a set cancels it.
    Editor().HideImmediately();
    Editor().SetObjectById(1204);
    Editor().ClearObject();
    Editor().Show();
    EXPECT_FALSE(Editor().HasObject());
    EXPECT_EQ(Editor().GetTitleText(), u"No object selected");
}

TEST_F(EditObjectTest, ShowingTwiceRegistersTheTimedReloadOnce)
{
    EVENTSYSTEM().SetTimerInterval(0.02f);
    Editor().Show();
    Editor().Show();
    uint32_t interval = 0;
    EXPECT_EQ(TimerRegistrations(interval), 1u);
    EXPECT_EQ(interval, 25u);
    Editor().Hide();
    // One Hide undoes both Show calls, so the registration is not counted per call.
    EXPECT_EQ(TimerRegistrations(interval), 0u);
}

TEST_F(EditObjectTest, ReturnWritesAndLeavingAFieldWritesOnlyWhatTheUserChanged)
{
    Editor().Show();
    Editor().SetObjectById(1204);
    gui::EditText* legs = Editor().FindField(u"legs");
    ASSERT_NE(legs, nullptr);

    legs->SetText(u"6");
    Editor().OnFieldCommit(legs);
    EXPECT_EQ(Legs(), 6);
    // The first entry of the row map belongs to "legs" in these tests.
    EXPECT_TRUE(Editor().GetRowMap().begin()->second.Changed);

    // The game changes the value; activating and leaving the field, whose
    // text is now stale, leaves the live value alone.
    lion->GetVariable<int32_t>(HashKeyCache::LookupOrAdd("legs")) = 3;
    Editor().OnFieldActivate(legs);
    Editor().OnFieldDeactivate(legs);
    EXPECT_EQ(Legs(), 3);
    // Typed text is written when the field is left; Return writes even an unchanged text.
    legs->SetText(u"8");
    Editor().OnFieldDeactivate(legs);
    EXPECT_EQ(Legs(), 8);
    // The field still holds the 8 just written, so nothing is edited now. Leaving the field would
    // keep the 3, while a commit puts the 8 back.
    lion->GetVariable<int32_t>(HashKeyCache::LookupOrAdd("legs")) = 3;
    Editor().OnFieldCommit(legs);
    EXPECT_EQ(Legs(), 8);
}

TEST_F(EditObjectTest, TypedTextSurvivesTheTimedReload)
{
    Gui().SetGuiActive(true);
    Editor().Show();
    Editor().SetObjectById(1204);
    Editor().OnAutoRefreshOn();
    gui::EditText* legs = Editor().FindField(u"legs");
    Editor().OnFieldActivate(legs);
    legs->SetText(u"12");
    // Between the two digits, so a cursor that was kept can be told from one reset to the start or
    // the end.
    legs->SetCursor(1);
    lion->GetVariable<int32_t>(HashKeyCache::LookupOrAdd("legs")) = 5;

    Editor().OnTimer(EventData());
    // The reload may replace the field, so it is looked up again instead of using the earlier
    // pointer.
    gui::EditText* reloaded = Editor().FindField(u"legs");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->GetText(), u"12");
    EXPECT_EQ(reloaded->GetCursor(), 1);
    EXPECT_EQ(Editor().GetFocusedField(), reloaded);
    // The row takes the live 5 while the field keeps the typed 12, and the 12 has not been written
    // to the object.
    EXPECT_EQ(Editor().GetRowMap().begin()->second.Text, u"5");
    EXPECT_EQ(Legs(), 5);

    // Switched off, the reload leaves the rows alone.
    Editor().OnAutoRefreshOff();
    lion->GetVariable<int32_t>(HashKeyCache::LookupOrAdd("legs")) = 7;
    Editor().OnTimer(EventData());
    EXPECT_EQ(Editor().GetRowMap().begin()->second.Text, u"5");
}

TEST_F(EditObjectTest, ADirectObjectIsEditedAndKeptWhileHidden)
{
    // This object is never added to the manager and has no id set, so the window cannot find it by
    // id and has to hold on to the object itself.
    GameObjectPtr cell(new GameObject(u"cell", u"terrain"));
    cell->AddVariable<int32_t>("height", 1);
    Editor().SetObject(cell);
    Editor().Show();
    EXPECT_EQ(Editor().GetObjectId(), 0u);
    EXPECT_EQ(Editor().GetTitleText(), u"terrain/cell IID: 0");
    gui::EditText* height = Editor().FindField(u"height");
    ASSERT_NE(height, nullptr);
    height->SetText(u"9");
    Editor().OnFieldCommit(height);
    EXPECT_EQ(cell->GetVariable<int32_t>(HashKeyCache::LookupOrAdd("height")), 9);
    // A refresh that looked the object up again by id 0 would lose it; the unchanged title shows
    // that it is kept.
    Editor().OnRefresh();
    EXPECT_EQ(Editor().GetTitleText(), u"terrain/cell IID: 0");
}

TEST_F(EditObjectTest, LoadingShowsTheValuesJustReadSoASaveWritesThoseBack)
{
    Editor().Show();
    Editor().SetObjectById(1204);
    // The row was filled with 4. Should it keep that text after loading, a later save could write
    // the stale 4 over the 9.
    lion->GetVariable<int32_t>(HashKeyCache::LookupOrAdd("legs")) = 9;
    Editor().OnLoad();
    EXPECT_EQ(Editor().GetRowMap().begin()->second.Text, u"9");
}
