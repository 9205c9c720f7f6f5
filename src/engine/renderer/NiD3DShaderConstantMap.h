#pragma once
// The shader constants a pass or shader sets for one of its programs: an
// array of entries, each naming where its value comes from (a constant, an
// engine-defined value, the drawn object's attribute, a global constant or an
// operator over two other entries) and which registers it fills. An entry's
// position is its index for operators; a removed entry leaves an empty slot
// that the next insertion fills. The vertex and pixel maps of the shader
// libraries supply the engine-defined values and the operators.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"
#include "engine/renderer/NiD3DDrawContext.h"
#include "engine/renderer/NiD3DShaderConstantEntry.h"
#include "engine/renderer/NiSCMExtraData.h"

#include <cstdint>
#include <memory>
#include <vector>

class IDirect3DDevice9;
class NiD3DProgramBase;
class NiD3DRenderState;
class NiDX9Renderer;
class NiExtraData;

class NiD3DShaderConstantMap : public NiRefObject
{
public:
    using Entry = NiD3DShaderConstantEntry;

    enum Result : uint32_t
    {
        SUCCESS = 0,
        SKIPPED = 1,
        ERROR_NOT_FOUND = 0x80000010,
        ERROR_DUPLICATE_KEY = 0x80000020,
        ERROR_NOT_STORED = 0x80000030,
        ERROR_INVALID_MAPPING = 0x80000040,
        ERROR_PROGRAM_REFUSED = 0x80000050
    };

    // Takes a reference to the renderer's device; a null renderer leaves
    // device and render state null.
    explicit NiD3DShaderConstantMap(NiDX9Renderer* renderer);
    // Releases the global constant registration of every global entry.
    ~NiD3DShaderConstantMap() override;

    // Adds by the kind in the flags; a key already in the map (compared
    // without case) gives ERROR_DUPLICATE_KEY. The result is also the last
    // result.
    virtual uint32_t AddEntry(const char* key, uint32_t flags, uint32_t extra,
                              uint32_t shaderRegister, uint32_t registerCount,
                              const char* variableName, uint32_t dataSize, uint32_t elementSize,
                              const void* data, bool copyData);
    virtual uint32_t AddPredefinedEntry(const char* key, uint32_t extra, uint32_t shaderRegister,
                                        const char* variableName);
    virtual uint32_t AddAttributeEntry(const char* key, uint32_t flags, uint32_t extra,
                                       uint32_t shaderRegister, uint32_t registerCount,
                                       const char* variableName, uint32_t dataSize,
                                       uint32_t elementSize, const void* data, bool copyData);
    // The value type follows from the data size (8 point2, 12 point3,
    // 16 point4, 36 matrix3, 32/48/64 matrix4).
    virtual uint32_t AddConstantEntry(const char* key, uint32_t flags, uint32_t extra,
                                      uint32_t shaderRegister, uint32_t registerCount,
                                      const char* variableName, uint32_t dataSize,
                                      uint32_t elementSize, const void* data, bool copyData);
    // Reads the storage of the registered global constant of the key.
    virtual uint32_t AddGlobalEntry(const char* key, uint32_t flags, uint32_t extra,
                                    uint32_t shaderRegister, uint32_t registerCount,
                                    const char* variableName, uint32_t dataSize,
                                    uint32_t elementSize, const void* data, bool copyData);
    virtual uint32_t AddOperatorEntry(const char* key, uint32_t flags, uint32_t extra,
                                      uint32_t shaderRegister, uint32_t registerCount,
                                      const char* variableName);
    virtual uint32_t RemoveEntry(const char* key);
    virtual Entry* GetEntry(const char* key) const;
    virtual Entry* GetEntryAtIndex(uint32_t index) const;
    // Sets every entry for the pass's program; 0 when all were set, 1 when
    // any failed (the others are still set).
    virtual uint32_t SetShaderConstants(NiD3DProgramBase* program, const NiD3DDrawContext& context,
                                        uint32_t passIndex);
    virtual int32_t GetEntryIndex(const char* key) const;
    // Into the first empty slot, else appended; null gives ERROR_NOT_STORED.
    virtual uint32_t InsertEntry(std::unique_ptr<Entry> entry);

    // Slots, empty ones included.
    uint32_t GetEntryCount() const { return static_cast<uint32_t>(m_kEntries.size()); }
    uint32_t GetLastResult() const { return m_uiLastResult; }
    NiD3DProgramBase* GetProgram() const { return m_pkProgram; }
    NiDX9Renderer* GetRenderer() const { return m_pkRenderer; }
    // Which list of the geometry's NiSCMExtraData the map reads.
    virtual NiSCMExtraData::List GetExtraDataList() const = 0;

    // An entry's own data in register layout by its element count (data
    // size / element size): 1 to 4 elements fill one register (replicated,
    // paired or completed with 1), 8 two registers, 9 a 3x3 matrix in three,
    // 12 three, 16 four. False for other counts; a boolean of one element is
    // its byte.
    static bool GetRegisterLayout(const Entry& entry, float (&out)[16]);
    // An attribute's extra data by the entry's type; ERROR_INVALID_MAPPING
    // for types without a register value, SKIPPED for extra data of another
    // kind than the type needs.
    static uint32_t ConvertExtraData(const Entry& entry, NiExtraData& extra, float (&out)[16]);

protected:
    // Fills mapping id, value type, register count (and data) of a defined
    // entry; a code other than SUCCESS refuses it.
    virtual uint32_t SetupPredefinedEntry(Entry& entry) = 0;
    virtual uint32_t SetDefinedConstant(Entry& entry, const NiD3DDrawContext& context) = 0;
    virtual uint32_t SetOperatorConstant(Entry& entry, const NiD3DDrawContext& context) = 0;
    virtual uint32_t SetConstantConstant(Entry& entry);
    virtual uint32_t SetAttributeConstant(Entry& entry, const NiD3DDrawContext& context,
                                          uint32_t passIndex);
    virtual uint32_t SetGlobalConstant(Entry& entry);

    // Hands a value (or null for the entry's own data) to the program: hint 0
    // the entry's register count, 3 or 4 that many registers.
    uint32_t SendToProgram(const Entry& entry, const float* value, uint32_t hint);
    // The attribute's extra data: the geometry's constant-map data when its
    // next pair matches, else the geometry's extra data of the entry's key.
    NiExtraData* FindAttributeData(const Entry& entry, const NiD3DDrawContext& context,
                                   uint32_t passIndex) const;

private:
    static std::unique_ptr<Entry> MakeEntry(const char* key, uint32_t flags, uint32_t extra,
                                            uint32_t shaderRegister, uint32_t registerCount,
                                            const char* variableName);
    uint32_t Store(std::unique_ptr<Entry> entry);
    uint32_t SetEntryConstant(Entry& entry, const NiD3DDrawContext& context, uint32_t passIndex);

    std::vector<std::unique_ptr<Entry>> m_kEntries;
    NiD3DProgramBase* m_pkProgram = nullptr;
    uint32_t m_uiLastResult = SUCCESS;
    IDirect3DDevice9* m_pkD3DDevice = nullptr;
    NiDX9Renderer* m_pkRenderer = nullptr;
    NiD3DRenderState* m_pkRenderState = nullptr;
};

using NiD3DShaderConstantMapPtr = NiRefPtr<NiD3DShaderConstantMap>;
