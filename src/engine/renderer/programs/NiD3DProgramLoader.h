#pragma once
// Makes vertex and pixel programs of one kind of program file (HLSL source,
// shader assembly or compiled code) from a file or a buffer, and makes their
// device shaders again from the kept code after the device was lost. One
// loader of each kind exists from module start-up to shut-down, registered
// with the program factory under its extensions; all of them make programs
// for the renderer the renderer's statics hand them.

#include "engine/renderer/programs/NiD3DAsmPixelShader.h"
#include "engine/renderer/programs/NiD3DAsmVertexShader.h"
#include "engine/renderer/programs/NiProgramFactory.h"

#include <cstdint>
#include <memory>
#include <string>

class IDirect3DDevice9;
class IDirect3DVertexDeclaration9;
class ID3DXBuffer;
class NiDX9Renderer;

class NiD3DProgramLoader : public NiProgramFactory
{
public:
    // Program files beyond this are refused before anything is allocated:
    // no valid program comes near it.
    static constexpr uint32_t MAX_PROGRAM_FILE_SIZE = 4u << 20;

    // What a vertex program is made for, besides its code.
    struct VertexSettings
    {
        uint32_t m_uiUsage = 0;
        IDirect3DVertexDeclaration9* m_pkDeclaration = nullptr;
        bool m_bSoftwareVertexProcessing = false;
    };

    // The renderer programs are made for; a new one replaces the old device
    // reference, null clears both.
    static void SetRenderer(NiDX9Renderer* renderer);
    static NiDX9Renderer* GetRenderer() { return ms_pkRenderer; }
    static IDirect3DDevice9* GetD3DDevice() { return ms_pkD3DDevice; }

    // Module start-up makes the three loaders and registers them with the
    // program factory; shut-down unregisters and destroys them and forgets
    // the renderer. Each runs once until the other runs.
    static void Startup();
    static void Shutdown();

    ~NiD3DProgramLoader() override = default;

    uint32_t GetFlags() const { return m_uiFlags; }
    void SetFlags(uint32_t flags) { m_uiFlags = flags; }

    // Each answers the new program, null on failure (reported through the
    // shader factory's error callback).
    virtual NiD3DAsmVertexShaderPtr CreateVertexShaderFromFile(const char* fileName,
                                                               const char* programName,
                                                               const char* entryPoint,
                                                               const char* shaderTarget,
                                                               const VertexSettings& settings) = 0;
    virtual NiD3DAsmVertexShaderPtr
    CreateVertexShaderFromBuffer(const void* buffer, uint32_t length, const char* programName,
                                 const char* entryPoint, const char* shaderTarget,
                                 const VertexSettings& settings) = 0;
    virtual NiD3DAsmPixelShaderPtr CreatePixelShaderFromFile(const char* fileName,
                                                             const char* programName,
                                                             const char* entryPoint,
                                                             const char* shaderTarget) = 0;
    virtual NiD3DAsmPixelShaderPtr CreatePixelShaderFromBuffer(const void* buffer, uint32_t length,
                                                               const char* programName,
                                                               const char* entryPoint,
                                                               const char* shaderTarget) = 0;

    // The device shader from the program's kept code; false without code or
    // when the device refuses it.
    bool RecreateVertexShader(NiD3DAsmVertexShader* program) override;
    bool RecreatePixelShader(NiD3DAsmPixelShader* program) override;

protected:
    // Compiled or assembled code, owned.
    struct Code
    {
        std::unique_ptr<uint8_t[]> m_pucBytes;
        uint32_t m_uiSize = 0;
    };

    NiD3DProgramLoader() = default;

    // The file found in the program directories; reports an empty name or a
    // file found nowhere.
    static bool ResolveFile(const char* fileName, std::string& path);
    // Reports a null or empty buffer.
    static bool CheckBuffer(const void* buffer, uint32_t length);
    // An owned copy of the bytes.
    static Code CopyCode(const void* bytes, uint32_t length);
    // The host path of a program path, for libraries that open files
    // themselves.
    static std::string HostPath(const std::string& path);
    // The code of a compiler's or assembler's buffer, which is released.
    static Code TakeCode(ID3DXBuffer* buffer);
    // The text of an error buffer, which is released; "NONE REPORTED"
    // without one.
    static std::string TakeErrorText(ID3DXBuffer* errors);

    static void ApplyVertexSettings(NiD3DAsmVertexShader* program, const VertexSettings& settings);
    // Gives the program its name, file, code and this creator and makes its
    // device shader; null (the program destroyed) when the device refuses.
    template <class TProgram>
    NiRefPtr<TProgram> FinishProgram(NiRefPtr<TProgram> program, const char* programName,
                                     const char* fileName, Code code)
    {
        program->SetName(programName);
        program->SetFileName(fileName);
        program->SetCode(code.m_uiSize, std::move(code.m_pucBytes));
        program->SetCreator(this);
        if (!CreateDeviceShader(program.Get()))
        {
            ReportCreationFailure(KindName(program.Get()), programName);
            return nullptr;
        }
        return program;
    }

    // The device shader of the program's code; false (reported) when the
    // code is damaged or the device refuses it.
    static bool CreateDeviceShader(NiD3DAsmVertexShader* program);
    static bool CreateDeviceShader(NiD3DAsmPixelShader* program);
    // The device shader made again from the program's kept code.
    template <class TProgram> static bool RecreateDeviceShader(TProgram* program)
    {
        return program && program->GetCode() && CreateDeviceShader(program);
    }

private:
    static const char* KindName(const NiD3DAsmVertexShader*) { return "Vertex"; }
    static const char* KindName(const NiD3DAsmPixelShader*) { return "Pixel"; }
    static void ReportCreationFailure(const char* kind, const char* programName);

    uint32_t m_uiFlags = 0;

    static NiDX9Renderer* ms_pkRenderer;
    static IDirect3DDevice9* ms_pkD3DDevice;
};
