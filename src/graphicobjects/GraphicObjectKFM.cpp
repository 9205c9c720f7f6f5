/*
 * Builds and runs an animated model. Build clones the animator of a loaded data entry, takes the
 * clone's scene root as the object's tree, sorts its geometry and chooses shaders, so the other
 * methods have little to work on until it has succeeded. Per frame, UpdateAnimation advances the
 * animator and unloads finished sequences, while Update writes the transform, picks the level of
 * detail, refreshes the tree and bends bones. SetAnimation and the layer methods request
 * sequences, and the animator's callbacks feed the set of sequences to unload. ReleaseAnimation
 * drops all of this state together.
 */
#include "graphicobjects/GraphicObjectKFM.h"

#include "ai/codes/AnimCodes.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/controllers/NiBoneLODController.h"
#include "engine/animation/controllers/NiMultiTargetTransformController.h"
#include "engine/main/extradata/NiIntegerExtraData.h"
#include "engine/main/extradata/NiStringExtraData.h"
#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/NiGeometryData.h"
#include "engine/main/geometry/NiTriBasedGeom.h"
#include "engine/main/object/NiTimeController.h"
#include "engine/main/scene/lod/NiRangeLODData.h"
#include "engine/main/stream/NiSceneStream.h"
#include "graphicobjects/GraphicsCoreLink.h"
#include "graphicobjects/SceneGraphHelpers.h"
#include "graphicobjects/data/GraphicDataEntry.h"
#include "graphicobjects/data/InstalledGraphicData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {
// Loaded with the object and never unloaded, in this order.
constexpr int32_t PreloadedAnimations[] = {110, 114, 121, 111, 112, 440, 441, 442, 443, 444};
// Upper limit for the ids that get foot-down callbacks in Build. The size of the AnimCodes table
// also limits them, so a shorter table is not read past its end.
constexpr int32_t TextKeyCodeCount = 700;
constexpr const char* FootDownKeys[] = {"leftforedown", "rightforedown", "lefthinddown",
                                        "righthinddown"};
constexpr int8_t LayerPriority = 2;
// Passed both when a layer starts and when it stops, so it eases in and out by the same amount.
constexpr float LayerEase = 0.25f;
// Compared with each component by itself and strictly: a rotation of (0.009, 0.009, 0.009) is
// ignored, while (0.011, 0, 0) counts.
constexpr float BendThreshold = 0.01f;
constexpr int32_t FurShader = 107;
constexpr int32_t FurDirectionShader = 111;
constexpr int32_t FallbackShader = 1;

// Null becomes an empty string. The lambda takes unsigned char because std::tolower is undefined
// for negative char values, which bytes above 127 would give where char is signed.
std::string Lower(const char* text)
{
    std::string lower = text ? text : "";
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Shaders that deform on the device and need geometry prepared for it.
bool NeedsDeformedGeometry(int32_t shader)
{
    return (shader >= 15 && shader <= 18) || shader == 20 || (shader >= 22 && shader <= 26) ||
           (shader >= 29 && shader <= 31) || (shader >= 102 && shader <= 104);
}

bool IsBendSignificant(const NiPoint3& rotation)
{
    return std::fabs(rotation.x) > BendThreshold || std::fabs(rotation.y) > BendThreshold ||
           std::fabs(rotation.z) > BendThreshold;
}

// "lod", "lod2", "lod:1" and the like name a level-of-detail group.
bool IsLodGroupName(const std::string& name)
{
    // Expects lower-case input. The fourth character is read only when the name is longer than
    // three, so "lod" alone is accepted, while "lod_1" and "lodge" are not.
    return name.starts_with("lod") &&
           (name.size() == 3 || std::isdigit(static_cast<unsigned char>(name[3])) ||
            name[3] == ':');
}

// Depth-first in child order, so the first branch that holds triangle geometry wins, even if a
// later branch has one nearer to the root.
NiTriBasedGeom* FindFirstTriangleGeometry(NiAVObject* object)
{
    if (auto* geometry = NiDynamicCast<NiTriBasedGeom>(object))
    {
        return geometry;
    }
    auto* node = NiDynamicCast<NiNode>(object);
    for (uint32_t i = 0; node && i < node->GetArrayCount(); ++i)
    {
        if (NiTriBasedGeom* found = FindFirstTriangleGeometry(node->GetAt(i)))
        {
            return found;
        }
    }
    return nullptr;
}
} // namespace

// Looks through the object's own controller list before going down to its children, and returns
// the first match. Build keeps the result for SetBoneScales.
NiMultiTargetTransformController* FindMultiTargetTransformController(NiAVObject* object)
{
    if (!object)
    {
        return nullptr;
    }
    for (NiTimeController* controller = object->GetControllers(); controller;
         controller = controller->GetNext())
    {
        if (auto* found = NiDynamicCast<NiMultiTargetTransformController>(controller))
        {
            return found;
        }
    }
    auto* node = NiDynamicCast<NiNode>(object);
    for (uint32_t i = 0; node && i < node->GetArrayCount(); ++i)
    {
        if (NiMultiTargetTransformController* found =
                FindMultiTargetTransformController(node->GetAt(i)))
        {
            return found;
        }
    }
    return nullptr;
}

GraphicObjectKFM::GraphicObjectKFM(const WString& cast, const WString& name)
    : GraphicObject(cast, name)
{
}

GraphicObjectKFM::~GraphicObjectKFM()
{
    ReleaseAnimation();
}

// Resident ids are the preloaded ten, 404, and 450 to 489 inclusive. GetOrLoadSequence does not
// load them on demand, and PrepareAnimation registers no activation callback for them.
bool GraphicObjectKFM::IsResidentAnimation(int32_t id)
{
    return std::find(std::begin(PreloadedAnimations), std::end(PreloadedAnimations), id) !=
               std::end(PreloadedAnimations) ||
           id == 404 || (id >= 450 && id <= 489);
}

