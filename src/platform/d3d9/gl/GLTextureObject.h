#pragma once
// One OpenGL texture with the format it keeps a Direct3D format in; shared
// by a texture and its level surfaces, so a surface the application still
// holds keeps the GL image alive.

#include "platform/d3d9/gl/GLContext.h"
#include "platform/d3d9/gl/GLFormat.h"

class GLTextureObject
{
public:
    // Allocates every level (faces x levels for a cube map) of the given
    // sizes; depth is 1 but for 3D textures.
    GLTextureObject(std::shared_ptr<GLContext> context, unsigned target, const GLFormat& format,
                    UINT width, UINT height, UINT depth, UINT levels, D3DFORMAT d3dFormat);
    ~GLTextureObject();
    GLTextureObject(const GLTextureObject&) = delete;
    GLTextureObject& operator=(const GLTextureObject&) = delete;

    unsigned GetName() const { return m_uiName; }
    unsigned GetTarget() const { return m_uiTarget; }
    const GLFormat& GetFormat() const { return m_kFormat; }
    GLContext& GetContext() const { return *m_spContext; }
    // Makes the context current and binds the texture for reading or writing
    // its pixels on a unit of its own, which no draw samples from: an upload
    // must never change what a draw's empty sampler slot reads.
    void BindForTransfer() const;
    const std::shared_ptr<GLContext>& SharedContext() const { return m_spContext; }

private:
    std::shared_ptr<GLContext> m_spContext;
    unsigned m_uiTarget;
    GLFormat m_kFormat;
    unsigned m_uiName = 0;
};
