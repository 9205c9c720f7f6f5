#pragma once
// The experience tab of the avatar status window: a bar and a level number
// for each of the avatar's three experiences (emergency, care, training),
// refreshed every 0.2 s while the tab is shown.

#include "app/events/ShownTimer.h"
#include "objects/variables/HashKey.h"
#include "screens/GuiAppContainer.h"

#include <cstdint>
#include <map>

struct EventData;
namespace gui {
class LifeBar;
class Text;
} // namespace gui

class GuiAvatarStatusExperience : public GuiAppContainer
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
    void OnShow() override;
    void OnHide() override;

    // The timed callback: refreshes every bar; always false.
    bool UpdateValues(const EventData& event);
    void AddExperienceBar(int32_t needCode, int32_t row, HashKey levelKey);

    const std::map<int32_t, ExperienceBar>& GetBars() const { return m_bars; }

private:
    std::map<int32_t, ExperienceBar> m_bars;
    ShownTimer m_update{kUpdateName};
};

GuiAvatarStatusExperience& GUIAVATARSTATUSEXPERIENCE();
