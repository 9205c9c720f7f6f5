/*
 * Plays a sequence of videos and splash pictures in an owner window through a DirectShow filter
 * graph. SetSequence resolves names to files, and Run starts the first item and pumps messages
 * until the sequence ends. Moving on happens inside that pump: HandleNotification calls PlayNext,
 * and clears m_running when nothing is left to show. Initialize has to succeed before videos can
 * play, and the owner window must exist before Run.
 */
#include "app/window/CVideoSystem.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "platform/dshow/DShow.h"
#include "platform/win32/FileSystem.h"
#include "platform/window/HostSplash.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {
template <typename T> void ReleaseInterface(T*& object)
{
    if (object)
    {
        object->Release();
        object = nullptr;
    }
}

// The names come from the version file: they must stay inside the folder.
bool StaysInFolder(std::u16string_view folder, std::u16string_view name)
{
    std::u16string joined;
    if (!platform::JoinUnderRoot(folder, name, joined))
    {
        return false;
    }
    // Checks each part between separators, so a\..\b is refused although it would end up inside
    // the folder. A name such as a..b passes, since only a whole part equal to two dots counts.
    size_t start = 0;
    while (start <= name.size())
    {
        const size_t end = std::min(name.find_first_of(u"\\/", start), name.size());
        if (name.substr(start, end - start) == u"..")
        {
            return false;
        }
        start = end + 1;
    }
    return true;
}
} // namespace

// Finds a file by its name without extension: Intro matches INTRO.avi. Folders are passed over,
// the first match in the order of the listing wins, and result stays untouched when nothing
// matches.
bool FindFileIgnoringCase(std::u16string_view name, std::u16string_view folder, WString& result)
{
    const size_t split = name.find_last_of(u"\\/");
    // Directories in the name move to the folder: a\b\c becomes the search for c in folder\a\b.
    // The remaining name has no separator, so this recurses just once.
    if (split != std::u16string_view::npos)
    {
        WString below(folder);
        below += u'\\';
        below += name.substr(0, split);
        return FindFileIgnoringCase(name.substr(split + 1), below, result);
    }
    WString pattern(folder);
    pattern += u"\\*";
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW(pattern.c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
    {
        return false;
    }
    const WString wanted = ToLowerAscii(name);
    bool found = false;
    do
    {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        {
            continue;
        }
        const std::u16string_view file(entry.cFileName);
        if (ToLowerAscii(file.substr(0, file.find_last_of(u'.'))) == wanted)
        {
            result = WString(folder);
            result += u'\\';
            result += file;
            found = true;
        }
    } while (!found && FindNextFileW(find, &entry));
    FindClose(find);
    return found;
}

CVideoSystem::CVideoSystem() = default;

CVideoSystem::~CVideoSystem()
{
    Shutdown();
}

bool CVideoSystem::Initialize()
{
    // The chain stops at the first failure, so m_graph is not used unless it was created. Shutdown
    // then drops whatever was obtained, which is why PlayFile can test m_graph alone before it
    // uses the other interfaces. COM must already be initialized on this thread.
    const bool made =
        SUCCEEDED(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IGraphBuilder, reinterpret_cast<void**>(&m_graph))) &&
        SUCCEEDED(
            m_graph->QueryInterface(IID_IMediaEventEx, reinterpret_cast<void**>(&m_events))) &&
        SUCCEEDED(
            m_graph->QueryInterface(IID_IMediaControl, reinterpret_cast<void**>(&m_control))) &&
        SUCCEEDED(
            m_graph->QueryInterface(IID_IVideoWindow, reinterpret_cast<void**>(&m_videoWindow)));
    if (!made)
    {
        Shutdown();
    }
    return made;
}

void CVideoSystem::SetSequence(std::u16string_view folder, const WStringList& names,
                               const std::vector<bool>& skipFlags)
{
    m_items.clear();
    m_skipFlags.clear();
    for (size_t i = 0; i < names.size(); ++i)
    {
        if (!StaysInFolder(folder, names[i]))
        {
            ERRORLOG()
                .At(u"Source\\CVideoSystem", __LINE__)
                .Error(u"Video file name # refused: it must stay inside the folder #", names[i],
                       folder);
            continue;
        }
        WString path;
        if (!FindFileIgnoringCase(names[i], folder, path))
        {
            continue;
        }
        m_items.push_back(path);
        // The flag is added only along with its item, so both lists keep the same index even when
        // a name before it was refused or not found.
        if (i < skipFlags.size())
        {
            m_skipFlags.push_back(skipFlags[i]);
        }
    }
    // Items without a flag of their own can be skipped: one false for three files becomes false,
    // true, true.
    m_skipFlags.resize(m_items.size(), true);
    m_current = 0;
}

