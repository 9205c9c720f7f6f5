#pragma once
// The renderer's diagnostic texts: formatted and handed to a hook, which
// drops them unless a developer build or a test installs one.

class NiDX9DebugOutput
{
public:
    using Handler = void (*)(const char* text);

    // Null restores the default, which drops texts.
    static void SetHandler(Handler handler);
    static Handler GetHandler();
    // printf-style; texts longer than 511 characters are cut.
    static void Output(const char* format, ...) __attribute__((format(printf, 1, 2)));
};
