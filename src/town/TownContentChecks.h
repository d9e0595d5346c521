#pragma once
#include "platform/JsonFields.h"

namespace rw {

// The check of one town map file.
void CheckTownMapFile(const json::Json& town, json::FieldCheck& check);

// Registers the check of "TownMap/": art, camera and walking limits, townsfolk.
void RegisterTownContentChecks();

} // namespace rw
