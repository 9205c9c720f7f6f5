#pragma once
// A reference to a shader by name and implementation. Geometry loaded from a
// file keeps one of these until the shader creator binds the real shader;
// the renderer's shader classes derive from it. Shaders are not scene objects:
// their class records form a tree of their own.

#include "engine/main/object/NiClassRecord.h"
#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"

#include <cstdint>
#include <memory>

class NiSceneStream;

class NiShader : public NiRefObject
{
public:
    static const NiClassRecord ms_kClassRecord;
    virtual const NiClassRecord* GetClassRecord() const { return &ms_kClassRecord; }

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
