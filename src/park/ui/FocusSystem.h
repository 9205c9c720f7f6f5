#pragma once
// The objects in focus and how they are shown: the focus list (the first is
// the object selected in the game), the arrow above it, the texture on the
// ground under it or under a selected terrain cell, and in build mode the
// influence areas. A removed object must leave the focus.

#include "core/Strings.h"

#include <cstdint>
#include <vector>

class NiColorA;

class FocusSystem
{
public:
    virtual ~FocusSystem() = default;

    // The ids of the focused objects, the first first.
    virtual std::vector<uint32_t> GetFocusedIds() const = 0;
    virtual const std::vector<uint32_t>& GetFocusList() const = 0;
    // The object selected in the game: the first of the list, 0 when it is empty.
    virtual uint32_t GetFirstSelectedId() const = 0;
    virtual void ReleaseFocus() = 0;

    // False, with the flags still taken, when the first id is already the first.
    virtual bool SetFocus(uint32_t id, uint32_t flags) = 0;
    virtual bool SetFocusList(const std::vector<uint32_t>& ids, uint32_t flags) = 0;
    virtual void ClearFocus() = 0;
    // Shows a texture of the focus folder; masked textures are the "_q"
    // footprints sized to the object. An empty name removes the texture.
    virtual void SetFocusTexture(const WString& name, bool masked) = 0;
    virtual void SetArrowColor(const NiColorA& color) = 0;
    // Bobs and turns the arrow above the focused object with a running time.
    virtual void UpdateArrow(float time) = 0;
    virtual void SelectCell(int32_t index) = 0;
    virtual void ClearCellSelection() = 0;
    virtual void StartAreaVisualisation() = 0;
    virtual void StopAreaVisualisation() = 0;
    // Replaces the ground layers for a ground of n tiles a side.
    virtual void ResizeLayers(uint32_t tilesPerSide) = 0;
};
