/*
 * Shows one quest text at a time on a draggable panel and plays its spoken version.
 * ShowInstruction takes the key into m_currentKey, starts the speech, fills the text widget and
 * calls Show; the speaker button and HasSpokenText work from that same key. Hide clears the key
 * and stops the speech, so the same key asked for afterwards counts as new and is spoken again. A
 * timer runs UpdatePanel, which hides the panel once the user has no quest left. Taking a key and
 * speaking it work before the panel is loaded; filling the text and showing do not.
 */
#include "screens/GuiInstructionPanel.h"

#include "app/events/EventCallback.h"
#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "core/LanguageImpl.h"
#include "gui/Manager.h"
#include "gui/animation/ControllerSetUVPosSize.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "park/quest/QuestPtr.h"
#include "park/ui/AudioSystemLink.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenServices.h"
#include "screens/ScreenSingleton.h"
#include "screens/SpokenText.h"

#include <algorithm>
#include <utility>

namespace {

// A null screen counts as not up, so the result of a lookup can be passed in unchecked and the
// screen used once this returns true.
bool IsComingUp(const gui::Container* screen)
{
    return screen && (screen->IsShownAtOnce() || screen->IsShowing());
}

void ToFrontWhenUp(const char* accessor)
{
    GuiAppContainer* screen = SCREENSERVICES().Screen(accessor);
    if (IsComingUp(screen))
    {
        gui::Manager::BringToFrontOfRoot(screen);
    }
}

// The chosen folder is state of the shared language object, so it is selected before each lookup
// and stays on "quest" afterwards.
const TextEntry& QuestEntry(const WString& key)
{
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"quest");
    return language.GetTextEntry(key.c_str());
}

} // namespace

GuiInstructionPanel& GUIINSTRUCTIONPANEL()
{
    return ScreenSingleton<GuiInstructionPanel>();
}

GuiInstructionPanel::GuiInstructionPanel() : GuiAppContainer(u"instructionpanel")
{
    // The timer starts before Init has found any widget, so UpdatePanel checks for itself that the
    // panel is loaded and shown.
    m_update.Start(std::make_unique<MethodEventCallback<GuiInstructionPanel>>(
                       this, &GuiInstructionPanel::UpdatePanel),
                   5, 0);
}

bool GuiInstructionPanel::Init()
{
    const int32_t leftPress = gui::EventOf(gui::GuiEvent::Press);
    const int32_t leftRelease = gui::EventOf(gui::GuiEvent::Release);
    const int32_t clicked = gui::EventOf(gui::GuiEvent::ButtonClicked);
    // The inner handlers copy the panel pointer, not this local lambda, so they stay valid after
    // Init returns.
    const auto makeDraggable = [this, leftPress, leftRelease](gui::Component* part) {
        part->AddHandler(leftPress, [this] { StartDrag(); });
        part->AddHandler(leftRelease, [this] { StopDrag(); });
    };
    m_background = FindWidget<gui::Picture>(this, u"instructionpanel", gui::WidgetKind::Picture);
    if (m_background)
    {
        makeDraggable(m_background);
    }
    GetButtonWithCallback(
        this, true, u"close", clicked, [this] { OnClose(); }, &m_close);
    GetButtonWithCallback(
        this, true, u"continue", clicked, [] {}, &m_continue);
    GetButtonWithCallback(
        this, true, u"speaker", clicked, [this] { OnSpeaker(); }, &m_speaker);
    GetButtonWithCallback(
        this, true, u"skip", clicked, [] {}, &m_skip);
    for (const auto& [name, button] :
         {std::pair{u"close", m_close}, std::pair{u"continue", m_continue},
          std::pair{u"speaker", m_speaker}, std::pair{u"skip", m_skip}})
    {
        AdoptLayoutCaption(this, name, button);
        BringToFront(button);
    }
    // Both start hidden. ShowParts below can turn the speaker on again when the current key has
    // spoken text; it leaves the skip button alone.
    for (gui::Button* hidden : {m_speaker, m_skip})
    {
        if (hidden)
        {
            hidden->SetVisible(false);
        }
    }
    m_content = FindWidget<gui::ScrollableContainer>(this, u"content",
                                                     gui::WidgetKind::ScrollableContainer);
    if (m_content)
    {
        m_contentText = new gui::Text(m_content);
        m_contentText->SetRelativeRect(0.0f, 0.0f, 0.99f, 0.99f, true);
        // The text takes the same drag handlers as the background, so the panel can be dragged by
        // either.
        makeDraggable(m_contentText);
        m_contentText->SetText(u"This is a simple instruction", true);
        BringToFront(m_content);
    }
    ShowParts();
    return true;
}

// Each widget is checked for null, so one that was not found is simply left out. The speaker
// depends on m_currentKey, so the key has to be set before this is called.
void GuiInstructionPanel::ShowParts()
{
    if (m_close)
    {
        m_close->SetVisible(true);
    }
    if (m_speaker && HasSpokenText())
    {
        m_speaker->SetVisible(true);
    }
    for (gui::Component* part :
         {static_cast<gui::Component*>(m_continue), static_cast<gui::Component*>(m_background),
          static_cast<gui::Component*>(m_content)})
    {
        if (part)
        {
            part->SetVisible(true);
        }
    }
    ToFrontWhenUp("GUICOMMAND");
}

