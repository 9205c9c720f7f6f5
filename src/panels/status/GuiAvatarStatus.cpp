#include "panels/status/GuiAvatarStatus.h"

#include "core/LanguageImpl.h"
#include "gui/KeyCodes.h"
#include "gui/Manager.h"
#include "gui/widgets/Text.h"
#include "panels/GuiAnimalListLink.h"
#include "panels/PanelServices.h"
#include "panels/menus/GuiFrontMenu.h"
#include "panels/status/GuiAnimalStatus.h"
#include "panels/status/GuiAvatarStatusExperience.h"
#include "screens/ScreenServices.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"

namespace {

GuiAppContainer* AvatarQuestList()
{
    return SCREENSERVICES().Screen("GUIAVATARSTATUSQUESTLIST");
}

} // namespace

GuiAvatarStatus& GUIAVATARSTATUS()
{
    return ScreenSingleton<GuiAvatarStatus>();
}

GuiAvatarStatus::GuiAvatarStatus() : GuiAppContainer(u"avatarstatus", -0.5f, 0.0f) {}

bool GuiAvatarStatus::Init()
{
    gui::Button* exit = screens::BindButton(*this, u"exit", [this] { Hide(); });
    m_caption = screens::FindRequired<gui::Text>(*this, u"captionname", gui::WidgetKind::Text);
    if (!exit || !m_caption ||
        !screens::BindButton(*this, u"questlist", [this] { ToggleQuestlist(); }) ||
        !screens::BindButton(*this, u"experience", [this] { ToggleExperience(); }))
    {
        return false;
    }
    exit->AddAcceptedKey(gui::kKeyEscape);
    m_defaultCaption = m_caption->GetText();
    // The experience tab loads with its window.
    GUIAVATARSTATUSEXPERIENCE().LoadLayer(false);
    return true;
}

void GuiAvatarStatus::OnShow()
{
    if (GuiAnimalListLink* animalList = PANELSERVICES().AnimalList())
    {
        animalList->HideList();
    }
    GUIANIMALSTATUS().Hide();
    GuiAppContainer::OnShow();
    ToggleQuestlist();
}

void GuiAvatarStatus::OnHide()
{
    GUIAVATARSTATUSEXPERIENCE().Hide();
    if (GuiAppContainer* questList = AvatarQuestList())
    {
        questList->Hide();
    }
    GuiAppContainer::OnHide();
}

void GuiAvatarStatus::ToggleQuestlist()
{
    ToggleTab(AvatarQuestList(), &GUIAVATARSTATUSEXPERIENCE(), u"avatarstatus_questlist");
}

void GuiAvatarStatus::ToggleExperience()
{
    ToggleTab(&GUIAVATARSTATUSEXPERIENCE(), AvatarQuestList(), u"avatarstatus_experience");
}

void GuiAvatarStatus::ToggleTab(GuiAppContainer* tab, GuiAppContainer* other,
                                std::u16string_view section)
{
    if (!IsInitialised())
    {
        return;
    }
    SetCaption(m_defaultCaption);
    if (other)
    {
        other->Hide();
    }
    if (tab && tab->IsShown())
    {
        tab->Hide();
    }
    else if (tab)
    {
        tab->Show();
        LanguageImpl& language = LANGUAGE();
        language.SelectFolder(section);
        SetCaption(language.GetText(u"captionname"));
    }
    BringAboveOthers();
}

void GuiAvatarStatus::SetCaption(const WString& caption)
{
    if (m_caption)
    {
        m_caption->SetText(caption, true);
    }
}

void GuiAvatarStatus::BringAboveOthers()
{
    gui::Manager::BringToFrontOfRoot(this);
    gui::Manager::BringToFrontOfRoot(&GUIFRONTMENU());
}