// Without installed graphic data this answers false, so nothing is loaded on demand and a sequence
// the animator lacks counts as missing.
bool GraphicObjectKFM::IsOnDemand() const
{
    const GraphicDataLink* data = InstalledGraphicData(u"Source\\GraphicObjectKFM", __LINE__);
    return data && !data->GetPreloadAnimations();
}

// ---------------------------------------------------------------------------
// Building and unloading

bool GraphicObjectKFM::Build(GraphicDataEntry* entry, const WString& parameter)
{
    NiKfmAnimator* templateAnimator = entry ? entry->GetActorManager() : nullptr;
    if (!templateAnimator)
    {
        return false;
    }
    // The object plays on its own clone, so its transitions, callbacks and scene tree are separate
    // from the entry's animator.
    m_spAnimator = templateAnimator->Clone();
    if (!m_spAnimator)
    {
        return false;
    }
    SetAnimation(0, false, 0.0f, false);
    if (IsOnDemand())
    {
        // One stream serves all the preloads in this loop, whereas later on-demand loads pass null
        // instead.
        NiSceneStream stream;
        for (int32_t id : PreloadedAnimations)
        {
            m_spAnimator->LoadAnimSequence(id, true, &stream);
        }
    }
    NiAVObject* root = m_spAnimator->GetSceneRoot();
    if (!root)
    {
        return false;
    }
    SetRoot(root);
    CollectGeometry();
    bool selected = false;
    bool rigid = false;
    root->SetPartialUpdateFlags(selected, true, rigid);
    if (NiBoneLODController* boneLod = m_spAnimator->GetBoneLODController())
    {
        // This LOD node gets no children here and is culled. It serves as a position with distance
        // ranges: Update moves it along with the object and asks its data which level fits the
        // camera. Models without a bone LOD controller have no such node and skip that step.
        NiRefPtr<NiRangeLODData> data = new NiRangeLODData;
        m_spLodNode = new NiLODNode;
        m_spLodNode->SetLODData(data);
        m_spLodNode->SetAppCulled(true);
        m_spLodNode->SetIndex(-1);
        LodNodes().push_back(m_spLodNode);
        // The number of ranges has to be set first, because SetLodRanges reads it back and does
        // nothing when it is 0.
        data->SetNumRanges(boneLod->GetNumberOfBoneLODs());
        SetLodRanges(*data);
        boneLod->SetBoneLOD(0);
    }
    m_spBoneController = FindMultiTargetTransformController(root);
    bool first = true;
    // Each geometry goes through ChooseShader, which also sets textures on it, but only the result
    // for the first one becomes the shader of the object. The loop runs over a copy, so it does
    // not depend on the list staying unchanged meanwhile.
    for (NiGeometry* geometry : std::vector<NiGeometry*>(GetGeometryList()))
    {
        const int32_t shader = ChooseShader(GetName(), GetCast(), parameter, geometry);
        if (first)
        {
            SetShaderId(shader);
            first = false;
        }
    }
    // One unprepared geometry is enough to give up the deforming shader for the whole object. The
    // textures loaded so far are then released, from a copy of the list since releasing may change
    // it, and the plain shader takes over.
    if (NeedsDeformedGeometry(GetShaderId()) && !CheckDeformedGeometry())
    {
        for (const TextureSlotBlock::Record& texture :
             std::vector<TextureSlotBlock::Record>(GetLoadedTextures()))
        {
            ReleaseTexture(texture.name, texture.cast);
        }
        SetShaderId(FallbackShader);
    }
    // Marks everything as changed, so that the first Update writes the transform to the root and
    // refreshes the tree.
    RaiseUpdateBits(UPDATE_TRANSFORM | UPDATE_WORLD | UPDATE_EFFECTS | UPDATE_PROPERTIES);
    // From here the animator holds a plain pointer to this object, which ReleaseAnimation has to
    // take back.
    m_spAnimator->SetCallbackReceiver(this);
    // The index into AnimCodes::Kind is the animation id itself, so each walking animation gets
    // the four foot-down keys registered under its own id.
    const auto codes = std::min<size_t>(TextKeyCodeCount, AnimCodes::Kind.size());
    for (size_t id = 0; id < codes; ++id)
    {
        if (AnimCodes::Kind[id] == AnimCodes::kindWalking)
        {
            for (const char* key : FootDownKeys)
            {
                m_spAnimator->RegisterCallback(NiKfmAnimator::TEXTKEY_EVENT,
                                               static_cast<int32_t>(id), key);
            }
        }
    }
    return true;
}

// An empty list fails. Culled geometry and particle systems pass unchecked; the rest need model
// data with at least one bit of 0xF000 set, so flags of 0x1000 pass and 0x0FFF fail.
bool GraphicObjectKFM::CheckDeformedGeometry() const
{
    const std::vector<NiGeometry*>& list = GetGeometryList();
    return !list.empty() && std::all_of(list.begin(), list.end(), [](const NiGeometry* geometry) {
        if (geometry->GetAppCulled() || IsParticleSystem(geometry))
        {
            return true;
        }
        const NiGeometryData* data = geometry->GetModelData();
        return data && (data->GetDataFlags() & 0xF000) != 0;
    });
}

// Can be called repeatedly, as both Unload and the destructor do. The receiver is cleared before
// the reference is dropped, because an animator still referenced elsewhere would otherwise call
// back into an object that may be gone. The ids, alternates and bend records belong to the
// released animator and its tree, so they go with it.
void GraphicObjectKFM::ReleaseAnimation()
{
    if (m_spAnimator)
    {
        m_spAnimator->SetCallbackReceiver(nullptr);
    }
    m_spAnimator = nullptr;
    m_spBoneController = nullptr;
    m_spLodNode = nullptr;
    m_kLayered.clear();
    m_kUnloadCandidates.clear();
    m_kAlternates.clear();
    m_kBendRecords.clear();
    m_iCurrentAnimation = 0;
}

bool GraphicObjectKFM::Unload()
{
    ReleaseAnimation();
    return GraphicObject::Unload();
}

