/*
 * Defines the tag type names, listed in the order of XMLTypeCode.
 */
#include "core/xml/XMLTypes.h"

const char* const XMLTypeNames[kXMLTypeCount] = {
    "", "", "l", "s", "c", "f", "d", "st", "wst", "b", "ul", "us", "uc", "i", "ui", "ll", "ull"};
