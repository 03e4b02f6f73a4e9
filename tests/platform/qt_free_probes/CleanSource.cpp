#include <QString>
#include <QImage>
#include "platform/app/MessageBox.h"
