#pragma once
// Plays a scripted player at a headless run: after each frame it puts the
// next input of its script into the window system's queue, as a person at the
// keyboard and mouse would, so the input travels the program's own way
// through the window messages, the event system and the GUI. The run command
// names the script through the environment. One command a line; blank lines
// and lines starting with "#" are skipped:
//
//   wait N             let N frames pass (1 to 100,000)
//   state NAME [N]     wait until the application state is NAME
//   click NAME [N]     click the centre of the shown widget NAME once it
//                      stands still; a list row without a name (a file of
//                      the load window) is clicked by the text it shows
//   read NAME [N]      log the text of the shown text widget NAME once it
//                      shows one
//   key KEY            press and release a key: Return, Escape, Tab, Back,
//                      Space, Shift, Control, Up, Down, Left, Right, PageUp,
//                      PageDown, Delete, Pause, F1 to F12, a letter or a digit;
//                      "Shift+KEY" or "Control+KEY" holds that modifier
//                      down around it
//   hold KEY N         hold a key down for N frames (1 to 100,000)
//   text TEXT          type the rest of the line
//   move X Y           move the pointer to the window pixel (X, Y)
//   point X Y          move the pointer to where the ground at the world
//                      point (X, Y) shows; the step fails when no camera
//                      shows it (X and Y may have decimals)
//   press BUTTON       press a mouse button where the pointer is: left,
//                      middle or right
//   release BUTTON     release it there
//   drag BUTTON X1 Y1 X2 Y2 [N]
//                      press the button at (X1, Y1), move the pointer to
//                      (X2, Y2) in N equal frames (1 to 1,000; 10 unless
//                      given) and release it there
//   wheel N            turn the mouse wheel N steps (-100 to 100, not 0),
//                      positive away from the user
//   expect NAME OP V   check a value: NAME is a value of the game (the
//                      composition root's game values name theirs), else
//                      the text of the shown text widget NAME; OP is one of
//                      == != < <= > >=; the ordering ones compare numbers,
//                      == and != numbers when both sides are numbers, else
//                      text. V "noted" stands for the value the last
//                      "note NAME" logged. A false check, or a NAME that is
//                      neither, ends the run as failed
//   until NAME OP V [N]
//                      wait until the check "expect NAME OP V" holds; it
//                      fails as expect does when it still does not after N
//                      frames, and at once for a NAME that is neither
//   note NAME          log the value NAME as expect reads it, and keep it
//   shot FILE          save the frame as the PNG FILE; a relative FILE lies
//                      in the folder TOLVENAR_RUN_SHOTS names, else in the
//                      working folder
//   box N              answer the next system message box with the id N; the
//                      box must open while the next step is done or in the
//                      frame after it, else the answer is dropped and the
//                      script fails, so it never answers a box it was not for
//   nokeys             check that no shown text widget shows a text key
//                      instead of its text (its own name, or a label of the
//                      text database whose text is another) and that every
//                      shown button shows an icon or a caption; a key or a
//                      blank button ends the run as failed. The developer
//                      game's build menu items name their records in their
//                      captions on purpose: those are no keys
//   layout             check the layout of what is shown: every widget inside
//                      its parent, no texts drawn over each other, no caption
//                      wrapped inside a word or cut off, no key and no blank
//                      button shown, every row of a list inside it and with a
//                      text, no closed screen drawn; each fault is logged once
//                      as a finding, and the run goes on
//   mark               the way to a screen starts here: a walk that cannot go
//                      back to its screen with Escape replays the steps from
//                      here to itself and walks on
//   pressall LAYOUT [NAME...]
//                      press every enabled button of the open screen LAYOUT,
//                      but the NAMEd ones, one at a time through the pointer,
//                      and check that each press changes what is shown, the
//                      state or a value of the game; checks the layout of the
//                      view before each press as "layout" does. A press
//                      without effect is a finding
//   escapeto LAYOUT [N]
//                      press Escape, once each 12 frames, until the screen
//                      LAYOUT is drawn (the game's menu, from wherever a walk
//                      left the park); it fails after N presses (5 unless given)
//   walked             log the summary of the walks: layouts visited of those
//                      the screens load, buttons pressed, effects seen and
//                      findings (a layout never shown is one); any finding
//                      ends the run as failed
//   quit               end the program
//
// The waits of state, click, read and until give up after N frames (3,000 unless
// given); a step that cannot be done is logged as an error and ends the
// program, so a script never leaves a run hanging. A script with a refused
// line is logged line by line, not played at all, and ends the program at its
// first frame. A failed or refused script makes the run fail.

#include "app/script/ScreenWalker.h"
#include "app/script/WalkRecord.h"
#include "core/Strings.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class Application;
class ScriptGameLink;
class ScriptWidgetsLink;

class InputScript
{
public:
    static constexpr char kScriptVariable[] = "TOLVENAR_RUN_SCRIPT";
    static constexpr char kShotsVariable[] = "TOLVENAR_RUN_SHOTS";
    static constexpr uint32_t kDefaultWaitFrames = 3000;
    static constexpr uint32_t kMaxFrames = 100000;

    InputScript() = default;
    // The script of the text; name names it in the log.
    static InputScript Parse(std::string_view text, std::string_view name);
    // The script of the file the environment names; none without one.
    static InputScript FromEnvironment();