// Lays the ranges end to end from 0 to the hide distance. With near 10, far 50, hide 100 and four
// levels the step is (50 - 10) / 2 = 20, giving 0-10, 10-30, 30-50 and 50-100. Two levels give
// 0-10 and 10-100; a single level covers just 0-10.
void GraphicObjectKFM::SetLodRanges(NiRangeLODData& data) const
{
    const uint32_t count = data.GetNumRanges();
    // Must come before count - 1 below, which would wrap around for an unsigned 0.
    if (count == 0)
    {
        return;
    }
    const float hide = GetHideDistance();
    // Clamping far to hide and then near to far keeps near <= far <= hide, so no range runs
    // backwards and the step is never negative, even if the distances were set in the wrong order.
    const float far = std::min(GetFarDistance(), hide);
    const float near = std::min(GetNearDistance(), far);
    data.SetRange(0, 0.0f, near);
    if (count == 1)
    {
        return;
    }
    if (count == 2)
    {
        data.SetRange(1, near, hide);
        return;
    }
    data.SetRange(count - 1, far, hide);
    const float step = (far - near) / static_cast<float>(count - 2);
    for (uint32_t i = 1; i + 1 < count; ++i)
    {
        data.SetRange(i, near + static_cast<float>(i - 1) * step,
                      near + static_cast<float>(i) * step);
    }
}

int32_t GraphicObjectKFM::GetBoneLodLevel() const
{
    const NiBoneLODController* boneLod =
        m_spAnimator ? m_spAnimator->GetBoneLODController() : nullptr;
    return boneLod ? boneLod->GetBoneLOD() : 0;
}

// Gives 0 when there is no bone LOD controller. AttachLodModels then makes no level slots, so
// attaching several models to such an object fails, while a single model still works.
int32_t GraphicObjectKFM::GetBoneLodCount() const
{
    const NiBoneLODController* boneLod =
        m_spAnimator ? m_spAnimator->GetBoneLODController() : nullptr;
    return boneLod ? static_cast<int32_t>(boneLod->GetNumberOfBoneLODs()) : 0;
}

// ---------------------------------------------------------------------------
// Attachments with level-of-detail models

