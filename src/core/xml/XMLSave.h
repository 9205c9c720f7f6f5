#pragma once
// Writes an XML document of the program's dialect straight to a file while
// the caller walks its data: container elements on lines of their own,
// indented one space per open tag, each typed value on one line, vectors
// written element by element on one line. Output goes through a 2048-byte
// buffer; texts longer than the buffer bypass it.
//
// The file is written under a temporary name beside the target and renamed
// over it by Close only when every byte was written, so a failed save never
// destroys the previous file.

#include "core/Strings.h"
#include "core/xml/XMLTypes.h"
#include "core/xml/XMLValueText.h"

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

class XMLSave
{
public:
    static constexpr uint32_t kBufferSize = 2048;

    XMLSave() = default;
    virtual ~XMLSave();
    XMLSave(const XMLSave&) = delete;
    XMLSave& operator=(const XMLSave&) = delete;

    // Starts a new file for path (any file still open is closed first).
    bool OpenFile(const WString& path);
    bool IsOpen() const { return m_file != nullptr; }

    // Each returns true when every byte it meant to write was written or buffered.
    bool Write(std::string_view text);
    bool WriteDirect(const char* data, size_t length);
    bool Flush();
    bool WriteIndent();

    bool OpenTag(std::string_view name);
    // Closes the innermost open tag; true with nothing written when none is open.
    bool CloseTag();

    template <typename T> bool WriteTag(std::string_view name, const T& value)
    {
        CloseValueTag();
        constexpr int32_t code = GetTypeCode<T>();
        if constexpr (code == kXMLNoType)
        {
            return false;
        }
        else
        {
            String text;
            xmltext::AppendScalar(text, value);
            return WriteValueElement(name, XMLTypeNames[code], text);
        }
    }

    template <typename T> bool OpenVectorTag(std::string_view name)
    {
        CloseValueTag();
        constexpr int32_t code = GetTypeCode<T>();
        if constexpr (code == kXMLNoType)
        {
            return false;
        }
        else
        {
            return OpenVectorElement(name, XMLTypeNames[code]);
        }
    }

    // One element of the open vector; false without one. Strings have no
    // vector form: the element stays empty and the error log says so.
    template <typename T> bool WriteElement(const T& value)
    {
        if (m_pendingVectorTag.empty())
        {
            return false;
        }
        if constexpr (!xmltext::kHasVectorText<T>)
        {
            ReportStringVector();
            return false;
        }
        else
        {
            String bytes;
            xmltext::AppendElement(bytes, value);
            return Write(bytes);
        }
    }

    bool HasPendingVector() const { return !m_pendingVectorTag.empty(); }

    // Writes the closing tag of an open vector element, if any.
    bool CloseValueTag();

    // Finishes the file: closes an open vector, flushes, closes, and puts the
    // file in place. Open tags are not closed. True when all of it succeeded.
    bool Close();
    // Stops writing without putting anything in place: the temporary file is
    // removed and the file at the path keeps its old bytes.
    void Discard();

    // Logs that vectors of strings cannot be written.
    static void ReportStringVector();

private:
    bool WriteValueElement(std::string_view name, std::string_view typeName, std::string_view text);
    bool OpenVectorElement(std::string_view name, std::string_view typeName);
    // Writes to the file; a short write drops what was written from pending
    // data and marks the file as failed.
    size_t WriteToFile(const char* data, size_t length);

    FILE* m_file = nullptr;
    char m_buffer[kBufferSize];
    uint32_t m_length = 0;
    std::vector<String> m_openTags;
    uint16_t m_depth = 0;
    String m_pendingVectorTag;
    WString m_path;
    bool m_failed = false;
};
