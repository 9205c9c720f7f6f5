/*
 * Queues notices and shows them one at a time, with an icon, a spoken text and an optional time
 * limit. ShowNotice looks up the text and passes it to QueueNotice, which starts ShowNextNotice if
 * nothing is up; Present then fills the widgets. A non-empty m_currentKey marks the place as
 * taken. Hide doubles as the step forward: while notices wait it presents the next one, and only
 * with an empty queue does it close the screen. Update ends a timed notice through the same Hide.
 */
#include "screens/GuiNotice.h"

#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "economy/NoticeSystem.h"
#include "gui/Manager.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LoadBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "park/FormatMessageText.h"
#include "park/ParkServices.h"
#include "park/ui/AudioSystemLink.h"
#include "screens/GameIcons.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenServices.h"
#include "screens/SpokenText.h"

#include <algorithm>

namespace {

constexpr char16_t kNoticeSource[] = u"Source\\GuiNotice";

bool IsUp(const gui::Container* container)
{
    return container && (container->IsShowing() || container->IsShownAtOnce());
}

// Settings outside the range are pulled to its nearest end: 1.5 becomes 1 and -0.2 becomes 0.
float Unit(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

} // namespace

GuiNotice::GuiNotice() : GuiAppContainer(u"notice") {}

bool GuiNotice::Init()
{
    const int32_t leftPress = gui::EventOf(gui::GuiEvent::Press);
    const auto hide = [this] { Hide(); };
    m_background = FindWidget<gui::Picture>(this, u"noticeback", gui::WidgetKind::Picture);
    m_icon = FindWidget<gui::Picture>(this, u"item", gui::WidgetKind::Picture);
    m_text = FindWidget<gui::Text>(this, u"notice", gui::WidgetKind::Text);
    m_smallText = FindWidget<gui::Text>(this, u"noticesmall", gui::WidgetKind::Text);
    // A press on any of these parts acts like the exit button: it calls Hide, which moves on to
    // the next waiting notice or closes the screen.
    for (gui::Component* part :
         {static_cast<gui::Component*>(m_background), static_cast<gui::Component*>(m_icon),
          static_cast<gui::Component*>(m_text), static_cast<gui::Component*>(m_smallText)})
    {
        if (part)
        {
            part->AddHandler(leftPress, hide);
        }
    }
    if (m_icon)
    {
        // The layout's own picture and scale are remembered here, before any notice can replace
        // them, so that ShowIcon can put them back.
        m_defaultIcon = m_icon->GetTexture();
        m_defaultFractionX = m_icon->GetQuadScaleX();
        m_defaultFractionY = m_icon->GetQuadScaleY();
    }
    GetButtonWithCallback(this, true, u"exit", gui::EventOf(gui::GuiEvent::ButtonClicked), hide,
                          &m_exit);
    // Raised last, the texts and the icon lie above the background picture.
    for (gui::Component* part :
         {static_cast<gui::Component*>(m_text), static_cast<gui::Component*>(m_smallText),
          static_cast<gui::Component*>(m_icon)})
    {
        BringToFront(part);
    }
    return true;
}

void GuiNotice::CreateShowControllers()
{
    gui::Component::AttachShowHideControllers(this, 1.0f, look.timeMovingIn, look.timeMovingOut);
}

void GuiNotice::ShowNotice(const NoticeData& notice)
{
    if (!EnsureLoaded())
    {
        return;
    }
    if (!notice.parameter.empty())
    {
        FormatMessageText(*this, notice);
        return;
    }
    // Without a parameter the text is shown as stored, placeholder and all.
    NoticeData filled = notice;
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"message");
    filled.text = language.GetText(NarrowToWide(notice.key).c_str());
    QueueNotice(filled);
}

void GuiNotice::QueueNotice(const NoticeData& notice)
{
    if (!EnsureLoaded())
    {
        return;
    }
    // In client mode, notices arriving while the load bar is up are dropped, not kept for later.
    gui::Manager* manager = gui::Manager::Find();
    if (SCREENSERVICES().clientMode && manager && IsUp(manager->GetLoadBar()))
    {
        return;
    }
    if (!m_text)
    {
        return;
    }
    // A repeat of the notice on display is not queued; it restarts the time limit. With a limit of
    // 6 ticks and 4 counted, the notice gets its full 6 again.
    if (notice.key == m_currentKey)
    {
        m_tickCount = 0;
        return;
    }
    // Waiting notices are compared by text, not by key, so two keys with the same wording take one
    // place in the queue.
    const bool sameText =
        std::any_of(m_queue.begin(), m_queue.end(),
                    [&](const NoticeData& queued) { return queued.text == notice.text; });
    if (sameText)
    {
        return;
    }
    m_queue.push_back(notice);
    if (m_currentKey.empty())
    {
        ShowNextNotice();
    }
}

void GuiNotice::ShowNextNotice()
{
    while (!m_queue.empty())
    {
        // Copied, because pop_front destroys the queue's own element while Present still needs the
        // data.
        const NoticeData notice = m_queue.front();
        m_queue.pop_front();
        m_currentKey = notice.key;
        if (Present(notice))
        {
            return;
        }
    }
    // Reached when the queue is empty or every remaining notice was dropped. As the queue is empty
    // by now, Hide closes the screen and does not come back here.
    m_currentKey.clear();
    Hide();
}

