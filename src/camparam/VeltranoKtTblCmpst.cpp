#include "camparam/VeltranoKtTblCmpst.h"

#include "camparam/PictureDecoder.h"
#include "foundation/FileSearch.h"
#include "foundation/IniFile.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"
#include "platform/win/Profile.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace {

const char* const kSection = "COMPOSITE_DISP";

} // namespace

CVeltranoKtTblCmpst::CVeltranoKtTblCmpst(const CVeltranoKtTblCmpst& other) : CVeltranoKttblParam(other)
{
    CopyFrom(other);
}

CVeltranoKtTblCmpst& CVeltranoKtTblCmpst::operator=(const CVeltranoKtTblCmpst& other)
{
    if (this != &other) {
        CVeltranoKttblParam::operator=(other);
        picture_.reset();
        CopyFrom(other);
    }
    return *this;
}

void CVeltranoKtTblCmpst::CopyFrom(const CVeltranoKtTblCmpst& other)
{
    CompositeOn = other.CompositeOn;
    FitByHeight = other.FitByHeight;
    ImagePath = other.ImagePath;
    if (other.picture_ && !ImagePath.empty())
        LoadImage(ImagePath);
}

std::string CVeltranoKtTblCmpst::GetCompositeKey() const
{
    std::string key = TrimText(DevType);
    if (key.size() < 4)
        key += "_";
    key += win::FormatString("%04lld", win::ParseLeadingInt(TrimText(Cid)));
    const std::string port = TrimText(PortText);
    key += port.empty() ? std::string("0") : win::FormatString("%lld", win::ParseLeadingInt(port));
    return key;
}

bool CVeltranoKtTblCmpst::ReadCompositeEntry(const std::string& iniPath)
{
    const std::string value = RIniFile(iniPath).GetString(kSection, GetCompositeKey().c_str(), "");
    if (value.empty())
        return false;
    std::vector<std::string> pieces;
    SplitCString(value, ',', pieces, false);
    if (pieces.size() != 2 || pieces[0].size() < 3 || pieces[1].empty())
        return false;
    if (pieces[1] == "Height")
        FitByHeight = true;
    else if (pieces[1] == "Width")
        FitByHeight = false;
    else
        return false;
    ImagePath = pieces[0];
    return true;
}

bool CVeltranoKtTblCmpst::WriteCompositeEntry(const std::string& iniPath) const
{
    if (ImagePath.empty())
        return true;
    const std::string value = ImagePath + "," + (FitByHeight ? "Height" : "Width");
    return win::WritePrivateProfileString(kSection, GetCompositeKey().c_str(), value.c_str(), iniPath.c_str()) !=
           win::FALSE;
}

bool CVeltranoKtTblCmpst::LoadImage(const std::string& path)
{
    if (path.empty() || !FileExists(path))
        return false;
    std::string ending = path.size() >= 3 ? path.substr(path.size() - 3) : path;
    std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::toupper(c); });
    if (ending != "BMP" && ending != "JPG" && ending != "TIF")
        return false;
    try {
        const std::shared_ptr<const PictureDecoder> decoder = GetPictureDecoder();
        std::shared_ptr<const Bitmap> picture = decoder->Decode(path);
        if (!picture && ending == "TIF") {
            uint32_t bits = 0;
            std::shared_ptr<const Bitmap> tiff = decoder->ReadTiff(path, bits);
            if (tiff && bits == 24)
                picture = std::move(tiff);
        }
        if (!picture)
            return false;
        picture_ = std::move(picture);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
