#include "HelpRequests.h"

#include "HLogPrint.h"

void CallHtmlHelp(int command, int data)
{
    HLOG(4, "CallHtmlHelp[COMMAND:%d][DATA:%d]", command, data);
}
