#pragma once
// The answers to the in-memory dialogs of WinDialog.h: each dialog that opens
// takes the next script and plays its steps as a user's actions. A dialog
// still open after its last step is cancelled, and one that will not close
// then ends with -1. A dialog without a script is answered with OK the first
// time and with Cancel after that, so a caller that shows its dialog again
// after a failure comes to an end.

#include "platform/window/WinDialog.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
struct DialogStep
{
    enum class Kind
    {
        Select,
        Click,
        Inspect,
    };
    Kind kind = Kind::Click;
    int id = 0;
    int index = 0;
    std::function<void(HWND)> inspect;

    // Selects entry index of a list and notifies the dialog.
    static DialogStep Select(int id, int index) { return {Kind::Select, id, index, {}}; }
    // Clicks a button; a check box changes its state first.
    static DialogStep Click(int id) { return {Kind::Click, id, 0, {}}; }
    // Hands the open dialog to a check of the test.
    static DialogStep Inspect(std::function<void(HWND)> check)
    {
        return {Kind::Inspect, 0, 0, std::move(check)};
    }
};
using DialogScript = std::vector<DialogStep>;

struct DialogRun
{
    std::u16string caption;
    HWND parent = nullptr;
    INT_PTR result = 0;
};

void PushDialogScript(DialogScript script);
// Drops the waiting scripts and the record, and the next unscripted dialog
// is answered with OK again.
void ResetDialogScripts();
// The dialogs that ran, in order, with their caption at the end.
const std::vector<DialogRun>& DialogRuns();
} // namespace platform
