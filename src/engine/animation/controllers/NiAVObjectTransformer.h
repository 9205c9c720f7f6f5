#pragma once
// The layer of the controllers that move one scene object: each is a
// transform controller and takes only an NiAVObject as its target.

#include "engine/main/scene/NiAVObject.h"

template <class Base> class NiAVObjectTransformer : public Base
{
public:
    using Base::Base;

    bool IsTransformController() const override { return true; }
    bool TargetIsRequiredType() const override
    {
        return NiDynamicCast<NiAVObject>(this->m_pkTarget) != nullptr;
    }
};
