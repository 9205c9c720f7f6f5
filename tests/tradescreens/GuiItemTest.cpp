/*
 * Exercises the item buttons of the trade screens: what they answer about name, description, price
 * and attractiveness, whether a purchase is covered, how they are emptied for reuse and how their
 * picture moves. The tests fill in record, folder and object id by hand, then query the button
 * against the texts, live objects and bank that the fixtures provide. A second fixture builds on
 * the first, adds a picture of known size and drives the animation by calling Update. Each SetUp
 * calls its base first, so the texts are in place before a button looks anything up.
 */
#include "TradeScreenFixture.h"

#include "economy/market/Kontor.h"
#include "gui/RelativeRect.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "objects/DataRef.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "support/InstalledBank.h"
#include "support/InstalledService.h"
#include "tradescreens/trade/GuiInventoryItem.h"
#include "tradescreens/trade/GuiShopItem.h"

#include <cmath>
#include <limits>

namespace {

using tradetest::TradeScreenTest;

class GuiItemTest : public TradeScreenTest
{
protected:
    // The text "Never shown" belongs to a record whose stage list is emptied later. The query
    // table expects an empty description there, so that text turning up would fail the case.
    void SetUp() override
    {
        TradeScreenTest::SetUp();
        WriteDescribedTexts("tools\thammer\tHammer\tHits nails\n"
                            "tools\tstagecoach\tStagecoach\tA coach\n"
                            "tools\temptystage\tEmpty stage\tNever shown\n"
                            "global\tfit_in_showthemes\tFits:\t\n"
                            "stage\twestern\tWild West\t\n"
                            "stage\tpirates\tPirates\t\n"
                            "inventory\tnoitem\tNothing\t\n");
    }

    // Writes the three fields that the queries start from. With id 0 the button has no live object
    // and answers from the record; with another id the object is asked first.
    static void Point(GuiItem& item, std::u16string_view record, uint32_t id = 0)
    {
        item.recordName = WString(record);
        item.folderName = u"tools";
        item.objectId = id;
    }

    InstalledBank bank;
    InstalledService<Kontor, &ParkServices::kontor> kontor;
};

TEST_F(GuiItemTest, QueriesAskTheLiveObjectFirstThenTheRecord)
{
    // Two objects of the same record, so that the sale offer set on one can't influence the price
    // of the other.
    const GameObjectPtr sold = Live(u"tools", u"hammer");
    const GameObjectPtr offered = Live(u"tools", u"hammer");
    Set<int32_t>(*offered, "saleoffer", 65);
    struct Case
    {
        const char* what;
        std::u16string_view record;
        uint32_t id;
        std::u16string_view name;
        std::u16string_view description;
        int32_t price;
        bool unique;
        bool hasBuildIndex;
        uint32_t buildIndex;
        bool hasAttractiveness;
        float attractiveness;
        bool tool;
    };
    // The three hammer prices tell the sources apart: 100 comes from the record, 80 is the sale
    // value of a live object, and 65 is the sale offer, which wins over the 80. Id 999 belongs to
    // no object, so the answers must equal those of the plain record.
    const Case cases[] = {
        {"no record, no object", u"", 0, u"", u"", 0, false, false, 0, false, 0.0f, false},
        {"record", u"hammer", 0, u"Hammer", u"Hits nails", 100, false, true, 7, true, 2.5f, true},
        {"missing object id falls back", u"hammer", 999, u"Hammer", u"Hits nails", 100, false, true,
         7, true, 2.5f, true},
        {"live object: its sale value", u"hammer", sold->id, u"Hammer", u"Hits nails", 80, false,
         true, 7, true, 2.5f, true},
        {"live object with a sale offer", u"hammer", offered->id, u"Hammer", u"Hits nails", 65,
         false, true, 7, true, 2.5f, true},
        {"stage list", u"stagecoach", 0, u"Stagecoach", u"Fits:\nWild West\nPirates\n\nA coach",
         250, true, false, 0, false, 0.0f, false},
        {"empty stage list", u"emptystage", 0, u"Empty stage", u"", 40, false, false, 0, false,
         0.0f, false},
    };
    // A record file cannot hold an empty list: the record's own list is emptied.
    ASSERT_TRUE(DATA().SelectFolderRecord(u"tools", u"emptystage"));
    DataRef emptyStage(u"emptystage", u"tools");
    ASSERT_TRUE(emptyStage.GetObject());
    // The list is cleared in place, inside the record itself, so that the button's own lookup in
    // the loop below meets a stage list without entries.
    emptyStage.GetObject()
        ->GetVariable<STDvector<String>>(HashKeyCache::LookupOrAdd("stagelist"))
        .clear();
    // Stands for the text section a caller has selected. The queries read texts from other
    // sections, so the check at the end of each pass shows that they put this one back.
    LANGUAGE().SelectFolder(u"inventory");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GuiItem item;
        Point(item, c.record, c.id);
        EXPECT_EQ(item.GetDisplayName(), c.name);
        EXPECT_EQ(item.GetDescription(), c.description);
        EXPECT_EQ(item.GetPrice(), c.price);
        EXPECT_EQ(item.GetPriceText(), ToWString(c.price));
        EXPECT_EQ(item.IsUnique(), c.unique);
        // 99 is a value no case expects. The cases without a build index expect 0, so the query
        // has to write its output even when it returns false.
        uint32_t index = 99;
        EXPECT_EQ(item.GetBuildIndex(index), c.hasBuildIndex);
        EXPECT_EQ(index, c.buildIndex);
        // The same holds here: a failed query must replace the -9 with 0.
        float value = -9.0f;
        EXPECT_EQ(item.GetAttractiveness(value), c.hasAttractiveness);
        EXPECT_EQ(value, c.attractiveness);
        EXPECT_EQ(item.GetAttractivenessText(), c.hasAttractiveness ? u"2.5" : u"");
        EXPECT_EQ(item.GetFlag("tool"), c.tool);
        // Set after the price checks, because from here on the flag overrides record, sale value
        // and offer alike.
        item.noPrice = true;
        EXPECT_EQ(item.GetPrice(), 0);
        // The caller's text section survives every query.
        EXPECT_EQ(LANGUAGE().GetCurrentFolderName(), u"inventory");
    }
}

