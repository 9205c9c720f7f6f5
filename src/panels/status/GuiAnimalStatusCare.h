#pragma once
// The care tab of the animal status window: four need bars (food, water,
// affection, grooming) and the health word of the animal selected in the
// animal list, refreshed every 0.2 s while the tab is shown.

#include "app/events/ShownTimer.h"
#include "screens/GuiAppContainer.h"

#include <cstdint>
#include <map>

class GameObject;
struct EventData;
namespace gui {
class LifeBar;
class Text;
} // namespace gui

class GuiAnimalStatusCare : public GuiAppContainer
{
public:
    static constexpr char kUpdateName[] = "GuiAnimalStatusCare::UpdateValues";

    struct CareBar
    {
        gui::LifeBar* bar = nullptr;
        gui::Text* label = nullptr;
        int32_t needCode = 0;

        void Update(const GameObject& animal) const;
    };

    GuiAnimalStatusCare();

    bool Init() override;
    void OnShow() override;
    void OnHide() override;

    // The timed callback: refreshes the bars and the health; always false.
    bool UpdateValues(const EventData& event);
    void AddCareBar(int32_t column, int32_t row, int32_t needCode);

    const std::map<int32_t, CareBar>& GetBars() const { return m_bars; }

private:
    gui::Text* m_health = nullptr;
    std::map<int32_t, CareBar> m_bars;
    ShownTimer m_update{kUpdateName};
};

GuiAnimalStatusCare& GUIANIMALSTATUSCARE();
