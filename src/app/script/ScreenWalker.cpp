/*
 * Presses the buttons of one screen in turn and notes presses without effect, covered buttons and
 * screens still drawn after closing. Step is a state machine in which each call counts as one
 * frame: Choose picks a button, Settle takes two snapshots and presses, Held releases, After
 * compares with the snapshot from before the press, and Back returns to the walked screen before
 * Choose runs again. The caller carries out the returned action, using x and y for MoveTo and
 * Click. NeedsView looks one Step ahead, so it is meant to be asked before that Step.
 */
#include "app/script/ScreenWalker.h"

#include "app/script/LayoutCheck.h"
#include "platform/win32/Utf.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {
// The frames the pointer rests on a button before the press: the view is taken
// twice meanwhile, and what changes between the two changes without the press.
constexpr uint32_t kFirstLook = 2;
// The press goes out on this frame too, right after the second look, so that snapshot serves as
// the state before the press.
constexpr uint32_t kSecondLook = 4;
constexpr uint32_t kHeldFrames = 2;
// The frames Escape gets to close what a press opened.
constexpr uint32_t kEscapeFrames = 10;
// Back spends these tries in order, Escapes first and then clicks, before it asks for the screen
// to be reopened. Both counts start again with each pressed button.
constexpr uint32_t kMaxEscapes = 2;
constexpr uint32_t kMaxClicksBack = 2;
// The buttons that close a window, by the names the layouts give them, the likeliest first.
constexpr std::u16string_view kWaysBack[] = {
    u"cancel", u"cancelbutton", u"close", u"exit", u"back", u"button2", u"no", u"ok", u"button1"};
// The snapshot's entries of the game's values start with this.
const std::string kValueKey = "value ";

// The buttons that do nothing a player could see, by "layout/name", and why; any other
// press without effect is a fault of its screen.
struct QuietButton
{
    const char* button;
    const char* why;
};
// Keys must match the names UniqueNames builds, including a "#N" suffix, and a reason must not be
// empty: the lookup returns an empty text for a button that is not listed.
constexpr std::array<QuietButton, 2> kQuietButtons{{
    {"usermanager/2", "the row of the player already chosen: choosing it again changes nothing"},
    {"buildoptions/decrease",
     "the way tool's brush starts at its smallest size: it shrinks only once increase grew it"},
}};
// The buttons that another widget covers, as meant, and why.
constexpr std::array<QuietButton, 2> kCoveredButtons{{
    {"settings/Fullscreen", "the open quality drop-down lies over the rows below its own"},
    {"settings/ScreenResolution#2", "the open quality drop-down lies over the rows below its own"},
}};

template <size_t Count>
std::string_view WhyListed(const std::array<QuietButton, Count>& table, const std::string& button)
{
    for (const QuietButton& listed : table)
    {
        if (button == listed.button)
        {
            return listed.why;
        }
    }
    return {};
}

// Everything that counts as a visible change of a widget goes into this text, since snapshots
// compare nothing else. A move by one pixel or a new caption gives a different text and so an
// effect.
std::string Describe(const ShownWidget& widget)
{
    return std::to_string(static_cast<int>(widget.kind)) + " " + std::to_string(widget.rect.left) +
           "," + std::to_string(widget.rect.top) + "," + std::to_string(widget.rect.right) + "," +
           std::to_string(widget.rect.bottom) + " " + (widget.open ? "open " : "closed ") +
           (widget.pressable ? "pressable " : "") + std::to_string(widget.state) + " [" +
           platform::Utf16ToUtf8(widget.text) + "]";
}

// The root screen of the widget at index.
const ShownWidget& ScreenOf(const std::vector<ShownWidget>& widgets, size_t index)
{
    while (widgets[index].parent >= 0)
    {
        index = static_cast<size_t>(widgets[index].parent);
    }
    return widgets[index];
}

// Whether the widget at index is a screen that draws a widget: a player sees it, open
// or not.
bool DrawsSomething(const std::vector<ShownWidget>& widgets, size_t index)
{
    // Children follow their parent in the list, so a look at the very next entry is enough: if it
    // is no child of the screen, the screen draws nothing.
    return widgets[index].parent < 0 && index + 1 < widgets.size() &&
           widgets[index + 1].parent == static_cast<int32_t>(index);
}

