/*
 * Loads effect files by name, caches them and keeps their compiled effects in step with the
 * current Direct3D device. LoadEffectFile looks in the cache first, then goes through
 * CompileEffect, which finds the file with ResolvePath and compiles it with or without a device.
 * Device, renderer and directory are static and exist apart from the factory instance, so they can
 * be set before it is created. A device change drops the effects but keeps the file objects, so
 * pointers to those stay valid.
 */
#include "engine/shaders/effects/NiD3DXEffectFactory.h"

#include "engine/main/render/NiShaderCreator.h"
#include "engine/renderer/NiD3DHold.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/shaders/effects/NiD3DXEffectFile.h"
#include "engine/system/NiBufferedFile.h"
#include "engine/system/NiErrorReport.h"
#include "engine/system/NiText.h"
#include "platform/d3dx9/effects/D3DX9Effect.h"
#include "platform/win32/FileSystem.h"

#include <cstring>
#include <string>
#include <strings.h>

std::unique_ptr<NiD3DXEffectFactory> NiD3DXEffectFactory::ms_pkFactory;
// Owns one reference, given back in SetRenderer and Shutdown; the renderer pointer below is not
// counted.
IDirect3DDevice9* NiD3DXEffectFactory::ms_pkDevice = nullptr;
NiDX9Renderer* NiD3DXEffectFactory::ms_pkRenderer = nullptr;
std::string NiD3DXEffectFactory::ms_kEffectDirectory;

namespace {
// The extension with its dot, of the file name part only.
std::string ExtensionOf(const char* path)
{
    const std::string text(path);
    const size_t separator = text.find_last_of("\\/");
    // A dot in a folder name does not count: "data.v2\water" has no extension, "data.v2\water.fx"
    // has ".fx".
    const size_t dot = text.rfind('.');
    return dot == std::string::npos || (separator != std::string::npos && dot < separator)
               ? std::string()
               : text.substr(dot);
}

std::string FileNameOf(const char* path)
{
    const std::string text(path);
    const size_t separator = text.find_last_of("\\/");
    return separator == std::string::npos ? text : text.substr(separator + 1);
}
} // namespace

NiD3DXEffectFactory* NiD3DXEffectFactory::GetInstance()
{
    if (!ms_pkFactory)
    {
        ms_pkFactory.reset(new NiD3DXEffectFactory);
    }
    return ms_pkFactory.get();
}

NiD3DXEffectFactory::~NiD3DXEffectFactory() = default;

void NiD3DXEffectFactory::Shutdown()
{
    // The files are destroyed while the device reference is still held. A later GetInstance starts
    // with an empty cache, and the directory has to be set again.
    ms_pkFactory.reset();
    if (ms_pkDevice)
    {
        ms_pkDevice->Release();
        ms_pkDevice = nullptr;
    }
    ms_pkRenderer = nullptr;
    ms_kEffectDirectory.clear();
}

NiD3DXEffectFile* NiD3DXEffectFactory::FindEffectFile(const char* name) const
{
    // The match is exact, so names that differ in case or slashes are separate files.
    const auto found = name ? m_kFiles.find(name) : m_kFiles.end();
    return found == m_kFiles.end() ? nullptr : found->second.get();
}

void NiD3DXEffectFactory::AddEffectFile(std::unique_ptr<NiD3DXEffectFile> file)
{
    if (file && *file->GetName())
    {
        const std::string name = file->GetName();
        // A file already stored under this name is destroyed here, so pointers to it must no
        // longer be used.
        m_kFiles[name] = std::move(file);
    }
}

void NiD3DXEffectFactory::RemoveEffectFile(const char* name)
{
    if (name)
    {
        m_kFiles.erase(name);
    }
}

NiD3DXEffectFile* NiD3DXEffectFactory::LoadEffectFile(const char* name)
{
    NiD3DXEffectFactory* factory = GetInstance();
    if (!name || !*name)
    {
        return nullptr;
    }
    if (NiD3DXEffectFile* file = factory->FindEffectFile(name))
    {
        // Without a renderer the parsed file is enough. With one, a file that has no device effect
        // is compiled again into the same object, so pointers held by callers remain good.
        if (file->HasDeviceEffect() || !ms_pkRenderer)
        {
            return file;
        }
        ID3DXBaseEffect* effect = CompileEffect(name);
        if (!effect)
        {
            return nullptr;
        }
        file->SetEffect(effect, ms_pkDevice);
        return file;
    }
    ID3DXBaseEffect* effect = CompileEffect(name);
    if (!effect)
    {
        return nullptr;
    }
    auto file = std::make_unique<NiD3DXEffectFile>(name);
    if (!file->SetEffect(effect, ms_pkDevice))
    {
        NiErrorReport::Report(name, "the effect's parameters or techniques cannot be read");
        return nullptr;
    }
    if (!file->HasDeviceEffect())
    {
        // Parsed: the compiler has done its part until a device comes.
        file->ReleaseEffect();
    }
    // Taken before the move, which leaves file null.
    NiD3DXEffectFile* loaded = file.get();
    factory->AddEffectFile(std::move(file));
    return loaded;
}

bool NiD3DXEffectFactory::ResolvePath(const char* name, std::string& path)
{
    if (NiBufferedFile::Access(name, NiBufferedFile::READ_ONLY))
    {
        path = name;
        return true;
    }
    if (ms_kEffectDirectory.empty())
    {
        NiShaderCreator::ReportError(1, 0, "Invalid or no D3D Effect directory\n");
        return false;
    }
    const char last = ms_kEffectDirectory.back();
    // Only the file name part is kept: "shaders\water.fx" with the directory "data\fx" gives
    // "data\fx\water.fx".
    path = ms_kEffectDirectory + (last == '\\' || last == '/' ? "" : "\\") + FileNameOf(name);
    if (NiBufferedFile::Access(path.c_str(), NiBufferedFile::READ_ONLY))
    {
        return true;
    }
    NiShaderCreator::ReportError(1, 0, "D3D Effect file not found %s\n", path.c_str());
    return false;
}

