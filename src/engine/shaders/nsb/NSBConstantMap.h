#pragma once
// How the registers of one shader program are filled: an ordered list of
// entries for every platform and one list per platform.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"
#include "engine/shaders/nsb/NSBConstantMapEntry.h"

#include <cstdint>
#include <vector>

class NiBinaryShaderStream;
class NiD3DShaderConstantMap;
class NiDX9Renderer;
class NiShaderDesc;

class NSBConstantMap : public NiRefObject
{
public:
    enum ProgramType : uint32_t
    {
        NSB_NONE = 0,
        NSB_PIXEL = 1,
        NSB_VERTEX = 2
    };
    enum Platform : uint32_t
    {
        PLATFORM_DX8 = 1,
        PLATFORM_DX9 = 2,
        PLATFORM_XBOX = 4
    };
    using EntryList = std::vector<NSBConstantMapEntryPtr>;
    // Entries are found by a walk over their list; a list holds no more.
    static constexpr uint32_t MaxEntries = 4096;

    explicit NSBConstantMap(uint32_t programType = NSB_NONE) : m_uiProgramType(programType) {}

    uint32_t GetProgramType() const { return m_uiProgramType; }

    // Refuses (with a report) a key the main list already holds.
    virtual bool AddEntry(const char* key, uint32_t flags, uint32_t extra, uint32_t shaderRegister,
                          uint32_t registerCount, const char* variableName, uint32_t dataSize,
                          uint32_t dataStride, const void* data);
    // Adds to each selected platform list; false when any of them already
    // holds the key.
    virtual bool AddPlatformSpecificEntry(uint32_t platforms, const char* key, uint32_t flags,
                                          uint32_t extra, uint32_t shaderRegister,
                                          uint32_t registerCount, const char* variableName,
                                          uint32_t dataSize, uint32_t dataStride, const void* data);

    NSBConstantMapEntry* GetEntryByKey(const char* key) const;
    // The position in the main list, or -1.
    int32_t GetEntryIndexByKey(const char* key) const;
    const EntryList& GetEntries() const { return m_kEntries; }
    // The list of one platform bit; null for another value.
    const EntryList* GetPlatformEntries(uint32_t platform) const;
    NSBConstantMapEntry* GetPlatformEntryByKey(uint32_t platform, const char* key) const;

    // A new renderer map of the main and DX9 entries (reference count 0);
    // null without renderer, for a map of the other program type or one
    // without entries. Entries that fail are reported and left out.
    virtual NiD3DShaderConstantMap* GetD3DSCM_Pixel(NiDX9Renderer* renderer,
                                                    NiShaderDesc* description) const;
    virtual NiD3DShaderConstantMap* GetD3DSCM_Vertex(NiDX9Renderer* renderer,
                                                     NiShaderDesc* description) const;

    virtual bool SaveBinary(NiBinaryShaderStream& stream) const;
    virtual bool LoadBinary(NiBinaryShaderStream& stream);

protected:
    static NSBConstantMapEntryPtr MakeEntry(const char* key, uint32_t flags, uint32_t extra,
                                            uint32_t shaderRegister, uint32_t registerCount,
                                            const char* variableName, uint32_t dataSize,
                                            uint32_t dataStride, const void* data);
    static NSBConstantMapEntry* FindInList(const EntryList& list, const char* key);
    // Appends unless the key is in the main list or the list is full; the
    // operation names the caller in the report.
    bool AppendToMain(const char* operation, NSBConstantMapEntry* entry);
    // False (with a report) when the list cannot take another entry.
    static bool HasRoom(const EntryList& list, const char* key);
    bool HasAnyEntry() const;
    bool FillD3DSCM(NiD3DShaderConstantMap& map, NiShaderDesc* description,
                    const char* operation) const;
    // A new renderer map of class TMap for a map of the program type, as the
    // operation (named in reports) gives it.
    template <class TMap>
    NiD3DShaderConstantMap* MakeD3DSCM(NiDX9Renderer* renderer, NiShaderDesc* description,
                                       uint32_t programType, const char* operation) const;
    static bool AddToD3DSCM(NiD3DShaderConstantMap& map, const NSBConstantMapEntry& entry,
                            NiShaderDesc* description);
    static bool SaveBinaryEntries(NiBinaryShaderStream& stream, const EntryList& list);
    static bool LoadBinaryEntries(NiBinaryShaderStream& stream, EntryList& list);

    uint32_t m_uiProgramType;
    EntryList m_kEntries;
    EntryList m_kDX8Entries;
    EntryList m_kDX9Entries;
    EntryList m_kXBoxEntries;
};

using NSBConstantMapPtr = NiRefPtr<NSBConstantMap>;
