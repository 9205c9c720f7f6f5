/*
 * Drives the animal list through its buttons and selection calls and checks which rows it lists,
 * in what order, what it sells and what a row displays. The fixture writes the list's layouts,
 * loads the list singleton and keeps a pointer to it, and Animal makes park objects whose
 * variables decide how they are filtered. Changes to objects become visible after Refresh, so
 * tests create and alter animals first and refresh before they read rows. Orders and message boxes
 * are replaced by fakes, which a test sets beforehand and reads back through their log.
 */
#include "ObjectListFixture.h"

#include "ai/codes/NeedCodes.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Text.h"
#include "tradescreens/PanelSelectionHooks.h"
#include "tradescreens/parklists/GuiAnimalList.h"
#include "tradescreens/parklists/GuiFacilityList.h"
#include "tradescreens/parklists/SaleListEntry.h"

namespace {

using objectlisttest::ListLayout;
using objectlisttest::RowLayout;

class GuiAnimalListTest : public objectlisttest::ObjectListTest
{
protected:
    void SetUp() override
    {
        ObjectListTest::SetUp();
        NeedCodes::Build();
        // Both layouts, the list's own and that of its rows, must be written before Loaded runs at
        // the end of the set-up.
        WriteLayout("animallist",
                    ListLayout("animallist", {"rename", "sell", "sellallselected"},
                               {"male", "female", "baby", "selected", "sort_alphabetical",
                                "sort_status", "sort_value", "sort_attractiveness"}));
        WriteLayout("animallistentry",
                    RowLayout("animallistentry", {"satisfaction", "saleprice", "salepricevalue"},
                              {"selecteditem", "attractivenesslevelback", "satisfactionbargreen",
                               "satisfactionbarred", "attractivenesslevel_full",
                               "attractivenesslevel_empty"}));
        list = &Loaded(GUIANIMALLIST());
    }
    void TearDown() override
    {
        // The singletons would carry sort, filter and selection into the next test. Destroying
        // them makes the next set-up start with a fresh list; from here on the list pointer is
        // dead.
        Singleton<GuiAnimalList>::Destroy();
        Singleton<GuiFacilityList>::Destroy();
        NeedCodes::Release();
        ObjectListTest::TearDown();
    }
    // Sex 1 is listed as male and 0 as female. A null kind leaves the variable out altogether,
    // which differs from an empty kind. Age is told by a need: an animal that has the copulation
    // need is an adult, and one without it is listed as young.
    GameObjectPtr Animal(int16_t sex, const char* kind, bool adult)
    {
        GameObjectPtr animal = Make(u"animals", u"lion", {"animal", "active"});
        animal->AddVariable<int16_t>("sex", sex);
        if (kind)
        {
            animal->AddVariable<String>("kind", String(kind));
        }
        if (adult)
        {
            animal->AddVariable<float>(MakeNeedName(NEED_COPULATE), 0.5f);
        }
        return animal;
    }
    const SaleListEntry& Row(size_t i) const
    {
        // The cast is on a reference, so a row of another type throws instead of giving a null
        // pointer to read through.
        return dynamic_cast<const SaleListEntry&>(*list->GetRows().at(i));
    }

    // Points into the singleton made in SetUp; not owned, and invalid once the singleton is
    // destroyed.
    GuiAnimalList* list = nullptr;
};

TEST_F(GuiAnimalListTest, FiltersBySexAgeAndKind)
{
    const GameObjectPtr lion = Animal(1, "lion", true);
    const GameObjectPtr lioness = Animal(0, "lion", true);
    const GameObjectPtr cub = Animal(0, "lion", false);
    const GameObjectPtr zebra = Animal(1, "zebra", true);
    const GameObjectPtr plain = Animal(1, nullptr, true);
    Make(u"animals", u"lion", {"animal"});                        // inactive
    Animal(1, "lion", true)->AddVariable<int32_t>("aistate", 18); // leaving the park
    // The last two animals must show up under no filter, which is why their ids are not kept.
    list->SetSort(ObjectListSort::None, true);

    // The expected ids stand in order of creation, taken here as ascending. A cub is female and
    // young, so it is in both lists. Same kind without a selection has nothing to compare with and
    // lists everybody; with the zebra selected the lions drop out, but the animal without a kind
    // stays.
    const struct
    {
        GuiAnimalList::Filter filter;
        uint32_t selected;
        std::vector<uint32_t> listed;
    } cases[] = {
        {GuiAnimalList::kMales, 0, {lion->id, zebra->id, plain->id}},
        {GuiAnimalList::kFemales, 0, {lioness->id, cub->id}},
        {GuiAnimalList::kYoung, 0, {cub->id}},
        {GuiAnimalList::kSameKind, 0, {lion->id, lioness->id, cub->id, zebra->id, plain->id}},
        {GuiAnimalList::kSameKind, zebra->id, {zebra->id, plain->id}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.filter);
        // Each case starts without a selection, so that no kind left from the case before narrows
        // the list.
        list->SelectObject(0, false);
        list->Refresh();
        list->SelectObject(c.selected, false);
        gui::Radiobutton* button = list->GetFilterButton(c.filter);
        // The filter of one case is still active in the next, and the last two use the same one.
        // Toggling a selected button would switch the filter off, as the end of this test shows.
        if (!button->IsSelected())
        {
            Toggle(button);
        }
        EXPECT_EQ(list->GetFilter(), c.filter);
        list->Refresh();
        std::vector<uint32_t> listed = Ids(*list);
        // The filter is checked here, not the order of rows.
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, c.listed);
    }
    Toggle(list->GetFilterButton(GuiAnimalList::kSameKind));
    EXPECT_EQ(list->GetFilter(), GuiAnimalList::kAll);
}

