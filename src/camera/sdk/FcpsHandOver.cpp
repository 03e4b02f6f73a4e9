#include "camera/sdk/FcpsHandOver.h"

#include "platform/app/MessageBox.h"
#include "platform/com/ComException.h"
#include "platform/win/Format.h"

#include <new>
#include <optional>
#include <string>

namespace camsdk {

namespace {

constexpr size_t kMostV7Jobs = 10;

const char* ManagerName(SarnGeneration generation)
{
    switch (generation) {
    case SarnGeneration::V5: return "CSarnV5Manage";
    case SarnGeneration::V6: return "CSarnV6Manage";
    case SarnGeneration::V7: break;
    }
    return "CSarnV7Manage";
}

void Show(const std::vector<std::string>& messages)
{
    for (const std::string& message : messages)
        ui::MessageBox(message, ui::MB_OK);
}

} // namespace

bool HandOverSaveJobs(SarnGeneration generation, const std::vector<FcSaveJob>& jobs,
                      const std::function<void()>& registerSender, const FcpsCall& call)
{
    const size_t n = jobs.size();
    if (generation == SarnGeneration::V7 && n == 0) {
        Show({win::FormatString("MFcSave2: No Fc=%d.", 0)});
        return false;
    }
    if (generation == SarnGeneration::V7 && n > kMostV7Jobs) {
        Show({win::FormatString("MFcSave2: too many Fc=%d.", static_cast<int>(n))});
        return false;
    }
    std::optional<FcpsBlockArray> blocks;
    try {
        blocks.emplace(jobs);
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::vector<std::string> messages;
    for (size_t k = 0; k < n; ++k) {
        if (blocks->Results()[k] == FcpsBuild::CodecDataTooLong) {
            messages.push_back(win::FormatString(
                "%s::MFcSave: too huge codec option data. data size: %d, buf size: %d\n", ManagerName(generation),
                static_cast<int>(jobs[k].codecOptionData.size()), static_cast<int>(kFcpsCodecBufferSize)));
        } else if (blocks->Results()[k] == FcpsBuild::TextTooLong) {
            messages.push_back(win::FormatString("%s::MFcSave: a text of save job %d is longer than %d bytes.\n",
                                                 ManagerName(generation), static_cast<int>(k + 1),
                                                 static_cast<int>(kFcpsTextFieldSize - 1)));
        }
    }
    bool made = false;
    try {
        if (registerSender)
            registerSender();
        call(static_cast<int32_t>(n), blocks->Blocks());
        made = true;
    } catch (const com::Exception& error) {
        messages.push_back(error.what());
    }
    Show(messages);
    return made;
}

} // namespace camsdk
