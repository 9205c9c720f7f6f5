#pragma once
// The resource-manager query of the GL device: Issue takes a snapshot of the
// context's live resources per type, which GetData then answers at once.

#include "platform/d3d9/D3D9.h"

#include <memory>

class GLContext;

class GLQuery9 : public IDirect3DQuery9
{
public:
    explicit GLQuery9(std::shared_ptr<GLContext> context);

    D3DQUERYTYPE GetType() override { return D3DQUERYTYPE_RESOURCEMANAGER; }
    DWORD GetDataSize() override { return sizeof(D3DDEVINFO_RESOURCEMANAGER); }
    HRESULT Issue(DWORD flags) override;
    // S_FALSE before the first Issue.
    HRESULT GetData(void* data, DWORD size, DWORD flags) override;

private:
    ~GLQuery9() override = default;

    std::shared_ptr<GLContext> m_spContext;
    D3DDEVINFO_RESOURCEMANAGER m_kAnswer;
    bool m_bIssued = false;
};
