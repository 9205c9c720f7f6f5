#pragma once
// The graphic data registry as the actor AI uses it: the root-motion paths of
// an actor resource's transition animations.

#include "core/Strings.h"
#include "objects/AnimCode.h"

#include <string_view>

class PathInterpolatorLink;

class GraphicDataLink
{
public:
    virtual ~GraphicDataLink() = default;

    // The path of the animation in the resource (folder, record), borrowed from
    // the registry (callers copy it); null when the resource has none.
    virtual PathInterpolatorLink* FindPathInterpolator(const WString& folder, const WString& record,
                                                       AnimCode code) const = 0;
    // Whether the registry has an entry for the record in the cast (a data folder).
    virtual bool FindEntry(std::u16string_view cast, std::u16string_view name) const = 0;
};
