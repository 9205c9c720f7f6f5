/*
 * Plays a text script of input and checks against the running application. FromEnvironment reads
 * the script and Parse turns its lines into steps, refusing the whole script when one line is bad.
 * AfterFrame then performs the steps in order: Perform sends host input, reads game values and
 * widgets, or drives a walk through a screen's buttons. A step that is not finished is performed
 * again on the next call, with m_framesWaited counting its tries. Any failing step goes through
 * Fail, which sets m_failed and asks the application to quit, so that no later step runs.
 */
#include "app/script/InputScript.h"

#include "app/Application.h"
#include "app/FrameServices.h"
#include "app/script/RunHarness.h"
#include "app/script/ScriptGameLink.h"
#include "app/script/ScriptWidgetsLink.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Utf.h"
#include "platform/window/HostInput.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace {
constexpr char16_t kInputScriptSource[] = u"Source\\InputScript.cpp";
// A widget counts as standing still, done moving in, after this many frames in one place.
constexpr uint32_t kStillFrames = 3;
constexpr size_t kMaxLineLength = 1000;
// 1 << 20 is 1048576 bytes. FromEnvironment reads one byte more than this to tell a file at the
// limit from one above it.
constexpr size_t kMaxScriptSize = 1 << 20;
// The answers of the system's message boxes (IDOK to IDNO and the rest of Win32's ids).
constexpr uint32_t kMaxBoxAnswer = 11;

// The caller passes its own __LINE__, because the macro used in here would name this line for
// every entry.
ErrorImpl& InputScriptLog(int line)
{
    return ERRORLOG().At(kInputScriptSource, line);
}

struct ScriptKeyName
{
    const char* name;
    int key;
};
// Names are compared exactly, capitals included: "Return" is known, "return" is not.
constexpr ScriptKeyName kScriptKeys[] = {
    {"Return", VK_RETURN},   {"Escape", VK_ESCAPE}, {"Tab", VK_TAB},
    {"Back", VK_BACK},       {"Space", VK_SPACE},   {"Shift", VK_SHIFT},
    {"Control", VK_CONTROL}, {"PageUp", 0x21},      {"PageDown", 0x22},
    {"Left", 0x25},          {"Up", 0x26},          {"Right", 0x27},
    {"Down", 0x28},          {"Delete", 0x2E},      {"Pause", 0x13},
};
constexpr const char* kScriptButtons[] = {"left", "middle", "right"};
// Window pixels a script may name; larger ones lie off any window.
constexpr uint32_t kMaxPixel = 16384;
constexpr uint32_t kMaxDragFrames = 1000;
constexpr uint32_t kDefaultDragFrames = 10;
constexpr int32_t kMaxWheelSteps = 100;
// The world coordinates a script may name.
constexpr float kMaxWorld = 1.0e6f;
// As the expected value of a check, this word stands for what an earlier note step stored under
// the same name.
constexpr std::string_view kNotedValue = "noted";
// ParseCheck lets only these six through, which is why Compare can take its last case for ">="
// without testing it.
constexpr std::string_view kComparisons[] = {"==", "!=", "<", "<=", ">", ">="};
// Escape is pressed once in so many frames by "escapeto", at most so many times.
constexpr uint32_t kEscapeToFrames = 12;
constexpr uint32_t kDefaultEscapeTo = 5;
constexpr uint32_t kMaxEscapeTo = 100;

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
    // The casts matter: isalnum and toupper are undefined for negative values, which a plain char
    // holds for UTF-8 bytes where char is signed.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    {
        // Letters and digits are their own virtual keys, letters in capitals.
        return std::toupper(static_cast<unsigned char>(name[0]));
    }
    uint32_t function = 0;
    // "F" alone has been taken above as the letter key. "F5" gives function 5 and so VK_F1 + 4;
    // "F13" and "F5x" fall through to 0.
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

// Takes the whole text or refuses it: "10x" stops before the end and fails, and so does a leading
// space or sign. A number outside the range has already been written to value when false is
// returned, so callers must not use it then.
bool ReadScriptNumber(std::string_view text, uint32_t low, uint32_t high, uint32_t& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= low &&
           value <= high;
}

// A whole number or one with decimals, the whole text; false otherwise.
bool ReadScriptDecimal(std::string_view text, double& value)
{
    // from_chars also reads "inf" and "nan" as doubles, so the finite test is needed to keep them
    // out of comparisons and coordinates.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() &&
           std::isfinite(value);
}

// The mouse button of a name: 0 left, 1 middle, 2 right; false for another name.
bool ScriptButtonOf(std::string_view name, uint32_t& button)
{
    for (uint32_t index = 0; index < std::size(kScriptButtons); ++index)
    {
        if (name == kScriptButtons[index])
        {
            button = index;
            return true;
        }
    }
    return false;
}

// Splits at runs of spaces and expects no leading space, which would give an empty first word. The
// views point into the caller's text and end with it, so a step copies the words it keeps.
std::vector<std::string_view> ScriptWords(std::string_view rest)
{
    std::vector<std::string_view> words;
    while (!rest.empty())
    {
        const size_t end = std::min(rest.find(' '), rest.size());
        words.push_back(rest.substr(0, end));
        rest.remove_prefix(end);
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    }
    return words;
}

