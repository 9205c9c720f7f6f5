/*
 * Binds the three tags to the struct's fields; the save conditions are evaluated during the call,
 * so a list built before a field changes keeps the old condition.
 */
#include "quest/objects/InteractorTags.h"

QuestParameters InteractorTags::Parameters()
{
    return {QuestParameter::Optional("interactormarker", &marker)
                .SavedIf(!marker.empty(), "Could not save interactor marker"),
            QuestParameter::Optional("interactorname", &name)
                .SavedIf(!name.empty(), "Could not save interactor name"),
            QuestParameter::Optional("interactorfolder", &folder)
                .SavedIf(!folder.empty(), "Could not save interactor folder")};
}
