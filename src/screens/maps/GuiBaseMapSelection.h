#pragma once
// The screen of a list of levels on the layer "mapselection": one row per
// level with its name and state icons, and for the selected level its level
// shot, description, start credits, park level and two start settings. The
// free-play screen and the campaign menu fill the list and start levels;
// this base owns the widgets, the rows and the selection.

#include "gui/WidgetsFwd.h"
#include "screens/GuiAppContainer.h"
#include "screens/maps/GuiMapSelectionEntry.h"
#include "screens/maps/MapInfo.h"

#include <vector>

class GuiTexture;
class LevelLists;
struct StartSettings;

namespace gui {
class SpinControlStartCredits;
} // namespace gui

class GuiBaseMapSelection : public GuiAppContainer
{
public:
    using GuiMapSelectionEntry = ::GuiMapSelectionEntry;
    static constexpr char16_t kLayer[] = u"mapselection";

    GuiBaseMapSelection();
    ~GuiBaseMapSelection() override;

    bool Init() override;
    void OnShow() override;
    void OnHide() override;

    virtual void Continue() = 0;
    virtual void Restart() = 0;
    virtual void IncreaseParkLevel() {}
    virtual void DecreaseParkLevel() {}
    virtual void OnEntryDoubleClick(gui::Component* row);
    // An enable button of setting i clears bit i of the selected level, a disable button sets it.
    virtual void ToggleSetting(gui::Component* clicked);
    // Fills the summaries in the order the rows appear.
    virtual void ReloadMaps() = 0;

    void OnBack();
    void OnEntryPressed(gui::Component* row);
    void RebuildEntries();
    void RefreshSelection();
    // Fills the summary of that index from its file; false out of range or unreadable.
    bool ReadMapInfo(size_t index);
    GuiMapSelectionEntry* CreateEntry(const WString& displayName, int32_t index, bool shaded);

    const std::vector<MapInfo>& GetSummaries() const { return m_summaries; }
    const std::vector<GuiMapSelectionEntry*>& GetRows() const { return m_rows; }
    int32_t GetSelectedIndex() const { return m_selectedIndex; }
    gui::Button* GetContinueButton() const { return m_continue; }
    gui::SpinControlStartCredits* GetCreditsSpin() const { return m_creditsSpin; }

protected:
    // The selected summary, or null when no row is selected.
    MapInfo* Selected();
    // The narrow file name of the selected level, name and extension.
    String SelectedFileName() const;
    // Continues the selected level's saved game, or starts the level afresh through the
    // level lists' start with the settings and the level's two switches; hides on success and
    // shows the no-mission box when it cannot start. True when the level runs.
    using LevelStart = int (LevelLists::*)(const String& name, const StartSettings& settings);
    bool StartSelected(StartSettings settings, LevelStart start);
    // Remembers the layout's level shot and shows none until a level is selected.
    void ClearLevelShot();
    // Moves the highlight to the row and shows its level.
    void SelectRow(int32_t index);
    // A message box of this screen's texts with one Ok button.
    void ShowNotice(std::u16string_view caption, std::u16string_view text);

    std::vector<MapInfo> m_summaries;
    int32_t m_selectedIndex = -1;
    bool m_settingsReadOnly = false;
    bool m_startValuesLocked = false;
    bool m_creditsCallbackRegistered = false;
    gui::SpinControlStartCredits* m_creditsSpin = nullptr;

private:
    bool FindTemplates();
    bool BuildSettingRows();
    // Every copy of the vector whose first copy is prefix + "0"; false when it has no vector
    // values.
    template <typename Widget, typename Find>
    bool CollectCopies(std::u16string_view prefix, std::vector<Widget*>& copies, Find find);
    void SetLevelShot(GuiTexture* texture);
    void ShowSettings(const MapInfo& summary);
    void ShowHighlight(bool visible);
    // Continues the player's saved game of the summary in the play state;
    // false when it has none on disk.
    bool ContinueSavedGame(const MapInfo& summary);
    gui::Picture* CopyIntoRow(const gui::Picture* source, GuiMapSelectionEntry& row);

    gui::Button* m_back = nullptr;
    gui::Button* m_continue = nullptr;
    gui::Picture* m_solvedTemplate = nullptr;
    gui::Picture* m_lockedTemplate = nullptr;
    gui::Picture* m_unlockedTemplate = nullptr;
    gui::Picture* m_selectedTemplate = nullptr;
    gui::Picture* m_rowBackTemplate = nullptr;
    gui::Text* m_nameTemplate = nullptr;
    gui::Button* m_increaseLevel = nullptr;
    gui::Button* m_decreaseLevel = nullptr;
    gui::LifeBar* m_parkLevelBar = nullptr;
    GuiTexture* m_defaultLevelShot = nullptr;
    gui::Picture* m_levelShot = nullptr;
    gui::ScrollableContainer* m_mapList = nullptr;
    gui::ScrollableContainer* m_descriptionBox = nullptr;
    gui::Text* m_description = nullptr;
    gui::Text* m_creditsValue = nullptr;
    std::vector<gui::Text*> m_settingTexts;
    std::vector<gui::Button*> m_enableButtons;
    std::vector<gui::Picture*> m_enabledPictures;
    std::vector<gui::Button*> m_disableButtons;
    std::vector<gui::Picture*> m_disabledPictures;
    std::vector<GuiMapSelectionEntry*> m_rows;
};
