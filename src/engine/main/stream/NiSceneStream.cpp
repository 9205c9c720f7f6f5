/*
 * Loads and saves a scene as a flat list of objects that refer to each other by index. ReadAll
 * takes a file through fixed stages: header, class table, group table, object bodies, roots, then
 * two passes over the objects that turn the stored indices into pointers. WriteAll first collects
 * what the roots reach, because the header needs the object count and each link needs its target's
 * index, then writes the same sections in the order they are read. A failed read or write sets a
 * flag that turns the calls after it into no-ops, so object code can read or write many values and
 * leave the check to the stage that called it. The class loaders and post-load callbacks sit in
 * one registry shared by all streams.
 */
#include "engine/main/stream/NiSceneStream.h"

#include "engine/main/math/NiPoint3.h"
#include "engine/main/object/NiStringMapTpl.h"
#include "engine/system/NiBufferedFile.h"
#include "engine/system/NiEngineLock.h"
#include "engine/system/NiErrorReport.h"
#include "engine/system/NiMemoryByteStream.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

const char* const NiSceneStream::HeaderText = "Radavado File Format, Version 10.2.0.0\n";
const char* const NiSceneStream::MemoryName = "<memory>";

namespace {
struct Registry
{
    // Maps a class name, as spelled in the file, to the function that creates an empty object of
    // that class.
    NiStringMapTpl<NiSceneStream::CreateFunction> m_kLoaders{59, false};
    // Can hold empty slots, since additions go to the first empty one, so a walk over it has to
    // skip null entries.
    NiArrayTpl<NiSceneStream::PostLoadCallback> m_kPostLoadCallbacks{0, 3};
};

// The static sits inside the function so that it is constructed on the first call. A registration
// that runs during static initialisation of another source file therefore finds it ready. The
// pointer is null before CreateRegistry and after DestroyRegistry, and the users below test for
// that.
std::unique_ptr<Registry>& TheRegistry()
{
    static std::unique_ptr<Registry> registry;
    return registry;
}

NiSceneStream::LegacyUpdateFlagsFixup g_pfnLegacyFixup = nullptr;

constexpr uint32_t ObjectListGrowth = 1024;

// Appends with geometric growth, so counts read from a file cost linear time.
template <class TArray, class TElement>
void AppendGrowing(TArray& array, TElement element, uint32_t minimumGrowth)
{
    // GetSize is the used part and GetAllocatedSize the capacity, which SetSize changes. With a
    // minimum growth of 16 the capacity goes 0, 16, 32, 64, so the used part is copied only a
    // logarithmic number of times.
    if (array.GetSize() >= array.GetAllocatedSize())
    {
        const uint32_t capacity = array.GetAllocatedSize();
        array.SetSize(capacity + std::max(capacity, minimumGrowth));
    }
    array.Add(element);
}
constexpr uint32_t StringReadChunk = 64 * 1024;
} // namespace

NiSceneStream::NiSceneStream()
    : m_kGroups(0, 1), m_pkSearchPath(std::make_unique<NiFileSearchPath>()),
      m_kObjects(0, ObjectListGrowth), m_kTopObjects(0, 1),
      m_spTextureTable(new NiSharedTextureTable)
{
}

NiSceneStream::~NiSceneStream()
{
    // Drops the roots under the shared stream lock, which plain member destruction would not take.
    ClearRoots();
}

// One lock for all streams, not one for each. It is held while the root and object lists are
// emptied.
NiEngineLock& NiSceneStream::GetStreamLock()
{
    static NiEngineLock lock;
    return lock;
}

// ---------------------------------------------------------------------------
// Registry

void NiSceneStream::CreateRegistry()
{
    if (!TheRegistry())
    {
        TheRegistry() = std::make_unique<Registry>();
    }
}

// Afterwards CreateObjectByClassName returns null and a load fails at its first class name. A
// later registration starts a new, empty registry.
void NiSceneStream::DestroyRegistry()
{
    TheRegistry().reset();
}

// The result is 0 in every case, also when a null argument meant that nothing was registered, so
// it tells the caller nothing.
int NiSceneStream::RegisterClassLoader(const char* name, CreateFunction create)
{
    CreateRegistry();
    if (name && create)
    {
        TheRegistry()->m_kLoaders.SetAt(name, create);
    }
    return 0;
}

void NiSceneStream::UnregisterClassLoader(const char* name)
{
    if (TheRegistry() && name)
    {
        TheRegistry()->m_kLoaders.RemoveAt(name);
    }
}

