#pragma once
// A source or sink of bytes: files and memory blocks behind one interface.

#include <cstdint>

class NiByteStream
{
public:
    virtual ~NiByteStream() = default;

    virtual bool IsGood() const = 0;
    // Returns the number of bytes delivered.
    virtual uint32_t Read(void* buffer, uint32_t bytes) = 0;
    // Returns the number of bytes taken.
    virtual uint32_t Write(const void* buffer, uint32_t bytes) = 0;

    // Reads one line without its line feed and carriage returns into a
    // zero-terminated buffer; returns the bytes consumed.
    int ReadLine(char* buffer, unsigned int bufferSize);
    // Writes the text without its terminator; returns the characters written.
    int WriteString(const char* text);
};
