#pragma once
// The GUI manager's message boxes, its text edit dialog and the hooks that report pressed buttons
// and shown or hidden containers.

#include "core/Strings.h"

#include <cstdint>
#include <functional>
#include <string_view>

class GuiManager
{
public:
    // A pressed button's name and layer; a shown or hidden container's layer.
    using ClickedHook = std::function<void(const String& name, const String& layout)>;
    using LayoutHook = std::function<void(const String& layout)>;

    // Button codes; the label of each is the language text of its key.
    enum Button : int32_t
    {
        kOk = 0,     // "Ok"
        kIgnore = 1, // "Ignore"
        kCancel = 2, // "Cancel"
        kYes = 3,    // "Yes"
        kNo = 4,     // "No"
        kRetry = 5,  // "Retry"
        kAbort = 6,  // "Abort"
        kNext = 7,   // "Next"
        // The first to third custom label of the box with labels.
        kFirstLabel = 8,
        kSecondLabel = 9,
        kThirdLabel = 10,
        kNoButton = 11 // leaves the place empty
    };

    virtual ~GuiManager() = default;

    // Shows a box with one button code per place (left, middle, right) unless
    // an equal box is already queued; the result is the pressed button's code.
    virtual int32_t ShowMessageBox(const WString& caption, const WString& text, int32_t left,
                                   int32_t middle, int32_t right) = 0;
    // The same box with custom labels (kFirstLabel to kThirdLabel carry them,
    // text keys of the section "global") and the text section of the
    // caption and text keys ("messagebox" when empty).
    virtual int32_t ShowMessageBox(std::u16string_view caption, std::u16string_view text,
                                   int32_t left, int32_t middle, int32_t right,
                                   std::u16string_view label1, std::u16string_view label2,
                                   std::u16string_view label3, std::u16string_view section) = 0;
    // Shows a box with an edit field that starts with text and gets what the
    // user typed; the texts and labels as for the box above. The result is the
    // pressed button's code, 12 when the dialog could not be set up.
    virtual int32_t ShowTextEditDialog(WString& text, std::u16string_view caption,
                                       std::u16string_view message, int32_t left, int32_t middle,
                                       int32_t right, std::u16string_view label1,
                                       std::u16string_view label2, std::u16string_view label3,
                                       std::u16string_view section) = 0;
    // Moves the pulsing highlight to the button registered under the layer and
    // name; a pair that names no button only clears the highlight.
    virtual void HighlightNamedButton(std::string_view layer, std::string_view name) = 0;
    // Enables or disables the button registered under the layer and name;
    // false when there is none.
    virtual bool SetNamedButtonEnabled(std::string_view layer, std::string_view name,
                                       bool enabled) = 0;
    // Each replaces the hook installed before; an empty hook reports nothing.
    virtual void SetButtonClickedHook(ClickedHook hook) = 0;
    virtual void SetShownHook(LayoutHook hook) = 0;
    virtual void SetHiddenHook(LayoutHook hook) = 0;
};
