/*
 * Covers the plant list and the visitor list, which share a base fixture and differ in what their
 * buttons do to the listed objects. Each test makes flagged objects, refreshes the list, selects
 * by object id and clicks, then compares the remaining ids and the objects still known to the
 * manager. An object needs its type flag and "active" to be listed. Both fixtures write the
 * layouts before loading, and destroy their list singleton before the base fixture is torn down.
 */
#include "ObjectListFixture.h"

#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Text.h"
#include "tradescreens/parklists/GuiPlantList.h"
#include "tradescreens/parklists/GuiVisitorList.h"
#include "tradescreens/parklists/GuiVisitorListEntry.h"

namespace {

using objectlisttest::ListLayout;
using objectlisttest::RowLayout;

class GuiPlantListTest : public objectlisttest::ObjectListTest
{
protected:
    void SetUp() override
    {
        ObjectListTest::SetUp();
        WriteLayout("plantlist", ListLayout("plantlist", {"sell", "sellallselected"},
                                            {"sort_alphabetical", "sort_status", "sort_value",
                                             "sort_attractiveness", "selected"}));
        WriteLayout("plantlistentry",
                    RowLayout("plantlistentry", {"satisfaction", "saleprice", "salepricevalue"},
                              {"selecteditem", "attractivenesslevelback", "satisfactionbargreen",
                               "satisfactionbarred", "attractivenesslevel_full",
                               "attractivenesslevel_empty"}));
        list = &Loaded(GUIPLANTLIST());
        // With no sort order the rows keep the order in which the tests make their objects, and
        // the id comparisons rely on that.
        list->SetSort(ObjectListSort::None, true);
    }
    void TearDown() override
    {
        Singleton<GuiPlantList>::Destroy();
        ObjectListTest::TearDown();
    }
    // Makes a plant that the list will show. With null the "kind" variable is left out altogether,
    // which is not the same as an empty kind. All plants use the record "oak", so kind is what
    // sets them apart.
    GameObjectPtr Plant(const char* kind)
    {
        GameObjectPtr plant = Make(u"plants", u"oak", {"plant", "active"});
        if (kind)
        {
            plant->AddVariable<String>("kind", String(kind));
        }
        return plant;
    }

    GuiPlantList* list = nullptr;
};

TEST_F(GuiPlantListTest, SellAllTakesTheListedPlantsOfTheKind)
{
    const GameObjectPtr oak = Plant("tree");
    const GameObjectPtr pine = Plant("tree");
    const GameObjectPtr rose = Plant("flower");
    const GameObjectPtr plain = Plant(nullptr);
    Make(u"plants", u"oak", {"plant"})->AddVariable<String>("kind", String("tree")); // inactive
    list->Refresh();
    // Five plants exist, but the inactive tree gets no row.
    EXPECT_EQ(Ids(*list).size(), 4u);
    EXPECT_FALSE(list->GetSellAllButton()->IsEnabled());
    // Set before the first click, so that the fake GUI manager answers yes when a sale asks for
    // confirmation.
    fakes.gui.answer = GuiManager::kYes;

    // The button works from the kind of the selected plant, so it stays disabled until something
    // is selected.
    list->SelectObject(plain->id, false);
    Click(list->GetSellAllButton());
    EXPECT_EQ(Ids(*list), (std::vector<uint32_t>{oak->id, pine->id, rose->id}))
        << "without a kind only the selected plant goes";

    // Oak and pine share the kind "tree", so both go. The rose is of another kind and keeps its
    // row.
    list->SelectObject(oak->id, false);
    Click(list->GetSellAllButton());
    EXPECT_EQ(Ids(*list), (std::vector<uint32_t>{rose->id}));
    // The two left are the rose and the inactive tree, which has the right kind but no row.
    EXPECT_EQ(GAMEOBJECTMANAGER().ObjectsWithFlag(PLANT).size(), 2u) << "the unlisted one stays";
    // The rose is still listed, yet the selection does not move to it. The visitor list behaves
    // differently after sending one visitor home.
    EXPECT_EQ(list->GetSelectedRow(), nullptr);
    EXPECT_FALSE(list->GetSellButton()->IsEnabled());
}

class GuiVisitorListTest : public objectlisttest::ObjectListTest
{
protected:
    void SetUp() override
    {
        ObjectListTest::SetUp();
        WriteLayout("visitorlist", ListLayout("visitorlist", {"sendhome", "sendhomeallselected"},
                                              {"sort_alphabetical", "sort_status"}));
        WriteLayout("visitorlistentry",
                    RowLayout("visitorlistentry", {"satisfaction", "credits", "creditsvalue"},
                              {"selecteditem", "attractivenesslevelback", "satisfactionbargreen",
                               "satisfactionbarred", "attractivenesslevel_full",
                               "attractivenesslevel_empty"}));
        list = &Loaded(GUIVISITORLIST());
        list->SetSort(ObjectListSort::None, true);
    }
    void TearDown() override
    {
        Singleton<GuiVisitorList>::Destroy();
        ObjectListTest::TearDown();
    }
    GameObjectPtr Visitor() { return Make(u"visitor", u"guest", {"visitor", "active"}); }
    // Fails loudly instead of reading a wrong row: at() throws for an index past the end, and the
    // cast to a reference throws when the row is of another type.
    const GuiVisitorListEntry& Row(size_t i) const
    {
        return dynamic_cast<const GuiVisitorListEntry&>(*list->GetRows().at(i));
    }

