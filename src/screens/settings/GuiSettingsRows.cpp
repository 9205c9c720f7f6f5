// The option rows of the settings screen: one row per option of the current
// page, its control chosen by the option's GUI element kind; each control
// writes the player's choice into the option and applies it at once.

#include "app/Application.h"
#include "app/options/Options.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "gui/GuiKinds.h"
#include "gui/style/StdValues.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Slider.h"
#include "gui/widgets/Text.h"
#include "screens/settings/GuiSettings.h"

#include <algorithm>
#include <charconv>

namespace {

// Without a quality preset every graphics option keeps its row.
bool ListsEveryGraphicsRow(const Option* quality)
{
    // The test reads the option's value, not its storedValue, and a null option counts as listing
    // everything.
    return !quality || quality->value == "Custom";
}

// These rows stay listed under any preset; without the quality row itself the player could not get
// back to "Custom".
bool IsQualityRow(const String& name)
{
    return name == "ScreenResolution" || name == "Fullscreen" ||
           name == GuiSettings::kQualityOption;
}

// The lookup uses whichever language section is currently selected, so the caller must have
// selected kLayer first, as BuildOptionRows does before its loop.
const WString& SettingsText(const String& key)
{
    return LANGUAGE().GetText(NarrowToWide(key).c_str());
}

// A value shows its text in the current section; one without a text, a screen size
// say, shows as it is stored, which is then no text key standing in for a text.
void ShowValue(gui::Text& label, const String& value)
{
    const WString raw = NarrowToWide(value);
    label.SetNamesRecord(!LANGUAGE().HasText(raw));
    label.SetText(LANGUAGE().GetText(raw.c_str()), true);
}

// A control's name is its only link back to its option. The row builders therefore give each
// clickable part the option's name, and the handlers come through here to find what to change.
// Callers must check for null.
Option* OptionOf(const gui::Component* widget)
{
    return widget ? OPTIONS().FindOption(WideToNarrow(widget->GetName())) : nullptr;
}

// Parsing stops at the first character that is no digit, so "62.5" gives 62. Text that does not
// start with a number, or a number too large for 32 bits, leaves the result at 0.
int32_t OptionInteger(const String& text)
{
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void Tint(gui::Component* control)
{
    const NiColorA& color = gui::GUISTDVALUES().disabledColor;
    control->SetColor(std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f),
                      std::clamp(color.b, 0.0f, 1.0f), std::clamp(color.a, 0.0f, 1.0f), true);
}

} // namespace

// Rebuilds the list from nothing each time. Options are taken in their stored order, filtered by
// page and by quality preset, and each listed one gets a label in the first cell and a control in
// the second. Widget pointers from an earlier build must not be used afterwards, which is why
// m_valueMap, keyed by label, is emptied here too.
void GuiSettings::BuildOptionRows()
{
    if (!IsLoaded() || !m_optionList)
    {
        return;
    }
    Options& options = OPTIONS();
    options.FillAnisotropicFilterValues();
    int32_t presetWidth = 0;
    int32_t presetHeight = 0;
    if (m_presetList)
    {
        // The size is noted in pixels before the list leaves its parent, so that it can be set
        // again once a combo row has placed the list.
        presetWidth = m_presetList->GetPixelWidth();
        presetHeight = m_presetList->GetPixelHeight();
        m_presetList->SetVisible(false);
        // The list is no row: it must outlive the rows removed below.
        m_optionList->RemoveComponent(m_presetList);
    }
    m_qualityOption = nullptr;
    m_optionList->RemoveAllItems();
    m_optionList->StartTableAt(m_firstCellX, m_firstCellY);
    // SettingsText and ShowValue read from the selected section, so this has to come before the
    // first row is built.
    LANGUAGE().SelectFolder(kLayer);
    m_valueMap.clear();
    // Looked up before the loop because the row filter below depends on its value.
    m_qualityOption = options.FindOption(kQualityOption);
    m_rowCount = 0;
    const Application* application = GetApplication();
    const bool developer = application && application->IsDeveloperMode();
    for (const Option& option : options.GetOptions())
    {
        if (option.folder != m_pageFolder)
        {
            continue;
        }
        bool enabled = true;
        // Under a preset other than "Custom" the single graphics options are not the player's to
        // change: their rows are left out, or, in developer mode, listed but tinted and disabled.
        // Other pages are not affected by the preset.
        if (m_pageFolder == kGraphicsPage && !ListsEveryGraphicsRow(m_qualityOption) &&
            !IsQualityRow(option.name))
        {
            if (!developer)
            {
                continue;
            }
            enabled = false;
        }
        const String& kind = option.guiElement;
        if (kind == "ClearLine")
        {
            // A spacer skips both cells that a label and its control would take. It matches none
            // of the kinds below, yet still counts as a row for the striping.
            m_optionList->NextTableCell();
            m_optionList->NextTableCell();
        }
        else
        {
            gui::Text* label = NewStyledText(SettingsText(option.name));
            label->CopyRect(m_labelTemplate, true);
            // A slider's decreasing arrow reaches into the label's column: the label
            // must let the press through to it.
            label->SetClickable(false);
            m_optionList->AddComponentInTable(label, false, false);
        }
        // Each builder puts one widget into the table's second cell with AddComponentInTable.
        // Further parts of the same row go in through AddComponent, so they do not use up a cell
        // and shift the rows that follow.
        if (kind == "Inc/Dec")
        {
            AddIncDecRow(option, enabled);
        }
        else if (kind == "Scrollbar")
        {
            AddScrollbarRow(option, enabled);
        }
        else if (kind == "On/Off")
        {
            AddSwitchRow(option, enabled);
        }
        else if (kind == "Combo")
        {
            AddComboRow(option);
            if (m_presetList)
            {
                m_presetList->SetPixelSize(presetWidth, presetHeight, true);
            }
        }
        // Only listed rows are counted, from 0, so the second, fourth and sixth visible rows get a
        // stripe however many options were skipped between them.
        if (m_rowCount % 2 == 1)
        {
            AddStripe();
        }
        ++m_rowCount;
    }
    // Puts back the list that was taken out before the rows were removed; this waits until the
    // last row is in place.
    AdoptPresetList();
    m_optionList->ContentChanged();
}