namespace {

constexpr std::string_view kSkinLevelsPrefix = "NiBoneLOD#Skin";

// The levels a model is made for, from its "UserPropBuffer" text
// "NiBoneLOD#Skin" followed by "#"-separated level numbers.
std::vector<int32_t> SkinLevels(const NiAVObject& model)
{
    std::vector<int32_t> levels;
    const auto* text = NiDynamicCast<NiStringExtraData>(model.GetExtraData("UserPropBuffer"));
    const std::string_view value = text && text->GetValue() ? text->GetValue() : "";
    if (!value.starts_with(kSkinLevelsPrefix))
    {
        return levels;
    }
    std::string_view rest = value.substr(kSkinLevelsPrefix.size());
    // For "NiBoneLOD#Skin#0#1" the rest is "#0#1": the empty item before the first separator is
    // skipped, then 0 and 1 are added. After the last item the rest becomes empty, which ends the
    // loop.
    while (!rest.empty())
    {
        const size_t end = rest.find('#');
        const std::string_view item = rest.substr(0, end);
        int32_t level = 0;
        const auto [last, error] = std::from_chars(item.data(), item.data() + item.size(), level);
        // The whole item has to be a number: "2x" stops parsing before its end and is dropped. A
        // minus sign does parse, so the caller checks the range.
        if (error == std::errc() && last == item.data() + item.size() && !item.empty())
        {
            levels.push_back(level);
        }
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return levels;
}

// Each model once, in the order of the levels.
std::vector<NiAVObject*> DistinctModels(const AttachmentRecord& record)
{
    // One model may fill several levels, but it must be attached, tagged and detached once. Null
    // slots are skipped, so the result can be empty.
    std::vector<NiAVObject*> models;
    for (const NiObjectPtr& object : record.lodObjects)
    {
        auto* model = NiDynamicCast<NiAVObject>(object.Get());
        if (model && std::find(models.begin(), models.end(), model) == models.end())
        {
            models.push_back(model);
        }
    }
    return models;
}

} // namespace

// Hangs one model, or a set of models for different levels, under a named node and shows the one
// for the current level. The record is stored last, so a call that fails leaves no attachment
// under the key, and DetachLodModels later undoes the work from that record.
bool GraphicObjectKFM::AttachLodModels(uint32_t key, const char* nodeName, const WString& cast,
                                       const WString& name,
                                       const std::vector<NiAVObjectPtr>& models,
                                       const std::vector<int32_t>& hideIds)
{
    NiAVObject* root = GetRoot();
    NiAVObject* found = root && nodeName ? root->FindChildByName(nodeName) : nullptr;
    auto* parent = NiDynamicCast<NiNode>(found);
    // Key 0 is refused, and so is a key in use: its record must be detached first, or the old
    // models would stay in the tree with nothing referring to them.
    if (key == 0 || !parent || models.empty() || Attachments().contains(key))
    {
        return false;
    }
    AttachmentRecord record;
    record.name = name;
    record.cast = cast;
    record.parentNode = parent;
    record.managed = true;
    // Shaders are applied to the direct children of the model, one call per child. A model that is
    // not a node gets none.
    const auto chooseShaders = [&](NiAVObject* model) {
        if (auto* node = NiDynamicCast<NiNode>(model))
        {
            for (uint32_t i = 0; i < node->GetArrayCount(); ++i)
            {
                if (NiAVObject* child = node->GetAt(i))
                {
                    ApplyAttachmentShader(name, cast, WString(), child);
                }
            }
        }
    };
    // A single model needs no level text. Its one slot serves every level, because
    // LodModelForLevel clamps to the last slot.
    if (models.size() == 1)
    {
        record.lodObjects.assign(1, NiObjectPtr(models.front().Get()));
        chooseShaders(models.front());
    }
    else
    {
        // One slot per bone level. With three levels, model A marked 0 and model B marked 1 and 2,
        // the slots become A, B, B. A level that no model claims stays null and shows nothing; if
        // two models claim a level, the later one wins.
        record.lodObjects.resize(static_cast<size_t>(std::max(GetBoneLodCount(), 0)));
        for (const NiAVObjectPtr& model : models)
        {
            const std::vector<int32_t> levels = model ? SkinLevels(*model) : std::vector<int32_t>();
            for (int32_t level : levels)
            {
                if (level >= 0 && static_cast<size_t>(level) < record.lodObjects.size())
                {
                    record.lodObjects[static_cast<size_t>(level)] = model.Get();
                }
            }
            if (!levels.empty())
            {
                chooseShaders(model);
            }
        }
    }
    const std::vector<NiAVObject*> distinct = DistinctModels(record);
    if (distinct.empty())
    {
        return false;
    }
    // May be null when the current level has no model; the loop below then hides them all.
    record.graftedNode = LodModelForLevel(record);
    for (NiAVObject* model : distinct)
    {
        parent->AttachChild(model, true);
        // Removed before adding, so the model carries this attachment's key and not an earlier
        // one.
        model->RemoveExtraData("ID");
        model->AddExtraData("ID", new NiIntegerExtraData(static_cast<int32_t>(key)));
        model->SetAppCulled(model != record.graftedNode);
    }
    // Gives the new children their world transforms at once instead of waiting for the next
    // refresh of the tree.
    parent->Update(0.0f);
    CountHideGroups(hideIds, true);
    // Kept so that DetachLodModels can take back exactly the ids that were counted here.
    record.hideList = hideIds;
    Attachments().insert_or_assign(key, std::move(record));
    return true;
}

// Handles just the records marked as managed, as AttachLodModels makes them; any other key is
// refused and left as it is.
bool GraphicObjectKFM::DetachLodModels(uint32_t key)
{
    auto it = Attachments().find(key);
    if (it == Attachments().end() || !it->second.managed)
    {
        return false;
    }
    AttachmentRecord& record = it->second;
    for (NiAVObject* model : DistinctModels(record))
    {
        ForgetHideGroupsIn(model);
        model->SetAppCulled(true);
        model->RemoveExtraData("ID");
        // The models leave the tree too, so a detached model is not kept alive by it.
        if (record.parentNode && model->GetParent() == record.parentNode)
        {
            // A model that has since been moved under another parent is left there.
            record.parentNode->DetachChild(model);
        }
    }
    // Has to precede the erase, since record is a reference into the map and dangles once the
    // entry is gone.
    CountHideGroups(record.hideList, false);
    Attachments().erase(it);
    return true;
}

// The level is clamped to the slots: with three slots, level 5 gives slot 2 and level -1 gives
// slot 0. The lower clamp comes before the cast, as a negative value would turn into a huge
// size_t. The empty case returns early because size() - 1 would wrap.
NiAVObject* GraphicObjectKFM::LodModelForLevel(const AttachmentRecord& record) const
{
    if (record.lodObjects.empty())
    {
        return nullptr;
    }
    const size_t last = record.lodObjects.size() - 1;
    const size_t level = static_cast<size_t>(std::max(GetLodLevel(), 0));
    return NiDynamicCast<NiAVObject>(record.lodObjects[std::min(level, last)].Get());
}

// Changes visibility and the grafted node but not the tree, so the models of the other levels stay
// attached and ready. It relies on the level set beforehand with SetLodLevel.
void GraphicObjectKFM::SwitchLodModels()
{
    for (auto& [key, record] : Attachments())
    {
        if (!record.managed)
        {
            continue;
        }
        record.graftedNode = LodModelForLevel(record);
        for (NiAVObject* model : DistinctModels(record))
        {
            model->SetAppCulled(model != record.graftedNode);
        }
    }
}

// ---------------------------------------------------------------------------
// Geometry, level-of-detail alternates, shaders

void GraphicObjectKFM::CollectGeometry()
{
    // Both lists start empty, so collecting again does not enter geometry twice.
    GeometryList().clear();
    m_kAlternates.clear();
    const String name = WideToNarrow(GetName());
    // The prefix is the lower-case name up to the first underscore: "Wolf_01" gives "wolf", and a
    // name without an underscore is used whole. If the name starts with an underscore the prefix
    // is empty and matches any parent.
    CollectLodGeometry(GetRoot(), "", Lower(name.substr(0, name.find('_')).c_str()));
    if (GetGeometryList().empty())
    {
        ERRORLOG()
            .At(u"Source\\GraphicObjectKFM", 485)
            .Error(u"no geometry available in cast # in folder #", GetCast(), GetName());
    }
    HideLodAlternates();
}

// parentName is the name of the nearest node above, in its original case. Particle systems are
// skipped, geometry to be drawn goes to the geometry list, and geometry under a node named after
// the model becomes an alternate. Geometry that fits none of these is in neither list and keeps
// its visibility.
void GraphicObjectKFM::CollectLodGeometry(NiAVObject* object, const std::string& parentName,
                                          const std::string& prefix)
{
    if (auto* geometry = NiDynamicCast<NiGeometry>(object))
    {
        if (IsParticleSystem(geometry))
        {
            return;
        }
        const std::string parent = Lower(parentName.c_str());
        // With STATE_NO_LOD_MESH set, all geometry except particle systems is kept and no
        // alternates arise. Otherwise the geometry or its parent must be called "hd", or the
        // parent must name a level group.
        if ((m_uiState & STATE_NO_LOD_MESH) || Lower(geometry->GetName()) == "hd" ||
            parent == "hd" || IsLodGroupName(parent))
        {
            GeometryList().push_back(geometry);
        }
        else if (parent.starts_with(prefix) && geometry->GetParent())
        {
            // A numbered ending is cut so that the variants share a key: in "wolf_lod1" the "_lod"
            // is at 4, position 8 holds a digit, and the key is "wolf". "wolf_lod" has nothing at
            // position 8 and keeps its full name. The parent node is stored, so hiding it hides
            // everything below it.
            const size_t lod = parent.find("_lod");
            const bool numbered = lod != std::string::npos && lod + 4 < parent.size() &&
                                  std::isdigit(static_cast<unsigned char>(parent[lod + 4]));
            m_kAlternates[numbered ? parent.substr(0, lod) : parent].push_back(
                geometry->GetParent());
        }
        return;
    }
    if (auto* node = NiDynamicCast<NiNode>(object))
    {
        const std::string name = node->GetName() ? node->GetName() : "";
        for (uint32_t i = 0; i < node->GetArrayCount(); ++i)
        {
            CollectLodGeometry(node->GetAt(i), name, prefix);
        }
    }
}

void GraphicObjectKFM::HideLodAlternates()
{
    for (auto& [name, nodes] : m_kAlternates)
    {
        for (NiAVObject* node : nodes)
        {
            node->SetAppCulled(true);
        }
    }
}

// Passes 0 and 1 look for the detailed group, 2 and 3 for the reduced one, trying upper case
// first. Higher passes, and models without such a group, fall back to the first triangle geometry,
// which may be null.
NiAVObject* GraphicObjectKFM::GetPassRoot(uint32_t pass) const
{
    NiAVObject* root = GetRoot();
    if (!root)
    {
        return nullptr;
    }
    const char* names[2] = {nullptr, nullptr};
    if (pass <= 1)
    {
        names[0] = "HD";
        names[1] = "hd";
    }
    else if (pass <= 3)
    {
        names[0] = "LOD";
        names[1] = "lod";
    }
    for (const char* name : names)
    {
        if (NiAVObject* child = name ? root->FindChildByName(name) : nullptr)
        {
            return child;
        }
    }
    return FindFirstTriangleGeometry(root);
}

int32_t GraphicObjectKFM::ChooseShader(const WString& name, const WString& cast,
                                       const WString& parameter, NiAVObject* node)
{
    // A null node means the whole tree. If the object has no root either, node stays null, which
    // the fur branch checks before using it.
    node = node ? node : GetRoot();
    GraphicsCoreLink* core = GRAPHICSCORE();
    if (NiTexture* ground = core ? core->GetGroundSurfaceTexture() : nullptr)
    {
        SetTreeTexture(node, ground, true, 0, SHADERMAP_GROUND);
    }
    // For a model "wolf", fur needs the texture "wolf_f". If "wolf_fdir" also exists it is used as
    // the direction map with shader 111; otherwise the common "fur" texture goes with shader 107.
    if ((m_uiState & STATE_FUR) && TextureExists(cast, name + u"_f"))
    {
        const bool direction = TextureExists(cast, name + u"_fdir");
        const WString furName = direction ? name + u"_fdir" : WString(u"fur");
        NiTexture* fur = LoadTexture(furName, cast);
        if (fur && node)
        {
            SetTreeTexture(node, LoadTexture(name + u"_f", cast), true, 0, SHADERMAP_HEIGHT_OR_FUR);
            SetTreeTexture(node, fur, true, 0, SHADERMAP_NORMAL);
            return direction ? FurDirectionShader : FurShader;
        }
        // Reached when the fur texture did not load or there is no node. The reference is given
        // back and the ordinary choice from the textures follows.
        ReleaseTexture(furName, cast);
    }
    return ChooseShaderFromTextures(parameter);
}

// ---------------------------------------------------------------------------
// Per frame

void GraphicObjectKFM::Update(float time, NiCamera* camera, bool)
{
    GraphicObject::Update(time, camera, false);
    NiAVObject* root = GetRoot();
    if (!m_spAnimator || !root)
    {
        return;
    }
    NiRangeLODData* lodData =
        m_spLodNode ? NiDynamicCast<NiRangeLODData>(m_spLodNode->GetLODData()) : nullptr;
    if ((GetUpdateBits() & UPDATE_DISTANCES) && lodData)
    {
        // Done before the level is read below, so that new distances count in the same frame.
        SetLodRanges(*lodData);
        ClearUpdateBits(UPDATE_DISTANCES);
    }
    if (GetUpdateBits() & (UPDATE_WORLD_DERIVED | UPDATE_WORLD))
    {
        RaiseUpdateBits(UPDATE_WORLD_DERIVED);
    }
    else
    {
        ClearUpdateBits(UPDATE_WORLD_DERIVED);
    }
    RaiseUpdateBits(UPDATE_TREE_UPDATED);
    if (GetUpdateBits() & UPDATE_TRANSFORM)
    {
        // The bit is not cleared here, because the refresh of the tree further down still has to
        // see it.
        root->SetTranslate(GetTranslation());
        root->SetRotate(GetRotationMatrix());
        root->SetScale(GetScale());
        if (m_spLodNode)
        {
            // The LOD node is not updated along with the model's tree, so it is moved and updated
            // by itself. This must happen before GetLODLevel, or the level would be chosen from
            // the old position.
            m_spLodNode->SetTranslate(GetTranslation());
            m_spLodNode->Update(0.0f);
        }
    }
    bool levelChanged = false;
    NiBoneLODController* boneLod = m_spAnimator->GetBoneLODController();
    if (lodData && camera && boneLod)
    {
        const int32_t level = lodData->GetLODLevel(*camera, *m_spLodNode);
        SetLodLevel(level);
        // The level is recorded on each pass, but the controller is touched only when it differs,
        // which also limits the costlier switching below to real changes.
        if (level != boneLod->GetBoneLOD())
        {
            boneLod->SetBoneLOD(level);
            levelChanged = true;
        }
    }
    const float scaledTime = time * GetTimeScale();
    constexpr uint32_t FirstUpdate = 0x200000;
    // While this bit is set, the animator is advanced here as well and the whole tree is updated
    // instead of the selected parts. Clearing the bit makes it happen once per request.
    if (GetUpdateBits() & FirstUpdate)
    {
        m_spAnimator->Update(scaledTime);
        root->Update(scaledTime, true);
        ClearUpdateBits(FirstUpdate);
    }
    if ((GetUpdateBits() & (UPDATE_TIME | UPDATE_TRANSFORM)) || levelChanged)
    {
        ClearUpdateBits(UPDATE_TIME | UPDATE_TRANSFORM);
        // Bends come after the tree update because they live in the world transforms, which the
        // update computes afresh. That is also why the records are rebuilt each time: their
        // matched marks from the last pass must be gone.
        root->UpdateSelected(scaledTime);
        RebuildBendRecords();
        if (!m_kBendRecords.empty())
        {
            ApplyBendRotations(root, false);
        }
    }
    RefreshRequestedStates(*root);
    if ((m_uiState & STATE_ACTOR) && levelChanged)
    {
        // The level switch may have made parts visible again, so groups with a positive hide count
        // and the alternates are culled once more.
        for (const auto& [id, group] : GetHideGroups())
        {
            if (group.counter > 0 && group.geometry)
            {
                group.geometry->SetAppCulled(true);
            }
        }
        HideLodAlternates();
        // Comes before SwitchLodModels, which reads the level again. With three bone levels, level
        // 5 becomes 3 and then selects the last slot, 2.
        SetLodLevel(std::min(GetLodLevel(), GetBoneLodCount()));
        SwitchLodModels();
    }
}

void GraphicObjectKFM::UpdateAnimation(float time)
{
    if (m_spAnimator)
    {
        m_spAnimator->Update(GetTimeScale() * time);
        // Runs after the animator's update, so that sequences deactivated during it can be
        // unloaded right away, but not from inside a callback.
        UnloadFinishedSequences();
    }
}

// ---------------------------------------------------------------------------
// The main animation

int32_t GraphicObjectKFM::ResolveAnimation(bool onDemand, int32_t id)
{
    // Tries the id, its fallback and the fallback of that, loading on demand if allowed. The fixed
    // number of attempts also ends the search when codes refer back to each other. If nothing is
    // found the current target is returned, and SetAnimation, when no transition is running, then
    // changes nothing.
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        if (GetOrLoadSequence(onDemand, id))
        {
            return id;
        }
        // An ID outside the code table has no fallback: it counts as missing.
        if (id < 0 || static_cast<size_t>(id) >= AnimCodes::FallbackCode.size())
        {
            break;
        }
        id = AnimCodes::FallbackCode[static_cast<size_t>(id)];
    }
    return m_spAnimator->GetTargetID();
}

