// The registry file is plain text anyone can edit: the parser must take any
// bytes without crashing, and whatever it accepted must be consistent.
#include "platform/win/RegistryStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    win::RegistryStore store;
    const win::RegistryParseResult result = store.parse(text, "/opt/varir");
    for (const auto& e : result.errors)
        if (e.line < 1)
            std::abort();

    // Every key reached by walking the tree is found again by its path, and
    // every string value ends with its NUL.
    const std::function<void(const win::RegistryKey&, const std::string&)> walk =
        [&](const win::RegistryKey& key, const std::string& path) {
            if (store.find(path) != &key)
                std::abort();
            for (const auto& v : key.values) {
                const bool text = v.type == win::REG_SZ || v.type == win::REG_EXPAND_SZ || v.type == win::REG_MULTI_SZ;
                if (text && (v.data.empty() || v.data.back() != 0))
                    std::abort();
            }
            for (const auto& sub : key.subKeys)
                walk(*sub, path + "\\" + sub->name);
        };
    for (const char* root : {"HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER", "HKEY_CLASSES_ROOT"})
        if (const win::RegistryKey* key = store.find(root))
            walk(*key, root);
    return 0;
}
