/*
 * Declares the required "amount" tag, which fills the member that derived commands work with.
 */
#include "quest/commands/system/EcoSimAmountCommand.h"

QuestParameters EcoSimAmountCommand::Parameters()
{
    return {QuestParameter::Required("amount", &m_lAmount, "Could not load amount")
                .Saved("Could not save amount")};
}
