#pragma once
// The rendered cursor: one 32 x 32 cell of the cursor sheet (the graphic
// resource "system" of the cast "cursor"), drawn by the engine after the GUI
// while recorded input is replayed, where the system's cursor does not
// follow the recorded mouse. One exists per process.

#include "engine/input/NiCursor.h"
#include "platform/window/WinUser.h"

class CursorGraphic : public NiCursor
{
    NI_DECLARE_CLASS;

public:
    static constexpr uint32_t kImageState = 13;
    static constexpr uint32_t kHotSpotX = 10;
    static constexpr uint32_t kHotSpotY = 6;
    static constexpr uint32_t kImageX = 160;
    static constexpr uint32_t kImageY = 32;

    // The process's cursor graphic, made on the first call; null, with an
    // error-log entry, when the sheet is missing or cannot be loaded.
    static NiRefPtr<CursorGraphic> Create(const RECT& screen, NiRenderer* renderer);
    static CursorGraphic* GetShared() { return ms_spShared; }
    static void ReleaseShared() { ms_spShared = nullptr; }

    void GetDebugStrings(NiDebugStrings& strings) const override;
    uint32_t GetImageState() const { return m_uiImageState; }

protected:
    // Corners around the hot spot; texture coordinates of the image cell.
    void RebuildGeometry() override;

private:
    explicit CursorGraphic(NiRenderer* renderer) : NiCursor(renderer) {}

    static NiRefPtr<CursorGraphic> ms_spShared;
    uint32_t m_uiImageState = 0;
    uint32_t m_uiImageX = 0;
    uint32_t m_uiImageY = 0;
};
