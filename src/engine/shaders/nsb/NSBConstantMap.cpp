/*
 * Holds shader constant entries in a main list and one list per platform, exchanges them with a
 * binary stream, and turns them into a Direct3D 9 constant map. The adders build entries with
 * MakeEntry and check for duplicate keys and room before an entry joins a list. For the renderer,
 * MakeD3DSCM checks the program type, FillD3DSCM runs through the main and DX9 lists, and
 * AddToD3DSCM translates each entry by its kind. Entries that fail are reported and skipped, so a
 * returned map may lack some of them.
 */
#include "engine/shaders/nsb/NSBConstantMap.h"

#include "engine/main/render/NiShaderCreator.h"
#include "engine/renderer/shaderdesc/NiBinaryShaderStream.h"
#include "engine/renderer/shaderdesc/NiShaderDesc.h"
#include "engine/shaders/NiD3DPixelShaderConstantMap.h"
#include "engine/shaders/NiD3DVertexShaderConstantMap.h"

#include <cstring>

// The data bytes are copied, so the caller's buffer may go afterwards. Null strings become empty
// ones, which AddToD3DSCM turns back into null.
NSBConstantMapEntryPtr NSBConstantMap::MakeEntry(const char* key, uint32_t flags, uint32_t extra,
                                                 uint32_t shaderRegister, uint32_t registerCount,
                                                 const char* variableName, uint32_t dataSize,
                                                 uint32_t dataStride, const void* data)
{
    NSBConstantMapEntryPtr entry = new NSBConstantMapEntry;
    entry->m_kKey = key ? key : "";
    entry->m_uiFlags = flags;
    entry->m_uiExtra = extra;
    entry->m_uiShaderRegister = shaderRegister;
    entry->m_uiRegisterCount = registerCount;
    entry->m_kVariableName = variableName ? variableName : "";
    entry->m_uiDataSize = dataSize;
    entry->m_uiDataStride = dataStride;
    if (data && dataSize > 0)
    {
        const auto* bytes = static_cast<const uint8_t*>(data);
        entry->m_kData.assign(bytes, bytes + dataSize);
    }
    else
    {
        // Keeps the size equal to the bytes held: a size of 16 with null data is stored as 0,
        // while the stride stays as given.
        entry->m_uiDataSize = 0;
    }
    return entry;
}

// Compares keys exactly, case included, and returns the first match as a borrowed pointer that the
// list keeps alive.
NSBConstantMapEntry* NSBConstantMap::FindInList(const EntryList& list, const char* key)
{
    // Entries without a key cannot be found by one.
    if (!key || !*key)
    {
        // As a result several entries without a key can stand in one list: the duplicate checks do
        // not match them.
        return nullptr;
    }
    for (const NSBConstantMapEntryPtr& entry : list)
    {
        if (entry->m_kKey == key)
        {
            return entry;
        }
    }
    return nullptr;
}

// Reports a full list itself, so callers just pass the failure on.
bool NSBConstantMap::HasRoom(const EntryList& list, const char* key)
{
    if (list.size() < MaxEntries)
    {
        return true;
    }
    NiShaderCreator::ReportError(1, 1,
                                 "* ERROR: NSBConstantMap::AddEntry\n"
                                 "    Failed to add entry %.256s\n"
                                 "    The list holds %u entries already!\n",
                                 key ? key : "", MaxEntries);
    return false;
}

bool NSBConstantMap::AddEntry(const char* key, uint32_t flags, uint32_t extra,
                              uint32_t shaderRegister, uint32_t registerCount,
                              const char* variableName, uint32_t dataSize, uint32_t dataStride,
                              const void* data)
{
    // The temporary entry lives until AppendToMain returns. The list takes a reference of its own
    // there, and a refused entry dies with the temporary.
    return AppendToMain("NSBConstantMap::AddEntry",
                        MakeEntry(key, flags, extra, shaderRegister, registerCount, variableName,
                                  dataSize, dataStride, data));
}

