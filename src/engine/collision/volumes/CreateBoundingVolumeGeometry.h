#pragma once
// Draws a bounding volume as a wireframe in one colour: a node, excluded
// from collision tests, with wireframe, vertex-colour and material
// properties and one triangle mesh per drawn volume.

#include "engine/main/math/NiColor.h"
#include "engine/main/scene/NiNode.h"

#include <optional>

class NiBoundingVolume;

// Null for no volume or a kind without a mesh. A half-space is drawn as a
// quad of the given half-width with a stick along its normal, and only
// when a size is given.
NiNodePtr CreateBoundingVolumeGeometry(const NiBoundingVolume* volume, const NiColor& color,
                                       float scale,
                                       std::optional<float> halfSpaceSize = std::nullopt);
