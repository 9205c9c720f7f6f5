/*
 * Execute selects the target ids, makes the hash key on first use and, for each object still
 * present, sets the variable by datatype and then calls AfterSetting. AfterSetting chooses a
 * follow-up by that key. For object names it may replace the command's value text, so the order of
 * the objects matters: later ones start from the replaced text.
 */
#include "quest/commands/object/ObjectSetParameter.h"

#include "controllers/VisitorDiseaseController.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"
#include "quest/QuestCodes.h"
#include "quest/QuestPanelsLink.h"
#include "quest/QuestServices.h"
#include "quest/objects/ObjectParameterOperations.h"
#include "quest/objects/ObjectSelection.h"

#include <iterator>
#include <utility>

ObjectSetParameter::ObjectSetParameter() : AppObjectCommand(COMMAND_OBJECTSETPARAMETER) {}

QuestParameters ObjectSetParameter::Parameters()
{
    return {QuestParameter::Required("hashkey", &m_sParameterHashKeyString,
                                     "Could not load Object m_sParameterHashKeyString")
                .Saved("Could not save Object m_sParameterHashKeyString"),
            QuestParameter::Required("datatype", &m_sParameterDatatype,
                                     "Could not load Object m_sParameterDatatype")
                .Saved("Could not save Object m_sParameterDatatype"),
            QuestParameter::Required("value", &m_sParamterValue,
                                     "Could not load Object m_sParamterValue")
                .Saved("Could not save Object m_sParamterValue"),
            QuestParameter::Optional("isvector", &m_bIsVector)
                .Saved("Could not save Object m_sParameterValue"),
            QuestParameter::Optional("objectkind", &m_sObjectKind),
            QuestParameter::Optional("specialtype", &m_sCategory)
                .Saved("Could not save Object m_sCategory")};
}

// Uses exactly one criterion. The name counts only when marker and kind are both empty; otherwise
// the kind goes before the marker, and the category comes last. With a name and a marker but no
// kind, the marker selects and the name is ignored; with a name and a category, the name selects.
// If all are empty, so is the result.
STDvector<uint32_t> ObjectSetParameter::SelectTargets() const
{
    STDvector<uint32_t> ids;
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    if (m_sObjectMarker.empty() && m_sObjectKind.empty() && !m_sObjectName.empty())
    {
        manager.CollectObjectIdsByName(ids, m_sObjectFolder, m_sObjectName);
    }
    else if (!m_sObjectKind.empty())
    {
        ids = ObjectSelection::SelectIdsOfKind(m_sObjectFolder, m_sObjectKind);
    }
    else if (!m_sObjectMarker.empty())
    {
        manager.CollectObjectIdsByMarker(ids, m_sObjectFolder, m_sObjectMarker);
    }
    else if (!m_sCategory.empty())
    {
        // The category text is hashed and used as a flag. Unlike the other searches, this one is
        // not given the object folder.
        for (const GameObjectPtr& object :
             ObjectSelection::FlaggedObjects(MakeHashKey(m_sCategory)))
        {
            ids.push_back(object->id);
        }
    }
    return ids;
}

// Called once for each object found, after its variable was set. A key other than the three tested
// here has no follow-up.
void ObjectSetParameter::AfterSetting(GameObject& object)
{
    if (m_ulParameterHashKey == QUESTHIGHLIGHT)
    {
        if (QuestPanelsLink* panels = QUESTSERVICES().panels)
        {
            panels->EnsureRadarMap();
        }
    }
    else if (m_ulParameterHashKey == DISEASE)
    {
        PostDiseaseMessage(&object);
    }
    else if (m_ulParameterHashKey == OBJECTNAME)
    {
        // A key of the text section gives the localised name, which then
        // stays the command's value for later objects and executions.
        LanguageImpl& texts = LANGUAGE();
        const WString key = NarrowToWide(m_sParamterValue);
        // The section has to be selected before the key is looked up in it. If either step fails,
        // the text already set stays as the name.
        if (!texts.SelectFolder(u"objectname") || !texts.HasText(key))
        {
            return;
        }
        const WString localised = texts.GetText(key.c_str());
        if (!localised.empty())
        {
            m_sParamterValue = WideToNarrow(localised);
            // Execute has already written the key itself as the name, so a second write is needed
            // to replace it. If the value "key_a" has the text "Leo", the first object gets
            // "key_a" and then "Leo", while the next gets "Leo" at once.
            SetObjectParameter<WString>(OBJECTNAME, m_sParamterValue, &object);
        }
    }
}

bool ObjectSetParameter::Execute()
{
    const STDvector<uint32_t> ids = LimitToNumber(SelectTargets());
    if (m_ulParameterHashKey == 0)
    {
        m_ulParameterHashKey = MakeHashKey(m_sParameterHashKeyString);
    }
    for (const uint32_t id : ids)
    {
        const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
        if (!object)
        {
            continue;
        }
        SetObjectParameterOfType(m_sParameterDatatype, m_ulParameterHashKey, m_sParamterValue,
                                 object);
        AfterSetting(*object);
    }
    return true;
}
