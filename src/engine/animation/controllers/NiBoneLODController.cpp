/*
 * Applies a level of detail by changing flags on bones and geometries and by swapping skin
 * instances. SetBoneLOD does the work; Update calls it when the process-wide override asks for
 * another level, and ReapplyLevel calls it for copied and loaded controllers. The bone and skin
 * lists are indexed by level and may have gaps. Bones and geometries are held as plain pointers,
 * so they must outlive their use here, while skin instances are reference-counted.
 */
#include "engine/animation/controllers/NiBoneLODController.h"

#include "engine/animation/controllers/NiLevelListsField.h"
#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/object/NiCloneLookup.h"
#include "engine/main/object/NiSameObjects.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

#include <algorithm>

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

// The bones of one level: plain pointers, saved by the scene they are in.
struct NiBoneLODBones
{
    using Item = NiNode*;
    static constexpr uint32_t Links = 1;

    static Item Lookup(NiSceneStream& stream) { return stream.LookupLinkedObjectAs<NiNode>(); }
    static void Save(NiSceneStream& stream, Item bone) { stream.WriteLinkId(bone); }
    static void Register(NiSceneStream&, Item) {}
    static bool Same(Item a, Item b) { return NiSameObject(a, b); }
    static Item Remap(NiCloneContext& context, Item bone) { return NiClonedOrSame(context, bone); }
};

// The skinned geometries of one level, each with the skin instance the
// controller holds for it: a copy gets its own skin instance.
struct NiBoneLODSkins
{
    using Item = NiBoneLODController::SkinPair;
    // Each pair takes two link ids, geometry first, then skin instance; Lookup and Save must agree
    // on that order.
    static constexpr uint32_t Links = 2;

    static Item Lookup(NiSceneStream& stream)
    {
        NiGeometry* geometry = stream.LookupLinkedObjectAs<NiGeometry>();
        return {geometry, stream.LookupLinkedObjectAs<NiSkinInstance>()};
    }
    static void Save(NiSceneStream& stream, const Item& pair)
    {
        stream.WriteLinkId(pair.m_pkGeometry);
        stream.WriteLinkId(pair.m_spSkinInstance);
    }
    static void Register(NiSceneStream& stream, const Item& pair)
    {
        if (pair.m_spSkinInstance)
        {
            pair.m_spSkinInstance->RegisterForStream(stream);
        }
    }
    static bool Same(const Item& a, const Item& b)
    {
        return NiSameObject(a.m_pkGeometry, b.m_pkGeometry) &&
               NiSameObject(a.m_spSkinInstance, b.m_spSkinInstance);
    }
    static Item Remap(NiCloneContext& context, const Item& pair)
    {
        NiSkinInstance* skin = nullptr;
        if (pair.m_spSkinInstance)
        {
            // The skin instance is copied and finished here, pair by pair; the returned pair then
            // holds the reference to the copy.
            skin = static_cast<NiSkinInstance*>(pair.m_spSkinInstance->CreateCopy(context));
            pair.m_spSkinInstance->FinishCopy(context);
        }
        return {NiClonedOrSame(context, pair.m_pkGeometry), skin};
    }
};
} // namespace

constexpr auto NiBoneLODController::Fields()
{
    return std::tuple{NiField(&Self::m_iLOD, "m_iLOD"), NiField(&Self::m_uiNumLODs, "m_uiNumLODs"),
                      NiLevelListsField<NiBoneLODBones>(&Self::m_kBoneArray),
                      NiLevelListsField<NiBoneLODSkins>(&Self::m_kSkinArray),
                      NiLinkArrayField<NiWholeObjectRule>(&Self::m_kShapes, nullptr)};
}

NiBoneLODController::~NiBoneLODController()
{
    RemoveAllLevels();
}

void NiBoneLODController::DecrementGlobalOverride()
{
    // Lowering 0 gives -1, which turns the override off; at -1 nothing changes.
    if (ms_iGlobalOverride >= 0)
    {
        --ms_iGlobalOverride;
    }
}

bool NiBoneLODController::SetBoneLOD(int32_t level)
{
    // The sign is tested before the cast, because -1 as an unsigned number would be 4294967295 and
    // fail the range check.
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
        // Once the loop reaches the list of the requested level, enabled stays true: with lists 0
        // to 3 and level 2, the bones of 0 and 1 are switched off and those of 2 and 3 on. Level
        // -1 matches no index, so all listed bones are switched off.
        enabled = enabled || (level >= 0 && i == size_t(level));
        for (NiNode* bone : *m_kBoneArray[i])
        {
            SetBoneLODFlag(bone, NiAVObject::SELECTIVE_UPDATE_MASK, enabled);
        }
    }
    // Shapes are hidden first and the chosen level's geometries shown afterwards; in the other
    // order a geometry that is also in m_kShapes would end up hidden.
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
                // A geometry may serve several levels with a different skin instance for each, so
                // the level's own instance is set on every switch.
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
        // The outputs run in parallel: entry i of one belongs to entry i of the other. Null
        // entries are kept to hold that pairing, and a geometry used at two levels appears twice.
        for (size_t i = 0; list && i < list->size(); ++i)
        {
            geometries.push_back((*list)[i].m_pkGeometry);
            skins.push_back((*list)[i].m_spSkinInstance);
        }
    }
}

void NiBoneLODController::RemoveAllLevels()
{
    // The level count and m_iLOD keep their values, and flags already set on scene objects stay as
    // they are.
    m_kBoneArray.clear();
    m_kSkinArray.clear();
    m_kShapes.clear();
}

void NiBoneLODController::SetBoneList(uint32_t index, std::vector<NiNode*> bones)
{
    if (index >= m_kBoneArray.size())
    {
        // Index 3 on an empty array makes four slots, of which 0 to 2 stay null. The level count
        // is separate and comes from SetNumberOfBoneLODs.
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
    // An override past the last level is cut to it: 5 with three levels gives 2.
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
    // SetBoneLOD refuses the current level, so the stored one is cleared first. If the stored
    // level does not fit the level count, the controller stays at -1.
    m_iLOD = -1;
    SetBoneLOD(level);
}

void NiBoneLODController::FinishCopy(NiCloneContext& context)
{
    FieldObject::FinishCopy(context);
    if (auto* copy = NiCopyOf<NiBoneLODController>(context, this))
    {
        copy->ReapplyLevel();
    }
}

void NiBoneLODController::AfterLinkObjects(NiSceneStream& stream)
{
    NiTimeController::AfterLinkObjects(stream);
    // Bones and geometries can be flagged only once their links have become pointers, so the level
    // waits until linking is done.
    ReapplyLevel();
}

void NiBoneLODController::GetDebugStrings(NiDebugStrings& strings) const
{
    strings.push_back(NiDebugClassHeader("NiBoneLODController"));
    NiFields::Debug(*this, strings, Fields());
}

NI_IMPLEMENT_FIELD_CLASS(NiBoneLODController, NiTimeController);
