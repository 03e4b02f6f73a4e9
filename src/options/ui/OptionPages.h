#pragma once

// The eight pages of the Options dialog. Each edits one option record: it
// pushes the record into its controls when shown, pulls them back when it
// is validated, and checks that a folder or file it names exists. An empty
// folder or template is accepted: it means "not set", and the features
// that read it start in the user's folder instead.

#include "options/OptionSettings.h"

#include <QWidget>

#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QVBoxLayout;

class COptionContentsBase : public QWidget {
    Q_OBJECT
public:
    explicit COptionContentsBase(const QString& caption, QWidget* parent = nullptr);

    // Controls into the record, then the checks; false after the page's message.
    virtual bool Validate() = 0;
    virtual const _OPTION_BASE_SETTINGS& GetSettings() const = 0;
    virtual void LoadSettings(const _OPTION_SETTINGS& settings) = 0;
    // The caption the dialog lists.
    QString Caption() const { return caption_; }

protected:
    // Record into the controls, and back.
    virtual void Push() = 0;
    virtual void Pull() = 0;
    void showEvent(QShowEvent* event) override;

    // A row "caption / edit / Ref..." for a folder; the chooser writes the
    // chosen folder into `field` and pushes the record.
    QLineEdit* AddFolderRow(const QString& caption, const char* name, std::string& field);
    QCheckBox* AddCheck(const QString& text, const char* name);
    // Message 509 naming the folder when it is set and missing.
    static bool FolderAcceptable(const std::string& folder);

    QVBoxLayout* layout_ = nullptr;

private:
    QString caption_;
};

class COptionContentsCommon : public COptionContentsBase {
    Q_OBJECT
public:
    explicit COptionContentsCommon(QWidget* parent = nullptr);
    bool Validate() override;
    const _OPTION_BASE_SETTINGS& GetSettings() const override { return record_; }
    void LoadSettings(const _OPTION_SETTINGS& s) override;

protected:
    void Push() override;
    void Pull() override;

private:
    _OPTION_COMMON_SETTINGS record_;
    QLineEdit* folder_;
    QCheckBox* latest_;
    QCheckBox* upDown_;
};

class COptionContentsImageMeasurement : public COptionContentsBase {
    Q_OBJECT
public:
    explicit COptionContentsImageMeasurement(QWidget* parent = nullptr);
    bool Validate() override;
    const _OPTION_BASE_SETTINGS& GetSettings() const override { return record_; }
    void LoadSettings(const _OPTION_SETTINGS& s) override { record_ = s.ImageMeasurement; }

protected:
    void Push() override;
    void Pull() override;

private:
    _OPTION_IMAGE_MEASUREMENT_SETTINGS record_;
    QLineEdit* folder_;
    QCheckBox* latest_;
};

class COptionContentsReport : public COptionContentsBase {
    Q_OBJECT
public:
    explicit COptionContentsReport(QWidget* parent = nullptr);
    bool Validate() override;
    const _OPTION_BASE_SETTINGS& GetSettings() const override { return record_; }
    void LoadSettings(const _OPTION_SETTINGS& s) override { record_ = s.Report; }

protected:
    void Push() override;
    void Pull() override;

private:
    _OPTION_REPORT_SETTINGS record_;
    QLineEdit* word_;
    QLineEdit* powerPoint_;
    QLineEdit* bitmap_;
    QLineEdit* jpeg_;
    QCheckBox* latest_;
    QCheckBox* open_;
};

class COptionContentsReportTemplate : public COptionContentsBase {
    Q_OBJECT
public:
    explicit COptionContentsReportTemplate(QWidget* parent = nullptr);
    bool Validate() override;
    const _OPTION_BASE_SETTINGS& GetSettings() const override { return record_; }
    void LoadSettings(const _OPTION_SETTINGS& s) override { record_ = s.Report; }

protected:
    void Push() override;
    void Pull() override;

private:
    _OPTION_REPORT_SETTINGS record_;
    QLineEdit* template_;
};

class COptionContentsSnapshot : public COptionContentsBase {
    Q_OBJECT
public:
    explicit COptionContentsSnapshot(QWidget* parent = nullptr);
    bool Validate() override;
    const _OPTION_BASE_SETTINGS& GetSettings() const override { return record_; }
    void LoadSettings(const _OPTION_SETTINGS& s) override { record_ = s.Snapshot; }

protected:
    void Push() override;
    void Pull() override;

private:
    _OPTION_SNAPSHOT_SETTINGS record_;
    QLineEdit* folder_;
    QComboBox* format_;
    QCheckBox* graph_;
    QCheckBox* open_;
};

class COptionContentsVideoExport : public COptionContentsBase {
    Q_OBJECT
public:
    explicit COptionContentsVideoExport(QWidget* parent = nullptr);
    bool Validate() override;
    const _OPTION_BASE_SETTINGS& GetSettings() const override { return record_; }
    void LoadSettings(const _OPTION_SETTINGS& s) override { record_ = s.VideoExport; }

protected:
    void Push() override;
    void Pull() override;

private:
    _OPTION_VIDEO_EXPORT_SETTINGS record_;
    QLineEdit* folder_;
    QCheckBox* latest_;
    QCheckBox* open_;
};

class COptionContentsAnnotation : public COptionContentsBase {
    Q_OBJECT
public:
    explicit COptionContentsAnnotation(QWidget* parent = nullptr);
    bool Validate() override;
    const _OPTION_BASE_SETTINGS& GetSettings() const override { return record_; }
    void LoadSettings(const _OPTION_SETTINGS& s) override;
    // The list's edits, also for tests: appends the paths not yet listed;
    // removes exactly the entries given.
    void AddFiles(const std::vector<std::string>& paths);
    void RemoveFiles(const std::vector<std::string>& entries);

protected:
    void Push() override;
    void Pull() override;

private:
    void Refill();

    _OPTION_ANNOTATION_SETTINGS record_;
    QLineEdit* folder_;
    QCheckBox* latest_;
    QListWidget* files_;
};

class COptionContentsWave : public COptionContentsBase {
    Q_OBJECT
public:
    explicit COptionContentsWave(QWidget* parent = nullptr);
    bool Validate() override;
    const _OPTION_BASE_SETTINGS& GetSettings() const override { return record_; }
    void LoadSettings(const _OPTION_SETTINGS& s) override;

protected:
    void Push() override;
    void Pull() override;

private:
    _OPTION_WAVE_SETTINGS record_;
    QCheckBox* before_;
};
