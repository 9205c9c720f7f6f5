/*
 * Appends each service at the end of the table and clears slots in place, so a slot's position
 * always shows its age and DestroyAll can walk back from the newest. The callbacks it invokes come
 * back into Remove through Singleton's Delete, so a slot changes while the walk stands on it. Gaps
 * are closed only when Add finds no room at the end.
 */
#include "core/SingletonRegistry.h"

#include "core/Callback.h"
#include "platform/win32/DebugOutput.h"

SingletonRegistry& SingletonRegistry::Instance()
{
    // Never destroyed: guards of services still call Remove while the process ends.
    static SingletonRegistry* registry = new SingletonRegistry;
    return *registry;
}

void SingletonRegistry::Add(void* object, std::unique_ptr<Callback> callback)
{
    if (Contains(object))
    {
        OutputDebugStringA("Object is added twice??\n");
        return;
    }
    if (m_count >= kCapacity)
    {
        Compact();
    }
    if (m_count >= kCapacity)
    {
        OutputDebugStringA("Singleton registry is full\n");
        return;
    }
    m_slots[m_count].object = object;
    m_slots[m_count].callback = std::move(callback);
    ++m_count;
}

void SingletonRegistry::Remove(void* object)
{
    // Cleared slots hold null too, so a null would match one of them; Singleton's exit guard
    // passes null when its service is already gone.
    if (!object)
    {
        return;
    }
    for (int i = 0; i < m_count; ++i)
    {
        if (m_slots[i].object == object)
        {
            m_slots[i].object = nullptr;
            m_slots[i].callback.reset();
            return;
        }
    }
}

void SingletonRegistry::DestroyAll()
{
    for (int i = m_count - 1; i >= 0; --i)
    {
        if (m_slots[i].object && m_slots[i].callback)
        {
            // Taken out first: the deleted service's Remove finds no callback to release.
            std::unique_ptr<Callback> callback = std::move(m_slots[i].callback);
            callback->Invoke();
        }
    }
}

void SingletonRegistry::Compact()
{
    int kept = 0;
    for (int i = 0; i < m_count; ++i)
    {
        if (m_slots[i].object)
        {
            if (kept != i)
            {
                m_slots[kept] = std::move(m_slots[i]);
                // Moving a slot empties its callback but only copies the raw pointer, so the old
                // slot is cleared by hand.
                m_slots[i].object = nullptr;
            }
            ++kept;
        }
    }
    m_count = kept;
}

bool SingletonRegistry::Contains(const void* object) const
{
    for (int i = 0; i < m_count; ++i)
    {
        if (m_slots[i].object == object)
        {
            return true;
        }
    }
    return false;
}
