/*
 * Holds the run's single settings object, built on the first call.
 */
#include "shell/settings.h"

namespace crm {

Settings& settings()
{
    static Settings current;
    return current;
}

} // namespace crm