// Whether the comparison holds; both sides are compared as numbers when both
// are numbers, else as text, which only == and != take.
bool Compare(std::string_view actual, std::string_view comparison, std::string_view expected,
             std::string& reason)
{
    double left = 0.0;
    double right = 0.0;
    // Both sides must be whole numbers or decimals. "10" against "9" then gives order 1, and "10"
    // equals "10.0", which as text it would not.
    const bool numbers = ReadScriptDecimal(actual, left) && ReadScriptDecimal(expected, right);
    int order = 0;
    if (numbers)
    {
        order = left < right ? -1 : (left > right ? 1 : 0);
    }
    else if (comparison == "==" || comparison == "!=")
    {
        // Text is only equal or different here; the 1 does not mean that it sorts later.
        order = actual == expected ? 0 : 1;
    }
    else
    {
        reason = "not a number";
        return false;
    }
    return comparison == "=="   ? order == 0
           : comparison == "!=" ? order != 0
           : comparison == "<"  ? order < 0
           : comparison == "<=" ? order <= 0
           : comparison == ">"  ? order > 0
                                : order >= 0;
}

// Splits off the first word; the rest starts after the spaces that follow it.
std::string_view NextScriptWord(std::string_view& rest)
{
    // find gives npos when there is no space, and the smaller of the two is then the size, so the
    // last word runs to the end.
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
    // Starts at a lead byte and takes the continuation bytes 0x80 to 0xBF after it. For the bytes
    // C3 A9, A9 & C0 is 80, so both go out in one event instead of being cut apart.
    for (size_t start = 0; start < text.size();)
    {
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

// Reads the command word, passes groups of commands to ParseInput, ParseCheck and ParseWalk, and
// reads the short ones itself. The line must come without leading spaces, as Parse hands it over.
// The reason counts only when the result is false; several branches fill it before they know.
bool InputScript::ParseLine(std::string_view line, Step& step, std::string& reason)
{
    std::string_view rest = line;
    const std::string_view command = NextScriptWord(rest);
    if (command == "text")
    {
        // The text is the line after "text " exactly, spaces included.
        const std::string_view text = line.substr(std::min(line.size(), size_t{5}));
        // Only control bytes are refused. Bytes from 0x80 up pass, so text in UTF-8 can be typed.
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
    if (command == "hold" || command == "move" || command == "point" || command == "press" ||
        command == "release" || command == "drag" || command == "wheel")
    {
        return ParseInput(command, rest, step, reason);
    }
    if (command == "expect" || command == "until" || command == "note" || command == "shot")
    {
        return ParseCheck(command, rest, step, reason);
    }
    if (command == "layout" || command == "mark" || command == "pressall" || command == "walked" ||
        command == "escapeto")
    {
        return ParseWalk(command, rest, step, reason);
    }
    // The commands from here on take at most two words, so a third is refused once for all of
    // them, before the command itself is known to be valid.
    const std::string_view first = NextScriptWord(rest);
    const std::string_view second = NextScriptWord(rest);
    if (!rest.empty())
    {
        reason = "too many words";
        return false;
    }
    if (command == "quit" || command == "nokeys")
    {
        step.command = command == "quit" ? Command::Quit : Command::NoKeys;
        reason = first.empty() ? "" : std::string(command) + " takes nothing";
        return first.empty();
    }
    if (command == "wait" || command == "box")
    {
        const bool wait = command == "wait";
        step.command = wait ? Command::Wait : Command::Box;
        // Zero is refused for both: a box answer needs an id, and a wait ends on its first call at
        // the earliest. The upper limit is the only difference between the two.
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
        // "Shift+KEY" and "Control+KEY" hold the modifier around the key.
        std::string_view key = first;
        const size_t plus = first.find('+');
        // A plus joins only with text on both sides. "Shift+A" gives modifier VK_SHIFT and key
        // "A"; "Alt+A" gives modifier 0, which empties the key so that the whole word is refused
        // below instead of being sent as a bare A.
        if (plus != std::string_view::npos && plus > 0 && plus + 1 < first.size())
        {
            const std::string_view modifier = first.substr(0, plus);
            step.modifier = modifier == "Shift" || modifier == "Control"
                                ? static_cast<uint32_t>(ScriptKeyOf(modifier))
                                : 0;
            key = step.modifier != 0 ? first.substr(plus + 1) : std::string_view();
        }
        // A second word also ends as number 0, so "key A B" is refused in the same way as an
        // unknown name.
        step.number = second.empty() ? static_cast<uint32_t>(ScriptKeyOf(key)) : 0;
        reason = step.number == 0 ? "unknown key" : "";
        return step.number != 0;
    }
    if (command == "state" || command == "click" || command == "read")
    {
        step.command = command == "state"   ? Command::State
                       : command == "click" ? Command::Click
                                            : Command::Read;
        step.argument = std::string(first);
        // Stands unless a second word replaces it: "click Start 50" tries for at most 50 frames.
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

// Fills the steps that hold a key or work the pointer and the wheel. Each branch writes its usage
// text into reason before checking, so the text is there on success too and means nothing then.
bool InputScript::ParseInput(std::string_view command, std::string_view rest, Step& step,
                             std::string& reason)
{
    const std::vector<std::string_view> words = ScriptWords(rest);
    // Stores count words, beginning with words[first], in points from index 0 up. It indexes words
    // without a test, so the number of words must be checked before it is called.
    const auto pixels = [&words, &step](size_t first, size_t count) {
        for (size_t index = 0; index < count; ++index)
        {
            uint32_t pixel = 0;
            if (!ReadScriptNumber(words[first + index], 0, kMaxPixel, pixel))
            {
                return false;
            }
            step.points[index] = static_cast<int32_t>(pixel);
        }
        return true;
    };
    if (command == "hold")
    {
        step.command = Command::Hold;
        // A number other than 0 proves that there were two words, so the return below may look at
        // words[1]; swapping its two conditions would index past the end.
        step.number = words.size() == 2 ? static_cast<uint32_t>(ScriptKeyOf(words[0])) : 0;
        reason = "hold needs a key and a frame count from 1 to 100000";
        return step.number != 0 && ReadScriptNumber(words[1], 1, kMaxFrames, step.frames);
    }
    if (command == "move")
    {
        step.command = Command::Move;
        reason = "move needs two window pixels from 0 to 16384";
        return words.size() == 2 && pixels(0, 2);
    }
    if (command == "point")
    {
        step.command = Command::Point;
        reason = "point needs a world x and y";
        // With a wrong number of words the loop does not run at all, and the return after it
        // refuses the line.
        for (size_t index = 0; index < 2 && words.size() == 2; ++index)
        {
            double value = 0.0;
            if (!ReadScriptDecimal(words[index], value) || std::fabs(value) > kMaxWorld)
            {
                return false;
            }
            step.world[index] = static_cast<float>(value);
        }
        return words.size() == 2;
    }
    if (command == "press" || command == "release")
    {
        step.command = command == "press" ? Command::Press : Command::Release;
        reason = "needs a button: left, middle or right";
        return words.size() == 1 && ScriptButtonOf(words[0], step.number);
    }
    if (command == "drag")
    {
        step.command = Command::Drag;
        reason = "drag needs a button, four window pixels and at most a frame count from 1 to 1000";
        // The count is at least 1, by this default or by the range below. Drag divides by it.
        step.frames = kDefaultDragFrames;
        return (words.size() == 5 || words.size() == 6) && ScriptButtonOf(words[0], step.number) &&
               pixels(1, 4) &&
               (words.size() == 5 || ReadScriptNumber(words[5], 1, kMaxDragFrames, step.frames));
    }
    step.command = Command::Wheel;
    reason = "wheel needs steps from -100 to 100, not 0";
    // Signed, so that from_chars accepts "-3" for the other direction. "+3" is refused, since
    // from_chars takes no plus sign.
    int32_t steps = 0;
    const std::string_view text = words.empty() ? std::string_view() : words[0];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), steps);
    if (words.size() != 1 || error != std::errc() || end != text.data() + text.size() ||
        steps == 0 || steps < -kMaxWheelSteps || steps > kMaxWheelSteps)
    {
        return false;
    }
    // The steps go into points[0] because they may be negative and number is unsigned;
    // PerformPointer reads them back from there.
    step.points[0] = steps;
    return true;
}

// Fills the steps that look at the program without sending input. Words are split at spaces, so a
// name or an expected value cannot contain one.
bool InputScript::ParseCheck(std::string_view command, std::string_view rest, Step& step,
                             std::string& reason)
{
    const std::vector<std::string_view> words = ScriptWords(rest);
    if (command == "expect" || command == "until")
    {
        const bool until = command == "until";
        step.command = until ? Command::Until : Command::Expect;
        reason = until ? "until needs a name, one of == != < <= > >=, a value and at most a "
                         "frame count from 1 to 100000"
                       : "expect needs a name, one of == != < <= > >= and a value";
        step.number = kDefaultWaitFrames;
        // Only until may have a fourth word: "until money > 500 200" tries for at most 200 frames.
        // With expect the same line has one word too many and is refused.
        const bool counted = until && words.size() == 4;
        if ((words.size() != 3 && !counted) ||
            std::find(std::begin(kComparisons), std::end(kComparisons), words[1]) ==
                std::end(kComparisons) ||
            (counted && !ReadScriptNumber(words[3], 1, kMaxFrames, step.number)))
        {
            return false;
        }
        step.argument = std::string(words[0]);
        step.comparison = std::string(words[1]);
        step.expected = std::string(words[2]);
        return true;
    }
    if (command == "note")
    {
        step.command = Command::Note;
        reason = "note needs a name";
        step.argument = words.size() == 1 ? std::string(words[0]) : std::string();
        return words.size() == 1;
    }
    step.command = Command::Shot;
    reason = "shot needs a .png file without \"..\"";
    const std::string_view file = words.size() == 1 ? words[0] : std::string_view();
    // The size test refuses the bare ".png" and also the empty name left by a wrong word count.
    // Shot looks at the first character of the path and relies on it being there.
    if (file.size() <= 4 || !file.ends_with(".png") || file.find("..") != std::string_view::npos)
    {
        return false;
    }
    step.argument = std::string(file);
    return true;
}

// Fills the steps of a screen walk. Only pressall and escapeto take words; the other three are
// refused if anything follows them.
bool InputScript::ParseWalk(std::string_view command, std::string_view rest, Step& step,
                            std::string& reason)
{
    const std::vector<std::string_view> words = ScriptWords(rest);
    if (command == "pressall")
    {
        step.command = Command::PressAll;
        reason = "pressall needs a layout and at most the names of buttons to leave alone";
        if (words.empty())
        {
            return false;
        }
        step.argument = std::string(words.front());
        // The words after the layout name buttons the walk must not press. They are converted here
        // once, and PressAll hands them to the walker when it is made.
        for (size_t index = 1; index < words.size(); ++index)
        {
            step.skipped.emplace_back(platform::Utf8ToUtf16(words[index]));
        }
        return true;
    }
    if (command == "escapeto")
    {
        step.command = Command::EscapeTo;
        reason = "escapeto needs a layout and at most a count of presses from 1 to 100";
        step.number = kDefaultEscapeTo;
        if (words.empty() || words.size() > 2 ||
            (words.size() == 2 && !ReadScriptNumber(words[1], 1, kMaxEscapeTo, step.number)))
        {
            return false;
        }
        step.argument = std::string(words[0]);
        return true;
    }
    step.command = command == "layout" ? Command::Layout
                   : command == "mark" ? Command::Mark
                                       : Command::Walked;
    reason = words.empty() ? "" : std::string(command) + " takes nothing";
    return words.empty();
}

// Goes on after a refused line, so that one run logs every bad line and not just the first. A
// single one is still enough to refuse the script, because playing the rest would test something
// else than was written.
InputScript InputScript::Parse(std::string_view text, std::string_view name)
{
    InputScript script;
    bool refused = false;
    uint32_t number = 0;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);)
    {
        // Blank lines and comments are counted too, so the number in the log matches the line in
        // the file.
        ++number;
        // getline removes only the line feed. The file is read as binary, so a Windows line end
        // leaves its carriage return here, and it would become part of the last word.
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
        // Tested first, so an overlong line never reaches ParseLine; the log entry below shows no
        // more than its first 80 bytes.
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
        // A new object, so that none of the steps already read go along with the refusal.
        InputScript refusedScript;
        refusedScript.m_refused = true;
        return refusedScript;
    }
    return script;
}

// With the variable unset or empty the result is a script without steps, and the program runs as
// usual. A file that cannot be used gives a refused script instead, which ends the program at the
// first AfterFrame.
InputScript InputScript::FromEnvironment()
{
    const char* path = std::getenv(kScriptVariable);
    if (!path || !*path)
    {
        return InputScript();
    }
    std::ifstream file(path, std::ios::binary);
    // One byte over the limit: if the read fills all 1048577 bytes, the file is too large, and its
    // real size need not be asked for.
    std::string text(kMaxScriptSize + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    const auto size = static_cast<size_t>(file.gcount());
    // A file shorter than the buffer ends the read with the end and fail bits set, which is the
    // normal case. So only bad() is tested, and is_open() finds the file that could not be opened.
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

// Performs steps until one has to wait or has sent input that the next frame must handle first.
// Waits are counted in calls of this method, not in time, so it is meant to be called once after
// each frame.
void InputScript::AfterFrame(Application& application, const ScriptWidgetsLink* widgets,
                             const ScriptGameLink* game)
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
            // m_failed is set here so that the entry is logged and the quit is asked for only
            // once, however many frames still follow.
            InputScriptLog(__LINE__).Error("InputScript: the script was refused; the program ends");
            m_failed = true;
            application.QuitDialog(false, false, false);
        }
        return;
    }
    if (m_failed)
    {
        return;
    }
    // No path returns between here and the reset at the end. One that did would leave the flag
    // set, and the script would never go on.
    m_running = true;
    // Comes before the steps: if the last box answer was not taken, the index goes to the end and
    // the loop does not start.
    if (!CheckBoxAnswer(application))
    {
        m_next = m_steps.size();
    }
    while (IsActive())
    {
        // Kept apart from m_next, which Perform may move back to a mark. The reference to the step
        // stays valid because the list does not change while it is played.
        const size_t index = m_next;
        const Step& step = m_steps[index];
        // False leaves m_next alone, so the same step is performed again on the next call with its
        // counters kept.
        if (!Perform(step, Context{application, widgets, game}))
        {
            break;
        }
        // A failed step also reports that it is over, so this test must come before the line is
        // logged as done.
        if (m_failed)
        {
            m_next = m_steps.size();
            break;
        }
        InputScriptLog(__LINE__).Console("InputScript: line # done", step.line);
        // After a jump to a mark this moves on from the mark itself, so play continues with the
        // step after it.
        ++m_next;
        // Both counters belong to the current step. Without the reset, a wait of the next step
        // would begin with the frames of this one.
        m_framesWaited = 0;
        m_framesStill = 0;
        if (step.command == Command::Box)
        {
            // Answers in a row wait together for the step after them.
            m_boxStep = m_boxStep == kNoBoxStep ? index : m_boxStep;
            continue;
        }
        // The box may come with the next frame's messages: its answer is looked at then.
        if (m_boxStep != kNoBoxStep)
        {
            // One step has now run since the answers were queued, so the next call may ask whether
            // they were taken.
            m_boxStepFollowed = true;
            break;
        }
        // Input goes through the next frame's messages before the script looks again.
        if (step.command == Command::Click || step.command == Command::Key ||
            step.command == Command::Text || step.command == Command::Hold ||
            step.command == Command::Move || step.command == Command::Point ||
            step.command == Command::Press || step.command == Command::Release ||
            step.command == Command::Drag || step.command == Command::Wheel)
        {
            // Steps not named above, such as state, expect or note, do not stop here: the step
            // after them runs in the same call.
            break;
        }
    }
    // An answer the script ends on has the frame after its end for its box.
    m_boxStepFollowed = m_boxStepFollowed || (!IsActive() && m_boxStep != kNoBoxStep);
    m_running = false;
}

