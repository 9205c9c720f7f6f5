/*
 * Loads the programs of a binary shader's passes and prepares geometries and transforms for
 * drawing with them. Initialize runs the base step first and then gives each pass its vertex and
 * pixel programs through one shared template. SetupGeometry adds what the shader's states and
 * constants ask of a geometry, before the base setup. SetupTransformations runs during drawing and
 * chooses between the base path and the path for vertex programs and larger bone partitions.
 */
#include "engine/shaders/NiBinaryShader.h"

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/scene/NiNode.h"
#include "engine/renderer/NiD3DRenderStateSet.h"
#include "engine/renderer/NiD3DTimeSyncController.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/device/NiDX9StateCache.h"
#include "engine/renderer/programs/NiD3DShaderProgramFactory.h"

#include <cstring>
#include <string>
#include <strings.h>

NI_IMPLEMENT_CLASS(NiBinaryShader, NiD3DShader);

namespace {

// The program file a pass names: its file name (the folder dropped), with
// the default extension when it has none.
std::string BinaryShaderProgramFile(const std::string& name, const char* defaultExtension)
{
    // The folder goes first, so a dot in a folder name is not taken for an extension: fx.old\Water
    // becomes Water and then Water.vsh, while fx\Water.hlsl becomes Water.hlsl.
    const size_t slash = name.find_last_of("\\/:");
    std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
    if (file.find('.') == std::string::npos)
        file += defaultExtension;
    return file;
}

std::string BinaryShaderProgramName(const std::string& name, const std::string& entryPoint)
{
    // Uses the full name, folder included. The entry point is part of the result so that two
    // programs from one file get different names: Water.hlsl with entry Main gives
    // Water.hlsl##Main.
    return entryPoint.empty() ? name : name + "##" + entryPoint;
}

// Loads the program a pass names through `create` (given the program file
// and name) and hands it to the pass; true with no name, false when the
// program cannot be made.
template <class TProgram, class TCreate>
bool LoadBinaryShaderProgram(NiD3DRenderPass& pass, void (NiD3DRenderPass::*set)(TProgram*),
                             const std::string& name, const char* defaultExtension,
                             const std::string& entryPoint, TCreate create)
{
    // No name means the pass has no program of this kind, which counts as success and leaves the
    // pass as it was.
    if (name.empty())
        return true;
    TProgram* program = create(BinaryShaderProgramFile(name, defaultExtension),
                               BinaryShaderProgramName(name, entryPoint));
    // On failure the setter is not called, so the pass keeps what it held before.
    if (!program)
        return false;
    (pass.*set)(program);
    return true;
}

bool BinaryShaderStateIsOne(const NiD3DRenderStateSet* group, uint32_t state)
{
    uint32_t value = 0;
    bool restore = false;
    // A missing group, a state the group does not hold and a value other than 1 all count as off.
    return group && group->GetRenderState(state, value, restore) && value == 1;
}

bool BinaryShaderMapUsesTime(const NiD3DShaderConstantMap* map)
{
    // A null map ends the loop at once and counts as not using time.
    for (uint32_t e = 0; map && e < map->GetEntryCount(); ++e)
    {
        const NiD3DShaderConstantEntry* entry = map->GetEntryAtIndex(e);
        if (entry && NiBinaryShader::IsTimeKey(entry->GetKey()))
            return true;
    }
    return false;
}

} // namespace

bool NiBinaryShader::IsTimeKey(const char* key)
{
    if (!key)
        return false;
    for (const char* name : {"time", "sin_time", "cos_time", "tan_time", "time_sin_cos_tan"})
    {
        // Case is ignored, so Time and TIME match as well, but the whole key must match: time2
        // does not.
        if (strcasecmp(key, name) == 0)
            return true;
    }
    return false;
}

NSBUserDefinedDataSet* NiBinaryShader::GetPassUserDefinedDataSet(uint32_t pass) const
{
    return pass < m_kPassUserData.size() ? m_kPassUserData[pass].Get() : nullptr;
}

void NiBinaryShader::SetPassUserDefinedDataSet(uint32_t pass, NSBUserDefinedDataSet* set)
{
    // Grows the list to reach the pass and leaves the passes in between null. Setting pass 2 on an
    // empty list makes three slots, with 0 and 1 null.
    if (pass >= m_kPassUserData.size())
        m_kPassUserData.resize(pass + 1);
    m_kPassUserData[pass] = set;
}

bool NiBinaryShader::Initialize(NiDX9Renderer* renderer)
{
    // A repeated call returns the stored result and loads no programs again.
    if (IsInitialized())
        return m_bInitializeResult;
    if (!NiD3DShader::Initialize(renderer))
        return false;
    // A pass whose programs fail to load draws without them.
    for (uint32_t i = 0; i < GetPassCount(); ++i)
    {
        NiD3DRenderPass* pass = GetPass(i);
        if (!pass)
            continue;
        LoadVertexShaderProgram(*pass);
        LoadPixelShaderProgram(*pass);
    }
    m_bInitializeResult = true;
    return true;
}

bool NiBinaryShader::LoadVertexShaderProgram(NiD3DRenderPass& pass)
{
    // The declaration may be null, and the program is then created without one. The lambda runs
    // before this function returns, so its references to the pass and the declaration stay valid.
    NiD3DShaderDeclaration* declaration = GetShaderDecl();
    return LoadBinaryShaderProgram(
        pass, &NiD3DRenderPass::SetVertexShader, pass.GetVertexShaderProgramFile(), ".vsh",
        pass.GetVertexShaderEntryPoint(), [&](const std::string& file, const std::string& program) {
            return NiD3DShaderProgramFactory::CreateVertexShader(
                file.c_str(), program.c_str(), pass.GetVertexShaderEntryPoint().c_str(),
                pass.GetVertexShaderTarget().c_str(), 0,
                declaration ? declaration->GetD3DDeclaration() : nullptr,
                pass.GetSoftwareVertexProcessing());
        });
}

