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
//                      Space, F1 to F12, a letter or a digit
//   text TEXT          type the rest of the line
//   box N              answer the next system message box with the id N; the
//                      box must open while the next step is done or in the
//                      frame after it, else the answer is dropped and the
//                      script fails, so it never answers a box it was not for
//   quit               end the program
//
// The waits of state, click and read give up after N frames (3,000 unless
// given); a step that cannot be done is logged as an error and ends the
// program, so a script never leaves a run hanging. A script with a refused
// line is logged line by line, not played at all, and ends the program at its
// first frame. A failed or refused script makes the run fail.

#include "core/Strings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Application;
class ScriptWidgetsLink;

class InputScript
{
public:
    static constexpr char kScriptVariable[] = "TOLVENAR_RUN_SCRIPT";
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
    // Called after every frame, also those of modal loops; widgets may be null.
    void AfterFrame(Application& application, const ScriptWidgetsLink* widgets);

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
    };
    struct Step
    {
        Command command = Command::Quit;
        uint32_t line = 0;
        // Frames to wait, the frame budget, the key or the box answer.
        uint32_t number = 0;
        // The state, the widget name or the UTF-8 text.
        std::string argument;
    };

    static bool ParseLine(std::string_view line, Step& step, std::string& reason);
    // Runs the current step; true when it is done.
    bool Perform(const Step& step, Application& application, const ScriptWidgetsLink* widgets);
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
    bool m_running = false;
    bool m_failed = false;
    bool m_refused = false;
    // The box step whose answer waits, and whether the step after it is done.
    static constexpr size_t kNoBoxStep = SIZE_MAX;
    size_t m_boxStep = kNoBoxStep;
    bool m_boxStepFollowed = false;
};
