/*
 * Resolves a vertex constant's name to a numeric mapping and register count, then produces its
 * value for a draw by decoding that number. Matrices come from the renderer's current transforms
 * or the skin's root parent, texture transforms from the drawn object, and time and material from
 * the base class. These fit a 16-float buffer, whereas bone matrices go straight to the program as
 * an array. Set-up and computation must agree on the id ranges.
 */
#include "engine/shaders/NiD3DVertexShaderConstantMap.h"

#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/NiSkinInstanceRendererData.h"
#include "engine/renderer/programs/NiD3DProgramBase.h"
#include "engine/renderer/shaderdesc/NiD3DPredefinedConstants.h"
#include "engine/renderer/shaderdesc/NiD3DPredefinedMatrices.h"
#include "engine/shaders/NiD3DPredefinedValues.h"

#include <vector>

namespace {

// The arithmetic in ComputeDefinedValue depends on these ranges: 24 matrix ids are 6 matrices by 4
// variants, 8 skin ids are 2 by 4, and 32 texture ids are 8 maps by 4.
enum VertexMapping : uint32_t
{
    VERTEX_FIRST_MATRIX = 1,
    VERTEX_LAST_MATRIX = 24,
    VERTEX_FIRST_SKIN_MATRIX = 25,
    VERTEX_LAST_SKIN_MATRIX = 32,
    VERTEX_BONE_MATRIX3 = 33,
    VERTEX_BONE_MATRIX4 = 34,
    VERTEX_SKIN_BONE_MATRIX3 = 35,
    VERTEX_SKIN_BONE_MATRIX4 = 36,
    VERTEX_FIRST_TEXTURE_TRANSFORM = 37,
    VERTEX_LAST_TEXTURE_TRANSFORM = 68,
    VERTEX_FIRST_MATERIAL = 73,
    VERTEX_TAYLOR_SIN = 80,
    VERTEX_TAYLOR_COS = 81,
    VERTEX_FIRST_TIME = 82
};

bool VertexMappingIn(uint32_t id, uint32_t first, uint32_t last)
{
    return id >= first && id <= last;
}

} // namespace

NiD3DVertexShaderConstantMap::NiD3DVertexShaderConstantMap(NiDX9Renderer* renderer)
    : NiD3DDefinedConstantMap(renderer, {VERTEX_TAYLOR_SIN, VERTEX_TAYLOR_COS, VERTEX_FIRST_TIME,
                                         VERTEX_FIRST_MATERIAL})
{
}

uint32_t NiD3DVertexShaderConstantMap::SetupPredefinedEntry(Entry& entry)
{
    uint32_t id = 0;
    uint32_t registers = 4;
    if (!NiD3DPredefinedConstants::LookUpVertexName(entry.GetKey(), id, registers) || id == 0)
        return ERROR_INVALID_MAPPING;
    entry.m_uiMapping = id;
    entry.SetValueType(NiD3DPredefinedConstants::GetVertexValueType(id, registers));
    // For bone mappings the upper 16 bits of m_uiExtra are the bone count; for texture transforms
    // ComputeDefinedValue reads the same bits as the decal or shader map number. Twenty bones take
    // 60 registers at three per bone and 80 at four.
    const uint32_t bones = entry.m_uiExtra >> 16;
    if (VertexMappingIn(id, VERTEX_FIRST_MATRIX, VERTEX_LAST_MATRIX) ||
        VertexMappingIn(id, VERTEX_FIRST_TEXTURE_TRANSFORM, VERTEX_LAST_TEXTURE_TRANSFORM))
        entry.m_uiRegisterCount = registers;
    else if (VertexMappingIn(id, VERTEX_FIRST_SKIN_MATRIX, VERTEX_LAST_SKIN_MATRIX))
        entry.m_uiRegisterCount = 4;
    else if (id == VERTEX_BONE_MATRIX3 || id == VERTEX_SKIN_BONE_MATRIX3)
        entry.m_uiRegisterCount = 3 * bones;
    else if (id == VERTEX_BONE_MATRIX4 || id == VERTEX_SKIN_BONE_MATRIX4)
        entry.m_uiRegisterCount = 4 * bones;
    SetupTaylorEntry(entry);
    return SUCCESS;
}