void NiSceneStream::RegisterPostLoadCallback(PostLoadCallback callback)
{
    if (!callback)
    {
        return;
    }
    CreateRegistry();
    TheRegistry()->m_kPostLoadCallbacks.AddFirstEmpty(callback);
}

void NiSceneStream::UnregisterPostLoadCallback(PostLoadCallback callback)
{
    if (TheRegistry() && callback)
    {
        TheRegistry()->m_kPostLoadCallbacks.Remove(callback);
    }
}

NiObject* NiSceneStream::CreateObjectByClassName(const char* name)
{
    CreateFunction create = nullptr;
    if (!TheRegistry() || !name || !TheRegistry()->m_kLoaders.GetAt(name, create))
    {
        return nullptr;
    }
    return create();
}

void NiSceneStream::SetLegacyUpdateFlagsFixup(LegacyUpdateFlagsFixup fixup)
{
    g_pfnLegacyFixup = fixup;
}

uint32_t NiSceneStream::ParseVersionString(const char* text)
{
    if (!text)
    {
        return 0;
    }
    const std::string version(text, strnlen(text, 15));
    uint32_t packed = 0;
    int shift = 24;
    size_t start = 0;
    while (shift >= 0 && start <= version.size())
    {
        size_t end = version.find('.', start);
        if (end == std::string::npos)
        {
            end = version.size();
        }
        uint32_t field = 0;
        for (size_t i = start; i < end; ++i)
        {
            // Characters other than digits are skipped and do not end the field, so "2b" reads as
            // 2.
            if (version[i] >= '0' && version[i] <= '9')
            {
                field = field * 10 + static_cast<uint32_t>(version[i] - '0');
            }
        }
        // Keeps the low eight bits so that a large field cannot spill into its neighbour: 256
        // becomes 0.
        packed |= (field & 0xFF) << shift;
        shift -= 8;
        // After the last field this lies past the end of the text, which ends the loop even when
        // fewer than four fields were found.
        start = end + 1;
    }
    return packed;
}

// ---------------------------------------------------------------------------
// Loading and saving

bool NiSceneStream::LoadFromStream(NiByteStream* stream)
{
    if (!stream || !stream->IsGood())
    {
        SetError(FILE_NOT_OPENED, "Cannot open file.");
        return false;
    }
    // The stream is borrowed for this call only. It is reset below on success and failure alike,
    // and a read made outside a load then counts as failed.
    m_pkIstr = stream;
    const bool result = ReadAll();
    m_pkIstr = nullptr;
    return result;
}

bool NiSceneStream::LoadFromBuffer(const char* data, uint32_t size)
{
    NiMemoryByteStream stream(data, size);
    return ReportLoad(LoadFromStream(&stream), MemoryName);
}

std::unique_ptr<NiBufferedFile> NiSceneStream::OpenNamedFile(const char* name,
                                                             NiBufferedFile::OpenMode mode)
{
    // Stored before the file is opened, so that a failure to open is still reported under the name
    // that was asked for.
    m_fileName = name ? name : "";
    m_pkSearchPath->SetReferencePath(m_fileName.c_str());
    auto file = NiBufferedFile::GetFile(m_fileName.c_str(), mode, FileBufferSize);
    if (!file || !file->IsGood())
    {
        return nullptr;
    }
    return file;
}

bool NiSceneStream::LoadFile(const char* name)
{
    auto file = OpenNamedFile(name, NiBufferedFile::READ_ONLY);
    if (!file)
    {
        SetError(FILE_NOT_OPENED, "Cannot open file.");
        return ReportLoad(false, m_fileName.c_str());
    }
    return ReportLoad(LoadFromStream(file.get()), m_fileName.c_str());
}

// Passes the result through, so that a caller can report and return in one expression.
// LoadFromStream itself only records the error, so whoever calls it directly has to look at the
// last error.
bool NiSceneStream::ReportLoad(bool loaded, const char* name) const
{
    if (!loaded)
    {
        NiErrorReport::Report(name, m_lastErrorMessage.c_str());
    }
    return loaded;
}

