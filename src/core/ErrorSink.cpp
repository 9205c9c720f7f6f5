/*
 * Each callback is owned by the log but holds a plain pointer to this sink; installing again
 * replaces the earlier three.
 */
#include "core/ErrorSink.h"

#include "core/ErrorImpl.h"

#include <memory>

void ErrorSink::Install(ErrorImpl& log)
{
    using Handler = MemberCallback1Param<ErrorSink, const WString&>;
    log.SetErrorListener(std::make_unique<Handler>(this, &ErrorSink::OnError));
    log.SetDebugListener(std::make_unique<Handler>(this, &ErrorSink::OnWarning));
    log.SetConsoleListener(std::make_unique<Handler>(this, &ErrorSink::OnMessage));
}
