#pragma once
// The error code an action raises, or 0 when it raises none.

#include <functional>

#include "platform/fault.h"

namespace korvale::testing {

inline int CodeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const RuntimeFault& fault) {
    return fault.code;
  }
  return 0;
}

}  // namespace korvale::testing
