#pragma once
// What visitors' judgements of facilities need of the object controllers: the
// attractiveness figures and the facility's blog.

#include "core/Strings.h"
#include "objects/GameObject.h"
#include "objects/NeedCode.h"

#include <cstdint>

class FacilityRatingLink
{
public:
    virtual ~FacilityRatingLink() = default;

    virtual float GetAttractiveness(const GameObject& object) const = 0;
    // The facility's current attractiveness for the need.
    virtual float GetNeedAttractiveness(const GameObject& facility, NeedCode need) const = 0;
    // The highest attractiveness for the need the facility reaches with every item it can provide.
    virtual float GetReachableNeedAttractiveness(const GameObject& facility,
                                                 NeedCode need) const = 0;
    virtual void AddBlogEntry(GameObject& object, const String& label, const WString& substitution,
                              const WString& author, float satisfaction, uint32_t level) = 0;
};
