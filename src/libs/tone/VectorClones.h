#pragma once

// Hot loops are compiled twice on x86-64, plain and for AVX2; the loader
// picks the one the processor can run. Sanitizer builds get the plain loop
// only: the clone resolvers run during relocation, before a sanitizer's
// runtime is set up, and crash there.

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TONE_VECTOR_CLONES_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TONE_VECTOR_CLONES_OFF 1
#endif
#endif

#if defined(__x86_64__) && !defined(TONE_VECTOR_CLONES_OFF)
#define TONE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TONE_VECTOR_CLONES
#endif
