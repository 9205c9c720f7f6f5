#pragma once
// A service link that the composition root has not installed: its caller skips the step and
// the console says "<service> not available", once for each place that reports it.

#include <cstdint>
#include <string_view>

// Logs the entry at source and line unless that place has reported before. source must stay
// valid for the whole run (a string literal or a constant): the places reported are kept.
void ReportServiceNotAvailable(std::u16string_view source, uint32_t line, std::string_view service);

// The link itself; when it is null, the report above is made first.
template <typename Link>
Link* AvailableOrReport(Link* link, std::u16string_view source, uint32_t line,
                        std::string_view service)
{
    if (!link)
    {
        ReportServiceNotAvailable(source, line, service);
    }
    return link;
}

// Runs an action on the link; a link that is not installed skips it without a report.
template <typename Link, typename Action> void IfInstalled(Link* link, Action&& action)
{
    if (link)
    {
        action(*link);
    }
}
