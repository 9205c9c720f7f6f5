#pragma once
// The staff skills panel: the skills of the focused staff member (or of the
// one living in the focused staff home) with their progress, switches that
// put learned skills to work, "ok" to write them and "layoff". While shown it
// rebuilds every 250 ticks and keeps the player's unwritten switches.

#include "app/events/ShownTimer.h"
#include "gui/WidgetsFwd.h"
#include "objects/GameObjectPtr.h"
#include "panels/SettingsRowTemplates.h"
#include "screens/GuiAppContainer.h"

#include <cstdint>
#include <vector>

struct EventData;
class GuiSkillsEntry;

class GuiSkills : public GuiAppContainer
{
public:
    static constexpr uint16_t kUpdateTicks = 250;

    GuiSkills();

    bool Init() override;
    void OnShow() override;
    void OnHide() override;

    void Refresh();
    // The timed callback; always false.
    bool OnTimedUpdate(const EventData& event);
    void OnOk();
    void OnLayOff();

    const std::vector<GuiSkillsEntry*>& GetEntries() const { return m_entries; }
    uint32_t GetObjectId() const { return m_objectId; }

private:
    // The staff member whose skills the panel shows; none without one.
    GameObjectPtr ResolveStaff(uint32_t id) const;
    void ClearEntries();
    void AddEntry(size_t row, const WString& name, float progress, bool active, int32_t salary);
    // Places a widget of the row at its template's column, the full row high.
    void PlaceInRow(gui::Component& widget, const gui::Component& source) const;

    uint32_t m_objectId = 0;
    // The entries' switches as they were before the last rebuild.
    std::vector<bool> m_pendingActive;
    // The object the pending switches were made on.
    uint32_t m_pendingObjectId = 0;
    gui::Text* m_caption = nullptr;
    gui::Text* m_nameTemplate = nullptr;
    gui::Picture* m_barBackTemplate = nullptr;
    gui::ScrollableContainer* m_list = nullptr;
    SettingsRowTemplates m_templates;
    std::vector<GuiSkillsEntry*> m_entries;
    ShownTimer m_update{"GuiSkills::OnTimedUpdate"};
};

GuiSkills& GUISKILLS();
