/*
 * Keeps one counted reference for as long as it points at an object. NiRefObject starts its count
 * at 0, so the first NiRefPtr makes it 1 and the last one to let go deletes the object. Copies
 * touch the count, while moves hand the reference over without doing so.
 */
#pragma once
// The smart pointer of reference-counted engine objects.

#include <type_traits>
#include <utility>

template <class T> class NiRefPtr
{
public:
    NiRefPtr() = default;
    NiRefPtr(T* object) : m_pObject(object) // NOLINT: converts like a raw pointer
    {
        if (m_pObject)
        {
            m_pObject->IncRefCount();
        }
    }
    NiRefPtr(const NiRefPtr& other) : NiRefPtr(other.m_pObject) {}
    NiRefPtr(NiRefPtr&& other) noexcept : m_pObject(std::exchange(other.m_pObject, nullptr)) {}
    // The static_cast also compiles from a base to a derived class, without a run-time check, so
    // the caller must know the real type.
    template <class U> NiRefPtr(const NiRefPtr<U>& other) : NiRefPtr(static_cast<T*>(other.Get()))
    {
    }
    ~NiRefPtr()
    {
        if (m_pObject)
        {
            m_pObject->DecRefCount();
        }
    }

    NiRefPtr& operator=(T* object)
    {
        if (object != m_pObject)
        {
            // Take the new reference first: releasing the old object may
            // release the last holder of the new one.
            if (object)
            {
                object->IncRefCount();
            }
            T* old = std::exchange(m_pObject, object);
            if (old)
            {
                old->DecRefCount();
            }
        }
        return *this;
    }
    NiRefPtr& operator=(const NiRefPtr& other) { return *this = other.m_pObject; }
    NiRefPtr& operator=(NiRefPtr&& other) noexcept
    {
        if (this != &other)
        {
            // Empties other before the old object is released, so the count of the moved object
            // stays unchanged.
            T* old = std::exchange(m_pObject, std::exchange(other.m_pObject, nullptr));
            if (old)
            {
                old->DecRefCount();
            }
        }
        return *this;
    }

    // The raw pointer is borrowed and adds no reference.
    operator T*() const { return m_pObject; }
    T* operator->() const { return m_pObject; }
    T& operator*() const { return *m_pObject; }
    T* Get() const { return m_pObject; }

private:
    T* m_pObject = nullptr;
};