TEST_F(GuiItemTest, StaffCountCompletedSkillsAndTheBarFillsByAFifth)
{
    // One bar serves all cases, so each update must overwrite the fill of the case before. The
    // full bar left by 7 has to drop to 0 for -1.
    gui::LifeBar bar(nullptr, false);
    struct Case
    {
        const char* what;
        bool staff;
        std::vector<float> skills;
        float attractiveness;
        bool found;
        float value;
        float fill;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Five points fill the bar: 2.5 / 5 = 0.5, while 7 is cut to 5 and gives 1.0. A negative value
    // is reported as it is, yet fills nothing. For staff the attractiveness is ignored and skills
    // at 1.0 are counted: of {1.0, 0.4, 1.0} two are complete, so 2 / 5 = 0.4. One skill alone
    // gives no value, even with an attractiveness of 3.
    const Case cases[] = {
        {"2.5 fills half", false, {}, 2.5f, true, 2.5f, 0.5f},
        {"7 fills the bar", false, {}, 7.0f, true, 5.0f, 1.0f},
        {"-1 leaves it empty", false, {}, -1.0f, true, -1.0f, 0.0f},
        {"staff with one skill", true, {1.0f}, 3.0f, false, 0.0f, 0.0f},
        {"staff counts completed skills", true, {1.0f, 0.4f, 1.0f}, 0.0f, true, 2.0f, 0.4f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const GameObjectPtr object = Live(u"tools", u"statue");
        Set<float>(*object, "attractiveness", c.attractiveness);
        Set<bool>(*object, "staff", c.staff);
        if (c.staff)
        {
            Set<STDvector<float>>(*object, "skillprogresslist",
                                  STDvector<float>(c.skills.begin(), c.skills.end()));
        }
        GuiItem item;
        Point(item, u"statue", object->id);
        item.attractivenessBar = &bar;
        float value = -9.0f;
        EXPECT_EQ(item.GetAttractiveness(value), c.found);
        // A query that finds nothing is judged here by its return value and by the empty bar, not
        // by what it leaves in the output.
        if (c.found)
        {
            EXPECT_FLOAT_EQ(value, c.value);
        }
        item.UpdateAttractivenessBar();
        EXPECT_FLOAT_EQ(bar.GetFillRatio(), c.fill);
    }
    // A not-a-number attractiveness leaves the bar empty rather than undefined.
    const GameObjectPtr broken = Live(u"tools", u"statue");
    Set<float>(*broken, "attractiveness", nan);
    GuiItem item;
    Point(item, u"statue", broken->id);
    item.attractivenessBar = &bar;
    item.UpdateAttractivenessBar();
    // The last case of the table left this bar at 0.4, so a fill of 0 proves that the update wrote
    // to it and did not merely skip the bad value.
    EXPECT_EQ(bar.GetFillRatio(), 0.0f);
}

TEST_F(GuiItemTest, CanAffordUsesA64BitCostAgainstTheDeposit)
{
    struct Case
    {
        std::u16string_view record;
        int32_t count;
        int64_t deposit;
        bool affordable;
        std::u16string_view cost;
    };
    // The deposit must reach the full cost, and equality is enough: 3 x 100 fails at 299 and
    // passes at 300. Even a cost of 0 is not covered by a deposit of -1. A statue costs 100000, so
    // 100000 of them come to 10^10.
    const Case cases[] = {
        {u"hammer", 3, 299, false, u"300"},
        {u"hammer", 3, 300, true, u"300"},
        {u"hammer", 1, -1, false, u"100"},
        {u"hammer", 0, -1, false, u"0"},
        // 10^10 wraps to 1,410,065,408 in 32 bits, which the deposit would cover.
        {u"statue", 100000, 2000000000, false, u"10000000000"},
        {u"statue", 100000, 10000000000, true, u"10000000000"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.count << " x at deposit " << c.deposit);
        bank.SetDeposit(c.deposit);
        GuiShopItem item;
        Point(item, c.record);
        EXPECT_EQ(item.CanAfford(c.count), c.affordable);
        EXPECT_EQ(item.GetCostText(c.count), c.cost);
    }
}

TEST_F(GuiItemTest, ResetEmptiesTheButtonForThePool)
{
    gui::Container grid;
    gui::Picture overlay;
    // The widgets here are local variables. Auto-delete goes off before they join a parent, so
    // that no parent tries to delete them.
    overlay.SetAutoDelete(false);
    gui::Picture extra;
    extra.SetAutoDelete(false);
    GuiInventoryItem item;
    item.SetAutoDelete(false);
    Point(item, u"hammer", 5);
    item.iconName = u"tools\\hammer";
    item.spareText = u"spare";
    item.noPrice = true;
    item.sortKey = 3;
    item.firstSlot = 2;
    item.secondSlot = 1;
    // All three entries start as true, which makes the reset visible in the first one; the other
    // two are true by default as well.
    item.playsInState = {true, true, true};
    grid.AddComponent(&item, true, false);
    item.AddComponent(&overlay, true, false);
    item.AddComponent(&extra, true, false);
    item.selectionOverlay = &overlay;
    item.extraComponent = &extra;
    gui::Component holder(0, nullptr);
    item.AttachAnimations(&holder, 0, 1.1f, 0.9f, 1, 1);
    // Both checks must hold before the reset, or the empty controller lists afterwards would prove
    // nothing. They also show that attaching reaches the overlay, a child of the button.
    ASSERT_FALSE(item.GetControllers().empty());
    ASSERT_FALSE(overlay.GetControllers().empty());

    item.Reset();
    EXPECT_TRUE(item.GetControllers().empty());
    EXPECT_TRUE(overlay.GetControllers().empty()) << "descendants lose theirs too";
    EXPECT_TRUE(item.GetChildren().empty());
    EXPECT_EQ(overlay.GetParent(), nullptr);
    EXPECT_FALSE(extra.IsVisible());
    EXPECT_EQ(item.GetParent(), nullptr);
    EXPECT_TRUE(grid.GetChildren().empty()) << "the grid keeps no pointer to a pooled button";
    // Reset keeps auto-delete as it was set above, so the button can be used again after leaving
    // its grid.
    EXPECT_FALSE(item.GetAutoDelete());
    EXPECT_EQ(item.playsInState, (std::array<bool, 3>{false, true, true}));
    EXPECT_TRUE(item.recordName.empty() && item.folderName.empty() && item.iconName.empty() &&
                item.spareText.empty());
    EXPECT_EQ(item.objectId, 0u);
    EXPECT_FALSE(item.noPrice);
    EXPECT_EQ(item.sortKey, -1);
    EXPECT_EQ(item.selectionOverlay, nullptr);
    EXPECT_EQ(item.extraComponent, nullptr);
    EXPECT_EQ(item.firstSlot, -1);
    EXPECT_EQ(item.secondSlot, -1);
}

// Adds a shop button with a picture and a holder whose name says which button is selected. The
// holder's name is empty at first, so no named button counts as selected until a test sets it.
class GuiItemAnimationTest : public GuiItemTest
{
protected:
    // A button whose picture sits at (10, 10) with size 100 x 50.
    void SetUp() override
    {
        GuiItemTest::SetUp();
        picture = new gui::Picture();
        item.SetPicture(picture);
        picture->SetRelativeRect(10.0f, 10.0f, 100.0f, 50.0f, true);
        Point(item, u"hammer");
    }
    // Animation advances by one step per Update, so delays and tween lengths are counted in calls
    // here and don't depend on real time.
    void Tick(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            item.Update();
        }
    }
    gui::RelativeRect Rect() const { return gui::GetRelativeRect(*picture); }

    GuiShopItem item;
    gui::Picture* picture = nullptr;
    gui::Component holder{0, nullptr};
};

TEST_F(GuiItemAnimationTest, PictureTweensFollowSelectionPressAndHoverInThatOrder)
{
    // Covers the hammer's price of 100, which keeps the button from counting as unaffordable
    // during the tween checks.
    bank.SetDeposit(1000);
    item.SetName(u"7");
    item.AttachAnimations(&holder, 2, 1.1f, 0.9f, 1, 4);
    // The pointer enters before the first update, so the hover is already pending when the delay
    // of 2 runs out.
    item.MouseEnter();
    Tick(2);
    EXPECT_FALSE(item.IsReady()) << "no effect before the appear delay has run";
    EXPECT_EQ(Rect(), (gui::RelativeRect{10.0f, 10.0f, 100.0f, 50.0f}));
    Tick(3);
    ASSERT_TRUE(item.IsReady());
    // Scaling by 1.1 keeps the centre: 100 x 50 becomes 110 x 55, and the corner moves out by half
    // the growth, from (10, 10) to (5, 7.5).
    EXPECT_EQ(Rect(), (gui::RelativeRect{5.0f, 7.5f, 110.0f, 55.0f})) << "hovered";

    item.Press();
    Tick(3);
    // The button is still hovered, so the press wins. At 0.9 the size is 90 x 45 and the corner
    // moves in by 5 and 2.5.
    EXPECT_EQ(Rect(), (gui::RelativeRect{15.0f, 12.5f, 90.0f, 45.0f})) << "pressed";

    // The holder now carries the button's own name, which selects it. Press and hover are still in
    // force, yet the picture returns to its resting rectangle.
    holder.SetName(u"7");
    Tick(3);
    EXPECT_EQ(Rect(), (gui::RelativeRect{10.0f, 10.0f, 100.0f, 50.0f})) << "selected";
}

TEST_F(GuiItemAnimationTest, ShopButtonTakesTheDisabledColourWhileUnaffordable)
{
    const NiColorA& disabled = gui::GUISTDVALUES().disabledColor;
    // 99 lies just below the hammer's price and 100 just meets it, so the two passes cover both
    // sides of the limit.
    for (const int64_t deposit : {int64_t{99}, int64_t{100}})
    {
        SCOPED_TRACE(deposit);
        // A new button for each pass starts without the colour reached in the one before.
        GuiShopItem button;
        Point(button, u"hammer");
        bank.SetDeposit(deposit);
        button.AttachAnimations(&holder, 0, 1.1f, 0.9f, 1, 4);
        // Gives the colour time to arrive at its end value, since the checks below compare that
        // and not a step on the way.
        for (int i = 0; i < 40; ++i)
        {
            button.Update();
        }
        const NiColorA expected = deposit < 100 ? disabled : NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
        EXPECT_FLOAT_EQ(button.GetColor().a, expected.a);
        EXPECT_FLOAT_EQ(button.GetColor().r, expected.r);
    }
}

TEST_F(GuiItemAnimationTest, WithoutASelectionHolderNothingIsAttached)
{
    item.AttachAnimations(nullptr, 0, 1.1f, 0.9f, 1, 4);
    EXPECT_TRUE(item.GetControllers().empty());
    EXPECT_TRUE(picture->GetControllers().empty());
}

} // namespace
