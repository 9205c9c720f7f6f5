// The shipped inventory screen rebuilding its grid for an avatar with 500
// items, as every refresh of the economy's inventory does; the shipped build
// menu rebuilding its lists of 50, 500 and 2,000 records in each order, and
// its sub-menu refilling a group; the shipped customise screen listing 500
// attachment records for the focused object. Graphics go to a renderer that
// only counts its calls.
#include "BenchDataRoot.h"
#include "BenchGui.h"
#include "ShippedMenuLayouts.h"
#include "core/StringConvert.h"
#include "objects/GameObjectManager.h"
#include "support/FakeParkServices.h"
#include "tradescreens/buildmenu/GuiBuildoptions.h"
#include "tradescreens/buildmenu/GuiBuildoptionsSub.h"
#include "tradescreens/buildmenu/GuiCustomize.h"
#include "tradescreens/trade/GuiInventory.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kInventoryItems = 500;
constexpr int kCustomizeRecords = 500;

// The attachment records "carts\cart_<n>" of the customise bench, written once before the
// data root is read.
void WriteCartAttachments()
{
    // The initialiser of a function-local static runs on the first call only, so the 500 files are
    // written once per process however many benches ask for them.
    static const bool written = [] {
        const std::filesystem::path folder = BenchDataFolder() / "carts";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "cart.ini") << "price = 100\n";
        for (int i = 0; i < kCustomizeRecords; ++i)
        {
            // The stream is a temporary, closed at the end of the statement, so each file is
            // complete before the next one is opened. Record 7 is cart_7.ini with the parent node
            // name node7.
            std::ofstream(folder / ("cart_" + std::to_string(i) + ".ini"))
                << "parentnodename = node" << i << "\n";
        }
        return true;
    }();
    (void)written;
}

// One data root for every bench of this program: the first call decides it.
bool UseTradeBenchRecords()
{
    WriteCartAttachments();
    // The first entry gives the types of the keys that the records below and the cart files use.
    // The three flowers have their build indices out of file order: sorted by index they come as
    // tulip, lily, rose.
    return UseBenchDataRoot({{"datatypes.ini", "price = long\nbuildindex = ulong\n"
                                               "parentnodename = string\n"},
                             {"tools/hammer.ini", "price = 100\n"},
                             {"garden/path.ini", "buildindex = 9\n"},
                             {"garden/beds/rose.ini", "buildindex = 3\n"},
                             {"garden/beds/tulip.ini", "buildindex = 1\n"},
                             {"garden/beds/lily.ini", "buildindex = 2\n"}});
}

// Fills the fake inventory with 500 hammers filed under the avatar's id, then times Refresh on a
// screen that is already loaded and filled. The avatar is a hammer too, so 501 objects are
// registered.
void RebuildInventoryOf500Items(benchmark::State& state)
{
    if (!UseTradeBenchRecords())
    {
        state.SkipWithError("no data root");
        return;
    }
    benchgui::BenchGui bench;
    // The constructor installs this object as the GUI application and the destructor removes it
    // again, so it has to live from before LoadLayer to the end of the bench.
    ShippedMenuLayouts layouts;
    FakeParkServices services;
    const GameObjectPtr avatar = GAMEOBJECTMANAGER().RegisterObject(u"tools", u"hammer", 0);
    services.users.avatar = avatar;
    for (int i = 0; i < kInventoryItems; ++i)
    {
        // The inventory keeps ids, not pointers; the objects themselves are registered with the
        // object manager.
        services.inventory.items[avatar->id].push_back(
            GAMEOBJECTMANAGER().RegisterObject(u"tools", u"hammer", 0)->id);
    }
    auto* screen = new GuiInventory();
    screen->SetParent(bench.manager.get(), true, true, true, true);
    if (!screen->LoadLayer(false))
    {
        state.SkipWithError("the shipped inventory layer did not load");
        return;
    }
    screen->SetMode(0);
    // An empty grid would still refresh, only very quickly, so the bench stops here instead of
    // reporting a meaningless time.
    if (screen->GetButtons().empty())
    {
        state.SkipWithError("the inventory lists no items");
        return;
    }
    for (auto _ : state)
    {
        screen->Refresh();
    }
    state.counters["buttons"] = static_cast<double>(screen->GetButtons().size());
    // Counts inventory items, not buttons: the 20 fixed iterations make 10,000 items. The buttons
    // counter shows how many the grid really holds.
    state.SetItemsProcessed(state.iterations() * kInventoryItems);
    // The object manager is global and outlives this function, so objects left in it would still
    // be there for the next bench.
    GAMEOBJECTMANAGER().RemoveAllObjects();
}
BENCHMARK(RebuildInventoryOf500Items)->Unit(benchmark::kMillisecond)->Iterations(20);

