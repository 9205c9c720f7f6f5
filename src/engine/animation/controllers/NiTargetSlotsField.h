#pragma once
// The stream field of a controller that moves many objects, one a slot, each
// slot with its own blend interpolator (see NiFieldList.h). Owner keeps the
// slot count in m_usNumInterps, the objects in m_kTargets and the blend
// interpolators in m_kBlendInterps, and makes count fresh slots with
// AllocateInterpolators(count).

#include "engine/animation/blend/NiBlendTransformInterpolator.h"
#include "engine/main/object/NiCloneLookup.h"
#include "engine/main/object/NiSameObjects.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiFieldList.h"

#include <algorithm>
#include <vector>

// A 16-bit count, then a link an object, resolved as it is read. The links
// are read before anything is allocated for them, so a damaged count costs
// no more than the file holds, and a damaged file leaves the slots as they
// were. Compared object by object and listed as the count and the objects
// held. A copy gets fresh slots with copies of the blend interpolators and,
// once the clone is done, the clones of the objects that were cloned too; an
// object not cloned leaves its slot empty.
template <class Owner> struct NiTargetSlotsField : NiFieldCommon<NiTargetSlotsField<Owner>>
{
    void Load(Owner& object, NiSceneStream& stream) const
    {
        const uint16_t count = stream.ReadU16();
        std::vector<NiAVObject*> targets;
        for (uint16_t i = 0; i < count && !stream.IsDamaged(); ++i)
        {
            targets.push_back(stream.ReadLinkNowAs<NiAVObject>());
        }
        if (stream.IsDamaged())
        {
            return;
        }
        object.AllocateInterpolators(count);
        object.m_kTargets = std::move(targets);
    }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        stream.WriteU16(object.m_usNumInterps);
        for (NiAVObject* target : object.m_kTargets)
        {
            stream.WriteLinkId(target);
        }
    }
    bool Equal(const Owner& a, const Owner& b) const
    {
        return a.m_usNumInterps == b.m_usNumInterps &&
               std::equal(a.m_kTargets.begin(), a.m_kTargets.begin() + a.m_usNumInterps,
                          b.m_kTargets.begin(), NiSameObject);
    }
    void Copy(NiCloneContext& context, const Owner& from, Owner& to) const
    {
        to.AllocateInterpolators(from.m_usNumInterps);
        for (uint16_t i = 0; i < from.m_usNumInterps; ++i)
        {
            to.m_kBlendInterps[i] = static_cast<NiBlendTransformInterpolator*>(
                from.m_kBlendInterps[i]->CreateCopy(context));
        }
    }
    void Remap(NiCloneContext& context, const Owner& from, Owner& to) const
    {
        for (uint16_t i = 0; i < from.m_usNumInterps; ++i)
        {
            from.m_kBlendInterps[i]->FinishCopy(context);
            NiAVObject* target =
                from.m_kTargets[i] ? NiCopyOf<NiAVObject>(context, from.m_kTargets[i]) : nullptr;
            if (target && i < to.m_usNumInterps)
            {
                to.m_kTargets[i] = target;
            }
        }
    }
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        strings.push_back(NiDebugString("m_usNumInterps", object.m_usNumInterps));
        for (uint16_t i = 0; i < object.m_usNumInterps; ++i)
        {
            if (object.m_kTargets[i])
            {
                strings.push_back(NiDebugString(NiDebugFormat("Target%d", int(i)).c_str(),
                                                static_cast<const void*>(object.m_kTargets[i])));
            }
        }
    }
};
