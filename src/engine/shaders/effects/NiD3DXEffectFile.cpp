/*
 * Owns one effect for a named file and turns its contents into engine parameters and technique
 * sets. SetEffect hands the effect in, ParseEffect reads it the first time, and
 * BindParameterHandles looks up its handles when a device was given. ReleaseEffect drops the
 * device side but keeps the parsed parameters and sets, so the next effect needs binding but no
 * second parse. m_bDeviceEffect tells which kind of object m_pkEffect points to, and the casts to
 * ID3DXEffect rest on it.
 */
#include "engine/shaders/effects/NiD3DXEffectFile.h"

#include "engine/renderer/dx9/device/NiDX9DebugOutput.h"
#include "engine/shaders/effects/NiD3DXEffectFactory.h"
#include "engine/shaders/effects/NiD3DXEffectParameter.h"
#include "engine/shaders/effects/NiD3DXEffectParameterDesc.h"
#include "engine/shaders/effects/NiD3DXEffectShader.h"
#include "engine/shaders/effects/NiD3DXEffectTechniqueDesc.h"

#include <algorithm>
#include <cstring>

namespace {
// Implementation numbers index an array: a number past this from a damaged
// or hostile file would make it absurdly large.
constexpr uint32_t kMaxEffectImplementation = 255;
} // namespace

NiD3DXEffectFile::NiD3DXEffectFile(const char* name) : m_kName(name ? name : "") {}

NiD3DXEffectFile::~NiD3DXEffectFile()
{
    NiDX9DebugOutput::Output("Killing NiD3DXEffectFile %s\n", m_kName.c_str());
    ReleaseEffect();
    for (const NiD3DXEffectTechniqueSetPtr& set : m_kTechniqueSets)
    {
        for (uint32_t i = 0; i < set->GetTechniqueArraySize(); ++i)
        {
            if (NiD3DXEffectTechnique* technique = set->GetTechnique(i))
            {
                // SetFile gave the technique this file's address, so it is told before that
                // address goes stale. Array slots can be empty, hence the null test.
                technique->Detach();
            }
        }
    }
}

