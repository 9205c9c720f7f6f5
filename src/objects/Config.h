#pragma once
// A config: the data record that holds a group of settings, read with Get<T>
// (a missing setting is created with the caller's default) and tested with
// HasVariable<T>.

#include "objects/DataRef.h"

using Config = DataRef;
