#include "ai/controllers/NeedKeyHandles.h"

#include "ai/codes/NeedCodes.h"

NeedKeyHandles& NeedKeyHandles::Rates()
{
    static NeedKeyHandles handles(NeedCodes::NeedKey);
    return handles;
}

NeedKeyHandles& NeedKeyHandles::Satisfactions()
{
    static NeedKeyHandles handles(NeedCodes::SatKey);
    return handles;
}

NeedKeyHandles& NeedKeyHandles::Offers()
{
    static NeedKeyHandles handles(NeedCodes::OfferKey);
    return handles;
}
