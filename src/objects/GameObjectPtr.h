#pragma once
// The counted handle of a game object. While a handle holds an object, the
// object's reference count counts it; the object is deleted when the count drops
// below 1. Passing a handle by value hands the callee a reference of its own.
// Handles belong to the main thread: the count is a plain integer.

#include "objects/GameObject.h"

#include <utility>

class GameObjectPtr
{
public:
    GameObjectPtr() = default;
    GameObjectPtr(GameObject* object) : m_object(object) // NOLINT: converts like a raw pointer
    {
        AddReference(m_object);
    }
    GameObjectPtr(const GameObjectPtr& other) : GameObjectPtr(other.m_object) {}
    GameObjectPtr(GameObjectPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr))
    {
    }
    ~GameObjectPtr() { Release(); }

    GameObjectPtr& operator=(GameObject* object)
    {
        if (object != m_object)
        {
            // The new reference first: releasing the old object may drop the
            // last other holder of the new one.
            AddReference(object);
            Release();
            m_object = object;
        }
        return *this;
    }
    GameObjectPtr& operator=(const GameObjectPtr& other) { return *this = other.m_object; }
    GameObjectPtr& operator=(GameObjectPtr&& other) noexcept
    {
        if (this != &other)
        {
            Release();
            m_object = std::exchange(other.m_object, nullptr);
        }
        return *this;
    }

    // Gives up this handle's reference and empties the handle, deleting the
    // object when that was its last reference.
    void Release()
    {
        GameObject* object = std::exchange(m_object, nullptr);
        if (object)
        {
            object->DecRefCount();
        }
    }

    GameObject* Get() const { return m_object; }
    GameObject* operator->() const { return m_object; }
    GameObject& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const GameObjectPtr& other) const { return m_object == other.m_object; }
    bool operator==(const GameObject* other) const { return m_object == other; }

private:
    static void AddReference(GameObject* object)
    {
        if (object)
        {
            object->IncRefCount();
        }
    }

    GameObject* m_object = nullptr;
};
