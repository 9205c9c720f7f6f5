/*
 * Answers for one graphic file whether its objects exist, where its scene root is and how its root
 * motion is offset. The actor manager, stream and texture are not created here; the methods read
 * whichever is set, and Unload drops them all. CreatePathInterpolator needs the actor manager and
 * the accumulation root's name to be in place first. It moves that node's interpolator out of a
 * sequence into the path map, along with the accumulation rotation and translation, and
 * GetPathInterpolator then finds it by sequence id.
 */
#include "graphicobjects/data/GraphicDataEntry.h"

#include "engine/animation/bspline/NiBSplineCompTransformInterpolator.h"
#include "engine/animation/interp/NiTransformInterpolator.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiSceneStream.h"

#include <atomic>

namespace {
// Atomic, so entries constructed on different threads still get different ids; the first one gets
// 0.
std::atomic<uint32_t> g_uiNextGraphicEntryID{0};
} // namespace

GraphicDataEntry::GraphicDataEntry(WString path, GraphicFileKind kind, uint32_t castRootIndex)
    : m_kPath(std::move(path)), m_eKind(kind), m_uiID(g_uiNextGraphicEntryID++),
      m_uiCastRootIndex(castRootIndex)
{
}

GraphicDataEntry::~GraphicDataEntry() = default;

bool GraphicDataEntry::HasObjects() const
{
    switch (m_eKind)
    {
    case GRAPHIC_KFM:
        return m_spActorManager != nullptr;
    case GRAPHIC_NIF:
    case GRAPHIC_KF:
        return m_pkStream != nullptr;
    case GRAPHIC_SPT:
        return true;
    default:
        return m_spTexture != nullptr;
    }
}

NiNode* GraphicDataEntry::GetRoot() const
{
    // An actor manager decides the answer alone: if its scene root is not a node, the result is
    // null and the stream is not tried.
    if (m_spActorManager)
    {
        return NiDynamicCast<NiNode>(m_spActorManager->GetSceneRoot());
    }
    if (m_pkStream && m_pkStream->GetRootCount() > 0)
    {
        return NiDynamicCast<NiNode>(m_pkStream->GetRootAt(0));
    }
    return nullptr;
}

void GraphicDataEntry::UpdateRoot()
{
    if (NiNode* root = GetRoot())
    {
        root->Update(0.0f, true);
    }
}

void GraphicDataEntry::Unload()
{
    m_spActorManager = nullptr;
    m_spTexture = nullptr;
    m_pkStream.reset();
    // A path left behind would make CreatePathInterpolator refuse the same sequence id after a
    // reload. The accumulation root's name is kept.
    m_kPaths.clear();
}

NiRotMatrix GraphicDataEntry::GetAccumulationRotation() const
{
    NiRotMatrix rotation;
    rotation.MakeIdentity();
    NiNode* root = GetRoot();
    // Each pass multiplies from the left, so the NonAccum node has to come first for position_node
    // to end up as the outer rotation. A missing node or root counts as identity.
    for (const char* name : {"position_node NonAccum", "position_node"})
    {
        if (NiAVObject* node = root ? root->FindChildByName(name) : nullptr)
        {
            rotation = node->GetRotate() * rotation;
        }
    }
    return rotation;
}

NiPoint3 GraphicDataEntry::GetAccumulationTranslation() const
{
    NiRotMatrix rotation;
    rotation.MakeIdentity();
    NiPoint3 translation(0.0f, 0.0f, 0.0f);
    float scale = 1.0f;
    NiNode* root = GetRoot();
    // The order is the reverse of the rotation's, because each offset is turned and scaled by the
    // nodes before it. With position_node at (0, 0, 10), scale 2, unrotated, and NonAccum at (1,
    // 0, 0), the result is (2, 0, 10).
    for (const char* name : {"position_node", "position_node NonAccum"})
    {
        if (NiAVObject* node = root ? root->FindChildByName(name) : nullptr)
        {
            translation += (rotation * node->GetTranslate()) * scale;
            rotation = rotation * node->GetRotate();
            scale *= node->GetScale();
        }
    }
    return translation;
}

bool GraphicDataEntry::CreatePathInterpolator(int32_t sequenceID)
{
    if (!m_spActorManager)
    {
        return false;
    }
    NiControllerSequence* sequence = m_spActorManager->GetSequence(sequenceID);
    // A sequence that is not there yet is loaded on demand and then looked up again.
    if (!sequence && m_spActorManager->LoadAnimSequence(sequenceID, true, nullptr))
    {
        sequence = m_spActorManager->GetSequence(sequenceID);
    }
    if (!sequence)
    {
        return false;
    }
    for (uint32_t slot = 0; slot < sequence->GetArraySize(); ++slot)
    {
        const std::unique_ptr<char[]> id = sequence->GetInterpolatorIdText(slot);
        NiInterpolator* interpolator = sequence->GetInterpolatorAt(slot);
        // Key times must start at exactly 0 and end above it. A sequence gives one path at most: a
        // second call with its id skips every slot and returns false.
        if (!id || m_kAccumRoot != id.get() || !interpolator ||
            (!NiDynamicCast<NiBSplineCompTransformInterpolator>(interpolator) &&
             !NiDynamicCast<NiTransformInterpolator>(interpolator)) ||
            sequence->GetBeginKeyTime() != 0.0f || !(sequence->GetEndKeyTime() > 0.0f) ||
            m_kPaths.contains(sequenceID))
        {
            continue;
        }
        m_kPaths[sequenceID] =
            new PathInterpolator(interpolator, sequence->GetEndKeyTime(), GetAccumulationRotation(),
                                 GetAccumulationTranslation());
        // From now on the actor moves along the path, not by the sequence.
        sequence->RemoveInterpolator(slot);
        return true;
    }
    return false;
}

PathInterpolator* GraphicDataEntry::GetPathInterpolator(int32_t sequenceID) const
{
    const auto found = m_kPaths.find(sequenceID);
    return found == m_kPaths.end() ? nullptr : found->second.Get();
}
