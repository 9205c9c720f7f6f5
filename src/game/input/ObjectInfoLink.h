#pragma once
// The object information panel as the selection and the build tools reach it:
// they set the object or ground cell it shows and have it re-read its object;
// the trade-shop panel hides it while the inventory is open.

#include <cstdint>

class ObjectInfoLink
{
public:
    virtual ~ObjectInfoLink() = default;

    // Re-evaluates the shown object and its pages after a selection change.
    virtual void Refresh() = 0;
    virtual uint32_t GetFocusedObjectId() const = 0;
    virtual void SetFocusedObjectId(uint32_t id) = 0;
    // The terrain cell index shown when no object is focused; -1 for none.
    virtual int32_t GetGroundCell() const = 0;
    virtual void SetGroundCell(int32_t cell) = 0;
    // Shown or being shown.
    virtual bool IsShown() const = 0;
    virtual void Hide() = 0;
};
