#include "formats/FrameRows.h"

#include "formats/Bitmap.h"

#include <cstring>
#include <new>

std::shared_ptr<const Bitmap> CopyFrameRows(const FrameRows& rows)
{
    auto bitmap = std::make_shared<Bitmap>();
    if (!bitmap->allocateForOverwrite(rows.width, rows.height, 24))
        return nullptr;
    struct Copy {
        const FrameRows* rows;
        Bitmap* bitmap;
    } copy{&rows, bitmap.get()};
    const bool read = win::ReadMapped(
        [](void* context) {
            const auto* c = static_cast<const Copy*>(context);
            const size_t bytes = 3 * static_cast<size_t>(c->rows->width);
            for (int32_t y = 0; y < c->rows->height; ++y)
                std::memcpy(c->bitmap->row(y), c->rows->Row(y), bytes);
        },
        &copy);
    return read ? bitmap : nullptr;
}
