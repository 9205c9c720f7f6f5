/*
 * Looks up texts in the shared language database, fills in their placeholders and keeps a
 * displayed status in step with the quest list. The database has one current section, so
 * FormatObjectiveText reads whichever was selected last, while FormatInObjectiveSection and
 * SectionText select theirs first and leave it selected for later lookups.
 */
#include "quest/ObjectiveText.h"

#include "core/LanguageImpl.h"
#include "park/TextPlaceholders.h"
#include "quest/GuiAvatarStatusQuestListLink.h"
#include "quest/Objective.h"
#include "quest/QuestServices.h"

WString ObjectiveText::FormatObjectiveText(const WString& key,
                                           std::initializer_list<WString> values)
{
    return ReplaceValuePlaceholders(LANGUAGE().GetText(key.c_str()), values);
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
    // Stored before the refresh, so that a rebuild reading this text finds the new one.
    stored = status;
    if (GuiAvatarStatusQuestListLink* list = QUESTSERVICES().questList)
    {
        list->Refresh();
    }
}
