#pragma once
// One alternative way of drawing a binary shader: requirements, render states,
// constant maps and passes.

#include "engine/shaders/nsb/NSBPass.h"
#include "engine/shaders/nsb/NSBRequirements.h"
#include "engine/shaders/nsb/NSBStatesAndMaps.h"
#include "engine/shaders/nsb/NSBUserDefinedDataSet.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class NiBinaryShader;
class NiBinaryShaderStream;
class NiShaderDesc;

class NSBImplementation : public NSBStatesAndMaps
{
public:
    const std::string& GetName() const { return m_kName; }
    void SetName(const char* name) { m_kName = name ? name : ""; }
    const std::string& GetDescription() const { return m_kDescription; }
    void SetDescription(const char* text) { m_kDescription = text ? text : ""; }
    const std::string& GetClassName() const { return m_kClassName; }
    void SetClassName(const char* name) { m_kClassName = name ? name : ""; }
    uint32_t GetIndex() const { return m_uiIndex; }
    void SetIndex(uint32_t index) { m_uiIndex = index; }
    const std::string& GetPackingDef() const { return m_kPackingDef; }
    void SetPackingDef(const char* name) { m_kPackingDef = name ? name : ""; }
    NSBUserDefinedDataSet* GetUserDefinedDataSet() const { return m_spUserData; }
    void SetUserDefinedDataSet(NSBUserDefinedDataSet* set) { m_spUserData = set; }
    bool GetSoftwareVertexProcessing() const { return m_bSoftwareVP; }
    void SetSoftwareVertexProcessing(bool on) { m_bSoftwareVP = on; }

    // Created on first request.
    NSBRequirements* GetRequirements() { return NSBOnDemand(m_pkRequirements); }
    const NSBRequirements* FindRequirements() const { return m_pkRequirements.get(); }

    uint32_t GetPassCount() const;
    uint32_t GetPassArraySize() const { return static_cast<uint32_t>(m_kPasses.size()); }
    NSBPass* GetPass(uint32_t index, bool create);

    // Fills the shader from the implementation: requirements, constant maps,
    // render states and passes (numbered 0, 1, ... over the passes held);
    // false when render states or a pass cannot be converted.
    bool SetupNiBinaryShader(NiBinaryShader& shader, NiShaderDesc* description);

    bool SaveBinary(NiBinaryShaderStream& stream) const;
    bool LoadBinary(NiBinaryShaderStream& stream);

private:
    std::string m_kName;
    std::string m_kDescription;
    std::string m_kClassName;
    uint32_t m_uiIndex = 0xFFFFFFFF;
    std::unique_ptr<NSBRequirements> m_pkRequirements;
    NSBUserDefinedDataSetPtr m_spUserData;
    std::string m_kPackingDef;
    std::vector<std::unique_ptr<NSBPass>> m_kPasses;
    bool m_bSoftwareVP = false;
};
