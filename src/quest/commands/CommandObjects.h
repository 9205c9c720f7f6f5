#pragma once
// The object that the creating commands make of a data record: at the origin,
// in the record's default direction, activated, with the next free id.

#include "core/Strings.h"
#include "objects/GameObjectPtr.h"

class CommandObjects
{
public:
    CommandObjects() = delete;

    // Null when the park refuses the object.
    static GameObjectPtr Create(const WString& record, const WString& folder);
};
