#pragma once
// The quest command "objectoperation": applies an operator with a value text
// to one variable of each selected object ("add" 5 to a "long", "append" a
// value to a "float_vector", ...).

#include "objects/variables/HashKey.h"
#include "quest/commands/AppObjectCommand.h"

class ObjectOperation : public AppObjectCommand
{
public:
    ObjectOperation();

    // True when every operation on a selected object was carried out; false,
    // logged, for a datatype the operators take no keyword for.
    bool Execute() override;
    bool LoadParameters(XMLDocument* xml) override;
    QuestParameters Parameters() override;

private:
    HashKey m_ulParameterHashKey = 0;
    String m_sParameterHashKeyString;
    String m_sParameterDatatype;
    String m_sParamterValue = "0";
    String m_sCompareOperator;
    int32_t m_iOperator = 0;
};
