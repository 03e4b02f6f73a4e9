#include "camparam/KtTblNames.h"

#include "camparam/VeltranoKtTbl.h"

void CopyNamesFrom(CVeltranoKtTbl& table, const CVeltranoKtTbl& other)
{
    for (CVeltranoKttblParam& entry : table) {
        for (const CVeltranoKttblParam& named : other) {
            if (named.DevType == entry.DevType && named.Cid == entry.Cid && named.PortNo == entry.PortNo) {
                entry.Nickname = named.Nickname;
                break;
            }
        }
    }
}