void GraphicObjectKFM::SetAnimation(int32_t id, bool direct, float frameTime, bool forceUpdate)
{
    if (!m_spAnimator)
    {
        return;
    }
    if (direct)
    {
        // Forgetting the current id along with the reset lets the same animation start again;
        // otherwise the comparisons below would turn it down as already current.
        m_iCurrentAnimation = 0;
        m_spAnimator->Reset();
    }
    const bool onDemand = IsOnDemand();
    id = ResolveAnimation(onDemand, id);
    const NiKfmAnimator::TransitionState state = m_spAnimator->GetTransitionState();
    // Requests take effect during a crossfade or when no transition is running. In the other
    // transition states the request is dropped and m_iCurrentAnimation stays as it is, so the
    // caller can ask again later.
    if (state == NiKfmAnimator::CROSSFADING)
    {
        if (id != m_iCurrentAnimation && id != m_spAnimator->GetDestinationID() &&
            m_spAnimator->SetTargetAnimSequence(id, true, true))
        {
            if (onDemand)
            {
                PrepareAnimation(id, true);
            }
            m_iCurrentAnimation = id;
        }
    }
    else if (state == NiKfmAnimator::NO_TRANSITION && id != m_iCurrentAnimation &&
             id != m_spAnimator->GetTargetID())
    {
        if (onDemand)
        {
            // Prepared before the target is set, so that the steps of a chain are loaded by the
            // time the transition needs them.
            PrepareAnimation(id, true);
        }
        const NiControllerSequence* sequence = m_spAnimator->GetSequence(id);
        if (sequence && sequence->GetState() != NiControllerSequence::SEQ_INACTIVE &&
            id != m_spAnimator->GetPlayingID())
        {
            // It runs as a layer: it comes off before it plays as the main one.
            m_spAnimator->StopAnimSequence(id, 0.0f);
        }
        if (m_spAnimator->SetTargetSequenceID(id))
        {
            m_iCurrentAnimation = id;
        }
    }
    if (forceUpdate)
    {
        UpdateAnimation(frameTime);
    }
}