// Live animals with a sale price, satisfaction and price in a reversed build-index order.
class BenchAnimalOffers final : public GuiBuildoptionsDataProvider
{
public:
    // Makes the offers once, with values spread by multiplication and remainder so that the order
    // of creation is not the sorted order. Offer 1 gets sale price 919 and satisfaction 29, offer
    // 2 gets 838 and 58. Prices repeat after 1,000 offers and satisfaction after 100, so the
    // larger lists contain ties. The products fit an int for counts up to about 20,000.
    explicit BenchAnimalOffers(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            const GameObjectPtr animal = GAMEOBJECTMANAGER().RegisterObject(u"tools", u"hammer", 0);
            animal->AddVariable<bool>("animal", true);
            animal->AddVariable<int32_t>("saleprice", (i * 7919) % 1000);
            animal->AddVariable<float>("satisfaction", static_cast<float>((i * 104729) % 100));
            // The last offer made has build index 1 and the first has the count itself, so sorting
            // by index has to turn the whole list round.
            m_items.emplace_back(u"hammer" + ToWString(i), WString(), u"hammer" + ToWString(i),
                                 u"tools", animal->id, false, false, 2, false,
                                 static_cast<uint32_t>(count - i), 1.0f);
        }
    }
    void SelectItem(const BuildItemRecord&) override {}
    bool ActivateItem(const BuildItemRecord&, bool&) override { return false; }
    void GetItems(std::vector<BuildItemRecord>& items, std::set<WString>&, const String&,
                  const StringList&) override
    {
        // Hands out a copy of the full list and ignores the category and filter arguments, so each
        // request costs the copying of every record.
        items = m_items;
    }
    bool GetSelectedObject(GameObjectPtr&) override { return false; }

private:
    std::vector<BuildItemRecord> m_items;
};

// The order's toggle, or none for the build-index order of a list of goods.
const char16_t* const kOrderToggles[] = {nullptr, u"sort_alphabetical_off", u"sort_value_off",
                                         u"sort_status_off", u"sort_attractiveness_off"};

// Range 0 picks the order from kOrderToggles and range 1 the number of offers. Entry 0 has no
// toggle and uses the goods category, while the other four use the animal category and switch
// their toggle on. With everything set up, only RebuildLists is timed.
void RebuildBuildMenuLists(benchmark::State& state)
{
    if (!UseTradeBenchRecords())
    {
        state.SkipWithError("no data root");
        return;
    }
    benchgui::BenchGui bench;
    ShippedMenuLayouts layouts;
    FakeParkServices services;
    const int count = static_cast<int>(state.range(1));
    BenchAnimalOffers offers(count);
    GuiBuildoptions& menu = GUIBUILDOPTIONS();
    if (!menu.LoadLayer(false))
    {
        state.SkipWithError("the shipped build menu layer did not load");
        return;
    }
    // The provider is registered for the buying mode before the menu is switched to that mode, so
    // the switch already finds the offers.
    menu.SetTradeProvider(BuildMenuLink::kModeBuy, &offers);
    menu.SetMode(BuildMenuLink::kModeBuy, false);
    const char16_t* toggleName = kOrderToggles[state.range(0)];
    menu.SelectCategory(toggleName ? u"animal" : u"goods", false, false);
    if (gui::Radiobutton* toggle = toggleName ? menu.Toggle(toggleName) : nullptr)
    {
        // The selection is set first and the handler is then called directly, which takes the
        // place of a click on the toggle.
        toggle->SetSelected(true);
        menu.OnSortToggle(toggle);
    }
    // One rebuild before the timer, so that the number of buttons can be checked and reported.
    menu.RebuildLists(true);
    const size_t listed = menu.GetItemButtons().size();
    if (listed == 0)
    {
        state.SkipWithError("the menu lists no offers");
        return;
    }
    for (auto _ : state)
    {
        menu.RebuildLists(true);
    }
    state.counters["buttons"] = static_cast<double>(listed);
    state.SetLabel(
        std::string(WideToNarrow(toggleName ? WString(toggleName) : WString(u"buildindex"))));
    // Counts the offers supplied, which need not equal the number of buttons in the counter above.
    state.SetItemsProcessed(state.iterations() * count);
    // The menu is a singleton that was given the address of offers, a local variable, so it is
    // destroyed while offers and the services still exist.
    Singleton<GuiBuildoptions>::Destroy();
    GAMEOBJECTMANAGER().RemoveAllObjects();
}
// Five orders times three sizes make fifteen runs.
BENCHMARK(RebuildBuildMenuLists)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {50, 500, 2000}})
    ->Unit(benchmark::kMillisecond);

