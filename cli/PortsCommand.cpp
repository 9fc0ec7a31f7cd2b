// velmor-cli ports [--json]: the COM ports of this machine.

#include "HPortSource.h"
#include "PortListing.h"

int RunPortsCommand(const CliContext& context)
{
    return ListPorts(context, ThisMachinePorts());
}
