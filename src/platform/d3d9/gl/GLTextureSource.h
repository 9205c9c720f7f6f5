#pragma once
// What the GL device needs of any texture set on a stage: its GL texture.

class GLTextureObject;

class GLTextureSource
{
public:
    virtual GLTextureObject& GetGLTexture() = 0;

protected:
    ~GLTextureSource() = default;
};