// Null passes, as there is no path to check. A refusal is reported but leaves m_bReadFailed alone,
// so the load goes on and the caller decides what to do without the file.
bool NiSceneStream::AcceptDataFileName(const char* name) const
{
    if (!name || NiFileSearchPath::StaysInsideSearchFolders(name))
    {
        return true;
    }
    const std::string reason = std::string("a file name leaves the data folders: \"") + name + "\"";
    NiErrorReport::Report(m_fileName.empty() ? MemoryName : m_fileName.c_str(), reason.c_str());
    return false;
}

bool NiSceneStream::SaveToStream(NiByteStream* stream)
{
    if (!stream)
    {
        return false;
    }
    m_pkOstr = stream;
    // The flag stays set once a write fails, so each save has to start by clearing it.
    m_bWriteFailed = false;
    const bool result = WriteAll() && !m_bWriteFailed;
    m_pkOstr = nullptr;
    return result;
}

bool NiSceneStream::SaveToBuffer(std::unique_ptr<char[]>& data, uint32_t& size)
{
    NiMemoryByteStream stream;
    if (!SaveToStream(&stream))
    {
        return false;
    }
    // The size is taken before Detach gives the buffer away. On failure neither output argument is
    // touched.
    size = stream.GetSize();
    data = stream.Detach();
    return true;
}

bool NiSceneStream::SaveFile(const char* name)
{
    auto file = OpenNamedFile(name, NiBufferedFile::WRITE_ONLY);
    return file && SaveToStream(file.get());
}

// Gives an object its link id while a save collects objects. False means null or already listed.
// NiFieldObject's RegisterForStream goes no further into its fields when its base returns false,
// which is how shared objects and cycles of links can end.
bool NiSceneStream::AddSaveObject(NiObject* object)
{
    // The map stores the list size from before the append, which is the index the object is about
    // to get. The two must stay in step, because that index is what WriteLinkId puts in the file.
    if (!object || !m_kRegisterMap.try_emplace(object, m_kObjects.GetSize()).second)
    {
        return false;
    }
    AppendObject(object);
    return true;
}

// Puts another object in the slot of the one being loaded, so links to that index reach the
// replacement. It relies on m_uiLoad being the index ReadAll is working on.
void NiSceneStream::ReplaceCurrentObject(NiObject* object)
{
    if (m_uiLoad < m_kObjects.GetAllocatedSize())
    {
        m_kObjects.SetAt(m_uiLoad, object);
    }
}

// An object that was not collected gets the same id as null, so a link to it is silently saved as
// a null link.
uint32_t NiSceneStream::LinkIdOf(const NiObject* object) const
{
    const auto found = object ? m_kRegisterMap.find(object) : m_kRegisterMap.end();
    return found == m_kRegisterMap.end() ? NullLinkId : found->second;
}

void NiSceneStream::WriteLinkId(const NiObject* object)
{
    WriteU32(LinkIdOf(object));
}

// ---------------------------------------------------------------------------
// Raw values, little-endian

bool NiSceneStream::ReadBytes(void* buffer, uint32_t bytes)
{
    // Returns before the buffer is touched, so a zero-length read may pass any pointer. It still
    // reports an earlier failure.
    if (bytes == 0)
    {
        return !m_bReadFailed;
    }
    if (m_bReadFailed || !m_pkIstr || m_pkIstr->Read(buffer, bytes) != bytes)
    {
        // Only the first failure records its message. Later reads fail as a consequence and would
        // hide the cause.
        if (!m_bReadFailed)
        {
            m_bReadFailed = true;
            SetError(DAMAGED_FILE, "NIF file is damaged: the data ends too early.");
        }
        // Zeroing makes each value after a failure read as 0, so a count read then gives an empty
        // loop and not one driven by stale memory.
        std::memset(buffer, 0, bytes);
        return false;
    }
    return true;
}

uint8_t NiSceneStream::ReadU8()
{
    uint8_t value = 0;
    ReadBytes(&value, 1);
    return value;
}

