// How a game object's variables become its graphic: creation, the per-frame
// copy of the variables, limbs hung on the parent's model and the texture
// sets chosen by index.

#include "graphics/system/GraphicSystemImpl.h"

#include "ai/terrain/TerrainImpl.h"
#include "app/Application.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "engine/main/extradata/NiIntegerExtraData.h"
#include "engine/main/object/NiClassRecord.h"
#include "graphicobjects/GraphicObjectKFM.h"
#include "graphicobjects/GraphicObjectNIF.h"
#include "graphicobjects/SceneGraphHelpers.h"
#include "graphicobjects/data/GraphicDataEntry.h"
#include "graphicobjects/indication/IndicationSystem.h"
#include "graphics/shaders/CShaderSystem.h"
#include "graphics/system/GraphicSettings.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/ui/ParkCamera.h"
#include "park/world/LightSystemLink.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr std::u16string_view kSetupSource = u"Source\\GraphicSystem";
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A negative angle is raised by whole turns until it is not negative, in one
// step however large it is; other angles stay. A non-finite angle becomes 0.
void WrapHeadingAngle(float& angle)
{
    // This test comes first because the remainder of a non-finite value is no number either, and
    // the comparisons below would let it through.
    if (!std::isfinite(angle))
    {
        ERRORLOG().At(kSetupSource, __LINE__).Console(u"invalid angle replaced by 0");
        angle = 0.0f;
        return;
    }
    if (angle < 0.0f)
    {
        // The remainder keeps the sign of the angle, so one more turn is added where needed: -7
        // becomes about -0.717 and then about 5.566.
        angle = std::fmod(angle, kTwoPi);
        if (angle < 0.0f)
        {
            angle += kTwoPi;
        }
    }
}

template <typename T> const T* FindObjectValue(const GameObject& object, HashKey key)
{
    return object.FindVariableQuiet<T>(key);
}

// A missing variable reads as 0, so use this where a caller need not tell the two apart.
float ObjectFloat(const GameObject& object, HashKey key)
{
    const float* value = object.FindVariableQuiet<float>(key);
    return value ? *value : 0.0f;
}

// A texture list entry "folder\name" (or with "/") splits at its first
// separator; without one it is a name in the default folder.
void SplitTextureListName(const WString& text, WString& name, WString& folder)
{
    // Later separators stay in the name: "a\b\c" gives folder "a" and name "b\c". Without a
    // separator the folder is not written, so the caller must have put the default folder there
    // beforehand.
    const size_t separator = text.find_first_of(u"\\/");
    if (separator == WString::npos)
    {
        name = text;
        return;
    }
    folder = text.substr(0, separator);
    name = text.substr(separator + 1);
}

// The resource of a limb: its record name unless a cast names another.
void LimbResourceName(const GameObject& limb, const String* cast, WString& name, WString& folder)
{
    name = limb.recordName;
    // Cleared so that the test at the end can tell whether the cast brought a folder; if it did
    // not, the limb's own folder is used.
    folder.clear();
    if (cast && !cast->empty())
    {
        const WString path = ToWideString(*cast);
        GetFileBaseName(name, path, true);
        GetFileFolder(folder, path);
    }
    if (folder.empty())
    {
        folder = limb.folderName;
    }
}

// Copies the unsigned ids into the signed list that AttachGraphic takes; a limb without the
// variable hides nothing.
std::vector<int32_t> LimbHideList(const GameObject& limb)
{
    std::vector<int32_t> list;
    if (const auto* ids = FindObjectValue<STDvector<uint32_t>>(limb, HIDEIDLIST))
    {
        list.assign(ids->begin(), ids->end());
    }
    return list;
}

// The current index applied to a slot of the graphic or of one of its limbs;
// -1 for a limb that is not attached.
int32_t AppliedTextureIndex(const GraphicObject& graphic, uint32_t slot, uint32_t limbId)
{
    if (limbId == 0)
    {
        return graphic.GetTextureBlock().state[slot];
    }
    // A limb keeps its own indices in its attachment record, so limbs on the same graphic change
    // their textures independently of each other and of the graphic.
    const AttachmentRecord* limb = graphic.FindAttachment(limbId);
    return limb ? limb->textures.state[slot] : -1;
}

// The limb id becomes the key of the request, with 0 for the graphic itself, as in
// AppliedTextureIndex.
void SetTextureSlot(GraphicObject& graphic, uint32_t slot, int32_t index, const WString& name,
                    const WString& folder, uint32_t limbId, bool isDefault)
{
    GraphicObject::TextureRequest request;
    request.slot = slot;
    request.name = name;
    request.cast = folder;
    request.key = limbId;
    request.defaultTexture = isDefault;
    graphic.SetTexture(request, index);
}

