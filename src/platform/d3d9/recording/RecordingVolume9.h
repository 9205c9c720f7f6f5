#pragma once
// One level of a recording volume texture, backed by memory: slices of rows.

#include "platform/d3d9/recording/RecordingImageMemory.h"

class RecordingVolume9 : public IDirect3DVolume9
{
public:
    // The creator gives the volume its label in the call list.
    RecordingVolume9(std::shared_ptr<D3D9CallLog> log, const D3DVOLUME_DESC& desc);

    HRESULT GetDesc(D3DVOLUME_DESC* desc) override;
    HRESULT LockBox(D3DLOCKED_BOX* locked, const D3DBOX* box, DWORD flags) override;
    HRESULT UnlockBox() override;

    std::vector<BYTE>& GetBytes() { return m_kMemory.GetBytes(); }

private:
    ~RecordingVolume9() override = default;

    D3DVOLUME_DESC m_kDesc;
    UINT m_uiRowPitch;
    UINT m_uiSlicePitch;
    RecordingImageMemory m_kMemory;
};
