#pragma once
// The mouse cursor. Game code selects a cursor by a small index (standard,
// over, zoom, sell, drag and so on); each index's system cursor is loaded
// from the first data folder whose "cursor" folder holds its ".cur" or
// ".ani" file, once, and kept. An index without a file shows the standard
// cursor. While recorded input is replayed the application also has a
// rendered cursor drawn after the GUI (CursorGraphic).

#include "app/FrameServices.h"
#include "core/Strings.h"
#include "engine/main/object/NiRefPtr.h"
#include "platform/window/WinUser.h"

#include <cstdint>
#include <map>

class CursorGraphic;
class NiRenderer;

class CursorSystemImpl : public CursorLink
{
public:
    static constexpr int32_t kHidden = 0;
    static constexpr int32_t kStandard = 2;
    // The index of a system before any cursor was selected.
    static constexpr int32_t kNoneSelected = 20;

    CursorSystemImpl();
    ~CursorSystemImpl() override;
    CursorSystemImpl(const CursorSystemImpl&) = delete;
    CursorSystemImpl& operator=(const CursorSystemImpl&) = delete;

    // Releases what an earlier run loaded, keeps the folders, takes the
    // cursor off the window's class and selects the standard cursor.
    bool Initialize(HWND window, const WStringList& folders);
    // Index 0 hides the cursor; while hidden, or for the index already shown,
    // only a forced call does anything.
    void SetCursor(int kind, bool force) override;
    void SetRenderedCursor(bool on) override { m_bRenderCursor = on; }
    bool InitializeRenderCursor(NiRenderer* renderer, int32_t width, int32_t height);
    void DrawRenderCursor(int32_t x, int32_t y) override;
    void Release();

    int32_t GetCurrentIndex() const { return m_iCurrent; }
    int32_t GetPreviousIndex() const { return m_iPrevious; }
    bool IsRenderedCursorOn() const { return m_bRenderCursor; }
    CursorGraphic* GetRenderCursor() const;
    // The file base name of an index, null for indices without a file.
    static const char16_t* GetFileBaseName(int32_t index);

private:
    HCURSOR LoadCursorFile(const char16_t* baseName) const;
    static void ShowSystemCursor();

    NiRefPtr<CursorGraphic> m_spRenderCursor;
    bool m_bRenderCursor = false;
    WStringList m_kFolders;
    std::map<int32_t, HCURSOR> m_kCursors;
    int32_t m_iCurrent = kNoneSelected;
    int32_t m_iPrevious = kNoneSelected;
    HCURSOR m_hFallback = nullptr;
};