TEST_F(GuiAnimalListTest, ASortButtonFlipsItsOwnListOnly)
{
    WriteLayout("facilitylist",
                ListLayout("facilitylist",
                           {"sell", "sellallselected", "closeallselected", "openallselected"},
                           {"sort_alphabetical", "sort_profit", "sort_decay", "sort_attractiveness",
                            "selected"}));
    // A second list with its own sort buttons, some under the same names, would reveal a direction
    // shared between lists.
    GuiFacilityList& facilities = Loaded(GUIFACILITYLIST());
    EXPECT_EQ(list->GetSort(), ObjectListSort::Satisfaction);
    EXPECT_TRUE(list->IsAscending()) << "starts by satisfaction, ascending";

    const GameObjectPtr low = Animal(1, "lion", true);
    const GameObjectPtr high = Animal(1, "lion", true);
    low->AddVariable<float>("satisfaction", 0.1f);
    high->AddVariable<float>("satisfaction", 0.9f);
    list->Refresh();
    EXPECT_EQ(Ids(*list), (std::vector<uint32_t>{low->id, high->id}));

    // This button belongs to the sort already in use, so pressing it turns the direction and keeps
    // the key. The rows are expected in their new order without another Refresh.
    Toggle(list->GetSortButtons().Find(u"sort_status"));
    EXPECT_FALSE(list->IsAscending());
    EXPECT_EQ(Ids(*list), (std::vector<uint32_t>{high->id, low->id}));
    EXPECT_TRUE(facilities.IsAscending()) << "the facility list keeps its direction";
    Toggle(list->GetSortButtons().Find(u"sort_status"));
    EXPECT_TRUE(list->IsAscending());
}

TEST_F(GuiAnimalListTest, SellingAsksAndRespectsDisposal)
{
    const GameObjectPtr lion = Animal(1, "lion", true);
    const GameObjectPtr lioness = Animal(0, "lion", true);
    const GameObjectPtr zebra = Animal(1, "zebra", true);
    const GameObjectPtr plain = Animal(1, nullptr, true);
    list->Refresh();
    EXPECT_FALSE(list->GetSellButton()->IsEnabled());
    list->SelectObject(lion->id, false);
    EXPECT_TRUE(list->GetSellButton()->IsEnabled());
    EXPECT_TRUE(list->GetRenameButton()->IsEnabled());

    // Forbidden disposal must end in a notice and no sale, even though an animal is selected and
    // the button can be pressed.
    orders.disposal = false;
    Click(list->GetSellAllButton());
    EXPECT_EQ(Boxes(),
              std::vector<std::string>{"GuiManager::ShowMessageBox captionldisposaldisabled "
                                       "textdisposaldisabled 11 0 11"});
    EXPECT_TRUE(fakes.log.Starting("AcceptSaleOffer").empty());

    orders.disposal = true;
    fakes.gui.answer = GuiManager::kNo;
    Click(list->GetSellButton());
    EXPECT_TRUE(fakes.log.Starting("AcceptSaleOffer").empty()) << "no, nothing sold";

    fakes.gui.answer = GuiManager::kYes;
    // Depends on the lion still being selected after the refused sale. Its kind decides what goes:
    // both lions are sold, while the zebra and the animal without a kind stay, although the same
    // kind filter would list the latter.
    Click(list->GetSellAllButton());
    std::vector<std::string> sold = fakes.log.Starting("AcceptSaleOffer");
    // The order in which the animals are sold does not matter, so both sides are compared as a
    // sorted list.
    std::sort(sold.begin(), sold.end());
    EXPECT_EQ(sold, (std::vector<std::string>{"AcceptSaleOffer " + std::to_string(lion->id),
                                              "AcceptSaleOffer " + std::to_string(lioness->id)}));
    EXPECT_EQ(list->GetSelectedRow(), nullptr);

    // Without a kind only the selected animal goes.
    list->SelectObject(plain->id, false);
    // The answer is still yes from above. An animal without a kind has no fellows to sell, so the
    // zebra must survive.
    Click(list->GetSellAllButton());
    EXPECT_FALSE(GAMEOBJECTMANAGER().FindObject(plain->id));
    EXPECT_TRUE(GAMEOBJECTMANAGER().FindObject(zebra->id));
}