// The shape an object gives its graphic: rail ends, layers, pivot,
// dimension, scale, time scale and whether it stands outdoors.
void ApplyShapeValues(const GameObject& object, GraphicObject& graphic, uint32_t state,
                      float sizeMultiplier)
{
    // The rail end values concern this kind of graphic alone, and of those just fences, jambs and
    // flight paths. The bits come from the state the caller read before.
    if (graphic.GetResourceKind() == GRAPHIC_NIF &&
        (state & (GraphicObject::STATE_FENCE | GraphicObject::STATE_JAMB |
                  GraphicObject::STATE_FLIGHT_PATH)) != 0)
    {
        if (const NiPoint3* front = FindObjectValue<NiPoint3>(object, FRONTTRANSLATION))
        {
            graphic.SetFrontTranslation(*front);
        }
        if (const NiPoint3* back = FindObjectValue<NiPoint3>(object, BACKTRANSLATION))
        {
            graphic.SetBackTranslation(*back);
        }
        if (auto* model = dynamic_cast<GraphicObjectNIF*>(&graphic))
        {
            // All four angles are set together, and a missing one counts as 0, unlike the
            // translations above, which stay as they are when missing.
            model->SetEndRotations(
                ObjectFloat(object, FRONTROTATION), ObjectFloat(object, BACKROTATION),
                ObjectFloat(object, FRONTYROTATION), ObjectFloat(object, BACKYROTATION));
        }
    }
    if (graphic.GetResourceKind() == GRAPHIC_NIF)
    {
        if (const int16_t* layers = FindObjectValue<int16_t>(object, NUMLAYER))
        {
            graphic.SetLayerCount(static_cast<uint16_t>(*layers));
        }
    }
    if (const NiPoint3* pivot = FindObjectValue<NiPoint3>(object, PIVOTROTATION))
    {
        graphic.SetPivotRotation(*pivot);
    }
    if (const NiPoint3* dimension = FindObjectValue<NiPoint3>(object, DIMENSION))
    {
        graphic.SetDimension(*dimension);
    }
    if (const float* scale = FindObjectValue<float>(object, SCALE))
    {
        // The system's size multiplier is applied here as in CreateGraphic, and the two have to
        // agree or the model would change size on its first update: a scale of 2 with a multiplier
        // of 1.5 gives 3 in both.
        graphic.SetScale(*scale * sizeMultiplier);
    }
    // The comparison keeps the update bit from being raised on each frame for a time scale that
    // has not changed.
    if (const float* timeScale = FindObjectValue<float>(object, TIMESCALE);
        timeScale && *timeScale != graphic.GetTimeScale())
    {
        graphic.SetTimeScale(*timeScale);
        graphic.RaiseUpdateBits(GraphicObject::UPDATE_TIME);
    }
    // The bit is the reverse of the flag: an object not marked INDOOR counts as outdoors.
    graphic.SetStateBits(GraphicObject::STATE_OUTDOORS, !object.GetFlag(INDOOR));
}

// The animation runs on the object's own clock, behind by its latency; a
// playing graphic whose clock is not started yet runs on the game's.
float AnimationTime(const GameObject& object, uint32_t state, float time)
{
    const float* objectTime = FindObjectValue<float>(object, TIME);
    if (!objectTime)
    {
        return time;
    }
    float animationTime = *objectTime;
    // Latency is taken off once the clock has reached it: time 5 with latency 2 gives 3, while
    // time 1 with latency 2 stays 1 and does not turn negative.
    if (const float* latency = FindObjectValue<float>(object, LATENCY);
        latency && *latency <= *objectTime)
    {
        animationTime -= *latency;
    }
    // A negative clock means not started. A graphic that is not playing keeps the negative time.
    if ((state & GraphicObject::STATE_PLAY) && animationTime < 0.0f)
    {
        return time;
    }
    return animationTime;
}

} // namespace

