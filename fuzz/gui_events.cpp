// Feeds arbitrary 24-byte event records through the real event system into a
// small widget tree: a screen of buttons behind two modal windows with buttons,
// radio buttons and texts, all with their default looks, and a highlight.
#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "core/SingletonRegistry.h"
#include "gui/Container.h"
#include "gui/Manager.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Radiobutton.h"
#include "gui/widgets/Text.h"
#include <memory>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Held keys repeat on every timer step: a bound on records keeps a run short.
constexpr size_t kMaxRecords = 512;

gui::Container* MakeWindow(gui::Container* parent, float x, gui::RadioGroup* group)
{
    auto* window = new gui::Container(parent);
    window->SetRelativeRect(x, 0.1f, 0.4f, 0.6f, true);
    for (int i = 0; i < 3; ++i)
    {
        auto* button = new gui::Button(window);
        button->SetRelativeRect(0.1f, 0.1f + 0.25f * static_cast<float>(i), 0.8f, 0.2f, true);
        button->AddReturnKey();
        auto* caption = new gui::Text();
        caption->SetText(u"button", true);
        button->SetCaptionText(caption);
        gui::Component::AttachDefaultControllers(button);
        auto* radio = new gui::Radiobutton(window, group, i % 2 == 0);
        radio->SetRelativeRect(0.5f, 0.1f + 0.25f * static_cast<float>(i), 0.4f, 0.2f, true);
    }
    window->GetChildren().front()->SetLeftNeighbour(window->GetChildren().back());
    window->GetChildren().back()->SetTakesFirstFocus(true);
    return window;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Singleton<EventSystem>::Destroy();
    EventSystem& events = EVENTSYSTEM();
    events.Update(0.0f);
    // Made for each input and gone before the services are.
    auto owned = std::make_unique<gui::Manager>();
    gui::Manager& manager = *owned;
    manager.Initialize("Verdana", 0, 800, 600);
    gui::RadioGroup group;
    MakeWindow(&manager, 0.0f, &group);
    auto* screenButton = new gui::Button(&manager);
    screenButton->SetRelativeRect(0.0f, 0.9f, 0.2f, 0.1f, true);
    manager.SetHighlight(screenButton);
    for (const float x : {0.3f, 0.5f})
    {
        gui::Container* modal = MakeWindow(&manager, x, &group);
        manager.PushModal(modal);
    }

    const size_t records = std::min(size / EventData::kRecordSize, kMaxRecords);
    float time = 0.0f;
    for (size_t i = 0; i < records; ++i)
    {
        uint8_t bytes[EventData::kRecordSize];
        std::memcpy(bytes, data + i * EventData::kRecordSize, sizeof(bytes));
        const EventData event = EventData::Read(bytes);
        if (!EventData::IsValidType(event.type))
        {
            continue;
        }
        events.PostEvent(event);
        // A timer step now and then, so tweens and repeats run as well.
        if (event.time > 0.0f)
        {
            time += 0.02f;
        }
        events.Update(time);
        manager.Draw();
    }
    gui::Radiobutton::ReleaseGroup(&group);
    owned.reset();
    SingletonRegistry::Instance().DestroyAll();
    return 0;
}
