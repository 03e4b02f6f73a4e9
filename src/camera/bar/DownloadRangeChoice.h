#pragma once

// Which part of a recording a download takes when the download range is
// kept apart from the playback range (OPTION TVRS_DOWNLOAD_RANGE): the
// range settings, each replaced by the recording's own start or end when it
// is switched off or lies outside the recording, so the no-value markers
// never reach a camera as times. Otherwise the playback range is taken.

struct AppSettings;

struct DownloadRangeSettings {
    bool keepRange = false;   // TVRS_DOWNLOAD_RANGE
    double begin = 0;         // DLOADRANGE_BEG, seconds
    double end = 0;           // DLOADRANGE_END, seconds
    bool ignoreBegin = true;  // INVALID_DLOADRANGEBEG
    bool ignoreEnd = true;    // INVALID_DLOADRANGEEND

    static DownloadRangeSettings From(const AppSettings& settings);
};

struct DownloadTimes {
    double start = 0;
    double end = 0;
};

// recording: the times of the recording's (or block's) first and last
// frame; play: those of its playback range.
DownloadTimes ChooseDownloadTimes(const DownloadRangeSettings& settings, DownloadTimes recording,
                                  DownloadTimes play);
