#pragma once
// The modal settings screen: three pages (graphics, audio, interface) of
// option rows, a drop-down of graphics quality presets, OK (saves, and asks
// to restart when an option that needs one changed) and Cancel (goes back to
// the saved values). A row's change takes effect at once.

#include "core/Strings.h"
#include "gui/WidgetsFwd.h"
#include "gui/widgets/Radiobutton.h"
#include "screens/GuiAppContainer.h"
#include "screens/ScreenSingleton.h"

#include <array>
#include <map>
#include <unordered_map>

struct Option;

class GuiSettings final : public GuiAppContainer
{
public:
    static constexpr char16_t kLayer[] = u"settings";
    static constexpr char kGraphicsPage[] = "gfx";
    static constexpr char kAudioPage[] = "sound";
    static constexpr char kInterfacePage[] = "interface";
    static constexpr char kQualityOption[] = "GraphicQuality";

    GuiSettings();
    ~GuiSettings() override;

    bool Init() override;
    // Shows the screen modally; returns once it is hidden again.
    virtual void Open(bool inGame);
    void Hide() override;
    void Update() override;

    void ShowGraphicsPage();
    void ShowAudioPage();
    void ShowInterfacePage();
    void OnOk();
    void OnCancel();
    void TogglePresetList();
    void OnPresetChosen(std::string_view preset);
    void ApplyPreset();
    // Whether an option that needs a restart or a shader update differs from its value at Open.
    bool RestartRequired() const;

    // One row per option of the current page.
    void BuildOptionRows();
    void OnIncrease(gui::Text* valueLabel);
    void OnDecrease(gui::Text* valueLabel);
    // The visible half of an "On/Off" row was clicked; its twin shows instead.
    void OnSwitchOff(gui::Button* enable, gui::Button* disable);
    void OnSwitchOn(gui::Button* disable, gui::Button* enable);
    void OnScrollbarChanged(gui::ScrollBar* bar);
    void UpdateIncDecArrows(gui::Text* valueLabel, bool tint);

    const String& GetPageFolder() const { return m_pageFolder; }
    bool IsRestartTouched() const { return m_restartTouched; }
    gui::ScrollableContainer* GetOptionList() const { return m_optionList; }
    // The drop-down list of the four presets, the horizontal slider that
    // "Scrollbar" rows copy and the page tabs, graphics, audio, interface.
    gui::Container* GetPresetList() const { return m_presetList; }
    gui::ScrollBar* GetSliderTemplate() const { return m_sliderTemplate; }
    const std::array<gui::Radiobutton*, 3>& GetTabs() const { return m_tabs; }

private:
    // What an "Inc/Dec" row's value label knows: its raw value and its arrows.
    struct IncDecRow
    {
        String rawValue;
        gui::Button* decrease = nullptr;
        gui::Button* increase = nullptr;
    };

    void ShowPage(const char* folder, const char16_t* captionKey);
    void SnapshotRestartOptions();
    void StepValue(gui::Text* valueLabel, int32_t direction);
    void Switch(gui::Button* clicked, gui::Button* twin, const char* value);
    // Row parts.
    gui::Text* NewStyledText(std::u16string_view text) const;
    void AddIncDecRow(const Option& option, bool enabled);
    void AddScrollbarRow(const Option& option, bool enabled);
    void AddSwitchRow(const Option& option, bool enabled);
    void AddComboRow(const Option& option);
    void PlaceAtTemplateColumn(gui::Component* widget, const gui::Component& source) const;
    void SetRowEnabled(gui::Component* control, bool enabled) const;
    void AddStripe();
    void AdoptPresetList();

    String m_pageFolder;
    gui::Button* m_ok = nullptr;
    gui::Button* m_cancel = nullptr;
    gui::Button* m_decreaseTemplate = nullptr;
    gui::Button* m_increaseTemplate = nullptr;
    gui::Button* m_disableTemplate = nullptr;
    gui::Button* m_enableTemplate = nullptr;
    gui::Button* m_arrowTemplate = nullptr;
    gui::Text* m_caption = nullptr;
    gui::Picture* m_rowBackground = nullptr;
    gui::ScrollableContainer* m_optionList = nullptr;
    gui::ScrollBar* m_sliderTemplate = nullptr;
    gui::Container* m_presetList = nullptr;
    gui::Text* m_labelTemplate = nullptr;
    // The tabs' group; the tabs are children of the screen.
    gui::RadioGroup m_tabGroup;
    std::array<gui::Radiobutton*, 3> m_tabs{};
    String m_chosenPreset;
    bool m_presetPending = false;
    bool m_restartTouched = false;
    Option* m_qualityOption = nullptr;
    bool m_inGame = false;
    std::map<String, String> m_snapshot;
    std::unordered_map<const gui::Text*, IncDecRow> m_valueMap;
    float m_stripeX = 0.0f;
    int32_t m_rowCount = 0;
    float m_firstCellX = 0.0f;
    float m_firstCellY = 0.0f;
};

inline GuiSettings& GUISETTINGS()
{
    return ScreenSingleton<GuiSettings>();
}
