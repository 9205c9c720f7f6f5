#pragma once
// Process-wide services of the engine's lowest layer: the clock and the
// replaceable message hook.

// The engine library's own identification text.
extern const char* const NiSystemVersionString;

// Seconds since the first call in this process; never decreases.
float NiSecondsSinceStart();

// Shows an engine message; may be null, so callers test it first. The default
// shows a top-most message box without owner and returns 0.
using NiShowMessageFunction = int (*)(const char* text, const char* caption, unsigned int flags);
extern NiShowMessageFunction NiShowMessage;
int NiDefaultShowMessage(const char* text, const char* caption, unsigned int flags);
