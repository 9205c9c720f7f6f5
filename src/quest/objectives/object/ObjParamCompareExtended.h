#pragma once
// `ObjectParameterCompare` whose variable is named by "keycategory": a data
// key ("hashkey") or a need, whose satisfaction variable is compared. Objects
// are selected by marker or name only; with "once" one matching object is
// enough.

#include "quest/objectives/object/ObjectParameterCompare.h"

class ObjParamCompareExtended : public ObjectParameterCompare
{
public:
    ObjParamCompareExtended() : ObjectParameterCompare(413, "ObjectParameterCompare") {}

    WString GetDisplayString() const override;
    bool LoadParameters(XMLDocument* xml) override;
    bool Compare() override;

private:
    String m_sParameterKeyCategory = "hashkey";
};
