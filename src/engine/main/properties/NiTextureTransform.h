#pragma once
// A texture-coordinate transform: translation, rotation and scale about a
// centre, kept as a 3 x 3 matrix that is recomputed on request.

#include <cstdint>

class NiSceneStream;

class NiTextureTransform
{
public:
    enum TransformMethod : uint32_t
    {
        MAYA_DEPRECATED_TRANSFORM = 0,
        MAX_TRANSFORM = 1
    };

    NiTextureTransform() = default;
    NiTextureTransform(float translateU, float translateV, float rotation, float scaleU,
                       float scaleV, float centerU, float centerV, uint32_t method);

    void UpdateMatrix();

    float m_afTranslate[2] = {0.0f, 0.0f};
    float m_fRotate = 0.0f;
    float m_afScale[2] = {1.0f, 1.0f};
    float m_afCenter[2] = {0.5f, 0.5f};
    bool m_bMatrixDirty = true;
    float m_aafMatrix[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    uint32_t m_uiMethod = MAYA_DEPRECATED_TRANSFORM;

    // Translation, rotation, scale, method and centre.
    bool operator==(const NiTextureTransform& other) const;

    void LoadBinary(NiSceneStream& stream);
    void SaveBinary(NiSceneStream& stream) const;
};
