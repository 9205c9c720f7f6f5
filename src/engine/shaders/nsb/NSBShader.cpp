/*
 * Loads and saves binary shaders, picks the implementation that suits the hardware and builds the
 * renderer's shader from it. Loading fills the tables and gathers the version ranges that
 * GetShaderDesc later copies into a description, which it builds once and keeps. GetD3DShader
 * turns the renderer's limits into an NSBHardwareInfo, chooses an implementation, registers its
 * global matrices, sets up passes and vertex declaration, and releases the matrices again. The
 * choice may mark an implementation for software vertex processing, and that mark lasts beyond the
 * call.
 */
#include "engine/shaders/nsb/NSBShader.h"

#include "engine/main/render/NiShaderCreator.h"
#include "engine/renderer/NiD3DShaderDeclaration.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/shaderdesc/NiBinaryShaderStream.h"
#include "engine/shaders/NiBinaryShader.h"
#include "engine/shaders/nsb/NSBOptionalRecord.h"
#include "engine/system/NiBufferedFile.h"
#include "engine/system/NiErrorReport.h"

namespace {
constexpr uint32_t kNSBFileBufferSize = 32768;
// Direct3D version tokens carry the shader kind in the high word and the version in the low one.
// These stand for version 0.0, so a shader that is not needed compares below a real token such as
// 0xFFFF0200 for pixel shader 2.0.
constexpr uint32_t kNSBNoPixelShader = 0xFFFF0000;
constexpr uint32_t kNSBNoVertexShader = 0xFFFE0000;
constexpr uint32_t kNSBNoUserVersion = 0xFFFE0000;

// An implementation without requirements needs nothing: empty ones stand in
// without being added to it, so it is written back as it was read.
const NSBRequirements& RequirementsOf(const NSBImplementation& implementation)
{
    // The object is static so that the returned reference outlives the call, and const because all
    // implementations without requirements share it.
    static const NSBRequirements kNone;
    const NSBRequirements* requirements = implementation.FindRequirements();
    return requirements ? *requirements : kNone;
}

// Replaces a version of 0 by its lowest token before any comparison. A plain 0 would fall below a
// minimum given as a token and make the implementation invalid.
struct NSBRequiredVersions
{
    explicit NSBRequiredVersions(const NSBRequirements& requirements)
        : m_uiPS(requirements.m_uiPSVersion ? requirements.m_uiPSVersion : kNSBNoPixelShader),
          m_uiVS(requirements.m_uiVSVersion ? requirements.m_uiVSVersion : kNSBNoVertexShader),
          m_uiUser(requirements.m_uiUserVersion ? requirements.m_uiUserVersion : kNSBNoUserVersion)
    {
    }
    uint32_t m_uiPS;
    uint32_t m_uiVS;
    uint32_t m_uiUser;
};
} // namespace

NSBShader::NSBShader(const char* name) : m_kName(name ? name : "") {}

NSBShader::~NSBShader() = default;

// A null name counts as the empty name. The map owns the definition, and its key equals the
// definition's name at this point; renaming the definition later does not move it in the map.
NSBPackingDef* NSBShader::GetPackingDef(const char* name, bool create)
{
    const std::string key = name ? name : "";
    auto found = m_kPackingDefs.find(key);
    if (found != m_kPackingDefs.end())
    {
        return found->second.get();
    }
    if (!create)
    {
        return nullptr;
    }
    auto definition = std::make_unique<NSBPackingDef>();
    definition->SetName(key.c_str());
    // The pointer is taken before the move, since the local owner is null afterwards.
    NSBPackingDef* result = definition.get();
    m_kPackingDefs[key] = std::move(definition);
    return result;
}

// Skips empty slots and returns the first match in array order; a null name matches nothing.
NSBImplementation* NSBShader::GetImplementationByName(const char* name) const
{
    for (const auto& implementation : m_kImplementations)
    {
        if (implementation && name && implementation->GetName() == name)
        {
            return implementation.get();
        }
    }
    return nullptr;
}

