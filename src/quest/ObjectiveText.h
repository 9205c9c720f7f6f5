#pragma once
// The texts of objectives: a text of the text database with its "<value>"
// placeholders filled in, and the forms of an entry in a named section.

#include "core/Strings.h"

#include <initializer_list>
#include <string_view>

class ObjectiveText
{
public:
    enum class Form
    {
        Textual,
        Plural,
        Hint
    };

    // The key's text in the current section with the first "<value>" replaced
    // by the first value, the next by the second, and so on; surplus values
    // and a text without placeholder are left as they are.
    static WString FormatObjectiveText(const WString& key, std::initializer_list<WString> values);
    // The same after making the objectives' own section current.
    static WString FormatInObjectiveSection(const WString& key,
                                            std::initializer_list<WString> values);
    // One form of the key's entry in the section; the database's answer for a
    // missing key (the key itself) when the entry lacks it.
    static WString SectionText(std::u16string_view section, const WString& key,
                               Form form = Form::Textual);
    // Stores a new status text and has the quest list rebuilt; an unchanged
    // text causes no refresh.
    static void UpdateStatus(WString& stored, const WString& status);
    // The singular or the plural, as a count calls for.
    static WString CountedText(std::u16string_view section, const WString& key, bool plural)
    {
        return SectionText(section, key, plural ? Form::Plural : Form::Textual);
    }
};