// Brings the attachments of the graphic in line with the object's limb list: stale ones come off,
// missing ones are hung on, present ones get their textures. False means a null argument or a limb
// that could not be attached through its source node.
bool GraphicSystemImpl::UpdateLimbs(GraphicObject* graphic, GameObjectPtr object)
{
    if (!graphic || !object)
    {
        return false;
    }
    const auto* limbs = FindObjectValue<STDvector<uint32_t>>(*object, LIMBIDLIST);
    // An object without the variable keeps its attachments as they are; with an empty list the
    // sweep below takes off those that are not layers.
    if (!limbs)
    {
        return true;
    }
    // Attachments that are neither limbs nor texture layers of the object
    // are stale; one that refuses to come off ends the sweep.
    std::vector<uint32_t> keep(limbs->begin(), limbs->end());
    if (const auto* layers = FindObjectValue<STDvector<uint32_t>>(*object, LAYERIDLIST))
    {
        keep.insert(keep.end(), layers->begin(), layers->end());
    }
    // The work is done in the loop's head. Stopping at a refusal matters, since the same stale id
    // would be found again without end.
    for (uint32_t stale = graphic->FindStaleAttachment(keep);
         stale != 0 && graphic->DetachGraphic(stale); stale = graphic->FindStaleAttachment(keep))
    {
    }

    GameObjectManager& objects = GAMEOBJECTMANAGER();
    for (uint32_t limbId : *limbs)
    {
        GameObjectPtr limb = objects.FindObject(limbId);
        // A limb the manager does not know is passed over and can still be hung on by a later
        // call.
        if (!limb)
        {
            continue;
        }
        // A limb already attached needs no more than a check of its texture index, which keeps the
        // repeated call from UpdateGraphic short.
        if (graphic->FindAttachment(limbId))
        {
            ApplyTextureSet(0, graphic, limb, true);
            continue;
        }
        WString name;
        WString folder;
        // The first way of attaching uses the parent graphic reference and the first graphic cast.
        // If it fails, the source node below is still tried.
        if (const String* reference = FindObjectValue<String>(*limb, PARENTGRAPHICREFERENCE))
        {
            const auto* casts = FindObjectValue<STDvector<String>>(*limb, GRAPHICCAST);
            LimbResourceName(*limb, casts && !casts->empty() ? &casts->front() : nullptr, name,
                             folder);
            const bool attached = graphic->AttachGraphic(WString(), name, limbId, folder,
                                                         reference->c_str(), LimbHideList(*limb));
            if (attached)
            {
                // The index is brought up to date first because ApplyTextureSet reads it from the
                // limb's variables.
                AppGameObject::UpdateTextureIndex(*limb);
                ApplyTextureSet(0, graphic, limb, true);
                continue;
            }
        }
        if (const String* sourceNode = FindObjectValue<String>(*limb, SOURCENODENAME))
        {
            const String* cast = FindObjectValue<String>(*limb, CAST);
            // The limb's CAST goes first, then the first graphic cast; with neither,
            // LimbResourceName falls back to the record name.
            if (!cast || cast->empty())
            {
                const auto* casts = FindObjectValue<STDvector<String>>(*limb, GRAPHICCAST);
                cast = casts && !casts->empty() ? &casts->front() : nullptr;
            }
            LimbResourceName(*limb, cast, name, folder);
            const String* normalMap = FindObjectValue<String>(*limb, NORMALMAP);
            if (!graphic->AttachGraphic(normalMap ? ToWideString(*normalMap) : WString(), name,
                                        limbId, folder, sourceNode->c_str(), LimbHideList(*limb)))
            {
                // Whatever the failed attempt may have left under this id is taken off again. The
                // remaining limbs of the list are not tried in this call.
                graphic->DetachGraphic(limbId);
                return false;
            }
            AppGameObject::UpdateTextureIndex(*limb);
            ApplyTextureSet(0, graphic, limb, true);
        }
    }
    return true;
}

