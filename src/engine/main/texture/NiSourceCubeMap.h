/*
 * Extends the source texture with a file name, a platform file name and pixel data for each of six
 * faces, plus a current face that the image methods work on. The per-face accessors take their own
 * index and leave the current face alone.
 */
#pragma once
// A source texture of six faces, each with its own file and pixel data.

#include "engine/main/texture/NiSourceTexture.h"

#include <cstdint>
#include <memory>

class NiSourceCubeMap : public NiSourceTexture
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    static constexpr uint32_t FaceCount = 6;

    NiSourceCubeMap() = default;

    int32_t GetCurrentFace() const { return m_iCurrentFace; }
    void SetCurrentFace(int32_t face) { m_iCurrentFace = face; }
    const char* GetFaceFileName(uint32_t face) const
    {
        // The index wraps instead of failing, so face 7 gives the name of face 1.
        return m_apcFileName[face % FaceCount].get();
    }
    const char* GetFacePlatformFileName(uint32_t face) const
    {
        return m_apcPlatformFileName[face % FaceCount].get();
    }
    NiPixelData* GetFacePixelData(uint32_t face) const { return m_aspPixelData[face % FaceCount]; }
    void SetFacePixelData(uint32_t face, NiPixelData* data)
    {
        m_aspPixelData[face % FaceCount] = data;
    }

    void LoadImageFromFile() override;
    void DropPixelData() override;
    bool MakeRendererData() override;

    void LoadBinary(NiSceneStream& stream) override;
    void LinkObjects(NiSceneStream& stream) override;
    bool RegisterForStream(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;

private:
    // SetCurrentFace stores any number, so methods that index by the current face must ask this
    // first; -1 and 6 are both refused.
    bool HasValidFace() const { return m_iCurrentFace >= 0 && m_iCurrentFace < int32_t(FaceCount); }

    int32_t m_iCurrentFace = 0;
    std::unique_ptr<char[]> m_apcFileName[FaceCount];
    std::unique_ptr<char[]> m_apcPlatformFileName[FaceCount];
    NiPixelDataPtr m_aspPixelData[FaceCount];
};

using NiSourceCubeMapPtr = NiRefPtr<NiSourceCubeMap>;
