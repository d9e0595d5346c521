// A scene reaching into another scene: the include check must refuse it.
#include "stage/scene/StageSceneManager.h"
