#include "core/records/RecordObject.h"

RecordObject::~RecordObject() = default;
