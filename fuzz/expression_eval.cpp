// A formula from an annotation text: whatever the text, evaluation must end
// quickly without exhausting the stack, and the same text always gives the
// same value.

#include "overlay/ExpressionEvaluator.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double first = EvaluateExpression(text);
    const double again = EvaluateExpression(text);
    if (!(first == again || (std::isnan(first) && std::isnan(again))))
        std::abort();
    // Past the length cap every formula answers 0.
    if (size > kMaxExpressionLength && first != 0)
        std::abort();
    return 0;
}