TEST_F(GuiAnimalListTest, AnAnimalPickedInTheParkIsSelectedInAListNeverShown)
{
    const GameObjectPtr lion = Animal(1, "lion", true);
    // Replaces the list from SetUp with one whose layer has not been loaded, so the selection has
    // to work without widgets. The fixture's list pointer is invalid from here, and the test uses
    // fresh instead.
    Singleton<GuiAnimalList>::Destroy();
    GuiAnimalList& fresh = GUIANIMALLIST();
    fresh.SelectPickedAnimal(lion->id);
    EXPECT_EQ(fresh.GetSelectedAnimalId(), lion->id);
    fresh.SelectPickedAnimal(lion->id + 100);
    EXPECT_EQ(fresh.GetSelectedAnimalId(), 0u) << "an unknown id drops the selection";
}

TEST_F(GuiAnimalListTest, ASelectionInTheParkSelectsTheAnimalsRowUntilItIsCleared)
{
    const GameObjectPtr lion = Animal(1, "lion", true);
    const GameObjectPtr visitor = Make(u"people", u"visitor", {"visitor", "active"});
    list->Refresh();
    PanelSelectionHooks::OnSelected(visitor->id);
    EXPECT_EQ(list->GetSelectedRow(), nullptr) << "a visitor belongs to another list";
    PanelSelectionHooks::OnSelected(lion->id);
    // Fatal on purpose, because the next line reads through the row.
    ASSERT_NE(list->GetSelectedRow(), nullptr);
    EXPECT_EQ(list->GetSelectedRow()->objectId, lion->id);
    // True means another selection takes the place of this one, false that nothing is selected any
    // more; the row is dropped only in the second case.
    PanelSelectionHooks::OnCleared(true);
    EXPECT_NE(list->GetSelectedRow(), nullptr) << "a replaced selection keeps the row";
    PanelSelectionHooks::OnCleared(false);
    EXPECT_EQ(list->GetSelectedRow(), nullptr);
}

TEST_F(GuiAnimalListTest, RowsShowSatisfactionAttractivenessAndName)
{
    const GameObjectPtr content = Animal(1, "lion", true);
    const GameObjectPtr unhappy = Animal(1, "lion", true);
    const GameObjectPtr unknown = Animal(1, "lion", true);
    content->AddVariable<float>("satisfaction", 0.5f);
    unhappy->AddVariable<float>("satisfaction", 0.49f);
    content->AddVariable<float>("attractiveness", 7.0f);
    // Without a sort the rows keep the order of creation, which the fixed indices below rely on: 0
    // is content, 1 unhappy and 2 unknown.
    list->SetSort(ObjectListSort::None, true);
    GuiAnimalList::ApplyRename(content->id, u"Leo");
    list->Refresh();

    EXPECT_EQ(Row(0).GetNameText()->GetText(), u"Leo");
    EXPECT_TRUE(content->GetFlag(OBJECTNAMEUSERDEFINED));
    // The warning frame appears below 0.5, so 0.5 and 0.49 test both sides of the limit. The third
    // animal has no satisfaction variable and is shown as full.
    EXPECT_FLOAT_EQ(Row(0).GetSatisfactionBar()->GetFillRatio(), 0.5f);
    EXPECT_FALSE(Row(0).GetSatisfactionBar()->GetFrame()->IsVisible()) << "0.5 is no warning";
    EXPECT_TRUE(Row(1).GetSatisfactionBar()->GetFrame()->IsVisible()) << "0.49 warns";
    EXPECT_FLOAT_EQ(Row(2).GetSatisfactionBar()->GetFillRatio(), 1.0f) << "missing is content";
    // 7 x 0.2 gives 1.4, which would overrun the bar; an attractiveness of 5 already fills it.
    EXPECT_FLOAT_EQ(Row(0).GetAttractivenessBar()->frameRatio, 1.0f) << "7 x 0.2 clamps to 1";
    // No sale price was set on this animal, and the row shows 0 instead of an empty text.
    EXPECT_EQ(Row(0).GetSalePriceText()->GetText(), u"0");
}

} // namespace
