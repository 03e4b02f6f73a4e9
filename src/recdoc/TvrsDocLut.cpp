// The lookup table of the luminance encoding "TABLE" between the converter
// and table files.

#include "recdoc/TvrsDoc.h"

LutSaveResult CTvrsDoc::SaveLutTable(const std::string& path, const ConfirmOverwrite& confirm, std::string& message)
{
    int32_t count = kLutEntryCount;
    {
        std::lock_guard lock(converterLock_);
        if (!filesOpen_)
            count = 0;
        else
            fileSet_.GetLutTableData(&count, lutTable_);
    }
    if (count <= 0 || count > kLutEntryCount) {
        message = "Failed FC:GetLutTableData.";
        return LutSaveResult::WriteFailed;
    }
    return SaveLutTableFile(path, std::span<const uint16_t>(lutTable_.data(), static_cast<size_t>(count)), confirm,
                            message);
}

bool CTvrsDoc::LoadLutTable(const std::string& path, std::string& message)
{
    LutTable table;
    if (!LoadLuminanceTable(path, table, message))
        return false;
    {
        std::lock_guard lock(converterLock_);
        if (!filesOpen_)
            return false;
        lutTable_ = table;
        fileSet_.SetLutTableData(kLutEntryCount, lutTable_);
        lutSent_ = true;
    }
    std::string encoding;
    if (GetLuminanceEncodingText(encoding) && encoding == "TABLE")
        SettingsChanged();
    return true;
}
