#pragma once
// What the browsers ask of the object editor window: to open an object by id
// and to drop its object. Installed in DEVTOOLSERVICES() by the editor; the
// browsers do without while none is installed.

#include "core/Singleton.h"

#include <cstdint>

class ObjectEditorLink
{
public:
    virtual ~ObjectEditorLink() = default;
    virtual void SetObjectById(uint32_t id) = 0;
    // Drops the object now when visible, else at the next show.
    virtual void ClearObject() = 0;
};

struct DevToolServices
{
    ObjectEditorLink* editor = nullptr;
};

inline DevToolServices& DEVTOOLSERVICES()
{
    return Singleton<DevToolServices>::Instance();
}