// Checks once, after a step has followed the answers, that none of them is left over. A leftover
// means that the expected box did not come. It fails the script here, before the answer could go
// to a later box.
bool InputScript::CheckBoxAnswer(Application& application)
{
    if (m_boxStep == kNoBoxStep || !m_boxStepFollowed)
    {
        return true;
    }
    // Takes the index and clears it in one go, so the same group of answers is not checked twice.
    // The index is that of the first box step in a row, and its line is the one a failure names.
    const Step& step = m_steps[std::exchange(m_boxStep, kNoBoxStep)];
    m_boxStepFollowed = false;
    if (platform::DropBoxAnswers() == 0)
    {
        return true;
    }
    Fail(step, "no system message box took the answer", application);
    return false;
}

// Performs a step once. True means that the step is over, and that includes failure, which the
// caller sees in m_failed; false asks for another call after the next frame.
bool InputScript::Perform(const Step& step, const Context& context)
{
    Application& application = context.application;
    const ScriptWidgetsLink* widgets = context.widgets;
    switch (step.command)
    {
    case Command::Wait:
        // "wait 3" counts 1, 2 and 3 and ends on the third call, in which the following step
        // already starts.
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
        const auto modifier = static_cast<int>(step.modifier);
        HWND window = application.GetHandle();
        // The modifier goes down before the key and up after it, so the key arrives while it is
        // held. The chain stops at the first event that cannot be sent.
        const bool sent = (modifier == 0 || platform::SendHostKey(window, modifier, true)) &&
                          platform::SendHostKey(window, key, true) &&
                          platform::SendHostKey(window, key, false) &&
                          (modifier == 0 || platform::SendHostKey(window, modifier, false));
        if (!sent)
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
        // Only queues the answer. It must be there before the step that opens the box, since a
        // modal box keeps the script from running.
        platform::PushBoxAnswer(static_cast<int>(step.number));
        return true;
    case Command::Quit:
        application.QuitDialog(false, false, false);
        return true;
    case Command::Hold:
        return Hold(step, application);
    case Command::Expect:
        Check(step, context);
        return true;
    case Command::Until:
        return WaitUntil(step, context);
    case Command::Note:
        Note(step, context);
        return true;
    case Command::Shot:
        Shot(step, application);
        return true;
    case Command::NoKeys:
        CheckNoKeys(step, context);
        return true;
    case Command::Layout:
    case Command::Mark:
    case Command::PressAll:
    case Command::Walked:
        return PerformWalk(step, context);
    case Command::EscapeTo:
        return EscapeTo(step, context);
    default:
        // Move, Point, Press, Release, Drag and Wheel end up here.
        return PerformPointer(step, context);
    }
}

