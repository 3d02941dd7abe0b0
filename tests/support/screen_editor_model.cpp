#include "support/screen_editor_model.h"
