#pragma once
// Free functions that walk an engine tree and apply one operation to the
// objects of one kind: textures and shaders on geometry, renderer buffers,
// geometry by level of detail, hiding by name, controller cycle types,
// material colours and extra data. Every walk accepts a null tree, reads a
// node's slot count once and skips empty slots. Particle geometry counts as
// a particle system. Three stand-alone helpers live here as well: the
// sphere test against a camera's side planes, the blur kernel of the
// post-processing and a fast vector normalisation.

#include "core/Strings.h"
#include "engine/main/math/NiColor.h"
#include "engine/main/math/NiPlaneEq.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiSphereBound.h"
#include "engine/main/object/NiRefPtr.h"

#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

class GraphicDataEntry;
class NiAVObject;
class NiExtraData;
class NiGeometry;
class NiObject;
class NiRenderer;
class NiShader;
class NiTexture;

// Shader-map slots with fixed roles for the program's shaders.
enum ShaderMapSlot : uint32_t
{
    SHADERMAP_NORMAL = 0,
    SHADERMAP_HEIGHT_OR_FUR = 1,
    SHADERMAP_DEFAULT_A = 2,
    SHADERMAP_DEFAULT_B = 3,
    SHADERMAP_DYNAMIC = 4,
    SHADERMAP_CORE_FUR = 5,
    SHADERMAP_GROUND = 6,
    SHADERMAP_CAUSTICS = 7
};

bool IsParticleSystem(const NiObject* object);

// Base map (asShaderMap false) or a new shader map in the given slot of every
// texturing property; particle systems, billboard subtrees and subtrees whose
// root name begins with "particle_" keep theirs. A shader map carries the
// map id (0 unless a texture override asks for another).
void SetTreeTexture(NiAVObject* tree, NiTexture* texture, bool asShaderMap, uint32_t texCoordSet,
                    uint32_t shaderMapIndex, uint32_t mapId = 0);

// The texture resource (cast, name) with exactly one new load reference of
// the registry, which the caller gives back with
// GraphicData::ReleaseResource(cast, name, true); null (and no reference)
// when there is no such texture.
NiRefPtr<NiTexture> GetGraphicDataTexture(std::u16string_view cast, std::u16string_view name,
                                          GraphicDataEntry** entry = nullptr);

void SetTreeShader(NiAVObject* tree, NiShader* shader, bool skipParticles);
// The shader of the number on every shown geometry.
void SetTreeEShader(NiAVObject* tree, int32_t shaderNumber);
// Every geometry of the tree whose own hidden flag is clear.
void CollectShownGeometry(NiAVObject* tree, std::vector<NiGeometry*>& geometry);

// True when every precache succeeded; all geometry is visited regardless.
bool PrepareTreeForRenderer(NiAVObject* tree, bool deformed);
bool ReleaseTreeRendererData(NiAVObject* tree);
void RenderTreeImmediate(NiRenderer* renderer, NiAVObject* tree, NiShader* shader = nullptr);
void RenderGeometryWithShader(NiGeometry* geometry, NiRenderer* renderer,
                              NiShader* shader = nullptr);

using GeometryByLevel = std::map<int32_t, std::vector<NiGeometry*>>;
// Geometry below the n-th child of a level-of-detail node is level n;
// negative levels file under 0.
void CollectTreeGeometryByLevel(NiAVObject* tree, GeometryByLevel& levels, bool skipParticles,
                                int32_t level);
void GrowBoxByTreeVertices(NiAVObject* tree, NiPoint3& minimum, NiPoint3& maximum);
bool HasTreeDataHighFlags(NiAVObject* tree);
void HideTreeNodeByName(NiAVObject* tree, const char* name);
void SetTreeCycleType(NiAVObject* tree, uint32_t cycleType);
// which: 0 ambient, 1 diffuse, 2 specular, 3 emissive.
void SetTreeMaterialColor(NiAVObject* tree, const NiColor& color, uint32_t which);
void AddTreeExtraData(NiAVObject* tree, NiExtraData* extra);
void RemoveTreeExtraData(NiAVObject* tree, const char* name);

// False when the sphere lies wholly outside one of the four side planes
// (planes 2 to 5 of a camera's six).
bool SphereInsideSidePlanes(const NiSphereBound& sphere, const NiPlaneEq (&planes)[6]);

constexpr uint32_t GaussianKernelTaps = 13;
extern std::array<float, GaussianKernelTaps> GaussianKernelWeights;
// Offsets of the 13 taps for the blur texture size (128 when the graphics
// core is not there); the weights go to GaussianKernelWeights.
bool BuildGaussianKernel(std::array<float, GaussianKernelTaps>& offsets);
// The same kernel for a given size: tap k of -6 to 6 at k / size, weighted
// exp(-k^2 / 8) / sqrt(8 pi), not normalised; a size of 0 puts every tap at 0.
void ComputeGaussianKernel(uint32_t size, std::array<float, GaussianKernelTaps>& offsets,
                           std::array<float, GaussianKernelTaps>& weights);

// Normalises through a 256-entry square-root table (seven mantissa bits).
void FastUnitize(NiPoint3& vector);
