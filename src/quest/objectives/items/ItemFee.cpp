#include "quest/objectives/items/ItemFee.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "quest/ObjectiveText.h"

#include <algorithm>

namespace {
ErrorImpl& ItemFeeLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\ItemObjectives", line);
}
} // namespace

bool ItemFee::IsFulfilled()
{
    m_bFullfilled = false;
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    STDvector<uint32_t> ids;
    manager.CollectObjectIdsByMarker(ids, m_sObjectFolder, m_sObjectMarker);
    const String entry = "item\\" + m_sItemName;
    for (const uint32_t id : ids)
    {
        const GameObjectPtr shop = manager.FindObject(id);
        const auto* fees =
            shop ? shop->FindVariableQuiet<STDvector<int32_t>>(PROVIDEITEMFEELIST) : nullptr;
        const auto* items =
            shop ? shop->FindVariableQuiet<STDvector<String>>(PROVIDEITEMLIST) : nullptr;
        if (!fees || !items)
        {
            continue;
        }
        // Only a shop that provides the item counts, and only entries present
        // in both lists; a later entry overrides an earlier one.
        bool provided = false;
        uint32_t fee = 0;
        const size_t entries = std::min(items->size(), fees->size());
        for (size_t i = 0; i < entries; ++i)
        {
            if ((*items)[i] == entry)
            {
                provided = true;
                fee = static_cast<uint32_t>((*fees)[i]);
            }
        }
        if (provided && fee >= m_ulFee)
        {
            m_bFullfilled = true;
        }
    }
    return m_bFullfilled;
}

WString ItemFee::GetDisplayString() const
{
    const WString item = ObjectiveText::SectionText(u"item", NarrowToWide(m_sItemName));
    return ObjectiveText::FormatInObjectiveSection(m_sText, {item, ToWString(m_ulFee)});
}

bool ItemFee::LoadParameters(XMLDocument* xml)
{
    if (!xml->GetParameter(false, "value", m_ulFee))
    {
        ItemFeeLog(__LINE__).Console("Could not load value parameter");
        return false;
    }
    if (!xml->GetParameter(false, "name", m_sItemName))
    {
        ItemFeeLog(__LINE__).Console("Could not load c_sName parameter");
        return false;
    }
    String text;
    if (xml->GetParameter(true, "objectmarker", text))
    {
        m_sObjectMarker = NarrowToWide(text);
    }
    else if (xml->GetParameter(false, "objectname", text))
    {
        m_sObjectName = NarrowToWide(text);
    }
    else
    {
        ItemFeeLog(__LINE__).Console("Could not load m_sObjectName param");
        return false;
    }
    if (!xml->GetParameter(false, "objectfolder", text))
    {
        ItemFeeLog(__LINE__).Console("Could not load object folder");
        return false;
    }
    m_sObjectFolder = NarrowToWide(text);
    return true;
}