// Handles the pointer steps. All but Drag are over in one call and share the check of sent at the
// end.
bool InputScript::PerformPointer(const Step& step, const Context& context)
{
    Application& application = context.application;
    bool sent = true;
    switch (step.command)
    {
    case Command::Move:
        sent = SendPointer(application, step.points[0], step.points[1]);
        break;
    case Command::Point: {
        int32_t x = 0;
        int32_t y = 0;
        // The point is looked up when the step runs, so it follows the camera as it stands then.
        // Without a game there is no camera to ask, and the step fails in the same way.
        if (!context.game || !context.game->GroundToWindow(step.world[0], step.world[1], x, y))
        {
            Fail(step, "no camera shows that ground point", application);
            return true;
        }
        sent = SendPointer(application, x, y);
        break;
    }
    case Command::Press:
    case Command::Release:
        sent = SendButton(application, step.number, step.command == Command::Press);
        break;
    case Command::Wheel:
        sent = platform::SendHostWheel(application.GetHandle(), step.points[0]);
        break;
    case Command::Drag:
        // Returns directly because a drag lasts several frames and reports its own failure.
        return Drag(step, application);
    default:
        break;
    }
    if (!sent)
    {
        Fail(step, "the input could not be sent", application);
    }
    return true;
}

// Remembers the place even when sending fails, because SendButton presses where the pointer was
// last put. Click sends its own position and leaves the remembered one as it was.
bool InputScript::SendPointer(Application& application, int32_t x, int32_t y)
{
    m_pointerX = x;
    m_pointerY = y;
    return platform::SendHostMouseMove(application.GetHandle(), x, y);
}

