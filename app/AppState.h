#pragma once

#include <QString>

// The document-wide values that the frame, the document, the views and the report share, beside
// the image model (which holds the product type). One instance lives in the application; tests
// build their own.
struct AppState {
    QString currentFileName;       // a path, "<none>" or an upload pseudo name
    bool printInProgress = false;  // the frame neither asks its save question nor closes while set
    bool maintenanceMode = false;  // fixed for the whole run; only the window title shows it
};
