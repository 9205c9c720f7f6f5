/*
 * Builds DirectShow filter graphs over small files in a temporary folder, with a fake decoder in
 * place of real playback. The fixture gives each test a fresh graph with its control and event
 * interfaces, and AddAndRender takes a file from source filter to rendered output pin. Tests that
 * need video create their FakeVideoDecoder before rendering, then run the graph and check the
 * decoder's counters, the event queue or the graph's filter list.
 */
#include "platform/dshow/DShow.h"
#include "platform/win32/Utf.h"
#include "support/FakeVideoDecoder.h"
#include "support/QuietWindow.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
class FilterGraphTest : public ::testing::Test
{
protected:
    FilterGraphTest()
    {
        EXPECT_EQ(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IGraphBuilder, reinterpret_cast<void**>(&graph)),
                  S_OK);
        graph->QueryInterface(IID_IMediaControl, reinterpret_cast<void**>(&control));
        graph->QueryInterface(IID_IMediaEventEx, reinterpret_cast<void**>(&events));
        // Each temporary stream closes at the end of its statement, so the files are written out
        // before a test opens them.
        std::ofstream(folder.Host("clip.vid")) << "frames";
        std::ofstream(folder.Host("clip.avi")) << "frames";
    }
    ~FilterGraphTest() override
    {
        events->Release();
        control->Release();
        graph->Release();
    }

    std::u16string File(const std::string& name) const
    {
        return platform::Utf8ToUtf16(folder.Host(name).string());
    }

    // Adds the file and renders its output pin.
    HRESULT AddAndRender(const std::string& name, IBaseFilter** source = nullptr)
    {
        IBaseFilter* filter = nullptr;
        const std::u16string path = File(name);
        HRESULT result = graph->AddSourceFilter(path.c_str(), path.c_str(), &filter);
        // A missing file ends here, before there is a pin to find or a filter to release.
        if (FAILED(result))
        {
            return result;
        }
        IPin* pin = nullptr;
        EXPECT_EQ(filter->FindPin(u"Output", &pin), S_OK);
        result = graph->Render(pin);
        pin->Release();
        // A caller that passes source takes over the reference, even when Render failed; otherwise
        // it is released here and the graph's own reference keeps the filter.
        if (source)
        {
            *source = filter;
        }
        else
        {
            filter->Release();
        }
        return result;
    }

    TempFolder folder;
    IGraphBuilder* graph = nullptr;
    IMediaControl* control = nullptr;
    IMediaEventEx* events = nullptr;
};

TEST_F(FilterGraphTest, WithoutADecoderNothingRenders)
{
    EXPECT_EQ(AddAndRender("clip.vid"), VFW_E_CANNOT_RENDER);
    EXPECT_EQ(AddAndRender("missing.vid"), VFW_E_NOT_FOUND);
    void* other = nullptr;
    EXPECT_EQ(CoCreateInstance(IID_IGraphBuilder, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder,
                               &other),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(other, nullptr);
}

TEST_F(FilterGraphTest, DecodedVideoEndsWithACompletionEventAndAMessage)
{
    FakeVideoDecoder decoder;
    EXPECT_EQ(AddAndRender("clip.avi"), VFW_E_CANNOT_RENDER) << "the decoder does not take it";
    // The same name fails while the file is absent and renders once it is written, so the earlier
    // failure must not stick.
    ASSERT_EQ(AddAndRender("endless.vid"), VFW_E_NOT_FOUND);
    std::ofstream(folder.Host("endless.vid")) << "frames";
    ASSERT_EQ(AddAndRender("endless.vid"), S_OK);

    QuietWindow quiet(32, 32);
    HWND window = quiet.Get();
    events->SetNotifyWindow(reinterpret_cast<OAHWND>(window), WM_APP + 2, 0);
    ASSERT_EQ(control->Run(), S_OK);
    ASSERT_EQ(decoder.started.size(), 1u);
    long code = 0;
    LONG_PTR p1 = 0;
    LONG_PTR p2 = 0;
    // A timeout of 0 makes GetEvent return at once, with E_ABORT for an empty queue.
    EXPECT_EQ(events->GetEvent(&code, &p1, &p2, 0), E_ABORT) << "still playing";

    decoder.Finish();
    MSG message;
    // PeekMessageW does not wait, so the notification must already be in the queue when Finish
    // returns.
    ASSERT_TRUE(PeekMessageW(&message, window, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_APP + 2);
    ASSERT_EQ(events->GetEvent(&code, &p1, &p2, 0), S_OK);
    EXPECT_EQ(code, EC_COMPLETE);
    EXPECT_EQ(events->GetEvent(&code, &p1, &p2, 0), E_ABORT);
}

TEST_F(FilterGraphTest, RemovingTheRenderedSourceStopsItsVideo)
{
    FakeVideoDecoder decoder;
    std::ofstream(folder.Host("endless.vid")) << "frames";
    IBaseFilter* source = nullptr;
    ASSERT_EQ(AddAndRender("endless.vid", &source), S_OK);
    ASSERT_EQ(control->Run(), S_OK);
    IEnumFilters* filters = nullptr;
    ASSERT_EQ(graph->EnumFilters(&filters), S_OK);
    IBaseFilter* listed[2] = {};
    ULONG fetched = 0;
    EXPECT_EQ(filters->Next(2, listed, &fetched), S_FALSE);
    ASSERT_EQ(fetched, 1u);
    EXPECT_EQ(listed[0], source);
    listed[0]->Release();
    filters->Release();

    // The reference in source keeps the filter alive past its removal, so the second RemoveFilter
    // gets a valid pointer that is no longer in the graph.
    EXPECT_EQ(graph->RemoveFilter(source), S_OK);
    EXPECT_EQ(decoder.stops, 1);
    EXPECT_EQ(graph->RemoveFilter(source), E_INVALIDARG);
    source->Release();
}
} // namespace
