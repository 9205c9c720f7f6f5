/*
 * Compares the fee that marked shops ask for an item with a wanted minimum. Loading fills the
 * marker or the name, then the folder; each check then walks the selected shops and reads their
 * parallel item and fee lists. The result is rebuilt from nothing every time, so a lowered fee
 * undoes it.
 */
#include "quest/objectives/items/ItemFee.h"

#include "core/StringConvert.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "quest/ObjectiveText.h"
#include "quest/QuestSourceLog.h"
#include "quest/WideTag.h"
#include "quest/objects/ObjectSelection.h"

#include <algorithm>

bool ItemFee::IsFulfilled()
{
    m_bFullfilled = false;
    // Shop lists hold the item with its folder in front, so the bare name must get the same prefix
    // before comparing.
    const String entry = "item\\" + m_sItemName;
    for (const GameObjectPtr& shop :
         ObjectSelection::MarkedObjects(m_sObjectFolder, m_sObjectMarker))
    {
        const auto* fees = shop->FindVariableQuiet<STDvector<int32_t>>(PROVIDEITEMFEELIST);
        const auto* items = shop->FindVariableQuiet<STDvector<String>>(PROVIDEITEMLIST);
        if (!fees || !items)
        {
            continue;
        }
        // Only a shop that provides the item counts, and only entries present
        // in both lists; a later entry overrides an earlier one.
        bool provided = false;
        // Starts anew for each shop. If the item is listed with fees 9 and then 5, the 5 counts
        // and a minimum of 8 is not met.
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
        // Without the provided test, a shop lacking the item would pass a minimum of 0 with its
        // initial fee of 0.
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
    // The base load comes first, and its failure ends loading before the object tags are tried.
    if (!Objective::LoadParameters(xml))
    {
        return false;
    }
    // The object is named by its marker, else by its name.
    if (!WideTag::Read(*xml, true, "objectmarker", m_sObjectMarker) &&
        !WideTag::Read(*xml, false, "objectname", m_sObjectName))
    {
        QuestSourceLog().Console("Could not load m_sObjectName param");
        return false;
    }
    if (!WideTag::Read(*xml, false, "objectfolder", m_sObjectFolder))
    {
        QuestSourceLog().Console("Could not load object folder");
        return false;
    }
    return true;
}

QuestParameters ItemFee::Parameters()
{
    return {QuestParameter::Required("value", &m_ulFee, "Could not load value parameter"),
            QuestParameter::Required("name", &m_sItemName, "Could not load c_sName parameter")};
}
