#pragma once
// An image used as the source of a blit: a file or pixel data, and the
// renderer's device object. Every live blit source is kept in a list.

#include "engine/main/image/NiPixelData.h"
#include "engine/main/object/NiObject.h"
#include "engine/main/texture/NiTextureDeviceData.h"
#include "engine/system/NiLiveList.h"

#include <cstdint>
#include <memory>

class NiBltSource : public NiObject
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiBltSource();
    explicit NiBltSource(NiPixelData* pixels);
    ~NiBltSource() override;

    virtual uint32_t GetWidth() const;
    virtual uint32_t GetHeight() const;

    const char* GetFileName() const { return m_pcFileName.get(); }
    const char* GetPlatformFileName() const { return m_pcPlatformFileName.get(); }
    NiPixelData* GetSourcePixelData() const { return m_spSrcPixelData; }
    NiTextureDeviceData* GetRendererData() const { return m_pkRendererData.get(); }
    void SetRendererData(std::unique_ptr<NiTextureDeviceData> data)
    {
        m_pkRendererData = std::move(data);
    }

    void LoadBinary(NiSceneStream& stream) override;
    void LinkObjects(NiSceneStream& stream) override;
    bool RegisterForStream(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;

    static NiBltSource* GetListHead();
    NiBltSource* GetListNext() const { return m_pkNext; }

private:
    friend NiLiveList<NiBltSource>;

    std::unique_ptr<char[]> m_pcFileName;
    std::unique_ptr<char[]> m_pcPlatformFileName;
    NiPixelDataPtr m_spSrcPixelData;
    std::unique_ptr<NiTextureDeviceData> m_pkRendererData;
    NiBltSource* m_pkPrev = nullptr;
    NiBltSource* m_pkNext = nullptr;
    // Whether the last load read a link to pixel data.
    bool m_bLinkRead = false;
};

using NiBltSourcePtr = NiRefPtr<NiBltSource>;
