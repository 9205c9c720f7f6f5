#pragma once
// Reads and writes NIF scene files: header, class table, allocation groups,
// object blocks and root list. Objects refer to each other by link ids, which
// are resolved in a second pass once every object exists.

#include "engine/main/object/NiArrayTpl.h"
#include "engine/main/object/NiObjArrayTpl.h"
#include "engine/main/object/NiObject.h"
#include "engine/main/object/NiSetTpl.h"
#include "engine/main/stream/NiAllocGroup.h"
#include "engine/main/texture/NiSharedTextureTable.h"
#include "engine/system/NiBufferedFile.h"
#include "engine/system/NiFileSearchPath.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class NiByteStream;
class NiEngineLock;
class NiPoint3;

class NiSceneStream
{
public:
    enum ErrorCode : uint32_t
    {
        NO_ERROR = 0,
        FILE_NOT_OPENED = 1,
        NOT_NIF_FILE = 2,
        OLDER_VERSION = 3,
        LATER_VERSION = 4,
        NO_CREATE_FUNCTION = 5,
        // Beyond the classic codes: the file is cut short or holds values
        // (indices, links, sizes) that cannot be right.
        DAMAGED_FILE = 6
    };

    using CreateFunction = NiObject* (*)();
    using PostLoadCallback = void (*)(NiSceneStream& stream, NiObject* root);
    // Called for every loaded object of files older than 4.1.0.12, so that
    // the scene graph can rewrite the update flags of its parentless objects.
    using LegacyUpdateFlagsFixup = void (*)(NiObject* object);

    static constexpr uint32_t NullLinkId = 0xFFFFFFFF;
    static constexpr uint32_t FileBufferSize = 32768;
    static constexpr uint32_t MaxClassNameLength = 255;
    // No string of a scene file comes near this; a longer one means damage.
    static constexpr uint32_t MaxStringLength = 16u << 20;
    static constexpr uint32_t MaxGroupSize = 256u << 20;

