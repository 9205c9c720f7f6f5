/*
 * Builds a renderer on a recording device, loads effect files for it and finds their parameters by
 * name. The constructor sets the device's capabilities and texture formats before it creates the
 * renderer. Load hands that renderer to the effect factory ahead of loading, and the destructor
 * runs the effect module's shutdown calls while the renderer still exists.
 */
#pragma once
// A recording-device renderer with the shader factory (global constants and
// reported texts) for effect tests, and the effect module's shared objects
// let go when the test ends.

#include "engine/renderer/NiDX9RendererMachine.h"
#include "engine/renderer/ShaderFactoryMessages.h"
#include "engine/shaders/effects/NiD3DXEffectFactory.h"
#include "engine/shaders/effects/NiD3DXEffectFile.h"
#include "engine/shaders/effects/NiD3DXEffectParameter.h"
#include "engine/shaders/effects/NiD3DXEffectStateManager.h"

#include <cstring>
#include <string>

inline const std::string kEffectFolder = TOLVENAR_TEST_DATA "/effects/";

class EffectTestBed
{
public:
    explicit EffectTestBed(DWORD pixelShaderMajor = 3)
    {
        m_kMachine.m_kCaps.PixelShaderVersion = D3DPS_VERSION(pixelShaderMajor, 0);
        for (const D3DFORMAT format : {D3DFMT_X8R8G8B8, D3DFMT_A8R8G8B8})
            m_kMachine.m_kExtraTextureFormats.emplace_back(D3DRTYPE_TEXTURE, format);
        m_spRenderer = m_kMachine.Create();
    }
    ~EffectTestBed()
    {
        NiD3DXEffectFactory::Shutdown();
        NiD3DXEffectStateManager::Shutdown();
        NiD3DXEffectParameter::FreeBoneScratch();
    }
    EffectTestBed(const EffectTestBed&) = delete;
    EffectTestBed& operator=(const EffectTestBed&) = delete;

    NiDX9Renderer* Renderer() const { return m_spRenderer; }
    size_t CountCalls(const char* prefix) const { return m_kMachine.CountCalls(prefix); }

    // The fixture loaded for the renderer's device.
    NiD3DXEffectFile* Load(const std::string& path)
    {
        NiD3DXEffectFactory::SetRenderer(m_spRenderer);
        return NiD3DXEffectFactory::LoadEffectFile(path.c_str());
    }

    // The pointer belongs to the file's parameter list, so it must not be kept longer than the
    // file. Names match by exact case; null means no match.
    static NiD3DXEffectParameter* FindParameter(const NiD3DXEffectFile& file, const char* name)
    {
        for (const auto& parameter : file.GetParameters())
        {
            if (std::strcmp(parameter->GetName(), name) == 0)
                return parameter.get();
        }
        return nullptr;
    }

    // Member order matters: the factories are set up before the machine and renderer exist and,
    // since members are destroyed in reverse, go away after them.
    ShaderFactoryMessages m_kMessages;
    NiDX9RendererMachine m_kMachine;
    NiDX9RendererPtr m_spRenderer;
};