bool NiBinaryShader::LoadPixelShaderProgram(NiD3DRenderPass& pass)
{
    return LoadBinaryShaderProgram(
        pass, &NiD3DRenderPass::SetPixelShader, pass.GetPixelShaderProgramFile(), ".psh",
        pass.GetPixelShaderEntryPoint(), [&](const std::string& file, const std::string& program) {
            return NiD3DShaderProgramFactory::CreatePixelShader(
                file.c_str(), program.c_str(), pass.GetPixelShaderEntryPoint().c_str(),
                pass.GetPixelShaderTarget().c_str());
        });
}

void NiBinaryShader::AttachAlphaProperty(NiGeometry& geometry) const
{
    bool blend = false;
    bool test = false;
    NiD3DRenderPass* first = GetPass(0);
    // Looks at the shader-wide states and those of pass 0; states set only by later passes do not
    // count. Either group can turn blending or testing on, and neither can turn off what the other
    // turned on.
    for (const NiD3DRenderStateSet* group :
         {FindRenderStateGroup(), first ? first->GetRenderStateSet() : nullptr})
    {
        blend = blend || BinaryShaderStateIsOne(group, D3DRS_ALPHABLENDENABLE);
        test = test || BinaryShaderStateIsOne(group, D3DRS_ALPHATESTENABLE);
    }
    if (!blend && !test)
        return;
    auto* old = static_cast<NiAlphaProperty*>(geometry.GetProperty(NiProperty::ALPHA));
    // An alpha property that already blends or tests wins over the shader's states. One with both
    // off is replaced below. This also makes a second setup of the same geometry leave the
    // property from the first in place.
    if (old && (old->GetAlphaBlending() || old->GetAlphaTesting()))
        return;
    NiRefPtr<NiAlphaProperty> alpha = new NiAlphaProperty;
    alpha->SetAlphaBlending(blend);
    alpha->SetAlphaTesting(test);
    if (old)
        geometry.DetachProperty(old);
    geometry.AttachProperty(alpha);
}

bool NiBinaryShader::UsesTime() const
{
    // The shader-wide maps are checked before those of the passes; one time key anywhere is
    // enough.
    if (BinaryShaderMapUsesTime(GetPixelConstantMap()) ||
        BinaryShaderMapUsesTime(GetVertexConstantMap()))
        return true;
    for (uint32_t i = 0; i < GetPassCount(); ++i)
    {
        const NiD3DRenderPass* pass = GetPass(i);
        if (pass && (BinaryShaderMapUsesTime(pass->GetPixelConstantMap()) ||
                     BinaryShaderMapUsesTime(pass->GetVertexConstantMap())))
            return true;
    }
    return false;
}

bool NiBinaryShader::SetupGeometry(NiGeometry* geometry)
{
    if (!geometry)
        return false;
    AttachAlphaProperty(*geometry);
    // One controller per geometry, however often it is set up.
    if (UsesTime() && !geometry->GetController(NiD3DTimeSyncController::ms_kClassRecord))
    {
        NiRefPtr<NiD3DTimeSyncController> controller = new NiD3DTimeSyncController;
        controller->SetTarget(geometry);
        // Scene updates reach the controller only through flagged objects.
        for (NiAVObject* object = geometry; object; object = object->GetParent())
            object->SetFlags(object->GetFlags() | NiAVObject::SELECTIVE_UPDATE_MASK);
    }
    if (NiD3DShaderDeclaration* declaration = GetShaderDecl())
    {
        // All passes share the one declaration, so a single pass that asks for software vertex
        // processing turns it on for the whole shader.
        bool software = false;
        for (uint32_t i = 0; i < GetPassCount(); ++i)
            software = software || (GetPass(i) && GetPass(i)->GetSoftwareVertexProcessing());
        declaration->SetSoftwareVertexProcessing(software);
    }
    return NiD3DShader::SetupGeometry(geometry);
}

uint32_t NiBinaryShader::SetupTransformations(const NiD3DDrawContext& context)
{
    NiD3DRenderPass* pass = GetCurrentPass();
    // Five bones per partition take the path below even without a vertex program; four take it
    // only if the current pass has one. Without a partition, the bone count does not matter.
    const bool skinned = m_kGeometry.m_uiBonesPerPartition > 4 && context.m_pkPartition;
    if (!skinned && !(pass && pass->GetVertexShader()))
        return NiD3DShader::SetupTransformations(context);
    NiDX9Renderer* renderer = GetD3DRenderer();
    NiDX9StateCache* states = GetStateCache();
    if (!renderer || !states)
        return FAILED_STEP;
    // Bone matrices are calculated in pass 0 only, so later passes depend on pass 0 having been
    // set up first for the same geometry. The partition, skin and world transform must all be
    // present.
    if (GetCurrentPassIndex() == 0 && context.m_pkPartition && context.m_pkSkin &&
        context.m_pkWorld)
        renderer->CalculateBoneMatrices(
            *context.m_pkSkin, *context.m_pkWorld, m_kGeometry.m_uiBoneMatrixRegisters == 3,
            m_kGeometry.m_uiBoneMatrixRegisters, m_kGeometry.m_uiBoneCalcMethod != 1);
    // Writing 0 for a draw without a partition keeps the bone count of an earlier skinned draw
    // from carrying over.
    states->SetBoneCount(context.m_pkPartition ? context.m_pkPartition->m_usBonesPerVertex : 0);
    if (context.m_pkWorld)
        renderer->SetModelTransform(*context.m_pkWorld, false);
    return 0;
}