// The name decides first: an implementation that already has it is returned from wherever it
// stands, and index is then ignored.
NSBImplementation* NSBShader::GetImplementation(const char* name, bool create, uint32_t index)
{
    if (NSBImplementation* existing = GetImplementationByName(name))
    {
        return existing;
    }
    // The limit also bounds the resize below: 4095 is the last position accepted, 4096 is refused.
    if (!create || index >= MaxImplementations)
    {
        return nullptr;
    }
    // Creating at position 3 in an empty array gives four slots, the first three null. Code that
    // walks the array must therefore test each slot.
    if (index >= m_kImplementations.size())
    {
        m_kImplementations.resize(static_cast<size_t>(index) + 1);
    }
    auto implementation = std::make_unique<NSBImplementation>();
    implementation->SetName(name);
    implementation->SetIndex(index);
    // An implementation of another name at this position is deleted here, so pointers to it must
    // not be kept.
    m_kImplementations[index] = std::move(implementation);
    return m_kImplementations[index].get();
}

NSBImplementation* NSBShader::GetImplementationAt(uint32_t position) const
{
    return position < m_kImplementations.size() ? m_kImplementations[position].get() : nullptr;
}

uint32_t NSBShader::GetImplementationCount() const
{
    return NSBPresentCount(m_kImplementations);
}

// Widens the shader's totals by one implementation. Platform flags are joined: 0x1 and then 0x4
// give 0x5. LoadBinary calls this for each implementation it reads, but GetImplementation does not
// do so for one it creates. Calls made after GetShaderDesc has built its description do not reach
// it.
void NSBShader::AddRequirements(const NSBRequirements& requirements)
{
    m_kPixelShaderVersions.Add(requirements.m_uiPSVersion);
    m_kVertexShaderVersions.Add(requirements.m_uiVSVersion);
    m_kUserVersions.Add(requirements.m_uiUserVersion);
    m_uiPlatformFlags |= requirements.m_uiPlatformFlags;
}

// Tests platform, pixel version, vertex version and then the lower limits, leaving with 0 at the
// first that fails. Passing them all gives 1, or 2 when the three versions equal the hardware's
// caps.
uint32_t NSBShader::IsImplementationValid(NSBImplementation* implementation,
                                          const NSBHardwareInfo& hardware)
{
    if (!implementation)
    {
        return 0;
    }
    const NSBRequirements& requirements = RequirementsOf(*implementation);
    const NSBRequiredVersions wanted(requirements);
    // Flags of 0 accept any platform; otherwise one shared bit is enough, so 0x6 fits hardware
    // with 0x2.
    if (requirements.m_uiPlatformFlags != 0 &&
        (requirements.m_uiPlatformFlags & hardware.m_uiPlatformFlags) == 0)
    {
        return 0;
    }
    if (wanted.m_uiPS > hardware.m_uiMaxPSVersion)
    {
        return 0;
    }
    // A vertex version above the maximum can still pass if the implementation allows or demands
    // software processing and the hardware info offers it. One that demands it takes this path
    // even when its version would fit.
    if (requirements.m_bSoftwareVPRequired || wanted.m_uiVS > hardware.m_uiMaxVSVersion)
    {
        const bool software =
            requirements.m_bSoftwareVPRequired || requirements.m_bSoftwareVPFallback;
        if (!software || !hardware.m_bSWVertexProcessing)
        {
            return 0;
        }
        // GetBestImplementation reads this mark right after the call. It is not taken back if a
        // later test fails, nor cleared by a later call with other hardware.
        implementation->SetSoftwareVertexProcessing(true);
    }
    if (wanted.m_uiPS < hardware.m_uiMinPSVersion || wanted.m_uiVS < hardware.m_uiMinVSVersion ||
        wanted.m_uiUser > hardware.m_uiMaxUserVersion ||
        wanted.m_uiUser < hardware.m_uiMinUserVersion)
    {
        return 0;
    }
    const bool exact = wanted.m_uiPS == hardware.m_uiPSCap && wanted.m_uiVS == hardware.m_uiVSCap &&
                       wanted.m_uiUser == hardware.m_uiUserCap;
    return exact ? 2 : 1;
}

