#pragma once
// The experience tab of the avatar status window: a bar and a level number
// for each of the avatar's three experiences (emergency, care, training),
// refreshed every 0.2 s while the tab is shown.

#include "gui/WidgetsFwd.h"
#include "objects/variables/HashKey.h"
#include "panels/status/GuiStatusTab.h"

#include <cstdint>
#include <map>

struct EventData;

class GuiAvatarStatusExperience : public GuiStatusTab
{
public:
    static constexpr char kUpdateName[] = "GuiAvatarStatusExperience::UpdateValues";

    struct ExperienceBar
    {
        gui::LifeBar* bar = nullptr;
        gui::Text* label = nullptr;
        gui::Text* levelCaption = nullptr;
        gui::Text* levelValue = nullptr;
        int32_t needCode = 0;
        HashKey levelKey = 0;

        void Update() const;
    };

    GuiAvatarStatusExperience();

    bool Init() override;

    // Refreshes every bar.
    bool UpdateValues(const EventData& event) override;
    void AddExperienceBar(int32_t needCode, int32_t row, HashKey levelKey);

    const std::map<int32_t, ExperienceBar>& GetBars() const { return m_bars; }

private:
    std::map<int32_t, ExperienceBar> m_bars;
};

GuiAvatarStatusExperience& GUIAVATARSTATUSEXPERIENCE();
