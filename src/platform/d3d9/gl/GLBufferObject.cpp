/*
 * Keeps a buffer's bytes in memory and mirrors them in a GL buffer. Lock hands out a pointer into
 * the memory copy and notes the range, and Unlock sends that range to GL.
 */
#include "platform/d3d9/gl/GLBufferObject.h"

#include "platform/d3d9/gl/GLApi.h"

// The ticket is initialised first and copies the context pointer, which is moved from only
// afterwards.
GLBufferObject::GLBufferObject(std::shared_ptr<GLContext> context, UINT length, bool defaultPool,
                               D3DRESOURCETYPE type)
    : m_kTicket(context, defaultPool, type, length), m_spContext(std::move(context)),
      m_bytes(length)
{
    m_spContext->MakeCurrent();
    glGenBuffers(1, &m_uiName);
    glBindBuffer(GL_ARRAY_BUFFER, m_uiName);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(length), m_bytes.data(), GL_DYNAMIC_DRAW);
}

GLBufferObject::~GLBufferObject()
{
    m_spContext->MakeCurrent();
    glDeleteBuffers(1, &m_uiName);
}

// The size is compared with what is left after the offset, so a large offset plus size cannot wrap
// round.
HRESULT GLBufferObject::Lock(UINT offset, UINT size, void** data, DWORD flags)
{
    // Size 0 locks the whole buffer from the offset.
    if (!data || m_kLock.IsLocked() || offset > m_bytes.size() || size > m_bytes.size() - offset)
    {
        return D3DERR_INVALIDCALL;
    }
    m_uiLockOffset = offset;
    // In a 100-byte buffer, offset 40 with size 0 locks 60 bytes. An offset equal to the length
    // locks nothing, and Unlock then skips the upload.
    m_uiLockSize = size ? size : UINT(m_bytes.size()) - offset;
    m_kLock.Take(flags);
    *data = m_bytes.data() + offset;
    return D3D_OK;
}

HRESULT GLBufferObject::Unlock()
{
    return m_kLock.Release([this] {
        if (m_uiLockSize > 0)
        {
            m_spContext->MakeCurrent();
            // GL_ARRAY_BUFFER serves index buffers too, as binding it leaves the vertex array's
            // element buffer alone.
            glBindBuffer(GL_ARRAY_BUFFER, m_uiName);
            glBufferSubData(GL_ARRAY_BUFFER, GLintptr(m_uiLockOffset), GLsizeiptr(m_uiLockSize),
                            m_bytes.data() + m_uiLockOffset);
        }
    });
}