// Array order sets the preference: the first implementation that fits wins, and an exact match
// further on is not preferred. The caps are clamped on a copy, so the caller's values stay as
// given.
NSBImplementation* NSBShader::GetBestImplementation(const NSBHardwareInfo& given)
{
    NSBHardwareInfo hardware = given;
    hardware.ClampCaps();
    for (const auto& implementation : m_kImplementations)
    {
        if (!implementation || IsImplementationValid(implementation.get(), hardware) == 0)
        {
            continue;
        }
        // IsImplementationValid compared with the maximum versions; this compares with the caps,
        // which can be lower.
        const NSBRequiredVersions wanted(RequirementsOf(*implementation));
        // Must come after the validity call, which may set the software mark. With a cap of
        // 0xFFFE0101, a wanted 0xFFFE0200 fits only through that mark and software processing on
        // the hardware.
        const bool vsFits =
            wanted.m_uiVS <= hardware.m_uiVSCap ||
            (hardware.m_bSWVertexProcessing && implementation->GetSoftwareVertexProcessing());
        if (wanted.m_uiPS >= hardware.m_uiMinPSVersion && wanted.m_uiPS <= hardware.m_uiPSCap &&
            wanted.m_uiVS >= hardware.m_uiMinVSVersion && vsFits &&
            wanted.m_uiUser >= hardware.m_uiMinUserVersion &&
            wanted.m_uiUser <= hardware.m_uiUserCap)
        {
            return implementation.get();
        }
    }
    NiShaderCreator::ReportError(1, 0, "* ERROR: Unable to find usable implementation for %s\n",
                                 m_kName.c_str());
    return nullptr;
}

// The shader keeps the description and returns the same object each time, so names, attributes or
// implementations changed after the first call do not appear in it.
NiShaderDesc* NSBShader::GetShaderDesc()
{
    if (m_spShaderDesc)
    {
        return m_spShaderDesc;
    }
    m_spShaderDesc = new NiShaderDesc;
    NiShaderDesc& desc = *m_spShaderDesc;
    desc.SetName(m_kName.c_str());
    desc.SetDescription(m_kDescription.c_str());
    desc.AddPixelShaderVersion(m_kPixelShaderVersions);
    desc.AddVertexShaderVersion(m_kVertexShaderVersions);
    desc.AddUserVersion(m_kUserVersions);
    desc.AddPlatformFlags(m_uiPlatformFlags);
    // Attributes are copied, so changes to the description's attributes leave the shader's table
    // alone. Global attributes are not listed.
    for (const NiShaderAttributeDescPtr& attribute : m_kLocalAttributes.GetAttributes())
    {
        NiShaderAttributeDescPtr copy = new NiShaderAttributeDesc;
        copy->CopyFrom(*attribute);
        desc.AddAttribute(copy);
    }
    desc.SetNumberOfImplementations(GetImplementationCount());
    for (uint32_t i = 0; i < m_kImplementations.size(); ++i)
    {
        NSBImplementation* implementation = m_kImplementations[i].get();
        if (!implementation)
        {
            continue;
        }
        const NSBRequirements& requirements = RequirementsOf(*implementation);
        // The implementation at position 0 speaks for the whole shader in these two values; if
        // that slot is empty they are not set.
        if (i == 0)
        {
            desc.SetBonesPerPartition(requirements.m_kGeometry.m_uiBonesPerPartition);
            desc.SetBinormalTangentMethod(requirements.m_kGeometry.m_uiBinormalTangentMethod);
        }
        NiShaderRequirementDescPtr requirementDesc = new NiShaderRequirementDesc;
        requirementDesc->SetName(implementation->GetName().c_str());
        requirementDesc->SetDescription(implementation->GetDescription().c_str());
        // The versions go in as stored, with 0 for none, not as the replacement tokens used for
        // comparing.
        requirementDesc->AddPixelShaderVersion(requirements.m_uiPSVersion);
        requirementDesc->AddVertexShaderVersion(requirements.m_uiVSVersion);
        requirementDesc->AddUserVersion(requirements.m_uiUserVersion);
        requirementDesc->AddPlatformFlags(requirements.m_uiPlatformFlags);
        requirementDesc->SetBonesPerPartition(requirements.m_kGeometry.m_uiBonesPerPartition);
        requirementDesc->SetBinormalTangentMethod(
            requirements.m_kGeometry.m_uiBinormalTangentMethod);
        requirementDesc->SetSoftwareVPFallback(requirements.m_bSoftwareVPFallback);
        requirementDesc->SetSoftwareVPRequired(requirements.m_bSoftwareVPRequired);
        desc.SetImplementationDescription(i, requirementDesc);
    }
    return m_spShaderDesc;
}

