#pragma once

// Divisors and multiples of frame counts and rates. Signs are ignored; a 0
// argument gives 0.

int GreatestCommonDivisor(int a, int b);
// Saturates at INT_MAX instead of overflowing.
int LeastCommonMultiple(int a, int b);
