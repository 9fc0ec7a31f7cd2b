#include "AppResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must stand outside any namespace.
static void RegisterAppResources()
{
    Q_INIT_RESOURCE(app);
}

void InitAppResources()
{
    static const bool registered = (RegisterAppResources(), true);
    Q_UNUSED(registered);
}