bool GuiInstructionPanel::IsHiddenOrLeaving() const
{
    // A panel still on its way out counts as hidden, so an instruction arriving at that moment
    // calls Show again.
    return !IsShown() || IsHiding();
}

void GuiInstructionPanel::ShowInstruction(const WString& key)
{
    if (key.empty())
    {
        // Hide returns early on an unloaded panel and would leave the key standing, so it is
        // cleared here first.
        m_currentKey.clear();
        Hide();
        return;
    }
    // Repeating the current key neither restarts the speech nor resets the text; it only brings
    // back a panel that is hidden or leaving.
    if (key == m_currentKey)
    {
        if (IsHiddenOrLeaving())
        {
            Show();
        }
        return;
    }
    // The key is taken first, so the speaker button asks about the new key's spoken text.
    m_currentKey = key;
    // OnClose sets this flag, and the next new key on a loaded panel takes it back and turns the
    // parts on again.
    if (m_closedByPlayer && IsLoaded())
    {
        m_closedByPlayer = false;
        ShowParts();
    }
    PlayCurrentSpokenText();
    if (!IsLoaded())
    {
        return;
    }
    if (m_contentText)
    {
        m_contentText->SetRelativeRect(0.0f, 0.0f, 0.99f, 0.99f, true);
        m_contentText->SetText(QuestEntry(m_currentKey).textual, true);
    }
    if (IsHiddenOrLeaving())
    {
        Show();
    }
}

void GuiInstructionPanel::PlayCurrentSpokenText()
{
    const WString audioFile = QuestEntry(m_currentKey).audio;
    AudioSystemLink* audio = PARKSERVICES().audio;
    // A key missing from the texts answers with the key itself: nothing to say.
    if (!audio || audioFile == m_currentKey)
    {
        return;
    }
    // Speech already under way is cut off so that two texts do not overlap. A key missing from the
    // texts has returned above and leaves running speech alone.
    audio->StopSpeech();
    ::PlaySpokenText(audioFile);
}

bool GuiInstructionPanel::HasSpokenText()
{
    return SpokenTextExists(QuestEntry(m_currentKey).audio);
}

void GuiInstructionPanel::Show()
{
    if (!IsLoaded())
    {
        return;
    }
    // The base calls start the showing and complete it in one go.
    gui::Container::Show();
    gui::Container::ShowImmediately();
    // The order decides the stacking: the command screen is raised first, so an avatar creation
    // screen that is up ends above it.
    ToFrontWhenUp("GUICOMMAND");
    if (GuiAppContainer* avatarCreate = GuiAppContainer::FindScreen(u"avatarcreate");
        IsComingUp(avatarCreate))
    {
        gui::Manager::BringToFrontOfRoot(avatarCreate);
    }
}

void GuiInstructionPanel::Hide()
{
    if (!IsLoaded())
    {
        return;
    }
    m_currentKey.clear();
    if (AudioSystemLink* audio = PARKSERVICES().audio)
    {
        audio->StopSpeech();
    }
    gui::Container::Hide();
    gui::Container::HideImmediately();
}

void GuiInstructionPanel::CreateShowControllers()
{
    // The two moves differ in the second value of the target, 0 for in and 2 for out, and in their
    // condition. One is tied to IsShowing, the other to IsHiding, and each handler finishes its
    // state with the matching immediate call.
    const struct
    {
        bool in;
        gui::RelativeRect target;
    } moves[] = {{true, {0.0f, 0.0f, 1.0f, 1.0f}}, {false, {0.0f, 2.0f, 1.0f, 1.0f}}};
    for (const auto& move : moves)
    {
        auto* controller = new gui::ControllerSetUVPosSize(this);
        controller->duration = 1;
        controller->target = move.target;
        if (move.in)
        {
            controller->requireTrue.push_back([this] { return IsShowing(); });
            controller->AddHandler([this] { ShowImmediately(); });
        }
        else
        {
            controller->requireTrue.push_back([this] { return IsHiding(); });
            controller->AddHandler([this] { HideImmediately(); });
        }
    }
}

void GuiInstructionPanel::StartDrag()
{
    GuiAppContainer::StartDrag();
    ToFrontWhenUp("GUICOMMAND");
}

void GuiInstructionPanel::OnClose()
{
    if (IsLoaded())
    {
        // Only the close button sets this; a Hide from UpdatePanel or for an empty key leaves the
        // flag as it was.
        m_closedByPlayer = true;
        Hide();
    }
}

void GuiInstructionPanel::OnSpeaker()
{
    if (IsLoaded())
    {
        PlayCurrentSpokenText();
    }
}

bool GuiInstructionPanel::UpdatePanel(const EventData& /*event*/)
{
    if (!IsLoaded() || !IsShown())
    {
        return false;
    }
    QuestList quests;
    PARKSERVICES().users->GetUserQuests(quests);
    // Empty pointers in the list do not count: a list of two empty ones gives false, just as an
    // empty list does, and the panel is hidden.
    const bool anyQuest = std::any_of(quests.begin(), quests.end(),
                                      [](const QuestPtr& quest) { return bool(quest); });
    if (!anyQuest && IsComingUp(this))
    {
        Hide();
    }
    return false;
}
