/*
 * Loading turns the operator text into a number and fails if it is not valid. Execute makes the
 * hash key on first use, checks the datatype and then applies the operator and value to each
 * selected object that still exists.
 */
#include "quest/commands/object/ObjectOperation.h"

#include "objects/GameObjectManager.h"
#include "objects/variables/HashKeyCache.h"
#include "quest/QuestCodes.h"
#include "quest/QuestSourceLog.h"
#include "quest/objects/ObjectParameterOperations.h"

#include <iterator>
#include <utility>

ObjectOperation::ObjectOperation() : AppObjectCommand(COMMAND_OBJECTOPERATION) {}

bool ObjectOperation::LoadParameters(XMLDocument* xml)
{
    if (!AppObjectCommand::LoadParameters(xml))
    {
        return false;
    }
    // The operator text is filled by the base's load, so parsing has to follow it. A result of 0
    // means no valid operator.
    m_iOperator = ParseOperator(m_sCompareOperator);
    if (m_iOperator == 0)
    {
        QuestSourceLog().Debug("operator # is not valid!", m_sCompareOperator);
        return false;
    }
    return true;
}

QuestParameters ObjectOperation::Parameters()
{
    return {QuestParameter::Required("hashkey", &m_sParameterHashKeyString,
                                     "Could not load object m_sParameterHashKeyString")
                .Saved("Could not save Object m_sParameterHashKeyString"),
            QuestParameter::Required("datatype", &m_sParameterDatatype,
                                     "Could not load object m_sParameterDatatype")
                .Saved("Could not save Object m_sParameterDatatype"),
            QuestParameter::Optional("value", &m_sParamterValue)
                .Saved("Could not save Object m_sParamterValue"),
            QuestParameter::Required("operator", &m_sCompareOperator,
                                     "Could not load object m_sCompareOperator")
                .Saved("Could not save Object m_sCompareOperator")};
}

bool ObjectOperation::Execute()
{
    const STDvector<uint32_t> ids = LimitToNumber(SelectObjectIds());
    // 0 marks a key that has not been made yet; later executions reuse the stored one.
    if (m_ulParameterHashKey == 0)
    {
        m_ulParameterHashKey = MakeHashKey(m_sParameterHashKeyString);
    }
    // The datatype is checked before any object is touched.
    if (!IsOperableDatatype(m_sParameterDatatype))
    {
        QuestSourceLog().Console("Found no valid operation for operator # on datatype #",
                                 m_iOperator, m_sParameterDatatype);
        return false;
    }
    bool result = true;
    for (const uint32_t id : ids)
    {
        if (const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id))
        {
            // The operation stands to the left of && so that it still runs after an earlier object
            // has failed. With the outcomes true, false, true all three are carried out and the
            // command returns false; with no objects it returns true. The result is dereferenced
            // without a test, which relies on the datatype check above.
            result = *OperateObjectParameterOfType(m_sParameterDatatype, m_ulParameterHashKey,
                                                   m_sParamterValue, m_iOperator, object) &&
                     result;
        }
    }
    return result;
}
