#include "engine/main/scene/lights/NiDynamicEffect.h"

#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiSceneStream.h"

#include <atomic>

NI_IMPLEMENT_CLASS(NiDynamicEffect, NiAVObject);

namespace {
std::atomic<int32_t> g_iNextIndex{0};

bool SameShape(const NiDynamicEffect::NodeList& a, const NiDynamicEffect::NodeList& b)
{
    if (a.GetSize() != b.GetSize())
    {
        return false;
    }
    auto pa = a.GetHeadPos();
    auto pb = b.GetHeadPos();
    while (pa && pb)
    {
        if ((a.GetNext(pa) == nullptr) != (b.GetNext(pb) == nullptr))
        {
            return false;
        }
    }
    return true;
}
} // namespace

NiDynamicEffect::NiDynamicEffect() : m_iIndex(++g_iNextIndex) {}

NiDynamicEffect::~NiDynamicEffect()
{
    DetachAllAffectedNodes();
    m_kUnaffectedNodeList.RemoveAll();
    NiRenderer::ReleaseEffectData(this);
}

void NiDynamicEffect::AttachAffectedNode(NiNode* node)
{
    if (!node || m_kAffectedNodeList.FindPos(node))
    {
        return;
    }
    m_kAffectedNodeList.AddHead(node);
    node->AttachEffect(this);
}

void NiDynamicEffect::DetachAffectedNode(NiNode* node)
{
    if (m_kAffectedNodeList.Remove(node))
    {
        node->DetachEffect(this);
    }
}

void NiDynamicEffect::DetachAllAffectedNodes()
{
    while (!m_kAffectedNodeList.IsEmpty())
    {
        m_kAffectedNodeList.RemoveHead()->DetachEffect(this);
    }
}

void NiDynamicEffect::AttachUnaffectedNode(NiNode* node)
{
    if (node && !m_kUnaffectedNodeList.FindPos(node))
    {
        m_kUnaffectedNodeList.AddHead(node);
    }
}

bool NiDynamicEffect::IsUnaffectedNode(NiNode* node) const
{
    return m_kUnaffectedNodeList.FindPos(node) != nullptr;
}

void NiDynamicEffect::LoadBinary(NiSceneStream& stream)
{
    NiAVObject::LoadBinary(stream);
    const uint32_t version = stream.GetFileVersion();
    if (version >= NiSceneStream::GetVersion(10, 1, 0, 102))
    {
        m_bOn = stream.ReadBool();
    }
    if (version < NiSceneStream::GetVersion(4, 1, 0, 0))
    {
        // A list of values that no later version keeps.
        const uint32_t count = stream.ReadU32();
        for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
        {
            stream.ReadU32();
        }
    }
    if (version >= NiSceneStream::GetVersion(10, 0, 1, 14))
    {
        stream.ReadLinkArray();
    }
}

void NiDynamicEffect::LinkObjects(NiSceneStream& stream)
{
    NiAVObject::LinkObjects(stream);
    if (stream.GetFileVersion() < NiSceneStream::GetVersion(10, 0, 1, 14))
    {
        return;
    }
    const uint32_t count = stream.NextLinkCount();
    for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
    {
        if (NiNode* node = stream.LookupLinkedObjectAs<NiNode>())
        {
            m_kUnaffectedNodeList.AddHead(node);
        }
    }
}

void NiDynamicEffect::SaveBinary(NiSceneStream& stream)
{
    NiAVObject::SaveBinary(stream);
    stream.WriteBool(m_bOn);
    stream.WriteU32(m_kUnaffectedNodeList.GetSize());
    // Tail first: reading adds at the head, which restores this order.
    for (auto pos = m_kUnaffectedNodeList.GetTailPos(); pos;)
    {
        stream.WriteLinkId(m_kUnaffectedNodeList.GetPrev(pos));
    }
}

bool NiDynamicEffect::IsEqual(const NiObject* other) const
{
    if (!NiAVObject::IsEqual(other))
    {
        return false;
    }
    const auto* effect = static_cast<const NiDynamicEffect*>(other);
    return SameShape(m_kAffectedNodeList, effect->m_kAffectedNodeList) &&
           SameShape(m_kUnaffectedNodeList, effect->m_kUnaffectedNodeList);
}

void NiDynamicEffect::GetDebugStrings(NiDebugStrings& strings) const
{
    NiAVObject::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiDynamicEffect"));
    if (m_kAffectedNodeList.IsEmpty())
    {
        return;
    }
    int line = 0;
    for (auto pos = m_kAffectedNodeList.GetHeadPos(); pos; ++line)
    {
        const NiNode* node = m_kAffectedNodeList.GetNext(pos);
        strings.push_back(NiDebugString(NiDebugFormat("affected node[%d]", line).c_str(),
                                        static_cast<const void*>(node)));
    }
    for (auto pos = m_kUnaffectedNodeList.GetHeadPos(); pos; ++line)
    {
        const NiNode* node = m_kUnaffectedNodeList.GetNext(pos);
        strings.push_back(NiDebugString(NiDebugFormat("unaffected node[%d]", line).c_str(),
                                        static_cast<const void*>(node)));
    }
}

void NiDynamicEffect::CopyFieldsTo(NiDynamicEffect* destination, NiCloneContext& context) const
{
    NiAVObject::CopyFieldsTo(destination, context);
    destination->m_bOn = m_bOn;
    destination->m_uiRevID = m_uiRevID;
}