// The device's versions serve as both maximum and cap. Fields not set here, such as the minimums,
// user versions and platform flags, keep the defaults of NSBHardwareInfo.
NSBHardwareInfo NSBShader::GetHardwareInfo(const NiDX9Renderer& renderer)
{
    NSBHardwareInfo hardware;
    hardware.m_uiMaxPSVersion = hardware.m_uiPSCap = renderer.GetPixelShaderVersion();
    hardware.m_uiMaxVSVersion = hardware.m_uiVSCap = renderer.GetVertexShaderVersion();
    hardware.m_bSWVertexProcessing = renderer.IsSoftwareVertexProcessing();
    hardware.ClampCaps();
    return hardware;
}

NiShader* NSBShader::GetD3DShader(NiRenderer* renderer, uint32_t implementation)
{
    // A renderer of another kind, or a null one, gives null here and no shader is built.
    auto* d3dRenderer = dynamic_cast<NiDX9Renderer*>(renderer);
    if (!d3dRenderer)
        return nullptr;
    const NSBHardwareInfo hardware = GetHardwareInfo(*d3dRenderer);
    NSBImplementation* chosen = nullptr;
    // With three slots, 0 to 2 are tried as asked and 3 goes straight to the best choice. An empty
    // slot or an invalid implementation also ends there.
    if (implementation != NiD3DShader::ANY_IMPLEMENTATION &&
        implementation < GetImplementationArraySize())
    {
        chosen = GetImplementationAt(implementation);
        if (chosen && IsImplementationValid(chosen, hardware) == 0)
            chosen = nullptr;
    }
    if (!chosen)
        chosen = GetBestImplementation(hardware);
    if (!chosen)
        return nullptr;

    // The caller takes the first reference; a shader that cannot be built
    // is deleted here.
    auto shader = std::make_unique<NiBinaryShader>(GetName(), implementation);
    shader->SetD3DRenderer(d3dRenderer);
    shader->SetShaderUserDefinedDataSet(m_spUserData);
    shader->SetImplementationUserDefinedDataSet(chosen->GetUserDefinedDataSet());
    // Data sets keep their pass positions; an empty pass is skipped without moving the later ones
    // down.
    for (uint32_t i = 0; i < chosen->GetPassArraySize(); ++i)
    {
        if (const NSBPass* pass = chosen->GetPass(i, false))
            shader->SetPassUserDefinedDataSet(i, pass->GetUserDefinedDataSet());
    }
    // The stages look their global matrices up while they are set up.
    RegisterGlobalTextureStageVariables(*chosen);
    // The vertex declaration is attempted only after the passes were set up. The result is held
    // rather than returned at once, because the global matrices must be released on failure as
    // well.
    const bool built = chosen->SetupNiBinaryShader(*shader, GetShaderDesc()) && [&] {
        // An empty packing name is a valid choice and leaves the shader without a declaration,
        // whereas a name that has no definition fails the build.
        if (chosen->GetPackingDef().empty())
        {
            shader->SetShaderDecl(nullptr);
            return true;
        }
        const auto definition = m_kPackingDefs.find(chosen->GetPackingDef());
        if (definition == m_kPackingDefs.end())
            return false;
        NiD3DShaderDeclarationPtr declaration =
            definition->second->GetD3DShaderDeclaration(d3dRenderer);
        // The reference pointer keeps the declaration alive until the shader has received it. A
        // null one is passed on too, but then the build counts as failed.
        shader->SetShaderDecl(declaration);
        return declaration != nullptr;
    }();
    ReleaseGlobalTextureStageVariables(*chosen);
    return built ? shader.release() : nullptr;
}

