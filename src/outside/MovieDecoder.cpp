#include "outside/MovieDecoder.h"

#include "outside/MovieEngine.h"
#include "platform/win/Module.h"

#include <filesystem>
#include <mutex>

namespace outside {

namespace {

// The module and its entry, loaded once, on the first open; it stays loaded
// for the rest of the run.
OpenMovieEngine ModuleEntry()
{
    static std::once_flag once;
    static OpenMovieEngine entry = nullptr;
    std::call_once(once, [] {
        // Beside the platform library, which is in the program folder.
        const std::filesystem::path folder =
            win::ModulePath(reinterpret_cast<const void*>(&win::ProgramFolder)).parent_path();
        if (const win::HMODULE module = win::LoadLibrary(folder / kMovieModuleFile))
            entry = reinterpret_cast<OpenMovieEngine>(win::GetProcAddress(module, kMovieModuleEntry));
    });
    return entry;
}

} // namespace

MovieDecoder::MovieDecoder() = default;
MovieDecoder::~MovieDecoder() = default;

bool MovieDecoder::Open(const std::string& path)
{
    Close();
    // A pipe or device under a movie's name would block the open.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored))
        return false;
    const OpenMovieEngine open = ModuleEntry();
    if (open == nullptr)
        return false;
    engine_.reset(open(path.c_str()));
    return engine_ != nullptr;
}

void MovieDecoder::Close() { engine_.reset(); }
bool MovieDecoder::IsOpen() const { return engine_ != nullptr; }
double MovieDecoder::FrameRate() const { return engine_ ? engine_->FrameRate() : 0.0; }
double MovieDecoder::Duration() const { return engine_ ? engine_->Duration() : 0.0; }
int64_t MovieDecoder::FrameCount() const { return engine_ ? engine_->FrameCount() : 0; }
int32_t MovieDecoder::Width() const { return engine_ ? engine_->Width() : 0; }
int32_t MovieDecoder::Height() const { return engine_ ? engine_->Height() : 0; }
size_t MovieDecoder::FrameBytes() const { return engine_ ? engine_->FrameBytes() : 0; }

bool MovieDecoder::ReadFrame(int64_t n, uint8_t* out, size_t size)
{
    return engine_ != nullptr && engine_->ReadFrame(n, out, size);
}

bool MovieDecoder::ReadFrameRows(int64_t n, uint8_t* rows, size_t size)
{
    return engine_ != nullptr && engine_->ReadFrameRows(n, rows, size);
}

} // namespace outside
