/*
 * Builds line input and string output from one-byte calls to the virtual Read and Write.
 */
#include "engine/system/NiByteStream.h"

int NiByteStream::ReadLine(char* buffer, unsigned int bufferSize)
{
    if (bufferSize == 0)
    {
        return 0;
    }
    buffer[0] = '\0';
    if (bufferSize < 2)
    {
        return 0;
    }
    unsigned int stored = 0;
    int consumed = 0;
    while (stored < bufferSize - 1)
    {
        char c = 0;
        if (Read(&c, 1) != 1)
        {
            break;
        }
        // Counts line feeds and carriage returns too, so a blank line returns at least 1 and 0
        // means nothing was read. An overlong line continues in the next call.
        ++consumed;
        if (c == '\n')
        {
            break;
        }
        if (c != '\r')
        {
            buffer[stored++] = c;
        }
    }
    buffer[stored] = '\0';
    return consumed;
}

int NiByteStream::WriteString(const char* text)
{
    int written = 0;
    if (!text)
    {
        return 0;
    }
    for (const char* c = text; *c; ++c)
    {
        if (Write(c, 1) != 1)
        {
            break;
        }
        ++written;
    }
    return written;
}
