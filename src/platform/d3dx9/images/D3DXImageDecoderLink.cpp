/*
 * Keeps the one decoder pointer in a function-local atomic, so installing it on one thread and
 * fetching it on another cannot race.
 */
#include "platform/d3dx9/images/D3DXImageDecoderLink.h"

#include <atomic>

namespace {
std::atomic<D3DXImageDecoderLink*>& InstalledDecoder()
{
    static std::atomic<D3DXImageDecoderLink*> decoder{nullptr};
    return decoder;
}
} // namespace

void D3DXSetImageDecoder(D3DXImageDecoderLink* decoder)
{
    InstalledDecoder().store(decoder);
}

D3DXImageDecoderLink* D3DXGetImageDecoder()
{
    return InstalledDecoder().load();
}
