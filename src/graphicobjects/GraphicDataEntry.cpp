/*
 * Tests the held object that fits the file's kind, finds the scene node in the actor manager or
 * else the stream, and lets go of all three holders together.
 */
#include "graphicobjects/GraphicDataEntry.h"

#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiSceneStream.h"

#include <atomic>

namespace {
// Atomic, so entries made on different threads still get distinct ids; the first one gets 0.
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
    // An entry without a node root, such as an image, has nothing to update.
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
}
