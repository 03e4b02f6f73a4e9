// The registry file is plain text anyone can edit: the parser must take any
// bytes without crashing, and whatever it accepted must be consistent.
#include "platform/win/AsciiText.h"
#include "platform/win/RegistryStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    win::RegistryStore store;
    const win::RegistryParseResult result = store.parse(text, "/opt/varir");
    for (const auto& e : result.errors)
        if (e.line < 1)
            std::abort();

    // Every key reached by walking the tree is found again by its path, and
    // every string value ends with its NUL. The walk keeps its own stack, as
    // keys may be nested far deeper than calls can go.
    std::vector<std::pair<const win::RegistryKey*, std::string>> pending;
    for (const char* root : {"HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER", "HKEY_CLASSES_ROOT"})
        if (const win::RegistryKey* key = store.find(root))
            pending.emplace_back(key, root);
    while (!pending.empty()) {
        const auto [key, path] = std::move(pending.back());
        pending.pop_back();
        if (store.find(path) != key)
            std::abort();
        for (const auto& v : key->values) {
            const bool text = v.type == win::REG_SZ || v.type == win::REG_EXPAND_SZ || v.type == win::REG_MULTI_SZ;
            if (text && (v.data.empty() || v.data.back() != 0))
                std::abort();
        }
        for (size_t i = 0; i < key->subKeys.size(); ++i) {
            // Sub-keys come sorted by name without case, each name once.
            if (i > 0 && !(win::FoldCase(key->subKeys[i - 1]->name) < win::FoldCase(key->subKeys[i]->name)))
                std::abort();
            pending.emplace_back(key->subKeys[i].get(), path + "\\" + key->subKeys[i]->name);
        }
    }
    return 0;
}