// Turns a texture index into requests for texture slots. Kind 0 fills slot 0 and, where such
// textures exist, slots 1 and 3 with the normal map and the dynamic texture; kind 2 fills slot 2
// with the fur texture. As a limb, the object supplies the variables while the graphic is the one
// it hangs on.
void GraphicSystemImpl::ApplyTextureSet(int32_t listKind, GraphicObject* graphic,
                                        GameObjectPtr object, bool asLimb)
{
    if (!graphic || !object || (listKind != 0 && listKind != 2))
    {
        return;
    }
    const bool textures = listKind == 0;
    const int32_t* index =
        FindObjectValue<int32_t>(*object, textures ? TEXTUREINDEX : FURTEXTUREINDEX);
    const uint32_t slot = textures ? 0 : 2;
    const uint32_t limbId = asLimb ? object->id : 0;
    // An index already applied ends the call, which makes it cheap to run on each update. A
    // changed texture list therefore has no effect until the index changes too.
    if (!index || *index == AppliedTextureIndex(*graphic, slot, limbId))
    {
        return;
    }
    // The resource's folder is the default that SplitTextureListName leaves in place for a plain
    // name.
    WString folder = graphic->GetCast();
    WString name;
    const auto* list =
        FindObjectValue<STDvector<String>>(*object, textures ? TEXTURELIST : FURTEXTURELIST);
    // An index past the end takes the last entry; an empty list has none.
    if (*index >= 0 && list && !list->empty())
    {
        // With three entries, index 5 takes entry 2. The index handed on to the slot stays 5, so
        // the comparison above can match it next time.
        const size_t entry = std::min(static_cast<size_t>(*index), list->size() - 1);
        SplitTextureListName(ToWideString((*list)[entry]), name, folder);
    }
    const String* defaultTexture = FindObjectValue<String>(*object, DEFAULTTEXTURE);
    // Just the name is compared, without its folder, and fur textures do not count as default.
    const bool isDefault =
        textures && !name.empty() && defaultTexture && ToWideString(*defaultTexture) == name;
    SetTextureSlot(*graphic, slot, *index, name, folder, limbId, isDefault);
    if (!textures)
    {
        return;
    }

    const WString& resourceFolder = graphic->GetCast();
    WString normalName;
    WString normalFolder = resourceFolder;
    if (*index >= 0)
    {
        WString wanted;
        // An explicit normal map goes first, then the chosen texture's name with "_n" if that
        // exists, then the default texture's, and last the record's. The others are not checked
        // here, which is why existence is tested again before slot 1 is set.
        if (const String* normalMap = FindObjectValue<String>(*object, NORMALMAP))
        {
            wanted = ToWideString(*normalMap);
        }
        else if (TextureExists(resourceFolder, name + u"_n"))
        {
            wanted = name + u"_n";
        }
        else if (defaultTexture)
        {
            wanted = ToWideString(*defaultTexture) + u"_n";
        }
        else
        {
            wanted = object->recordName + u"_n";
        }
        SplitTextureListName(wanted, normalName, normalFolder);
    }
    if (TextureExists(normalFolder, normalName))
    {
        SetTextureSlot(*graphic, 1, *index, normalName, normalFolder, limbId, false);
    }

    // A negative index selects no list entry, so there is no name to derive a dynamic texture
    // from.
    if (*index < 0)
    {
        return;
    }
    WString dynamicName;
    WString dynamicFolder = resourceFolder;
    // The explicit variable may name its own folder; the derived name, such as "wall_dyn" for
    // "wall", is looked for in the resource's folder.
    if (const String* dynamic = FindObjectValue<String>(*object, DYNAMICTEXTURE))
    {
        SplitTextureListName(ToWideString(*dynamic), dynamicName, dynamicFolder);
    }
    else if (TextureExists(resourceFolder, name + u"_dyn"))
    {
        dynamicName = name + u"_dyn";
    }
    if (!dynamicName.empty() && TextureExists(dynamicFolder, dynamicName))
    {
        SetTextureSlot(*graphic, 3, *index, dynamicName, dynamicFolder, limbId, false);
    }
}