// A frame's name for each widget: "layout/name", with "#N" for the Nth of a name.
std::vector<std::string> UniqueNames(const std::vector<ShownWidget>& widgets)
{
    std::map<std::string, uint32_t> seen;
    std::vector<std::string> names;
    names.reserve(widgets.size());
    for (const ShownWidget& widget : widgets)
    {
        // A button and the caption laid over it share their name.
        std::string name = LayoutCheck::NameOf(widget);
        // Counted per name and kind: two buttons of one name become "x" and "x#2", while a button
        // and its caption both stay "x". The numbers follow the list's order, so a widget keeps
        // its name between frames only while the same-named ones before it stay.
        const uint32_t count = seen[name + std::to_string(static_cast<int>(widget.kind))]++;
        names.push_back(count == 0 ? name : name + "#" + std::to_string(count + 1));
    }
    return names;
}
} // namespace

ScreenWalker::ScreenWalker(std::u16string_view screen, std::vector<WString> skipped)
    : m_screen(screen), m_skipped(std::move(skipped))
{
}

bool ScreenWalker::IsSteady() const
{
    // Only widget entries count against steadiness; game values may change by themselves. With
    // nothing unsteady the result is true as well.
    return std::ranges::all_of(m_unsteady,
                               [](const std::string& key) { return key.starts_with(kValueKey); });
}

bool ScreenWalker::NeedsView() const
{
    // Step raises m_frame before it looks at it, so the coming frame is tested here. The cases
    // must mirror Step and Settle: in Settle, frames 2 and 4 need a view and frames 1 and 3 do
    // not.
    const uint32_t frame = m_frame + 1;
    switch (m_phase)
    {
    case Phase::Settle:
        return frame == kFirstLook || frame >= kSecondLook;
    case Phase::Held:
        return false;
    case Phase::After:
        return frame >= kEffectFrames;
    case Phase::Back:
        return frame >= kEscapeFrames;
    default:
        return true;
    }
}

ScreenWalker::Action ScreenWalker::Step(const View& view, int32_t& x, int32_t& y)
{
    ++m_frame;
    switch (m_phase)
    {
    case Phase::Choose:
        return Choose(view, x, y);
    case Phase::Settle:
        return Settle(view);
    case Phase::Held:
        if (m_frame < kHeldFrames)
        {
            return Action::None;
        }
        m_phase = Phase::After;
        m_frame = 0;
        return Action::Release;
    case Phase::After:
        return m_frame < kEffectFrames ? Action::None : After(view);
    case Phase::Back:
        return m_frame < kEscapeFrames ? Action::None : Back(view, x, y);
    }
    return Action::None;
}

// The pointers lead into view.widgets and hold only as long as the view does, which is why
// ScreenWalker keeps the names and not the pointers.
std::vector<std::pair<std::string, const ShownWidget*>>
ScreenWalker::Buttons(const View& view) const
{
    const std::vector<std::string> names = UniqueNames(view.widgets);
    std::vector<std::pair<std::string, const ShownWidget*>> buttons;
    for (size_t index = 0; index < view.widgets.size(); ++index)
    {
        const ShownWidget& widget = view.widgets[index];
        const ShownWidget& screen = ScreenOf(view.widgets, index);
        // Skipped names are compared without layout or "#N", so one entry leaves out every button
        // of that name on the walked screen.
        const bool skipped = std::ranges::find(m_skipped, widget.name) != m_skipped.end();
        if (widget.kind == ShownWidget::Kind::Button && widget.pressable && !skipped &&
            screen.layout == m_screen)
        {
            buttons.emplace_back(names[index], &widget);
        }
    }
    return buttons;
}

ScreenWalker::Action ScreenWalker::Choose(const View& view, int32_t& x, int32_t& y)
{
    // A widget with nothing but a layout gives the layout and a slash, such as "settings/", as the
    // prefix of findings about the whole screen.
    const std::string screen = LayoutCheck::NameOf(ShownWidget{.layout = m_screen});
    const bool open = IsWalkedScreenDrawn(view);
    if (!open)
    {
        m_findings.push_back(
            m_button.empty()
                ? screen + ": the screen is not open, its buttons cannot be pressed"
                : screen + ": after " + m_button +
                      " the screen could not be opened again; its other buttons were not pressed");
        return Action::Done;
    }
    ReportCovered(view);
    // m_pressed counts second presses as well, so the limit bounds the whole walk and not just the
    // number of different buttons.
    if (m_pressed >= kMaxPresses)
    {
        m_findings.push_back(screen + ": more than " + std::to_string(kMaxPresses) +
                             " buttons; the rest were not pressed");
        return Action::Done;
    }
    const auto buttons = Buttons(view);
    auto next = std::ranges::find_if(
        buttons, [this](const auto& button) { return !m_done.contains(button.first); });
    // A button without effect is pressed once more after the others: a chosen
    // option does nothing until another one has been chosen.
    if (next == buttons.end())
    {
        next = std::ranges::find_if(buttons, [this](const auto& button) {
            return m_retry.contains(button.first) && !m_retried.contains(button.first);
        });
    }
    if (next == buttons.end())
    {
        // What is left here had no effect the first time and was no longer among the pressable
        // buttons when its second turn came. Buttons that did get a second press were judged in
        // After.
        for (const std::string& button : m_retry)
        {
            if (!m_retried.contains(button))
            {
                m_findings.push_back(button + ": the press has no effect");
            }
        }
        return Action::Done;
    }
    // A failed insert means the button was pressed before, so this is its second turn. Marking it
    // in m_retried keeps it from being chosen a third time and tells After to report it if nothing
    // happens again.
    if (!m_done.insert(next->first).second)
    {
        m_retried.insert(next->first);
    }
    m_button = next->first;
    x = (next->second->rect.left + next->second->rect.right) / 2;
    y = (next->second->rect.top + next->second->rect.bottom) / 2;
    m_phase = Phase::Settle;
    m_frame = 0;
    return Action::MoveTo;
}

