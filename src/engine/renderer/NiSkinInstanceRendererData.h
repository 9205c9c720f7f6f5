#pragma once
// The bone matrices a renderer keeps for one skin instance: each bone's
// skin-to-world matrix in the layout the drawing shader asks for, computed at
// most once per frame.

#include "platform/d3d9/D3D9Types.h"

#include <cstdint>
#include <memory>

class NiSkinInstance;
class NiXform;

class NiSkinInstanceRendererData
{
public:
    enum MatrixKind : uint32_t
    {
        // Three rows of rotation x scale, each followed by a translation.
        MATRIX_4X3 = 3,
        MATRIX_4X4 = 4
    };

    // Computes the matrices unless they were computed for this frame with the
    // same layout. False when the skin lacks data, a root parent or a bone,
    // or the kind is unknown; the matrices are then left as they were.
    // Transposed 4x4 matrices carry the translation in the last column, plain
    // ones in the last row (Direct3D's world-matrix layout). With
    // separateWorld the skin-to-world transform stays out of the bone
    // matrices and is kept as the world matrix.
    bool Calculate(const NiSkinInstance& skin, const NiXform& world, bool transposed, uint32_t kind,
                   bool separateWorld, uint32_t frame);

    uint32_t GetMatrixCount() const { return m_uiBoneCount; }
    uint32_t GetKind() const { return m_uiKind; }
    // kind x 4 floats, row after row.
    const float* GetMatrix(uint32_t bone) const;
    // The skin-to-world matrix of a separate-world computation; null otherwise.
    const D3DMATRIX* GetWorldMatrix() const { return m_pkWorld.get(); }
    // Whether the last computation met a scale outside 0.99 to 1.01, so that
    // normals need renormalising.
    bool NeedsRenormalizing() const { return m_bRenormalize; }
    // Frees the matrices; the next computation allocates again.
    void Free();

private:
    uint32_t m_uiFrame = UINT32_MAX;
    uint32_t m_uiAllocated = 0;
    uint32_t m_uiBoneCount = 0;
    uint32_t m_uiKind = MATRIX_4X4;
    bool m_bTransposed = false;
    bool m_bSeparateWorld = false;
    bool m_bRenormalize = false;
    std::unique_ptr<float[]> m_pfMatrices;
    std::unique_ptr<D3DMATRIX> m_pkWorld;
};