// Builds and loads a graphic from the object's variables and gives it a first update. The result
// is not in the registry yet; GetOrCreateGraphic enters it. Null means an id of 0 or no usable
// resource, whereas a failed load is logged and the graphic still returned.
GraphicObject* GraphicSystemImpl::CreateGraphic(GameObject& object)
{
    if (object.id == 0)
    {
        return nullptr;
    }
    WString folder = object.folderName;
    WString file = object.recordName;
    if (const String* cast = FindObjectValue<String>(object, CAST))
    {
        WString castFolder;
        WString castFile;
        SplitPathNarrow(castFile, *cast, castFolder);
        // Each part of the cast replaces its counterpart alone, so a cast may change the file and
        // keep the folder.
        if (!castFolder.empty())
        {
            folder = castFolder;
        }
        if (!castFile.empty())
        {
            file = castFile;
        }
    }
    // The camera flag is passed on so that a camera without a resource does not get the
    // placeholder model.
    GraphicObject* graphic = CreateResourceGraphic(object.GetFlag(CAMERA), true, folder, file);
    if (!graphic)
    {
        return nullptr;
    }
    graphic->SetOwnerId(object.id);
    const uint32_t options = GRAPHICSETTINGS().options;
    graphic->SetStateBits(GraphicObject::STATE_NORMAL_MAPS, (options & kFeatureNormalMapping) != 0);
    graphic->SetStateBits(GraphicObject::STATE_FUR, (options & kFeatureFur) != 0);

    graphic->SetStateBits(GraphicObject::STATE_SHADOW, object.GetFlag(SHADOW));
    graphic->SetStateBits(GraphicObject::STATE_COPY, object.GetFlag(COPY));
    graphic->SetStateBits(GraphicObject::STATE_PREPACKED, object.GetFlag(PREPACK));
    graphic->SetStateBits(GraphicObject::STATE_PLAY, object.GetFlag(PLAY));
    graphic->SetStateBits(GraphicObject::STATE_LOOPING, object.GetFlag(LOOP));
    const bool door = object.GetFlag(DOOR);
    // Unlike SetStateBits with a flag, this sets a bit but does not clear it, so a bit the graphic
    // has already stays.
    const auto raise = [graphic](uint32_t bit, bool on) {
        if (on)
        {
            graphic->SetStateBits(bit, true);
        }
    };
    // A door counts neither as jamb nor as fence, and a part of a fence does not count as a fence.
    // These bits later decide whether ApplyShapeValues hands over rail ends.
    raise(GraphicObject::STATE_JAMB, !door && object.GetFlag(JAMB));
    raise(GraphicObject::STATE_FENCE, !door &&
                                          (object.GetFlag(FENCE) || object.GetFlag(JAMBLESSRAIL)) &&
                                          !object.GetFlag(FENCEPART));
    raise(GraphicObject::STATE_PARTICLE, object.GetFlag(PARTICLE));
    raise(GraphicObject::STATE_FLIGHT_PATH, object.GetFlag(FLIGHTPATH));
    raise(GraphicObject::STATE_NO_LOD_MESH, object.GetFlag(HASNOLODMESH));

    if (const NiPoint3* translation = FindObjectValue<NiPoint3>(object, TRANSLATION))
    {
        graphic->SetTranslation(*translation, false);
    }
    // The variable is fetched for writing: the wrapped angle goes back into the object, so later
    // updates read the corrected value too.
    if (NiPoint3* rotation = object.FindVariableQuiet<NiPoint3>(ROTATION))
    {
        WrapHeadingAngle(rotation->z);
        graphic->SetRotation(*rotation);
    }
    if (const NiPoint3* dimension = FindObjectValue<NiPoint3>(object, DIMENSION))
    {
        graphic->SetDimension(*dimension);
    }
    ApplyDistances(*graphic, object);
    if (const int16_t* layers = FindObjectValue<int16_t>(object, NUMLAYER))
    {
        graphic->SetLayerCount(static_cast<uint16_t>(*layers));
    }
    if (const float* scale = FindObjectValue<float>(object, SCALE))
    {
        graphic->SetScale(*scale * m_fSizeMultiplier);
    }
    ApplyCreationIndications(*graphic, object);

    const String* normalMap = FindObjectValue<String>(object, NORMALMAP);
    if (!graphic->Load(normalMap ? ToWideString(*normalMap) : WString()))
    {
        ERRORLOG()
            .At(kSetupSource, __LINE__)
            .Error(u"init graphic (#/#) failed", object.recordName, object.folderName);
    }
    if (NiAVObject* root = graphic->GetRoot())
    {
        // An ID that is still there is removed first so that the root carries one, the current
        // object's. RecycleGraphic takes it off again.
        root->RemoveExtraData("ID");
        root->AddExtraData("ID", new NiIntegerExtraData(static_cast<int32_t>(object.id)));
        LightSystemLink* lights = PARKSERVICES().lights;
        if (auto* node = NiDynamicCast<NiNode>(root); node && lights)
        {
            // RecycleGraphic detaches the node again; both sides pass over a root that is no node.
            lights->AttachAffectedNode(node);
        }
    }
    if (object.GetFlag(PARTICLE))
    {
        // A particle object starts out hidden unless its STARTED flag is set.
        SetParticleSystemsShown(graphic->GetRoot(), object.GetFlag(STARTED));
    }
    // The graphic is passed in directly because the registry does not hold it yet. The call is not
    // forced and sets the frame mark, so another unforced update gets the short form until the
    // mark is cleared.
    UpdateGraphic(object, GameTimeSeconds(), graphic, CurrentCamera(), nullptr, false, false,
                  false);
    return graphic;
}

// Runs once, at creation, so changes to these variables afterwards do not reach the graphic
// through here. Without an indication system nothing is set.
void GraphicSystemImpl::ApplyCreationIndications(GraphicObject& graphic,
                                                 const GameObject& object) const
{
    if (!m_pkIndications)
    {
        return;
    }
    if (const WString* objective = FindObjectValue<WString>(object, INDICATIONMISSIONOBJECTIVE))
    {
        graphic.SetIndicationIndex(kMissionObjectiveIndication,
                                   m_pkIndications->FindType(*objective));
    }
    // Names are shown over objects only to the clients of the location service.
    const Application* application = GetApplication();
    if (!application || (application->GetNetworkRole() & BaseApplication::kRoleClient) == 0)
    {
        return;
    }
    if (const WString* name = FindObjectValue<WString>(object, INDICATIONNAMEVISUALISATION))
    {
        graphic.SetIndicationIndex(kNameIndication, m_pkIndications->FindType(*name));
    }
}

// Scales the object's distances by the system's multipliers. Shadows share the hide multiplier:
// with 1.5, a shadow distance of 40 becomes 60. It runs at creation and on each full update, so a
// changed multiplier takes effect without reloading.
void GraphicSystemImpl::ApplyDistances(GraphicObject& graphic, const GameObject& object) const
{
    graphic.SetNearDistance(m_fNearMultiplier * object.nearDistance);
    graphic.SetFarDistance(m_fFarMultiplier * object.farDistance);
    graphic.SetHideDistance(m_fHideMultiplier * object.hideDistance);
    graphic.SetShadowDistance(m_fHideMultiplier * object.shadowCullDistance);
}

