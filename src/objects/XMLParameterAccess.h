#pragma once
// Typed parameters of a loaded XML document with the checks and messages of
// the format: a named value of one level is read only into a variable of
// exactly its type, set (created or replaced) with a type of its own, and a
// new list tag is created empty for the caller to fill. Every search leaves
// the tag it found as the current tag.
//
// Problems are console entries and never change the caller's variable, so a
// caller sets the default first and may ignore the result:
//   "xml-tag # not found"                                      missing tag
//   "given datatype doesn't match tag-type in xml file for #"  other type, or a list
//   "Unknown tag type for parameter: #"                         a type the format lacks
//
// Writing goes straight through the document's writer (XMLSave::WriteTag,
// XMLSave::OpenVectorTag), which closes a pending list tag first.

#include "core/ErrorImpl.h"
#include "core/Strings.h"
#include "core/xml/XML.h"
#include "core/xml/XMLTypes.h"

#include <string_view>
#include <type_traits>
#include <utility>

class XMLParameterAccess
{
public:
    // Works on the document's tag tree; a level of null is its root level.
    explicit XMLParameterAccess(XML& document) : m_document(document) {}

    // Copies the tag's value when it holds one value of T's type. Quiet
    // suppresses the entries for a missing tag and for another type.
    template <typename T>
    bool GetValue(std::string_view name, T& value, bool quiet = false, XMLLevel* level = nullptr)
    {
        XMLEntry* entry = Search(level, name);
        if (!entry)
        {
            if (!quiet)
            {
                LogNotFound(name);
            }
            return false;
        }
        constexpr int32_t code = GetTypeCode<T>();
        if constexpr (code == kXMLNoType)
        {
            LogUnknownType(ValueText(value));
            return false;
        }
        else
        {
            // A list of T's type holds no single value: reading it as one would
            // take the list for a value.
            const T* stored = entry->isVector ? nullptr : std::get_if<T>(&entry->data);
            if (entry->type != code || !stored)
            {
                if (!quiet)
                {
                    LogMismatch(name);
                }
                return false;
            }
            value = *stored;
            return true;
        }
    }

    // Creates the tag, or gives an existing one this value and type.
    template <typename T> bool SetValue(XMLLevel* level, std::string_view name, T value)
    {
        constexpr int32_t code = GetTypeCode<T>();
        if constexpr (code == kXMLNoType)
        {
            LogUnknownType(ValueText(value));
            return false;
        }
        else
        {
            XMLEntry* entry = Search(level, name);
            if (!entry)
            {
                entry = &LevelOrRoot(level).entries[String(name)];
                m_currentTag = entry;
            }
            if (T* stored = entry->isVector ? nullptr : std::get_if<T>(&entry->data))
            {
                *stored = std::move(value);
            }
            else
            {
                entry->data.template emplace<T>(std::move(value));
            }
            entry->type = code;
            entry->isVector = false;
            return true;
        }
    }

    // A new, empty list tag of T's type; null when the name is taken (the
    // existing tag is kept) or T has no type.
    template <typename T> XMLEntry* AddValueList(std::string_view name, XMLLevel* level = nullptr)
    {
        if (Search(level, name))
        {
            LogExists(name);
            return nullptr;
        }
        if constexpr (GetTypeCode<T>() == kXMLNoType)
        {
            LogUnknownType(ErrorImpl::ParameterText(name));
            return nullptr;
        }
        else
        {
            m_currentTag = m_document.CreateVector<T>(level, name);
            return m_currentTag;
        }
    }

    // The tag that the last search found or created; null when it found
    // none. Valid until the tree changes.
    XMLEntry* GetCurrentTag() const { return m_currentTag; }

private:
    XMLLevel& LevelOrRoot(XMLLevel* level) { return level ? *level : m_document.Root(); }
    // Finds the name on the level and makes the result the current tag.
    XMLEntry* Search(XMLLevel* level, std::string_view name);

    // The text of a value of a type the format lacks, as far as it has one.
    template <typename T> static WString ValueText(const T& value)
    {
        if constexpr (std::is_arithmetic_v<T> || LogText<T>)
        {
            return ErrorImpl::ParameterText(value);
        }
        else
        {
            return WString();
        }
    }

    static void LogNotFound(std::string_view name);
    static void LogMismatch(std::string_view name);
    static void LogUnknownType(const WString& valueText);
    static void LogExists(std::string_view name);

    XML& m_document;
    XMLEntry* m_currentTag = nullptr;
};