// A missing attribute does not stop the walk. Registering and releasing thus visit the same
// stages, and a global used by two stages is registered twice and released twice, provided the
// stages and the table do not change in between.
template <class Operation>
bool NSBShader::ForEachGlobalTextureStage(NSBImplementation& implementation, Operation operation)
{
    bool all = true;
    for (uint32_t p = 0; p < implementation.GetPassArraySize(); ++p)
    {
        NSBPass* pass = implementation.GetPass(p, false);
        for (uint32_t s = 0; pass && s < pass->GetStageArraySize(); ++s)
        {
            const NSBTextureStage* stage = pass->GetStage(s, false);
            // The source of the transform sits in the top four bits; the mask drops the other
            // flags, which would otherwise spoil the comparison.
            if (!stage || (stage->GetTextureTransformFlags() & 0xF0000000) !=
                              NSBTextureStage::TransformSourceGlobal)
                continue;
            NiShaderAttributeDesc* attribute =
                m_kGlobalAttributes.GetAttributeByName(stage->GetGlobalName().c_str());
            if (attribute)
                operation(*attribute);
            else
                all = false;
        }
    }
    return all;
}

bool NSBShader::RegisterGlobalTextureStageVariables(NSBImplementation& implementation)
{
    return ForEachGlobalTextureStage(implementation, [](const NiShaderAttributeDesc& attribute) {
        // An attribute of another type has no matrix: a zero one stands in.
        float matrix[16] = {};
        // The result is not checked, since the matrix was zeroed beforehand.
        attribute.GetValue_Matrix4(matrix);
        NiShaderCreator::RegisterGlobalConstant(attribute.GetName(), attribute.GetType(),
                                                sizeof(matrix), matrix);
    });
}

bool NSBShader::ReleaseGlobalTextureStageVariables(NSBImplementation& implementation)
{
    return ForEachGlobalTextureStage(implementation, [](const NiShaderAttributeDesc& attribute) {
        NiShaderCreator::ReleaseGlobalConstant(attribute.GetName());
    });
}

// The header carries the current version, so a shader loaded from an older file is saved in the
// new layout. That is why the records below must write all fields of that layout.
bool NSBShader::SaveBinary(NiBinaryShaderStream& stream) const
{
    if (!stream.WriteU32(Magic) || !stream.WriteU32(NiBinaryShaderStream::CurrentVersion) ||
        !stream.WriteString(m_kName) || !stream.WriteString(m_kDescription) ||
        !NSBSaveOptional(stream, m_spUserData) || !m_kGlobalAttributes.SaveBinary(stream) ||
        !m_kLocalAttributes.SaveBinary(stream) || !stream.WriteU32(GetPackingDefCount()))
    {
        return false;
    }
    // The count written above and these records together form the list that LoadBinary reads with
    // NSBLoadList.
    for (const auto& [name, definition] : m_kPackingDefs)
    {
        if (!definition->SaveBinary(stream))
        {
            return false;
        }
    }
    return NSBSaveList(stream, m_kImplementations);
}