void CVideoSystem::Run()
{
    // Without a window the graph's notifications would reach nobody.
    if (m_items.empty() || !IsWindow(m_owner))
    {
        return;
    }
    m_current = 0;
    if (m_videoWindow)
    {
        m_videoWindow->SetWindowForeground(OATRUE);
    }
    if (!PlayNext())
    {
        return;
    }
    if (m_events)
    {
        m_events->SetNotifyWindow(reinterpret_cast<OAHWND>(m_owner), kGraphMessage, 0);
    }
    m_running = true;
    MSG message;
    while (m_running && IsWindow(m_owner))
    {
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        {
            // The short sleep keeps an empty message queue from occupying a processor core.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        if (message.message == WM_QUIT)
        {
            break;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // Tested again because a dispatched message may have led to Shutdown, which releases the
    // interface and clears the pointer.
    if (m_events)
    {
        m_events->SetNotifyWindow(0, 0, 0);
    }
}

bool CVideoSystem::PlayNext()
{
    while (m_current < m_items.size())
    {
        // m_current moves on before the item is tried, so while an item shows, its index is
        // m_current - 1. An item that neither plays as a video nor shows as a picture is passed
        // over.
        const WString& item = m_items[m_current++];
        if (PlayFile(item))
        {
            AttachVideoWindow();
            m_control->Run();
            return true;
        }
        if (m_control)
        {
            m_control->Stop();
        }
        if (ShowSplash(item))
        {
            return true;
        }
    }
    return false;
}

bool CVideoSystem::PlayFile(const WString& path)
{
    if (!m_graph)
    {
        return false;
    }
    m_control->Stop();
    IBaseFilter* source = nullptr;
    if (FAILED(m_graph->AddSourceFilter(path.c_str(), path.c_str(), &source)))
    {
        return false;
    }
    IPin* pin = nullptr;
    if (FAILED(source->FindPin(u"Output", &pin)))
    {
        source->Release();
        return false;
    }
    // Only the new source stays: earlier items' filters leave the graph.
    IEnumFilters* filters = nullptr;
    if (SUCCEEDED(m_graph->EnumFilters(&filters)))
    {
        IBaseFilter* filter = nullptr;
        while (filters->Next(1, &filter, nullptr) == S_OK)
        {
            const bool other = filter != source;
            if (other)
            {
                m_graph->RemoveFilter(filter);
            }
            filter->Release();
            // Removing a filter changes the graph and puts the enumerator out of step with it, so
            // the listing starts afresh after each removal. It ends when a pass meets no filter
            // but the source.
            if (other)
            {
                filters->Release();
                filters = nullptr;
                if (FAILED(m_graph->EnumFilters(&filters)))
                {
                    break;
                }
            }
        }
        ReleaseInterface(filters);
    }
    // Render also has success codes for streams it could render only in part; the comparison with
    // S_OK treats those as failure.
    const bool rendered = m_graph->Render(pin) == S_OK;
    pin->Release();
    source->Release();
    return rendered;
}

void CVideoSystem::AttachVideoWindow()
{
    const auto owner = reinterpret_cast<OAHWND>(m_owner);
    m_videoWindow->put_Owner(owner);
    m_videoWindow->put_WindowStyle(WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    // Passes mouse and keyboard messages of the video's window on to the owner, which would not
    // get them while the video covers it.
    m_videoWindow->put_MessageDrain(owner);
    m_videoWindow->put_Visible(OATRUE);
    if (m_fullscreen)
    {
        m_videoWindow->SetWindowPosition(0, 0, m_width, m_height);
        return;
    }
    RECT client;
    GetClientRect(m_owner, &client);
    m_videoWindow->SetWindowPosition(0, 0, client.right - client.left, client.bottom - client.top);
}

bool CVideoSystem::ShowSplash(const WString& path)
{
    // Pictures belong to full-screen runs; a window shows only the videos.
    if (!m_fullscreen)
    {
        return false;
    }
    m_splash = platform::HostSplash::Show(m_owner, path, m_width, m_height);
    // Without its timer the picture would have no time limit, so it is taken down and PlayNext
    // tries the following item.
    if (m_splash && SetTimer(m_owner, kTimerId, kSplashMilliseconds, nullptr) == 0)
    {
        m_splash.reset();
    }
    return m_splash != nullptr;
}

void CVideoSystem::ReleaseSplash()
{
    if (m_splash)
    {
        m_splash.reset();
        // A timer left running would go on firing during the next item.
        KillTimer(m_owner, kTimerId);
    }
}

void CVideoSystem::HandleNotification(int code)
{
    switch (code)
    {
    case 1:
        // Code 1 respects the skip flag of the item on show, while code 2 moves on regardless.
        // With the flags false, true, the first item has m_current 1 and stays; the second has
        // m_current 2, reads index 1 and gives way.
        if (m_current > 0 && m_current <= m_skipFlags.size() && !m_skipFlags[m_current - 1])
        {
            return;
        }
        [[fallthrough]];
    case 2:
        ReleaseSplash();
        if (!PlayNext())
        {
            m_running = false;
        }
        return;
    case 0: {
        if (!m_events)
        {
            return;
        }
        long event = 0;
        LONG_PTR param1 = 0;
        LONG_PTR param2 = 0;
        // One window message can stand for several queued events, so the queue is emptied; the
        // timeout of 0 keeps GetEvent from waiting. The parameters of each event must be freed
        // after use.
        while (m_events->GetEvent(&event, &param1, &param2, 0) == S_OK)
        {
            if (event == EC_COMPLETE && !PlayNext())
            {
                m_running = false;
                m_videoWindow->put_Visible(OAFALSE);
            }
            m_events->FreeEventParams(event, param1, param2);
        }
        return;
    }
    default:
        return;
    }
}

void CVideoSystem::Shutdown()
{
    // Comes first because KillTimer still needs m_owner, which is cleared below.
    ReleaseSplash();
    if (m_videoWindow)
    {
        // The video window is detached from its owner while the interface is still held. As the
        // pointers become null on release, a repeated call, such as the destructor's, finds
        // nothing left to release.
        m_videoWindow->put_MessageDrain(0);
        m_videoWindow->put_Owner(0);
        m_videoWindow->put_Visible(OAFALSE);
    }
    ReleaseInterface(m_videoWindow);
    ReleaseInterface(m_events);
    ReleaseInterface(m_control);
    ReleaseInterface(m_graph);
    m_running = false;
    m_owner = nullptr;
    m_items.clear();
    m_skipFlags.clear();
}
