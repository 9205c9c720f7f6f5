#pragma once
// The object through which the program reads and writes its XML files, in
// one of four modes:
//
//   kRead   (1)  loads the file into the tag tree; Close drops it
//   kCreate (2)  starts an empty tree; Close saves it to the path
//   kUpdate (4)  loads the file; Close saves the changed tree back
//   kStream (8)  writes straight to the file while the caller walks its data
//
// Callers navigate with OpenTag and CloseTag and store or fetch named, typed
// values with Parameter, GetParameter, OpenVector and AddElement; the same
// sequence of calls writes the same text in stream mode and, when the names of
// each level are given in ascending order, in create mode.

#include "core/Strings.h"
#include "core/xml/XML.h"
#include "core/xml/XMLSave.h"

#include <cstdint>
#include <string_view>
#include <vector>

class XMLDocument
{
public:
    enum Mode : int32_t
    {
        kClosed = 0,
        kRead = 1,
        kCreate = 2,
        kUpdate = 4,
        kStream = 8
    };

    XMLDocument() = default;
    // Closes the document, so one still open in create or update mode writes its file.
    ~XMLDocument();
    XMLDocument(const XMLDocument&) = delete;
    XMLDocument& operator=(const XMLDocument&) = delete;

    // A document still open is closed first. On false the document stays
    // closed with an empty tree, so the following Close writes nothing; a file
    // that is damaged gives false and a console entry naming file and line.
    bool Open(const WString& path, int32_t mode);
    // Opens the bytes of a file in read mode; source names it in the log.
    bool OpenFromMemory(std::string_view bytes, std::u16string_view source);
    // The result of the save or of the stream's close; true when nothing was to be written.
    bool Close();
    // Closes without writing: what a failed save left behind is dropped and
    // the file at the path stays as it was. Used on every failure of a writer.
    void Discard();

    bool OpenTag(std::string_view name, bool quiet = false);
    bool CloseTag();
    // The names of the current tag's entries in a loaded document, in byte
    // order; readers walk what a file holds instead of trusting its counts.
    StringList GetEntryNames() const;

    template <typename T> bool Parameter(std::string_view name, const T& value)
    {
        if (m_mode == kStream)
        {
            return m_writer.WriteTag(name, value);
        }
        XMLLevel* level = m_tree.SetValue(name, value, m_currentLevel);
        if (!level)
        {
            return false;
        }
        m_currentLevel = level == &m_tree.Root() ? nullptr : level;
        return true;
    }

    // The entries of the current level named by a decimal number (no sign, no
    // leading zero) below the count, in ascending order: child tags only, or
    // parameters too. Readers of numbered lists walk these instead of trusting
    // a count stored in the file, so a damaged count costs nothing.
    std::vector<uint32_t> NumberedEntries(int64_t below, bool tagsOnly) const;

    // Leaves value unchanged when the name is missing or holds another type.
    template <typename T> bool GetParameter(bool quiet, std::string_view name, T& value)
    {
        return m_tree.GetValue(m_currentLevel, value, name, quiet) != nullptr;
    }

    template <typename T> bool OpenVector(std::string_view name)
    {
        if (m_mode == kStream)
        {
            return m_writer.OpenVectorTag<T>(name);
        }
        if (m_readOnly)
        {
            XMLLevel& level = m_currentLevel ? *m_currentLevel : m_tree.Root();
            const auto found = level.entries.find(name);
            const bool fits = found != level.entries.end() && found->second.isVector &&
                              found->second.type == GetTypeCode<T>() &&
                              GetTypeCode<T>() != kXMLNoType;
            m_currentVector = fits ? &found->second : nullptr;
        }
        else
        {
            m_currentVector = m_tree.CreateVector<T>(m_currentLevel, name);
        }
        return m_currentVector != nullptr;
    }

    template <typename T> void AddElement(const T& value)
    {
        if (m_mode == kStream)
        {
            if (m_writer.HasPendingVector())
            {
                m_writer.WriteElement(value);
            }
            return;
        }
        if (auto* values = CurrentVectorData<T>())
        {
            values->push_back(value);
        }
    }

    // The open vector when it holds elements of T, else null.
    template <typename T> const std::vector<T>* CurrentVector() const
    {
        return const_cast<XMLDocument*>(this)->CurrentVectorData<T>();
    }

    XML& GetTree() { return m_tree; }
    int32_t GetMode() const { return m_mode; }

private:
    template <typename T> std::vector<T>* CurrentVectorData()
    {
        if constexpr (GetTypeCode<T>() == kXMLNoType)
        {
            return nullptr;
        }
        else
        {
            return m_currentVector ? std::get_if<std::vector<T>>(&m_currentVector->data) : nullptr;
        }
    }

    void Reset();

    std::vector<XMLLevel*> m_levelStack;
    XML m_tree;
    XMLLevel* m_currentLevel = nullptr; // null is the root
    XMLEntry* m_currentVector = nullptr;
    bool m_readOnly = false;
    int32_t m_mode = kClosed;
    WString m_path;
    XMLSave m_writer;
};