bool NSBShader::LoadBinary(NiBinaryShaderStream& stream)
{
    const char* refusal = nullptr;
    return LoadBinary(stream, refusal);
}

// The refusal text has meaning only when the result is false; after a successful read it still
// holds the last text set.
bool NSBShader::LoadBinary(NiBinaryShaderStream& stream, const char*& refusal)
{
    uint32_t magic = 0;
    uint32_t version = 0;
    if (!stream.ReadU32(magic) || magic != Magic || !stream.ReadU32(version))
    {
        refusal = "not a binary shader file";
        return false;
    }
    if (version > NiBinaryShaderStream::CurrentVersion)
    {
        refusal = "its version is newer than this program reads";
        return false;
    }
    // Set ahead of the reads, so that each failure from here on carries this reason without
    // setting it again.
    refusal = "the shader is damaged or cut short";
    // Must precede the nested records: NSBPass and NSBRequirements ask the stream for the version
    // to know which fields are present.
    stream.SetVersion(version);
    if (!stream.ReadString(m_kName) || !stream.ReadString(m_kDescription))
    {
        return false;
    }
    if (version >= 0x00010006 && !NSBLoadOptional(stream, m_spUserData, [] {
            return NSBUserDefinedDataSetPtr(new NSBUserDefinedDataSet);
        }))
    {
        return false;
    }
    // If two definitions share a name, the later one replaces the earlier.
    const auto addDefinition = [&](std::unique_ptr<NSBPackingDef> definition) {
        const std::string name = definition->GetName();
        m_kPackingDefs[name] = std::move(definition);
    };
    // The requirements are gathered before the move, which leaves the local pointer null.
    // Appending makes the file order the implementation number that GetD3DShader takes.
    const auto addImplementation = [&](std::unique_ptr<NSBImplementation> implementation) {
        AddRequirements(RequirementsOf(*implementation));
        m_kImplementations.push_back(std::move(implementation));
    };
    // The chain follows the file's order and stops at the first failure. Whatever was read by then
    // stays in the shader, so a shader that failed to load should be dropped.
    return m_kGlobalAttributes.LoadBinary(stream) && m_kLocalAttributes.LoadBinary(stream) &&
           NSBLoadList<NSBPackingDef>(stream, addDefinition) &&
           NSBLoadList<NSBImplementation>(stream, addImplementation);
}

bool NSBShader::Save(const char* path) const
{
    std::unique_ptr<NiBufferedFile> file =
        NiBufferedFile::GetFile(path, NiBufferedFile::WRITE_ONLY, kNSBFileBufferSize);
    if (!file || !file->IsGood())
    {
        return false;
    }
    // Declared after the file it refers to, so the stream is destroyed first.
    NiBinaryShaderStream stream(*file);
    return SaveBinary(stream);
}

bool NSBShader::Load(const char* path)
{
    const char* refusal = nullptr;
    return Load(path, refusal);
}

bool NSBShader::Load(const char* path, const char*& refusal)
{
    std::unique_ptr<NiBufferedFile> file =
        NiBufferedFile::GetFile(path, NiBufferedFile::READ_ONLY, kNSBFileBufferSize);
    // Opening can fail with a null pointer or with a file that is not good; both are refused
    // before any read.
    if (!file || !file->IsGood())
    {
        refusal = "the file cannot be opened";
        return false;
    }
    NiBinaryShaderStream stream(*file);
    return LoadBinary(stream, refusal);
}

// The reference pointer owns the shader during loading, so returning null also deletes one that
// was only partly read.
NSBShaderPtr NSBShader::LoadShaderFile(const char* path)
{
    NSBShaderPtr shader = new NSBShader;
    const char* refusal = nullptr;
    if (!shader->Load(path, refusal))
    {
        NiErrorReport::Report(path, refusal);
        return nullptr;
    }
    return shader;
}
