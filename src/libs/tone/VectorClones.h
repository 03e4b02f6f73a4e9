#pragma once

// Hot loops are compiled twice on x86-64, plain and for AVX2; the loader
// picks the one the processor can run.

#if defined(__x86_64__)
#define TONE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TONE_VECTOR_CLONES
#endif
