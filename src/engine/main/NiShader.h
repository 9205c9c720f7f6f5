#pragma once
// A reference to a shader by name and implementation. Geometry loaded from a
// file keeps one of these until the shader creator binds the real shader;
// the renderer's shader classes derive from it.

#include "engine/main/NiObject.h"

#include <cstdint>
#include <memory>

class NiShader : public NiObject
{
    NI_DECLARE_CLASS;

public:
    NiShader() = default;
    NiShader(const char* name, uint32_t implementation);

    const char* GetName() const { return m_pcName.get(); }
    void SetName(const char* name);
    uint32_t GetImplementation() const { return m_uiImplementation; }
    void SetImplementation(uint32_t implementation) { m_uiImplementation = implementation; }
    virtual bool IsInitialized() const { return true; }

    // The form written inside a geometry's block: counted name, then the
    // implementation.
    void LoadReference(NiSceneStream& stream);
    void SaveReference(NiSceneStream& stream) const;

private:
    std::unique_ptr<char[]> m_pcName;
    uint32_t m_uiImplementation = 0;
};

using NiShaderPtr = NiRefPtr<NiShader>;