    GuiVisitorList* list = nullptr;
};

TEST_F(GuiVisitorListTest, SendingHomeSelectsTheNextVisitorAndAllMeansAll)
{
    const GameObjectPtr first = Visitor();
    const GameObjectPtr second = Visitor();
    // Without "active" this visitor gets no row, which makes it the test for whether sending all
    // home goes by the list or by the manager.
    const GameObjectPtr idle = Make(u"visitor", u"guest", {"visitor"});
    list->Refresh();
    EXPECT_EQ(Ids(*list), (std::vector<uint32_t>{first->id, second->id}));
    EXPECT_FALSE(list->GetSendHomeButton()->IsEnabled());
    // Sending all home needs no selection, unlike the sell-all button of the plant list.
    EXPECT_TRUE(list->GetSendAllHomeButton()->IsEnabled());

    list->SelectObject(first->id, false);
    fakes.gui.answer = GuiManager::kYes;
    Click(list->GetSendHomeButton());
    EXPECT_EQ(Ids(*list), (std::vector<uint32_t>{second->id}));
    ASSERT_NE(list->GetSelectedRow(), nullptr);
    EXPECT_EQ(list->GetSelectedId(), second->id);
    // The log may hold earlier camera orders, so the last one is compared: the camera moves on to
    // the newly selected visitor.
    EXPECT_EQ(fakes.log.Starting("FollowObjectWithCamera").back(),
              "FollowObjectWithCamera " + std::to_string(second->id));

    Click(list->GetSendAllHomeButton());
    // Asks the manager and not the list, since the idle visitor could not be seen in the rows
    // anyway.
    EXPECT_TRUE(GAMEOBJECTMANAGER().ObjectsWithFlag(VISITOR).empty())
        << "the idle visitor goes too";
    EXPECT_FALSE(GAMEOBJECTMANAGER().FindObject(idle->id));
}

TEST_F(GuiVisitorListTest, RowsShowLevelSatisfactionAndCredits)
{
    const GameObjectPtr plain = Visitor();
    const GameObjectPtr rich = Visitor();
    // Five levels fill the bar, so level 3 gives 3 / 5 = 0.6. The plain visitor has none of the
    // three variables and gets the defaults: level 1 with 0.2, full satisfaction and 0 credits.
    rich->AddVariable<uint32_t>("attractivenesslevel", 3);
    rich->AddVariable<int32_t>("money", 1250);
    // A low value, so that the hidden frame checked at the end isn't just the result of a
    // satisfied visitor.
    rich->AddVariable<float>("satisfaction", 0.2f);
    list->Refresh();
    EXPECT_FLOAT_EQ(Row(0).GetLevelBar()->GetFillRatio(), 0.2f) << "level 1 without one";
    EXPECT_FLOAT_EQ(Row(0).GetSatisfactionBar()->GetFillRatio(), 1.0f);
    EXPECT_EQ(Row(0).GetCreditsText()->GetText(), u"0");
    EXPECT_FLOAT_EQ(Row(1).GetLevelBar()->GetFillRatio(), 0.6f);
    EXPECT_EQ(Row(1).GetCreditsText()->GetText(), u"1250");
    EXPECT_FALSE(Row(1).GetSatisfactionBar()->GetFrame()->IsVisible()) << "visitors never warn";
}

TEST_F(GuiVisitorListTest, APressOnTheChosenRowStillReachesItsHitButton)
{
    const GameObjectPtr first = Visitor();
    // The second visitor keeps the list from having one row alone; its pointer isn't needed.
    Visitor();
    list->Refresh();
    list->SelectObject(first->id, false);
    GuiObjectListEntry* row = list->GetSelectedRow();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->GetSelectionMarker()->IsVisible());
    const gui::Button* hit = row->GetHitButton();
    // The shipped rows lay the marker over the whole row, as the hit button.
    row->GetSelectionMarker()->SetPixelRect(hit->GetPixelX(), hit->GetPixelY(),
                                            hit->GetPixelWidth(), hit->GetPixelHeight(), true);
    // With both rectangles equal, the centre of the hit button lies inside the marker too. The
    // marker is visible and hit, so its not taking presses is what lets the button through if it
    // comes first.
    const int32_t x = hit->GetPixelX() + hit->GetPixelWidth() / 2;
    const int32_t y = hit->GetPixelY() + hit->GetPixelHeight() / 2;
    // The row hands a press to its first child, front first, that is shown, takes presses
    // and lies under the pointer.
    gui::Component* taker = nullptr;
    // Stops at the first match, because a later child gets no press once an earlier one has taken
    // it. If no child qualifies, the pointer stays null and the comparison fails.
    for (gui::Component* child : row->GetChildren())
    {
        if (child->IsVisible() && child->IsClickable() && child->HitTest(x, y))
        {
            taker = child;
            break;
        }
    }
    EXPECT_EQ(taker, hit) << "the marker lies over the row without taking its presses";
}

} // namespace
