#pragma once
// The skinned actors of the generated data tree, people and animals alike: a
// skeleton of a few bones, one shape of boxes skinned to it (each box follows
// one bone), looping animations that turn the bones, and the KFM text that
// names the model and every animation with a cross-fade to each other one.

#include "CursorWriter.h"
#include "ModelBuilder.h"

#include "engine/animation/NiControllerSequence.h"
#include "engine/main/scene/NiNode.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace gameassets {

using FileWriter = std::function<bool(const std::filesystem::path&, const std::string&)>;

// One animation of an actor: its animation code, its name and the seconds of
// one cycle.
struct ActorAnimation
{
    int32_t code;
    const char* name;
    float seconds;
};

// A bone: its name, its parent (none for the first bone, the root of the
// skeleton) and its pivot in the model's rest pose, in metres.
struct ActorBone
{
    const char* name;
    int32_t parent;
    NiPoint3 pivot;
};

using Skeleton = std::vector<ActorBone>;

// The most bones a skeleton of these actors has.
constexpr size_t kMaxActorBones = 8;

// The turns of the bones at one moment, by bone index: pitch about y, yaw
// about z and roll about x; and how far the root bone sinks, in metres.
struct ActorPose
{
    std::array<float, kMaxActorBones> pitch{};
    std::array<float, kMaxActorBones> yaw{};
    std::array<float, kMaxActorBones> roll{};
    float drop = 0.0f;
};

using PoseAt = void (*)(float phase, ActorPose& pose);

// One animation: its code, name and cycle, and the pose at each phase of the
// cycle (0 to 1).
struct AnimationRecipe
{
    ActorAnimation animation;
    PoseAt pose;
};

// The shape of one actor: its boxes with the bone each follows, in the order
// they were added to the builder.
struct SkinnedBody
{
    ModelBuilder shape;
    std::vector<uint32_t> boneOfBox;
    std::vector<uint16_t> firstVertexOfBox;

    // Adds a box that follows the bone; the box is added by the call.
    template <typename AddBox> void Add(uint32_t bone, AddBox&& add)
    {
        firstVertexOfBox.push_back(shape.VertexCount());
        boneOfBox.push_back(bone);
        add(shape);
    }
};

// The model: a root node named after the actor over the skeleton and the
// skinned shape "hd"; null when the shape cannot be partitioned.
NiNodePtr BuildSkinnedModel(const std::string& name, const Skeleton& skeleton,
                            const SkinnedBody& body);

// One looping sequence that turns every bone by the recipe's poses and sinks
// the root bone.
NiRefPtr<NiControllerSequence> BuildActorSequence(const Skeleton& skeleton,
                                                  const AnimationRecipe& recipe);

// The animations the recipes make, in their order.
std::vector<ActorAnimation> AnimationsOf(const std::vector<AnimationRecipe>& recipes);

// The text of the actor's KFM file; each animation's file is named after it,
// behind the prefix.
std::string ActorKfmText(const std::string& name, const std::vector<AnimationRecipe>& recipes,
                         const std::string& filePrefix = "");

// A flat normal map of the size: every normal straight out.
cursorwriter::Image FlatNormalImage(uint32_t width, uint32_t height);

// The bytes of a TGA file of the picture.
std::string TgaText(const cursorwriter::Image& image);

// Reports a file that could not be written; the answer is ok.
bool ReportWritten(bool ok, const std::filesystem::path& path);

// The KF files of the skeleton's animations in the folder, each named after
// its animation behind the prefix.
bool WriteActorAnimations(const std::filesystem::path& folder, const Skeleton& skeleton,
                          const std::vector<AnimationRecipe>& recipes,
                          const std::string& filePrefix, const FileWriter& write);

} // namespace gameassets
