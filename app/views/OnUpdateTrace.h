#pragma once

#include "HLogPrint.h"

// Brackets a view's document update handler with its two log lines.
class OnUpdateTrace {
public:
    OnUpdateTrace() { HLOG(3, "[FUNC IN]OnUpdate"); }
    ~OnUpdateTrace() { HLOG(3, "[FUNC OUT]OnUpdate"); }
    OnUpdateTrace(const OnUpdateTrace&) = delete;
    OnUpdateTrace& operator=(const OnUpdateTrace&) = delete;
};
