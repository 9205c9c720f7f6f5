#pragma once
// The selection and highlight colours of the "focus" record: "selectioncolor"
// sets both, then "highlightcolor" the highlight colour. A colour key that is
// present but not a 3-vector makes the read fail.

#include "engine/main/math/NiColor.h"

class GameObject;

// The colour of selected objects and the one of the object under the pointer.
struct FocusColours
{
    NiColor selection;
    NiColor highlight;
};

bool ReadFocusColours(const GameObject& record, FocusColours& colours);
