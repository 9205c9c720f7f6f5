/*
 * Keeps the list of decoders and picks the first that accepts a file. The list holds plain
 * pointers and owns nothing, so a decoder must be unregistered before it is destroyed.
 */
#include "platform/dshow/VideoDecoder.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<VideoDecoder*>& Decoders()
{
    // Built on first use, so decoders can register during static initialisation.
    static std::vector<VideoDecoder*> decoders;
    return decoders;
}
} // namespace

void VideoDecoder::Register(VideoDecoder* decoder)
{
    if (decoder && std::find(Decoders().begin(), Decoders().end(), decoder) == Decoders().end())
    {
        Decoders().push_back(decoder);
    }
}

void VideoDecoder::Unregister(VideoDecoder* decoder)
{
    std::erase(Decoders(), decoder);
}

VideoDecoder* VideoDecoder::Find(std::u16string_view path)
{
    for (VideoDecoder* decoder : Decoders())
    {
        if (decoder->CanDecode(path))
        {
            return decoder;
        }
    }
    return nullptr;
}
