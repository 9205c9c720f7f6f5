#include "engine/animation/controllers/NiBoneLODController.h"

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/object/NiCloneLookup.h"
#include "engine/main/object/NiSameObjects.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>

NI_IMPLEMENT_CLASS(NiBoneLODController, NiTimeController);
NI_IMPLEMENT_STREAM_CREATE(NiBoneLODController)

int32_t NiBoneLODController::ms_iGlobalOverride = -1;

namespace {
void SetBoneLODFlag(NiAVObject* object, uint16_t mask, bool on)
{
    if (object)
    {
        const uint16_t flags = object->GetFlags();
        object->SetFlags(static_cast<uint16_t>(on ? (flags | mask) : (flags & ~mask)));
    }
}

// Whether two arrays of optional lists, of one length, hold the same: each
// list absent from both, or of one length with same(x, y) for each pair.
template <class List, class Same>
bool BoneLODSameLists(const std::vector<List>& a, const std::vector<List>& b, Same same)
{
    for (size_t i = 0; i < a.size(); ++i)
    {
        const List& x = a[i];
        const List& y = b[i];
        if (!x != !y ||
            (x && (x->size() != y->size() || !std::equal(x->begin(), x->end(), y->begin(), same))))
        {
            return false;
        }
    }
    return true;
}
} // namespace

NiBoneLODController::~NiBoneLODController()
{
    RemoveAllLevels();
}

void NiBoneLODController::DecrementGlobalOverride()
{
    if (ms_iGlobalOverride >= 0)
    {
        --ms_iGlobalOverride;
    }
}

bool NiBoneLODController::SetBoneLOD(int32_t level)
{
    if (m_uiNumLODs == 0 || level == m_iLOD || level < -1 ||
        (level >= 0 && uint32_t(level) >= m_uiNumLODs))
    {
        return false;
    }
    bool enabled = false;
    for (size_t i = 0; i < m_kBoneArray.size(); ++i)
    {
        if (!m_kBoneArray[i])
        {
            continue;
        }
        enabled = enabled || (level >= 0 && i == size_t(level));
        for (NiNode* bone : *m_kBoneArray[i])
        {
            SetBoneLODFlag(bone, NiAVObject::SELECTIVE_UPDATE_MASK, enabled);
        }
    }
    for (NiGeometry* shape : m_kShapes)
    {
        SetBoneLODFlag(shape, NiAVObject::APP_CULLED_MASK, true);
        SetBoneLODFlag(shape, NiAVObject::SELECTIVE_UPDATE_MASK, false);
    }
    if (level >= 0 && size_t(level) < m_kSkinArray.size() && m_kSkinArray[level])
    {
        for (const SkinPair& pair : *m_kSkinArray[level])
        {
            SetBoneLODFlag(pair.m_pkGeometry, NiAVObject::APP_CULLED_MASK, false);
            SetBoneLODFlag(pair.m_pkGeometry, NiAVObject::SELECTIVE_UPDATE_MASK, true);
            if (pair.m_pkGeometry)
            {
                pair.m_pkGeometry->SetSkinInstance(pair.m_spSkinInstance);
            }
        }
    }
    m_iLOD = level;
    return true;
}

void NiBoneLODController::CollectSkinGeometry(std::vector<NiGeometry*>& geometries,
                                              std::vector<NiSkinInstance*>& skins) const
{
    geometries.clear();
    skins.clear();
    for (const SkinList& list : m_kSkinArray)
    {
        for (size_t i = 0; list && i < list->size(); ++i)
        {
            geometries.push_back((*list)[i].m_pkGeometry);
            skins.push_back((*list)[i].m_spSkinInstance);
        }
    }
}

void NiBoneLODController::RemoveAllLevels()
{
    m_kBoneArray.clear();
    m_kSkinArray.clear();
    m_kShapes.clear();
}

void NiBoneLODController::SetBoneList(uint32_t index, std::vector<NiNode*> bones)
{
    if (index >= m_kBoneArray.size())
    {
        m_kBoneArray.resize(size_t(index) + 1);
    }
    m_kBoneArray[index] = std::make_unique<std::vector<NiNode*>>(std::move(bones));
}

