#pragma once

class HImageModel;
class UiServices;
class ViewHost;
struct AppState;

// Everything a right-hand view reaches outside itself: the image model with the document's
// parameter objects, the document-wide values, the frame's notifications and the message boxes.
// The frame hands the same context to every view; tests build one of their own.
struct ViewContext {
    HImageModel& model;
    AppState& state;
    ViewHost& host;
    UiServices& ui;
};
