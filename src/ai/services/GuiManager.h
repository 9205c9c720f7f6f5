#pragma once
// The GUI manager's message boxes.

#include "core/Strings.h"

#include <cstdint>

class GuiManager
{
public:
    // Button codes; the label of each is the language text of its key.
    enum Button : int32_t
    {
        kOk = 0,       // "Ok"
        kIgnore = 1,   // "Ignore"
        kCancel = 2,   // "Cancel"
        kYes = 3,      // "Yes"
        kNo = 4,       // "No"
        kRetry = 5,    // "Retry"
        kAbort = 6,    // "Abort"
        kNext = 7,     // "Next"
        kNoButton = 11 // leaves the place empty
    };

    virtual ~GuiManager() = default;

    // Shows a box with one button code per place (left, middle, right) unless
    // an equal box is already queued; the result is the pressed button's code.
    virtual int32_t ShowMessageBox(const WString& caption, const WString& text, int32_t left,
                                   int32_t middle, int32_t right) = 0;
};
