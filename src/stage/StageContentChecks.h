#pragma once
#include "platform/JsonFields.h"

namespace rw {

// The checks of one area map and one enemy template file.
void CheckStageMapFile(const json::Json& map, json::FieldCheck& check);
void CheckEnemyFile(const json::Json& enemy, json::FieldCheck& check);

// Registers the checks of "StageMap/" (areas) and "EnemyObjects/" (enemy templates): every
// field the stage reads, with its type and range.
void RegisterStageContentChecks();

} // namespace rw
