#pragma once
// Presses every enabled button of one open screen, one at a time, as a player
// would: the pointer rests on the button, the button is pressed and released,
// and what the player sees and the game's values are compared before and after.
// A press that changes neither is a finding unless the button is known to do
// nothing. After a press that opened or closed screens the walker goes back with
// Escape, then with the closing buttons of what opened; when that does not bring
// the screens back, it asks its script to replay the way to the screen.

#include "app/script/ShownWidget.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class ScreenWalker
{
public:
    // What the script does for the walker in this frame.
    enum class Action
    {
        None,
        MoveTo,
        Press,
        Release,
        Escape,
        // A click at (x, y): a button that closes what a press opened.
        Click,
        // Replay the way to the screen, then walk on.
        Reopen,
        Done,
    };
    // What a frame shows: the widgets, and the game's values by name (the
    // application's state among them).
    struct View
    {
        const std::vector<ShownWidget>& widgets;
        const std::map<std::string, std::string>& values;
    };
    // The buttons of the screen named in skipped are not pressed.
    ScreenWalker(std::u16string_view screen, std::vector<WString> skipped);

    // Whether the next frame's step looks at the view: listing what is shown is the
    // costly part of a frame of the walk.
    bool NeedsView() const;
    // One frame; x and y receive the pointer's target for MoveTo.
    Action Step(const View& view, int32_t& x, int32_t& y);
    // Whether the walker can go on once its script replayed the way to the screen.
    void Reopened() { m_phase = Phase::Choose; }
    // Whether the view of the press under way stood still while the pointer rested.
    bool IsSteady() const;

    // The lines to log: each press and what it changed, and the findings.
    std::vector<std::string> TakeLog() { return std::exchange(m_log, {}); }
    std::vector<std::string> TakeFindings() { return std::exchange(m_findings, {}); }
    // Whether the last press opened a screen whose view the step just looked at.
    bool TakeOpened() { return std::exchange(m_opened, false); }
    uint32_t GetPressed() const { return m_pressed; }
    uint32_t GetEffects() const { return m_effects; }

    // A press at most this many frames long waits for its effect.
    static constexpr uint32_t kEffectFrames = 10;
    // No screen holds more buttons: the walk of one ends after so many presses.
    static constexpr uint32_t kMaxPresses = 400;

private:
    enum class Phase
    {
        Choose,
        Settle,
        Held,
        After,
        Back,
    };
    // What a frame showed, one entry a widget or value.
    using Snapshot = std::map<std::string, std::string>;

    Action Choose(const View& view, int32_t& x, int32_t& y);
    // The enabled buttons of the screen that a press at their centre does not reach.
    void ReportCovered(const View& view);
    // The screens open before the press that it closed but left drawn.
    void ReportClosedButDrawn(const View& view);
    Action Settle(const View& view);
    Action After(const View& view);
    Action Back(const View& view, int32_t& x, int32_t& y);
    // A button of a screen the press opened that closes it; false when there is none.
    bool FindWayBack(const View& view, int32_t& x, int32_t& y) const;
    // The pressable buttons of the walked screen, each by a name unique in the frame.
    std::vector<std::pair<std::string, const ShownWidget*>> Buttons(const View& view) const;
    static Snapshot Take(const View& view);
    // The screens that draw something, open or not.
    static std::set<std::string> OpenScreens(const View& view);
    bool IsWalkedScreenDrawn(const View& view) const;
    // Why the button is known to have no effect; empty when it should have one.
    static std::string_view WhyWithoutEffect(const std::string& button);

    WString m_screen;
    std::vector<WString> m_skipped;
    Phase m_phase = Phase::Choose;
    uint32_t m_frame = 0;
    std::string m_button;
    std::set<std::string> m_done;
    std::set<std::string> m_covered;
    // The buttons whose press had no effect, and those of them pressed again.
    std::set<std::string> m_retry;
    std::set<std::string> m_retried;
    // The view before the press, and what changed while nothing was pressed.
    Snapshot m_before;
    std::set<std::string> m_unsteady;
    // The screens drawn before the press, and those of them that were open.
    std::set<std::string> m_screensBefore;
    std::set<std::string> m_wasOpen;
    uint32_t m_escapes = 0;
    uint32_t m_clicksBack = 0;
    bool m_opened = false;
    uint32_t m_pressed = 0;
    uint32_t m_effects = 0;
    std::vector<std::string> m_log;
    std::vector<std::string> m_findings;
};
