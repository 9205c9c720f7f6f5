#include "quest/commands/market/MarketOperation.h"

#include "core/ErrorImpl.h"
#include "core/XMLDocument.h"
#include "economy/MarketplaceController.h"
#include "quest/QuestCodes.h"
#include "quest/commands/QuestCommandSources.h"

MarketOperation::MarketOperation() : AppObjectCommand(COMMAND_MARKETOPERATION) {}

bool MarketOperation::LoadParameters(XMLDocument* xml)
{
    xml->GetParameter(true, "amount", m_usAmount);
    xml->GetParameter(true, "category", m_sCategory);
    return true;
}

bool MarketOperation::SaveParameters(XMLDocument* xml)
{
    if (!xml->Parameter("amount", m_usAmount))
    {
        ERRORLOG().At(kObjectCommandsSource, __LINE__).Console("Could not save Object m_sAmount");
        return false;
    }
    if (!xml->Parameter("category", m_sCategory))
    {
        ERRORLOG().At(kObjectCommandsSource, __LINE__).Console("Could not save Object m_sCategory");
        return false;
    }
    return true;
}

bool MarketOperation::Execute()
{
    const auto amount = static_cast<uint8_t>(m_usAmount);
    if (m_sCategory == "put")
    {
        return MarketplaceController::PutOffers(m_sObjectName, m_sObjectFolder, amount, true);
    }
    if (m_sCategory == "takeaway")
    {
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
