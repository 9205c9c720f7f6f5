#pragma once
// The dialog templates of the level editor, registered with the dialog
// stand-in under their resource numbers.

#include "platform/window/WinUser.h"

#include "platform/window/WinDialog.h"

#include <cstdint>
#include <vector>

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
// A pop-up dialog with caption and system menu in the editor's font.
DialogTemplate EditorTemplate(const char16_t* caption, short cx, short cy,
                              std::vector<DialogItemTemplate> items);
// One control of an editor template.
DialogItemTemplate EditorItem(int id, const char16_t* className, const char16_t* text, short x,
                              short y, short cx, short cy, DWORD style);
// A group box around controls; it takes no input.
DialogItemTemplate EditorGroup(const char16_t* text, short x, short y, short cx, short cy);
// A static text of one line's height.
DialogItemTemplate EditorLabel(int id, const char16_t* text, short x, short y, short cx = 60);
// The templates of the dialogs that edit objects: animation, object loader,
// inventory, Kontor, customizer and object-set editor.
void RegisterObjectDialogResources();
// The templates of the level, colour, weather and DS item list dialogs.
void RegisterLevelDialogResources();
