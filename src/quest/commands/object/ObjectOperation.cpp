#include "quest/commands/object/ObjectOperation.h"

#include "core/ErrorImpl.h"
#include "core/XMLDocument.h"
#include "objects/GameObjectManager.h"
#include "objects/HashKeyCache.h"
#include "quest/QuestCodes.h"
#include "quest/objects/ObjectParameterOperations.h"

#include <iterator>
#include <utility>

namespace {
ErrorImpl& ObjectOperationLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\ObjectCommands", line);
}
} // namespace

ObjectOperation::ObjectOperation() : AppObjectCommand(COMMAND_OBJECTOPERATION) {}

bool ObjectOperation::LoadParameters(XMLDocument* xml)
{
    if (!xml->GetParameter(false, "hashkey", m_sParameterHashKeyString))
    {
        ObjectOperationLog(__LINE__).Console("Could not load object m_sParameterHashKeyString");
        return false;
    }
    if (!xml->GetParameter(false, "datatype", m_sParameterDatatype))
    {
        ObjectOperationLog(__LINE__).Console("Could not load object m_sParameterDatatype");
        return false;
    }
    xml->GetParameter(true, "value", m_sParamterValue);
    if (!xml->GetParameter(false, "operator", m_sCompareOperator))
    {
        ObjectOperationLog(__LINE__).Console("Could not load object m_sCompareOperator");
        return false;
    }
    m_iOperator = ParseOperator(m_sCompareOperator);
    if (m_iOperator == 0)
    {
        ObjectOperationLog(__LINE__).Debug("operator # is not valid!", m_sCompareOperator);
        return false;
    }
    return true;
}

bool ObjectOperation::SaveParameters(XMLDocument* xml)
{
    const std::pair<const char*, const String*> tags[] = {{"hashkey", &m_sParameterHashKeyString},
                                                          {"datatype", &m_sParameterDatatype},
                                                          {"value", &m_sParamterValue},
                                                          {"operator", &m_sCompareOperator}};
    const char* const messages[] = {"Could not save Object m_sParameterHashKeyString",
                                    "Could not save Object m_sParameterDatatype",
                                    "Could not save Object m_sParamterValue",
                                    "Could not save Object m_sCompareOperator"};
    for (size_t i = 0; i < std::size(tags); ++i)
    {
        if (!xml->Parameter(tags[i].first, *tags[i].second))
        {
            ObjectOperationLog(__LINE__).Console(messages[i]);
            return false;
        }
    }
    return true;
}

bool ObjectOperation::Execute()
{
    const STDvector<uint32_t> ids = LimitToNumber(SelectObjectIds());
    if (m_ulParameterHashKey == 0)
    {
        m_ulParameterHashKey = MakeHashKey(m_sParameterHashKeyString);
    }
    // The datatype is checked before any object is touched.
    if (!IsOperableDatatype(m_sParameterDatatype))
    {
        ObjectOperationLog(__LINE__).Console(
            "Found no valid operation for operator # on datatype #", m_iOperator,
            m_sParameterDatatype);
        return false;
    }
    bool result = true;
    for (const uint32_t id : ids)
    {
        if (const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id))
        {
            result = *OperateObjectParameterOfType(m_sParameterDatatype, m_ulParameterHashKey,
                                                   m_sParamterValue, m_iOperator, object) &&
                     result;
        }
    }
    return result;
}
