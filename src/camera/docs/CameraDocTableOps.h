#pragma once

// The camera operations a family may answer from a table instead of a
// member of its own: choice lists, parameter texts and their setters. One
// name per such row of "camera/docs/CameraDocOps.def", in table order; the
// base document asks the family's table by this name and answers the row's
// base value when the family has no row for it.

#include <cstdint>

enum class CameraDocOp : uint16_t {
#define CAMDOC_VALUE(ret, name, params, value)
#define CAMDOC_VOID(name, params)
#define CAMDOC_AS(ret, name, params, call)
#define CAMDOC_PURE(ret, name, params)
#define CAMDOC_PURE_DEFAULT(ret, name, params, value)
#define CAMDOC_BASE(ret, name, params)
#define CAMDOC_ERROR(ret, name, params)
#define CAMDOC_OUT(ret, name, params, body)
#define CAMDOC_CHOICES(name, value) name,
#define CAMDOC_TEXT(name, value) name,
#define CAMDOC_FRESH_TEXT(name, value) name,
#define CAMDOC_SET_TEXT(name, value) name,
#include "camera/docs/CameraDocOps.def"
#include "camera/docs/CameraDocOpsEnd.h"
};
