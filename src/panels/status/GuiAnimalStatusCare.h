#pragma once
// The care tab of the animal status window: four need bars (food, water,
// affection, grooming) and the health word of the animal selected in the
// animal list, refreshed every 0.2 s while the tab is shown.

#include "gui/WidgetsFwd.h"
#include "panels/status/GuiStatusTab.h"

#include <cstdint>
#include <map>

class GameObject;
struct EventData;

class GuiAnimalStatusCare : public GuiStatusTab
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

    // Refreshes the bars and the health.
    bool UpdateValues(const EventData& event) override;
    void AddCareBar(int32_t column, int32_t row, int32_t needCode);

    const std::map<int32_t, CareBar>& GetBars() const { return m_bars; }

private:
    gui::Text* m_health = nullptr;
    std::map<int32_t, CareBar> m_bars;
};

GuiAnimalStatusCare& GUIANIMALSTATUSCARE();
