/*
 * Loads ini records from several data roots and turns them into typed objects. Init reads the
 * parameter types, scans the roots into m_folders and builds m_recordIndex from that, whose
 * entries create their objects on demand. Parameter texts take another path: LoadRecord reads a
 * file with its import into m_recordCache and points m_currentRecord at the entry, from which
 * SaveRecord writes and CopyRecordToObject converts. Folder and record names are held in lower
 * case, so the methods that do not lower their arguments expect them that way. The folder and
 * record walks share their position with several lookup methods.
 */
#include "core/records/DataImpl.h"

#include "core/ErrorImpl.h"
#include "core/files/FileAccess.h"
#include "core/files/FileExists.h"
#include "core/files/IniFile.h"
#include "core/files/PathHelpers.h"
#include "core/records/CopyParameter.h"
#include "platform/win32/FileSystem.h"
#include "platform/win32/RelativePath.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <utility>

namespace {
constexpr char kSourceFile[] = "Source\\Data.cpp";
constexpr std::u16string_view kIniExtension = u".ini";
// Folder trees deeper than this are not walked: a link that loops would never end.
constexpr int kMaxFolderDepth = 32;

WString Lower(std::u16string_view text)
{
    return ToLowerAscii(text);
}

bool IsFolder(const WIN32_FIND_DATAW& entry)
{
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

int64_t StampOf(const FILETIME& time)
{
    // 100-nanosecond ticks since 1601 to seconds since 1970.
    constexpr uint64_t kTicksPerSecond = 10000000;
    constexpr uint64_t kEpochDelta = 11644473600ULL;
    const uint64_t ticks = static_cast<uint64_t>(time.dwHighDateTime) << 32 | time.dwLowDateTime;
    const uint64_t seconds = ticks / kTicksPerSecond;
    // Times before 1970 are refused here, as the unsigned subtraction below would wrap around.
    if (seconds < kEpochDelta)
    {
        return -1;
    }
    const std::time_t unixTime = static_cast<std::time_t>(seconds - kEpochDelta);
    std::tm local{};
    if (!localtime_r(&unixTime, &local))
    {
        return -1;
    }
    // Counts local time in years of 365 days from 1900, so the result is no Unix time and is meant
    // to be compared with other stamps from this function. Midnight on 2 January 1970 gives 70 ×
    // 31536000 + 86400 = 2207606400.
    return static_cast<int64_t>(local.tm_year) * 31536000 +
           static_cast<int64_t>(local.tm_yday) * 86400 +
           static_cast<int64_t>(local.tm_hour) * 3600 + static_cast<int64_t>(local.tm_min) * 60 +
           local.tm_sec;
}

// A folder and record named by outside data (an import, a saved object) must
// stay below the data roots: no drive, no absolute path, no "..", except the
// folder ".." itself, which the scan lists for a root's parent.
bool IsSafeLocation(std::u16string_view folder, std::u16string_view record)
{
    // The record has to be a bare file name: "sword" passes, while "a\b", "a/b" and "c:b" are
    // refused because of their separators or colon.
    if (record.empty() || record == u"." || record == u".." ||
        record.find_first_of(u"\\/:") != std::u16string_view::npos)
    {
        return false;
    }
    if (folder == u"..")
    {
        return true;
    }
    return StaysBelowRoot(folder);
}
} // namespace

// An end iterator stands for "nothing selected": NextRecord answers false until a folder is
// chosen, and NextFolder until RewindFolders is called.
DataImpl::DataImpl()
    : m_moduleFolder(::GetModuleFolder()), m_currentFolder(m_folders.end()),
      m_folderWalk(m_folders.end())
{
}

DataImpl::~DataImpl()
{
    // The prototypes go first: their destruction may still reach this service.
    m_recordIndex.clear();
    m_recordCache.clear();
}

bool DataImpl::Init(WString basePath)
{
    m_basePath = std::move(basePath);
    // Missing roots are logged without stopping; the loops over them then do nothing and Init
    // still succeeds.
    if (m_dataRoots.empty())
    {
        ERRORLOG().At(kSourceFile, __LINE__).Error("Kein Pfad angegeben");
    }
    if (m_typeRoots.empty())
    {
        ERRORLOG().At(kSourceFile, __LINE__).Error("Kein Pfad angegeben");
    }
    // A types file that exists but cannot be opened ends Init here, before the folders and the
    // index are touched.
    for (const auto& root : m_typeRoots)
    {
        if (!LoadDataTypes(root))
        {
            return false;
        }
    }
    // Empties the record lists but keeps the folder names, so a second Init starts its scan with
    // the folders already known.
    for (auto& [folder, records] : m_folders)
    {
        records.clear();
    }
    for (const auto& root : m_dataRoots)
    {
        ScanRoot(root);
    }
    // Dropping the index also drops the objects its entries held, so records are created anew
    // after each Init.
    m_recordIndex.clear();
    for (const auto& [folder, records] : m_folders)
    {
        auto& entries = m_recordIndex[folder];
        entries.reserve(records.size());
        for (const auto& record : records)
        {
            entries.emplace_back(record, folder);
        }
    }
    // The scan has changed the record lists, so the old m_recordWalk may no longer be valid. With
    // no folder selected, NextRecord and RewindRecords leave it alone.
    m_currentFolder = m_folders.end();
    m_folderWalk = m_folders.end();
    return true;
}

// ---------------------------------------------------------------------------
// Data types

bool DataImpl::LoadDataTypes(const WString& typeRoot)
{
    const WString relative = typeRoot + u"\\" + u"datatypes" + WString(kIniExtension);
    if (!FileExists(m_moduleFolder, relative))
    {
        // A root without a types file is no error; it adds no declarations.
        return true;
    }
    const WString path = m_moduleFolder + u"\\" + relative;
    IniFile ini(false);
    if (!ini.Open(path, false, false, false))
    {
        ERRORLOG().At(kSourceFile, __LINE__).Error(u"Datei \"#\" kann nicht geöffnet werden", path);
        return false;
    }
    for (const auto& [key, values] : ini.GetDefaultKeys())
    {
        // A bare line reads as one empty value: it declares nothing either.
        if (!values.empty() && !values[0].empty())
        {
            // Only the first value counts as the type. A name declared again under a later root
            // takes the later type, unlike in AddDataType, which keeps the first.
            m_dataTypes[ToLowerAscii(key)] = ToLowerAscii(values[0]);
        }
    }
    return true;
}

String DataImpl::GetDataType(std::string_view name) const
{
    const auto found = m_dataTypes.find(name);
    // An empty answer covers both an unknown name and one declared with an empty type. The search
    // is exact, so names must be passed in lower case.
    return found == m_dataTypes.end() ? String() : found->second;
}

bool DataImpl::HasDataType(std::string_view name) const
{
    const auto found = m_dataTypes.find(name);
    return found != m_dataTypes.end() && !found->second.empty();
}

bool DataImpl::AddDataType(std::string_view type, std::string_view name)
{
    // emplace leaves an existing declaration unchanged, even when the new type differs, and the
    // result is then false.
    const auto [position, added] = m_dataTypes.emplace(String(name), String(type));
    if (!added)
    {
        ERRORLOG().At(kSourceFile, __LINE__).Debug("parameter \"#\" already exists.", String(name));
    }
    return added;
}

// ---------------------------------------------------------------------------
// Folders and the record index

void DataImpl::ScanRoot(const WString& root)
{
    // The subfolders must be known before the loop below looks for records in them. "." stands for
    // the root itself, and ".." for its parent.
    ScanFolders(WString(), root, 0);
    m_folders.try_emplace(u".");
    m_folders.try_emplace(u"..");
    // Visits all folders known so far, including those found under earlier roots, so one folder
    // can gather records from several roots.
    for (auto& [folder, records] : m_folders)
    {
        const WString folderPath = m_moduleFolder + u"\\" + root + u"\\" + folder;
        const WString pattern = folderPath + u"\\*" + WString(kIniExtension);
        WIN32_FIND_DATAW entry;
        HANDLE find = FindFirstFileW(pattern.c_str(), &entry);
        // The usual case for a folder that does not exist under this root or holds no ini file.
        if (find == INVALID_HANDLE_VALUE)
        {
            continue;
        }
        do
        {
            if (IsFolder(entry))
            {
                continue;
            }
            // Lower case on entry lets lookups that go through Lower find the record; "Sword.ini"
            // is stored as "sword".
            WString name = Lower(entry.cFileName);
            const size_t extension = name.find(kIniExtension.data(), 0, kIniExtension.size());
            if (extension == WString::npos)
            {
                continue;
            }
            const int64_t stamp = StampOf(entry.ftLastWriteTime);
            // StampOf answers -1 for a time it cannot convert, which must not take part in the
            // comparison.
            if (stamp != -1 && stamp > m_newestStamp)
            {
                m_newestStamp = stamp;
            }
            name.erase(extension, kIniExtension.size());
            records.insert(std::move(name));
        } while (FindNextFileW(find, &entry));
        FindClose(find);
    }
}

void DataImpl::ScanFolders(const WString& relative, const WString& root, int depth)
{
    if (depth > kMaxFolderDepth)
    {
        return;
    }
    const WString pattern = m_moduleFolder + u"\\" + root + relative + u"\\*";
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW(pattern.c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
    {
        return;
    }
    // The subfolders are collected and the search closed before descending, so a deep tree does
    // not keep one search handle open per level.
    WStringList children;
    do
    {
        const std::u16string_view name(entry.cFileName);
        if (IsFolder(entry) && name != u"." && name != u"..")
        {
            children.push_back(relative + u"\\" + Lower(name));
        }
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    for (const auto& child : children)
    {
        ScanFolders(child, root, depth + 1);
        // relative starts with a backslash, so "\items\weapons" is stored as "items\weapons". A
        // folder already known keeps its records.
        m_folders.try_emplace(child.substr(1));
    }
}

bool DataImpl::SelectFolder(const WString& folder)
{
    // An unknown folder leaves the previous selection and the record walk as they were.
    const auto found = m_folders.find(folder);
    if (found == m_folders.end())
    {
        return false;
    }
    m_currentFolder = found;
    m_recordWalk = found->second.begin();
    return true;
}

void DataImpl::RewindFolders()
{
    m_folderWalk = m_folders.begin();
}

bool DataImpl::NextFolder(WString& folder)
{
    if (m_folderWalk == m_folders.end())
    {
        return false;
    }
    // Steps the folder walk on and selects the folder being returned, so NextRecord can follow at
    // once. The walk has its own iterator, so calling SelectFolder in between does not disturb it.
    m_currentFolder = m_folderWalk++;
    m_recordWalk = m_currentFolder->second.begin();
    folder = m_currentFolder->first;
    return true;
}

void DataImpl::RewindRecords()
{
    if (m_currentFolder != m_folders.end())
    {
        m_recordWalk = m_currentFolder->second.begin();
    }
}

bool DataImpl::NextRecord(WString& record)
{
    if (m_currentFolder == m_folders.end() || m_recordWalk == m_currentFolder->second.end())
    {
        return false;
    }
    // Copies the name before stepping on, so record stays valid whatever happens to the walk.
    record = *m_recordWalk++;
    return true;
}

bool DataImpl::SelectFolderRecord(const WString& folder, const WString& record)
{
    if (!SelectFolder(folder))
    {
        return false;
    }
    const auto found = m_currentFolder->second.find(record);
    // When the record is missing, the folder stays selected with the walk at its first record,
    // although the result is false.
    if (found == m_currentFolder->second.end())
    {
        return false;
    }
    // The walk stands on the record found, so the next call to NextRecord returns this record and
    // not the one after it.
    m_recordWalk = found;
    return true;
}

uint32_t DataImpl::GetRecordCount(const WString& folder)
{
    // Counting selects the folder and restarts its record walk, so it must not be called inside a
    // NextRecord loop over the same data.
    return SelectFolder(folder) ? static_cast<uint32_t>(m_currentFolder->second.size()) : 0;
}

WString DataImpl::GetRecordName(const WString& folder, uint32_t index)
{
    if (!SelectFolder(folder))
    {
        ERRORLOG().At(kSourceFile, __LINE__).Debug("Folder \"#\" does not exist.", folder);
        return WString();
    }
    const auto& records = m_currentFolder->second;
    if (index >= records.size())
    {
        ERRORLOG().At(kSourceFile, __LINE__).Error(u"Index ist außerhalb des Bereichs!");
        return WString();
    }
    // The valid range is 0 to size - 1. Like GetRecordCount, this moves the selection. Going
    // through a whole folder is better done with NextRecord, which does not start from the first
    // record each time.
    return *std::next(records.begin(), index);
}

void DataImpl::GetFolderNames(std::set<WString>& names)
{
    for (const auto& [folder, records] : m_folders)
    {
        // Adds to names without clearing it, so the caller decides whether earlier entries stay.
        names.insert(folder);
    }
    // Afterwards no folder is selected, and NextRecord answers false until one is chosen again.
    m_currentFolder = m_folders.end();
}

bool DataImpl::GetRecordObject(RecordObjectPtr& object, WString record, WString folder)
{
    record = Lower(record);
    folder = Lower(folder);
    const auto entries = m_recordIndex.find(folder);
    if (entries == m_recordIndex.end())
    {
        return false;
    }
    const auto entry =
        std::find_if(entries->second.begin(), entries->second.end(),
                     [&record](const RecordEntry& e) { return e.GetRecordName() == record; });
    if (entry == entries->second.end())
    {
        return false;
    }
    // The object is created at the first request. If that fails, the entry stays and the next
    // request tries again; object is left unchanged whenever the result is false.
    if (!entry->GetObject() && !entry->CreateObject(m_factory))
    {
        return false;
    }
    object = entry->GetObject();
    return true;
}

int64_t DataImpl::GetFileStamp(std::u16string_view path)
{
    // A view need not end in a zero, which FindFirstFileW requires.
    const WString terminated(path);
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW(terminated.c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
    {
        return -1;
    }
    FindClose(find);
    return StampOf(entry.ftLastWriteTime);
}

// ---------------------------------------------------------------------------
// Records and the record cache

bool DataImpl::IsAbsolute(const WString& root) const
{
    // Matches "\data", "/data" and "c:\data"; any other root is taken relative to the module
    // folder.
    return (!root.empty() && (root[0] == u'\\' || root[0] == u'/')) ||
           (root.size() >= 2 && root[1] == u':');
}

WString DataImpl::RecordFilePath(const WString& root, const WString& folder,
                                 const WString& record) const
{
    // With root "data", folder "items" and record "sword" the path is the module folder followed
    // by "\data\items\sword.ini".
    WString path = IsAbsolute(root) ? root : m_moduleFolder + u"\\" + root;
    return path + u"\\" + folder + u"\\" + record + WString(kIniExtension);
}

std::string DataImpl::FindRecordFile(const WString& folder, const WString& record) const
{
    if (!IsSafeLocation(folder, record))
    {
        return {};
    }
    // Roots are tried in order and the first file found wins. The error_code overload reports an
    // unreadable path as "not a file" instead of throwing.
    for (const auto& root : m_dataRoots)
    {
        std::string path = platform::ToHostPath(RecordFilePath(root, folder, record));
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error))
        {
            return path;
        }
    }
    return {};
}

bool DataImpl::ReadOwnFile(const WString& folder, const WString& record, ParameterMap& target,
                           String& importName)
{
    if (!IsSafeLocation(folder, record))
    {
        ERRORLOG()
            .At(kSourceFile, __LINE__)
            .Console(u"Record \"#\" cannot be read (outside the data folders)",
                     folder + u"\\" + record);
        return false;
    }
    // The first root whose file can be read supplies the whole record; files of the same name
    // under later roots are not merged in.
    for (const auto& root : m_dataRoots)
    {
        IniFile ini(false);
        if (!ini.Read(RecordFilePath(root, folder, record), false))
        {
            continue;
        }
        importName = ini.GetImportName();
        // The own lines are applied after the import, so they keep them here.
        const String recordFile = WideToNarrow(record) + ".ini";
        for (const auto& [key, values] : ini.GetDefaultKeys())
        {
            String name = ToLowerAscii(key);
            // An undeclared parameter is reported but kept, so it survives a save;
            // CopyRecordToObject passes over it.
            if (GetDataType(name).empty())
            {
                ERRORLOG()
                    .At(kSourceFile, __LINE__)
                    .Debug(
                        "parameter \"#\" in \"#\" has no defined data type in \"datatypes.ini\".",
                        name, recordFile);
            }
            StringList lowered;
            lowered.reserve(values.size());
            for (const auto& value : values)
            {
                lowered.push_back(ToLowerAscii(value));
            }
            // Names that differ in case alone fall together here, and the later line replaces the
            // earlier one.
            target[std::move(name)] = std::move(lowered);
        }
        return true;
    }
    return false;
}

bool DataImpl::ReadRecordFile(const WString& folder, const WString& record, ParameterMap& target,
                              int depth)
{
    ParameterMap own;
    String importName;
    if (!ReadOwnFile(folder, record, own, importName))
    {
        return false;
    }
    // Just one level is followed: depth is 0 for the requested record and 1 for its import, whose
    // own import is then not read. This also keeps records that import each other from recursing
    // without end.
    if (!importName.empty() && depth + 1 <= 1 && NarrowToWide(importName) != record)
    {
        const WString import = Lower(NarrowToWide(importName));
        const size_t separator = import.find_last_of(u"\\/");
        RecordKey key;
        // A bare import name is looked up in the importing record's folder. "items/weapons/sword"
        // splits at the last separator into folder "items\weapons" and record "sword".
        if (separator == WString::npos)
        {
            key = RecordKey{folder, import};
        }
        else
        {
            key = RecordKey{import.substr(0, separator), import.substr(separator + 1)};
            std::replace(key.folder.begin(), key.folder.end(), u'/', u'\\');
        }
        auto cached = m_recordCache.find(key);
        if (cached == m_recordCache.end())
        {
            // target can itself be an entry of this cache, as when LoadRecord calls. The cache
            // must therefore be a container whose insertions leave references to other entries
            // valid; m_currentRecord depends on the same rule.
            cached = m_recordCache.try_emplace(key).first;
            if (!ReadRecordFile(key.folder, key.record, cached->second, depth + 1))
            {
                // A missing import is not cached: it would later pass for an empty record.
                m_recordCache.erase(cached);
                cached = m_recordCache.end();
            }
        }
        if (cached != m_recordCache.end())
        {
            for (const auto& [name, values] : cached->second)
            {
                target[name] = values;
            }
        }
    }
    // Applied last so that the record's own lines win. If the import gives damage 5 and weight 2,
    // and the record gives damage 7, the result is damage 7 and weight 2.
    for (auto& [name, values] : own)
    {
        target[name] = std::move(values);
    }
    return true;
}

bool DataImpl::LoadRecord(WString folder, WString record)
{
    RecordKey key{Lower(folder), Lower(record)};
    const auto cached = m_recordCache.find(key);
    if (cached != m_recordCache.end())
    {
        // The pointer refers into the cache, so the entry must not be erased while it is in use. A
        // failed load leaves the pointer at the record selected before.
        m_currentRecord = &cached->second;
        return true;
    }
    const auto added = m_recordCache.try_emplace(key).first;
    if (!ReadRecordFile(key.folder, key.record, added->second, 0))
    {
        // Not kept: a later request must fail too rather than find an empty record.
        m_recordCache.erase(added);
        return false;
    }
    m_currentRecord = &added->second;
    return true;
}

void DataImpl::DropRecord(const WString& record, const WString& folder)
{
    const auto found = m_recordCache.find(RecordKey{Lower(folder), Lower(record)});
    if (found == m_recordCache.end())
    {
        return;
    }
    // Cleared before the entry is erased, or it would point at freed memory. Records that imported
    // this one hold copies of its values and keep them until they are reloaded themselves.
    if (m_currentRecord == &found->second)
    {
        m_currentRecord = nullptr;
    }
    m_recordCache.erase(found);
}

bool DataImpl::ReloadRecord(const WString& record, const WString& folder)
{
    // The old entry has to go first, since try_emplace would keep it. If the file can no longer be
    // read, the old values are gone as well.
    DropRecord(record, folder);
    const RecordKey key{Lower(folder), Lower(record)};
    const auto added = m_recordCache.try_emplace(key).first;
    if (!ReadRecordFile(key.folder, key.record, added->second, 0))
    {
        m_recordCache.erase(added);
        return false;
    }
    const auto entries = m_recordIndex.find(Lower(folder));
    // A record that Init did not index, such as a file added later, ends up in the cache, but the
    // result is still false because there is no entry to renew.
    if (entries == m_recordIndex.end())
    {
        return false;
    }
    const WString lowered = Lower(record);
    for (auto& entry : entries->second)
    {
        if (entry.GetRecordName() == lowered)
        {
            // Creates the object again even if the entry already has one, which GetRecordObject
            // would not do.
            return entry.CreateObject(m_factory);
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// Writing records

bool DataImpl::SetParameterTexts(const String& type, const String& name, StringList texts,
                                 const WString& record, const WString& folder)
{
    // Type and name are compared as given, while the tables loaded from files hold lower case, so
    // callers should pass them lowered. A different declared type is refused before anything
    // changes.
    const String declared = GetDataType(name);
    if (declared.empty())
    {
        AddDataType(type, name);
    }
    else if (declared != type)
    {
        return false;
    }
    const RecordKey key{Lower(folder), Lower(record)};
    auto entry = m_recordCache.find(key);
    if (entry == m_recordCache.end())
    {
        // The record's file, when a root holds one, is read first so that the
        // other parameters are not hidden behind an entry that holds only this one.
        entry = m_recordCache.try_emplace(key).first;
        // The result is not needed: without a file the entry simply starts empty, which is how a
        // new record comes about.
        ReadRecordFile(key.folder, key.record, entry->second, 0);
    }
    const auto held = entry->second.find(name);
    if (held != entry->second.end())
    {
        // For a parameter already present, an empty list does replace the old values, and
        // SaveRecord then writes the bare name.
        held->second = std::move(texts);
    }
    else if (!texts.empty())
    {
        // An empty list adds no name: a bare name would read back as 0.
        entry->second.emplace(name, std::move(texts));
    }
    // Callers have to select a record again through LoadRecord before m_currentRecord can be used.
    m_currentRecord = nullptr;
    return true;
}

bool DataImpl::SaveRecord(const WString& record, const WString& root, const WString& folder)
{
    // The names come from objects, which saves and peers fill: they are held
    // below the root as the reader holds them.
    if (!IsSafeLocation(folder, record))
    {
        ERRORLOG()
            .At(kSourceFile, __LINE__)
            .Error(u"Record \"#\" cannot be saved (outside the data folders)",
                   folder + u"\\" + record);
        return false;
    }
    const WString path = RecordFilePath(root, Lower(folder), Lower(record));
    // Takes the cached entry if there is one, so changes made by SetParameterTexts are what gets
    // written. It also sets m_currentRecord for the loop below.
    if (!LoadRecord(folder, record))
    {
        ERRORLOG()
            .At(kSourceFile, __LINE__)
            .Error("Datei \"#\" kann nicht gespeichert werden, da keine Daten existieren", path);
        return false;
    }
    String text;
    // The entry holds imported values merged with the record's own, so the written file contains
    // both as ordinary lines.
    for (const auto& [name, values] : *m_currentRecord)
    {
        text += IniFile::QuoteText(name);
        if (!values.empty())
        {
            text += " = ";
            for (size_t i = 0; i < values.size(); ++i)
            {
                if (i > 0)
                {
                    text += ',';
                }
                // Among several values an empty one is written as "" to keep its place.
                text += values[i].empty() && values.size() > 1 ? String("\"\"")
                                                               : IniFile::QuoteText(values[i]);
            }
        }
        text += "\r\n";
    }

    // The text is complete before the file is touched, so nothing is written for a record that
    // failed earlier.
    if (!WriteFileReplacing(path, {text}, FileBackup::Keep))
    {
        ERRORLOG()
            .At(kSourceFile, __LINE__)
            .Error(u"Datei \"#\" kann nicht zum Schreiben geöffnet werden", path);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Typed copy into game objects

bool DataImpl::CopyRecordToObject(const WString& record, RecordObject& object,
                                  const WString& folder)
{
    if (!LoadRecord(folder, record))
    {
        return false;
    }
    // A reference into the cache, so the record must not be dropped or reloaded until the loop is
    // done.
    const ParameterMap& parameters = *m_currentRecord;
    for (const auto& [name, listed] : parameters)
    {
        const String type = GetDataType(name);
        if (type.empty())
        {
            continue; // reported when the record was read
        }
        // A line without a value ("key =" or a bare "key") reads as 0.
        const bool noValue = listed.empty() || (listed.size() == 1 && listed[0].empty());
        // Guarantees the one value that CopyScalar needs. A point or colour wants three or four,
        // so for those the single "0" removes the old variable and adds none.
        const StringList values = noValue ? StringList{"0"} : listed;
        const ParameterCopier copier = FindParameterCopier(type);
        // A declared type can still be one that kRows does not list; the parameter is logged and
        // the rest are copied.
        if (!copier)
        {
            ERRORLOG()
                .At(kSourceFile, __LINE__)
                .Debug(
                    "parameter \"#\" in \"#\" has no defined data type (#) in \"datatypes.ini\".",
                    name, WideToNarrow(record) + ".ini", type);
            continue;
        }
        copier(name, object, values);
    }
    // True means that the record was loaded, not that every parameter reached the object.
    return true;
}