void ScreenWalker::ReportClosedButDrawn(const View& view)
{
    for (size_t index = 0; index < view.widgets.size(); ++index)
    {
        const ShownWidget& screen = view.widgets[index];
        const std::string name = LayoutCheck::NameOf(screen);
        // Only screens that were open just before the press count; one that was drawn without
        // being open at that time is no finding.
        if (DrawsSomething(view.widgets, index) && !screen.open && m_wasOpen.contains(name))
        {
            m_findings.push_back(name + ": closed by " + m_button + ", but still drawn");
        }
    }
}

void ScreenWalker::ReportCovered(const View& view)
{
    const std::vector<std::string> names = UniqueNames(view.widgets);
    for (size_t index = 0; index < view.widgets.size(); ++index)
    {
        const ShownWidget& widget = view.widgets[index];
        // Runs at each choice, as a button may become covered later in the walk. The insert comes
        // last, so only a real finding enters m_covered, and its result keeps the same button from
        // being reported twice.
        if (widget.covered && ScreenOf(view.widgets, index).layout == m_screen &&
            WhyListed(kCoveredButtons, names[index]).empty() &&
            m_covered.insert(names[index]).second)
        {
            m_findings.push_back(names[index] +
                                 ": the button is shown, but a press at its centre goes to "
                                 "another widget");
        }
    }
}

ScreenWalker::Action ScreenWalker::Settle(const View& view)
{
    if (m_frame == kFirstLook)
    {
        m_before = Take(view);
    }
    if (m_frame < kSecondLook)
    {
        return Action::None;
    }
    const Snapshot now = Take(view);
    m_unsteady.clear();
    // A key is unsteady if it is new, has another value or has gone between the two looks. The
    // first two cases show up in this loop, the third only in the loop over m_before. After
    // ignores all of these keys, since their change proves nothing about the press.
    for (const auto& [key, value] : now)
    {
        const auto before = m_before.find(key);
        if (before == m_before.end() || before->second != value)
        {
            m_unsteady.insert(key);
        }
    }
    for (const auto& entry : m_before)
    {
        if (!now.contains(entry.first))
        {
            m_unsteady.insert(entry.first);
        }
    }
    // Replaces the first look by the second only after the comparison, so that After measures from
    // the moment of the press.
    m_before = now;
    m_screensBefore = OpenScreens(view);
    m_wasOpen.clear();
    for (const ShownWidget& widget : view.widgets)
    {
        if (widget.parent < 0 && widget.open)
        {
            m_wasOpen.insert(LayoutCheck::NameOf(widget));
        }
    }
    m_phase = Phase::Held;
    m_frame = 0;
    ++m_pressed;
    return Action::Press;
}

