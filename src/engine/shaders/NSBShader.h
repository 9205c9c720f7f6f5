#pragma once
// A binary shader: one named shader of the binary shader library, from which
// the renderer builds the shaders it draws with.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"

#include <cstdint>
#include <memory>

class NiRenderer;
class NiShader;

class NSBShader : public NiRefObject
{
public:
    explicit NSBShader(const char* name = nullptr);
    ~NSBShader() override;

    const char* GetName() const { return m_pcName.get(); }
    void SetName(const char* name);

    // The renderer shader of the given implementation; null when this binary
    // shader cannot give one for the renderer.
    virtual NiShader* GetD3DShader(NiRenderer* renderer, uint32_t implementation);

private:
    std::unique_ptr<char[]> m_pcName;
};

using NSBShaderPtr = NiRefPtr<NSBShader>;
