/*
 * Builds and plays a graph of file sources, with one decoder at most chosen for playback.
 * AddSourceFilter makes a source, Render pairs it with a decoder, and Run starts that decoder with
 * the graph as its sink. The decoder reports the end through Complete, which queues an event for
 * GetEvent and posts a message if a window is set. m_running ties these together: it is true only
 * between a start and the first stop or completion.
 */
#include "platform/dshow/FilterGraph.h"

#include "platform/dshow/ComObject.h"
#include "platform/dshow/FilterEnumerator.h"
#include "platform/dshow/SourceFilter.h"
#include "platform/win32/FileSystem.h"

#include <algorithm>

namespace {
HWND WindowOf(OAHWND handle)
{
    return reinterpret_cast<HWND>(handle);
}
} // namespace

FilterGraph::~FilterGraph()
{
    // The decoder stops before the filters go, since it was started with this graph as its sink
    // and a view of a path that a filter owns.
    StopDecoder();
    for (SourceFilter* filter : m_filters)
    {
        filter->Release();
    }
}

HRESULT FilterGraph::QueryInterface(const GUID& iid, void** object)
{
    if (!object)
    {
        return E_POINTER;
    }
    // Each interface is a separate base with its own address, so the cast must match the id.
    // IID_IUnknown always gives the IGraphBuilder address, which lets callers compare identities.
    if (iid == IID_IUnknown || iid == IID_IGraphBuilder)
    {
        *object = static_cast<IGraphBuilder*>(this);
    }
    else if (iid == IID_IMediaControl)
    {
        *object = static_cast<IMediaControl*>(this);
    }
    else if (iid == IID_IMediaEventEx)
    {
        *object = static_cast<IMediaEventEx*>(this);
    }
    else if (iid == IID_IVideoWindow)
    {
        *object = static_cast<IVideoWindow*>(this);
    }
    else
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG FilterGraph::Release()
{
    return ReleaseComObject(this, m_references);
}

HRESULT FilterGraph::AddSourceFilter(LPCWSTR fileName, LPCWSTR, IBaseFilter** filter)
{
    if (!fileName || !filter)
    {
        return E_POINTER;
    }
    *filter = nullptr;
    const DWORD attributes = GetFileAttributesW(fileName);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
    {
        return VFW_E_NOT_FOUND;
    }
    auto* source = new SourceFilter(fileName);
    m_filters.push_back(source);
    // The filter now has two references: the one it was created with belongs to m_filters, this
    // one to the caller.
    source->AddRef();
    *filter = source;
    return S_OK;
}

HRESULT FilterGraph::RemoveFilter(IBaseFilter* filter)
{
    // A null or foreign pointer matches nothing and ends in E_INVALIDARG.
    const auto found = std::find_if(m_filters.begin(), m_filters.end(), [filter](SourceFilter* f) {
        return static_cast<IBaseFilter*>(f) == filter;
    });
    if (found == m_filters.end())
    {
        return E_INVALIDARG;
    }
    // The rendered filter's path is in use by the decoder, so playback ends and both pointers are
    // cleared before the filter can be deleted. A later Run then finds no decoder and does
    // nothing.
    if (*found == m_rendered)
    {
        StopDecoder();
        m_rendered = nullptr;
        m_decoder = nullptr;
    }
    (*found)->Release();
    m_filters.erase(found);
    return S_OK;
}

HRESULT FilterGraph::EnumFilters(IEnumFilters** filters)
{
    if (!filters)
    {
        return E_POINTER;
    }
    *filters = new FilterEnumerator(std::vector<IBaseFilter*>(m_filters.begin(), m_filters.end()));
    return S_OK;
}

HRESULT FilterGraph::Render(IPin* pin)
{
    // The pin of a source is the source itself, so the cast recovers the filter; a null or other
    // kind of pin gives null. The filter must also still belong to this graph.
    auto* source = dynamic_cast<SourceFilter*>(pin);
    if (!source || std::find(m_filters.begin(), m_filters.end(), source) == m_filters.end())
    {
        return E_INVALIDARG;
    }
    VideoDecoder* decoder = VideoDecoder::Find(source->GetPath());
    if (!decoder)
    {
        return VFW_E_CANNOT_RENDER;
    }
    // Reached only once a decoder is found, so a failed render leaves the former pairing playing.
    // A successful one needs a new Run.
    StopDecoder();
    m_rendered = source;
    m_decoder = decoder;
    return S_OK;
}

HRESULT FilterGraph::Run()
{
    // Without a rendered source this still succeeds, but no completion event will follow.
    if (!m_decoder || m_running)
    {
        return S_OK;
    }
    // Running before the start: a decoder may report the end from inside it.
    m_running = true;
    if (!m_decoder->Start(m_rendered->GetPath(), *this))
    {
        m_running = false;
        return E_FAIL;
    }
    return S_OK;
}

HRESULT FilterGraph::Stop()
{
    StopDecoder();
    return S_OK;
}

void FilterGraph::StopDecoder()
{
    if (m_running)
    {
        // Cleared before the call, so a Complete made from inside the decoder's Stop queues no
        // event.
        m_running = false;
        m_decoder->Stop();
    }
}

void FilterGraph::Complete()
{
    // Drops an end reported after a stop, or reported twice, so each run queues at most one event.
    if (!m_running)
    {
        return;
    }
    m_running = false;
    // The event is queued before the message goes out, so an owner that reacts to the message
    // finds it waiting.
    m_events.push_back(EC_COMPLETE);
    if (m_notifyWindow)
    {
        PostMessageW(m_notifyWindow, m_notifyMessage, 0, 0);
    }
}

// Never waits: the timeout is ignored and an empty queue returns at once.
HRESULT FilterGraph::GetEvent(long* code, LONG_PTR* param1, LONG_PTR* param2, long)
{
    if (!code || !param1 || !param2)
    {
        return E_POINTER;
    }
    if (m_events.empty())
    {
        return E_ABORT;
    }
    *code = m_events.front();
    *param1 = 0;
    *param2 = 0;
    m_events.pop_front();
    return S_OK;
}

HRESULT FilterGraph::FreeEventParams(long, LONG_PTR, LONG_PTR)
{
    // GetEvent hands out zero parameters, so there is nothing to free.
    return S_OK;
}

HRESULT FilterGraph::SetNotifyWindow(OAHWND window, long message, LONG_PTR)
{
    m_notifyWindow = WindowOf(window);
    m_notifyMessage = static_cast<UINT>(message);
    // Events that came before the window was named are announced now, or
    // the owner would never look for them.
    if (m_notifyWindow && !m_events.empty())
    {
        // One message stands for all waiting events, so the owner should call GetEvent until it
        // returns E_ABORT.
        PostMessageW(m_notifyWindow, m_notifyMessage, 0, 0);
    }
    return S_OK;
}

HRESULT FilterGraph::put_Owner(OAHWND owner)
{
    m_videoWindow.owner = WindowOf(owner);
    return S_OK;
}

HRESULT FilterGraph::put_WindowStyle(long style)
{
    m_videoWindow.style = style;
    return S_OK;
}

HRESULT FilterGraph::put_MessageDrain(OAHWND drain)
{
    m_videoWindow.drain = WindowOf(drain);
    return S_OK;
}

HRESULT FilterGraph::put_Visible(long visible)
{
    m_videoWindow.visible = visible != OAFALSE;
    return S_OK;
}

HRESULT FilterGraph::SetWindowPosition(long left, long top, long width, long height)
{
    // Turns a size into edges: left 10, top 20, width 640, height 480 is kept as 10, 20, 650, 500.
    m_videoWindow.position = RECT{static_cast<LONG>(left), static_cast<LONG>(top),
                                  static_cast<LONG>(left + width), static_cast<LONG>(top + height)};
    return S_OK;
}

HRESULT FilterGraph::SetWindowForeground(long)
{
    return S_OK;
}
