/*
 * Builds an actor's scene nodes, key-framed sequences and KFM text from a skeleton, a body of
 * boxes and a list of recipes. BuildSkinnedModel hangs the bone nodes under a root and ties the
 * shape to them by bone index, while BuildActorSequence samples each recipe's poses into keys that
 * reach the bones by name. Bone order and bone names must therefore agree between the model and
 * its animations. WriteActorAnimations turns the sequences into bytes and passes them to the
 * caller's writer, under the file names that ActorKfmText lists.
 */
#include "SkinnedActor.h"

#include "WorldUnits.h"

#include "engine/animation/controllers/NiMultiTargetTransformController.h"
#include "engine/animation/controllers/NiTransformController.h"
#include "engine/animation/data/NiTransformData.h"
#include "engine/animation/interp/NiTransformInterpolator.h"
#include "engine/animation/keys/NiAnimationKey.h"
#include "engine/main/geometry/skin/NiSkinData.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/geometry/skin/NiSkinPartition.h"
#include "engine/main/math/NiRotQuat.h"
#include "engine/main/math/NiSphereBound.h"

#include <cstdio>

namespace gameassets {
namespace {

// Steps in one cycle. A track has one key more, 13 in all, because both ends of the cycle get a
// key.
constexpr uint32_t kKeysPerCycle = 12;

// The bone's pivot in world units.
NiPoint3 Pivot(const Skeleton& skeleton, size_t bone)
{
    return WorldPoint(skeleton[bone].pivot);
}

// Where the bone stands in its parent's space in the rest pose.
NiPoint3 RestTranslation(const Skeleton& skeleton, size_t bone)
{
    // A negative parent marks the root, which is measured from the origin. With pivots 1.0 m and
    // 1.4 m high, a child stands 40 units above its parent.
    const int32_t parent = skeleton[bone].parent;
    return Pivot(skeleton, bone) -
           (parent < 0 ? NiPoint3::ZERO : Pivot(skeleton, static_cast<size_t>(parent)));
}

NiXform Translation(const NiPoint3& offset)
{
    NiXform xform;
    xform.m_Translate = offset;
    return xform;
}

NiRefPtr<NiSkinData> MakeSkinData(const Skeleton& skeleton, const SkinnedBody& body)
{
    std::vector<NiSkinData::BoneData> bones(skeleton.size());
    for (size_t b = 0; b < skeleton.size(); ++b)
    {
        // The rest pose has no turns: skin space reaches a bone by its pivot.
        bones[b].m_kSkinToBone = Translation(-Pivot(skeleton, b));
        // The bound is centred on the bone's own pivot, since skin-to-bone has already moved that
        // pivot to zero.
        bones[b].m_kBound = NiSphereBound(NiPoint3::ZERO, WorldLength(1.0f));
    }
    const size_t boxes = body.boneOfBox.size();
    for (size_t i = 0; i < boxes; ++i)
    {
        // A box's vertices run up to the next box's first one, and the last box ends at the vertex
        // count. With starts 0 and 24 and 48 vertices, box 0 owns 0 to 23 and box 1 owns 24 to 47.
        const uint16_t end =
            i + 1 < boxes ? body.firstVertexOfBox[i + 1] : body.shape.VertexCount();
        for (uint16_t v = body.firstVertexOfBox[i]; v < end; ++v)
        {
            // Full weight on a single bone keeps each box rigid: it turns with its bone and does
            // not bend at a joint.
            bones[body.boneOfBox[i]].m_kWeights.push_back({v, 1.0f});
        }
    }
    return new NiSkinData(NiXform(), std::move(bones));
}

// The skeleton's nodes under the root, in bone order; the root's transform
// controller gets every bone as a target, as the actor manager drives them.
std::vector<NiAVObject*> AttachSkeleton(const Skeleton& skeleton, NiNode& root)
{
    std::vector<NiNodePtr> nodes;
    for (size_t b = 0; b < skeleton.size(); ++b)
    {
        const ActorBone& spec = skeleton[b];
        NiNodePtr node = new NiNode;
        node->SetName(spec.name);
        node->SetTranslate(RestTranslation(skeleton, b));
        // The parent is looked up among the nodes already made, so a skeleton must list each
        // parent before its children.
        NiNode& parent = spec.parent < 0 ? root : *nodes[static_cast<size_t>(spec.parent)];
        parent.AttachChild(node);
        nodes.push_back(node);
    }
    NiRefPtr<NiMultiTargetTransformController> controller = new NiMultiTargetTransformController;
    controller->AllocateInterpolators(static_cast<uint32_t>(skeleton.size()));
    std::vector<NiAVObject*> bones;
    for (const NiNodePtr& node : nodes)
    {
        controller->AddTarget(node);
        // These plain pointers outlive the local node list because the scene tree holds the nodes;
        // they are good while the root lives.
        bones.push_back(node);
    }
    root.PrependController(controller);
    return bones;
}

// Multiplies yaw, pitch and roll in that order. Quaternion products do not commute, so another
// order gives another pose as soon as two of the angles are not zero.
NiRotQuat Turn(float pitch, float yaw, float roll)
{
    NiRotQuat q;
    NiRotQuat about;
    q.FromAngleAxis(yaw, NiPoint3(0.0f, 0.0f, 1.0f));
    about.FromAngleAxis(pitch, NiPoint3(0.0f, 1.0f, 0.0f));
    q = q * about;
    about.FromAngleAxis(roll, NiPoint3(1.0f, 0.0f, 0.0f));
    return q * about;
}

// Parses the bytes again and accepts them when the root is a sequence with the expected name.
bool SequenceReadsBack(const std::string& bytes, const char* name)
{
    const NiObjectPtr object = ReadBackRoot(bytes);
    const auto* sequence = NiDynamicCast<NiControllerSequence>(object.Get());
    return sequence && sequence->GetName() && std::string(name) == sequence->GetName();
}

} // namespace

NiNodePtr BuildSkinnedModel(const std::string& name, const Skeleton& skeleton,
                            const SkinnedBody& body)
{
    NiNodePtr root = new NiNode;
    root->SetName(name.c_str());
    ModelBuilder::AddSurfaceProperties(*root);
    const std::vector<NiAVObject*> bones = AttachSkeleton(skeleton, *root);
    NiRefPtr<NiTriShape> shape = body.shape.BuildShape("hd");
    NiRefPtr<NiSkinData> skinData = MakeSkinData(skeleton, body);
    // The skin data and the bone list are matched by index; both were made by walking the skeleton
    // in order.
    NiSkinInstancePtr skin = new NiSkinInstance(skinData, root, bones);
    NiSkinPartitionPtr partition = new NiSkinPartition;
    if (!partition->MakePartitions(*shape->GetData(), *skinData,
                                   static_cast<uint32_t>(skeleton.size()), 4, true))
    {
        // The smart pointers release everything built so far, so the caller gets null and nothing
        // to clean up.
        return nullptr;
    }
    skin->SetSkinPartition(partition);
    shape->SetSkinInstance(skin);
    root->AttachChild(shape);
    return root;
}

NiRefPtr<NiControllerSequence> BuildActorSequence(const Skeleton& skeleton,
                                                  const AnimationRecipe& recipe)
{
    const float seconds = recipe.animation.seconds;
    // ActorPose starts at zero, so a pose function needs to write just the bones it moves.
    std::array<ActorPose, kKeysPerCycle + 1> poses;
    for (uint32_t k = 0; k <= kKeysPerCycle; ++k)
    {
        // The remainder brings the last key back to phase 0, which closes the loop without a jump:
        // key 3 is sampled at 0.25 and key 12 at 0, not 1.
        recipe.pose(static_cast<float>(k % kKeysPerCycle) / kKeysPerCycle, poses[k]);
    }
    const auto boneCount = static_cast<uint32_t>(skeleton.size());
    NiRefPtr<NiControllerSequence> sequence =
        new NiControllerSequence(recipe.animation.name, boneCount, 1);
    // The pose arrays are indexed by bone here, so a skeleton may have at most kMaxActorBones
    // bones.
    for (size_t b = 0; b < skeleton.size(); ++b)
    {
        auto* turns = new LinearRotationKey[kKeysPerCycle + 1];
        auto* places = new LinearPoint3Key[kKeysPerCycle + 1];
        const NiPoint3 rest = RestTranslation(skeleton, b);
        for (uint32_t k = 0; k <= kKeysPerCycle; ++k)
        {
            // In a cycle of 2 seconds key 3 falls at 0.5 and key 12 at 2, the end time set on the
            // sequence below.
            const float time = seconds * static_cast<float>(k) / kKeysPerCycle;
            const ActorPose& pose = poses[k];
            turns[k].m_fTime = time;
            turns[k].m_kValue = Turn(pose.pitch[b], pose.yaw[b], pose.roll[b]);
            places[k].m_fTime = time;
            // The root alone sinks and its children follow through the node tree; a drop of 0.05 m
            // lowers it 5 units.
            places[k].m_kValue =
                b == 0 ? rest - NiPoint3(0.0f, 0.0f, WorldLength(pose.drop)) : rest;
        }
        NiRefPtr<NiTransformData> data = new NiTransformData;
        data->GetRotations().ReplaceKeys(turns, kKeysPerCycle + 1, KEY_LINEAR);
        data->GetPositions().ReplaceKeys(places, kKeysPerCycle + 1, KEY_LINEAR);
        NiRefPtr<NiTransformController> controller = new NiTransformController;
        controller->SetInterpolator(new NiTransformInterpolator(data), 0);
        // The sequence knows its target by this name, which must equal the node name given in
        // AttachSkeleton.
        sequence->AddController(skeleton[b].name, controller);
    }
    sequence->SetKeyTimes(0.0f, seconds);
    sequence->SetCycleType(NiControllerSequence::LOOP);
    return sequence;
}

// Copies the name pointers and not their text, so the strings must outlive the result.
std::vector<ActorAnimation> AnimationsOf(const std::vector<AnimationRecipe>& recipes)
{
    std::vector<ActorAnimation> animations;
    animations.reserve(recipes.size());
    for (const AnimationRecipe& recipe : recipes)
    {
        animations.push_back(recipe.animation);
    }
    return animations;
}

// Writes one animation line per recipe, followed by its transitions to the recipes with another
// code. Three recipes with distinct codes give three animation lines and six transitions.
std::string ActorKfmText(const std::string& name, const std::vector<AnimationRecipe>& recipes,
                         const std::string& filePrefix)
{
    std::string text = ";Radavado KFM File Version 1.0\nMODEL#" + name + ".nif#" + name + "\n";
    for (const AnimationRecipe& from : recipes)
    {
        const std::string code = std::to_string(from.animation.code);
        // WriteActorAnimations composes the same file name, so both calls need the same prefix.
        text += "ANIMATION#EVENTCODE " + code + "#" + from.animation.name + "#" + filePrefix +
                from.animation.name + ".kf#INDEX 0\n";
        for (const AnimationRecipe& to : recipes)
        {
            if (to.animation.code != from.animation.code)
            {
                text += "\tTRANSITION#EVENTCODE " + std::to_string(to.animation.code) +
                        "#TYPE BLEND#DURATION 0.2#INTERMEDIATEANIMS 0#TEXTKEYPAIRS 0\n";
            }
        }
    }
    return text + "END_KFM_FILE\n";
}

cursorwriter::Image FlatNormalImage(uint32_t width, uint32_t height)
{
    cursorwriter::Image image;
    image.width = width;
    image.height = height;
    // Widening the width first makes the product a size_t, not a 32-bit number.
    image.pixels.assign(size_t{width} * height, 0xFF8080FFu);
    return image;
}

std::string TgaText(const cursorwriter::Image& image)
{
    const cursorwriter::Bytes bytes = cursorwriter::TgaBytes(image);
    // Built from a range, so zero bytes inside the picture do not cut the text short.
    return std::string(bytes.begin(), bytes.end());
}

bool ReportWritten(bool ok, const std::filesystem::path& path)
{
    if (!ok)
    {
        std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
    }
    return ok;
}

bool WriteActorAnimations(const std::filesystem::path& folder, const Skeleton& skeleton,
                          const std::vector<AnimationRecipe>& recipes,
                          const std::string& filePrefix, const FileWriter& write)
{
    bool ok = true;
    for (const AnimationRecipe& recipe : recipes)
    {
        const std::string bytes = NifBytes(BuildActorSequence(skeleton, recipe));
        const std::filesystem::path path = folder / (filePrefix + recipe.animation.name + ".kf");
        // The read-back comes first, so bytes that fail it are not written. The earlier result
        // stands last in the chain: after one failure the remaining files are still tried and
        // reported.
        ok = ReportWritten(SequenceReadsBack(bytes, recipe.animation.name) && write(path, bytes),
                           path) &&
             ok;
    }
    return ok;
}

} // namespace gameassets
