#include <cstdint>
#include <QtWidgets/QLabel>
