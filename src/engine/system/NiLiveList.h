#pragma once
// Every live object of one class, in creation order, for walks such as a
// renderer dropping its device data. An object adds itself when made and
// takes itself out when destroyed; the links are its own m_pkPrev and
// m_pkNext, which the class lets its list reach by friendship. A lock guards
// the links, as objects may be made on a loading thread.

#include "engine/system/NiEngineLock.h"

template <class T> class NiLiveList
{
public:
    // At the end of the list.
    static void Add(T* object)
    {
        Ends& ends = TheEnds();
        NiEngineLockGuard guard(ends.m_kLock);
        object->m_pkPrev = ends.m_pkTail;
        (ends.m_pkTail ? ends.m_pkTail->m_pkNext : ends.m_pkHead) = object;
        ends.m_pkTail = object;
    }

    static void Remove(T* object)
    {
        Ends& ends = TheEnds();
        NiEngineLockGuard guard(ends.m_kLock);
        (object->m_pkPrev ? object->m_pkPrev->m_pkNext : ends.m_pkHead) = object->m_pkNext;
        (object->m_pkNext ? object->m_pkNext->m_pkPrev : ends.m_pkTail) = object->m_pkPrev;
    }

    static T* GetHead()
    {
        Ends& ends = TheEnds();
        NiEngineLockGuard guard(ends.m_kLock);
        return ends.m_pkHead;
    }

private:
    struct Ends
    {
        NiEngineLock m_kLock;
        T* m_pkHead = nullptr;
        T* m_pkTail = nullptr;
    };

    static Ends& TheEnds()
    {
        static Ends ends;
        return ends;
    }
};
