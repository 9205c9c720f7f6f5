#pragma once
// A message that the record system can store in a recording; an empty one is not recorded.

#include "online/messages/NetMessage.h"

class RecordMessage : public NetMessage
{
public:
    virtual bool IsEmpty() const = 0;
};
