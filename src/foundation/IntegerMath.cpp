#include "foundation/IntegerMath.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <numeric>

int GreatestCommonDivisor(int a, int b)
{
    if (a == 0 || b == 0)
        return 0;
    const int64_t divisor = std::gcd(std::llabs(a), std::llabs(b));
    return divisor > INT_MAX ? INT_MAX : static_cast<int>(divisor);
}

int LeastCommonMultiple(int a, int b)
{
    if (a == 0 || b == 0)
        return 0;
    const int64_t x = std::llabs(a);
    const int64_t y = std::llabs(b);
    const int64_t multiple = x / std::gcd(x, y) * y;
    return multiple > INT_MAX ? INT_MAX : static_cast<int>(multiple);
}
