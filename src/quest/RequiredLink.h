#pragma once
// A higher layer's service as a quest command reaches it: the link, or null
// after "<service> not available" was logged, the first time only for each
// service.

#include "economy/MissingLink.h"

#include <string_view>

template <typename Link> Link* RequiredLink(Link* link, std::string_view service)
{
    if (!link)
    {
        ReportMissingLink(service);
    }
    return link;
}