NiControllerSequence* GraphicObjectKFM::GetOrLoadSequence(bool onDemand, int32_t id)
{
    if (NiControllerSequence* sequence = m_spAnimator->GetSequence(id))
    {
        return sequence;
    }
    // Resident ids are not loaded here: if the animator does not have one, it counts as missing
    // and ResolveAnimation moves on to the fallback.
    if (onDemand && !IsResidentAnimation(id) && m_spAnimator->LoadAnimSequence(id, true, nullptr))
    {
        return m_spAnimator->GetSequence(id);
    }
    return nullptr;
}

// Takes the id off the unload list, since it is about to be used, and starts the cycle that
// returns it there: ACTIVATED registers DEACTIVATED, and DEACTIVATED makes it a candidate again.
void GraphicObjectKFM::PrepareAnimation(int32_t id, bool withChains)
{
    m_kUnloadCandidates.erase(id);
    if (!IsResidentAnimation(id))
    {
        m_spAnimator->RegisterCallback(NiKfmAnimator::ACTIVATED, id);
    }
    if (!withChains)
    {
        return;
    }
    const int32_t playing = m_spAnimator->GetPlayingID();
    // A chain from the playing sequence takes precedence. The target is tried as the starting
    // point only when there is no such chain.
    const bool chained = playing != InvalidSequenceID && PreloadChainSteps(playing, id);
    const int32_t target = m_spAnimator->GetTargetID();
    if (!chained && target != InvalidSequenceID)
    {
        PreloadChainSteps(target, id);
    }
}

