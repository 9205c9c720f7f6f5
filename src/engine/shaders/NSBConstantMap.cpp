/*
 * Stores shader constant entries in a main list and three platform lists, and saves and loads them
 * all. Additions build an entry with MakeEntry, and pass a duplicate check through FindInList and
 * a size check through HasRoom before the entry is stored. Keys are unique within a list, not
 * across lists, as far as these add methods enforce it. The lists keep insertion order, which is
 * also the order in the file.
 */
#include "engine/shaders/NSBConstantMap.h"

#include "engine/main/render/NiShaderCreator.h"
#include "engine/renderer/NiBinaryShaderStream.h"

#include <cstring>

// Null texts become empty strings, so later code can compare and save them without a null test.
// The data is copied, so the caller's buffer need not outlive the call.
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
        // Without data the size is forced to 0, so that it agrees with the empty buffer: a size of
        // 16 with a null pointer is stored as 0. The stride is kept as given.
        entry->m_uiDataSize = 0;
    }
    return entry;
}

NSBConstantMapEntry* NSBConstantMap::FindInList(const EntryList& list, const char* key)
{
    // Entries without a key cannot be found by one.
    if (!key || !*key)
    {
        return nullptr;
    }
    for (const NSBConstantMapEntryPtr& entry : list)
    {
        // The comparison is exact, including case, and the first match wins.
        if (entry->m_kKey == key)
        {
            return entry;
        }
    }
    return nullptr;
}

// Answers whether one more entry fits, and reports the error itself when it does not, so callers
// only pass the failure on.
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
    // The temporary pointer from MakeEntry lives until the call returns, so the raw pointer stays
    // valid inside AppendToMain. The list takes its own reference on success; on refusal the entry
    // goes away with the temporary.
    return AppendToMain("NSBConstantMap::AddEntry",
                        MakeEntry(key, flags, extra, shaderRegister, registerCount, variableName,
                                  dataSize, dataStride, data));
}

bool NSBConstantMap::AppendToMain(const char* operation, NSBConstantMapEntry* entry)
{
    // An entry with an empty key never matches here, so several keyless entries can be stored side
    // by side.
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

bool NSBConstantMap::AddPlatformSpecificEntry(uint32_t platforms, const char* key, uint32_t flags,
                                              uint32_t extra, uint32_t shaderRegister,
                                              uint32_t registerCount, const char* variableName,
                                              uint32_t dataSize, uint32_t dataStride,
                                              const void* data)
{
    // Each requested platform is tried on its own, and one refusal does not stop or undo the
    // others. If DX8 already has the key and DX9 does not, the DX9 list gains the entry and the
    // answer is still false. With none of the three platforms requested, nothing is added and the
    // answer is true.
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
        // The duplicate test comes first and is silent; a message appears only when HasRoom finds
        // the list full.
        if (FindInList(list, key) || !HasRoom(list, key))
        {
            result = false;
            continue;
        }
        // A new entry is made for each platform, with its own copy of the data, so changing one
        // platform's entry leaves the others alone.
        list.push_back(MakeEntry(key, flags, extra, shaderRegister, registerCount, variableName,
                                 dataSize, dataStride, data));
    }
    return result;
}

NSBConstantMapEntry* NSBConstantMap::GetEntryByKey(const char* key) const
{
    return FindInList(m_kEntries, key);
}

int32_t NSBConstantMap::GetEntryIndexByKey(const char* key) const
{
    const NSBConstantMapEntry* entry = FindInList(m_kEntries, key);
    // A null entry skips the loop, so a missing or empty key gives -1. Otherwise the search is by
    // pointer, which yields the position of the very entry FindInList chose.
    for (size_t i = 0; entry && i < m_kEntries.size(); ++i)
    {
        if (m_kEntries[i] == entry)
        {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// Takes exactly one platform value; anything but the three cases gives null. The list still
// belongs to the map.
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
    // A miss does not fall back to the main list; a caller that wants that must ask GetEntryByKey
    // as well.
    return list ? FindInList(*list, key) : nullptr;
}

bool NSBConstantMap::SaveBinaryEntries(NiBinaryShaderStream& stream, const EntryList& list)
{
    // The count goes first because the loader relies on it to know how many entries to read; an
    // empty list is still written, as a single 0.
    if (!stream.WriteU32(static_cast<uint32_t>(list.size())))
    {
        return false;
    }
    for (const NSBConstantMapEntryPtr& entry : list)
    {
        if (!entry->SaveBinary(stream))
        {
            return false;
        }
    }
    return true;
}

bool NSBConstantMap::LoadBinaryEntries(NiBinaryShaderStream& stream, EntryList& list)
{
    uint32_t count = 0;
    if (!stream.ReadU32(count))
    {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i)
    {
        NSBConstantMapEntryPtr entry = new NSBConstantMapEntry;
        if (!entry->LoadBinary(stream))
        {
            return false;
        }
        // Entries are appended to what the list already holds, and those read before a failure
        // remain in it.
        list.push_back(entry);
    }
    return true;
}

bool NSBConstantMap::SaveBinary(NiBinaryShaderStream& stream) const
{
    // The program type, main list, DX8, DX9 and XBOX lists follow one another without tags, so
    // LoadBinary must read them in this same order.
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
        // A version 1.3 file, 0x00010003, succeeds here with the platform lists left as they were.
        // Reading on would take whatever follows the main list for an entry count.
        return true;
    }
    return LoadBinaryEntries(stream, m_kDX8Entries) && LoadBinaryEntries(stream, m_kDX9Entries) &&
           LoadBinaryEntries(stream, m_kXBoxEntries);
}
