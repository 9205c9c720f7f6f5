/*
 * Turns a script into a list of steps and plays it frame by frame. Parse hands the lines to
 * ParseLine and gives back either the whole list or an empty, refused script. AfterFrame drives
 * the playing: it first settles a box answer that is due, then runs Perform on the step at m_next,
 * going on until a step has to wait for a later frame. The waiting steps share one frame counter,
 * which is cleared between steps. Fail marks the script as failed and asks the application to
 * quit, after which no further step runs.
 */
#include "app/InputScript.h"

#include "app/Application.h"
#include "app/ScriptWidgetsLink.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Utf.h"
#include "platform/window/HostInput.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace {
constexpr char16_t kInputScriptSource[] = u"Source\\InputScript.cpp";
// A widget counts as standing still, done moving in, after this many frames in one place.
constexpr uint32_t kStillFrames = 3;
constexpr size_t kMaxLineLength = 1000;
constexpr size_t kMaxScriptSize = 1 << 20;
// The answers of the system's message boxes (IDOK to IDNO and the rest of Win32's ids).
constexpr uint32_t kMaxBoxAnswer = 11;

ErrorImpl& InputScriptLog(int line)
{
    return ERRORLOG().At(kInputScriptSource, line);
}

struct ScriptKeyName
{
    const char* name;
    int key;
};
constexpr ScriptKeyName kScriptKeys[] = {
    {"Return", VK_RETURN}, {"Escape", VK_ESCAPE}, {"Tab", VK_TAB},
    {"Back", VK_BACK},     {"Space", VK_SPACE},
};

// The virtual key of a key name; 0 for a name the script does not know.
int ScriptKeyOf(std::string_view name)
{
    for (const ScriptKeyName& key : kScriptKeys)
    {
        if (name == key.name)
        {
            return key.key;
        }
    }
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    {
        // Letters and digits are their own virtual keys, letters in capitals.
        return std::toupper(static_cast<unsigned char>(name[0]));
    }
    // The size test leaves a lone F to the letter branch above. F5 reads 5 and gives VK_F1 + 4,
    // which is VK_F5; F13, F5x and a lower case f5 all give 0.
    uint32_t function = 0;
    if (name.size() >= 2 && name[0] == 'F')
    {
        const auto [end, error] =
            std::from_chars(name.data() + 1, name.data() + name.size(), function);
        if (error == std::errc() && end == name.data() + name.size() && function >= 1 &&
            function <= 12)
        {
            return VK_F1 + static_cast<int>(function) - 1;
        }
    }
    return 0;
}

// Takes decimal digits only, with nothing before or after them: 12x stops early at the x, +5 and
// -1 do not parse, and 5000000000 overflows 32 bits, so each is refused. value may already be
// written when the range test fails, so it counts only on true.
bool ReadScriptNumber(std::string_view text, uint32_t low, uint32_t high, uint32_t& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= low &&
           value <= high;
}

// Splits off the first word; the rest starts after the spaces that follow it.
std::string_view NextScriptWord(std::string_view& rest)
{
    // find gives npos for the last word, which min turns into the length of the rest. From "state
    // Menu 50" the word is state and the rest is "Menu 50"; an empty rest gives an empty word,
    // which ParseLine takes as a missing argument.
    const size_t end = std::min(rest.find(' '), rest.size());
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    const size_t next = rest.find_first_not_of(' ');
    rest.remove_prefix(next == std::string_view::npos ? rest.size() : next);
    return word;
}

// One UTF-8 character per text event: the window system's events hold only a few bytes.
bool SendScriptText(HWND window, const std::string& text)
{
    for (size_t start = 0; start < text.size();)
    {
        // Bytes of the form 10xxxxxx continue a character, so the two bytes C3 A9 go out as one
        // event. Beginning at start + 1 moves on by at least one byte even when the text is not
        // valid UTF-8.
        size_t end = start + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        {
            ++end;
        }
        if (!platform::SendHostText(window, text.substr(start, end - start).c_str()))
        {
            return false;
        }
        start = end;
    }
    return true;
}
} // namespace