    bool IsActive() const { return m_next < m_steps.size(); }
    // True once a step could not be done or the script was refused.
    bool HasFailed() const { return m_failed || m_refused; }
    // Called after every frame, also those of modal loops; widgets and game may be null.
    void AfterFrame(Application& application, const ScriptWidgetsLink* widgets,
                    const ScriptGameLink* game = nullptr);

private:
    enum class Command
    {
        Wait,
        State,
        Click,
        Read,
        Key,
        Text,
        Box,
        Quit,
        Hold,
        Move,
        Point,
        Press,
        Release,
        Drag,
        Wheel,
        Expect,
        Until,
        Note,
        Shot,
        NoKeys,
        Layout,
        Mark,
        PressAll,
        EscapeTo,
        Walked,
    };
    struct Step
    {
        Command command = Command::Quit;
        uint32_t line = 0;
        // Frames to wait, the frame budget, the key, the box answer or the
        // mouse button.
        uint32_t number = 0;
        // The frames of a hold or a drag.
        uint32_t frames = 0;
        // The modifier key held around a key; 0 for none.
        uint32_t modifier = 0;
        // The state, the widget or value name, the UTF-8 text or the file.
        std::string argument;
        // Window pixels: the pointer's target, or a drag's start then end;
        // the wheel's steps.
        int32_t points[4] = {};
        // A ground point's world x and y.
        float world[2] = {};
        // The comparison of a check and its value.
        std::string comparison;
        std::string expected;
        // The buttons a walk leaves alone.
        std::vector<WString> skipped;
    };
    struct Context
    {
        Application& application;
        const ScriptWidgetsLink* widgets;
        const ScriptGameLink* game;
    };

    static bool ParseLine(std::string_view line, Step& step, std::string& reason);
    static bool ParseInput(std::string_view command, std::string_view rest, Step& step,
                           std::string& reason);
    static bool ParseCheck(std::string_view command, std::string_view rest, Step& step,
                           std::string& reason);
    // Runs the current step; true when it is done.
    bool Perform(const Step& step, const Context& context);
    // The pointer steps; true when the step is done.
    bool PerformPointer(const Step& step, const Context& context);
    bool Drag(const Step& step, Application& application);
    bool Hold(const Step& step, Application& application);
    // Moves the pointer, or presses or releases a button where it is.
    bool SendPointer(Application& application, int32_t x, int32_t y);
    bool SendButton(Application& application, uint32_t button, bool down);
    // The checks: a value of the game, else the text of a shown widget.
    bool ReadNamed(const Step& step, const Context& context, std::string& value);
    // Reads and compares the value of a check; false when the run failed on
    // the way. failure is empty when the check holds, else says why not.
    bool Compared(const Step& step, const Context& context, std::string& actual,
                  std::string& failure);
    void Check(const Step& step, const Context& context);
    // True once the check holds or the run failed.
    bool WaitUntil(const Step& step, const Context& context);
    void Note(const Step& step, const Context& context);
    void Shot(const Step& step, Application& application);
    void CheckNoKeys(const Step& step, const Context& context);
    static bool ParseWalk(std::string_view command, std::string_view rest, Step& step,
                          std::string& reason);
    // The walk steps; true when the step is done.
    bool PerformWalk(const Step& step, const Context& context);
    bool PressAll(const Step& step, const Context& context);
    static void ReadWalkValues(const Context& context, std::map<std::string, std::string>& values);
    // Acts on what the walker asked for; true when its walk is done.
    bool DoWalkAction(const Step& step, const Context& context, ScreenWalker& walker, int action,
                      int32_t x, int32_t y);
    void CheckLayout(const std::vector<ShownWidget>& widgets);
    void Walked(const Step& step, const Context& context);
    bool EscapeTo(const Step& step, const Context& context);
    void LogFinding(const std::string& finding);
    // Counts a frame of waiting; false once the step's budget is spent.
    bool KeepWaiting(const Step& step);
    bool Click(const Step& step, Application& application, const ScriptWidgetsLink* widgets);
    bool Read(const Step& step, const ScriptWidgetsLink* widgets);
    void Fail(const Step& step, std::string_view reason, Application& application);
    // Drops a box answer no box took in its time; false when one was dropped.
    bool CheckBoxAnswer(Application& application);

    std::vector<Step> m_steps;
    size_t m_next = 0;
    uint32_t m_framesWaited = 0;
    // Where the widget to click was last seen, and since how many frames.
    int32_t m_lastX = -1;
    int32_t m_lastY = -1;
    uint32_t m_framesStill = 0;
    // Where the script last put the pointer.
    int32_t m_pointerX = 0;
    int32_t m_pointerY = 0;
    // The values the script noted, by name.
    std::map<std::string, std::string> m_noted;
    bool m_running = false;
    bool m_failed = false;
    bool m_refused = false;
    // The box step whose answer waits, and whether the step after it is done.
    static constexpr size_t kNoBoxStep = SIZE_MAX;
    size_t m_boxStep = kNoBoxStep;
    bool m_boxStepFollowed = false;
    // The walks: the step a replayed way starts after, the walker of each
    // pressall step under way, and what they found.
    static constexpr size_t kNoMark = SIZE_MAX;
    size_t m_mark = kNoMark;
    std::map<size_t, ScreenWalker> m_walkers;
    WalkRecord m_walk;
};