// The new label has no parent yet. The caller must hand it to the option list or to a button as
// its caption.
gui::Text* GuiSettings::NewStyledText(std::u16string_view text) const
{
    auto* label = new gui::Text();
    label->SetAlignment(GetTextAlignmentFlags());
    label->SetTextColors(look.textColor, look.textShadowColor);
    label->SetFont(WideToNarrow(look.font), look.fontSize);
    label->SetText(text, true);
    return label;
}

// Only ever disables. An enabled row is left alone on purpose: calling SetEnabled(true) here would
// undo UpdateIncDecArrows, which may just have disabled an arrow at the end of its value list.
void GuiSettings::SetRowEnabled(gui::Component* control, bool enabled) const
{
    if (!enabled)
    {
        Tint(control);
        control->SetEnabled(false);
    }
}

void GuiSettings::PlaceAtTemplateColumn(gui::Component* widget, const gui::Component& source) const
{
    // Turns the source's pixel column into fractions of the list's width. With the list at x 100
    // and 400 wide, a source at x 300 and 80 wide gives x 0.5 and width 0.2. A list without width
    // gives 0 for both instead of dividing by zero.
    const int32_t listWidth = m_optionList->GetPixelWidth();
    const float x = listWidth ? static_cast<float>(source.GetPixelX() - m_optionList->GetPixelX()) /
                                    static_cast<float>(listWidth)
                              : 0.0f;
    const float width =
        listWidth ? static_cast<float>(source.GetPixelWidth()) / static_cast<float>(listWidth)
                  : 0.0f;
    widget->SetRelativeX(x, false);
    widget->SetRelativeWidth(width, true);
}

void GuiSettings::AddIncDecRow(const Option& option, bool enabled)
{
    const WString name = NarrowToWide(option.name);
    gui::Text* label = NewStyledText(u"");
    ShowValue(*label, option.storedValue);
    m_optionList->AddComponentInTable(label, false, false);
    gui::Button* increase = m_increaseTemplate->Clone();
    gui::Button* decrease = m_decreaseTemplate->Clone();
    for (gui::Button* arrow : {increase, decrease})
    {
        arrow->SetName(name);
        // Read before the arrow gets its new parent and set again afterwards, so the arrow stays
        // in the template's column.
        const int32_t x = arrow->GetPixelX();
        m_optionList->AddComponent(arrow, true, true);
        // The increasing arrow starts level with the label's top and the decreasing one sits an
        // arrow's height lower: for a label at y 200 and arrows 12 high, at 200 and 212.
        const int32_t y = label->GetPixelY() + (arrow == decrease ? arrow->GetPixelHeight() : 0);
        arrow->SetPixelPos(x, y, true);
    }
    increase->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked),
                         [this, label] { OnIncrease(label); });
    decrease->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked),
                         [this, label] { OnDecrease(label); });
    // The entry must exist before UpdateIncDecArrows looks it up. It keeps the raw stored value
    // because the label may show a translated text, from which StepValue could not tell the
    // position in the list.
    m_valueMap[label] = IncDecRow{option.storedValue, decrease, increase};
    UpdateIncDecArrows(label, true);
    // Comes after the arrow update, so a disabled row ends with both arrows off wherever its value
    // stands.
    SetRowEnabled(increase, enabled);
    SetRowEnabled(decrease, enabled);
}

