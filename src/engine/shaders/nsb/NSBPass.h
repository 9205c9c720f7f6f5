#pragma once
// One pass of a binary shader implementation: render states, the pixel and
// vertex programs with their constant maps, and the texture stages.

#include "engine/shaders/nsb/NSBStatesAndMaps.h"
#include "engine/shaders/nsb/NSBTextureStage.h"
#include "engine/shaders/nsb/NSBUserDefinedDataSet.h"

#include <memory>
#include <string>
#include <vector>

class NiBinaryShaderStream;
class NiD3DRenderPass;
class NiDX9Renderer;
class NiShaderDesc;

class NSBPass : public NSBStatesAndMaps
{
public:
    // Program file slots, one per platform.
    enum ProgramPlatform
    {
        PROGRAM_XBOX = 0,
        PROGRAM_DX8 = 1,
        PROGRAM_DX9 = 2,
        PROGRAM_PLATFORMS = 3
    };

    struct Program
    {
        std::string m_akFile[PROGRAM_PLATFORMS];
        std::string m_kEntryPoint;
        std::string m_kShaderTarget;
    };

    const std::string& GetName() const { return m_kName; }
    void SetName(const char* name) { m_kName = name ? name : ""; }
    NSBUserDefinedDataSet* GetUserDefinedDataSet() const { return m_spUserData; }
    void SetUserDefinedDataSet(NSBUserDefinedDataSet* set) { m_spUserData = set; }

    Program& GetPixelProgram() { return m_kPixelProgram; }
    Program& GetVertexProgram() { return m_kVertexProgram; }
    const Program& GetPixelProgram() const { return m_kPixelProgram; }
    const Program& GetVertexProgram() const { return m_kVertexProgram; }
    bool GetSoftwareVertexProcessing() const { return m_bSoftwareVP; }
    void SetSoftwareVertexProcessing(bool on) { m_bSoftwareVP = on; }

    uint32_t GetStageArraySize() const { return static_cast<uint32_t>(m_kStages.size()); }
    // The stage at the position; with create, a position at or beyond the end
    // grows the array with stages numbered by their positions.
    NSBTextureStage* GetStage(uint32_t index, bool create);

    // Fills a renderer pass: render states, constant maps, the DX9 program
    // names and the texture stages; false when a stage cannot be set or the
    // pass has more stages than the renderer.
    bool SetupNiD3DPass(NiD3DRenderPass& pass, NiDX9Renderer* renderer,
                        NiShaderDesc* description) const;

    bool SaveBinary(NiBinaryShaderStream& stream) const;
    bool LoadBinary(NiBinaryShaderStream& stream);

private:
    static bool SaveProgram(NiBinaryShaderStream& stream, const Program& program);

    std::string m_kName;
    NSBUserDefinedDataSetPtr m_spUserData;
    Program m_kPixelProgram;
    Program m_kVertexProgram;
    bool m_bSoftwareVP = false;
    std::vector<std::unique_ptr<NSBTextureStage>> m_kStages;
};
