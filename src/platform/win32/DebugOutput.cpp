/*
 * Sends non-null text to stderr, converting the wide form to UTF-8 first; null is ignored.
 */
#include "platform/win32/DebugOutput.h"

#include "platform/win32/Utf.h"

#include <cstdio>

void OutputDebugStringA(LPCSTR text)
{
    if (text)
    {
        std::fputs(text, stderr);
    }
}

void OutputDebugStringW(LPCWSTR text)
{
    if (text)
    {
        std::fputs(platform::Utf16ToUtf8(text).c_str(), stderr);
    }
}
