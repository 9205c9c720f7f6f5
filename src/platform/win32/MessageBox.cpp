#include "platform/win32/MessageBox.h"

#include <cstdio>

int MessageBoxA(void*, LPCSTR text, LPCSTR caption, UINT)
{
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
    std::fflush(stderr);
    return IDOK;
}
