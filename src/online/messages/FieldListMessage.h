#pragma once
// A message whose body is its fields in wire order: the message class names them once in
// `Fields()` (a `std::tie` of its members) and this base writes and reads the body from that
// list. TBase is the role's message class the message belongs to.

#include "online/messages/BodyFields.h"

template <class TMessage, class TBase> class FieldListMessage : public TBase
{
public:
    void WriteBody(NetStream& stream) override { WriteFields(stream, Self().Fields()); }
    bool ReadBody(NetStream& stream) override { return ReadFields(stream, Self().Fields()); }

private:
    TMessage& Self() { return static_cast<TMessage&>(*this); }
};
