#pragma once
// A higher layer's service as a quest command reaches it: the link, or null
// after "<service> not available" was logged, the first time only for each
// kind of link.

#include "core/ErrorImpl.h"
#include "core/Strings.h"

#include <utility>

template <typename Link> Link* RequiredLink(Link* link, const char* service)
{
    static bool reported = false;
    if (!link)
    {
        ERRORLOG()
            .At(u"Source\\Command", __LINE__)
            .Console(std::exchange(reported, true), "# not available", String(service));
    }
    return link;
}
