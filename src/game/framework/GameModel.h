#pragma once

// The model base lives with the controller base, which owns one.
#include "core/GameModel.h"