// operation only names the caller in the duplicate message. The duplicate test comes before the
// room test, so a repeated key in a full list is reported as a duplicate.
bool NSBConstantMap::AppendToMain(const char* operation, NSBConstantMapEntry* entry)
{
    if (NSBConstantMapEntry* existing = FindInList(m_kEntries, entry->m_kKey.c_str()))
    {
        NiShaderCreator::ReportError(1, 1,
                                     "* ERROR: %s\n"
                                     "    Failed to add entry %.256s\n"
                                     "    It already exists!\n",
                                     operation, existing->m_kKey.c_str());
        return false;
    }
    if (!HasRoom(m_kEntries, entry->m_kKey.c_str()))
    {
        return false;
    }
    m_kEntries.emplace_back(entry);
    return true;
}

// platforms is a bit mask, and each list it names is handled on its own. If the key is already in
// the DX8 list, a call for DX8 and DX9 can still add it to DX9 but returns false. A duplicate is
// not reported here, unlike in AppendToMain.
bool NSBConstantMap::AddPlatformSpecificEntry(uint32_t platforms, const char* key, uint32_t flags,
                                              uint32_t extra, uint32_t shaderRegister,
                                              uint32_t registerCount, const char* variableName,
                                              uint32_t dataSize, uint32_t dataStride,
                                              const void* data)
{
    bool result = true;
    for (uint32_t platform : {PLATFORM_DX8, PLATFORM_DX9, PLATFORM_XBOX})
    {
        if (!(platforms & platform))
        {
            continue;
        }
        EntryList& list = platform == PLATFORM_DX8   ? m_kDX8Entries
                          : platform == PLATFORM_DX9 ? m_kDX9Entries
                                                     : m_kXBoxEntries;
        if (FindInList(list, key) || !HasRoom(list, key))
        {
            result = false;
            continue;
        }
        list.push_back(MakeEntry(key, flags, extra, shaderRegister, registerCount, variableName,
                                 dataSize, dataStride, data));
    }
    return result;
}

NSBConstantMapEntry* NSBConstantMap::GetEntryByKey(const char* key) const
{
    return FindInList(m_kEntries, key);
}