void GuiSettings::AddScrollbarRow(const Option& option, bool enabled)
{
    if (!m_sliderTemplate)
    {
        return;
    }
    gui::ScrollBar* bar = m_sliderTemplate->Clone();
    bar->SetName(NarrowToWide(option.name));
    bar->SetVisible(true);
    m_optionList->AddComponentInTable(bar, false, true);
    // The range goes in before the position, which is given in the option's own units.
    bar->SetMinimum(static_cast<float>(option.rangeMinimum));
    bar->SetMaximum(static_cast<float>(option.rangeMaximum));
    // Moved before the handler is registered, so building the row applies nothing.
    bar->ScrollTo(static_cast<float>(OptionInteger(option.storedValue)));
    // One step is a hundredth of the range: 2 for a range of 0 to 200.
    bar->step = static_cast<float>(option.rangeMaximum - option.rangeMinimum) * 0.01f;
    bar->AddHandler(gui::EventOf(gui::GuiEvent::ShowBegins),
                    [this, bar] { OnScrollbarChanged(bar); });
    SetRowEnabled(bar, enabled);
}

void GuiSettings::AddSwitchRow(const Option& option, bool enabled)
{
    const WString name = NarrowToWide(option.name);
    gui::Button* disable = m_disableTemplate->Clone();
    gui::Button* enable = m_enableTemplate->Clone();
    disable->SetName(name);
    enable->SetName(name);
    m_optionList->AddComponentInTable(disable, false, false);
    // The table lays out only the first button. Its vertical place is kept here and given to both,
    // so the twins share one cell while their columns come from the templates.
    const float cellY = disable->GetRelativeY();
    const float cellHeight = disable->GetRelativeHeight();
    m_optionList->AddComponent(enable, true, true);
    PlaceAtTemplateColumn(disable, *m_disableTemplate);
    PlaceAtTemplateColumn(enable, *m_enableTemplate);
    for (gui::Button* button : {disable, enable})
    {
        button->SetRelativeY(cellY, false);
        button->SetRelativeHeight(cellHeight, true);
        SetRowEnabled(button, enabled);
    }
    // Anything but "1" counts as off. The button shown is the one for the current state, so the
    // visible "enable" button means on, and clicking it switches off.
    const bool on = option.storedValue == "1";
    disable->SetVisible(!on);
    enable->SetVisible(on);
    enable->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked),
                       [this, enable, disable] { OnSwitchOff(enable, disable); });
    disable->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked),
                        [this, enable, disable] { OnSwitchOn(disable, enable); });
}

void GuiSettings::AddComboRow(const Option& option)
{
    auto* button = new gui::Button();
    gui::Text* caption = NewStyledText(u"");
    ShowValue(*caption, option.storedValue);
    m_optionList->AddComponentInTable(button, false, false);
    // Copied only after the button is in the table, since its cell is what gives the button its
    // rectangle.
    caption->CopyRect(button, true);
    button->SetCaptionText(caption);
    gui::Button* arrow = m_arrowTemplate->Clone();
    // Named after its option like the other rows' controls, not a row of its own.
    arrow->SetName(NarrowToWide(option.name));
    arrow->SetVisible(true);
    m_optionList->AddComponent(arrow, true, true);
    // This sets the arrow's vertical place and height; the next call then replaces its x and width
    // with those of the template's column.
    arrow->CopyRect(caption, true);
    PlaceAtTemplateColumn(arrow, *m_arrowTemplate);
    for (gui::Button* opener : {button, arrow})
    {
        opener->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked),
                           [this] { TogglePresetList(); });
    }
    if (m_presetList)
    {
        // Lines up the right edges and hangs the list under the arrow. An arrow at x 500 and 20
        // wide with a list 150 wide puts the list at x 370.
        m_presetList->SetPixelPos(arrow->GetPixelX() + arrow->GetPixelWidth() -
                                      m_presetList->GetPixelWidth(),
                                  arrow->GetPixelY() + arrow->GetPixelHeight(), true);
    }
}

void GuiSettings::AddStripe()
{
    if (!m_rowBackground)
    {
        return;
    }
    gui::Picture* stripe = gui::Picture::CreateFromRecord(*m_rowBackground);
    stripe->SetVisible(true);
    m_optionList->AddComponent(stripe, true, false);
    float rowWidth = 0.0f;
    float rowHeight = 0.0f;
    // Only the height matters here; the stripe's width comes from the table.
    m_optionList->PixelSizeToRelative(rowWidth, rowHeight, 0, m_rowBackground->GetPixelHeight());
    stripe->SetRelativeRect(m_firstCellX, m_optionList->GetTableCursorY(),
                            m_optionList->GetTableWidth(), rowHeight, true);
}

