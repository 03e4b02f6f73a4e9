#include "camparam/FszWarningPresenter.h"

#include "platform/win/StringTable.h"

namespace {

constexpr int kFirstButton = 1;
constexpr int kSecondButton = 2;
constexpr int kYes = 6;
constexpr int kNo = 7;

} // namespace

int ShowFszWarning(FszWarningPresenter& presenter, const std::string& message, win::UINT firstButtonId,
                   win::UINT secondButtonId)
{
    if (message.empty())
        return -1;
    const FszWarningBox box{"VARIR", message, win::LoadStringText(firstButtonId),
                            win::LoadStringText(secondButtonId)};
    const int answer = presenter.Show(box);
    if (answer == kFirstButton)
        return kYes;
    if (answer == kSecondButton)
        return kNo;
    return answer;
}
