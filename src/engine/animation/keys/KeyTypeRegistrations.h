#pragma once
// The registrations of the key types of each value type; each fills its
// rows of KeyTypeOps once and does nothing when called again.

void RegisterFloatKeyTypes();
void RegisterPoint3KeyTypes();
void RegisterRotationKeyTypes();
void RegisterColorKeyTypes();
void RegisterBoolKeyTypes();