    static constexpr uint32_t GetVersion(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
    {
        return (a << 24) | (b << 16) | (c << 8) | d;
    }
    static constexpr uint32_t CurrentVersion = 0x0A020000; // 10.2.0.0
    static constexpr uint32_t OldestVersion = 0x0303000B;  // 3.3.0.11
    static constexpr uint32_t CurrentUserVersion = 0;
    static const char* const HeaderText;
    // The name refusals of LoadFromBuffer are reported under.
    static const char* const MemoryName;

    NiSceneStream();
    virtual ~NiSceneStream();
    NiSceneStream(const NiSceneStream&) = delete;
    NiSceneStream& operator=(const NiSceneStream&) = delete;

    // LoadFile and LoadFromBuffer report a refused file through NiErrorReport
    // with GetLastErrorMessage as the reason; LoadFromStream leaves that to
    // its caller, who knows what the stream is.
    virtual bool LoadFromStream(NiByteStream* stream);
    virtual bool LoadFromBuffer(const char* data, uint32_t size);
    virtual bool LoadFile(const char* name);
    virtual bool SaveToStream(NiByteStream* stream);
    // The caller owns the written bytes.
    virtual bool SaveToBuffer(std::unique_ptr<char[]>& data, uint32_t& size);
    virtual bool SaveFile(const char* name);
    virtual bool AddSaveObject(NiObject* object);
    virtual void ReplaceCurrentObject(NiObject* object);
    virtual uint32_t LinkIdOf(const NiObject* object) const;
    virtual void WriteLinkId(const NiObject* object);

    // Reading raw values; after a short read they give 0 and the load fails.
    bool ReadBytes(void* buffer, uint32_t bytes);
    uint8_t ReadU8();
    uint16_t ReadU16();
    uint32_t ReadU32();
    int32_t ReadS32() { return static_cast<int32_t>(ReadU32()); }
    float ReadFloat();
    bool ReadBool() { return ReadU8() != 0; }
    // A presence flag: a byte in files from version byteFrom on, a 32-bit word before.
    bool ReadPresence(uint32_t byteFrom = GetVersion(4, 1, 0, 0))
    {
        return GetFileVersion() >= byteFrom ? ReadBool() : ReadU32() != 0;
    }
    void ReadPointAndFloat(NiPoint3& point, float& value);
    // A counted string; length 0 gives null.
    std::unique_ptr<char[]> ReadCString();

    void WriteBytes(const void* buffer, uint32_t bytes);
    void WriteU8(uint8_t value) { WriteBytes(&value, 1); }
    void WriteU16(uint16_t value);
    void WriteU32(uint32_t value);
    void WriteS32(int32_t value) { WriteU32(static_cast<uint32_t>(value)); }
    void WriteFloat(float value);
    void WriteBool(bool value) { WriteU8(value ? 1 : 0); }
    void WritePointAndFloat(const NiPoint3& point, float value);
    // Null and empty strings are both written as length 0.
    void WriteCString(const char* text);

    // Links read during the load pass and resolved in the link pass, in the
    // same order.
    void ReadObjectLink();
    void ReadLinkArray();
    void PushLinkCount(uint32_t value);
    NiObject* ReadLinkNow();
    NiObject* LookupLinkedObject();
    uint32_t NextLinkCount();
    // The linked object when it is of class T; an object of another class
    // marks the file as damaged and gives null.
    template <class T> T* LookupLinkedObjectAs() { return CheckedCast<T>(LookupLinkedObject()); }
    template <class T> T* ReadLinkNowAs() { return CheckedCast<T>(ReadLinkNow()); }

    // False, reported, for a file name read from the scene that would reach
    // outside the folders it is searched in (absolute, or climbing with "..");
    // such a file is never opened. The load itself goes on.
    bool AcceptDataFileName(const char* name) const;

    // Marks the load as failed because the data cannot be right.
    void SetDamaged(const char* what);
    bool IsDamaged() const { return m_bReadFailed; }

    uint32_t GetFileVersion() const { return m_uiFileVersion; }
    void SetFileVersion(uint32_t version) { m_uiFileVersion = version; }
    uint32_t GetUserVersion() const { return m_uiUserVersion; }
    uint16_t GetLegacyAVObjectFlags() const { return m_usLegacyAVObjectFlags; }
    void SetLegacyAVObjectFlags(uint16_t flags) { m_usLegacyAVObjectFlags = flags; }
    uint16_t GetLegacyControllerFlags() const { return m_usLegacyControllerFlags; }
    void SetLegacyControllerFlags(uint16_t flags) { m_usLegacyControllerFlags = flags; }
    uint16_t GetLegacyPropertyFlags() const { return m_usLegacyPropertyFlags; }
    void SetLegacyPropertyFlags(uint16_t flags) { m_usLegacyPropertyFlags = flags; }

    NiAllocGroup* GetGroupByIndex(uint32_t index);
    uint32_t GetGroupIndex(const NiAllocGroup* group) const;

    NiObject* FindSharedTexture(const char* name, const NiObject* requester) const;
    void AddSharedTexture(const char* name, NiObject* texture);
    NiSharedTextureTable* GetSharedTextureTable() const { return m_spTextureTable; }

    void AddRoot(NiObject* root);
    void ClearRoots();
    uint32_t GetRootCount() const { return m_kTopObjects.GetSize(); }
    NiObject* GetRootAt(uint32_t i) const { return m_kTopObjects.GetAt(i); }

    void GetLoadProgress(float& read, float& linked) const;
    uint32_t GetLastError() const { return m_uiLastError; }
    const std::string& GetLastErrorMessage() const { return m_lastErrorMessage; }
    const std::string& GetFileName() const { return m_fileName; }
    NiFileSearchPath& GetSearchPath() { return *m_pkSearchPath; }

    // The class-loader registry and post-load callbacks, shared by every
    // stream between engine start-up and shutdown.
    static void CreateRegistry();
    static void DestroyRegistry();
    static int RegisterClassLoader(const char* name, CreateFunction create);
    static void UnregisterClassLoader(const char* name);
    static void RegisterPostLoadCallback(PostLoadCallback callback);
    static void UnregisterPostLoadCallback(PostLoadCallback callback);
    static NiObject* CreateObjectByClassName(const char* name);
    static void SetLegacyUpdateFlagsFixup(LegacyUpdateFlagsFixup fixup);
    // "10.2.0.0" gives 0x0A020000.
    static uint32_t ParseVersionString(const char* text);
    // Guards clearing the object and root lists of every stream.
    static NiEngineLock& GetStreamLock();

protected:
    virtual bool ReadHeader();
    virtual void WriteHeader();
    virtual bool ReadAll();
    virtual bool WriteAll();
    virtual void CollectSaveObjects();
    virtual void ReadRootList();
    virtual void WriteRootList();
    virtual bool ReadLegacyObject();

private:
    template <class T> T* CheckedCast(NiObject* object)
    {
        T* typed = NiDynamicCast<T>(object);
        if (object && !typed)
        {
            SetDamaged("a link points to an object of the wrong class");
        }
        return typed;
    }

    bool ReadClassTable();
    void ReadGroupTable();
    bool WriteClassTable();
    void CollectGroups();
    void WriteGroupTable();
    bool ReadClassName(std::string& name);
    void AppendObject(NiObject* object);
    void ClearLoadLists();
    void ResetGroups();
    bool FailLoad();
    bool ReportLoad(bool loaded, const char* name) const;
    // Makes name the stream's file name, and the folder files it names are
    // looked for in; null when the file does not open.
    std::unique_ptr<NiBufferedFile> OpenNamedFile(const char* name, NiBufferedFile::OpenMode mode);
    void SetError(uint32_t code, const std::string& message);
    NiObject* ObjectForLinkId(uint32_t id);

    NiObjArrayTpl<NiAllocGroup> m_kGroups;
    std::vector<uint32_t> m_groupSizes;
    uint32_t m_uiFileVersion = 0;
    uint32_t m_uiUserVersion = 0;
    std::string m_fileName;
    std::unique_ptr<NiFileSearchPath> m_pkSearchPath;
    NiObjArrayTpl<NiObject> m_kObjects;
    NiObjArrayTpl<NiObject> m_kTopObjects;
    NiByteStream* m_pkIstr = nullptr;
    NiByteStream* m_pkOstr = nullptr;
    NiSetTpl<uint32_t> m_kLinkIDs;
    uint32_t m_uiLinkIndex = 0;
    NiSetTpl<uint32_t> m_kLinkIDBlocks;
    uint32_t m_uiLinkBlockIndex = 0;
    // Link id of every object listed for saving; it grows with the scene, so
    // each lookup stays constant time however many objects a save holds.
    std::unordered_map<const NiObject*, uint32_t> m_kRegisterMap;
    NiSharedTextureTablePtr m_spTextureTable;
    uint16_t m_usLegacyAVObjectFlags = 0;
    uint16_t m_usLegacyControllerFlags = 0;
    uint16_t m_usLegacyPropertyFlags = 0;
    uint32_t m_uiObjectCount = 0;
    uint32_t m_uiLoad = 0;
    uint32_t m_uiLink = 0;
    uint32_t m_uiPostLink = 0;
    bool m_bReadFailed = false;
    bool m_bWriteFailed = false;
    uint32_t m_uiLastError = NO_ERROR;
    std::string m_lastErrorMessage;
};