uint16_t NiSceneStream::ReadU16()
{
    uint8_t bytes[2] = {};
    ReadBytes(bytes, 2);
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

uint32_t NiSceneStream::ReadU32()
{
    uint8_t bytes[4] = {};
    ReadBytes(bytes, 4);
    // Each byte is widened to unsigned first. A byte of 0x80 or more would otherwise be promoted
    // to int and shifted into the sign bit.
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

float NiSceneStream::ReadFloat()
{
    // Floats travel as their bit pattern, so no rounding takes place between a save and a load.
    return std::bit_cast<float>(ReadU32());
}

void NiSceneStream::ReadPointAndFloat(NiPoint3& point, float& value)
{
    point.LoadBinary(*this);
    value = ReadFloat();
}

// Returns null for length 0 as well as for a failure, and only m_bReadFailed tells them apart.
// Null and empty text are both saved as length 0, so both come back as null.
std::unique_ptr<char[]> NiSceneStream::ReadCString()
{
    const uint32_t length = ReadU32();
    if (length < 1 || m_bReadFailed)
    {
        return nullptr;
    }
    if (length > MaxStringLength)
    {
        SetDamaged("a string is too long");
        return nullptr;
    }
    // Read in chunks so that a length from a cut-off file allocates no more
    // than the data that is really there.
    std::vector<char> text;
    while (text.size() < length && !m_bReadFailed)
    {
        const size_t chunk = std::min<size_t>(StringReadChunk, length - text.size());
        const size_t start = text.size();
        text.resize(start + chunk);
        ReadBytes(text.data() + start, static_cast<uint32_t>(chunk));
    }
    if (m_bReadFailed)
    {
        return nullptr;
    }
    // One byte more than the length, for the terminator, which the file does not store.
    auto result = std::make_unique<char[]>(length + size_t{1});
    std::memcpy(result.get(), text.data(), length);
    result[length] = '\0';
    return result;
}

void NiSceneStream::WriteBytes(const void* buffer, uint32_t bytes)
{
    // After one failed write nothing more goes out. Callers don't check each write, since
    // SaveToStream tests the flag at the end.
    if (!m_pkOstr || m_bWriteFailed)
    {
        return;
    }
    if (bytes > 0 && m_pkOstr->Write(buffer, bytes) != bytes)
    {
        m_bWriteFailed = true;
    }
}

void NiSceneStream::WriteU16(uint16_t value)
{
    const uint8_t bytes[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
    WriteBytes(bytes, 2);
}

void NiSceneStream::WriteU32(uint32_t value)
{
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    WriteBytes(bytes, 4);
}

void NiSceneStream::WriteFloat(float value)
{
    WriteU32(std::bit_cast<uint32_t>(value));
}

void NiSceneStream::WritePointAndFloat(const NiPoint3& point, float value)
{
    point.SaveBinary(*this);
    WriteFloat(value);
}

void NiSceneStream::WriteCString(const char* text)
{
    const size_t length = text ? std::strlen(text) : 0;
    WriteU32(static_cast<uint32_t>(length));
    WriteBytes(text, static_cast<uint32_t>(length));
}

// ---------------------------------------------------------------------------
// Links

void NiSceneStream::ReadObjectLink()
{
    const uint32_t id = ReadU32();
    if (!m_bReadFailed)
    {
        m_kLinkIDs.Add(id);
    }
}

// Puts the count in one queue and the ids in another. For a count of 3 with ids 4, NullLinkId and
// 7, the link pass calls NextLinkCount once, gets 3, and then calls LookupLinkedObject three
// times, the second giving null.
void NiSceneStream::ReadLinkArray()
{
    const uint32_t count = ReadU32();
    if (m_bReadFailed)
    {
        return;
    }
    m_kLinkIDBlocks.Add(count);
    // Each id is read before it is stored, so a count from a cut-off file
    // stops at the end of the data.
    for (uint32_t i = 0; i < count && !m_bReadFailed; ++i)
    {
        ReadObjectLink();
    }
}

// Adds a count to the queue that ReadLinkArray fills, for NextLinkCount to return in its turn.
// Each pushed count needs one matching NextLinkCount, or later objects get the wrong counts.
void NiSceneStream::PushLinkCount(uint32_t value)
{
    m_kLinkIDBlocks.Add(value);
}

// A null result is either a valid null link or a damaged one, and callers tell them apart by
// m_bReadFailed. The largest valid id is one less than the object count in the header.
NiObject* NiSceneStream::ObjectForLinkId(uint32_t id)
{
    if (id == NullLinkId)
    {
        return nullptr;
    }
    if (id >= m_uiObjectCount)
    {
        SetDamaged("a link points past the object list");
        return nullptr;
    }
    return m_kObjects.GetAt(id);
}

// Resolves the link on the spot and queues nothing, so LinkObjects must not call
// LookupLinkedObject for it.
NiObject* NiSceneStream::ReadLinkNow()
{
    const uint32_t id = ReadU32();
    return m_bReadFailed ? nullptr : ObjectForLinkId(id);
}

NiObject* NiSceneStream::LookupLinkedObject()
{
    if (m_uiLinkIndex >= m_kLinkIDs.GetSize())
    {
        SetDamaged("an object links more objects than it read");
        return nullptr;
    }
    // The index moves on for null links too, which keeps the following links lined up.
    return ObjectForLinkId(m_kLinkIDs.GetAt(m_uiLinkIndex++));
}

uint32_t NiSceneStream::NextLinkCount()
{
    if (m_uiLinkBlockIndex >= m_kLinkIDBlocks.GetSize())
    {
        SetDamaged("an object uses more link counts than it read");
        return 0;
    }
    return m_kLinkIDBlocks.GetAt(m_uiLinkBlockIndex++);
}

void NiSceneStream::SetDamaged(const char* what)
{
    // Keeps the first damage message, since what follows is usually a result of it.
    if (m_uiLastError == DAMAGED_FILE && m_bReadFailed)
    {
        return;
    }
    // Setting the read flag is what stops the load: ReadAll tests it after each object and gives
    // up.
    m_bReadFailed = true;
    SetError(DAMAGED_FILE, std::string("NIF file is damaged: ") + what + ".");
}

void NiSceneStream::SetError(uint32_t code, const std::string& message)
{
    m_uiLastError = code;
    m_lastErrorMessage = message;
}

// ---------------------------------------------------------------------------
// Groups, textures, roots

NiAllocGroup* NiSceneStream::GetGroupByIndex(uint32_t index)
{
    // Index 0 is in range after ResetGroups and gives null, meaning that the object has no group.
    if (index >= m_kGroups.GetSize())
    {
        SetDamaged("an allocation group index is out of range");
        return nullptr;
    }
    return m_kGroups.GetAt(index);
}

uint32_t NiSceneStream::GetGroupIndex(const NiAllocGroup* group) const
{
    // Starts at 1 because slot 0 stands for no group. The result 0 therefore covers both a null
    // group and one not listed, and CollectGroups uses it to spot a new group.
    for (uint32_t i = 1; group && i < m_kGroups.GetSize(); ++i)
    {
        if (m_kGroups.GetAt(i) == group)
        {
            return i;
        }
    }
    return 0;
}

NiObject* NiSceneStream::FindSharedTexture(const char* name, const NiObject* requester) const
{
    return m_spTextureTable ? m_spTextureTable->FindTexture(name, requester) : nullptr;
}

void NiSceneStream::AddSharedTexture(const char* name, NiObject* texture)
{
    if (m_spTextureTable)
    {
        m_spTextureTable->AddTexture(name, texture);
    }
}

void NiSceneStream::AddRoot(NiObject* root)
{
    AppendGrowing(m_kTopObjects, root, 16);
}

void NiSceneStream::ClearRoots()
{
    NiEngineLockGuard guard(GetStreamLock());
    m_kTopObjects.RemoveAll();
}

void NiSceneStream::GetLoadProgress(float& read, float& linked) const
{
    // With no objects both fractions are 0, which avoids dividing by zero.
    if (m_uiLoad == 0xFFFFFFFF || m_uiObjectCount == 0)
    {
        read = 0.0f;
        linked = 0.0f;
        return;
    }
    read = static_cast<float>(m_uiLoad) / static_cast<float>(m_uiObjectCount);
    // Each object is visited twice, by the link and the after-link pass, hence the doubled count.
    // With 200 objects, all linked and 100 of them through the second pass, this gives 300 / 400 =
    // 0.75.
    linked = static_cast<float>(m_uiLink + m_uiPostLink) / (2.0f * m_uiObjectCount);
}

// ---------------------------------------------------------------------------
// Reading

bool NiSceneStream::ReadHeader()
{
    char line[128] = {};
    m_pkIstr->ReadLine(line, sizeof(line));
    if (!std::strstr(line, "File Format"))
    {
        SetError(NOT_NIF_FILE, "Not a NIF file");
        return false;
    }
    const uint32_t version = ReadU32();
    if (m_bReadFailed)
    {
        return false;
    }
    if (version < OldestVersion)
    {
        SetError(OLDER_VERSION, "NIF version is too old.");
        return false;
    }
    if (version > CurrentVersion)
    {
        SetError(LATER_VERSION, "Unknown NIF version.");
        return false;
    }
    // Files from before this field existed have no such value to read, so their user version stays
    // 0. Reading it regardless would swallow the object count.
    uint32_t userVersion = 0;
    if (version >= GetVersion(10, 0, 1, 8))
    {
        userVersion = ReadU32();
        if (userVersion > CurrentUserVersion)
        {
            SetError(LATER_VERSION, "Unknown NIF user defined version.");
            return false;
        }
    }
    const uint32_t objectCount = ReadU32();
    if (m_bReadFailed)
    {
        return false;
    }
    // The members change only once the whole header is accepted, so a rejected file leaves the
    // values of the previous load in place.
    m_uiFileVersion = version;
    m_uiUserVersion = userVersion;
    m_uiObjectCount = objectCount;
    ClearLoadLists();
    // The list grows as objects arrive, so a count from a damaged file
    // reserves nothing absurd.
    m_kObjects.SetSize(std::min(objectCount, ObjectListGrowth));
    return true;
}

void NiSceneStream::AppendObject(NiObject* object)
{
    AppendGrowing(m_kObjects, object, ObjectListGrowth);
}

// Slot 0 holds a permanent null so that real groups are numbered from 1. m_groupSizes gets a
// matching entry, and both must grow together while saving.
void NiSceneStream::ResetGroups()
{
    m_kGroups.SetSize(0);
    m_kGroups.SetSize(1);
    m_kGroups.SetAt(0, nullptr);
    m_groupSizes.assign(1, 0);
}

bool NiSceneStream::ReadClassName(std::string& name)
{
    const uint32_t length = ReadU32();
    if (m_bReadFailed)
    {
        return false;
    }
    if (length > MaxClassNameLength)
    {
        SetDamaged("a class name is longer than 255 characters");
        return false;
    }
    // Sized before the read, which fills the string in place.
    name.assign(length, '\0');
    return ReadBytes(name.data(), length);
}

// Reads the distinct class names, then one name index for each object, and creates all the objects
// empty. Every object thus exists before the first body is read.
bool NiSceneStream::ReadClassTable()
{
    const uint16_t nameCount = ReadU16();
    std::vector<CreateFunction> creators(nameCount, nullptr);
    std::string name;
    for (uint16_t i = 0; i < nameCount; ++i)
    {
        if (!ReadClassName(name))
        {
            return false;
        }
        if (!TheRegistry() || !TheRegistry()->m_kLoaders.GetAt(name.c_str(), creators[i]))
        {
            SetError(NO_CREATE_FUNCTION,
                     name.c_str() + std::string(": cannot find create function."));
            return false;
        }
    }
    for (uint32_t i = 0; i < m_uiObjectCount; ++i)
    {
        const uint16_t index = ReadU16();
        if (m_bReadFailed)
        {
            return false;
        }
        if (index >= nameCount)
        {
            SetDamaged("a class index is out of range");
            return false;
        }
        // The result may be null. ReadAll tests for that before it loads the body.
        AppendObject(creators[index]());
    }
    return true;
}

void NiSceneStream::ReadGroupTable()
{
    const uint32_t count = ReadU32();
    ResetGroups();
    for (uint32_t i = 1; i <= count && !m_bReadFailed; ++i)
    {
        const uint32_t size = ReadU32();
        if (m_bReadFailed)
        {
            return;
        }
        if (size > MaxGroupSize)
        {
            SetDamaged("an allocation group is too large");
            return;
        }
        AppendGrowing(m_kGroups, new NiAllocGroup(size), 16);
    }
}

// In files without a class table the class name stands directly before each body, so objects are
// created one at a time as they are read.
bool NiSceneStream::ReadLegacyObject()
{
    std::string name;
    if (!ReadClassName(name))
    {
        return false;
    }
    NiObject* object = CreateObjectByClassName(name.c_str());
    if (!object)
    {
        SetError(NO_CREATE_FUNCTION, name + ": cannot find create function.");
        return false;
    }
    // Appended before its body is read, so that it already occupies slot m_uiLoad if LoadBinary
    // calls ReplaceCurrentObject. The return value covers only the creation; ReadAll checks the
    // read flag for the body.
    AppendObject(object);
    object->LoadBinary(*this);
    return true;
}

void NiSceneStream::ReadRootList()
{
    const uint32_t count = ReadU32();
    for (uint32_t i = 0; i < count && !m_bReadFailed; ++i)
    {
        const uint32_t id = ReadU32();
        if (m_bReadFailed)
        {
            return;
        }
        NiObject* root = ObjectForLinkId(id);
        // Tests the flag and not the pointer, because a null root is valid and keeps its place in
        // the list.
        if (m_bReadFailed)
        {
            return;
        }
        AppendGrowing(m_kTopObjects, root, 16);
    }
}

void NiSceneStream::ClearLoadLists()
{
    NiEngineLockGuard guard(GetStreamLock());
    m_kObjects.SetSize(0);
    m_kLinkIDs.Realloc(0);
    m_kLinkIDBlocks.Realloc(0);
    // The queue positions go back together with the queues. A stale position would make the next
    // load skip links.
    m_uiLinkIndex = 0;
    m_uiLinkBlockIndex = 0;
}

// Leaves no half-loaded scene behind: roots, objects, queues and groups are dropped. The error
// code and message stay for the caller to read.
bool NiSceneStream::FailLoad()
{
    ClearRoots();
    ClearLoadLists();
    m_kGroups.SetSize(0);
    return false;
}

bool NiSceneStream::ReadAll()
{
    m_bReadFailed = false;
    SetError(NO_ERROR, "");
    if (!ReadHeader())
    {
        // Returns without FailLoad, so a file with a bad header leaves the roots of an earlier
        // load as they were.
        return false;
    }
    m_uiLoad = 0;
    m_uiLink = 0;
    m_uiPostLink = 0;
    ClearRoots();
    ResetGroups();

    const bool tabled = m_uiFileVersion >= GetVersion(5, 0, 0, 1);
    if (tabled && !ReadClassTable())
    {
        return FailLoad();
    }
    if (m_uiFileVersion >= GetVersion(5, 0, 0, 6))
    {
        ReadGroupTable();
        if (m_bReadFailed)
        {
            return FailLoad();
        }
    }

    // The counters of the three object loops are members, which lets ReplaceCurrentObject and
    // GetLoadProgress see how far the load has come.
    for (; m_uiLoad < m_uiObjectCount; ++m_uiLoad)
    {
        if (tabled)
        {
            NiObject* object = m_kObjects.GetAt(m_uiLoad);
            if (!object)
            {
                SetDamaged("a class could not create its object");
                return FailLoad();
            }
            object->LoadBinary(*this);
        }
        else if (!ReadLegacyObject())
        {
            return FailLoad();
        }
        if (m_bReadFailed)
        {
            return FailLoad();
        }
    }

    ReadRootList();
    if (m_bReadFailed)
    {
        return FailLoad();
    }

    // Starts only when every body has been read, so a link may point forwards as well as backwards
    // in the file.
    for (; m_uiLink < m_uiObjectCount; ++m_uiLink)
    {
        if (NiObject* object = m_kObjects.GetAt(m_uiLink))
        {
            object->LinkObjects(*this);
        }
        if (m_bReadFailed)
        {
            return FailLoad();
        }
    }
    // A separate pass, so that AfterLinkObjects can count on every object having run LinkObjects,
    // not just those earlier in the list.
    for (; m_uiPostLink < m_uiObjectCount; ++m_uiPostLink)
    {
        if (NiObject* object = m_kObjects.GetAt(m_uiPostLink))
        {
            object->AfterLinkObjects(*this);
        }
        if (m_bReadFailed)
        {
            return FailLoad();
        }
    }

    // Each callback runs once for each non-null root, on linked objects. For old files this comes
    // before the legacy fixup below, so callbacks see the objects as they were stored.
    if (TheRegistry() && TheRegistry()->m_kPostLoadCallbacks.GetEffectiveSize() > 0)
    {
        const auto& callbacks = TheRegistry()->m_kPostLoadCallbacks;
        for (uint32_t r = 0; r < m_kTopObjects.GetSize(); ++r)
        {
            NiObject* root = m_kTopObjects.GetAt(r);
            for (uint32_t c = 0; root && c < callbacks.GetSize(); ++c)
            {
                if (PostLoadCallback callback = callbacks.GetAt(c))
                {
                    callback(*this, root);
                }
            }
        }
    }

    // Goes over every loaded object, not just the roots, and so has to run before ClearLoadLists
    // empties the object list.
    if (m_uiFileVersion < GetVersion(4, 1, 0, 12) && g_pfnLegacyFixup)
    {
        for (uint32_t i = 0; i < m_kObjects.GetSize(); ++i)
        {
            if (NiObject* object = m_kObjects.GetAt(i))
            {
                g_pfnLegacyFixup(object);
            }
        }
    }

    ClearLoadLists();
    return true;
}

// ---------------------------------------------------------------------------
// Writing

void NiSceneStream::CollectSaveObjects()
{
    for (uint32_t i = 0; i < m_kTopObjects.GetSize(); ++i)
    {
        if (NiObject* root = m_kTopObjects.GetAt(i))
        {
            root->RegisterForStream(*this);
        }
    }
}

void NiSceneStream::WriteHeader()
{
    m_pkOstr->WriteString(HeaderText);
    WriteU32(CurrentVersion);
    WriteU32(CurrentUserVersion);
    // The count is final by now, because collecting has ended. Registering another object after
    // this would make the file disagree with its header.
    WriteU32(m_kObjects.GetSize());
}

// Numbers the class names in order of first use. Three objects of classes Node, Mesh and Node give
// the names Node, Mesh and the indices 0, 1, 0.
bool NiSceneStream::WriteClassTable()
{
    NiStringMapTpl<uint32_t> indices(37, false);
    std::vector<const char*> names;
    std::vector<uint16_t> objectIndices;
    objectIndices.reserve(m_kObjects.GetSize());
    for (uint32_t i = 0; i < m_kObjects.GetSize(); ++i)
    {
        // No null test is needed here or in the other save loops, as AddSaveObject refuses null
        // objects.
        const char* name = m_kObjects.GetAt(i)->GetClassName();
        uint32_t index = 0;
        if (!indices.GetAt(name, index))
        {
            if (names.size() > 0xFFFF)
            {
                return false;
            }
            index = static_cast<uint32_t>(names.size());
            indices.SetAt(name, index);
            names.push_back(name);
        }
        objectIndices.push_back(static_cast<uint16_t>(index));
    }
    WriteU16(static_cast<uint16_t>(names.size()));
    for (const char* name : names)
    {
        WriteCString(name);
    }
    for (uint16_t index : objectIndices)
    {
        WriteU16(index);
    }
    return true;
}

void NiSceneStream::CollectGroups()
{
    // A group's size in the file is the sum of what its objects carve.
    ResetGroups();
    for (uint32_t i = 0; i < m_kObjects.GetSize(); ++i)
    {
        NiObject* object = m_kObjects.GetAt(i);
        NiAllocGroup* group = object->GetAllocGroup();
        if (!group)
        {
            continue;
        }
        uint32_t index = GetGroupIndex(group);
        if (index == 0)
        {
            index = m_kGroups.GetSize();
            AppendGrowing(m_kGroups, group, 16);
            // Keeps m_groupSizes as long as m_kGroups, so the same index serves both.
            m_groupSizes.push_back(0);
        }
        m_groupSizes[index] += object->GetBlockAllocationSize();
    }
}

void NiSceneStream::WriteGroupTable()
{
    // Slot 0 is left out of the count and of the loop. ReadGroupTable puts it back, so the indices
    // match on both sides.
    WriteU32(m_kGroups.GetSize() - 1);
    for (uint32_t i = 1; i < m_kGroups.GetSize(); ++i)
    {
        WriteU32(m_groupSizes[i]);
    }
}

void NiSceneStream::WriteRootList()
{
    WriteU32(m_kTopObjects.GetSize());
    for (uint32_t i = 0; i < m_kTopObjects.GetSize(); ++i)
    {
        WriteLinkId(m_kTopObjects.GetAt(i));
    }
}

bool NiSceneStream::WriteAll()
{
    // Both are emptied first, because AddSaveObject takes an object's id from the list size and
    // skips objects already in the map.
    m_kObjects.SetSize(0);
    m_kRegisterMap.clear();
    CollectSaveObjects();
    WriteHeader();
    bool result = WriteClassTable();
    if (result)
    {
        // Runs before the bodies are written, since GetGroupIndex can only find groups that are
        // listed by then.
        CollectGroups();
        WriteGroupTable();
        for (uint32_t i = 0; i < m_kObjects.GetSize(); ++i)
        {
            m_kObjects.GetAt(i)->SaveBinary(*this);
        }
        WriteRootList();
    }
    {
        // The braces end the guard here, so the shared lock is held only while the object list is
        // emptied.
        NiEngineLockGuard guard(GetStreamLock());
        m_kObjects.SetSize(0);
    }
    // The map's keys are plain object addresses and mean nothing once the save is over. The roots
    // stay, so the same scene can be saved again.
    m_kRegisterMap.clear();
    ResetGroups();
    return result;
}
