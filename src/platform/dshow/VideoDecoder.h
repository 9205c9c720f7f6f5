#pragma once
// A decoder the filter graph can render a video file with. None ships: the
// program plays no video and reports each one ended at once. Decoders are
// registered for the life of the graphs that use them.

#include <string_view>

class VideoDecoder
{
public:
    // What a decoder tells the graph while a video plays.
    class Sink
    {
    public:
        virtual ~Sink() = default;
        // The video played to its end.
        virtual void Complete() = 0;
    };

    virtual ~VideoDecoder() = default;
    // Whether this decoder plays the file (a path of the program's form).
    virtual bool CanDecode(std::u16string_view path) = 0;
    // Starts showing the file; false when it cannot.
    virtual bool Start(std::u16string_view path, Sink& sink) = 0;
    virtual void Stop() = 0;

    // The decoders the graph asks, in order of registration.
    static void Register(VideoDecoder* decoder);
    static void Unregister(VideoDecoder* decoder);
    static VideoDecoder* Find(std::u16string_view path);
};
