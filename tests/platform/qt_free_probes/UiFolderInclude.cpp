#include "platform/ui/CommandRouter.h"
