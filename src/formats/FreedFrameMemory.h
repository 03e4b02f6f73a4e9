#pragma once

// A frame is megabytes. One freed stays a hole of the heap, resident, where
// a frame of another size does not fit (and frames made on other threads
// come from heaps of their own), so every document that changed its frames'
// form once held a frame more for good. Where frames are let go for good,
// their memory goes back to the system at once.
void GiveFreedFramesBack();