// Copies the object's variables into the graphic and then advances it: limbs and placement first,
// then shape, textures, animation and surface, and the two update calls last so that they work on
// the new values. With force the frame mark is ignored; with keepFrameMark it is not set.
void GraphicSystemImpl::UpdateGraphic(GameObject& object, float time, GraphicObject* graphic,
                                      NiCamera* camera, GraphicObject* parent, bool force,
                                      bool keepFrameMark, bool /*flag*/)
{
    if (!graphic)
    {
        return;
    }
    // A graphic already marked gets a plain update, and none of the object's variables are copied
    // again.
    if (!force && (graphic->GetState() & FrameMark))
    {
        graphic->Update(-1.0f, camera, false);
        return;
    }
    if (!keepFrameMark)
    {
        graphic->SetStateBits(FrameMark, true);
    }
    UpdateLimbs(graphic, GameObjectPtr(&object));
    PlaceGraphic(object, *graphic, parent);
    // The path overlay shows the path the object walks now.
    graphic->SetPathSource(object.GetPath());

    // Read once, before ApplyShapeValues changes bits; the same copy later tells AnimationTime
    // whether the graphic plays.
    const uint32_t state = graphic->GetState();
    ApplyShapeValues(object, *graphic, state, m_fSizeMultiplier);
    const GameObjectPtr handle(&object);
    // ApplyTextureSet acts on kinds 0 and 2 and returns at once for the others.
    for (int32_t kind = 0; kind < 4; ++kind)
    {
        ApplyTextureSet(kind, graphic, handle, false);
    }
    if (auto* animated = dynamic_cast<GraphicObjectKFM*>(graphic))
    {
        UpdateAnimationVariables(object, *animated, time);
    }
    ApplySurfaceValues(object, *graphic);

    // The model runs on the object's own clock with its latency taken off, while the animation is
    // given the game's time.
    graphic->Update(AnimationTime(object, state, time), camera, false);
    graphic->UpdateAnimation(time);
}

// A parent that has a model decides the place, and the object's own variables are then not read
// for it. Otherwise they are used, and a missing one leaves the graphic where it is.
void GraphicSystemImpl::PlaceGraphic(GameObject& object, GraphicObject& graphic,
                                     GraphicObject* parent)
{
    if (parent && parent->GetRoot())
    {
        PlaceOnParent(object, graphic, *parent);
        return;
    }
    if (const NiPoint3* rotation = FindObjectValue<NiPoint3>(object, ROTATION))
    {
        graphic.SetRotation(*rotation);
    }
    if (const NiPoint3* translation = FindObjectValue<NiPoint3>(object, TRANSLATION))
    {
        graphic.SetTranslation(*translation, false);
    }
}

// Copies values that affect how the surface is drawn. A missing variable leaves the graphic's
// earlier value in place and does not reset it.
void GraphicSystemImpl::ApplySurfaceValues(const GameObject& object, GraphicObject& graphic) const
{
    ApplyDistances(graphic, object);
    graphic.SetStateBits(GraphicObject::STATE_ACTOR, object.GetFlag(ACTOR));
    if (const float* weight = FindObjectValue<float>(object, TEXTUREWEIGHT))
    {
        graphic.SetTextureWeight(*weight);
    }
    if (const float* gloss = FindObjectValue<float>(object, GLOSSINESS))
    {
        graphic.SetSpecularStrength(*gloss);
    }
    if (const float* decay = FindObjectValue<float>(object, DECAY))
    {
        graphic.SetDecay(*decay);
    }
    if (const float* dehydration = FindObjectValue<float>(object, DEHYDRATION))
    {
        graphic.SetDehydration(*dehydration);
    }
    // Snow is set for objects that are not actors: the value of the ground cell, and the object's
    // own constant if it has one.
    if (!object.GetFlag(ACTOR))
    {
        graphic.SetTerrainCellValue(CellSnow(object));
        if (const float* snow = FindObjectValue<float>(object, SNOWCONST))
        {
            graphic.SetSnowConstant(*snow);
        }
    }
    if (CShaderSystem::IsFurShader(static_cast<EShader>(graphic.GetShaderId())))
    {
        ApplyFurValues(object, graphic);
    }
    // Tint colours matter for objects with texture layers. The position in the array is the number
    // of the texture set, so the order must stay.
    if (object.HasVariable<STDvector<uint32_t>>(LAYERIDLIST))
    {
        const HashKey setColours[] = {COLORFORTEXSET0, COLORFORTEXSET1, COLORFORTEXSET2,
                                      COLORFORTEXSET3};
        for (uint32_t set = 0; set < std::size(setColours); ++set)
        {
            if (const NiColorA* colour = FindObjectValue<NiColorA>(object, setColours[set]))
            {
                graphic.SetTintColor(set, *colour);
            }
        }
    }
}

