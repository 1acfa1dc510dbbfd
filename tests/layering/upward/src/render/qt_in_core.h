#pragma once

// A core header that includes Qt: the layering check must refuse it.
#include <QImage>

#include "render/canvas.h"
#include "state/editor_state.h"
