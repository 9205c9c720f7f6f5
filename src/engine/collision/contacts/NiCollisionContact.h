#pragma once
// The record an oriented-box tree query hands to the collide callbacks of
// the objects' collision data.

#include "engine/main/math/NiPoint3.h"

class NiAVObject;

class NiCollisionContact
{
public:
    // The reply decides whether the search goes on: 0 continues, 1 or 2
    // stops it and is returned to the caller.
    using Callback = int (*)(NiCollisionContact& contact);

    NiAVObject* m_pkObject0 = nullptr;
    NiAVObject* m_pkObject1 = nullptr;
    NiAVObject* m_pkTreeObject0 = nullptr;
    NiAVObject* m_pkTreeObject1 = nullptr;
    float m_fTime = 0.0f;
    NiPoint3 m_kPoint;
    NiPoint3 m_kNormal0;
    NiPoint3 m_kNormal1;
    // The three world vertices of each leaf triangle; null for box contacts.
    const NiPoint3* const* m_ppkTriangle0 = nullptr;
    const NiPoint3* const* m_ppkTriangle1 = nullptr;
};
