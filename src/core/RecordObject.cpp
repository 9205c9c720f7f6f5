/*
 * Holds only the destructor of RecordObject, defaulted outside the class definition.
 */
#include "core/RecordObject.h"

RecordObject::~RecordObject() = default;
