/*
 * Drives a loading screen from inside blocking code. Initialize must succeed first: it loads the
 * layout, finds the bar and the texts and records the bar's full size. ShowWithText then sets the
 * number of steps and loops until the screen has finished appearing, and Increment changes the
 * text, counts a step and redraws. UpdateBar derives the bar's width from the step count, while
 * RunFrameCallbacks lets the application draw a frame and counts it for the log line written by
 * Hide.
 */
#include "gui/widgets/LoadBar.h"

#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/SubstituteTextParameters.h"
#include "gui/ContainerLoad.h"
#include "gui/CursorIds.h"
#include "gui/ForgetChild.h"
#include "gui/GuiKinds.h"
#include "gui/Manager.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"

#include <algorithm>

namespace gui {
namespace {

// Used for both the showing and the hiding transition.
constexpr int32_t kFadeTicks = 20;

} // namespace

LoadBar::LoadBar(Container* parent) : Container(KindOf(WidgetKind::LoadBar), parent) {}

void LoadBar::SetFrameCallbacks(std::function<void()> first, std::function<void()> second)
{
    m_firstFrame = std::move(first);
    m_secondFrame = std::move(second);
}

// One run counts as one frame even when both callbacks are set; with neither set nothing is drawn,
// so nothing is counted.
void LoadBar::RunFrameCallbacks()
{
    if (m_firstFrame || m_secondFrame)
    {
        ++m_framesDrawn;
    }
    if (m_firstFrame)
    {
        m_firstFrame();
    }
    if (m_secondFrame)
    {
        m_secondFrame();
    }
}

// A repeated call after success returns true without loading again. On failure the initialised
// flag stays unset, and ShowWithText then returns without doing anything.
bool LoadBar::Initialize()
{
    if (IsInitialised())
    {
        return true;
    }
    if (Manager* manager = Manager::Find())
    {
        manager->BringToFront(this);
    }
    m_screen = LoadLayout(nullptr, u"loadscreen", true);
    if (!m_screen)
    {
        ERRORLOG().At(u"Source\\LoadBar", 94).Debug(u"Could not load the container");
        return false;
    }
    AddComponent(m_screen, true, true);
    const int32_t pictureKind = KindOf(WidgetKind::Picture);
    m_bar =
        static_cast<Picture*>(m_screen->FindComponent(u"loadscreenbar", pictureKind, true, true));
    if (!m_bar)
    {
        return false;
    }
    // The full size has to be read before the first UpdateBar, which overwrites the bar's pixel
    // size and texel rectangle.
    m_fullWidth = m_bar->GetPixelWidth();
    m_fullHeight = m_bar->GetPixelHeight();
    const GuiRect* texels = m_bar->GetUVRect();
    m_fullTextureWidth = texels ? texels->right - texels->left : 0;
    AdoptChild(m_bar, true);
    // These two pictures are optional: a layout without them still initialises.
    for (const char16_t* name : {u"initial_right", u"initial_left"})
    {
        if (Component* picture = m_screen->FindComponent(name, pictureKind, true, false))
        {
            AdoptChild(picture, true);
        }
    }
    for (const char16_t* name : {u"loadingtext", u"versiontext"})
    {
        if (Component* picture = m_screen->FindComponent(name, pictureKind, true, true))
        {
            AdoptChild(picture, true);
        }
    }
    // The same two names were looked up above as pictures; here the kind is Text and the search
    // starts at the load bar itself. Both texts are required.
    for (Text** text : {&m_loadingText, &m_versionText})
    {
        const char16_t* name = text == &m_loadingText ? u"loadingtext" : u"versiontext";
        *text = static_cast<Text*>(FindComponent(name, KindOf(WidgetKind::Text), true, true));
        if (!*text)
        {
            return false;
        }
        (*text)->SetColor(1.0f, 1.0f, 1.0f, 1.0f, true);
        AdoptChild(*text, true);
    }
    Component::AttachShowHideControllers(this, 1.0f, kFadeTicks, kFadeTicks);
    // The maximum is still 0 here, so this draws the bar empty.
    UpdateBar();
    SetInitialised(true);
    return true;
}

// Returns only when the showing transition is over, so the first loading step starts with the
// screen fully there.
void LoadBar::ShowWithText(int32_t maximum)
{
    if (!IsInitialised())
    {
        return;
    }
    m_maximum = maximum;
    m_step = 0;
    // A call while the screen is already up restarts the steps but keeps the frame count, so the
    // log covers the whole time the screen was shown.
    if (!IsShown() || IsHiding())
    {
        m_framesDrawn = 0;
    }
    if (m_loadingText)
    {
        m_loadingText->SetText(u"", true);
    }
    Container::Show();
    Component::Update();
    UpdateBar();
    RunFrameCallbacks();
    Manager::SelectCursor(kCursorLoading, true);
    // The caller holds up the main loop, so the transition advances only through the Update calls
    // made here.
    while (IsShowing())
    {
        Manager::SelectCursor(kCursorLoading, true);
        Update();
        RunFrameCallbacks();
    }
    Manager::SelectCursor(kCursorLoading, false);
}

void LoadBar::SetLoadingText(std::u16string_view parameter, std::u16string_view key)
{
    Manager::SelectCursor(kCursorLoading, false);
    if (m_loadingText)
    {
        LanguageImpl& language = LANGUAGE();
        language.SelectFolder(u"loadscreen");
        m_loadingText->SetText(SubstituteTextParameters(language, key, WString(parameter)), true);
    }
    RunFrameCallbacks();
}

// Callbacks run twice per step: once in SetLoadingText with the new text and the old bar, and
// again after the bar has grown. A step therefore adds two to the frame count when a callback is
// set.
void LoadBar::Increment(std::u16string_view parameter, std::u16string_view key)
{
    SetLoadingText(parameter, key);
    Manager::SelectCursor(kCursorLoading, true);
    ++m_step;
    UpdateBar();
    Update();
    RunFrameCallbacks();
}

void LoadBar::SetVersionText(std::u16string_view text)
{
    if (m_versionText)
    {
        m_versionText->SetText(text, true);
    }
}

// Scales the bar to the share of steps done, truncating to whole pixels. With a full width of 300
// and 3 of 8 steps, 300 / 8 * 3 = 112.5 gives 112 pixels. A maximum of 0 gives an empty bar and
// avoids the division.
void LoadBar::UpdateBar()
{
    if (!m_bar)
    {
        return;
    }
    // Steps past the announced maximum still count, but the bar stops at its full width.
    const int32_t shown = std::min(m_step, m_maximum);
    const int32_t width = m_maximum == 0 ? 0
                                         : static_cast<int32_t>(static_cast<float>(m_fullWidth) /
                                                                static_cast<float>(m_maximum) *
                                                                static_cast<float>(shown));
    m_bar->SetPixelSize(width, m_fullHeight, true);
    // The texels are cut in the same proportion so that the image is revealed and not stretched: 3
    // of 8 steps show 48 of 128 texels. The left edge stays where the layout put it.
    if (const GuiRect* texels = m_bar->GetUVRect())
    {
        GuiRect cut = *texels;
        cut.right = m_maximum == 0
                        ? cut.left
                        : cut.left + static_cast<int32_t>(static_cast<float>(m_fullTextureWidth) /
                                                          static_cast<float>(m_maximum) *
                                                          static_cast<float>(shown));
        m_bar->SetUVRect(cut.left, cut.top, cut.right, cut.bottom);
    }
}

void LoadBar::Hide()
{
    // A second Hide during the hiding transition must not log the same loading again.
    if (IsShown() && !IsHiding())
    {
        ERRORLOG()
            .At(u"Source\\LoadBar", __LINE__)
            .Console(u"LoadBar: # steps loaded in # frames", m_step, m_framesDrawn);
    }
    if (Manager* manager = Manager::Find())
    {
        manager->RedispatchMouseMove();
    }
    Container::Hide();
}

void LoadBar::ChildRemoved(const Component* child)
{
    ForgetChild(child, m_screen, m_bar, m_loadingText, m_versionText);
}

} // namespace gui
