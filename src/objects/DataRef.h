#pragma once
// A reference to a data record by record name and folder name. It holds the
// data service's game object for the record, whose variables are the record's
// settings; every reference to the same record shares that object. Resolving
// ignores the case of the names, which stay as the caller passed them.
//
// The typed readers read a setting and, when the record lacks it, create it
// with the caller's default both in the record object and in the data
// service's copy of the record, so that the setting can later be written out.

#include "core/ErrorImpl.h"
#include "core/Strings.h"
#include "core/records/DataImpl.h"
#include "core/records/RecordValue.h"
#include "engine/main/math/NiColor.h"
#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKeyCache.h"

#include <cstdint>
#include <string_view>
#include <type_traits>

class DataRef
{
public:
    DataRef() = default;
    // Copies the names, then resolves; the outcome shows in GetObject only.
    DataRef(const WString& recordName, const WString& folderName);
    DataRef(const DataRef&) = default;
    DataRef& operator=(const DataRef&) = default;
    virtual ~DataRef();

    // Asks the data service for the record's object again; true when the
    // reference now holds one.
    bool Resolve();
    // Replaces both names, then resolves.
    bool Set(const WString& recordName, const WString& folderName);

    const GameObjectPtr& GetObject() const { return m_object; }
    const WString& GetRecordName() const { return m_recordName; }
    const WString& GetFolderName() const { return m_folderName; }

    // Whether the record has a setting of that name in the table of T. The
    // name is interned unchanged; nothing is interned without a record object.
    template <typename T> bool HasVariable(std::string_view name) const
    {
        if (!m_object)
        {
            return false;
        }
        return m_object->HasVariable<T>(HashKeyCache::LookupOrAdd(name));
    }

    // The setting's value. A missing setting is stored with the data service
    // and added to the record object with the default, which is returned;
    // found then tells whether the record object has the setting now. Without
    // a record object nothing is stored: found is false and the default comes
    // back.
    template <typename T> T Get(std::string_view name, bool& found, const T& defaultValue)
    {
        if (!m_object)
        {
            found = false;
            return defaultValue;
        }
        const T& value = m_object->FindVariableByName<T>(name, found);
        if (found)
        {
            return value;
        }
        found = DATA().SetParameter(ToRecordValue(defaultValue), String(name), m_recordName,
                                    m_folderName);
        if (!found)
        {
            ERRORLOG()
                .At(ConfigSourceFile<T>(), kLineStoreFailed)
                .Debug("Failed to create config file \"#\"!", m_recordName);
        }
        T& added = m_object->AddVariableRef<T>(name, found);
        if (found)
        {
            added = defaultValue;
        }
        return defaultValue;
    }

private:
    // The log position of a refused store: the source of the typed readers.
    // Three instances name the folder in capitals.
    template <typename T> static const char* ConfigSourceFile()
    {
        if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, int16_t> ||
                      std::is_same_v<T, NiColor>)
        {
            return "D:\\Project\\BASE\\sourcecode\\GameObject\\Source\\Config";
        }
        else
        {
            return "D:\\Project\\base\\sourcecode\\GameObject\\Source\\Config";
        }
    }
    static constexpr uint32_t kLineStoreFailed = 163;

    // The data service keeps points and colours in its own value types.
    template <typename T> static auto ToRecordValue(const T& value)
    {
        if constexpr (std::is_same_v<T, NiPoint3>)
        {
            return RecordPoint3{value.x, value.y, value.z};
        }
        else if constexpr (std::is_same_v<T, NiColor>)
        {
            return RecordColor{value.r, value.g, value.b};
        }
        else if constexpr (std::is_same_v<T, NiColorA>)
        {
            return RecordColorA{value.r, value.g, value.b, value.a};
        }
        else
        {
            return value;
        }
    }

    GameObjectPtr m_object;
    WString m_recordName;
    WString m_folderName;
};
