#pragma once

// A state header that reaches up into the window: the layering check must refuse it.
#include "state/editor_state.h"
#include "ui/telvor.h"