std::string NiD3DXEffectFile::BaseNameOf(const std::string& path)
{
    // The dot is searched after the folder is cut off, so a dot in a folder name does not count:
    // "fx.v2/Water.low.fx" becomes "Water.low.fx" and then "Water.low".
    const size_t separator = path.find_last_of("\\/");
    std::string base = path.substr(separator == std::string::npos ? 0 : separator + 1);
    const size_t dot = base.rfind('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

ID3DXEffect* NiD3DXEffectFile::QueryD3DXEffect() const
{
    // QueryInterface adds a reference, so AddTechnique and BindParameterHandles each release what
    // they get from here.
    void* effect = nullptr;
    if (!m_pkEffect || FAILED(m_pkEffect->QueryInterface(IID_ID3DXEffect, &effect)))
    {
        return nullptr;
    }
    return static_cast<ID3DXEffect*>(effect);
}

bool NiD3DXEffectFile::SetEffect(ID3DXBaseEffect* effect, IDirect3DDevice9* device)
{
    if (effect == m_pkEffect)
    {
        return false;
    }
    // The old effect must go while m_bDeviceEffect still describes it. The early return above
    // keeps an effect that is handed in twice from being released here.
    ReleaseEffect();
    m_pkEffect = effect;
    if (!ParseEffect())
    {
        return false;
    }
    if (!device || !effect)
    {
        return true;
    }
    // Set before binding, since BindParameterHandles returns early without it.
    m_bDeviceEffect = true;
    return BindParameterHandles();
}

void NiD3DXEffectFile::ReleaseEffect()
{
    if (!m_pkEffect)
    {
        return;
    }
    if (m_bDeviceEffect)
    {
        // The cast holds because SetEffect raises the flag only when it was given a device;
        // without one the object is a compiler.
        static_cast<ID3DXEffect*>(m_pkEffect)->SetStateManager(nullptr);
    }
    m_pkEffect->Release();
    m_pkEffect = nullptr;
    m_bDeviceEffect = false;
    for (const NiD3DXEffectTechniqueSetPtr& set : m_kTechniqueSets)
    {
        for (uint32_t i = 0; i < set->GetTechniqueArraySize(); ++i)
        {
            if (NiD3DXEffectTechnique* technique = set->GetTechnique(i))
            {
                technique->ReleaseHandles();
            }
        }
    }
    for (const std::unique_ptr<NiD3DXEffectParameter>& parameter : m_kParameters)
    {
        // Default textures belong to the device they were created on. SetParameter loads them
        // again when they are next needed.
        parameter->ReleaseTexture();
    }
}

bool NiD3DXEffectFile::ParseEffect()
{
    // m_bParsed survives ReleaseEffect, so an effect compiled again for another device reuses the
    // existing parameters and techniques. A failed GetDesc leaves it false, and the next call
    // tries again.
    if (!m_pkEffect || m_bParsed)
    {
        return true;
    }
    D3DXEFFECT_DESC desc;
    if (FAILED(m_pkEffect->GetDesc(&desc)))
    {
        return false;
    }
    uint32_t shaderMapCounter = 0;
    // Parameters are read before techniques because AddTechnique links each technique to entries
    // already in m_kParameters. One that cannot be described or initialized is left out without
    // failing the file.
    for (UINT i = 0; i < desc.Parameters; ++i)
    {
        NiD3DXEffectParameterDesc record;
        if (!record.Create(m_pkEffect, m_pkEffect->GetParameter(nullptr, i), shaderMapCounter))
        {
            continue;
        }
        auto parameter = std::make_unique<NiD3DXEffectParameter>();
        if (parameter->Initialize(record, m_kAttributes))
        {
            m_kParameters.push_back(std::move(parameter));
        }
    }
    for (UINT i = 0; i < desc.Techniques; ++i)
    {
        NiD3DXEffectTechniqueDesc record;
        if (!record.Create(m_pkEffect, m_pkEffect->GetTechnique(i)))
        {
            continue;
        }
        // The limit itself passes: 255 is kept, while 256 is logged and skipped, and the remaining
        // techniques are still read.
        if (record.m_uiImplementation > kMaxEffectImplementation)
        {
            NiDX9DebugOutput::Output("%s: technique %s has implementation %u, above %u\n",
                                     m_kName.c_str(), record.m_kTechniqueName.c_str(),
                                     record.m_uiImplementation, kMaxEffectImplementation);
            continue;
        }
        NiD3DXEffectTechniquePtr technique = new NiD3DXEffectTechnique;
        technique->Initialize(record);
        technique->SetFile(this);
        AddTechnique(technique);
    }
    // Must run after the last technique has marked what it reads. The plain pointers given to
    // techniques stay valid: a linked parameter is marked used and kept, and moving a unique_ptr
    // leaves its object in place.
    std::erase_if(m_kParameters, [](const std::unique_ptr<NiD3DXEffectParameter>& parameter) {
        return !parameter->IsUsed();
    });
    m_bParsed = true;
    return true;
}

void NiD3DXEffectFile::AddTechnique(NiD3DXEffectTechnique* technique)
{
    // A compiler cannot tell which technique reads what: every parameter
    // counts as used.
    ID3DXEffect* effect = QueryD3DXEffect();
    const D3DXHANDLE handle =
        effect ? effect->GetTechniqueByName(technique->GetTechniqueName()) : nullptr;
    for (const std::unique_ptr<NiD3DXEffectParameter>& parameter : m_kParameters)
    {
        if (!effect || effect->IsParameterUsed(
                           effect->GetParameterByName(nullptr, parameter->GetName()), handle))
        {
            parameter->SetUsed(true);
            technique->AddParameter(parameter.get());
        }
    }
    if (effect)
    {
        effect->Release();
    }
    // Techniques that name the same set share it; the first one to name it creates it.
    NiD3DXEffectTechniqueSet* set = GetTechniqueSet(technique->GetSetName());
    if (!set)
    {
        set = m_kTechniqueSets.emplace_back(new NiD3DXEffectTechniqueSet(technique->GetSetName()));
    }
    set->SetTechnique(technique);
}

NiD3DXEffectTechniqueSet* NiD3DXEffectFile::GetTechniqueSet(const char* name) const
{
    if (!name)
    {
        return nullptr;
    }
    const auto found = std::find_if(m_kTechniqueSets.begin(), m_kTechniqueSets.end(),
                                    [name](const NiD3DXEffectTechniqueSetPtr& set) {
                                        return std::strcmp(set->GetName(), name) == 0;
                                    });
    return found == m_kTechniqueSets.end() ? nullptr : found->Get();
}

bool NiD3DXEffectFile::BindParameterHandles()
{
    if (!m_bDeviceEffect)
    {
        return true;
    }
    ID3DXEffect* effect = QueryD3DXEffect();
    if (!effect)
    {
        return false;
    }
    for (const std::unique_ptr<NiD3DXEffectParameter>& parameter : m_kParameters)
    {
        // Handles belong to one effect object, so they are looked up by name again for each new
        // one.
        parameter->BindHandle(effect);
    }
    for (const NiD3DXEffectTechniqueSetPtr& set : m_kTechniqueSets)
    {
        for (uint32_t i = 0; i < set->GetTechniqueArraySize(); ++i)
        {
            if (NiD3DXEffectTechnique* technique = set->GetTechnique(i))
            {
                technique->BindHandles(effect);
            }
        }
    }
    effect->Release();
    return true;
}

void NiD3DXEffectFile::OnLostDevice()
{
    // D3DX effects need this call before the device is reset and OnResetDevice after it. A
    // compiler has neither method, so nothing is done for one.
    if (m_bDeviceEffect)
    {
        static_cast<ID3DXEffect*>(m_pkEffect)->OnLostDevice();
    }
}

void NiD3DXEffectFile::OnResetDevice()
{
    if (m_bDeviceEffect)
    {
        static_cast<ID3DXEffect*>(m_pkEffect)->OnResetDevice();
    }
}

NiD3DXEffectShader* NiD3DXEffectFile::GetShader(NiDX9Renderer* renderer, const char* name,
                                                uint32_t implementation)
{
    NiD3DXEffectFactory::SetRenderer(renderer);
    NiD3DXEffectFactory::LoadEffectFile(m_kName.c_str());
    BindParameterHandles();
    // Looked up after loading, because sets exist only once a parse has created them.
    NiD3DXEffectTechniqueSet* set = GetTechniqueSet(name);
    return set ? set->GetShader(renderer, implementation) : nullptr;
}
