// The once-a-second update of the pie menu (on the focused kiosk) and of the
// command panel (on the kiosk ahead of the avatar) over the shipped layers, in
// parks of 2,000 and 10,000 objects: kiosks of one record with goods and
// upgrades, and visitors. Graphics go to a renderer that only counts its calls.
//
// One GUI serves every run: destroying it destroys every service, the hash-key
// cache with them, and the keyword handles the items test flags with would then
// name nothing, so that later runs found no target and updated nothing.
#include "BenchGui.h"
#include "ShippedMenuLayouts.h"
#include "app/events/EventSystem.h"
#include "core/Strings.h"
#include "objects/GameObjectManager.h"
#include "panels/FakeGameOrders.h"
#include "panels/command/GuiCommand.h"
#include "panels/command/GuiCommandItem.h"
#include "panels/piemenu/GuiPieMenu.h"
#include "support/FakeParkServices.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>

namespace {

benchgui::BenchGui& SharedBenchGui()
{
    static benchgui::BenchGui gui;
    return gui;
}

// The game orders without the call log: the command panel's scan ahead runs on every update,
// and logging it would grow the log without bound and time the logging.
class QuietGameOrders final : public FakeGameOrders
{
public:
    using FakeGameOrders::FakeGameOrders;
    GameObjectPtr FindObjectAhead(GameObjectPtr, std::string_view type, float, float, uint16_t,
                                  bool) override
    {
        const auto found = ahead.find(std::string(type));
        return found == ahead.end() ? GameObjectPtr() : found->second;
    }
    void SetQueryCentre(const GameObject&) override {}
    void SetQueryRange(int32_t) override {}
};

GameObjectPtr ParkObject(uint32_t id)
{
    const bool kiosk = id % 2 == 0;
    GameObjectPtr object(
        new GameObject(kiosk ? u"kiosk" : u"guest", kiosk ? u"shops" : u"visitor"));
    object->id = id;
    static const char* const kKioskFlags[] = {"building", "open"};
    static const char* const kVisitorFlags[] = {"actor", "visitor"};
    for (const char* flag : kiosk ? kKioskFlags : kVisitorFlags)
    {
        object->AddVariable<bool>(flag, true);
    }
    object->AddVariable<bool>("active", true);
    if (kiosk)
    {
        object->AddVariable<STDvector<String>>("provideitemlist", STDvector<String>{"item\\cola"});
        object->AddVariable<STDvector<int32_t>>("provideitemfeelist", STDvector<int32_t>{3});
        object->AddVariable<STDvector<String>>("upgradelist", STDvector<String>{"sign"});
    }
    GAMEOBJECTMANAGER().AddObject(object);
    return object;
}

// Fills the park, loads the panel's shipped layer, shows it on the target and times its update.
// The panel is made and deleted while the bench's GUI lives: the GUI owns its widgets.
template <typename Panel>
void UpdateCommandPanel(benchmark::State& state,
                        void (*aim)(FakeParkServices&, FakeGameOrders&, GameObjectPtr))
{
    SharedBenchGui();
    auto owned = std::make_unique<Panel>();
    Panel& panel = *owned;
    ShippedMenuLayouts layouts;
    FakeParkServices services;
    QuietGameOrders orders(services.log);
    EVENTSYSTEM().SetTimerInterval(0.02f);
    const auto count = static_cast<uint32_t>(state.range(0));
    for (uint32_t id = 1; id <= count; ++id)
    {
        ParkObject(id);
    }
    aim(services, orders, GAMEOBJECTMANAGER().FindObject(count / 2 * 2));
    panel.SetParent(SharedBenchGui().manager.get(), true, true, true, true);
    if (!panel.LoadLayer(false))
    {
        state.SkipWithError("the shipped panel layer did not load");
        return;
    }
    SharedBenchGui().manager->SetGuiActive(true);
    panel.Show();
    if (!panel.IsInitialised() || !panel.IsVisible())
    {
        state.SkipWithError("the panel is not shown");
        return;
    }
    for (auto _ : state)
    {
        panel.Refresh();
    }
    // A panel that lost its target hides, and one whose target no item fits shows nothing:
    // either measured nothing, so no figure then.
    double shown = 0;
    for (GuiCommandItem* item : panel.GetItems())
    {
        shown += item->IsVisible() ? 1 : 0;
    }
    if (!panel.IsVisible() || shown == 0)
    {
        state.SkipWithError("the panel found no target");
    }
    state.counters["items"] = static_cast<double>(panel.GetItems().size());
    state.counters["shown"] = shown;
    panel.Hide();
    GAMEOBJECTMANAGER().RemoveAllObjects();
}

void UpdatePieMenu(benchmark::State& state)
{
    UpdateCommandPanel<GuiPieMenu>(
        state, [](FakeParkServices& services, FakeGameOrders&, GameObjectPtr kiosk) {
            services.focus.focused = {kiosk->id};
        });
}
BENCHMARK(UpdatePieMenu)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void UpdateCommand(benchmark::State& state)
{
    UpdateCommandPanel<GuiCommand>(
        state, [](FakeParkServices& services, FakeGameOrders& orders, GameObjectPtr kiosk) {
            GameObjectPtr avatar(new GameObject(u"user", u"default"));
            avatar->id = 900000;
            avatar->AddVariable<bool>("actor", true);
            GAMEOBJECTMANAGER().AddObject(avatar);
            services.users.avatar = avatar;
            orders.ahead[""] = kiosk;
            orders.ahead["standard"] = kiosk;
        });
}
BENCHMARK(UpdateCommand)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
