#pragma once
// What the game does with a finished log entry: an error entry is shown and
// ends the program, a debug entry is shown with the offer to end it, a console
// entry goes to the in-game console. The game's error sink implements the three
// handlers; Install hands the log service one listener for each.

#include "core/Strings.h"

class ErrorImpl;

class ErrorSink
{
public:
    virtual ~ErrorSink() = default;

    virtual void OnError(const WString& entry) = 0;
    virtual void OnWarning(const WString& entry) = 0;
    virtual void OnMessage(const WString& entry) = 0;

    // OnError listens to error entries, OnWarning to debug entries and
    // OnMessage to console entries. The sink must outlive the log's listeners.
    void Install(ErrorImpl& log);
};