// Uses the place of the last SendPointer, so a press or release step should follow a move, point
// or drag that sets it.
bool InputScript::SendButton(Application& application, uint32_t button, bool down)
{
    return platform::SendHostMouseButton(application.GetHandle(), static_cast<int>(button), down, 1,
                                         m_pointerX, m_pointerY);
}

// Needs one call more than its frames: with 10 frames it runs as frame 0 to frame 10 and is over
// on the eleventh call.
bool InputScript::Drag(const Step& step, Application& application)
{
    // Frame 0 presses at the start; frames 1 to N move on in equal parts; the
    // last releases at the end.
    const uint32_t frame = m_framesWaited++;
    // Index 0 pairs with 2 for x, and 1 with 3 for y. From 100 to 200 in 10 frames, frame 3 has
    // the share 0.3 and gives 130; the last frame has the share 1 and so lands on the end point.
    const auto along = [&step, frame](int index) {
        const float share = static_cast<float>(frame) / static_cast<float>(step.frames);
        return static_cast<int32_t>(
            std::lround(static_cast<float>(step.points[index]) +
                        share * static_cast<float>(step.points[index + 2] - step.points[index])));
    };
    // The move comes first in each frame, because the button is sent at the remembered place: the
    // press must find the start there and the release the end.
    const bool sent = SendPointer(application, along(0), along(1)) &&
                      (frame != 0 || SendButton(application, step.number, true)) &&
                      (frame != step.frames || SendButton(application, step.number, false));
    if (!sent)
    {
        Fail(step, "the drag could not be sent", application);
        return true;
    }
    return frame == step.frames;
}