// Expects a line without leading spaces. On false, reason holds the text to log and step may be
// half filled, so Parse drops it.
bool InputScript::ParseLine(std::string_view line, Step& step, std::string& reason)
{
    std::string_view rest = line;
    const std::string_view command = NextScriptWord(rest);
    if (command == "text")
    {
        // The text is the line after "text " exactly, spaces included.
        const std::string_view text = line.substr(std::min(line.size(), size_t{5}));
        // The cast matters where char is signed: the bytes of a character beyond ASCII would be
        // negative and be taken for control characters.
        if (text.empty() || std::any_of(text.begin(), text.end(), [](char c) {
                return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
            }))
        {
            reason = "text needs printable characters";
            return false;
        }
        step.command = Command::Text;
        step.argument = std::string(text);
        return true;
    }
    const std::string_view first = NextScriptWord(rest);
    const std::string_view second = NextScriptWord(rest);
    if (!rest.empty())
    {
        reason = "too many words";
        return false;
    }
    if (command == "quit")
    {
        step.command = Command::Quit;
        reason = first.empty() ? "" : "quit takes nothing";
        return first.empty();
    }
    if (command == "wait" || command == "box")
    {
        const bool wait = command == "wait";
        step.command = wait ? Command::Wait : Command::Box;
        if (!second.empty() ||
            !ReadScriptNumber(first, 1, wait ? kMaxFrames : kMaxBoxAnswer, step.number))
        {
            reason = wait ? "wait needs a frame count from 1 to 100000"
                          : "box needs an answer id from 1 to 11";
            return false;
        }
        return true;
    }
    if (command == "key")
    {
        step.command = Command::Key;
        step.number = second.empty() ? static_cast<uint32_t>(ScriptKeyOf(first)) : 0;
        reason = step.number == 0 ? "unknown key" : "";
        return step.number != 0;
    }
    if (command == "state" || command == "click" || command == "read")
    {
        step.command = command == "state"   ? Command::State
                       : command == "click" ? Command::Click
                                            : Command::Read;
        step.argument = std::string(first);
        // The default stands unless a second word replaces it: "state Menu" gets 3,000 frames,
        // "state Menu 50" gets 50, and "state Menu 0" is refused.
        step.number = kDefaultWaitFrames;
        if (first.empty() ||
            (!second.empty() && !ReadScriptNumber(second, 1, kMaxFrames, step.number)))
        {
            reason = "needs a name and at most a frame count from 1 to 100000";
            return false;
        }
        return true;
    }
    reason = "unknown command";
    return false;
}

// One bad line refuses the whole script, but reading goes on to the end, so that a single run logs
// all the bad lines.
InputScript InputScript::Parse(std::string_view text, std::string_view name)
{
    InputScript script;
    bool refused = false;
    uint32_t number = 0;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);)
    {
        // Blank and comment lines count too, so the logged number matches the line in an editor.
        ++number;
        // getline leaves the CR of a CR LF ending in place; it would stick to the last word and
        // make a text step unprintable.
        if (!line.empty() && line.back() == '\r')
        {
            line.pop_back();
        }
        const size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos || line[start] == '#')
        {
            continue;
        }
        Step step;
        step.line = number;
        std::string reason;
        if (line.size() > kMaxLineLength)
        {
            reason = "line too long";
        }
        else if (ParseLine(std::string_view(line).substr(start), step, reason))
        {
            script.m_steps.push_back(std::move(step));
            continue;
        }
        InputScriptLog(__LINE__).Error("InputScript: # line # refused (#): #", String(name), number,
                                       String(reason), String(line.substr(0, 80)));
        refused = true;
    }
    if (refused)
    {
        InputScriptLog(__LINE__).Error("InputScript: # not played", String(name));
        InputScript refusedScript;
        refusedScript.m_refused = true;
        return refusedScript;
    }
    return script;
}

