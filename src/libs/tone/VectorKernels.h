#pragma once

// Which hand-written vector kernels may run: the processor must have the
// instructions, and tests may switch the kernels off to check that the plain
// loops give the same bytes.

namespace tone {

void SetVectorKernels(bool allowed);

bool UseAvx2();
// Byte permutes over 64-byte registers (AVX-512 VBMI).
bool UseAvx512Vbmi();

} // namespace tone