void GuiSettings::AdoptPresetList()
{
    if (m_presetList)
    {
        m_presetList->SetParent(m_optionList, true, true, true, true);
    }
}

void GuiSettings::UpdateIncDecArrows(gui::Text* valueLabel, bool tint)
{
    const auto row = m_valueMap.find(valueLabel);
    if (row == m_valueMap.end())
    {
        return;
    }
    // AddIncDecRow names the arrows, not the label, so the option is found through one of them.
    const Option* option = OptionOf(row->second.decrease);
    if (!option)
    {
        return;
    }
    const String shown = WideToNarrow(valueLabel->GetText());
    const auto entry = std::find(option->values.begin(), option->values.end(), shown);
    if (entry == option->values.end())
    {
        return;
    }
    // In a list of three values the middle one leaves both arrows enabled; a list of one value is
    // first and last at once and disables both.
    const bool first = entry == option->values.begin();
    const bool last = entry + 1 == option->values.end();
    for (const auto& [arrow, atEnd] :
         {std::pair{row->second.decrease, first}, std::pair{row->second.increase, last}})
    {
        arrow->SetEnabled(!atEnd);
        if (atEnd && tint)
        {
            Tint(arrow);
        }
    }
}

// Moves one place along the option's values, then updates row, label, arrows and option in that
// order and applies the result. At the end of the list, or when the raw value is not listed, no
// value changes.
void GuiSettings::StepValue(gui::Text* valueLabel, int32_t direction)
{
    const auto row = m_valueMap.find(valueLabel);
    if (row == m_valueMap.end())
    {
        return;
    }
    Option* option = OptionOf(row->second.decrease);
    if (!option)
    {
        return;
    }
    // Once set, the flag survives later steps on options that need no restart.
    m_restartTouched = m_restartTouched || option->needsRestart;
    const String& raw = row->second.rawValue;
    const StringList& values = option->values;
    const auto matches = [&](size_t i) {
        // A raw value also matches the lowercase form of an entry, so a stored "high" finds
        // "High". It is then replaced by an entry spelled as in the list.
        return raw == values[i] || raw == ToLowerAscii(values[i]);
    };
    for (size_t i = 0; i < values.size(); ++i)
    {
        const bool canMove = direction > 0 ? i + 1 < values.size() : i > 0;
        if (!matches(i) || !canMove)
        {
            continue;
        }
        // A copy, because raw refers to the very string that the next line overwrites.
        const String next = values[direction > 0 ? i + 1 : i - 1];
        row->second.rawValue = next;
        // Clicks arrive long after the rows were built, and another section may have been selected
        // since.
        LANGUAGE().SelectFolder(kLayer);
        // A fitted text in the list shrinks to its lines: the next value wraps in the
        // whole cell again, not in the width of the last one.
        valueLabel->SetRelativeWidth(m_optionList->GetColumnWidths()[1], false);
        ShowValue(*valueLabel, next);
        UpdateIncDecArrows(valueLabel, false);
        // Apply is given only the name, so the option must already hold the new value.
        option->value = next;
        option->storedValue = next;
        OPTIONS().Apply(option->name);
        return;
    }
}

void GuiSettings::OnIncrease(gui::Text* valueLabel)
{
    StepValue(valueLabel, 1);
}

void GuiSettings::OnDecrease(gui::Text* valueLabel)
{
    StepValue(valueLabel, -1);
}

// Both twins carry the same option name, so the clicked one is enough to find the option. The
// values passed in are "0" and "1", matching the test in AddSwitchRow.
void GuiSettings::Switch(gui::Button* clicked, gui::Button* twin, const char* value)
{
    clicked->SetVisible(false);
    if (twin)
    {
        twin->SetVisible(true);
    }
    Option* option = OptionOf(clicked);
    if (!option)
    {
        return;
    }
    m_restartTouched = m_restartTouched || option->needsRestart;
    option->value = value;
    option->storedValue = value;
    OPTIONS().Apply(option->name);
}

void GuiSettings::OnSwitchOff(gui::Button* enable, gui::Button* disable)
{
    Switch(enable, disable, "0");
}

void GuiSettings::OnSwitchOn(gui::Button* disable, gui::Button* enable)
{
    Switch(disable, enable, "1");
}

void GuiSettings::OnScrollbarChanged(gui::ScrollBar* bar)
{
    Option* option = OptionOf(bar);
    if (!option)
    {
        return;
    }
    const gui::Slider* slider = bar->GetSlider();
    // A bar without a slider stores 0.
    option->value = ToString(slider ? slider->GetValue() : 0.0f);
    option->storedValue = option->value;
    OPTIONS().Apply(option->name);
}