void NiBoneLODController::AddSkinPair(uint32_t level, NiGeometry* geometry, NiSkinInstance* skin)
{
    if (level >= m_kSkinArray.size())
    {
        m_kSkinArray.resize(size_t(level) + 1);
    }
    if (!m_kSkinArray[level])
    {
        m_kSkinArray[level] = std::make_unique<std::vector<SkinPair>>();
    }
    m_kSkinArray[level]->push_back({geometry, skin});
}

void NiBoneLODController::Update(float)
{
    if (ms_iGlobalOverride == -1 || ms_iGlobalOverride == m_iLOD || m_uiNumLODs == 0)
    {
        return;
    }
    int32_t level = ms_iGlobalOverride;
    if (uint32_t(level) >= m_uiNumLODs)
    {
        level = int32_t(m_uiNumLODs - 1);
    }
    if (level != m_iLOD)
    {
        SetBoneLOD(level);
    }
}

bool NiBoneLODController::TargetIsRequiredType() const
{
    return NiDynamicCast<NiNode>(m_pkTarget) != nullptr;
}

void NiBoneLODController::ReapplyLevel()
{
    const int32_t level = m_iLOD;
    m_iLOD = -1;
    SetBoneLOD(level);
}

NiObject* NiBoneLODController::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiBoneLODController;
    CopyFieldsTo(copy, context);
    copy->m_iLOD = m_iLOD;
    copy->m_uiNumLODs = m_uiNumLODs;
    return copy;
}

void NiBoneLODController::FinishCopy(NiCloneContext& context)
{
    NiTimeController::FinishCopy(context);
    auto* copy = NiCopyOf<NiBoneLODController>(context, this);
    if (!copy)
    {
        return;
    }
    copy->RemoveAllLevels();
    for (const BoneList& list : m_kBoneArray)
    {
        BoneList& target = copy->m_kBoneArray.emplace_back();
        if (list)
        {
            target = std::make_unique<std::vector<NiNode*>>();
            for (NiNode* bone : *list)
            {
                target->push_back(NiClonedOrSame(context, bone));
            }
        }
    }
    for (const SkinList& list : m_kSkinArray)
    {
        SkinList& target = copy->m_kSkinArray.emplace_back();
        if (list)
        {
            target = std::make_unique<std::vector<SkinPair>>();
            for (const SkinPair& pair : *list)
            {
                NiSkinInstance* skin = nullptr;
                if (pair.m_spSkinInstance)
                {
                    skin = static_cast<NiSkinInstance*>(pair.m_spSkinInstance->CreateCopy(context));
                    pair.m_spSkinInstance->FinishCopy(context);
                }
                target->push_back({NiClonedOrSame(context, pair.m_pkGeometry), skin});
            }
        }
    }
    for (NiGeometry* shape : m_kShapes)
    {
        copy->m_kShapes.push_back(NiClonedOrSame(context, shape));
    }
    copy->ReapplyLevel();
}

void NiBoneLODController::LoadBinary(NiSceneStream& stream)
{
    NiTimeController::LoadBinary(stream);
    m_iLOD = stream.ReadS32();
    m_uiNumLODs = stream.ReadU32();
    // Counts are kept with the links, so the link pass sees the same shape;
    // each list reads its links before anything is allocated for it.
    const uint32_t boneLists = stream.ReadU32();
    stream.PushLinkCount(boneLists);
    for (uint32_t i = 0; i < boneLists && !stream.IsDamaged(); ++i)
    {
        stream.ReadLinkArray();
    }
    const uint32_t skinLists = stream.ReadU32();
    stream.PushLinkCount(skinLists);
    for (uint32_t i = 0; i < skinLists && !stream.IsDamaged(); ++i)
    {
        const uint32_t pairs = stream.ReadU32();
        stream.PushLinkCount(pairs);
        for (uint32_t j = 0; j < pairs && !stream.IsDamaged(); ++j)
        {
            stream.ReadObjectLink();
            stream.ReadObjectLink();
        }
    }
    stream.ReadLinkArray();
}

