#pragma once
// The storage of a vertex or index buffer: a memory copy that Lock hands
// out and a GL buffer that Unlock brings up to date with the locked range.

#include "platform/d3d9/D3D9Types.h"
#include "platform/d3d9/gl/GLContext.h"
#include "platform/d3d9/gl/GLLock.h"

#include <vector>

class GLBufferObject
{
public:
    GLBufferObject(std::shared_ptr<GLContext> context, UINT length, bool defaultPool,
                   D3DRESOURCETYPE type);
    ~GLBufferObject();
    GLBufferObject(const GLBufferObject&) = delete;
    GLBufferObject& operator=(const GLBufferObject&) = delete;

    HRESULT Lock(UINT offset, UINT size, void** data, DWORD flags);
    HRESULT Unlock();
    unsigned GetName() const { return m_uiName; }
    const std::vector<BYTE>& GetBytes() const { return m_bytes; }

private:
    GLDefaultPoolTicket m_kTicket;
    std::shared_ptr<GLContext> m_spContext;
    std::vector<BYTE> m_bytes;
    unsigned m_uiName = 0;
    GLLock m_kLock;
    UINT m_uiLockOffset = 0;
    UINT m_uiLockSize = 0;
};
