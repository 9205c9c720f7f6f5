/*
 * Answers the file and colour choosers from a queue instead of showing a dialog. A request that
 * passes its pointer checks is recorded and takes the front answer, if there is one; the answer is
 * then fitted into the caller's structure. Queue and record live in one static state, which lasts
 * until ResetChoosers replaces it.
 */
#include "platform/window/CommonDialogs.h"

#include <algorithm>
#include <deque>

namespace {
struct ChooserState
{
    std::deque<platform::ChooserAnswer> answers;
    std::vector<platform::ChooserRun> runs;
};

ChooserState& Choosers()
{
    static ChooserState state;
    return state;
}

// The filter list ends at its first empty entry.
std::u16string FilterText(LPCWSTR filter)
{
    std::u16string text;
    for (LPCWSTR entry = filter; entry && *entry;)
    {
        const std::u16string part(entry);
        text += (text.empty() ? u"" : u"|") + part;
        entry += part.size() + 1;
    }
    return text;
}

// The run is recorded even when no answer waits, with answered telling the two cases apart.
std::optional<platform::ChooserAnswer> TakeAnswer(platform::ChooserRun run)
{
    ChooserState& state = Choosers();
    run.answered = !state.answers.empty();
    state.runs.push_back(run);
    if (!run.answered)
    {
        return std::nullopt;
    }
    platform::ChooserAnswer answer = std::move(state.answers.front());
    state.answers.pop_front();
    return answer;
}

BOOL RunFileChooser(OPENFILENAMEW* request)
{
    // A request refused here uses up no answer and leaves no record.
    if (!request || !request->lpstrFile || request->nMaxFile == 0)
    {
        return FALSE;
    }
    const auto answer = TakeAnswer(
        {request->lpstrTitle ? request->lpstrTitle : u"", FilterText(request->lpstrFilter),
         request->lpstrInitialDir ? request->lpstrInitialDir : u"", request->Flags, false});
    // An answer with an empty path also counts as a cancel, but it has been taken from the queue.
    if (!answer || answer->path.empty())
    {
        return FALSE;
    }
    std::u16string path = answer->path;
    // Without a separator npos + 1 wraps to 0, so the whole path is the name. Searching from here
    // keeps a dot in a folder, as in "a.b/c", from passing for an extension.
    const size_t name = path.find_last_of(u"\\/") + 1;
    if (request->lpstrDefExt && *request->lpstrDefExt &&
        path.find(u'.', name) == std::u16string::npos)
    {
        path += u"." + std::u16string(request->lpstrDefExt);
    }
    // The terminator needs room too: 259 units fit a buffer of 260. On refusal the buffer stays as
    // it was.
    if (path.size() + 1 > request->nMaxFile)
    {
        return FALSE;
    }
    std::copy(path.begin(), path.end(), request->lpstrFile);
    request->lpstrFile[path.size()] = u'\0';
    request->nFileOffset = static_cast<WORD>(path.find_last_of(u"\\/") + 1);
    return TRUE;
}
} // namespace

BOOL GetOpenFileNameW(OPENFILENAMEW* request)
{
    return RunFileChooser(request);
}

BOOL GetSaveFileNameW(OPENFILENAMEW* request)
{
    return RunFileChooser(request);
}

BOOL ChooseColorW(CHOOSECOLORW* request)
{
    if (!request)
    {
        return FALSE;
    }
    const auto answer = TakeAnswer({u"", u"", u"", request->Flags, false});
    if (!answer)
    {
        return FALSE;
    }
    request->rgbResult = answer->colour & 0x00FFFFFF;
    return TRUE;
}

void platform::PushChooserAnswer(ChooserAnswer answer)
{
    Choosers().answers.push_back(std::move(answer));
}

const std::vector<platform::ChooserRun>& platform::ChooserRuns()
{
    // The reference is to the live record, which later choosers extend and ResetChoosers empties.
    return Choosers().runs;
}

void platform::ResetChoosers()
{
    Choosers() = ChooserState{};
}
