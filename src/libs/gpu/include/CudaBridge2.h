#pragma once

// The GPU bridge library (libCudaBridge2.so), loaded at run time and bound by
// name. It tells whether the CUDA run time in the converter server's folder
// offers a usable device and whether the converter server is new enough for
// GPU conversion. It never shows a window: failures are reported through the
// results, GetCudaError and the debug output.
//
// The ordinals of the exports, kept for reference (ELF binds by name):
// 1 GPUConvEnable, 2 GPU_CheckEnvironment, 3 GetCudaError,
// 4 CudaBridgeClose, 5 CudaBridgeOpen.

#include <cstdint>

extern "C" {

typedef struct CudaBridgeHandle* CUDA_BRIDGE_HANDLE;

// TRUE (1) when the converter server's version is 4.0 or newer.
typedef int32_t (*GPUConvEnable_t)(CUDA_BRIDGE_HANDLE handle);
// TRUE (1) when at least one CUDA device with a real compute capability is present.
typedef int32_t (*GPU_CheckEnvironment_t)(CUDA_BRIDGE_HANDLE handle);
// The buffer size the last error's text needs (its length + 1). Only when the
// buffer and both out pointers are given and size is at least that, fills
// the whole buffer with zeros, copies the text and stores both codes.
typedef uint32_t (*GetCudaError_t)(int32_t* cudaError, int32_t* systemError, char* buffer, uint32_t size);
// Destroys the handle; 0.
typedef int32_t (*CudaBridgeClose_t)(CUDA_BRIDGE_HANDLE handle);
// A new handle, never null.
typedef CUDA_BRIDGE_HANDLE (*CudaBridgeOpen_t)();
}
