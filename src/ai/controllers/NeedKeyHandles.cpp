/*
 * Defines the four shared handle sets, each bound by reference to one key list of the need code
 * table.
 */
#include "ai/controllers/NeedKeyHandles.h"

#include "ai/codes/NeedCodes.h"

constinit NeedKeyHandles NeedKeyHandles::s_rates(NeedCodes::NeedKey);
constinit NeedKeyHandles NeedKeyHandles::s_satisfactions(NeedCodes::SatKey);
constinit NeedKeyHandles NeedKeyHandles::s_speeds(NeedCodes::SpeedKey);
constinit NeedKeyHandles NeedKeyHandles::s_offers(NeedCodes::OfferKey);
