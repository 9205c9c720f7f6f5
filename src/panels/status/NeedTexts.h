#pragma once
// The need tables as the panels read them: a need's name from the text
// section "need" and its variable key, both nothing for a code the tables do
// not hold (before they are built, or from a bad file).

#include "ai/codes/NeedCodes.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"

// Selects the section "need" and gives the text of the need's keyword.
inline WString NeedLabel(int32_t needCode)
{
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"need");
    if (needCode < 0 || static_cast<size_t>(needCode) >= NeedCodes::Name.size() ||
        NeedCodes::Name[static_cast<size_t>(needCode)].empty())
    {
        return {};
    }
    const WString keyword = NarrowToWide(NeedCodes::Name[static_cast<size_t>(needCode)]);
    return language.GetText(keyword.c_str());
}

// The key of the need's own variable; 0 when the tables hold none.
inline HashKey NeedVariableKey(int32_t needCode)
{
    return needCode >= 0 && static_cast<size_t>(needCode) < NeedCodes::NeedKey.size()
               ? NeedCodes::NeedKey[static_cast<size_t>(needCode)]
               : 0;
}
