#pragma once
// A video decoder for tests: it takes the files ending in ".vid", writes down
// what it starts and stops, and ends a video at once unless the file name
// holds "endless". Registered for its lifetime.

#include "platform/dshow/VideoDecoder.h"

#include <string>
#include <vector>

class FakeVideoDecoder : public VideoDecoder
{
public:
    FakeVideoDecoder() { VideoDecoder::Register(this); }
    ~FakeVideoDecoder() override { VideoDecoder::Unregister(this); }

    bool CanDecode(std::u16string_view path) override { return path.ends_with(u".vid"); }
    bool Start(std::u16string_view path, Sink& sink) override
    {
        started.emplace_back(path);
        sink_ = &sink;
        if (path.find(u"endless") == std::u16string_view::npos)
        {
            sink.Complete();
        }
        return true;
    }
    void Stop() override
    {
        ++stops;
        sink_ = nullptr;
    }
    // Ends the video that plays now.
    void Finish()
    {
        if (sink_)
        {
            sink_->Complete();
        }
    }

    std::vector<std::u16string> started;
    int stops = 0;

private:
    Sink* sink_ = nullptr;
};
