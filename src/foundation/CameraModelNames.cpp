#include "foundation/CameraModelNames.h"

namespace {

struct ModelRow {
    const char* code;
    const char* longName;
    const char* shortName;
    bool padded; // also delivered blank-padded to 4 characters
};

// In lookup order; the first matching row wins.
constexpr ModelRow kModels[] = {
    {"bz2", "Bolt BZ2", "Bolt-BZ2", true},
    {"bz3", "Bolt BZ3", "Bolt-BZ3", true},
    {"bz5", "Bolt BZ5 (standard unit)", "Bolt-BZ5", true},
    {"bz5f", "Bolt BZ5 (fan unit)", "Bolt-BZ5", false},
    {"bz8", "Bolt BZ8 (standard unit)", "Bolt-BZ8", true},
    {"bz8f", "Bolt BZ8 (fan unit)", "Bolt-BZ8", false},
    {"bza0", "Bolt BZA", "Bolt-BZA", false},
    {"bzs", "Bolt BZS", "Bolt-BZS", true},
    {"bz12", "Bolt BZ12", "Bolt-BZ12", false},
    {"pz1", "Prism PZ1", "Prism-PZ1", true},
    {"pz3", "Prism PZ3", "Prism-PZ3", true},
    {"pz5", "Prism PZ5", "Prism-PZ5", true},
    {"pz7", "Prism PZ7 (standard unit)", "Prism-PZ7", true},
    {"pz7s", "Prism PZ7 (sealed unit)", "Prism-PZ7", false},
    {"pz9", "Prism PZ9", "Prism-PZ9", true},
    {"l1", "Lumen L1", "Lumen-L1", true},
    {"l1m", "Lumen L1 (monochrome)", "Lumen-L1", true},
    {"l1v", "Lumen L1 (colour)", "Lumen-L1", true},
    {"l3", "Lumen L3", "Lumen-L3", true},
    {"l5", "Lumen L5 (monochrome)", "Lumen-L5", true},
    {"l5v", "Lumen L5 (colour)", "Lumen-L5", true},
    {"l7", "Lumen L7", "Lumen-L7", true},
    {"ktp5", "Kite KT P5", "Kite-KTP5", false},
    {"ktk4", "Kite KT K4", "Kite-KTK4", false},
    {"ktk5", "Kite KT K5", "Kite-KTK5", false},
    {"ktr5", "Kite KT R5", "Kite-KTR5", false},
    {"wkp5", "Kite KT P5 (wide unit)", "Kite-KTP5", false},
    {"wkk5", "Kite KT K5 (wide unit)", "Kite-KTK5", false},
    {"ko", "Kobo KO", "Kobo-KO", true},
    {"PJ2", "Kobo PJ2", "Kobo-PJ2", false},
    {"jcam", "J Cam", "J-Cam", false},
    {"x9", "Xeno X9", "Xeno-X9", false},
    {"mx30", "Mira MX30", "Mira-MX30", false},
    {"mx50", "Mira MX50", "Mira-MX50", false},
    {"mx70", "Mira MX70", "Mira-MX70", false},
    {"ms10", "Mira MS10", "Mira-MS10", false},
    {"ms20", "Mira MS20", "Mira-MS20", false},
    {"cx10", "Cora CX10", "Cora-CX10", false},
    {"cx20", "Cora CX20", "Cora-CX20", false},
    {"gx30", "Gale GX30", "Gale-GX30", false},
    {"gx50", "Gale GX50", "Gale-GX50", false},
};

const ModelRow* FindModel(const std::string& code)
{
    for (const ModelRow& row : kModels) {
        if (code == row.code)
            return &row;
        if (row.padded) {
            std::string padded = row.code;
            padded.resize(4, ' ');
            if (code == padded)
                return &row;
        }
    }
    return nullptr;
}

} // namespace

void GetCameraModelDisplayName(const std::string& code, std::string& name)
{
    const ModelRow* row = FindModel(code);
    name = row ? row->longName : code;
}

void GetCameraModelShortName(const std::string& code, std::string& name)
{
    const ModelRow* row = FindModel(code);
    name = row ? row->shortName : code;
}
