#pragma once
// The registry's data-file check as the application keeps it: the text
// database lists the files each cast verifies, and the application accepts a
// listed file whose digest its start-up check verified.

#include "graphicobjects/data/GraphicData.h"

class ApplicationDataFileCheck : public GraphicData::DataFileCheck
{
public:
    bool IsListed(const WString& cast, const WString& name) override;
    // Without an application only files listed without a digest pass.
    bool Verify(const WString& name, const WString& cast) override;
};
