#pragma once

// The UI tween library: the tween base, its driver and the library's kinds.
#include "engine/tween/ColorTween.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Effects.h"
#include "engine/tween/GroupTween.h"
#include "engine/tween/PositionTween.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/ScaleTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"
