/*
 * Turns a skin's bones into packed matrices and remembers the frame and layout they were made for,
 * so that a repeated request costs one comparison. Calculate checks its input, reallocates when
 * the layout or bone count demands it, then fills one matrix per bone through a shared writer.
 * GetMatrix reads the result, finding a bone by the stored kind.
 */
#include "engine/renderer/NiSkinInstanceRendererData.h"

#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/math/NiXform.h"
#include "engine/main/scene/NiAVObject.h"

#include <algorithm>

namespace {

bool NiDX9ScaleNeedsRenormalizing(float scale)
{
    return scale < 0.99f || scale > 1.01f;
}

// Writes the transform as kind rows of four floats.
void NiDX9WriteBoneMatrix(const NiXform& transform, bool transposed, uint32_t kind, float* out)
{
    const NiRotMatrix& rotation = transform.m_Rotate;
    const float scale = transform.m_fScale;
    const float translation[3] = {transform.m_Translate.x, transform.m_Translate.y,
                                  transform.m_Translate.z};
    // A 4x3 matrix has no room for a translation row, so it takes this layout even when transposed
    // is false. Twelve floats are written; a 4x4 caller supplies the fourth row.
    if (kind == NiSkinInstanceRendererData::MATRIX_4X3 || transposed)
    {
        for (int row = 0; row < 3; ++row)
        {
            for (int column = 0; column < 3; ++column)
            {
                out[row * 4 + column] = rotation.GetEntry(row, column) * scale;
            }
            out[row * 4 + 3] = translation[row];
        }
        return;
    }
    // Row vectors: the rotation's columns, scaled, become the rows.
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            out[row * 4 + column] = rotation.GetEntry(column, row) * scale;
        }
    }
    std::copy(translation, translation + 3, out + 12);
}

} // namespace

bool NiSkinInstanceRendererData::Calculate(const NiSkinInstance& skin, const NiXform& world,
                                           bool transposed, uint32_t kind, bool separateWorld,
                                           uint32_t frame)
{
    // Neither the skin nor world is compared, so a different pose or world within the same frame
    // still gets the stored matrices.
    if (frame == m_uiFrame && kind == m_uiKind && transposed == m_bTransposed &&
        separateWorld == m_bSeparateWorld)
    {
        return true;
    }
    const NiSkinData* data = skin.GetSkinData();
    const NiAVObject* root = skin.GetRootParent();
    const std::vector<NiAVObject*>& bones = skin.GetBones();
    // All checks come before the first member changes, so a failed call keeps the earlier result
    // together with its frame.
    if ((kind != MATRIX_4X3 && kind != MATRIX_4X4) || !data || !root ||
        bones.size() != data->GetBoneCount() ||
        std::any_of(bones.begin(), bones.end(), [](const NiAVObject* bone) { return !bone; }))
    {
        return false;
    }
    const auto count = static_cast<uint32_t>(bones.size());
    // A change of transposed also forces a new array, because the constant fourth row and fourth
    // column lie at different elements.
    const bool relayout =
        count > m_uiAllocated || kind != m_uiKind || transposed != m_bTransposed || !m_pfMatrices;
    m_uiFrame = frame;
    m_bTransposed = transposed;
    m_bSeparateWorld = separateWorld;
    if (relayout)
    {
        // Twenty 4x3 bones take 20 * 3 * 4 = 240 floats. A skin without bones still gets a
        // non-null array, so it does not reallocate on each call.
        m_pfMatrices = std::make_unique<float[]>(size_t{std::max(count, 1u)} * kind * 4);
        m_uiAllocated = count;
        m_uiKind = kind;
        if (kind == MATRIX_4X4)
        {
            // The fourth row or column is (0, 0, 0, 1) and never rewritten.
            for (uint32_t bone = 0; bone < count; ++bone)
            {
                float* matrix = m_pfMatrices.get() + bone * 16;
                for (int i = 0; i < 4; ++i)
                {
                    matrix[transposed ? 12 + i : i * 4 + 3] = i == 3 ? 1.0f : 0.0f;
                }
            }
        }
    }
    m_uiBoneCount = count;

    NiXform inverseRoot;
    root->GetWorldTransform().Invert(inverseRoot);
    // The bones' transforms are in world space, so the root's world transform is undone before
    // world is applied.
    const NiXform skinToWorld = world * (data->GetRootParentToSkin() * inverseRoot);
    m_bRenormalize = NiDX9ScaleNeedsRenormalizing(skinToWorld.m_fScale);
    if (separateWorld)
    {
        if (!m_pkWorld)
        {
            m_pkWorld = std::make_unique<D3DMATRIX>();
        }
        float rows[16] = {};
        rows[15] = 1.0f;
        NiDX9WriteBoneMatrix(skinToWorld, false, MATRIX_4X4, rows);
        std::copy(rows, rows + 16, &m_pkWorld->m[0][0]);
    }
    else
    {
        m_pkWorld.reset();
    }
    for (uint32_t bone = 0; bone < count; ++bone)
    {
        const NiXform boneToSkin =
            bones[bone]->GetWorldTransform() * data->GetBone(bone).m_kSkinToBone;
        m_bRenormalize |= NiDX9ScaleNeedsRenormalizing(boneToSkin.m_fScale);
        NiDX9WriteBoneMatrix(separateWorld ? boneToSkin : skinToWorld * boneToSkin, transposed,
                             kind, m_pfMatrices.get() + size_t{bone} * kind * 4);
    }
    return true;
}

const float* NiSkinInstanceRendererData::GetMatrix(uint32_t bone) const
{
    // Bounded by the current bone count, not the allocation, which may still hold matrices of an
    // earlier, larger set.
    return bone < m_uiBoneCount ? m_pfMatrices.get() + size_t{bone} * m_uiKind * 4 : nullptr;
}

void NiSkinInstanceRendererData::Free()
{
    m_pfMatrices.reset();
    m_pkWorld.reset();
    m_uiAllocated = 0;
    m_uiBoneCount = 0;
    m_uiKind = MATRIX_4X4;
    // No longer matches an ordinary frame number, so the next Calculate does not take its early
    // return.
    m_uiFrame = UINT32_MAX;
}
