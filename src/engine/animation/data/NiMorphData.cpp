/*
 * Stores, streams and compares the vertex sets of a morph. LoadBinary reads two forms: newer files
 * give each target a name and a weight, while older ones give weight keys, which LoadOldTargetKeys
 * turns into an interpolator under a made-up name. SaveBinary writes the newer form alone, without
 * the interpolators. Each target's m_kVerts must hold m_uiNumVertsPerTarget points, since that
 * single count tells the loader where a target ends.
 */
#include "engine/animation/data/NiMorphData.h"

#include "engine/animation/interp/NiFloatInterpolator.h"
#include "engine/animation/keys/KeyTypeOps.h"
#include "engine/main/object/NiDebugText.h"
#include "engine/main/object/NiOwnedText.h"
#include "engine/main/stream/NiSceneStream.h"

#include <strings.h>

#include <string>

NI_IMPLEMENT_CLASS(NiMorphData, NiObject);
NI_IMPLEMENT_STREAM_CREATE(NiMorphData)

NiMorphData::NiMorphData(uint32_t numTargets, uint32_t numVerts, bool relativeTargets)
    : m_uiNumVertsPerTarget(numVerts), m_kTargets(numTargets), m_bRelativeTargets(relativeTargets)
{
    for (MorphTarget& target : m_kTargets)
    {
        target.m_kVerts.resize(numVerts);
    }
}

// The pointer leads into the vector, so a later LoadBinary makes it invalid.
NiMorphData::MorphTarget* NiMorphData::GetTarget(uint32_t index)
{
    return index < m_kTargets.size() ? &m_kTargets[index] : nullptr;
}

const NiMorphData::MorphTarget* NiMorphData::GetTarget(uint32_t index) const
{
    return index < m_kTargets.size() ? &m_kTargets[index] : nullptr;
}

void NiMorphData::LoadOldTargetKeys(NiSceneStream& stream, MorphTarget& target, uint32_t index)
{
    const uint32_t count = stream.ReadU32();
    // The kind is read even for a count of 0, unlike in NiKeyChannel::Load; skipping it would
    // shift all the vertices that follow.
    const uint32_t kind = stream.ReadU32();
    // Named before the early returns, so a target without keys has a name too: index 3 becomes "MT
    // 3".
    target.m_pcName = NiCopyText(("MT " + std::to_string(index)).c_str());
    if (count == 0 || stream.IsDamaged())
    {
        return;
    }
    NiAnimationKey* keys = KeyTypeOps::LoadArray(
        stream, KEY_FLOAT, kind, count, true, "a morph target names a key kind that has no keys");
    if (!keys)
    {
        return;
    }
    NiFloatInterpolatorPtr interpolator = new NiFloatInterpolator;
    // The interpolator gets the keys with the count and kind they were loaded by. The target's
    // m_fWeight is not touched on this path and stays 0.
    interpolator->ReplaceKeys(keys, count, static_cast<KeyKind>(kind));
    interpolator->Collapse();
    target.m_spInterpolator = interpolator.Get();
}

void NiMorphData::LoadBinary(NiSceneStream& stream)
{
    NiObject::LoadBinary(stream);
    const uint32_t numTargets = stream.ReadU32();
    m_uiNumVertsPerTarget = stream.ReadU32();
    // Any byte other than 1 reads as false.
    m_bRelativeTargets = stream.ReadU8() == 1;
    const bool named = stream.GetFileVersion() >= NiSceneStream::GetVersion(10, 1, 0, 104);
    // Targets and vertices grow as they arrive, so damaged counts allocate
    // nothing beyond what the file holds.
    m_kTargets.clear();
    for (uint32_t i = 0; i < numTargets && !stream.IsDamaged(); ++i)
    {
        MorphTarget& target = m_kTargets.emplace_back();
        if (named)
        {
            target.m_pcName = stream.ReadCString();
            target.m_fWeight = stream.ReadFloat();
        }
        else
        {
            LoadOldTargetKeys(stream, target, i);
        }
        // The vertices follow the name and weight, or the old keys, in both forms, so this loop
        // serves both.
        for (uint32_t v = 0; v < m_uiNumVertsPerTarget && !stream.IsDamaged(); ++v)
        {
            NiPoint3 point;
            point.x = stream.ReadFloat();
            point.y = stream.ReadFloat();
            point.z = stream.ReadFloat();
            target.m_kVerts.push_back(point);
        }
    }
    if (stream.IsDamaged())
    {
        // A damaged stream may have left the last target short of vertices; dropping all targets
        // keeps a partial set from being used.
        m_kTargets.clear();
    }
}

void NiMorphData::SaveBinary(NiSceneStream& stream)
{
    NiObject::SaveBinary(stream);
    // The order must match LoadBinary: target count, vertices per target, relative flag, then each
    // target.
    stream.WriteU32(GetNumTargets());
    stream.WriteU32(m_uiNumVertsPerTarget);
    stream.WriteU8(m_bRelativeTargets ? 1 : 0);
    for (const MorphTarget& target : m_kTargets)
    {
        stream.WriteCString(target.GetName());
        stream.WriteFloat(target.m_fWeight);
        // Writes the points the target really has; a target resized from outside would no longer
        // match the count written above.
        for (const NiPoint3& point : target.m_kVerts)
        {
            stream.WriteFloat(point.x);
            stream.WriteFloat(point.y);
            stream.WriteFloat(point.z);
        }
    }
}

bool NiMorphData::IsEqual(const NiObject* other) const
{
    const auto* morph = NiDynamicCast<NiMorphData>(const_cast<NiObject*>(other));
    if (!NiObject::IsEqual(other) || !morph || morph->m_kTargets.size() != m_kTargets.size() ||
        morph->m_uiNumVertsPerTarget != m_uiNumVertsPerTarget ||
        morph->m_bRelativeTargets != m_bRelativeTargets)
    {
        return false;
    }
    for (size_t i = 0; i < m_kTargets.size(); ++i)
    {
        const MorphTarget& a = m_kTargets[i];
        const MorphTarget& b = morph->m_kTargets[i];
        // Either both targets have a name or neither has, so strcasecmp never gets a null. Case is
        // ignored: "Smile" equals "smile". Weights and interpolators are not compared.
        if (a.m_kVerts != b.m_kVerts || !a.GetName() != !b.GetName() ||
            (a.GetName() && strcasecmp(a.GetName(), b.GetName()) != 0))
        {
            return false;
        }
    }
    return true;
}

void NiMorphData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiObject::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiMorphData"));
    strings.push_back(NiDebugString("m_uiNumTargets", GetNumTargets()));
    strings.push_back(NiDebugString("m_uiNumVertsPerTarget", m_uiNumVertsPerTarget));
    strings.push_back(NiDebugClassHeader("MorphTargets"));
    for (const MorphTarget& target : m_kTargets)
    {
        // A target may have no name, as after the sizing constructor, so the listing puts "NULL"
        // in its place.
        strings.push_back(NiDebugString("m_pcName", target.GetName() ? target.GetName() : "NULL"));
    }
}
