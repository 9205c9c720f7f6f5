/*
 * Dispatches on the category text to one of three market calls. The amount is a count for "put", a
 * mere condition for "takeaway" and ignored for "all".
 */
#include "quest/commands/market/MarketOperation.h"

#include "economy/market/MarketplaceController.h"
#include "quest/QuestCodes.h"

MarketOperation::MarketOperation() : AppObjectCommand(COMMAND_MARKETOPERATION) {}

QuestParameters MarketOperation::Parameters()
{
    return {
        QuestParameter::Optional("amount", &m_usAmount).Saved("Could not save Object m_sAmount"),
        QuestParameter::Optional("category", &m_sCategory)
            .Saved("Could not save Object m_sCategory")};
}

bool MarketOperation::Execute()
{
    // The cast drops the high byte: 300 becomes 44, and 256 becomes 0.
    const auto amount = static_cast<uint8_t>(m_usAmount);
    if (m_sCategory == "put")
    {
        return MarketplaceController::PutOffers(m_sObjectName, m_sObjectFolder, amount, true);
    }
    if (m_sCategory == "takeaway")
    {
        // A zero amount stops before the call and gives false. Other amounts act alike, since the
        // number is not passed on.
        return amount != 0 &&
               MarketplaceController::TakeAwayOffers(m_sObjectName, m_sObjectFolder) != 0;
    }
    if (m_sCategory == "all")
    {
        MarketplaceController::ClearOffers();
        return true;
    }
    return false;
}
