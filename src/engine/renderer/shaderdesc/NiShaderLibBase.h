#pragma once
// The base of the renderer's shader libraries: a named collection of shaders
// for one renderer, with a description of what it holds.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"
#include "engine/renderer/shaderdesc/NiShaderLibraryDesc.h"

#include <cstdint>
#include <memory>

class NiRenderer;
class NiShader;

class NiShaderLibBase : public NiRefObject
{
public:
    explicit NiShaderLibBase(const char* name);
    ~NiShaderLibBase() override;

    const char* GetName() const { return m_pcName.get(); }
    NiRenderer* GetRenderer() const { return m_pkRenderer; }

    // The renderer shader for the name and implementation; null in the base.
    virtual NiShader* GetShader(NiRenderer* renderer, const char* name, uint32_t implementation);
    // No reference is added for the caller.
    virtual NiShaderLibraryDesc* GetDescription() const { return m_spDescription; }
    virtual void SetDescription(NiShaderLibraryDesc* description) { m_spDescription = description; }
    // The renderer is not counted: it outlives its libraries.
    virtual void SetRenderer(NiRenderer* renderer) { m_pkRenderer = renderer; }
    // Library-specific queries with two arguments; the base answers 0.
    virtual uint32_t GetLibraryValue(uint32_t query, void* data);

private:
    std::unique_ptr<char[]> m_pcName;
    NiRenderer* m_pkRenderer = nullptr;
    NiShaderLibraryDescPtr m_spDescription;
};

using NiShaderLibBasePtr = NiRefPtr<NiShaderLibBase>;
