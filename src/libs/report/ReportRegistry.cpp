#include "libs/report/ReportRegistry.h"

namespace report {

ReportRegistry& Registry()
{
    static ReportRegistry registry;
    return registry;
}

} // namespace report