// Opens the sub-menu for the folder of three flowers and times Refill alone. OpenFor has to come
// first, because Refill is not told which group to use.
void RefillSubMenu(benchmark::State& state)
{
    if (!UseTradeBenchRecords())
    {
        state.SkipWithError("no data root");
        return;
    }
    benchgui::BenchGui bench;
    ShippedMenuLayouts layouts;
    FakeParkServices services;
    GuiBuildoptionsSub& sub = GUIBUILDOPTIONSSUB();
    if (!sub.LoadLayer(false))
    {
        state.SkipWithError("the shipped sub-menu layer did not load");
        return;
    }
    GuiBuildItem group;
    // The folder is written with a backslash here, though the records were created with a forward
    // slash as garden/beds.
    group.folderName = u"garden\\beds";
    sub.OpenFor(&group, sub);
    if (sub.GetButtons().empty())
    {
        state.SkipWithError("the group lists no items");
        return;
    }
    for (auto _ : state)
    {
        sub.Refill();
    }
    state.counters["buttons"] = static_cast<double>(sub.GetButtons().size());
    Singleton<GuiBuildoptionsSub>::Destroy();
}
BENCHMARK(RefillSubMenu)->Unit(benchmark::kMicrosecond);

// Focuses a cart object, opens the screen and times Refresh over the records written by
// WriteCartAttachments.
void RefreshCustomizeOf500Records(benchmark::State& state)
{
    if (!UseTradeBenchRecords())
    {
        state.SkipWithError("no data root");
        return;
    }
    benchgui::BenchGui bench;
    ShippedMenuLayouts layouts;
    FakeParkServices services;
    const GameObjectPtr cart = GAMEOBJECTMANAGER().RegisterObject(u"carts", u"cart", 0);
    cart->AddVariable<uint32_t>("parentid", 0);
    // The focus is set before Open, so the screen finds the cart as its object when it first
    // builds its entries.
    services.focus.focused = {cart->id};
    GuiCustomize& screen = GUICUSTOMIZE();
    if (!screen.LoadLayer(false))
    {
        state.SkipWithError("the shipped customise layer did not load");
        return;
    }
    screen.Open();
    if (screen.GetEntries().empty())
    {
        state.SkipWithError("the customise screen lists no entries");
        return;
    }
    for (auto _ : state)
    {
        screen.Refresh();
    }
    state.counters["entries"] = static_cast<double>(screen.GetEntries().size());
    // The rate is per record on disk; the entries counter tells how many of them the screen
    // listed.
    state.SetItemsProcessed(state.iterations() * kCustomizeRecords);
    // The screen goes before the objects, so it never outlives the cart it was opened for.
    Singleton<GuiCustomize>::Destroy();
    GAMEOBJECTMANAGER().RemoveAllObjects();
}
BENCHMARK(RefreshCustomizeOf500Records)->Unit(benchmark::kMillisecond);

} // namespace
