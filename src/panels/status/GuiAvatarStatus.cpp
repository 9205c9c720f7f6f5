/*
 * Runs a window frame whose two buttons each toggle one tab. Both end in ToggleTab, which hides
 * the other tab, flips its own and sets the matching caption. Init has to store the layout's
 * caption before a tab replaces it, since a closed tab falls back to that text. OnHide closes both
 * tabs, so the next OnShow starts with neither open.
 */
#include "panels/status/GuiAvatarStatus.h"

#include "core/LanguageImpl.h"
#include "gui/widgets/Text.h"
#include "panels/status/GuiAnimalStatus.h"
#include "panels/status/GuiAvatarStatusExperience.h"
#include "screens/ScreenServices.h"
#include "screens/ScreenSingleton.h"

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

GuiAvatarStatus::GuiAvatarStatus() : GuiStatusWindow(u"avatarstatus") {}

bool GuiAvatarStatus::Init()
{
    if (!BindFrame(
            u"questlist", [this] { ToggleQuestlist(); }, u"experience",
            [this] { ToggleExperience(); }))
    {
        return false;
    }
    m_defaultCaption = m_caption->GetText();
    // The experience tab loads with its window.
    GUIAVATARSTATUSEXPERIENCE().LoadLayer(false);
    return true;
}

void GuiAvatarStatus::OnShow()
{
    ShowInsteadOf(GUIANIMALSTATUS());
    // The toggle opens the quest list because OnHide left it closed; were it still shown, this
    // call would close it.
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
    // The default goes in first and is replaced only if the tab opens, so closing a tab needs no
    // caption step of its own.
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
