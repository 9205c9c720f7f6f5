#pragma once
// A binary shader: one named shader of the binary shader library, with its
// attributes, vertex packing definitions and alternative implementations,
// from which the renderer builds the shaders it draws with.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"
#include "engine/renderer/shaderdesc/NiShaderDesc.h"
#include "engine/renderer/shaderdesc/NiShaderVersionRange.h"
#include "engine/shaders/nsb/NSBAttributeTable.h"
#include "engine/shaders/nsb/NSBHardwareInfo.h"
#include "engine/shaders/nsb/NSBImplementation.h"
#include "engine/shaders/nsb/NSBPackingDef.h"
#include "engine/shaders/nsb/NSBUserDefinedDataSet.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class NiBinaryShaderStream;
class NiDX9Renderer;
class NiRenderer;
class NiShader;
class NSBShader;

using NSBShaderPtr = NiRefPtr<NSBShader>;

class NSBShader : public NiRefObject
{
public:
    static constexpr uint32_t Magic = 0x0062736E;
    // Implementations are found by a walk over them; a shader makes no more.
    static constexpr uint32_t MaxImplementations = 4096;

    explicit NSBShader(const char* name = nullptr);
    ~NSBShader() override;

    // Null when the shader has no name.
    const char* GetName() const { return m_kName.empty() ? nullptr : m_kName.c_str(); }
    void SetName(const char* name) { m_kName = name ? name : ""; }
    const std::string& GetDescription() const { return m_kDescription; }
    void SetDescription(const char* text) { m_kDescription = text ? text : ""; }

    NSBAttributeTable& GetGlobalAttributeTable() { return m_kGlobalAttributes; }
    NSBAttributeTable& GetLocalAttributeTable() { return m_kLocalAttributes; }
    NSBUserDefinedDataSet* GetUserDefinedDataSet() const { return m_spUserData; }
    void SetUserDefinedDataSet(NSBUserDefinedDataSet* set) { m_spUserData = set; }

    NSBPackingDef* GetPackingDef(const char* name, bool create);
    uint32_t GetPackingDefCount() const { return static_cast<uint32_t>(m_kPackingDefs.size()); }

    // By exact name; with create a missing one is made at position index.
    NSBImplementation* GetImplementation(const char* name, bool create, uint32_t index);
    NSBImplementation* GetImplementationByName(const char* name) const;
    NSBImplementation* GetImplementationAt(uint32_t position) const;
    uint32_t GetImplementationArraySize() const
    {
        return static_cast<uint32_t>(m_kImplementations.size());
    }
    uint32_t GetImplementationCount() const;

    // The version ranges and platforms of the implementations' requirements.
    void AddRequirements(const NSBRequirements& requirements);
    const NiShaderVersionRange& GetPixelShaderVersions() const { return m_kPixelShaderVersions; }
    const NiShaderVersionRange& GetVertexShaderVersions() const { return m_kVertexShaderVersions; }
    const NiShaderVersionRange& GetUserVersions() const { return m_kUserVersions; }
    uint32_t GetPlatformFlags() const { return m_uiPlatformFlags; }

    // 0 invalid, 1 valid, 2 exact match; may mark the implementation as
    // needing software vertex processing.
    static uint32_t IsImplementationValid(NSBImplementation* implementation,
                                          const NSBHardwareInfo& hardware);
    // The first valid implementation within the hardware's caps; null with a
    // report when there is none.
    NSBImplementation* GetBestImplementation(const NSBHardwareInfo& hardware);

    // Built at the first call; later calls hand out the same description.
    NiShaderDesc* GetShaderDesc();

    // What the renderer's device offers, as implementations are chosen.
    static NSBHardwareInfo GetHardwareInfo(const NiDX9Renderer& renderer);
    // A new renderer shader (reference count 0) of the implementation, or of
    // the best one when the number is 0xFFFFFFFF, lies outside or is not
    // valid on the hardware; the number asked for is recorded either way.
    // Null when this binary shader cannot give one for the renderer.
    virtual NiShader* GetD3DShader(NiRenderer* renderer, uint32_t implementation);
    // Registers (or releases) the global matrix of every texture stage of
    // the implementation whose transform comes from a global attribute; false
    // when any such attribute is missing.
    bool RegisterGlobalTextureStageVariables(NSBImplementation& implementation);
    bool ReleaseGlobalTextureStageVariables(NSBImplementation& implementation);

    bool SaveBinary(NiBinaryShaderStream& stream) const;
    bool LoadBinary(NiBinaryShaderStream& stream);
    bool Save(const char* path) const;
    bool Load(const char* path);
    // A shader read from the file; null when it cannot be, the file and the
    // reason then reported through NiErrorReport.
    static NSBShaderPtr LoadShaderFile(const char* path);

private:
    // The reading of Load and LoadBinary; refusal says why it failed.
    bool Load(const char* path, const char*& refusal);
    bool LoadBinary(NiBinaryShaderStream& stream, const char*& refusal);

    // Calls the operation for the global attribute of each stage with a
    // global transform; false when an attribute is missing.
    template <class Operation>
    bool ForEachGlobalTextureStage(NSBImplementation& implementation, Operation operation);

    std::string m_kName;
    std::string m_kDescription;
    NiShaderVersionRange m_kPixelShaderVersions;
    NiShaderVersionRange m_kVertexShaderVersions;
    NiShaderVersionRange m_kUserVersions;
    uint32_t m_uiPlatformFlags = 0;
    NSBUserDefinedDataSetPtr m_spUserData;
    NSBAttributeTable m_kGlobalAttributes;
    NSBAttributeTable m_kLocalAttributes;
    // Sorted by name, so a shader is always written the same way.
    std::map<std::string, std::unique_ptr<NSBPackingDef>> m_kPackingDefs;
    std::vector<std::unique_ptr<NSBImplementation>> m_kImplementations;
    NiShaderDescPtr m_spShaderDesc;
};
