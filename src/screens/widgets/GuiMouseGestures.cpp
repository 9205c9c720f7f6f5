/*
 * Shows the player which way to move the mouse, as one icon and a line of text chosen from a
 * direction vector. Init collects the layer's pictures into m_icons, indexed by Icon, and adds an
 * animation for the case without a direction. ShowGesture with a point loads the layer if need be
 * and passes x and y to the other overload, which hides all icons, reveals the chosen one and sets
 * the text. Starting and stopping the animation is separate from choosing it: that only sets its
 * playing flag.
 */
#include "screens/widgets/GuiMouseGestures.h"

#include "core/LanguageImpl.h"
#include "gui/ContainerLoad.h"
#include "gui/animation/Animation.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "screens/GuiGlobals.h"

namespace {

// Pairs the slot in m_icons with the text key for the same direction; the key is a literal, so the
// pointer stays valid.
struct GestureChoice
{
    GuiMouseGestures::Icon icon;
    const char16_t* key;
};

// Exact sign tests, no dead zone; both 0 or a value that is not a number means any direction.
GestureChoice ChooseGesture(float x, float y)
{
    using G = GuiMouseGestures;
    // Positive x is right and positive y is down, as on the screen: (3, -2) gives UpRight and (3,
    // 0) gives Right.
    if (x > 0.0f)
    {
        if (y > 0.0f)
        {
            return {G::DownRight, u"Move mouse down right"};
        }
        if (y < 0.0f)
        {
            return {G::UpRight, u"Move mouse up right"};
        }
        // Tested explicitly instead of with a plain else, so that a y that is not a number falls
        // through to the last return.
        if (y == 0.0f)
        {
            return {G::Right, u"Move mouse right"};
        }
    }
    else if (x == 0.0f)
    {
        if (y < 0.0f)
        {
            return {G::Up, u"Move mouse up"};
        }
        if (y > 0.0f)
        {
            return {G::Down, u"Move mouse down"};
        }
    }
    else if (x < 0.0f)
    {
        if (y < 0.0f)
        {
            return {G::UpLeft, u"Move mouse up left"};
        }
        if (y == 0.0f)
        {
            return {G::Left, u"Move mouse left"};
        }
        if (y > 0.0f)
        {
            return {G::DownLeft, u"Move mouse down left"};
        }
    }
    return {G::AnyDirection, u"Any Direction"};
}

// Takes the first collected folder in which the frames are found and leaves the result in folder
// for LoadFrames. The output is meant for use only when this returns true.
bool FindGestureFrames(WString& folder)
{
    WStringList folders;
    gui::CollectTextureFolders(folders, u"", u"mousegesture");
    for (const WString& candidate : folders)
    {
        if (gui::FindAnimationFolder(folder, u"any_direction", candidate))
        {
            return true;
        }
    }
    return false;
}

} // namespace

GuiMouseGestures::GuiMouseGestures() : GuiAppContainer(u"mousegesture", -0.5f, 0.0f) {}

bool GuiMouseGestures::Init()
{
    const auto picture = [this](std::u16string_view name) {
        return FindWidget<gui::Picture>(this, name, gui::WidgetKind::Picture);
    };
    constexpr std::pair<Icon, const char16_t*> kArrows[] = {
        {DownLeft, u"downleft"}, {DownRight, u"downright"}, {Down, u"down"},       {Left, u"left"},
        {Right, u"right"},       {UpLeft, u"upleft"},       {UpRight, u"upright"}, {Up, u"up"}};
    // AnyDirection is not in the table, as its slot is filled with the animation at the end of
    // Init.
    for (const auto& [icon, name] : kArrows)
    {
        m_icons[icon] = picture(name);
    }
    m_leftClick = picture(u"leftclick");
    // Front order ends with the left-click icon frontmost.
    gui::Component* const order[] = {m_icons[DownLeft], m_icons[Down],    m_icons[DownRight],
                                     m_icons[Right],    m_icons[UpRight], m_icons[Up],
                                     m_icons[UpLeft],   m_icons[Left],    m_leftClick};
    for (gui::Component* icon : order)
    {
        BringToFront(icon);
    }
    for (gui::Component* icon : order)
    {
        if (icon)
        {
            icon->SetVisible(false);
        }
    }
    m_back = picture(u"mousegestureback");
    m_item = picture(u"mousegestureitem");
    m_instruction = FindWidget<gui::Text>(this, u"mousegesture", gui::WidgetKind::Text);
    if (m_instruction)
    {
        m_instruction->SetColor(1.0f, 1.0f, 1.0f, 1.0f, true);
        // Raised after the icons, so the text ends up in front of them.
        BringToFront(m_instruction);
        m_instruction->SetAlignment(16);
        m_instruction->RefreshLayout();
    }
    WString folder;
    // Without frames Init fails before creating the animation, which is why StartAnimations and
    // StopAnimations check the pointer.
    if (!FindGestureFrames(folder))
    {
        return false;
    }
    m_anyDirection = new gui::Animation();
    m_anyDirection->ticksPerFrame = 4;
    m_anyDirection->looping = true;
    m_anyDirection->playing = false;
    m_anyDirection->LoadFrames(folder, u"any_direction");
    // The animation takes the place and size of the down-left arrow.
    m_anyDirection->CopyRect(m_icons[DownLeft], true);
    m_anyDirection->SetVisible(false);
    AddComponent(m_anyDirection, true, true);
    // As an entry of m_icons it is shown and hidden by the same code as the still arrows.
    m_icons[AnyDirection] = m_anyDirection;
    return true;
}

void GuiMouseGestures::ShowGesture(float x, float y)
{
    if (!IsLoaded())
    {
        return;
    }
    // Clears the previous choice first, or two directions would show at once.
    HideGestureIcons();
    LANGUAGE().SelectFolder(u"mousegesture");
    const GestureChoice choice = ChooseGesture(x, y);
    if (gui::Component* icon = m_icons[choice.icon])
    {
        icon->SetVisible(true);
    }
    if (m_instruction)
    {
        m_instruction->SetText(LANGUAGE().GetText(choice.key), true);
    }
}

void GuiMouseGestures::ShowGesture(const NiPoint3& gesture)
{
    // Registered to load at its first showing, the screen loads at the first gesture instead.
    if (IsDeferred() || IsLoaded())
    {
        EnsureLoaded();
    }
    else
    {
        LoadLayer(false);
    }
    // The z part is ignored. If loading failed, the called overload returns without doing
    // anything.
    ShowGesture(gesture.x, gesture.y);
}

void GuiMouseGestures::HideGestureIcons()
{
    if (!IsLoaded())
    {
        return;
    }
    for (gui::Component* icon : m_icons)
    {
        if (icon)
        {
            icon->SetVisible(false);
        }
    }
    // The left-click picture is not in m_icons and needs its own call.
    if (m_leftClick)
    {
        m_leftClick->SetVisible(false);
    }
}

void GuiMouseGestures::StartAnimations()
{
    if (IsLoaded() && m_anyDirection)
    {
        m_anyDirection->playing = true;
    }
}

void GuiMouseGestures::StopAnimations()
{
    if (IsLoaded() && m_anyDirection)
    {
        m_anyDirection->playing = false;
    }
}

void GuiMouseGestures::Show()
{
    if (IsLoaded())
    {
        StartAnimations();
        // The qualified call runs gui::Container's version directly, past any override in
        // GuiAppContainer.
        gui::Container::Show();
    }
}

void GuiMouseGestures::Hide()
{
    if (IsLoaded())
    {
        gui::Container::Hide();
    }
}
