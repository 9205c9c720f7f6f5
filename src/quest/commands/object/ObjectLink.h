#pragma once
// The quest command "objectlink": frees the selected objects of all their
// links and links each to the interactor (the first object of the
// interactor folder by marker, else by name), when there is one.

#include "quest/commands/AppObjectCommand.h"
#include "quest/objects/InteractorTags.h"

class ObjectLink : public AppObjectCommand
{
public:
    ObjectLink();

    bool Execute() override;
    QuestParameters Parameters() override;

private:
    InteractorTags m_interactor;
};
