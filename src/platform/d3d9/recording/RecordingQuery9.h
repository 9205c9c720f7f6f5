#pragma once
// A resource-manager query of the recording device. Issue and GetData are
// recorded; GetData answers the figures the test gave the device, so a call
// scripted to return S_FALSE plays a query that is not ready yet.

#include "platform/d3d9/D3D9CallLog.h"

#include <memory>

class RecordingQuery9 : public IDirect3DQuery9
{
public:
    RecordingQuery9(std::shared_ptr<D3D9CallLog> log,
                    std::shared_ptr<const D3DDEVINFO_RESOURCEMANAGER> answer);

    D3DQUERYTYPE GetType() override { return D3DQUERYTYPE_RESOURCEMANAGER; }
    DWORD GetDataSize() override { return sizeof(D3DDEVINFO_RESOURCEMANAGER); }
    HRESULT Issue(DWORD flags) override;
    HRESULT GetData(void* data, DWORD size, DWORD flags) override;

private:
    ~RecordingQuery9() override;

    std::shared_ptr<D3D9CallLog> m_spLog;
    std::shared_ptr<const D3DDEVINFO_RESOURCEMANAGER> m_spAnswer;
};
