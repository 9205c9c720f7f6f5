#pragma once
// The run-time class record of an engine class: its name and its base.

class NiObject;

class NiClassRecord
{
public:
    constexpr NiClassRecord(const char* name, const NiClassRecord* base)
        : m_pcName(name), m_pkBase(base)
    {
    }

    const char* GetName() const { return m_pcName; }
    const NiClassRecord* GetBase() const { return m_pkBase; }

    // Membership by record identity, never by name.
    static bool IsExactKindOf(const NiClassRecord& record, const NiObject* object);
    static bool IsKindOf(const NiClassRecord& record, const NiObject* object);
    bool DerivesFrom(const NiClassRecord& record) const;

private:
    const char* m_pcName;
    const NiClassRecord* m_pkBase;
};

// In a class body: the class's record and its accessor.
#define NI_DECLARE_CLASS                                                                           \
public:                                                                                            \
    static const NiClassRecord ms_kClassRecord;                                                    \
    const NiClassRecord* GetClassRecord() const override                                           \
    {                                                                                              \
        return &ms_kClassRecord;                                                                   \
    }

// In the class's source file.
#define NI_IMPLEMENT_CLASS(classname, basename)                                                    \
    const NiClassRecord classname::ms_kClassRecord(#classname, &basename::ms_kClassRecord)

// The create function the stream calls for a class name: a new object with
// reference count 0.
#define NI_DECLARE_STREAM_CREATE                                                                   \
public:                                                                                            \
    static NiObject* CreateObject();

#define NI_IMPLEMENT_STREAM_CREATE(classname)                                                      \
    NiObject* classname::CreateObject()                                                            \
    {                                                                                              \
        return new classname;                                                                      \
    }

template <class T> T* NiDynamicCast(NiObject* object)
{
    return NiClassRecord::IsKindOf(T::ms_kClassRecord, object) ? static_cast<T*>(object) : nullptr;
}
