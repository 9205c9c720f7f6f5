#pragma once
// The filter graph with its control, event and video-window interfaces, all
// on one object. It renders a source when a registered decoder takes its
// file, runs that decoder, and on the video's end queues EC_COMPLETE and
// posts the owner's notification message.

#include "platform/dshow/DShow.h"
#include "platform/dshow/VideoDecoder.h"

#include <deque>
#include <vector>

class SourceFilter;

class FilterGraph final : public IGraphBuilder,
                          public IMediaControl,
                          public IMediaEventEx,
                          public IVideoWindow,
                          private VideoDecoder::Sink
{
public:
    FilterGraph() = default;

    HRESULT QueryInterface(const GUID& iid, void** object) override;
    ULONG AddRef() override { return ++m_references; }
    ULONG Release() override;

    HRESULT AddSourceFilter(LPCWSTR fileName, LPCWSTR filterName, IBaseFilter** filter) override;
    HRESULT RemoveFilter(IBaseFilter* filter) override;
    HRESULT EnumFilters(IEnumFilters** filters) override;
    HRESULT Render(IPin* pin) override;

    HRESULT Run() override;
    HRESULT Stop() override;

    HRESULT GetEvent(long* code, LONG_PTR* param1, LONG_PTR* param2, long timeout) override;
    HRESULT FreeEventParams(long code, LONG_PTR param1, LONG_PTR param2) override;
    HRESULT SetNotifyWindow(OAHWND window, long message, LONG_PTR instanceData) override;

    HRESULT put_Owner(OAHWND owner) override;
    HRESULT put_WindowStyle(long style) override;
    HRESULT put_MessageDrain(OAHWND drain) override;
    HRESULT put_Visible(long visible) override;
    HRESULT SetWindowPosition(long left, long top, long width, long height) override;
    HRESULT SetWindowForeground(long focus) override;

    // The video window as the owner set it up.
    struct VideoWindow
    {
        HWND owner = nullptr;
        HWND drain = nullptr;
        long style = 0;
        bool visible = false;
        RECT position;
    };
    const VideoWindow& GetVideoWindow() const { return m_videoWindow; }

private:
    template <typename T> friend ULONG ReleaseComObject(T* object, ULONG& references);
    ~FilterGraph() override;
    void Complete() override;
    void StopDecoder();

    ULONG m_references = 1;
    std::vector<SourceFilter*> m_filters;
    SourceFilter* m_rendered = nullptr;
    VideoDecoder* m_decoder = nullptr;
    bool m_running = false;
    std::deque<long> m_events;
    HWND m_notifyWindow = nullptr;
    UINT m_notifyMessage = 0;
    VideoWindow m_videoWindow;
};
