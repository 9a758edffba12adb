// TONESCRIBE_TARGET_CLONES marks a hot loop function for an AVX2 clone that
// the loader picks where the processor has AVX2, next to the baseline one.
// Builds that cannot run load-time resolvers (ThreadSanitizer, and any
// system without the ELF loader: the build option TONESCRIBE_TARGET_CLONES,
// off there, defines TONESCRIBE_NO_TARGET_CLONES) get the baseline only, as
// does any compiler for an object format other than ELF; results are the
// same bits either way, since the analysis is built without fused
// multiply-adds.
#pragma once

#if defined(TONESCRIBE_NO_TARGET_CLONES) || !defined(__ELF__)
#define TONESCRIBE_TARGET_CLONES
#else
#define TONESCRIBE_TARGET_CLONES __attribute__((target_clones("avx2", "default")))
#endif
