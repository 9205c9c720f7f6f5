#pragma once
// The data service: the data roots whose folders of ini records define every
// kind of game object, the table that types their parameters, the index of
// records per folder with one shared prototype object per record, the cache of
// records read from disk, the typed copy of a record into a game object and the
// writing of records back to their files.
//
// Folders are named relative to a root, lower case, "\" between levels; "."
// is a root itself and ".." its parent. Records are named by their file name
// without ".ini", lower case. Main thread only.

#include "core/Singleton.h"
#include "core/StringConvert.h"
#include "core/Strings.h"
#include "core/records/DataTypeName.h"
#include "core/records/RecordEntry.h"
#include "core/records/RecordObject.h"

#include <compare>
#include <cstdint>
#include <map>
#include <set>
#include <string_view>
#include <type_traits>
#include <vector>

class DataImpl
{
public:
    // A record's parameters: lower-case names to their lower-case value texts.
    using ParameterMap = std::map<String, StringList>;
    using FolderMap = std::map<WString, std::set<WString>>;

    DataImpl();
    DataImpl(const DataImpl&) = delete;
    DataImpl& operator=(const DataImpl&) = delete;
    virtual ~DataImpl();

    // Roots are folders relative to the executable's folder; fill them before Init.
    void AddDataRoot(WString root) { m_dataRoots.push_back(std::move(root)); }
    void AddTypeRoot(WString root) { m_typeRoots.push_back(std::move(root)); }
    const WStringList& GetDataRoots() const { return m_dataRoots; }
    const WString& GetModuleFolder() const { return m_moduleFolder; }
    const WString& GetBasePath() const { return m_basePath; }

    // Builds the prototype objects of the record index.
    void SetObjectFactory(RecordObjectFactory factory) { m_factory = std::move(factory); }

    // Loads the type tables, scans the data roots once and builds the record
    // index. False when a type table exists but cannot be read.
    bool Init(WString basePath);

    // Data types.
    bool LoadDataTypes(const WString& typeRoot);
    // The declared type of a parameter; empty when it is not declared.
    String GetDataType(std::string_view name) const;
    // Whether the parameter has a declared type; without copying it.
    bool HasDataType(std::string_view name) const;
    bool AddDataType(std::string_view type, std::string_view name);
    template <typename T> bool AddDataType(std::string_view name)
    {
        return AddDataType(DataTypeName<T>(), name);
    }

    // Folders and the shared folder cursor.
    bool SelectFolderRecord(const WString& folder, const WString& record);
    uint32_t GetRecordCount(const WString& folder);
    WString GetRecordName(const WString& folder, uint32_t index);
    void GetFolderNames(std::set<WString>& names);
    bool SelectFolder(const WString& folder);
    void RewindFolders();
    // Makes the next folder of the map current; false after the last.
    bool NextFolder(WString& folder);
    void RewindRecords();
    // The next record of the current folder; false after the last.
    bool NextRecord(WString& record);
    const FolderMap& GetFolderMap() const { return m_folders; }

    // The shared prototype object of a record, built on first request.
    bool GetRecordObject(RecordObjectPtr& object, WString record, WString folder);

    // The largest stamp of the record files the scan found; -1 when none.
    int64_t GetNewestDataStamp() const { return m_newestStamp; }
    // The file's last-write time in local time as year * 31536000 + day of the
    // year * 86400 + seconds of the day, year from 1900 and day from 0; -1 when
    // the file cannot be found.
    static int64_t GetFileStamp(std::u16string_view path);

    // Records.
    bool LoadRecord(WString folder, WString record);
    bool ReloadRecord(const WString& record, const WString& folder);
    void DropRecord(const WString& record, const WString& folder);
    bool ReadRecordFile(const WString& folder, const WString& record, ParameterMap& target,
                        int depth);
    // The record LoadRecord last made current; null when none.
    const ParameterMap* GetCurrentRecord() const { return m_currentRecord; }

    // Copies a record's parameters into the object's variables, typed by the
    // type table. False only when the record cannot be loaded.
    bool CopyRecordToObject(const WString& record, RecordObject& object, const WString& folder);

    // Sets a parameter of a record in memory, declaring its type when it is
    // new. False, with nothing changed, when it is declared with another type.
    // The record is found by its lower-cased names, as the loads and SaveRecord
    // find it, so a record reached with capitals is the one written to disk.
    template <typename T>
    bool SetParameter(const T& value, String name, WString record, WString folder)
    {
        StringList texts;
        AppendValueTexts(value, texts);
        return SetParameterTexts(DataTypeName<T>(), name, std::move(texts), record, folder);
    }

    // The host path of the record's own file in the first data root that has
    // it; empty when none does.
    std::string FindRecordFile(const WString& folder, const WString& record) const;

    // Writes the record's parameters to its file under root and keeps the
    // previous file as ".bak".
    bool SaveRecord(const WString& record, const WString& root, const WString& folder);

private:
    struct RecordKey
    {
        WString folder;
        WString record;
        auto operator<=>(const RecordKey&) const = default;
    };

    template <typename T> static void AppendValueTexts(const T& value, StringList& texts)
    {
        if constexpr (std::is_same_v<T, String>)
        {
            texts.push_back(value);
        }
        else if constexpr (std::is_same_v<T, WString>)
        {
            texts.push_back(WStringToString(value));
        }
        else if constexpr (HasDataValueForm<T>)
        {
            DataValueForm<T>::AppendTexts(value, texts);
        }
        else if constexpr (std::is_same_v<T, RecordPoint3>)
        {
            texts.insert(texts.end(), {ToString(value.x), ToString(value.y), ToString(value.z)});
        }
        else if constexpr (std::is_same_v<T, RecordColor>)
        {
            texts.insert(texts.end(), {ToString(value.r), ToString(value.g), ToString(value.b)});
        }
        else if constexpr (std::is_same_v<T, RecordColorA>)
        {
            texts.insert(texts.end(), {ToString(value.r), ToString(value.g), ToString(value.b),
                                       ToString(value.a)});
        }
        else if constexpr (detail::IsVector<T>::value)
        {
            for (const auto& element : value)
            {
                AppendValueTexts(static_cast<typename detail::IsVector<T>::Element>(element),
                                 texts);
            }
        }
        else
        {
            static_assert(std::is_arithmetic_v<T>, "no text form for this value type");
            texts.push_back(ToString(value));
        }
    }

    bool SetParameterTexts(const String& type, const String& name, StringList texts,
                           const WString& record, const WString& folder);

    void ScanRoot(const WString& root);
    void ScanFolders(const WString& relative, const WString& root, int depth);
    bool IsAbsolute(const WString& root) const;
    WString RecordFilePath(const WString& root, const WString& folder, const WString& record) const;
    bool ReadOwnFile(const WString& folder, const WString& record, ParameterMap& target,
                     String& importName);

    WString m_moduleFolder;
    WStringList m_dataRoots;
    WStringList m_typeRoots;
    WString m_basePath;
    std::map<String, String, std::less<>> m_dataTypes;
    FolderMap m_folders;
    // The shared cursor: the current folder, the next folder of a walk and the
    // next record of the current folder.
    FolderMap::iterator m_currentFolder;
    FolderMap::iterator m_folderWalk;
    std::set<WString>::const_iterator m_recordWalk;
    std::map<WString, std::vector<RecordEntry>> m_recordIndex;
    std::map<RecordKey, ParameterMap> m_recordCache;
    ParameterMap* m_currentRecord = nullptr;
    RecordObjectFactory m_factory;
    int64_t m_newestStamp = -1;
};

inline DataImpl& DATA()
{
    return Singleton<DataImpl>::Instance();
}
