#pragma once

class QLayout;
class QWidget;

// Lays a view's controls out as a dialog page: the content keeps its natural size in the top-left
// corner of the view, however large the pane is.
void SetPageContent(QWidget* view, QLayout* content);