ScreenWalker::Action ScreenWalker::After(const View& view)
{
    const Snapshot after = Take(view);
    std::string change;
    for (const auto& [key, value] : after)
    {
        const auto before = m_before.find(key);
        // One steady difference is enough to prove an effect, so the search stops at the first,
        // which is also the one the log names.
        if (!m_unsteady.contains(key) && (before == m_before.end() || before->second != value))
        {
            change = before == m_before.end() ? key + " appeared" : key + " changed";
            break;
        }
    }
    for (auto entry = m_before.begin(); change.empty() && entry != m_before.end(); ++entry)
    {
        if (!m_unsteady.contains(entry->first) && !after.contains(entry->first))
        {
            change = entry->first + " went";
        }
    }
    if (!change.empty())
    {
        ++m_effects;
        m_log.push_back("pressed " + m_button + ": " + change);
    }
    else if (const std::string_view why = WhyWithoutEffect(m_button); !why.empty())
    {
        m_log.push_back("pressed " + m_button + ": no effect, as meant: " + std::string(why));
    }
    else if (m_retried.contains(m_button))
    {
        m_log.push_back("pressed " + m_button + " again: no effect");
        m_findings.push_back(m_button + ": the press has no effect");
    }
    else
    {
        m_log.push_back("pressed " + m_button + ": no effect; pressed again after the others");
        m_retry.insert(m_button);
    }
    // True if a screen is drawn now that was not drawn before the press. Screens that merely went
    // away do not count as opened. The includes call needs sorted ranges, which std::set provides.
    m_opened = !std::ranges::includes(m_screensBefore, OpenScreens(view));
    m_escapes = 0;
    m_clicksBack = 0;
    m_frame = 0;
    m_phase = Phase::Back;
    return Action::None;
}

ScreenWalker::Action ScreenWalker::Back(const View& view, int32_t& x, int32_t& y)
{
    // Starts the wait anew, so each Escape or click gets kEscapeFrames frames to work before the
    // next try.
    m_frame = 0;
    // Back once nothing the press opened is open any more, and the walked screen is.
    const std::set<std::string> open = OpenScreens(view);
    const bool closed = std::ranges::includes(m_screensBefore, open) && IsWalkedScreenDrawn(view);
    // Comes before the return below because a screen that is closed but still drawn was drawn
    // before the press too, and so does not keep closed from being true.
    ReportClosedButDrawn(view);
    if (closed)
    {
        m_phase = Phase::Choose;
        return Action::None;
    }
    if (m_escapes < kMaxEscapes)
    {
        ++m_escapes;
        return Action::Escape;
    }
    // FindWayBack runs only while clicks are left, and a click is counted only when a button was
    // found. If none is found, Back goes straight on to Reopen.
    if (m_clicksBack < kMaxClicksBack && FindWayBack(view, x, y))
    {
        ++m_clicksBack;
        return Action::Click;
    }
    // The next Step already runs Choose, which ends the walk with a finding if the screen is not
    // drawn by then.
    m_phase = Phase::Choose;
    return Action::Reopen;
}

bool ScreenWalker::FindWayBack(const View& view, int32_t& x, int32_t& y) const
{
    // The names form the outer loop, so a "cancel" anywhere in the new screens wins over an "ok"
    // that comes earlier in the list.
    for (const std::u16string_view way : kWaysBack)
    {
        for (size_t index = 0; index < view.widgets.size(); ++index)
        {
            const ShownWidget& widget = view.widgets[index];
            const ShownWidget& screen = ScreenOf(view.widgets, index);
            // Screens already drawn before the press are left out, so the way back never presses a
            // button of the walked screen itself. x and y are set only when a button is found.
            if (widget.kind == ShownWidget::Kind::Button && widget.pressable &&
                widget.name == way && !m_screensBefore.contains(LayoutCheck::NameOf(screen)))
            {
                x = (widget.rect.left + widget.rect.right) / 2;
                y = (widget.rect.top + widget.rect.bottom) / 2;
                return true;
            }
        }
    }
    return false;
}

ScreenWalker::Snapshot ScreenWalker::Take(const View& view)
{
    Snapshot snapshot;
    const std::vector<std::string> names = UniqueNames(view.widgets);
    for (size_t index = 0; index < view.widgets.size(); ++index)
    {
        snapshot.emplace(names[index], Describe(view.widgets[index]));
    }
    for (const auto& [name, value] : view.values)
    {
        // The prefix sets game values apart from widgets, and IsSteady relies on it to tell them
        // from each other.
        snapshot.emplace(kValueKey + name, value);
    }
    return snapshot;
}

bool ScreenWalker::IsWalkedScreenDrawn(const View& view) const
{
    for (size_t index = 0; index < view.widgets.size(); ++index)
    {
        if (view.widgets[index].layout == m_screen && DrawsSomething(view.widgets, index))
        {
            return true;
        }
    }
    return false;
}

// Goes by what is drawn and not by the open flag, so a closed screen that still draws a widget is
// in the set.
std::set<std::string> ScreenWalker::OpenScreens(const View& view)
{
    std::set<std::string> screens;
    for (size_t index = 0; index < view.widgets.size(); ++index)
    {
        if (DrawsSomething(view.widgets, index))
        {
            screens.insert(LayoutCheck::NameOf(view.widgets[index]));
        }
    }
    return screens;
}

std::string_view ScreenWalker::WhyWithoutEffect(const std::string& button)
{
    return WhyListed(kQuietButtons, button);
}
