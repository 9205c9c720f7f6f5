/*
 * Answers the registry's data-file questions from the text database or the application.
 */
#include "graphicobjects/data/ApplicationDataFileCheck.h"

#include "app/Application.h"
#include "core/LanguageImpl.h"

bool ApplicationDataFileCheck::IsListed(const WString& cast, const WString& name)
{
    LanguageImpl& texts = LANGUAGE();
    // HasEntryKey takes no cast, so FindEntry has to run first; && keeps that order.
    return texts.FindEntry(cast) && texts.HasEntryKey(name);
}

bool ApplicationDataFileCheck::Verify(const WString& name, const WString& cast)
{
    if (const Application* application = GetApplication())
    {
        return application->VerifyDataFile(name, cast);
    }
    LanguageImpl& texts = LANGUAGE();
    return texts.FindEntry(cast) && texts.GetEntryText(name).empty();
}
