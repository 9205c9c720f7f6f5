#pragma once
// Finds what lies under a screen pixel: the candidates are drawn, each in a
// colour of its own, into a 32 x 32 render target around the pixel, and the
// centre pixel is read back. Colours encode ids 4, 8, 12, ... in their red,
// green and blue bytes. While the device is lost the picker is suspended:
// picks do nothing and colours are handed out without being filed.

#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiViewFrustum.h"
#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"
#include "platform/d3d9/D3D9Types.h"

#include <cstdint>
#include <unordered_map>

class IDirect3DDevice9;
class IDirect3DTexture9;
class NiCamera;
class NiDX9Renderer;
class NiRenderedTexture;

class ColorPicker : public NiRefObject
{
public:
    // The edge of the pick window in back-buffer pixels.
    static constexpr uint32_t kWindow = 32;

    explicit ColorPicker(NiDX9Renderer* renderer);
    ~ColorPicker() override;

    // Makes the pick target current and opens a frame drawn through a window
    // of kWindow pixels centred on (x, y) of the back buffer; forgets earlier
    // ids. False without a camera, while suspended or while the device is lost.
    bool BeginPick(NiCamera* camera, int32_t x, int32_t y);
    // The colour of the next candidate, filed under its id unless suspended.
    NiColorA NextPickColor(void* object);
    // Closes the frame, reads the centre pixel back and answers the candidate
    // drawn there, or null; gives the camera its frustum back.
    void* EndPick();

    // Device loss: the target's device texture is dropped until the reset
    // fetches it again.
    void OnDeviceLost();
    void OnDeviceReset();
    bool IsSuspended() const { return m_bSuspended; }

private:
    bool CreateTargets();
    void ReleaseTextures();
    void RestoreCamera();

    NiRefPtr<NiDX9Renderer> m_spRenderer;
    IDirect3DDevice9* m_pkDevice = nullptr;
    uint32_t m_uiWidth = 0;
    uint32_t m_uiHeight = 0;
    NiRefPtr<NiCamera> m_spCamera;
    NiViewFrustum m_kSavedFrustum;
    D3DFORMAT m_eTargetFormat = D3DFMT_UNKNOWN;
    IDirect3DTexture9* m_pkTargetTexture = nullptr;
    IDirect3DTexture9* m_pkReadBackTexture = nullptr;
    NiRefPtr<NiRenderedTexture> m_spPickTarget;
    uint32_t m_uiNextId = 4;
    std::unordered_map<uint32_t, void*> m_kIdMap;
    bool m_bSuspended = false;
};

using ColorPickerPtr = NiRefPtr<ColorPicker>;
