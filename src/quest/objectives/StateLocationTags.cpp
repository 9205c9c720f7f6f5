/*
 * Binds the tags to the struct's members. The save conditions are computed at the call, so a list
 * built before the members changed must not be used for saving.
 */
#include "quest/objectives/StateLocationTags.h"

QuestParameters StateLocationTags::Parameters()
{
    return {QuestParameter::Required("state", &state, "Could not load state")
                .Saved("Could not save m_sState"),
            QuestParameter::Optional("location", &location)
                .SavedIf(!location.empty(), "Could not save m_sLocation"),
            QuestParameter::Optional("updateticks", &updateTicks)
                .SavedIf(updateTicks != 1, "Could not save m_ulNumUpdateTicks")};
}
