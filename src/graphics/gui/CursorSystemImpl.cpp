/*
 * Maps small cursor indices to Win32 cursor handles and keeps the handles until Release. SetCursor
 * is the centre: it drops redundant requests, looks in the cache, falls back to the files in the
 * folder list, and then makes the result the system cursor. Initialize has to come first, because
 * it supplies the folders and loads the standard cursor that later stands in for missing files.
 * The rendered cursor is a separate path, with its own setup call and its own switch, and shares
 * only Release with the system cursor.
 */
#include "graphics/gui/CursorSystemImpl.h"

#include "core/ErrorImpl.h"
#include "graphics/gui/CursorGraphic.h"
#include "platform/win32/FileSystem.h"
#include "platform/window/WinCursor.h"

#include <iterator>
#include <set>

namespace {
constexpr char16_t kCursorSource[] = u"Source\\Cursor";

// File base names by index; 0 (hidden) and 1 have none.
constexpr const char16_t* kCursorFileNames[] = {nullptr,
                                                nullptr,
                                                u"standard",
                                                u"over",
                                                u"pressed",
                                                u"load",
                                                u"sell",
                                                u"zoomin",
                                                u"zoomout",
                                                u"erase",
                                                u"drag",
                                                u"noactionpossible",
                                                u"rotate",
                                                u"moveinfluencearea",
                                                u"objectbeneathmouse",
                                                u"target",
                                                u"level",
                                                u"buildup",
                                                u"builddown",
                                                u"grip"};
} // namespace

CursorSystemImpl::CursorSystemImpl() = default;

CursorSystemImpl::~CursorSystemImpl()
{
    Release();
}

// The bound comes from the table itself. It has 20 entries, so kNoneSelected (20) falls just
// outside and gives null, as do negative indices and the empty entries 0 and 1.
const char16_t* CursorSystemImpl::GetFileBaseName(int32_t index)
{
    constexpr auto count = static_cast<int32_t>(std::size(kCursorFileNames));
    return index >= 0 && index < count ? kCursorFileNames[index] : nullptr;
}

CursorGraphic* CursorSystemImpl::GetRenderCursor() const
{
    return m_spRenderCursor;
}

bool CursorSystemImpl::Initialize(HWND window, const WStringList& folders)
{
    Release();
    m_kFolders = folders;
    // Without a class cursor the system does not put its own back on every
    // mouse move.
    SetClassLongW(window, GCL_HCURSOR, 0);
    // No force is needed: Release has just set the current index to kNoneSelected, so the standard
    // cursor passes the check in SetCursor. Loading it before any other index also fills
    // m_hFallback.
    SetCursor(kStandard, false);
    return true;
}

// ShowCursor changes a display counter and returns its new value; the cursor is visible from 0
// upwards. Looping until the result reaches 0 works from any depth: at -2 it takes two calls.
void CursorSystemImpl::ShowSystemCursor()
{
    while (ShowCursor(TRUE) < 0)
    {
    }
}

void CursorSystemImpl::SetCursor(int kind, bool force)
{
    // Hidden is sticky: while index 0 is current, an ordinary request for another cursor is
    // dropped, and only a forced call brings the cursor back.
    if (!force && (kind == m_iCurrent || m_iCurrent == kHidden))
    {
        return;
    }
    m_iPrevious = m_iCurrent;
    if (kind == kHidden)
    {
        // The counter may stand above 0, so one call might not hide the cursor. From 1 the calls
        // return 0 and then -1, which ends the loop.
        while (ShowCursor(FALSE) >= 0)
        {
        }
        m_iCurrent = kHidden;
        return;
    }
    HCURSOR cursor = nullptr;
    if (const auto found = m_kCursors.find(kind); found != m_kCursors.end())
    {
        cursor = found->second;
    }
    else
    {
        const char16_t* baseName = GetFileBaseName(kind);
        if (!baseName)
        {
            return;
        }
        cursor = LoadCursorFile(baseName);
        // Only a failure without a fallback stops here. Nothing is cached in that case, so a later
        // request for this index searches the folders again.
        if (!cursor && !m_hFallback)
        {
            // Not even the standard cursor: the one on screen stays.
            ShowSystemCursor();
            return;
        }
        cursor = cursor ? cursor : m_hFallback;
        // The fallback is cached under the requested index too, so an index without a file
        // searches the disk only once until Release.
        m_kCursors[kind] = cursor;
        if (kind == kStandard)
        {
            m_hFallback = cursor;
        }
    }
    m_iCurrent = kind;
    ::SetCursor(cursor);
    ShowSystemCursor();
}

HCURSOR CursorSystemImpl::LoadCursorFile(const char16_t* baseName) const
{
    for (const WString& folder : m_kFolders)
    {
        const WString path = folder + u"\\cursor\\" + baseName;
        // Folder order outranks the extension: an ".ani" in the first folder wins over a ".cur" in
        // the second. Within one folder ".cur" is tried first.
        for (const char16_t* extension : {u".cur", u".ani"})
        {
            const WString file = path + extension;
            if (HANDLE cursor =
                    LoadImageW(nullptr, file.c_str(), IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE))
            {
                return cursor;
            }
            // A missing file is normal while searching and stays silent. Only a file that exists
            // but does not load is logged, and the search then goes on.
            if (GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES)
            {
                ERRORLOG().At(kCursorSource, __LINE__).Error(u"cursor file unreadable: #", file);
            }
        }
    }
    return nullptr;
}

bool CursorSystemImpl::InitializeRenderCursor(NiRenderer* renderer, int32_t width, int32_t height)
{
    RECT screen;
    screen.right = width;
    screen.bottom = height;
    m_spRenderCursor = CursorGraphic::Create(screen, renderer);
    if (!m_spRenderCursor)
    {
        return false;
    }
    m_spRenderCursor->SetPosition(0.0f, 320, 240);
    return true;
}

void CursorSystemImpl::DrawRenderCursor(int32_t x, int32_t y)
{
    // Two conditions must hold: the switch set by SetRenderedCursor and a graphic made by
    // InitializeRenderCursor. Either may come first.
    if (!m_bRenderCursor || !m_spRenderCursor)
    {
        return;
    }
    m_spRenderCursor->Show(true);
    m_spRenderCursor->SetPosition(0.0f, x, y);
    m_spRenderCursor->Draw();
}

void CursorSystemImpl::Release()
{
    m_spRenderCursor = nullptr;
    // The shared pointer holds its own reference, so clearing the member alone would keep the
    // graphic alive.
    CursorGraphic::ReleaseShared();
    // The standard cursor stands in for every index without a file, so one
    // handle is cached under many indices: each handle is destroyed once.
    std::set<HCURSOR> destroyed;
    for (const auto& [index, cursor] : m_kCursors)
    {
        if (destroyed.insert(cursor).second)
        {
            DestroyCursor(cursor);
        }
    }
    m_kCursors.clear();
    m_hFallback = nullptr;
    m_kFolders.clear();
    // The destroyed cursors are gone from the screen too, so the next
    // selection must load again even for the index that was shown.
    m_iCurrent = kNoneSelected;
    m_iPrevious = kNoneSelected;
}