// "hold Left 5" sends the key down on the first call, does nothing on the next four and sends it
// up on the sixth. The count is at least 1, so down and up never fall into the same frame.
bool InputScript::Hold(const Step& step, Application& application)
{
    // The key goes down at frame 0 and up once it has been held for its frames.
    const uint32_t frame = m_framesWaited++;
    if (frame != 0 && frame != step.frames)
    {
        return false;
    }
    if (!platform::SendHostKey(application.GetHandle(), static_cast<int>(step.number), frame == 0))
    {
        Fail(step, "the key could not be sent", application);
        return true;
    }
    return frame == step.frames;
}

// Looks for a game value first, then for a text widget, so a game value hides a widget of the same
// name. When neither is found the script has already failed, and callers only need to return.
bool InputScript::ReadNamed(const Step& step, const Context& context, std::string& value)
{
    if (context.game && context.game->ReadValue(step.argument, value))
    {
        return true;
    }
    WString text;
    if (context.widgets && context.widgets->ReadText(platform::Utf8ToUtf16(step.argument), text))
    {
        value = platform::Utf16ToUtf8(text);
        return true;
    }
    Fail(step, "no game value and no shown text widget " + step.argument, context.application);
    return false;
}

void InputScript::Note(const Step& step, const Context& context)
{
    std::string value;
    if (!ReadNamed(step, context, value))
    {
        return;
    }
    InputScriptLog(__LINE__).Console("InputScript: [#] noted as [#]", String(step.argument),
                                     String(value));
    // A second note of the same name replaces the first, so a check compares with the latest one.
    m_noted[step.argument] = value;
}

// False means that there was nothing to compare and that Fail has been called. True with a text in
// failure means that the comparison did not hold, which is left to the caller: Check ends the
// script on it, WaitUntil tries again.
bool InputScript::Compared(const Step& step, const Context& context, std::string& actual,
                           std::string& failure)
{
    if (!ReadNamed(step, context, actual))
    {
        return false;
    }
    std::string expected = step.expected;
    // If money was noted at 500, "expect money > noted" compares with 500. The value belongs to
    // the name of this step; another name needs a note of its own.
    if (expected == kNotedValue)
    {
        const auto noted = m_noted.find(step.argument);
        if (noted == m_noted.end())
        {
            Fail(step, step.argument + " was not noted before", context.application);
            return false;
        }
        expected = noted->second;
    }
    std::string reason;
    failure = Compare(actual, step.comparison, expected, reason)
                  ? std::string()
                  : "expected " + step.argument + " " + step.comparison + " " + expected +
                        ", but it is " + actual + (reason.empty() ? "" : " (" + reason + ")");
    return true;
}

// Logs the value before judging it, so the log shows what was found whether or not the check
// holds.
void InputScript::Check(const Step& step, const Context& context)
{
    std::string actual;
    std::string failure;
    if (!Compared(step, context, actual, failure))
    {
        return;
    }
    InputScriptLog(__LINE__).Console("InputScript: [#] is [#]", String(step.argument),
                                     String(actual));
    if (!failure.empty())
    {
        Fail(step, failure, context.application);
    }
}

// Compares again on each call until it holds or the frames run out. A name that cannot be read is
// not waited for: it fails the script on the first try.
bool InputScript::WaitUntil(const Step& step, const Context& context)
{
    std::string actual;
    std::string failure;
    if (!Compared(step, context, actual, failure))
    {
        return true;
    }
    // A try is counted only when the comparison failed. With a count of 1 there is no second try.
    const bool waiting = !failure.empty() && KeepWaiting(step);
    if (waiting)
    {
        return false;
    }
    InputScriptLog(__LINE__).Console("InputScript: [#] is [#]", String(step.argument),
                                     String(actual));
    if (!failure.empty())
    {
        Fail(step, failure + " after " + std::to_string(step.number) + " frames",
             context.application);
    }
    return true;
}

// Puts a relative path under the folder of the environment variable when one is set: "/tmp/run"
// and "menu.png" give "/tmp/run/menu.png". A path that begins with a slash is left as it is.
void InputScript::Shot(const Step& step, Application& application)
{
    std::string path = step.argument;
    const char* folder = std::getenv(kShotsVariable);
    if (path.front() != '/' && folder && *folder)
    {
        path = std::string(folder) + "/" + path;
    }
    WString shotFolder;
    WString name;
    RunHarness::SplitScreenshotPath(path, shotFolder, name);
    GraphicSystemLink* graphics = FRAMESERVICES().graphics;
    // The frame services may have no graphics system, and that counts as a frame that could not be
    // saved.
    if (!graphics || !graphics->SaveScreenshot(shotFolder, name))
    {
        Fail(step, "the frame could not be saved as " + step.argument, application);
        return;
    }
    InputScriptLog(__LINE__).Console("InputScript: frame saved as #", String(step.argument));
}

// Counts this try and tells whether another is left: with a number of 3 it gives true, true,
// false. Callers ask only after the try itself, so the last one still counts.
bool InputScript::KeepWaiting(const Step& step)
{
    return ++m_framesWaited < step.number;
}

