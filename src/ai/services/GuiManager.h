#pragma once
// The GUI manager's message boxes and the hooks that report pressed buttons
// and shown or hidden containers.

#include "core/Strings.h"

#include <cstdint>
#include <functional>

class GuiManager
{
public:
    // A pressed button's name and layer; a shown or hidden container's layer.
    using ClickedHook = std::function<void(const String& name, const String& layout)>;
    using LayoutHook = std::function<void(const String& layout)>;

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
    // Each replaces the hook installed before; an empty hook reports nothing.
    virtual void SetButtonClickedHook(ClickedHook hook) = 0;
    virtual void SetShownHook(LayoutHook hook) = 0;
    virtual void SetHiddenHook(LayoutHook hook) = 0;
};