// Finds the entry first and then its position by pointer: in a list with keys A, B and C, B gives
// 1. A missing or empty key gives -1.
int32_t NSBConstantMap::GetEntryIndexByKey(const char* key) const
{
    const NSBConstantMapEntry* entry = FindInList(m_kEntries, key);
    for (size_t i = 0; entry && i < m_kEntries.size(); ++i)
    {
        if (m_kEntries[i] == entry)
        {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// Takes a single platform value; one that is not listed gives null, which GetPlatformEntryByKey
// treats as not found.
const NSBConstantMap::EntryList* NSBConstantMap::GetPlatformEntries(uint32_t platform) const
{
    switch (platform)
    {
    case PLATFORM_DX8:
        return &m_kDX8Entries;
    case PLATFORM_DX9:
        return &m_kDX9Entries;
    case PLATFORM_XBOX:
        return &m_kXBoxEntries;
    default:
        return nullptr;
    }
}

NSBConstantMapEntry* NSBConstantMap::GetPlatformEntryByKey(uint32_t platform, const char* key) const
{
    const EntryList* list = GetPlatformEntries(platform);
    return list ? FindInList(*list, key) : nullptr;
}

bool NSBConstantMap::SaveBinaryEntries(NiBinaryShaderStream& stream, const EntryList& list)
{
    return stream.WriteList(
        list, [&](const NSBConstantMapEntryPtr& entry) { return entry->SaveBinary(stream); });
}

bool NSBConstantMap::LoadBinaryEntries(NiBinaryShaderStream& stream, EntryList& list)
{
    return stream.ReadList([&] {
        NSBConstantMapEntryPtr entry = new NSBConstantMapEntry;
        // A record that fails is dropped, so the list gains only entries whose load succeeded;
        // those read before it stay.
        if (!entry->LoadBinary(stream))
            return false;
        list.push_back(entry);
        return true;
    });
}

// The order is part of the format: program type, main list, DX8, DX9, XBOX. LoadBinary reads in
// the same order, so the two must change together. The first failure stops the chain.
bool NSBConstantMap::SaveBinary(NiBinaryShaderStream& stream) const
{
    return stream.WriteU32(m_uiProgramType) && SaveBinaryEntries(stream, m_kEntries) &&
           SaveBinaryEntries(stream, m_kDX8Entries) && SaveBinaryEntries(stream, m_kDX9Entries) &&
           SaveBinaryEntries(stream, m_kXBoxEntries);
}

bool NSBConstantMap::LoadBinary(NiBinaryShaderStream& stream)
{
    if (!stream.ReadU32(m_uiProgramType) || !LoadBinaryEntries(stream, m_kEntries))
    {
        return false;
    }
    // Files before 1.4 hold only the main list.
    if (stream.GetVersion() < 0x00010004)
    {
        // Success, with the platform lists left as they were: version 0x00010003 stops here,
        // 0x00010004 reads on.
        return true;
    }
    return LoadBinaryEntries(stream, m_kDX8Entries) && LoadBinaryEntries(stream, m_kDX9Entries) &&
           LoadBinaryEntries(stream, m_kXBoxEntries);
}

// TMap is the pixel or vertex map class, and programType must be the one that belongs to it. Null
// means no renderer, another program type or no entries. The map is new on each call and not kept
// here. The result of FillD3DSCM is not passed on, so failed entries show only in the error
// reports.
template <class TMap>
NiD3DShaderConstantMap* NSBConstantMap::MakeD3DSCM(NiDX9Renderer* renderer,
                                                   NiShaderDesc* description, uint32_t programType,
                                                   const char* operation) const
{
    if (!renderer || m_uiProgramType != programType || !HasAnyEntry())
        return nullptr;
    auto* map = new TMap(renderer);
    FillD3DSCM(*map, description, operation);
    return map;
}

NiD3DShaderConstantMap* NSBConstantMap::GetD3DSCM_Pixel(NiDX9Renderer* renderer,
                                                        NiShaderDesc* description) const
{
    return MakeD3DSCM<NiD3DPixelShaderConstantMap>(renderer, description, NSB_PIXEL,
                                                   "GetD3DSCM_Pixel");
}

NiD3DShaderConstantMap* NSBConstantMap::GetD3DSCM_Vertex(NiDX9Renderer* renderer,
                                                         NiShaderDesc* description) const
{
    return MakeD3DSCM<NiD3DVertexShaderConstantMap>(renderer, description, NSB_VERTEX,
                                                    "GetD3DSCM_Vertex");
}

// Counts the DX8 and XBOX lists too, so a map holding only such entries yields a constant map with
// nothing added, not null.
bool NSBConstantMap::HasAnyEntry() const
{
    return !m_kEntries.empty() || !m_kDX8Entries.empty() || !m_kDX9Entries.empty() ||
           !m_kXBoxEntries.empty();
}

bool NSBConstantMap::FillD3DSCM(NiD3DShaderConstantMap& map, NiShaderDesc* description,
                                const char* operation) const
{
    bool all = true;
    // The renderer is Direct3D 9: the DX8 and XBOX entries are not its own.
    for (const EntryList* list : {&m_kEntries, &m_kDX9Entries})
    {
        for (const NSBConstantMapEntryPtr& entry : *list)
        {
            // A failure does not end the loop: the remaining entries are still tried, and the
            // result tells whether all succeeded.
            if (entry && AddToD3DSCM(map, *entry, description))
                continue;
            all = false;
            NiShaderCreator::ReportError(1, 1,
                                         "* ERROR: NSBConstantMap::%s\n"
                                         "    Failed processing of entry %.256s\n",
                                         operation, entry ? entry->m_kKey.c_str() : "");
        }
    }
    return all;
}

namespace {

// An attribute's value as bytes, with its element size; empty for types
// without a value.
std::vector<uint8_t> ConstantMapAttributeValue(const NiShaderAttributeDesc& attribute,
                                               uint32_t& elementSize)
{
    std::vector<uint8_t> bytes;
    elementSize = 4;
    const auto append = [&bytes](const void* data, size_t size) {
        const auto* first = static_cast<const uint8_t*>(data);
        bytes.assign(first, first + size);
    };
    // Float types are settled here, ahead of the switch. A POINT3 has three floats: 12 bytes with
    // an element size of 4. The buffer of 16 has room for a 4x4 matrix.
    const uint32_t floatCount = NiShaderAttributeDesc::FloatCount(attribute.GetType());
    if (floatCount > 0)
    {
        float floats[16] = {};
        attribute.GetFloats(attribute.GetType(), floats);
        append(floats, floatCount * sizeof(float));
        return bytes;
    }
    switch (attribute.GetType())
    {
    case NiShaderAttributeDesc::ATTRIB_TYPE_BOOL: {
        bool value = false;
        attribute.GetValue_Bool(value);
        const uint8_t byte = value ? 1 : 0;
        append(&byte, 1);
        elementSize = 1;
        break;
    }
    case NiShaderAttributeDesc::ATTRIB_TYPE_UNSIGNEDINT: {
        uint32_t value = 0;
        attribute.GetValue_UnsignedInt(value);
        append(&value, sizeof(value));
        break;
    }
    case NiShaderAttributeDesc::ATTRIB_TYPE_STRING: {
        const char* text = nullptr;
        attribute.GetValue_String(text);
        // The terminating zero is left out: "abc" gives three bytes. A null text leaves the value
        // empty.
        if (text)
            append(text, std::strlen(text));
        elementSize = 1;
        break;
    }
    default:
        // Textures have no constant value; other types none at all.
        elementSize = attribute.GetType() == NiShaderAttributeDesc::ATTRIB_TYPE_TEXTURE ? 1 : 0;
        break;
    }
    return bytes;
}

} // namespace

bool NSBConstantMap::AddToD3DSCM(NiD3DShaderConstantMap& map, const NSBConstantMapEntry& entry,
                                 NiShaderDesc* description)
{
    // Empty strings and empty data are passed on as null, and the size drops to 0 together with
    // the data so that the two agree.
    const char* key = entry.m_kKey.empty() ? nullptr : entry.m_kKey.c_str();
    const char* variable = entry.m_kVariableName.empty() ? nullptr : entry.m_kVariableName.c_str();
    const void* data = entry.m_kData.empty() ? nullptr : entry.m_kData.data();
    const uint32_t dataSize = data ? entry.m_uiDataSize : 0;
    switch (entry.GetKind())
    {
    case NSBConstantMapEntry::SCM_GLOBAL: {
        // The global is registered before the map entry is made. If the map then refuses the
        // entry, the registration is released again, so that a failed entry leaves none behind.
        if (!key ||
            !NiShaderCreator::RegisterGlobalConstant(key, entry.GetValueType(), dataSize, data))
            return false;
        const uint32_t result =
            map.AddEntry(key, entry.m_uiFlags, 0, entry.m_uiShaderRegister, entry.m_uiRegisterCount,
                         variable, dataSize, dataSize, data, false);
        if (result != NiD3DShaderConstantMap::SUCCESS)
        {
            NiShaderCreator::ReleaseGlobalConstant(key);
            return false;
        }
        return true;
    }
    case NSBConstantMapEntry::SCM_ATTRIBUTE: {
        // The value comes from the attribute of that name in the description, not from the entry's
        // own data. Without a description, a key or a matching attribute the entry fails.
        const NiShaderAttributeDesc* attribute =
            description && key ? description->GetAttribute(key) : nullptr;
        if (!attribute)
            return false;
        uint32_t elementSize = 0;
        // This vector ends with the call, while the other kinds pass data held by the entry; this
        // is the one branch that gives AddEntry true as its last argument.
        const std::vector<uint8_t> value = ConstantMapAttributeValue(*attribute, elementSize);
        return map.AddEntry(key, entry.m_uiFlags, 0, entry.m_uiShaderRegister,
                            entry.m_uiRegisterCount, variable, static_cast<uint32_t>(value.size()),
                            elementSize, value.empty() ? nullptr : value.data(),
                            true) == NiD3DShaderConstantMap::SUCCESS;
    }
    // Only here are the entry's own m_uiExtra and m_uiDataStride passed on; the kinds above give 0
    // and a size worked out from the value.
    default:
        // The renderer map points at this entry's data, which lives as long
        // as the binary shader.
        return map.AddEntry(key, entry.m_uiFlags, entry.m_uiExtra, entry.m_uiShaderRegister,
                            entry.m_uiRegisterCount, variable, dataSize, entry.m_uiDataStride, data,
                            false) == NiD3DShaderConstantMap::SUCCESS;
    }
}
