#pragma once
// Where the engine reports a file it refuses: the file's name and why. The
// engine has no log of its own, so the application points the report at its
// log at start-up; until then reports go nowhere and only the refusing call's
// return value tells.

class NiErrorReport
{
public:
    using Handler = void (*)(const char* file, const char* reason);

    // Null restores the default, which drops reports.
    static void SetHandler(Handler handler);
    static Handler GetHandler();
    // Null texts are reported as empty ones.
    static void Report(const char* file, const char* reason);
};