bool GraphicObjectKFM::PreloadChainSteps(int32_t from, int32_t to)
{
    const NiKfmData* data = m_spAnimator->GetKfmData();
    const NiKfmTransition* transition = data ? data->GetTransition(from, to) : nullptr;
    if (!transition || transition->m_eType != NiKfmTransition::TYPE_CHAIN)
    {
        return false;
    }
    for (const NiKfmChainStep& step : transition->m_kChainSteps)
    {
        if (!m_spAnimator->GetSequence(step.m_iSequenceID) &&
            !IsResidentAnimation(step.m_iSequenceID))
        {
            m_spAnimator->LoadAnimSequence(step.m_iSequenceID, true, nullptr);
        }
        // Passing false prepares the step without looking for chains of its own, which keeps this
        // from recursing.
        PrepareAnimation(step.m_iSequenceID, false);
    }
    return !transition->m_kChainSteps.empty();
}

void GraphicObjectKFM::UnloadFinishedSequences()
{
    for (auto it = m_kUnloadCandidates.begin(); it != m_kUnloadCandidates.end();)
    {
        const int32_t id = *it;
        const NiControllerSequence* sequence = m_spAnimator->GetSequence(id);
        // A sequence that is playing, targeted or still easing out is kept, and its id remains a
        // candidate for the next update. This is what lets ids be inserted early, while the
        // sequence is still active.
        if (id != m_spAnimator->GetPlayingID() && id != m_spAnimator->GetDestinationID() &&
            id != m_spAnimator->GetTargetID() && sequence &&
            sequence->GetState() == NiControllerSequence::SEQ_INACTIVE)
        {
            m_spAnimator->UnloadAnimSequence(id);
            it = m_kUnloadCandidates.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

void GraphicObjectKFM::OnActivated(NiKfmAnimator* animator, int32_t id, float, float)
{
    // Each callback removes itself and registers its counterpart, so an activation is followed by
    // one deactivation and registrations do not pile up.
    animator->UnregisterCallback(NiKfmAnimator::ACTIVATED, id);
    animator->RegisterCallback(NiKfmAnimator::DEACTIVATED, id);
}

void GraphicObjectKFM::OnDeactivated(NiKfmAnimator* animator, int32_t id, float, float)
{
    animator->UnregisterCallback(NiKfmAnimator::DEACTIVATED, id);
    // The id is only noted. The animator may be in the middle of its update here, so the unloading
    // waits for UnloadFinishedSequences.
    m_kUnloadCandidates.insert(id);
}

void GraphicObjectKFM::OnTextKey(NiKfmAnimator*, int32_t, const char* key, float, float)
{
    // The foot-down keys only need their callbacks; the node is looked up
    // and left alone.
    if (NiAVObject* root = GetRoot(); root && key)
    {
        root->FindChildByName(key);
    }
}

void GraphicObjectKFM::OnEndOfSequence(NiKfmAnimator* animator, int32_t id, float, float)
{
    const NiControllerSequence* sequence = animator->GetSequence(id);
    // Looping sequences keep both their layer and their callback; one that plays once eases out
    // and gives up the callback.
    if (sequence && sequence->GetCycleType() != NiControllerSequence::LOOP)
    {
        StopLayeredAnimation(id);
        animator->UnregisterCallback(NiKfmAnimator::END_OF_SEQUENCE, id);
    }
}

bool GraphicObjectKFM::CopyAnimationPhase(const GraphicObjectKFM& other, float currentTime)
{
    if (!m_spAnimator || !other.m_spAnimator || m_iCurrentAnimation != other.m_iCurrentAnimation)
    {
        return false;
    }
    NiControllerSequence* own = m_spAnimator->GetSequence(m_iCurrentAnimation);
    const NiControllerSequence* theirs = other.m_spAnimator->GetSequence(m_iCurrentAnimation);
    if (!own || !theirs)
    {
        return false;
    }
    // The phase is what must be added to the current time to reach the other's scaled time: with
    // 2.5 there and a current time of 10 it is -7.5.
    own->SetPhase(theirs->GetLastScaledTime() - currentTime);
    return true;
}

// ---------------------------------------------------------------------------
// Layered animations

bool GraphicObjectKFM::StartLayeredAnimation(int32_t id, float weight)
{
    if (!m_spAnimator || m_kLayered.contains(id))
    {
        return false;
    }
    const NiControllerSequence* sequence = GetOrLoadSequence(IsOnDemand(), id);
    // A sequence already active, for example as the main animation, is refused, so that a layer
    // does not change its weight or later stop it.
    if (sequence && sequence->GetState() != NiControllerSequence::SEQ_INACTIVE)
    {
        return false;
    }
    if (!m_spAnimator->StartAnimSequence(id, LayerPriority, true, weight, LayerEase,
                                         InvalidSequenceID))
    {
        return false;
    }
    m_kLayered.insert(id);
    return true;
}

void GraphicObjectKFM::StopLayeredAnimation(int32_t id)
{
    // Erasing doubles as the test: an id that is not a layer erases nothing, so the main animation
    // cannot be stopped through here. The sequence is still easing out when it becomes a candidate
    // and is unloaded once inactive.
    if (m_spAnimator && m_kLayered.erase(id))
    {
        m_spAnimator->StopAnimSequence(id, LayerEase);
        m_kUnloadCandidates.insert(id);
    }
}

void GraphicObjectKFM::StopAllLayeredAnimations()
{
    // Iterates over a copy because StopLayeredAnimation erases from the set, which would
    // invalidate the iterator.
    for (int32_t id : std::set<int32_t>(m_kLayered))
    {
        StopLayeredAnimation(id);
    }
}

void GraphicObjectKFM::SetLayeredWeight(int32_t id, float weight)
{
    NiControllerSequence* sequence =
        m_spAnimator && m_kLayered.contains(id) ? m_spAnimator->GetSequence(id) : nullptr;
    if (sequence)
    {
        sequence->SetWeight(std::max(weight, 0.0f));
    }
}

// Makes the running layers match the list. Layers missing from it are stopped, those already
// running just get a new weight and are not restarted, and the rest are started.
void GraphicObjectKFM::SetLayeredAnimations(const std::vector<int32_t>& ids,
                                            const std::vector<float>& weights)
{
    if (!m_spAnimator)
    {
        return;
    }
    if (ids.empty())
    {
        StopAllLayeredAnimations();
        return;
    }
    for (int32_t id : std::set<int32_t>(m_kLayered))
    {
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
        {
            StopLayeredAnimation(id);
            m_spAnimator->UnregisterCallback(NiKfmAnimator::END_OF_SEQUENCE, id);
        }
    }
    for (size_t i = 0; i < ids.size(); ++i)
    {
        const int32_t id = ids[i];
        // Missing weights count as 1: ids 5 and 9 with the single weight 0.5 give 0.5 for 5 and
        // 1.0 for 9.
        const float weight = i < weights.size() ? weights[i] : 1.0f;
        if (m_kLayered.contains(id))
        {
            SetLayeredWeight(id, weight);
        }
        else if (id != 0 && StartLayeredAnimation(id, weight))
        {
            // Needed so that OnEndOfSequence can take off a layer that does not loop.
            m_spAnimator->RegisterCallback(NiKfmAnimator::END_OF_SEQUENCE, id);
        }
    }
}

// ---------------------------------------------------------------------------
// Bone scales and bending

void GraphicObjectKFM::SetBoneScales(const std::vector<std::string>& names,
                                     const std::vector<float>& scales)
{
    if (m_spBoneController)
    {
        for (uint16_t i = 0; i < m_spBoneController->GetInterpolatorCount(); ++i)
        {
            const NiAVObject* target = m_spBoneController->GetTarget(i);
            const char* name = target ? target->GetName() : nullptr;
            // Bones not listed are written back to 1, so each call replaces the earlier scales
            // completely. A listed name without a matching scale gets 1 too.
            float scale = 1.0f;
            const auto found = name ? std::find(names.begin(), names.end(), name) : names.end();
            const auto index = static_cast<size_t>(found - names.begin());
            if (found != names.end() && index < scales.size())
            {
                scale = scales[index];
            }
            m_spBoneController->SetScaleFactor(i, scale);
        }
    }
    m_bBoneScalesPending = false;
}

void GraphicObjectKFM::SetBend(const NiPoint3& spine, std::vector<std::string> spineNodes,
                               const NiPoint3& head, std::vector<std::string> headNodes)
{
    // Just stores the request; it shows the next time Update refreshes the tree and rebuilds the
    // records.
    m_kSpineBend = spine;
    m_kHeadBend = head;
    m_kSpineNodes = std::move(spineNodes);
    m_kHeadNodes = std::move(headNodes);
}

void GraphicObjectKFM::RebuildBendRecords()
{
    m_kBendRecords.clear();
    if (IsBendSignificant(m_kSpineBend) && !m_kSpineNodes.empty())
    {
        // The bend is split evenly: (0.3, 0, 0) over three nodes gives 0.1 each. The threshold was
        // tested on the whole bend, so small shares still count.
        const NiPoint3 share = m_kSpineBend * (1.0f / static_cast<float>(m_kSpineNodes.size()));
        for (const std::string& name : m_kSpineNodes)
        {
            m_kBendRecords.push_back({name, share, false});
        }
    }
    if (IsBendSignificant(m_kHeadBend) && !m_kHeadNodes.empty())
    {
        const NiPoint3 share = m_kHeadBend * (1.0f / static_cast<float>(m_kHeadNodes.size()));
        for (const std::string& name : m_kHeadNodes)
        {
            // A record turns one node once, so a node that belongs to both lists gets the sum of
            // its two shares in a single record.
            auto same =
                std::find_if(m_kBendRecords.begin(), m_kBendRecords.end(),
                             [&](const BendRecord& record) { return record.nodeName == name; });
            if (same != m_kBendRecords.end())
            {
                same->rotation = same->rotation + share;
            }
            else
            {
                m_kBendRecords.push_back({name, share, false});
            }
        }
    }
    m_uiUnmatchedBends = m_kBendRecords.size();
}

// Works from parent to child. A bent node passes belowBend to its children by value, so its
// subtree follows while its siblings do not. The walk ends early once every record has found its
// node, except below a bent node, where world transforms still have to be recomputed.
void GraphicObjectKFM::ApplyBendRotations(NiAVObject* object, bool belowBend)
{
    if (!object || (m_uiUnmatchedBends == 0 && !belowBend))
    {
        return;
    }
    const char* name = object->GetName();
    // Unmatched records only, so with several nodes of the same name the first one reached takes
    // the bend.
    auto record = std::find_if(m_kBendRecords.begin(), m_kBendRecords.end(),
                               [name](const BendRecord& candidate) {
                                   return !candidate.matched && name && candidate.nodeName == name;
                               });
    if (record != m_kBendRecords.end())
    {
        record->matched = true;
        --m_uiUnmatchedBends;
        // Turns the node and its subtree in world axes about the parent's origin.
        const NiXform parent = object->GetParent() ? object->GetParent()->GetWorldTransform()
                                                   : object->GetWorldTransform();
        const NiXform& local = object->GetLocalTransform();
        NiRotMatrix bend;
        bend.SetFromAnglesXYZ(record->rotation.x, record->rotation.y, record->rotation.z);
        NiXform world;
        // The parent's world transform already contains the bends above it, so shares add up along
        // a chain: three nested nodes with 0.1 each about one axis turn the last by 0.3. The local
        // transform is left alone, so the next refresh starts from the unbent pose.
        world.m_Rotate = bend * parent.m_Rotate * local.m_Rotate;
        world.m_Translate =
            parent.m_Translate + bend * parent.m_Rotate * (local.m_Translate * parent.m_fScale);
        world.m_fScale = parent.m_fScale * local.m_fScale;
        object->SetWorldTransform(world);
        belowBend = true;
    }
    else if (belowBend)
    {
        // Not bent itself, but its parent's world transform has changed, so its own must be
        // derived again before its children are visited.
        object->ComputeWorldTransform();
    }
    auto* node = NiDynamicCast<NiNode>(object);
    for (uint32_t i = 0; node && i < node->GetArrayCount(); ++i)
    {
        ApplyBendRotations(node->GetAt(i), belowBend);
    }
}