uint32_t NiD3DVertexShaderConstantMap::ComputeDefinedValue(const Entry& entry,
                                                           const NiD3DDrawContext& context,
                                                           float (&out)[16], bool& hasValue) const
{
    const uint32_t id = entry.m_uiMapping;
    NiDX9Renderer* renderer = GetRenderer();
    if (VertexMappingIn(id, VERTEX_FIRST_MATRIX, VERTEX_LAST_MATRIX) ||
        VertexMappingIn(id, VERTEX_FIRST_SKIN_MATRIX, VERTEX_LAST_SKIN_MATRIX))
    {
        // Without a renderer there are no transforms to combine, which is an error; a missing skin
        // root below succeeds with no value instead.
        if (!renderer)
            return ERROR_NOT_FOUND;
        const D3DXMATRIX view = renderer->GetViewMatrix();
        const D3DXMATRIX projection = renderer->GetProjectionMatrix();
        D3DXMATRIX world = renderer->GetWorldMatrix();
        using Matrices = NiD3DPredefinedMatrices;
        Matrices::Group group = Matrices::PROJECTION;
        uint32_t variant = 0;
        if (id <= VERTEX_LAST_MATRIX)
        {
            // Plain and inverse pairs of six matrices, then the same
            // transposed.
            const uint32_t base = (id - VERTEX_FIRST_MATRIX) % 12;
            // Id 16 gives base 3, hence group 1 and variant 1 + 2 = 3, the inverse transpose. The
            // cast needs the Group enumerators in the order of the ids.
            group = static_cast<Matrices::Group>(base / 2);
            variant = base % 2 + ((id - VERTEX_FIRST_MATRIX) >= 12 ? 2 : 0);
        }
        else
        {
            const NiAVObject* root = context.m_pkSkin ? context.m_pkSkin->GetRootParent() : nullptr;
            if (!root)
                return SUCCESS;
            // Skin mappings replace the renderer's world matrix with that of the skin's root
            // parent; view and projection stay.
            world = NiD3DPredefinedMatrices::World(root->GetWorldTransform());
            // Id 30 is 5 past the first, so it means WORLD_VIEW_PROJECTION with variant 1, the
            // inverse.
            group = id < VERTEX_FIRST_SKIN_MATRIX + 4 ? Matrices::WORLD_VIEW
                                                      : Matrices::WORLD_VIEW_PROJECTION;
            // Plain, inverse, transpose, inverse transpose.
            variant = (id - VERTEX_FIRST_SKIN_MATRIX) % 4;
        }
        NiD3DPredefinedValues::StoreMatrix(Matrices::Combined(group, world, view, projection),
                                           variant, out);
        hasValue = true;
        return SUCCESS;
    }
    if (VertexMappingIn(id, VERTEX_FIRST_TEXTURE_TRANSFORM, VERTEX_LAST_TEXTURE_TRANSFORM))
    {
        // Id 62 is 25 past the first, so it means map 6, a decal, with variant 1, the inverse.
        const uint32_t map = (id - VERTEX_FIRST_TEXTURE_TRANSFORM) / 4;
        NiD3DPredefinedValues::StoreMatrix(
            NiD3DPredefinedValues::GetTextureTransform(map, entry.m_uiExtra >> 16, context),
            (id - VERTEX_FIRST_TEXTURE_TRANSFORM) % 4, out);
        hasValue = true;
        return SUCCESS;
    }
    // Lights, eye, bones and the Taylor coefficients have no value here.
    return ComputeTimeOrMaterial(id, context, out, hasValue);
}

uint32_t NiD3DVertexShaderConstantMap::SetBoneMatrices(const Entry& entry,
                                                       const NiD3DDrawContext& context)
{
    const NiSkinInstanceRendererData* bones =
        context.m_pkSkin ? context.m_pkSkin->GetRendererData() : nullptr;
    // A draw without skin data, a partition or a program sets nothing and still counts as success.
    if (!bones || !context.m_pkPartition || !GetProgram())
        return SUCCESS;
    const NiSkinPartition::PartitionRecord& partition = *context.m_pkPartition;
    const std::vector<uint32_t> indices(partition.m_pusBones.begin(), partition.m_pusBones.end());
    // The smaller count keeps the program from being told of more indices than the list holds.
    const uint32_t count = std::min<uint32_t>(partition.m_usBones, indices.size());
    // Bytes of the whole matrix array, not just of this partition's bones: 50 matrices of kind 3,
    // three registers each, give 50 * 3 * 16 = 2400.
    const uint32_t size = bones->GetMatrixCount() * bones->GetKind() * 4 * sizeof(float);
    return GetProgram()->SetShaderConstantArray(entry, bones->GetMatrix(0), size, count,
                                                bones->GetKind(), indices.data())
               ? SUCCESS
               : ERROR_PROGRAM_REFUSED;
}

uint32_t NiD3DVertexShaderConstantMap::SetDefinedConstant(Entry& entry,
                                                          const NiD3DDrawContext& context)
{
    const uint32_t id = entry.m_uiMapping;
    // Ids 33 to 36 are contiguous, so one range test catches the four bone mappings before the
    // base class sees them.
    if (VertexMappingIn(id, VERTEX_BONE_MATRIX3, VERTEX_SKIN_BONE_MATRIX4))
        return SetBoneMatrices(entry, context);
    return NiD3DDefinedConstantMap::SetDefinedConstant(entry, context);
}
