#pragma once
// The optional interactor tags of the object commands and objectives:
// "interactormarker", "interactorname" and "interactorfolder", wide fields
// stored narrow in the quest file.

#include "core/Strings.h"
#include "quest/QuestParameter.h"

struct InteractorTags
{
    WString marker;
    WString name;
    WString folder;

    // Each tag is read when present and written when not empty, marker first.
    QuestParameters Parameters();
};