void NiBoneLODController::LinkObjects(NiSceneStream& stream)
{
    NiTimeController::LinkObjects(stream);
    RemoveAllLevels();
    const uint32_t boneLists = stream.NextLinkCount();
    for (uint32_t i = 0; i < boneLists && !stream.IsDamaged(); ++i)
    {
        auto& list = *m_kBoneArray.emplace_back(std::make_unique<std::vector<NiNode*>>());
        const uint32_t bones = stream.NextLinkCount();
        for (uint32_t j = 0; j < bones && !stream.IsDamaged(); ++j)
        {
            list.push_back(stream.LookupLinkedObjectAs<NiNode>());
        }
    }
    const uint32_t skinLists = stream.NextLinkCount();
    for (uint32_t i = 0; i < skinLists && !stream.IsDamaged(); ++i)
    {
        auto& list = *m_kSkinArray.emplace_back(std::make_unique<std::vector<SkinPair>>());
        const uint32_t pairs = stream.NextLinkCount();
        for (uint32_t j = 0; j < pairs && !stream.IsDamaged(); ++j)
        {
            NiGeometry* geometry = stream.LookupLinkedObjectAs<NiGeometry>();
            list.push_back({geometry, stream.LookupLinkedObjectAs<NiSkinInstance>()});
        }
    }
    const uint32_t shapes = stream.NextLinkCount();
    for (uint32_t i = 0; i < shapes && !stream.IsDamaged(); ++i)
    {
        m_kShapes.push_back(stream.LookupLinkedObjectAs<NiGeometry>());
    }
}

void NiBoneLODController::AfterLinkObjects(NiSceneStream& stream)
{
    NiTimeController::AfterLinkObjects(stream);
    ReapplyLevel();
}

void NiBoneLODController::SaveBinary(NiSceneStream& stream)
{
    NiTimeController::SaveBinary(stream);
    stream.WriteS32(m_iLOD);
    stream.WriteU32(m_uiNumLODs);
    stream.WriteU32(uint32_t(m_kBoneArray.size()));
    for (const BoneList& list : m_kBoneArray)
    {
        stream.WriteU32(list ? uint32_t(list->size()) : 0);
        for (size_t i = 0; list && i < list->size(); ++i)
        {
            stream.WriteLinkId((*list)[i]);
        }
    }
    stream.WriteU32(uint32_t(m_kSkinArray.size()));
    for (const SkinList& list : m_kSkinArray)
    {
        stream.WriteU32(list ? uint32_t(list->size()) : 0);
        for (size_t i = 0; list && i < list->size(); ++i)
        {
            stream.WriteLinkId((*list)[i].m_pkGeometry);
            stream.WriteLinkId((*list)[i].m_spSkinInstance);
        }
    }
    stream.WriteU32(uint32_t(m_kShapes.size()));
    for (NiGeometry* shape : m_kShapes)
    {
        stream.WriteLinkId(shape);
    }
}

bool NiBoneLODController::RegisterForStream(NiSceneStream& stream)
{
    if (!NiTimeController::RegisterForStream(stream))
    {
        return false;
    }
    for (const SkinList& list : m_kSkinArray)
    {
        for (size_t i = 0; list && i < list->size(); ++i)
        {
            if ((*list)[i].m_spSkinInstance)
            {
                (*list)[i].m_spSkinInstance->RegisterForStream(stream);
            }
        }
    }
    return true;
}

bool NiBoneLODController::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiBoneLODController>(const_cast<NiObject*>(other));
    if (!NiTimeController::IsEqual(other) || !typed || m_iLOD != typed->m_iLOD ||
        m_uiNumLODs != typed->m_uiNumLODs || m_kBoneArray.size() != typed->m_kBoneArray.size() ||
        m_kSkinArray.size() != typed->m_kSkinArray.size() ||
        m_kShapes.size() != typed->m_kShapes.size())
    {
        return false;
    }
    const auto sameSkin = [](const SkinPair& a, const SkinPair& b) {
        return NiSameObject(a.m_pkGeometry, b.m_pkGeometry) &&
               NiSameObject(a.m_spSkinInstance, b.m_spSkinInstance);
    };
    return BoneLODSameLists(m_kBoneArray, typed->m_kBoneArray, NiSameObject) &&
           BoneLODSameLists(m_kSkinArray, typed->m_kSkinArray, sameSkin) &&
           std::equal(m_kShapes.begin(), m_kShapes.end(), typed->m_kShapes.begin(), NiSameObject);
}

void NiBoneLODController::GetDebugStrings(NiDebugStrings& strings) const
{
    strings.push_back(NiDebugClassHeader("NiBoneLODController"));
    strings.push_back(NiDebugString("m_iLOD", m_iLOD));
    strings.push_back(NiDebugString("m_uiNumLODs", m_uiNumLODs));
}
