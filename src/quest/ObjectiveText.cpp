#include "quest/ObjectiveText.h"

#include "core/LanguageImpl.h"
#include "quest/GuiAvatarStatusQuestListLink.h"
#include "quest/Objective.h"
#include "quest/QuestServices.h"

namespace {
constexpr std::u16string_view kValuePlaceholder = u"<value>";
}

WString ObjectiveText::FormatObjectiveText(const WString& key,
                                           std::initializer_list<WString> values)
{
    WString text = LANGUAGE().GetText(key.c_str());
    size_t from = 0;
    for (const WString& value : values)
    {
        const size_t at = text.find(kValuePlaceholder, from);
        if (at == WString::npos)
        {
            break;
        }
        text.replace(at, kValuePlaceholder.size(), value);
        // A value that itself holds "<value>" is not filled again.
        from = at + value.size();
    }
    return text;
}

WString ObjectiveText::FormatInObjectiveSection(const WString& key,
                                                std::initializer_list<WString> values)
{
    LANGUAGE().SelectFolder(Objective::kTextSection);
    return FormatObjectiveText(key, values);
}

WString ObjectiveText::SectionText(std::u16string_view section, const WString& key, Form form)
{
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(section);
    if (!language.HasText(key))
    {
        return language.GetText(key.c_str());
    }
    const TextEntry& entry = language.GetTextEntry(key.c_str());
    switch (form)
    {
    case Form::Plural:
        return entry.textualplural;
    case Form::Hint:
        return entry.hint;
    case Form::Textual:
        break;
    }
    return entry.textual;
}

void ObjectiveText::UpdateStatus(WString& stored, const WString& status)
{
    if (status == stored)
    {
        return;
    }
    stored = status;
    if (GuiAvatarStatusQuestListLink* list = QUESTSERVICES().questList)
    {
        list->Refresh();
    }
}