bool GuiNotice::Present(const NoticeData& notice)
{
    const NoticeSetting* setting = NOTICESYSTEM().FindSetting(notice.key);
    if (!setting)
    {
        // Kept as the current key, an undefined notice would hold back every later one.
        ERRORLOG()
            .At(kNoticeSource, __LINE__)
            .Debug("notice # has no setting and is dropped", notice.key);
        return false;
    }
    // A setting of zero or less means no time limit: the notice stays until it is closed.
    m_autoClose = setting->autoFadeOut > 0.0f;
    if (m_autoClose)
    {
        m_tickCount = 0;
        // The setting is divided by the timer interval to get a number of updates: 3 at an
        // interval of 0.5 gives 6. The cast below cuts off fractions, so 2.5 ticks become 2.
        const float ticks = setting->autoFadeOut / EVENTSYSTEM().GetTimerInterval();
        // The count is 16 bits wide: a longer time stays up for the longest it can hold.
        m_displayTicks = static_cast<uint16_t>(std::min(ticks, 65535.0f));
    }
    // This must come before the choice of text widget, which goes by whether the icon ended up
    // visible.
    ShowIcon(notice);
    const bool withIcon = m_icon && m_icon->IsVisible();
    gui::Text* shown = withIcon ? m_smallText : m_text;
    gui::Text* other = withIcon ? m_text : m_smallText;
    if (shown)
    {
        const auto& c = setting->fontColor;
        shown->SetColor(Unit(c[0]), Unit(c[1]), Unit(c[2]), Unit(c[3]), true);
        shown->SetFont(WideToNarrow(setting->fontName), setting->fontSize);
        shown->SetText(notice.text, true);
    }
    if (other)
    {
        // The unused widget is emptied, or the previous notice's text would stay beside the new
        // one.
        other->SetText(u"", true);
    }
    Speak(notice.key);
    gui::Container::Show();
    if (auto* command = SCREENSERVICES().Screen("GUICOMMAND"); IsUp(command))
    {
        gui::Manager::BringToFrontOfRoot(command);
    }
    return true;
}

void GuiNotice::ShowIcon(const NoticeData& notice)
{
    if (!m_icon)
    {
        return;
    }
    const bool found =
        !notice.icon.empty() && ShowIconIn(*m_icon, notice.iconFolder, notice.icon, u"icon");
    // The default picture is set again only if an earlier notice replaced it; the icon is hidden
    // in either case.
    if (!found && m_icon->GetTexture() != m_defaultIcon)
    {
        m_icon->SetTexture(m_defaultIcon, m_defaultFractionX, m_defaultFractionY);
    }
    m_icon->SetVisible(found);
}

void GuiNotice::Speak(const String& key)
{
    // Reset first, so each early return leaves the flag saying that this notice has no voice of
    // its own.
    m_speaking = false;
    AudioSystemLink* audio = PARKSERVICES().audio;
    const WString wideKey = NarrowToWide(key);
    const WString file = LANGUAGE().GetTextEntry(wideKey.c_str()).audio;
    // Speech already playing is not interrupted; the new notice then stays silent.
    if (!audio || file.empty() || file == wideKey || audio->IsSpeechPlaying())
    {
        return;
    }
    m_speaking = PlaySpokenText(file);
}

void GuiNotice::StopOwnVoice()
{
    // Only speech this screen started is stopped, so an instruction being read out goes on when a
    // notice closes.
    if (m_speaking)
    {
        if (AudioSystemLink* audio = PARKSERVICES().audio)
        {
            audio->StopSpeech();
        }
    }
    m_speaking = false;
}

void GuiNotice::Update()
{
    if (!IsLoaded() || IsHiddenAtOnce())
    {
        return;
    }
    gui::Container::Update();
    // Ticks count only for a timed notice that is current. With a limit of 6, the sixth counted
    // update closes it.
    if (m_autoClose && !m_currentKey.empty() && ++m_tickCount >= m_displayTicks)
    {
        m_currentKey.clear();
        Hide();
    }
}

void GuiNotice::Hide()
{
    if (!IsLoaded())
    {
        return;
    }
    if (!m_queue.empty())
    {
        // The running voice is let go, not stopped: it plays on while the next notice appears, and
        // Speak stays silent as long as it lasts.
        m_speaking = false;
        ShowNextNotice();
        return;
    }
    m_currentKey.clear();
    StopOwnVoice();
    gui::Container::Hide();
}

bool GuiNotice::IsShowing(std::string_view key) const
{
    if (!IsShowing() && !IsShownAtOnce())
    {
        return false;
    }
    // An empty key asks whether any notice is up, any other key whether that one is.
    return key.empty() ? !m_currentKey.empty() : m_currentKey == key;
}

void GuiNotice::CloseNotice(std::string_view key)
{
    // Only the notice on display is closed; one with this key still waiting in the queue stays
    // there.
    if (!m_currentKey.empty() && m_currentKey == key)
    {
        Hide();
    }
}

void GuiNotice::ClearNotices()
{
    // The queue is emptied before Hide, which would otherwise present the next notice instead of
    // closing.
    m_queue.clear();
    m_currentKey.clear();
    Hide();
}
