#pragma once
// A cube texture the renderer draws into one face at a time: binding it as
// the render target draws into its current face. It has no NIF block and is
// not in the engine's class table (EngineClassRecords).

#include "engine/main/texture/NiRenderedTexture.h"

#include <cstdint>

class NiRenderedCubeMap : public NiRenderedTexture
{
    NI_DECLARE_CLASS;

public:
    enum FaceID : uint32_t
    {
        FACE_POS_X = 0,
        FACE_NEG_X,
        FACE_POS_Y,
        FACE_NEG_Y,
        FACE_POS_Z,
        FACE_NEG_Z,
        FACE_NUM
    };

    // Null without a renderer, for an edge that is 0 or not a power of two,
    // or when the renderer cannot make the six face targets.
    static NiRefPtr<NiRenderedCubeMap> Create(uint32_t edge, NiTextureRenderer* renderer,
                                              const FormatPreferences& prefs = ms_kDefaultPrefs);

    FaceID GetCurrentCubeFace() const { return m_eFace; }
    // A face past the last is ignored.
    void SetCurrentCubeFace(FaceID face);

private:
    explicit NiRenderedCubeMap(uint32_t edge) : NiRenderedTexture(edge, edge) {}

    FaceID m_eFace = FACE_POS_X;
};

using NiRenderedCubeMapPtr = NiRefPtr<NiRenderedCubeMap>;