// Places the graphic at a node of the parent's model and writes the result back into the object,
// so that code reading its translation and rotation finds the place where it is shown.
void GraphicSystemImpl::PlaceOnParent(GameObject& object, GraphicObject& graphic,
                                      GraphicObject& parent)
{
    const NiAVObject* node = parent.GetRoot();
    if (const String* nodeName = FindObjectValue<String>(object, PARENTNODENAME))
    {
        String name = *nodeName;
        if (const String* variation = FindObjectValue<String>(object, PARENTNODENAMEVARIATION))
        {
            name += *variation;
        }
        // If the model has no node of that name, the root chosen above remains the anchor.
        if (NiAVObject* named = parent.GetRoot()->FindChildByName(name.c_str()))
        {
            node = named;
        }
    }
    NiPoint3 angles;
    // The angles come back in the order Z, Y, X, hence the reversed arguments.
    node->GetWorldRotate().GetAnglesZYX(angles.z, angles.y, angles.x);
    NiPoint3 position = node->GetWorldTranslate();
    if (const float* deepness = FindObjectValue<float>(object, DEEPNESS))
    {
        // Sinks the object along the world's vertical axis, whatever the node's rotation: height
        // 10 with a deepness of 1.5 gives 8.5.
        position.z -= *deepness;
    }
    // The variables are written if the object has them and are not created; the graphic is placed
    // in either case.
    if (NiPoint3* rotation = object.FindVariableQuiet<NiPoint3>(ROTATION))
    {
        *rotation = angles;
    }
    if (NiPoint3* translation = object.FindVariableQuiet<NiPoint3>(TRANSLATION))
    {
        *translation = position;
    }
    graphic.SetTranslation(position, true);
    graphic.SetRotation(angles);
}

void GraphicSystemImpl::UpdateAnimationVariables(GameObject& object, GraphicObjectKFM& graphic,
                                                 float time)
{
    if (const AnimCode* animation = FindObjectValue<AnimCode>(object, ANIMATION))
    {
        bool* direct = object.FindVariableQuiet<bool>(SETANIMDIRECT);
        bool* forced = object.FindVariableQuiet<bool>(FORCEANIMUPDATE);
        graphic.SetAnimation(*animation, direct && *direct, time, forced && *forced);
        // Both flags are one-time requests and are cleared once SetAnimation has received them, or
        // they would apply again on each update. Without an ANIMATION variable they stay set.
        for (bool* once : {direct, forced})
        {
            if (once)
            {
                *once = false;
            }
        }
    }
    const auto* layerIds = FindObjectValue<STDvector<AnimCode>>(object, LAYERANIMTYPELIST);
    const auto* layerWeights = FindObjectValue<STDvector<float>>(object, LAYERANIMWEIGHTLIST);
    // Types and weights belong together, so nothing is set when either list is missing.
    if (layerIds && layerWeights)
    {
        graphic.SetLayeredAnimations(std::vector<int32_t>(layerIds->begin(), layerIds->end()),
                                     *layerWeights);
    }
    ApplyBends(object, graphic);
    bool* boneScalesChanged = object.FindVariableQuiet<bool>(BONESCALECHANGED);
    // Bone scales are handed over on a change or while the graphic still reports them pending,
    // which lets them be sent again although the flag was cleared.
    if ((boneScalesChanged && *boneScalesChanged) || graphic.AreBoneScalesPending())
    {
        const auto* names = FindObjectValue<STDvector<String>>(object, BONENAMELIST);
        const auto* scales = FindObjectValue<STDvector<float>>(object, BONESCALELIST);
        if (names && scales)
        {
            graphic.SetBoneScales(std::vector<std::string>(names->begin(), names->end()), *scales);
        }
        // The flag is cleared even if a list was missing.
        if (boneScalesChanged)
        {
            *boneScalesChanged = false;
        }
    }
}

// Without a bending limit the graphic's bends are left alone. With one, both are sent each time,
// and an inactive bend goes out with an empty bone list, which replaces the one sent before.
void GraphicSystemImpl::ApplyBends(const GameObject& object, GraphicObjectKFM& graphic)
{
    const int32_t* limit = FindObjectValue<int32_t>(object, MAXBENDINGLOD);
    if (!limit)
    {
        return;
    }
    // A bend shows only up to the level of detail the object allows it at.
    const auto bend = [&](HashKey active, HashKey rotation, HashKey bones, NiPoint3& angles,
                          std::vector<std::string>& names) {
        const NiPoint3* turn = FindObjectValue<NiPoint3>(object, rotation);
        // With a limit of 1, a level of -1 counts as 0 and bends, level 1 still bends and level 2
        // does not.
        const auto* list = FindObjectValue<STDvector<String>>(object, bones);
        // A level not chosen yet counts as the nearest.
        const int32_t level = std::max(graphic.GetLodLevel(), 0);
        if (object.GetFlag(active) && level <= *limit && turn && list)
        {
            angles = *turn;
            names.assign(list->begin(), list->end());
        }
    };
    NiPoint3 spine;
    NiPoint3 head;
    std::vector<std::string> spineBones;
    std::vector<std::string> headBones;
    bend(BENDSPINEACTIVE, BENDSPINEROTATION, BENDSPINE, spine, spineBones);
    bend(BENDHEADACTIVE, BENDHEADROTATION, BENDHEAD, head, headBones);
    graphic.SetBend(spine, std::move(spineBones), head, std::move(headBones));
}

