#pragma once
// The quest command "setcategories": replaces the level's hidden build
// categories and lets the build menu rebuild its categories.

#include "core/Strings.h"
#include "quest/Command.h"

class SetCategories : public Command
{
public:
    SetCategories();

    bool Execute() override;
    QuestParameters Parameters() override;

private:
    StringList m_categories;
};
