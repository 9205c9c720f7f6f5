/*
 * Holds the reading, writing and renderer setup of one shader pass. SaveBinary and LoadBinary walk
 * the same fields in the same order, so a field added to one must be added to the other, with a
 * version test for older files. LoadBinary depends on the version already set on the stream, which
 * NSBShader::LoadBinary does first. SetupNiD3DPass then hands the loaded states, constant maps,
 * program names and stages to a renderer pass.
 */
#include "engine/shaders/nsb/NSBPass.h"

#include "engine/renderer/NiD3DRenderPass.h"
#include "engine/renderer/NiD3DRenderStateSet.h"
#include "engine/renderer/NiD3DShaderConstantMap.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/shaderdesc/NiBinaryShaderStream.h"
#include "engine/shaders/nsb/NSBOptionalRecord.h"

namespace {
constexpr uint32_t kNSBSingleProgramVersion = 0x00010001;
}

// With create, position 4 on an array of two adds stages 2, 3 and 4 and returns the last. The pass
// owns the stage; the caller gets a plain pointer.
NSBTextureStage* NSBPass::GetStage(uint32_t index, bool create)
{
    if (index < m_kStages.size())
    {
        return m_kStages[index].get();
    }
    if (!create)
    {
        return nullptr;
    }
    while (m_kStages.size() <= index)
    {
        auto stage = std::make_unique<NSBTextureStage>();
        // The size is read before the push, so it equals the position the new stage is about to
        // take.
        stage->SetStage(static_cast<uint32_t>(m_kStages.size()));
        m_kStages.push_back(std::move(stage));
    }
    return m_kStages[index].get();
}

bool NSBPass::SaveProgram(NiBinaryShaderStream& stream, const Program& program)
{
    return stream.WriteString(program.m_akFile[PROGRAM_XBOX]) &&
           stream.WriteString(program.m_akFile[PROGRAM_DX8]) &&
           stream.WriteString(program.m_akFile[PROGRAM_DX9]) &&
           stream.WriteString(program.m_kEntryPoint) && stream.WriteString(program.m_kShaderTarget);
}

// Writes the newest layout whatever version the pass was read from: user data is included and each
// program has three file names.
bool NSBPass::SaveBinary(NiBinaryShaderStream& stream) const
{
    if (!stream.WriteString(m_kName) || !NSBSaveOptional(stream, m_spUserData) ||
        !NSBSaveOptional(stream, m_pkRenderStates) || !SaveProgram(stream, m_kPixelProgram) ||
        !NSBSaveOptional(stream, m_spPixelMap) || !SaveProgram(stream, m_kVertexProgram) ||
        !NSBSaveOptional(stream, m_spVertexMap) || !stream.WriteBool(m_bSoftwareVP))
    {
        return false;
    }
    return NSBSaveList(stream, m_kStages);
}