ID3DXBaseEffect* NiD3DXEffectFactory::CompileEffect(const char* name)
{
    if (!name || !*name)
    {
        NiShaderCreator::ReportError(1, 0, "Missing D3D Effect file name\n");
        return nullptr;
    }
    const std::string extension = ExtensionOf(name);
    if (strcasecmp(extension.c_str(), ".fx") != 0 && strcasecmp(extension.c_str(), ".fxo") != 0)
    {
        NiShaderCreator::ReportError(1, 0, "Invalid D3D Effect file %s\n", name);
        return nullptr;
    }
    std::string path;
    if (!ResolvePath(name, path))
    {
        NiShaderCreator::ReportError(1, 0, "Failed to find D3D Effect file %s\n", name);
        return nullptr;
    }
    // The effect compiler opens host files; the path may be in the program's
    // form, as the shader folders are given.
    const std::string hostPath = platform::ToHostPath(NiWidenPath(path.c_str()));
    ID3DXBuffer* errors = nullptr;
    ID3DXBaseEffect* effect = nullptr;
    HRESULT result = E_FAIL;
    // Both interfaces derive from ID3DXBaseEffect, so callers get one type, but each create call
    // needs a pointer of its own exact type for the result.
    if (ms_pkDevice)
    {
        ID3DXEffect* deviceEffect = nullptr;
        result = D3DXCreateEffectFromFileA(ms_pkDevice, hostPath.c_str(), nullptr, nullptr, 0,
                                           nullptr, &deviceEffect, &errors);
        effect = deviceEffect;
    }
    else
    {
        ID3DXEffectCompiler* compiler = nullptr;
        result = D3DXCreateEffectCompilerFromFileA(hostPath.c_str(), nullptr, nullptr, 0, &compiler,
                                                   &errors);
        effect = compiler;
    }
    if (FAILED(result) || !effect)
    {
        // One line for the file: the compiler's first message says why.
        std::string text = "the effect does not compile";
        if (errors)
        {
            // The buffer size bounds the length in case the text has no terminating zero.
            const std::string messages(static_cast<const char*>(errors->GetBufferPointer()),
                                       strnlen(static_cast<const char*>(errors->GetBufferPointer()),
                                               errors->GetBufferSize()));
            const std::string first = messages.substr(0, messages.find('\n'));
            if (!first.empty())
            {
                text += ": " + first;
            }
        }
        NiErrorReport::Report(path.c_str(), text.c_str());
        effect = nullptr;
    }
    // This stands outside the failure branch because a successful compile can return warnings in
    // the buffer as well.
    if (errors)
    {
        errors->Release();
    }
    return effect;
}

void NiD3DXEffectFactory::SetRenderer(NiDX9Renderer* renderer)
{
    if (renderer == ms_pkRenderer)
    {
        return;
    }
    if (renderer)
    {
        // A new renderer on the same device keeps the effects, since SetD3DDevice returns early
        // for an unchanged pointer.
        SetD3DDevice(renderer->GetD3DDevice());
    }
    else
    {
        if (ms_pkDevice)
        {
            ms_pkDevice->Release();
            ms_pkDevice = nullptr;
        }
        if (ms_pkFactory)
        {
            ms_pkFactory->ReleaseAllEffects();
        }
    }
    ms_pkRenderer = renderer;
}

void NiD3DXEffectFactory::SetD3DDevice(IDirect3DDevice9* device)
{
    if (device == ms_pkDevice)
    {
        return;
    }
    // Effects belong to the device that created them, so a change of device drops them;
    // LoadEffectFile compiles them again on request.
    NiD3DHold(ms_pkDevice, device);
    if (ms_pkFactory)
    {
        ms_pkFactory->ReleaseAllEffects();
    }
}

void NiD3DXEffectFactory::ReleaseAllEffects()
{
    for (auto& [name, file] : m_kFiles)
    {
        file->ReleaseEffect();
    }
}

void NiD3DXEffectFactory::HandleLostDevice(int32_t resetCount)
{
    // Loss and reset keep separate counters, so the same count passes once through each.
    TellFilesOnce(resetCount, m_iLastLostDeviceCount, &NiD3DXEffectFile::OnLostDevice);
}

void NiD3DXEffectFactory::HandleResetDevice(int32_t resetCount)
{
    TellFilesOnce(resetCount, m_iLastResetDeviceCount, &NiD3DXEffectFile::OnResetDevice);
}

void NiD3DXEffectFactory::TellFilesOnce(int32_t resetCount, int32_t& lastCount,
                                        void (NiD3DXEffectFile::*handler)())
{
    // The first call with count 3 runs the handlers and stores 3, and a repeat with 3 returns
    // here. The counters start at -1, so count 0 is handled too.
    if (resetCount == lastCount)
    {
        return;
    }
    for (auto& [name, file] : m_kFiles)
    {
        (file.get()->*handler)();
    }
    lastCount = resetCount;
}

void NiD3DXEffectFactory::SetEffectDirectory(const char* directory)
{
    // Null clears the folder and so turns the fallback off. Cached files that have a device effect
    // are returned without a new path search.
    ms_kEffectDirectory = directory ? directory : "";
}
