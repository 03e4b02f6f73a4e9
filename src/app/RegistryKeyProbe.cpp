#include "app/RegistryKeyProbe.h"

bool KeyExists(win::HKEY root, const char* subKey)
{
    win::HKEY key = nullptr;
    if (win::RegOpenKeyEx(root, subKey, 0, win::KEY_READ, &key) != win::ERROR_SUCCESS)
        return false;
    win::RegCloseKey(key);
    return true;
}