bool NSBPass::LoadBinary(NiBinaryShaderStream& stream)
{
    // The test is for equality, so any other version is read with three file names per program.
    const bool single = stream.GetVersion() == kNSBSingleProgramVersion;
    if (!stream.ReadString(m_kName))
    {
        return false;
    }
    // Versions before 1.6 hold no user data here; trying to read it would shift all the fields
    // that follow.
    if (stream.GetVersion() >= 0x00010006 && !NSBLoadOptional(stream, m_spUserData, [] {
            return NSBUserDefinedDataSetPtr(new NSBUserDefinedDataSet);
        }))
    {
        return false;
    }
    if (!NSBLoadOptional(stream, m_pkRenderStates,
                         [] { return std::make_unique<NSBStateGroup>(); }))
    {
        return false;
    }
    // A 1.1 file names one program file for every platform and nothing else
    // of the pixel program; the vertex program keeps its entry and target.
    const auto readFiles = [&](Program& program) {
        if (!stream.ReadString(program.m_akFile[PROGRAM_XBOX]))
        {
            return false;
        }
        if (single)
        {
            // SetupNiD3DPass takes its names from the DX9 slot, so the one name must be copied
            // there to reach the renderer.
            program.m_akFile[PROGRAM_DX8] = program.m_akFile[PROGRAM_XBOX];
            program.m_akFile[PROGRAM_DX9] = program.m_akFile[PROGRAM_XBOX];
            return true;
        }
        return stream.ReadString(program.m_akFile[PROGRAM_DX8]) &&
               stream.ReadString(program.m_akFile[PROGRAM_DX9]);
    };
    if (!readFiles(m_kPixelProgram) ||
        (!single && (!stream.ReadString(m_kPixelProgram.m_kEntryPoint) ||
                     !stream.ReadString(m_kPixelProgram.m_kShaderTarget))))
    {
        return false;
    }
    if (!NSBLoadOptional(stream, m_spPixelMap,
                         [] { return NSBConstantMapPtr(new NSBConstantMap); }) ||
        !readFiles(m_kVertexProgram) || !stream.ReadString(m_kVertexProgram.m_kEntryPoint) ||
        !stream.ReadString(m_kVertexProgram.m_kShaderTarget) ||
        !NSBLoadOptional(stream, m_spVertexMap,
                         [] { return NSBConstantMapPtr(new NSBConstantMap); }) ||
        !stream.ReadBool(m_bSoftwareVP))
    {
        return false;
    }
    // Stages are appended in file order, so their positions match the file only when the pass
    // starts without stages.
    return NSBLoadList<NSBTextureStage>(stream, [&](std::unique_ptr<NSBTextureStage> stage) {
        m_kStages.push_back(std::move(stage));
    });
}

// Fills the pass step by step and does not undo anything on failure, so after false the caller
// must discard the pass. NSBShader::GetD3DShader does so by deleting the unfinished shader.
bool NSBPass::SetupNiD3DPass(NiD3DRenderPass& pass, NiDX9Renderer* renderer,
                             NiShaderDesc* description) const
{
    // A missing or empty group asks nothing of the pass; a state set is required just when there
    // are states to put in it.
    if (m_pkRenderStates && m_pkRenderStates->GetStateCount())
    {
        NiD3DRenderStateSet* group = pass.GetRenderStateSet();
        if (!group || !m_pkRenderStates->SetupRenderStateGroup(*group))
            return false;
    }
    pass.SetPixelConstantMap(m_spPixelMap ? m_spPixelMap->GetD3DSCM_Pixel(renderer, description)
                                          : nullptr);
    pass.SetVertexConstantMap(m_spVertexMap ? m_spVertexMap->GetD3DSCM_Vertex(renderer, description)
                                            : nullptr);
    pass.SetPixelShaderProgramName(m_kPixelProgram.m_akFile[PROGRAM_DX9].c_str(),
                                   m_kPixelProgram.m_kEntryPoint.c_str(),
                                   m_kPixelProgram.m_kShaderTarget.c_str());
    pass.SetVertexShaderProgramName(m_kVertexProgram.m_akFile[PROGRAM_DX9].c_str(),
                                    m_kVertexProgram.m_kEntryPoint.c_str(),
                                    m_kVertexProgram.m_kShaderTarget.c_str());
    pass.SetSoftwareVertexProcessing(m_bSoftwareVP);
    // The array size counts, empty slots included: with a limit of 8, nine slots fail even if one
    // is null.
    if (m_kStages.size() > NiDX9Renderer::GetMaxTextureBlendStages())
        return false;
    for (uint32_t i = 0; i < m_kStages.size(); ++i)
    {
        if (!m_kStages[i])
            continue;
        // A stage the pass already has is filled again; a new one is made where there is none.
        // SetStage reports success as 0.
        NiD3DPassStagePtr stage = pass.GetStage(i);
        if (!stage)
            stage = NiD3DPassStage::Create();
        if (!m_kStages[i]->SetupNiD3DTextureStage(*stage) || pass.SetStage(i, stage) != 0)
            return false;
    }
    return true;
}
