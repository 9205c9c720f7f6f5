#pragma once
// How a geometry's vertex data is laid out for a shader: which engine vertex
// input goes to which stream and register, in which type and usage.

#include <cstdint>
#include <string>
#include <vector>

class NiBinaryShaderStream;
class NiD3DShaderDeclaration;
class NiDX9Renderer;

struct NSBPackingDefEntry
{
    uint32_t m_uiStream = 0;
    uint32_t m_uiRegister = 0;
    uint32_t m_uiInput = 0xFFFFFFFF;
    uint32_t m_uiType = 0x7FFFFFFF;
    uint32_t m_uiTesselator = 0;
    uint32_t m_uiUsage = 0;
    uint32_t m_uiUsageIndex = 0;
};

class NSBPackingDef
{
public:
    // Streams are counted in a table of this many slots.
    static constexpr uint32_t MaxStreams = 64;
    static constexpr uint32_t ExtraDataInput = 0x80000000;
    static constexpr uint32_t NoUsage = 14;
    // Entries are found by a walk over the list; it holds no more.
    static constexpr uint32_t MaxEntries = 4096;

    const std::string& GetName() const { return m_kName; }
    void SetName(const char* name) { m_kName = name ? name : ""; }
    bool GetFixedFunction() const { return m_bFixedFunction; }
    void SetFixedFunction(bool on) { m_bFixedFunction = on; }
    const std::vector<NSBPackingDefEntry>& GetEntries() const { return m_kEntries; }

    // Adds or overwrites (with a report) the entry of the stream and register;
    // refuses a stream without a slot.
    bool AddPackingEntry(uint32_t stream, uint32_t reg, uint32_t input, uint32_t type,
                         uint32_t tesselator, uint32_t usage, uint32_t usageIndex);

    static const char* GetParameterTypeName(uint32_t type);
    static const char* GetParameterName(uint32_t input);
    // The Direct3D 9 declaration type of a packing type; 0xFFFFFFFF for none.
    static uint32_t GetD3DDeclarationType(uint32_t type);
    // The renderer's vertex declaration of the entries, each stream's entries
    // numbered from 0 in list order; null when the renderer cannot make it.
    NiD3DShaderDeclaration* GetD3DShaderDeclaration(NiDX9Renderer* renderer) const;

    bool SaveBinary(NiBinaryShaderStream& stream) const;
    bool LoadBinary(NiBinaryShaderStream& stream);

private:
    static bool ReportStreamWithoutSlot(const std::string& name, uint32_t stream);

    std::string m_kName;
    bool m_bFixedFunction = false;
    std::vector<NSBPackingDefEntry> m_kEntries;
};
