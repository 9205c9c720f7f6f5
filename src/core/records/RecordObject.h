#pragma once
// What the data folders need of a game object: a counted reference and typed
// variables that a record's parameters are copied into. The object model's
// game object implements it; the data service builds one shared prototype per
// record through the factory it is given.

#include "core/Strings.h"
#include "core/records/RecordValue.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

class RecordObject
{
public:
    RecordObject() = default;
    RecordObject(const RecordObject&) = delete;
    RecordObject& operator=(const RecordObject&) = delete;
    virtual ~RecordObject();

    // A new object's count is 0; it is deleted when a release leaves it at 0 or below.
    void IncRefCount() { ++m_refCount; }
    void DecRefCount()
    {
        if (--m_refCount <= 0)
        {
            delete this;
        }
    }
    int32_t GetRefCount() const { return m_refCount; }

    // Adds a variable of the value's type under the name; false, with the object
    // unchanged, when it already has a variable of that type under that name.
    virtual bool AddVariable(std::string_view name, const RecordValue& value) = 0;
    // Removes the variable of that type under that name, when there is one.
    virtual void RemoveVariable(RecordValueType type, std::string_view name) = 0;

private:
    int32_t m_refCount = 0;
};

// A counted reference to a RecordObject (or a class derived from it).
template <typename T> class RecordObjectRef
{
public:
    RecordObjectRef() = default;
    RecordObjectRef(T* object) : m_object(object) { Take(); }
    RecordObjectRef(const RecordObjectRef& other) : m_object(other.m_object) { Take(); }
    RecordObjectRef(RecordObjectRef&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr))
    {
    }
    ~RecordObjectRef() { Release(); }

    RecordObjectRef& operator=(RecordObjectRef other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    void Take()
    {
        if (m_object)
        {
            m_object->IncRefCount();
        }
    }
    void Release()
    {
        if (m_object)
        {
            std::exchange(m_object, nullptr)->DecRefCount();
        }
    }

    T* m_object = nullptr;
};

using RecordObjectPtr = RecordObjectRef<RecordObject>;

// Builds a game object from a record name and folder name; the object fills its
// variables from that record. An empty reference when it cannot.
using RecordObjectFactory =
    std::function<RecordObjectPtr(const WString& record, const WString& folder)>;
