#pragma once
// The effect side of the Direct3D device: the effect files loaded so far by
// the name they were loaded under (it owns them; libraries that load the
// same path share the file), the device and renderer they compile for, and
// the forwarding of device loss and reset to every effect once per device
// event. It outlives renderer changes and lost devices.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

class ID3DXBaseEffect;
class IDirect3DDevice9;
class NiD3DXEffectFile;
class NiDX9Renderer;

class NiD3DXEffectFactory
{
public:
    static NiD3DXEffectFactory* GetInstance();
    // Releases the device and forgets the renderer and every file.
    static void Shutdown();

    // The file loaded under that name, compiled for the current device when
    // it is not yet; null when it cannot be loaded.
    static NiD3DXEffectFile* LoadEffectFile(const char* name);
    // Compiles the file: with the current device an effect, else a
    // compiler; null, reported, on failure.
    static ID3DXBaseEffect* CompileEffect(const char* name);

    NiD3DXEffectFile* FindEffectFile(const char* name) const;
    void AddEffectFile(std::unique_ptr<NiD3DXEffectFile> file);
    void RemoveEffectFile(const char* name);

    static void SetRenderer(NiDX9Renderer* renderer);
    static NiDX9Renderer* GetRenderer() { return ms_pkRenderer; }
    static void SetD3DDevice(IDirect3DDevice9* device);
    static IDirect3DDevice9* GetD3DDevice() { return ms_pkDevice; }
    // Every file drops its effect; each compiles again on its next load.
    void ReleaseAllEffects();
    // Each acts once per device-reset count.
    void HandleLostDevice(int32_t resetCount);
    void HandleResetDevice(int32_t resetCount);

    // The folder tried for a name that is not a file by itself; empty by
    // default.
    static void SetEffectDirectory(const char* directory);

    ~NiD3DXEffectFactory();

private:
    NiD3DXEffectFactory() = default;
    static bool ResolvePath(const char* name, std::string& path);
    // Calls the handler of every file unless the count was already handled.
    void TellFilesOnce(int32_t resetCount, int32_t& lastCount, void (NiD3DXEffectFile::*handler)());

    std::unordered_map<std::string, std::unique_ptr<NiD3DXEffectFile>> m_kFiles;
    int32_t m_iLastLostDeviceCount = -1;
    int32_t m_iLastResetDeviceCount = -1;

    static std::unique_ptr<NiD3DXEffectFactory> ms_pkFactory;
    static IDirect3DDevice9* ms_pkDevice;
    static NiDX9Renderer* ms_pkRenderer;
    static std::string ms_kEffectDirectory;
};
