#pragma once

// The sample test folder: an uncompressed and a Motion-JPEG AVI with
// recording text, and a TIFF, a JPEG and a BMP sequence (each in a folder of
// its own inside the test folder), all with a moving bar and the frame
// number drawn in; two recorded-data files at 1000 and 2000 frames per
// second with several blocks, the second split into two parts, and one at
// 500 frames per second of one block in one file (a NORMAL recording); a wave file
// of four channels (".zwf") beside the first recording; and the test's
// information file.

#include <cstdint>
#include <string>
#include <vector>

namespace sample {

// Writes the folder's files (the folder is made when missing): the movies
// and sequences of `frames` frames of size x size (fewer for the
// uncompressed movie and the sequences), the recorded-data files of
// recordingSize x recordingSize. The names of the files that could not be
// written; empty when all were.
std::vector<std::string> WriteSampleTest(const std::string& folder, int frames, int size, uint32_t recordingSize);

} // namespace sample
