#include "app/ui/CamInfoBar.h"

#include "app/Menu120CommandIds.h"
#include "platform/ui/StringText.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

struct ButtonRow {
    int id;
    const char* text;
};

} // namespace

CCamInfoDlg::CCamInfoDlg(std::function<void(uint32_t id)> command, QWidget* parent)
    : QWidget(parent), command_(std::move(command))
{
    setObjectName(QStringLiteral("CCamInfoDlg"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);

    auto* open = new QGroupBox(ui::StringText(uitext::OpenTestLayout), this);
    auto* openColumn = new QVBoxLayout(open);
    auto* layouts = new QHBoxLayout;
    openColumn->addLayout(layouts);
    const auto addButton = [this](QBoxLayout* into, int id, const QString& text) {
        auto* button = new QPushButton(text, this); // owned by the bar
        button->setObjectName(QString::number(id));
        const QString tip = ui::StringText(static_cast<uint32_t>(id));
        if (!tip.isEmpty() && !tip.contains(QLatin1Char('\n')))
            button->setToolTip(tip);
        into->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, id] {
            if (command_)
                command_(static_cast<uint32_t>(id));
        });
    };
    for (const ButtonRow& b :
         {ButtonRow{kCmdOpenLayout1, "1"}, ButtonRow{kCmdOpenLayout2, "2"}, ButtonRow{kCmdOpenLayout4, "4"}})
        addButton(layouts, b.id, QString::fromLatin1(b.text));
    addButton(openColumn, kCmdCloseAllTests, ui::StringText(uitext::CloseAllTests));
    // The two commands' menu items carry the texts in both languages.
    addButton(openColumn, kCmdLayoutSnapshot, ui::StringTextWithoutMnemonic(IDS_SNAPSHOT_MENU));
    addButton(openColumn, kCmdExportVideo, ui::StringTextWithoutMnemonic(IDS_EXPORT_VIDEO_MENU));
    column->addWidget(open);

    auto* info = new QGroupBox(ui::StringText(uitext::TestInfo), this);
    auto* form = new QFormLayout(info);
    for (const auto& [id, caption] : {std::pair{kTestName, uitext::TestName}, std::pair{kDate, uitext::TestDate},
                                      std::pair{kTestNo, uitext::TestNo}, std::pair{kTestType, uitext::TestType},
                                      std::pair{kProject, uitext::Project}, std::pair{kComment, uitext::CommentLabel}}) {
        auto* edit = new QLineEdit(info); // owned by the group
        edit->setObjectName(QString::number(id));
        edit->setReadOnly(true);
        form->addRow(ui::StringText(caption), edit);
    }
    column->addWidget(info);

    auto* cameras = new QGroupBox(ui::StringText(uitext::CameraInfo), this);
    auto* camerasColumn = new QVBoxLayout(cameras);
    cameras_ = new QPlainTextEdit(cameras);
    cameras_->setObjectName(QString::number(kCameraText));
    cameras_->setReadOnly(true);
    camerasColumn->addWidget(cameras_);
    column->addWidget(cameras, 1);
}

QLineEdit* CCamInfoDlg::Edit(int id) const
{
    return findChild<QLineEdit*>(QString::number(id));
}

void CCamInfoDlg::ShowTestInformation(const TestInformation& info)
{
    for (const auto& [id, text] : {std::pair{kDate, &info.date}, std::pair{kTestNo, &info.testNo},
                                   std::pair{kTestName, &info.testName}, std::pair{kTestType, &info.testType},
                                   std::pair{kProject, &info.project}, std::pair{kComment, &info.comments}}) {
        Edit(id)->setText(QString::fromStdString(*text));
        Edit(id)->setReadOnly(true);
    }
    std::string text;
    const std::string rate = win::LoadStringText(IDS_FRAME_RATE);
    const std::string range = win::LoadStringText(IDS_RECORDED_RANGE);
    for (int i = 0; i < info.cameraCount && i < TestInformation::kMaxCameras; ++i) {
        const TestCameraInfo& camera = info.cameras[static_cast<size_t>(i)];
        if (camera.name.empty())
            continue;
        text += "[" + camera.name + "]\n";
        text += "  " + rate + " : " + std::to_string(camera.frameRate) + "[pps]\n";
        text += "  " + range + " : " + camera.rangeText + "[F]\n";
    }
    cameras_->setPlainText(QString::fromStdString(text));
}

void CCamInfoDlg::Clear()
{
    for (int id : {kDate, kTestNo, kTestName, kTestType, kProject, kComment}) {
        Edit(id)->clear();
        Edit(id)->setReadOnly(true);
    }
    cameras_->clear();
}
