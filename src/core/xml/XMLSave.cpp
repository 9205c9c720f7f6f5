/*
 * Writes XML text through a fixed buffer into a file from OpenReplacement, which Close or Discard
 * hands to FinishReplacement with a success flag. Open tag names are stacked so that end tags can
 * be written, and the depth sets the indent. A vector's end tag stays pending while elements are
 * added, until the next tag or Close writes it. Any short write marks the whole file as failed.
 */
#include "core/xml/XMLSave.h"

#include "core/ErrorImpl.h"
#include "core/files/FileAccess.h"

#include <cstring>

XMLSave::~XMLSave()
{
    Close();
}

bool XMLSave::OpenFile(const WString& path)
{
    Close();
    // Assigned after Close, which still needs the old path to finish the previous file.
    m_path = path;
    m_file = OpenReplacement(path);
    m_length = 0;
    m_failed = false;
    return m_file != nullptr;
}

size_t XMLSave::WriteToFile(const char* data, size_t length)
{
    const size_t written = m_file ? std::fwrite(data, 1, length, m_file) : 0;
    if (written != length)
    {
        // Stays set until the next OpenFile, so Close reports failure even if later writes
        // succeed.
        m_failed = true;
    }
    return written;
}

bool XMLSave::Write(std::string_view text)
{
    const size_t n = text.size();
    if (n == 0)
    {
        return true;
    }
    if (n + m_length > kBufferSize && !Flush())
    {
        return false;
    }
    // Text longer than the whole buffer goes around it; the flush above has already emptied the
    // buffer.
    if (n > kBufferSize)
    {
        return WriteDirect(text.data(), n);
    }
    std::memcpy(m_buffer + m_length, text.data(), n);
    m_length += uint32_t(n);
    return true;
}

bool XMLSave::WriteDirect(const char* data, size_t length)
{
    if (length == 0)
    {
        return true;
    }
    // Buffered text comes earlier in the file and must be written first.
    if (!Flush())
    {
        return false;
    }
    return WriteToFile(data, length) == length;
}

bool XMLSave::Flush()
{
    if (m_length == 0)
    {
        return true;
    }
    const size_t written = WriteToFile(m_buffer, m_length);
    // What was written leaves the buffer, so a later attempt does not repeat it.
    std::memmove(m_buffer, m_buffer + written, m_length - written);
    // If 60 of 100 bytes were written, the other 40 now start the buffer and the result is false.
    m_length -= uint32_t(written);
    return m_length == 0;
}

bool XMLSave::WriteIndent()
{
    bool ok = true;
    for (uint16_t i = 0; i < m_depth; ++i)
    {
        if (m_length + 1 > kBufferSize && !Flush())
        {
            ok = false;
            continue;
        }
        m_buffer[m_length++] = ' ';
    }
    return ok;
}

bool XMLSave::OpenTag(std::string_view name)
{
    CloseValueTag();
    bool ok = WriteIndent();
    // With ok on the right, each part is still attempted after an earlier one failed.
    ok = Write("<") && ok;
    ok = Write(name) && ok;
    ok = Write(">\n") && ok;
    m_openTags.emplace_back(name);
    // Raised after the start tag is written, and lowered in CloseTag before the end tag, so both
    // get the same indent.
    ++m_depth;
    return ok;
}

bool XMLSave::CloseTag()
{
    CloseValueTag();
    if (m_openTags.empty())
    {
        return true;
    }
    --m_depth;
    bool ok = WriteIndent();
    ok = Write("</") && ok;
    ok = Write(m_openTags.back()) && ok;
    ok = Write(">\n") && ok;
    m_openTags.pop_back();
    return ok;
}

bool XMLSave::CloseValueTag()
{
    if (m_pendingVectorTag.empty())
    {
        return true;
    }
    // The pending text already ends in ">", so only "</" is put before it.
    Write("</");
    Write(m_pendingVectorTag);
    Write("\n");
    m_pendingVectorTag.clear();
    return true;
}

bool XMLSave::WriteValueElement(std::string_view name, std::string_view typeName,
                                std::string_view text)
{
    String tag;
    tag.reserve(name.size() + typeName.size() + 2);
    // Serves both ends: name "a", type "T" and text "5" give <a.T>5</a.T>. The text is written as
    // given, without escaping.
    tag.append(name).append(".").append(typeName).append(">");
    bool ok = WriteIndent();
    ok = Write("<") && ok;
    ok = Write(tag) && ok;
    ok = Write(text) && ok;
    ok = Write("</") && ok;
    ok = Write(tag) && ok;
    ok = Write("\n") && ok;
    return ok;
}

bool XMLSave::OpenVectorElement(std::string_view name, std::string_view typeName)
{
    bool ok = WriteIndent();
    // No line break follows the start tag, so the elements and the end tag continue on its line.
    m_pendingVectorTag.assign(name).append(".v").append(typeName).append(">");
    ok = Write("<") && ok;
    ok = Write(m_pendingVectorTag) && ok;
    return ok;
}

bool XMLSave::Close()
{
    if (!m_file)
    {
        return true;
    }
    CloseValueTag();
    const bool flushed = Flush();
    FILE* file = m_file;
    m_file = nullptr;
    m_length = 0;
    // An empty buffer alone is not enough: an earlier short write also makes the flag false.
    return FinishReplacement(file, m_path, flushed && !m_failed, FileBackup::None);
}

void XMLSave::Discard()
{
    if (!m_file)
    {
        return;
    }
    FILE* file = m_file;
    m_file = nullptr;
    // Drops the buffered text unwritten.
    m_length = 0;
    m_openTags.clear();
    m_depth = 0;
    m_pendingVectorTag.clear();
    FinishReplacement(file, m_path, false, FileBackup::None);
}

void XMLSave::ReportStringVector()
{
    ERRORLOG().At(u"Source\\XMLSave.cpp", __LINE__).Error("Nicht implementiert!");
}