// Clicks a widget only after it has been found in one place for kStillFrames calls, because a
// widget that is still sliding in would have moved away before the click is handled.
bool InputScript::Click(const Step& step, Application& application,
                        const ScriptWidgetsLink* widgets)
{
    int32_t x = -1;
    int32_t y = -1;
    const WString name(platform::Utf8ToUtf16(step.argument));
    if (widgets && widgets->FindClickable(name, x, y))
    {
        // Found at x 10, 40, 40, 40 with the same y, the count goes 1, 1, 2, 3, and the click is
        // sent on the fourth call. The count starts at 0 for each step, so a place left over from
        // an earlier click does no harm.
        m_framesStill = x == m_lastX && y == m_lastY ? m_framesStill + 1 : 1;
        m_lastX = x;
        m_lastY = y;
    }
    else
    {
        // A widget that disappears must stand still for the full count again.
        m_framesStill = 0;
    }
    // Tested before the frame count, so a widget that comes to rest on the last allowed try is
    // still clicked.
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

// An empty text counts as not there yet, like a widget that is not found, so Perform keeps trying
// until some text appears.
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

// Stops at the first thing it finds: buttons are looked at only when no text widget shows a key.
// Either finding fails the script.
void InputScript::CheckNoKeys(const Step& step, const Context& context)
{
    WString widget;
    WString key;
    if (!context.widgets)
    {
        Fail(step, "no widgets to check", context.application);
    }
    else if (context.widgets->FindShownKey(widget, key))
    {
        Fail(step,
             "the text widget " + platform::Utf16ToUtf8(widget) + " shows the key " +
                 platform::Utf16ToUtf8(key),
             context.application);
    }
    else if (context.widgets->FindBlankButton(widget))
    {
        Fail(step,
             "the button " + platform::Utf16ToUtf8(widget) + " shows neither an icon nor a caption",
             context.application);
    }
    else
    {
        InputScriptLog(__LINE__).Console("InputScript: line #: no text key shown", step.line);
    }
}

// Marks the script as failed and asks for the end of the program, but does not stop the caller.
// Each caller must still return so that AfterFrame sees the flag and drops the remaining steps.
void InputScript::Fail(const Step& step, std::string_view reason, Application& application)
{
    InputScriptLog(__LINE__).Error("InputScript: line #: #; the program ends", step.line,
                                   String(reason));
    m_failed = true;
    application.QuitDialog(false, false, false);
}

// Mark is handled before the widgets are asked for, because it needs none; the others cannot work
// without them.
bool InputScript::PerformWalk(const Step& step, const Context& context)
{
    if (step.command == Command::Mark)
    {
        // m_next is still the index of the mark itself, since AfterFrame moves on only after this
        // returns.
        m_mark = m_next;
        return true;
    }
    if (!context.widgets)
    {
        Fail(step, "no widgets to walk", context.application);
        return true;
    }
    if (step.command == Command::Walked)
    {
        Walked(step, context);
        return true;
    }
    if (step.command == Command::PressAll)
    {
        return PressAll(step, context);
    }
    std::vector<ShownWidget> widgets;
    context.widgets->ListShown(widgets);
    // Findings do not fail this step. They are collected in m_walk, and a later walked step fails
    // on them.
    CheckLayout(widgets);
    InputScriptLog(__LINE__).Console("InputScript: line #: layout of # widgets checked", step.line,
                                     static_cast<uint32_t>(widgets.size()));
    return true;
}

void InputScript::CheckLayout(const std::vector<ShownWidget>& widgets)
{
    for (const std::string& finding : m_walk.Check(widgets))
    {
        InputScriptLog(__LINE__).Console("Walker: finding: #", String(finding));
    }
}

// Logs only what AddFinding accepts; its result decides whether the text is written out.
void InputScript::LogFinding(const std::string& finding)
{
    if (m_walk.AddFinding(finding))
    {
        InputScriptLog(__LINE__).Console("Walker: finding: #", String(finding));
    }
}

// Moves the walk through one screen on by one action per call. The walker decides from the shown
// widgets and values, and DoWalkAction carries out its decision and tells whether the step is
// over.
bool InputScript::PressAll(const Step& step, const Context& context)
{
    // The walker is made on the first call and found again under the step's index on later ones.
    // That also holds after a jump to the mark, so the walk goes on with the buttons it has not
    // done.
    ScreenWalker& walker =
        m_walkers.try_emplace(m_next, platform::Utf8ToUtf16(step.argument), step.skipped)
            .first->second;
    std::vector<ShownWidget> widgets;
    std::map<std::string, std::string> values;
    // Widgets and values are gathered only when the walker asks for them; otherwise it gets empty
    // ones.
    if (walker.NeedsView())
    {
        context.widgets->ListShown(widgets);
        ReadWalkValues(context, values);
    }
    int32_t x = 0;
    int32_t y = 0;
    m_walk.Visit(widgets);
    const ScreenWalker::Action action = walker.Step(ScreenWalker::View{widgets, values}, x, y);
    for (const std::string& line : walker.TakeLog())
    {
        InputScriptLog(__LINE__).Console("Walker: #", String(line));
    }
    for (const std::string& finding : walker.TakeFindings())
    {
        LogFinding(finding);
    }
    // The view a press starts from has come to rest: its layout is what the player sees;
    // so is a screen a press opened, where the walk goes back from.
    if ((action == ScreenWalker::Action::Press && walker.IsSteady()) || walker.TakeOpened())
    {
        CheckLayout(widgets);
    }
    return DoWalkAction(step, context, walker, static_cast<int>(action), x, y);
}

// A value the game does not give is left out of the map and not entered as empty text. The state
// comes from the application and is there even without a game.
void InputScript::ReadWalkValues(const Context& context, std::map<std::string, std::string>& values)
{
    // The values a press may change besides what is shown.
    static constexpr const char* kWalkValues[] = {
        "money",           "date",          "selected",       "camera.x",
        "camera.y",        "camera.z",      "camera.heading", "camera.pitch",
        "camera.distance", "camera.flying", "brush"};
    values["state"] = context.application.GetCurrentState();
    for (const char* name : kWalkValues)
    {
        std::string value;
        if (context.game && context.game->ReadValue(name, value))
        {
            values[name] = value;
        }
    }
}

// Carries out the walker's decision. True ends this pass of the step, because the walk is done,
// has failed or goes back to the mark; false lets the walker act again after the next frame.
bool InputScript::DoWalkAction(const Step& step, const Context& context, ScreenWalker& walker,
                               int action, int32_t x, int32_t y)
{
    Application& application = context.application;
    bool sent = true;
    switch (static_cast<ScreenWalker::Action>(action))
    {
    case ScreenWalker::Action::None:
        return false;
    case ScreenWalker::Action::MoveTo:
        sent = SendPointer(application, x, y);
        break;
    case ScreenWalker::Action::Press:
    case ScreenWalker::Action::Release:
        // Sent at the place of the last MoveTo, always with the left button.
        sent = SendButton(application, 0,
                          static_cast<ScreenWalker::Action>(action) == ScreenWalker::Action::Press);
        break;
    case ScreenWalker::Action::Click:
        sent = SendPointer(application, x, y) && SendButton(application, 0, true) &&
               SendButton(application, 0, false);
        break;
    case ScreenWalker::Action::Escape:
        sent = platform::SendHostKey(application.GetHandle(), VK_ESCAPE, true) &&
               platform::SendHostKey(application.GetHandle(), VK_ESCAPE, false);
        break;
    case ScreenWalker::Action::Reopen:
        if (m_mark != kNoMark)
        {
            // The steps after the mark lead back here, where the walk goes on.
            walker.Reopened();
            // With the mark at step 4, AfterFrame adds one and play goes on at step 5, through the
            // steps that open the screen, until it reaches this one again.
            m_next = m_mark;
            return true;
        }
        LogFinding(step.argument + ": a press left the screen, and no way back to it is marked");
        // Without a mark the walk cannot go on, so what it has done so far is counted as finished.
        [[fallthrough]];
    case ScreenWalker::Action::Done:
        m_walk.CountPresses(walker.GetPressed(), walker.GetEffects());
        InputScriptLog(__LINE__).Console("Walker: # walked: # buttons pressed, # effects seen",
                                         String(step.argument), walker.GetPressed(),
                                         walker.GetEffects());
        // Must come last, because walker refers to the entry removed here. If a later jump leads
        // past this step again, a new walk begins.
        m_walkers.erase(m_next);
        return true;
    }
    if (!sent)
    {
        Fail(step, "the walk's input could not be sent", application);
        return true;
    }
    return false;
}

// Closes the walks. Layouts that were never shown become findings first, so that the summary and
// the list after it include them; any finding at all then fails the script.
void InputScript::Walked(const Step& step, const Context& context)
{
    std::vector<WString> shipped;
    context.widgets->ListLayouts(shipped);
    for (const WString& layout : m_walk.Unvisited(shipped))
    {
        LogFinding(platform::Utf16ToUtf8(layout) + ": the layout was never shown");
    }
    InputScriptLog(__LINE__).Console("Walker: #", String(m_walk.Summary(shipped)));
    for (const std::string& finding : m_walk.GetFindings())
    {
        InputScriptLog(__LINE__).Console("Walker: found: #", String(finding));
    }
    if (!m_walk.GetFindings().empty())
    {
        Fail(step, "the walks made " + std::to_string(m_walk.GetFindings().size()) + " findings",
             context.application);
    }
}

// Looks for the layout on each call but presses Escape only on every twelfth. With 5 presses they
// fall on frames 0, 12, 24, 36 and 48, and frame 60 fails the step, so the last press also gets
// its 12 frames to work.
bool InputScript::EscapeTo(const Step& step, const Context& context)
{
    std::vector<ShownWidget> widgets;
    if (context.widgets)
    {
        context.widgets->ListShown(widgets);
    }
    const WString layout(platform::Utf8ToUtf16(step.argument));
    // A widget of the layout counts only when its parent index is not negative. Without a widget
    // link the list is empty and the layout is never found.
    const bool drawn = std::ranges::any_of(widgets, [&layout](const ShownWidget& widget) {
        return widget.parent >= 0 && widget.layout == layout;
    });
    if (drawn)
    {
        return true;
    }
    const uint32_t frame = m_framesWaited++;
    if (frame % kEscapeToFrames != 0)
    {
        return false;
    }
    // Whole presses made so far: at frame 24 this is 2, so a limit of 2 fails here before a third
    // press is sent.
    if (frame / kEscapeToFrames >= step.number)
    {
        Fail(step, "Escape did not bring the screen " + step.argument, context.application);
        return true;
    }
    HWND window = context.application.GetHandle();
    if (!platform::SendHostKey(window, VK_ESCAPE, true) ||
        !platform::SendHostKey(window, VK_ESCAPE, false))
    {
        Fail(step, "the key could not be sent", context.application);
        return true;
    }
    return false;
}
