#pragma once
// Lookups into a clone in progress, for FinishCopy: the copy made of an
// object, and where a copied object's references should now point.

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiObject.h"

// After a clone: the copy of the object when it was cloned too, else the
// object itself.
template <class T> T* NiClonedOrSame(NiCloneContext& context, T* object)
{
    NiObject* copy = nullptr;
    if (object && context.m_kCloneMap.GetAt(object, copy))
    {
        return NiDynamicCast<T>(copy);
    }
    return object;
}

// Finishes the copy made of object, unless this clone has finished it
// already: an object held in several places is finished once.
inline void NiFinishCopyOnce(NiCloneContext& context, NiObject* object)
{
    bool finished = false;
    if (object && !context.m_kFinishedMap.GetAt(object, finished))
    {
        object->FinishCopy(context);
    }
}

// The copy made of source in this clone, as class T; null when there is none.
template <class T> T* NiCopyOf(NiCloneContext& context, const NiObject* source)
{
    NiObject* copy = nullptr;
    return context.m_kCloneMap.GetAt(const_cast<NiObject*>(source), copy) ? NiDynamicCast<T>(copy)
                                                                          : nullptr;
}
