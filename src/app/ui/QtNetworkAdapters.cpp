#include "app/ui/QtNetworkAdapters.h"

#include <QNetworkInterface>

namespace {

// The adapter type numbers the report prints.
int AdapterType(QNetworkInterface::InterfaceType type)
{
    switch (type) {
    case QNetworkInterface::Ethernet: return 6;
    case QNetworkInterface::Loopback: return 24;
    case QNetworkInterface::Wifi: return 71;
    default: return 1;
    }
}

} // namespace

bool ReadQtNetworkAdapters(std::vector<NetworkAdapter>& adapters)
{
    for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces()) {
        NetworkAdapter a;
        a.description = nic.humanReadableName().toStdString();
        for (const QNetworkAddressEntry& entry : nic.addressEntries()) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            a.ip = entry.ip().toString().toStdString();
            a.ipMask = entry.netmask().toString().toStdString();
            break;
        }
        const QStringList bytes = nic.hardwareAddress().split(QLatin1Char(':'));
        if (bytes.size() == 6)
            for (int i = 0; i < 6; ++i)
                a.mac[i] = static_cast<uint8_t>(bytes[i].toUInt(nullptr, 16));
        a.type = AdapterType(nic.type());
        adapters.push_back(a);
    }
    return true;
}
