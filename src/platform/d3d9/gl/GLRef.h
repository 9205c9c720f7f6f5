#pragma once
// A reference the GL device holds on an object set into it (a render
// target, a texture on a stage, a stream's buffer), so the object lives as
// long as it is set.

#include <utility>

template <class T> class GLRef
{
public:
    GLRef() = default;
    GLRef(const GLRef& other) : m_pkObject(other.m_pkObject) { AddRefObject(); }
    GLRef& operator=(const GLRef& other)
    {
        Reset(other.m_pkObject);
        return *this;
    }
    ~GLRef() { ReleaseObject(); }

    void Reset(T* object = nullptr)
    {
        if (object)
        {
            object->AddRef();
        }
        ReleaseObject();
        m_pkObject = object;
    }
    // Takes over the caller's reference of a new object.
    void Adopt(T* object)
    {
        ReleaseObject();
        m_pkObject = object;
    }
    T* Get() const { return m_pkObject; }
    T* operator->() const { return m_pkObject; }
    explicit operator bool() const { return m_pkObject != nullptr; }

private:
    void AddRefObject()
    {
        if (m_pkObject)
        {
            m_pkObject->AddRef();
        }
    }
    void ReleaseObject()
    {
        if (m_pkObject)
        {
            std::exchange(m_pkObject, nullptr)->Release();
        }
    }

    T* m_pkObject = nullptr;
};
