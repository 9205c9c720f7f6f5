#pragma once
// The dialog templates of the level editor, registered with the dialog
// stand-in under their resource numbers.

#include "platform/window/WinUser.h"

#include <cstdint>

struct EditorDialogEntry
{
    const char16_t* caption;
    // The opener's entry; null for a slot the opener does not list.
    const char16_t* openerEntry;
};

// The caption and opener entry of each registry slot.
const EditorDialogEntry& EditorDialogOf(uint32_t slot);
// Registers every template once.
void RegisterEditorResources();