// Gives the surface value of the ground cell the object stands on, or 0 if it has no cell or one
// outside the grid. With 100 cells, 99 is the last valid index.
float GraphicSystemImpl::CellSnow(const GameObject& object)
{
    const GameInt* cell = FindObjectValue<GameInt>(object, CELL);
    const Grid<SurfaceData>& cells = TERRAIN().GetGroundGrid().Surfaces();
    if (!cell || *cell < 0 || static_cast<size_t>(int32_t(*cell)) >= cells.GetSize())
    {
        return 0.0f;
    }
    return cells.GetCell(*cell).surfaceValue;
}

// Missing values count as 0, apart from the far distance. GetNearDistance has to be current, which
// holds because ApplySurfaceValues applies the distances before it comes here.
void GraphicSystemImpl::ApplyFurValues(const GameObject& object, GraphicObject& graphic)
{
    GraphicObject::FurValues fur;
    fur.shellDistance = ObjectFloat(object, FURLENGTH);
    fur.brightness = ObjectFloat(object, FURBRIGHTNESS);
    fur.nearPassDistance = ObjectFloat(object, FURMINDISTANCE);
    const float* far = FindObjectValue<float>(object, FURMAXDISTANCE);
    // Without its own far distance the fur ends where the level of detail changes.
    fur.farPassDistance = far ? *far : graphic.GetNearDistance();
    graphic.SetFurValues(fur);
    if (const NiColorA* colour = FindObjectValue<NiColorA>(object, COLORFUR))
    {
        graphic.SetFurColor(*colour);
    }
}

// Walks the tree and switches particle systems alone; other nodes and shapes keep their state.
// Empty child slots end at the null test.
void GraphicSystemImpl::SetParticleSystemsShown(NiAVObject* tree, bool on)
{
    if (!tree)
    {
        return;
    }
    if (IsParticleSystem(tree))
    {
        tree->SetAppCulled(!on);
        // The search does not go below a particle system.
        return;
    }
    if (auto* node = NiDynamicCast<NiNode>(tree))
    {
        for (uint32_t i = 0; i < node->GetArrayCount(); ++i)
        {
            SetParticleSystemsShown(node->GetAt(i), on);
        }
    }
}

// Stops at the first particle system that is not culled. Just its own flag is read, so one below a
// culled node still counts as shown.
bool GraphicSystemImpl::AnyParticleSystemShown(const NiAVObject* tree)
{
    if (!tree)
    {
        return false;
    }
    if (IsParticleSystem(tree))
    {
        return !tree->GetAppCulled();
    }
    // The cast away from const serves NiDynamicCast; the tree is not changed.
    if (const auto* node = NiDynamicCast<NiNode>(const_cast<NiAVObject*>(tree)))
    {
        for (uint32_t i = 0; i < node->GetArrayCount(); ++i)
        {
            if (AnyParticleSystemShown(node->GetAt(i)))
            {
                return true;
            }
        }
    }
    return false;
}

// Gives the nearest and farthest depth of the object's bounding sphere along the direction. The
// depths are true distances if the direction has unit length. Without a model the sphere is
// estimated from the object's variables, and with neither it is a point at the default centre.
void GraphicSystemImpl::GetObjectDepthRange(const NiPoint3& cameraPosition,
                                            const GraphicObject* graphic, const GameObject* object,
                                            const NiPoint3& direction, float& nearDepth,
                                            float& farDepth)
{
    NiPoint3 centre;
    float radius = 0.0f;
    const NiAVObject* root = graphic ? graphic->GetRoot() : nullptr;
    if (root)
    {
        centre = root->GetWorldBound().m_kCenter;
        radius = root->GetWorldBound().m_fRadius;
    }
    else if (object)
    {
        if (const NiPoint3* translation = FindObjectValue<NiPoint3>(*object, TRANSLATION))
        {
            centre = *translation;
        }
        if (const NiPoint3* dimension = FindObjectValue<NiPoint3>(*object, DIMENSION))
        {
            // The translation is taken as the foot of the object, so the centre lies half its
            // height above. A dimension of 2, 3, 8 raises it by 4 and gives a radius of 4, the
            // largest of 2, 3 and 4.
            centre.z += dimension->z * 0.5f;
            radius = std::max({dimension->x, dimension->y, dimension->z * 0.5f});
        }
    }
    // The product of two vectors is their dot product. A depth of 50 with radius 4 gives 46 to 54;
    // behind the camera the values turn negative, and they are not clamped.
    const float depth = direction * (centre - cameraPosition);
    nearDepth = depth - radius;
    farDepth = depth + radius;
}
