/*
 * Turns both message box calls into one path that settles on a button id. ShowBox first records
 * the box, then takes the oldest scripted answer if one waits, then asks through SDL on a real
 * display, and otherwise prints to stderr and picks the first button. The script and the record
 * live in one shared object, which the platform functions fill, read and clear.
 */
#include "platform/win32/MessageBox.h"

#include "platform/win32/Utf.h"
#include "platform/window/HostWindow.h"

#include <SDL.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

namespace {

struct BoxButton
{
    int id;
    const char* label;
};

// The buttons of a box type, first button first.
std::vector<BoxButton> ButtonsOf(UINT type)
{
    // The low four bits choose the button set and the rest are flags: MB_YESNO | MB_ICONERROR is
    // 0x14, and 0x14 & 0x0F gives 4, Yes and No. Order matters, since ShowBox falls back on the
    // first or the last entry.
    switch (type & 0x0F)
    {
    case MB_OKCANCEL:
        return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, "Abort"}, {IDRETRY, "Retry"}, {IDIGNORE, "Ignore"}};
    case MB_YESNO:
        return {{IDYES, "Yes"}, {IDNO, "No"}};
    case MB_RETRYCANCEL:
        return {{IDRETRY, "Retry"}, {IDCANCEL, "Cancel"}};
    default:
        return {{IDOK, "OK"}};
    }
}

struct BoxScript
{
    std::deque<int> answers;
    std::vector<platform::ShownBox> shown;
};

BoxScript& Boxes()
{
    static BoxScript script;
    return script;
}

int ShowBox(const std::string& text, const std::string& caption, UINT type)
{
    const std::vector<BoxButton> buttons = ButtonsOf(type);
    BoxScript& script = Boxes();
    script.shown.push_back({caption, text, type});
    if (!script.answers.empty())
    {
        const int answer = script.answers.front();
        script.answers.pop_front();
        return answer;
    }
    // A person can answer only on a real display.
    if (platform::HasHostDisplay())
    {
        std::vector<SDL_MessageBoxButtonData> data;
        for (const BoxButton& button : buttons)
        {
            data.push_back({0, button.id, button.label});
        }
        const SDL_MessageBoxData box{(type & MB_ICONERROR) ? SDL_MESSAGEBOX_ERROR
                                                           : SDL_MESSAGEBOX_INFORMATION,
                                     nullptr,
                                     caption.c_str(),
                                     text.c_str(),
                                     static_cast<int>(data.size()),
                                     data.data(),
                                     nullptr};
        int answer = 0;
        // The ids offered are positive, so an answer of 0 or less means no button was pressed; a
        // failed SDL call takes the same way out.
        if (SDL_ShowMessageBox(&box, &answer) == 0 && answer > 0)
        {
            return answer;
        }
        // Closed without a button: the box's cancel, or its only button.
        return buttons.size() > 1 ? buttons.back().id : buttons.front().id;
    }
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
    return buttons.front().id;
}

} // namespace

int MessageBoxA(void*, LPCSTR text, LPCSTR caption, UINT type)
{
    return ShowBox(text ? text : "", caption ? caption : "", type);
}

int MessageBoxW(void*, LPCWSTR text, LPCWSTR caption, UINT type)
{
    return ShowBox(text ? platform::Utf16ToUtf8(text) : std::string(),
                   caption ? platform::Utf16ToUtf8(caption) : std::string(), type);
}

void platform::PushBoxAnswer(int answer)
{
    Boxes().answers.push_back(answer);
}

// The reference stays bound to the live record: later boxes append to it and ResetBoxes empties
// it.
const std::vector<platform::ShownBox>& platform::ShownBoxes()
{
    return Boxes().shown;
}

void platform::ResetBoxes()
{
    Boxes() = BoxScript{};
}

size_t platform::DropBoxAnswers()
{
    const size_t waiting = Boxes().answers.size();
    Boxes().answers.clear();
    return waiting;
}
