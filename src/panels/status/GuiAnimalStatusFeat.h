#pragma once
// The feats tab of the animal status window: the tricks the animal selected
// in the animal list knows, each with its level as a bar, and the name and
// description of the trick the player clicks. The bars refresh every 0.2 s
// while the tab is shown; the list is built on every showing.

#include "app/events/ShownTimer.h"
#include "gui/WidgetsFwd.h"
#include "panels/ScrollBarHome.h"
#include "screens/GuiAppContainer.h"

#include <cstdint>
#include <vector>

class GuiAnimalStatusFeatEntry;
struct EventData;

class GuiAnimalStatusFeat : public GuiAppContainer
{
public:
    static constexpr char kUpdateName[] = "GuiAnimalStatusFeat::UpdateValues";
    // The trick codes in ascending order.
    static const std::vector<int32_t>& TrickCodes();

    GuiAnimalStatusFeat();

    bool Init() override;
    void OnShow() override;
    void OnHide() override;
    void ShowImmediately() override;

    bool UpdateValues(const EventData& event);
    void FillList();
    void SelectEntry(GuiAnimalStatusFeatEntry* row);
    void ClearSelection();
    void SetDescription(const WString& text);
    void OnExit();
    // A row found its animal gone: the list is built anew once the running step is done,
    // never while a row of it is still at work.
    void RequestRebuild() { m_rebuildRequested = true; }

    const std::vector<GuiAnimalStatusFeatEntry*>& GetRows() const { return m_rows; }
    gui::Text* GetFeatName() const { return m_featName; }
    gui::Text* GetDescriptionText() const { return m_description; }

private:
    void RebuildIfRequested();

    gui::Text* m_featName = nullptr;
    gui::ScrollableContainer* m_list = nullptr;
    gui::ScrollableContainer* m_descriptionBox = nullptr;
    gui::Text* m_description = nullptr;
    // Owned by the list, which deletes them on every rebuild.
    std::vector<GuiAnimalStatusFeatEntry*> m_rows;
    ScrollBarHome m_barHome;
    bool m_rebuildRequested = false;
    ShownTimer m_update{kUpdateName};
};

GuiAnimalStatusFeat& GUIANIMALSTATUSFEAT();