InputScript InputScript::FromEnvironment()
{
    const char* path = std::getenv(kScriptVariable);
    if (!path || !*path)
    {
        return InputScript();
    }
    std::ifstream file(path, std::ios::binary);
    // One byte more than the limit is asked for, so getting 1,048,577 bytes shows that the file is
    // too large. A shorter file sets the stream's fail bit at its end, which is why the test below
    // looks at bad() and is_open() instead.
    std::string text(kMaxScriptSize + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    const auto size = static_cast<size_t>(file.gcount());
    if (!file.is_open() || file.bad() || size > kMaxScriptSize)
    {
        InputScriptLog(__LINE__).Error("InputScript: # cannot be read or is over 1 MB",
                                       String(path));
        InputScript unreadable;
        unreadable.m_refused = true;
        return unreadable;
    }
    text.resize(size);
    InputScript script = Parse(text, path);
    InputScriptLog(__LINE__).Console(script.IsActive(), "InputScript: playing # (# steps)",
                                     String(path), static_cast<uint32_t>(script.m_steps.size()));
    return script;
}

// Several steps can finish in one call, such as a state already reached and the read after it. The
// loop is left at a step that is unfinished, has failed or has sent input.
void InputScript::AfterFrame(Application& application, const ScriptWidgetsLink* widgets)
{
    // A step may run frames of its own (a modal box): those are not the script's.
    if (m_running)
    {
        return;
    }
    if (m_refused)
    {
        // A run asked to play a script is not left to run without it.
        if (!m_failed)
        {
            InputScriptLog(__LINE__).Error("InputScript: the script was refused; the program ends");
            // Also marks that the refusal has been logged and the quit asked for, so later frames
            // do neither again.
            m_failed = true;
            application.QuitDialog(false, false, false);
        }
        return;
    }
    if (m_failed)
    {
        return;
    }
    m_running = true;
    // Comes before the next steps, which may queue answers of their own: what is still queued here
    // belongs to the earlier box steps alone.
    if (!CheckBoxAnswer(application))
    {
        m_next = m_steps.size();
    }
    while (IsActive())
    {
        const size_t index = m_next;
        const Step& step = m_steps[index];
        if (!Perform(step, application, widgets))
        {
            break;
        }
        if (m_failed)
        {
            m_next = m_steps.size();
            break;
        }
        InputScriptLog(__LINE__).Console("InputScript: line # done", step.line);
        ++m_next;
        // Both counters belong to a single step; the next one starts with its full frame budget
        // and has to see its widget stand still anew.
        m_framesWaited = 0;
        m_framesStill = 0;
        // m_boxStep keeps the first of a row. With box steps at indexes 4 and 5 and a key at 6 it
        // stays 4, the key marks it as followed, and the next frame checks both answers together;
        // a failure is logged with the line of step 4.
        if (step.command == Command::Box)
        {
            // Answers in a row wait together for the step after them.
            m_boxStep = m_boxStep == kNoBoxStep ? index : m_boxStep;
            continue;
        }
        // The box may come with the next frame's messages: its answer is looked at then.
        if (m_boxStep != kNoBoxStep)
        {
            m_boxStepFollowed = true;
            break;
        }
        // Input goes through the next frame's messages before the script looks again.
        if (step.command == Command::Click || step.command == Command::Key ||
            step.command == Command::Text)
        {
            break;
        }
    }
    // An answer the script ends on has the frame after its end for its box.
    m_boxStepFollowed = m_boxStepFollowed || (!IsActive() && m_boxStep != kNoBoxStep);
    m_running = false;
}

bool InputScript::CheckBoxAnswer(Application& application)
{
    // While the step after the box step is still waiting, the answer stays queued, however many
    // frames that takes.
    if (m_boxStep == kNoBoxStep || !m_boxStepFollowed)
    {
        return true;
    }
    const Step& step = m_steps[std::exchange(m_boxStep, kNoBoxStep)];
    m_boxStepFollowed = false;
    if (platform::DropBoxAnswers() == 0)
    {
        return true;
    }
    Fail(step, "no system message box took the answer", application);
    return false;
}

// Gives true after Fail as well, because a failed step has nothing left to wait for; AfterFrame
// tells the two apart by m_failed.
bool InputScript::Perform(const Step& step, Application& application,
                          const ScriptWidgetsLink* widgets)
{
    switch (step.command)
    {
    case Command::Wait:
        // The call that reaches the step counts as its first frame, so "wait 3" ends in the third
        // call.
        return ++m_framesWaited >= step.number;
    case Command::State:
        if (std::string_view(application.GetCurrentState()) == step.argument)
        {
            return true;
        }
        if (!KeepWaiting(step))
        {
            Fail(step, "state " + step.argument + " not reached", application);
            return true;
        }
        return false;
    case Command::Click:
        return Click(step, application, widgets);
    case Command::Read:
        if (Read(step, widgets))
        {
            return true;
        }
        if (!KeepWaiting(step))
        {
            Fail(step, "no text shown in " + step.argument, application);
            return true;
        }
        return false;
    case Command::Key: {
        const auto key = static_cast<int>(step.number);
        HWND window = application.GetHandle();
        if (!platform::SendHostKey(window, key, true) || !platform::SendHostKey(window, key, false))
        {
            Fail(step, "the key could not be sent", application);
        }
        return true;
    }
    case Command::Text:
        if (!SendScriptText(application.GetHandle(), step.argument))
        {
            Fail(step, "the text could not be sent", application);
        }
        return true;
    case Command::Box:
        // Queued before the step that opens the box, since a modal box can hold that step up until
        // it is answered.
        platform::PushBoxAnswer(static_cast<int>(step.number));
        return true;
    case Command::Quit:
        application.QuitDialog(false, false, false);
        return true;
    }
    return true;
}

// Counts the look that has just failed: with a budget of 3 the first two give true and the third
// gives false.
bool InputScript::KeepWaiting(const Step& step)
{
    return ++m_framesWaited < step.number;
}

bool InputScript::Click(const Step& step, Application& application,
                        const ScriptWidgetsLink* widgets)
{
    int32_t x = -1;
    int32_t y = -1;
    const WString name(platform::Utf8ToUtf16(step.argument));
    if (widgets && widgets->FindClickable(name, x, y))
    {
        // Positions 40, 50, 50, 50 count 1, 1, 2, 3, so the click goes out in the fourth frame; a
        // widget that is not found sets the count back to 0. Three sightings are the least a click
        // needs, so a budget of 1 or 2 frames runs out first.
        m_framesStill = x == m_lastX && y == m_lastY ? m_framesStill + 1 : 1;
        m_lastX = x;
        m_lastY = y;
    }
    else
    {
        m_framesStill = 0;
    }
    if (m_framesStill >= kStillFrames)
    {
        HWND window = application.GetHandle();
        if (!platform::SendHostMouseMove(window, x, y) ||
            !platform::SendHostMouseButton(window, 0, true, 1, x, y) ||
            !platform::SendHostMouseButton(window, 0, false, 1, x, y))
        {
            Fail(step, "the click could not be sent", application);
        }
        return true;
    }
    if (!KeepWaiting(step))
    {
        Fail(step, "no shown widget " + step.argument + " to click", application);
        return true;
    }
    return false;
}

// An empty text counts as not shown yet, so the step goes on waiting until the widget has
// something to log.
bool InputScript::Read(const Step& step, const ScriptWidgetsLink* widgets)
{
    WString text;
    const WString name(platform::Utf8ToUtf16(step.argument));
    if (!widgets || !widgets->ReadText(name, text) || text.empty())
    {
        return false;
    }
    InputScriptLog(__LINE__).Console(u"InputScript: [#] reads [#]", name, text);
    return true;
}

void InputScript::Fail(const Step& step, std::string_view reason, Application& application)
{
    InputScriptLog(__LINE__).Error("InputScript: line #: #; the program ends", step.line,
                                   String(reason));
    m_failed = true;
    application.QuitDialog(false, false, false);
}
