#pragma once
// A renderer object of a kind kept in one pool (see NiD3DObjectPool): Create
// takes one from the pool, made on first use; Release gives it back, or
// deletes one made with new, and leaves a null object alone; ShutdownPool
// frees the pool with every object in it.

#include "engine/renderer/NiD3DObjectPool.h"

#include <memory>

template <class T> class NiD3DPooled
{
public:
    static T* Create() { return NiD3DObjectPool<T>::Create(ms_pkPool, 8); }
    static void Release(T* object)
    {
        if (object)
            NiD3DObjectPool<T>::Release(ms_pkPool.get(), object);
    }
    static void ShutdownPool() { ms_pkPool.reset(); }
    static const NiD3DObjectPool<T>* GetPool() { return ms_pkPool.get(); }

protected:
    friend class NiD3DObjectPool<T>;
    bool m_bPooled = false;

private:
    static inline std::unique_ptr<NiD3DObjectPool<T>> ms_pkPool;
};
