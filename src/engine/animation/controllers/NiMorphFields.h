#pragma once
// Stream fields of the geometry morpher (see NiFieldList.h): its morph data
// and the float interpolators, one a morph target, that drive the weights.
// Owner keeps them in m_spMorphData and m_aspInterps and sets the data with
// SetMorphData(data, updateBound), which starts an empty interpolator slot
// per target.

#include "engine/animation/data/NiMorphData.h"
#include "engine/animation/interp/NiInterpolator.h"
#include "engine/main/object/NiSameObjects.h"
#include "engine/main/stream/NiFieldList.h"

#include <algorithm>
#include <vector>

// The morph data: a link resolved in the link pass, where setting it makes
// the interpolator slots, and the model bound follows when there is a target.
// A copy shares the data. Compared as the same object; not listed.
template <class Owner> struct NiMorphDataLinkField : NiFieldCommon<NiMorphDataLinkField<Owner>>
{
    void Load(Owner&, NiSceneStream& stream) const { stream.ReadObjectLink(); }
    void Link(Owner& object, NiSceneStream& stream) const
    {
        object.SetMorphData(stream.LookupLinkedObjectAs<NiMorphData>(),
                            object.GetTarget() != nullptr);
    }
    void Register(const Owner& object, NiSceneStream& stream) const
    {
        NiObject::RegisterHeld(stream, {object.m_spMorphData});
    }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        stream.WriteLinkId(object.m_spMorphData);
    }
    bool Equal(const Owner& a, const Owner& b) const
    {
        return NiSameObject(a.m_spMorphData, b.m_spMorphData);
    }
    void Copy(const Owner& from, Owner& to) const
    {
        to.SetMorphData(from.m_spMorphData, to.GetTarget() != nullptr);
    }
    void Debug(const Owner&, NiDebugStrings&) const {}
};

// The interpolators, listed after the morph data. Files from 10.1.0.104 on
// hold a link array: links beyond the data's targets have no target to drive
// and are resolved only to keep the stream's link order. Older files keep the
// interpolators in the morph data's targets, and those up to 4.1.0.12 had
// them cover the controller's key times. A copy shares each interpolator as
// its class allows. Compared object by object; not listed.
template <class Owner>
struct NiMorphInterpolatorsField : NiFieldCommon<NiMorphInterpolatorsField<Owner>>
{
    void Load(Owner&, NiSceneStream& stream) const
    {
        if (stream.GetFileVersion() >= NiSceneStream::GetVersion(10, 1, 0, 104))
        {
            stream.ReadLinkArray();
        }
    }
    void Link(Owner& object, NiSceneStream& stream) const
    {
        std::vector<NiInterpolatorPtr>& interps = object.m_aspInterps;
        const uint32_t version = stream.GetFileVersion();
        if (version >= NiSceneStream::GetVersion(10, 1, 0, 104))
        {
            const uint32_t count = stream.NextLinkCount();
            for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
            {
                NiInterpolator* interpolator = stream.LookupLinkedObjectAs<NiInterpolator>();
                if (i < interps.size())
                {
                    interps[i] = interpolator;
                }
            }
        }
        else
        {
            for (size_t i = 0; i < interps.size(); ++i)
            {
                interps[i] = object.m_spMorphData->GetTarget(uint32_t(i))->m_spInterpolator;
            }
        }
        if (object.m_spMorphData && version <= NiSceneStream::GetVersion(4, 1, 0, 12))
        {
            object.GuaranteeTimeRange(object.GetBeginKeyTime(), object.GetEndKeyTime());
        }
    }
    void Register(const Owner& object, NiSceneStream& stream) const
    {
        for (const NiInterpolatorPtr& interpolator : object.m_aspInterps)
        {
            if (interpolator)
            {
                interpolator->RegisterForStream(stream);
            }
        }
    }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        stream.WriteU32(static_cast<uint32_t>(object.m_aspInterps.size()));
        for (const NiInterpolatorPtr& interpolator : object.m_aspInterps)
        {
            stream.WriteLinkId(interpolator);
        }
    }
    bool Equal(const Owner& a, const Owner& b) const
    {
        return std::equal(a.m_aspInterps.begin(), a.m_aspInterps.end(), b.m_aspInterps.begin(),
                          b.m_aspInterps.end(), NiSameObject);
    }
    void Copy(NiCloneContext& context, const Owner& from, Owner& to) const
    {
        for (size_t i = 0; i < from.m_aspInterps.size(); ++i)
        {
            if (from.m_aspInterps[i])
            {
                to.m_aspInterps[i] =
                    static_cast<NiInterpolator*>(from.m_aspInterps[i]->CreateSharedCopy(context));
            }
        }
    }
    void Remap(NiCloneContext& context, const Owner& from, Owner&) const
    {
        for (const NiInterpolatorPtr& interpolator : from.m_aspInterps)
        {
            if (interpolator)
            {
                interpolator->FinishCopy(context);
            }
        }
    }
    void Debug(const Owner&, NiDebugStrings&) const {}
};
