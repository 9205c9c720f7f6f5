#pragma once
// A texture made from an image file or from in-memory pixel data.

#include "engine/main/texture/NiTexture.h"

#include <cstdint>
#include <memory>

class NiSourceTexture : public NiTexture
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    // Null when the renderer refuses to make its data for the texture.
    static NiRefPtr<NiSourceTexture> Create(const char* fileName,
                                            const FormatPreferences& prefs = ms_kDefaultPrefs,
                                            bool loadDirectly = false);
    static NiRefPtr<NiSourceTexture> Create(NiPixelData* pixels,
                                            const FormatPreferences& prefs = ms_kDefaultPrefs);

    NiSourceTexture();
    ~NiSourceTexture() override;

    uint32_t GetWidth() const override;
    uint32_t GetHeight() const override;
    virtual void LoadImageFromFile();
    virtual void DropPixelData();
    virtual bool MakeRendererData();

    const char* GetFileName() const { return m_pcFileName.get(); }
    const char* GetPlatformFileName() const { return m_pcPlatformFileName.get(); }
    NiPixelData* GetSourcePixelData() const { return m_spSrcPixelData; }
    bool GetStatic() const { return m_bStatic; }
    void SetStatic(bool value) { m_bStatic = value; }
    bool GetLoadDirectly() const { return m_bLoadDirectly; }

    void LoadBinary(NiSceneStream& stream) override;
    void LinkObjects(NiSceneStream& stream) override;
    void AfterLinkObjects(NiSceneStream& stream) override;
    bool RegisterForStream(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;

    static bool GetPreload() { return ms_bPreload; }
    static void SetPreload(bool value) { ms_bPreload = value; }
    static bool GetDestroyAfterUpload() { return ms_bDestroyAfterUpload; }
    static void SetDestroyAfterUpload(bool value) { ms_bDestroyAfterUpload = value; }
    static bool GetUseMipmapping() { return ms_bUseMipmapping; }
    static void SetUseMipmapping(bool value) { ms_bUseMipmapping = value; }

    // The live source texture whose platform file name is this one (ignoring
    // case), other than the requester; for the shared-texture table.
    static NiObject* FindByFileName(const char* name, const NiObject* requester);

protected:
    void SetFileName(const char* name);
    void SetPlatformFileName(const char* name);
    // Reads the preferences and the static flag that close the block.
    void LoadPreferences(NiSceneStream& stream);
    // The first search-path candidate the file-access test finds readable.
    static bool FindReadableCandidate(NiSceneStream& stream, const char* name, std::string& found);

    std::unique_ptr<char[]> m_pcFileName;
    std::unique_ptr<char[]> m_pcPlatformFileName;
    NiPixelDataPtr m_spSrcPixelData;
    bool m_bStatic = true;
    bool m_bLoadDirectly = false;

private:
    static bool ms_bPreload;
    static bool ms_bDestroyAfterUpload;
    static bool ms_bUseMipmapping;
};

using NiSourceTexturePtr = NiRefPtr<NiSourceTexture>;
