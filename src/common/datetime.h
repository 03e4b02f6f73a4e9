#pragma once

// Date and time values of the camera clocks: YMDhms (calendar date and time),
// AbsTime (a time stamp), RelTime (a signed span), their units and the local
// time texts.

#include "common/AbsTime.h"
#include "common/LocalTimeText.h"
#include "common/RelTime.h"
#include "common/TimeUnits.h"
#include "common/YMDhms.h"
