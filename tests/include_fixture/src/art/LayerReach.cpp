// A lower layer reaching up, and a library header outside the platform.
#include "shell/AudioManager.h"
#include <SDL.h>
