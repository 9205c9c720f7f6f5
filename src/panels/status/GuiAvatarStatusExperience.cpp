/*
 * Fills a status tab with bars and numbers read from the avatar's object variables. Init walks a
 * fixed table, and AddExperienceBar ties each entry to the layout widgets of its row and stores
 * the result in m_bars under its need code. UpdateValues then goes through m_bars, and each bar
 * looks the avatar up anew, so no avatar pointer is kept between updates.
 */
#include "panels/status/GuiAvatarStatusExperience.h"

#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "gui/KeyCodes.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "panels/PanelBars.h"
#include "panels/status/NeedTexts.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"

namespace {

struct ExperienceRow
{
    int32_t needCode;
    const HashKey* levelKey;
};
// The position in this table is the row number in the layout: need 427 stands at index 1 and so
// takes the widgets ending in "_0_1". Reordering the entries moves the experiences to other rows.
constexpr ExperienceRow kExperienceRows[] = {
    {425, &EXPERIENCELEVELEMERGENCY},
    {427, &EXPERIENCELEVELCARE},
    {426, &EXPERIENCELEVELTRAIN},
};

GameObjectPtr CurrentAvatar()
{
    const UserManagerLink* users = PARKSERVICES().users;
    return users ? users->GetAvatar() : GameObjectPtr();
}

} // namespace

GuiAvatarStatusExperience& GUIAVATARSTATUSEXPERIENCE()
{
    return ScreenSingleton<GuiAvatarStatusExperience>();
}

GuiAvatarStatusExperience::GuiAvatarStatusExperience()
    : GuiStatusTab(u"avatarstatus_experience", kUpdateName)
{
}

bool GuiAvatarStatusExperience::Init()
{
    gui::Button* exit =
        screens::BindButton(*this, u"exitavatarstatus_experience", [this] { Hide(); });
    if (!exit)
    {
        return false;
    }
    exit->AddAcceptedKey(gui::kKeyEscape);
    m_bars.clear();
    for (int32_t row = 0; row < static_cast<int32_t>(std::size(kExperienceRows)); ++row)
    {
        AddExperienceBar(kExperienceRows[row].needCode, row, *kExperienceRows[row].levelKey);
    }
    return true;
}

void GuiAvatarStatusExperience::AddExperienceBar(int32_t needCode, int32_t row, HashKey levelKey)
{
    // Row 2, for example, gives "_0_2", and the widgets looked up are "bargreen_0_2",
    // "barred_0_2", "label_0_2" and so on.
    const WString suffix = u"_0_" + ToWString(row);
    auto* green =
        screens::FindRequired<gui::Picture>(*this, u"bargreen" + suffix, gui::WidgetKind::Picture);
    auto* red =
        screens::FindRequired<gui::Picture>(*this, u"barred" + suffix, gui::WidgetKind::Picture);
    ExperienceBar entry;
    entry.label = screens::FindRequired<gui::Text>(*this, u"label" + suffix, gui::WidgetKind::Text);
    entry.levelCaption =
        screens::FindRequired<gui::Text>(*this, u"levelcaption" + suffix, gui::WidgetKind::Text);
    entry.levelValue =
        screens::FindRequired<gui::Text>(*this, u"levelvalue" + suffix, gui::WidgetKind::Text);
    // A row with a missing widget is logged and left out of m_bars. Init still succeeds, so the
    // other rows keep working.
    if (!green || !red || !entry.label || !entry.levelCaption || !entry.levelValue)
    {
        ERRORLOG()
            .At(u"Source\\GuiAvatarStatusExperience", __LINE__)
            .Debug("Experience entry not found!");
        return;
    }
    entry.bar = CreateLifeBarAt(this, true, false, green, u"barred" + suffix);
    entry.needCode = needCode;
    entry.levelKey = levelKey;
    entry.label->SetText(NeedLabel(needCode), true);
    LanguageImpl& language = LANGUAGE();
    // The language object is shared and reads from the folder selected last, so the folder is
    // chosen right before the text is read.
    language.SelectFolder(GetLayerName());
    entry.levelCaption->SetText(language.GetText(u"level"), true);
    m_bars[needCode] = entry;
}

bool GuiAvatarStatusExperience::UpdateValues(const EventData& /*event*/)
{
    for (const auto& [code, bar] : m_bars)
    {
        bar.Update();
    }
    return false;
}

void GuiAvatarStatusExperience::ExperienceBar::Update() const
{
    const GameObjectPtr avatar = CurrentAvatar();
    if (!bar || !levelValue || !avatar)
    {
        return;
    }
    // The two variables are treated differently when absent: without an experience value the bar
    // drops to 0, while without a level the number keeps its previous text.
    const float* experience = avatar->FindVariableQuiet<float>(NeedVariableKey(needCode));
    SetBarValue(bar, experience ? *experience : 0.0f);
    if (const uint16_t* level = avatar->FindVariableQuiet<uint16_t>(levelKey))
    {
        levelValue->SetText(ToWString(*level), true);
    }
}
