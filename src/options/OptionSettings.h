#pragma once

// The application options that the Options dialog edits, one record per
// group. Each record writes itself as one flat JSON text (all values
// strings), reads such a text back (absent keys keep their values) and
// resets itself. The settings store keeps the current set; the dialog edits
// a working copy.

#include <cstdint>
#include <string>

struct _OPTION_BASE_SETTINGS {
    virtual ~_OPTION_BASE_SETTINGS() = default;
    virtual std::string ToString() const = 0;
    // A text of fewer than 3 characters changes nothing.
    virtual void FromString(const std::string& text) = 0;
    virtual void SetDefault() = 0;
};

struct _OPTION_COMMON_SETTINGS : virtual _OPTION_BASE_SETTINGS {
    std::string DefaultImageFolder;
    int32_t LatestSelectedFolderSetAsDefault = 0;
    int32_t SelectCurrentTestOnlyByUpdown = 0;
    int32_t ShowSupportedMacroAll = 0;

    std::string ToString() const override;
    void FromString(const std::string& text) override;
    void SetDefault() override;
};

struct _OPTION_IMAGE_MEASUREMENT_SETTINGS : virtual _OPTION_BASE_SETTINGS {
    std::string DefaultSaveFolder;
    int32_t LatestSelectedFolderSetAsDefault = 0;

    std::string ToString() const override;
    void FromString(const std::string& text) override;
    void SetDefault() override;
};

struct _OPTION_REPORT_SETTINGS : virtual _OPTION_BASE_SETTINGS {
    std::string DefaultWordSaveFolder;
    std::string DefaultPowerPointSaveFolder;
    std::string DefaultBitmapSaveFolder;
    std::string DefaultJpegSaveFolder;
    int32_t LatestSelectedFolderSetAsDefault = 0;
    int32_t OpenOutputFolderAfterExported = 1;
    std::string TemplateFilePowerPoint;

    std::string ToString() const override;
    void FromString(const std::string& text) override;
    void SetDefault() override;
};

struct _OPTION_SNAPSHOT_SETTINGS : virtual _OPTION_BASE_SETTINGS {
    std::string DefaultSaveFolder;
    int32_t SaveFormat = 0; // 0 BMP, 1 JPEG, 2 TIFF, 3 PNG; stored as read
    int32_t IncludeDisplayGraphImage = 1;
    int32_t OpenOutputFolderAfterExported = 0;

    std::string ToString() const override;
    void FromString(const std::string& text) override;
    void SetDefault() override;
};

struct _OPTION_VIDEO_EXPORT_SETTINGS : virtual _OPTION_BASE_SETTINGS {
    std::string DefaultSaveFolder;
    int32_t LatestSelectedFolderSetAsDefault = 0;
    int32_t OpenOutputFolderAfterExported = 1;

    std::string ToString() const override;
    void FromString(const std::string& text) override;
    void SetDefault() override;
};

struct _OPTION_ANNOTATION_SETTINGS : virtual _OPTION_BASE_SETTINGS {
    std::string DefaultSaveFolder;
    int32_t LatestSelectedFolderSetAsDefault = 0;
    // Each entry preceded by "|", in the order the files were added.
    std::string DefaultAnnotationFileList;

    std::string ToString() const override;
    void FromString(const std::string& text) override;
    void SetDefault() override;
};

struct _OPTION_WAVE_SETTINGS : virtual _OPTION_BASE_SETTINGS {
    int32_t SettingsWaveViewBeforeOpenWaveFile = 0;

    std::string ToString() const override;
    void FromString(const std::string& text) override;
    void SetDefault() override;
};

struct _OPTION_SETTINGS {
    _OPTION_COMMON_SETTINGS Common;
    _OPTION_IMAGE_MEASUREMENT_SETTINGS ImageMeasurement;
    _OPTION_REPORT_SETTINGS Report;
    _OPTION_SNAPSHOT_SETTINGS Snapshot;
    _OPTION_VIDEO_EXPORT_SETTINGS VideoExport;
    _OPTION_ANNOTATION_SETTINGS Annotation;
    _OPTION_WAVE_SETTINGS Wave;

    void SetDefault();
    // Replaces the member of the record's kind as a whole; a record of no
    // known kind changes nothing.
    void StoreRecord(const _OPTION_BASE_SETTINGS& record);
};
