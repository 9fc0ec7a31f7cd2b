#pragma once

#include <QString>

// How a validating edit box reads, shows and filters its value. A view fills one record and hands
// it to the box as a whole.
struct HEditFormat {
    enum Kind : int { Integer = 0, Real = 1, Text = 2 };
    // Between the stored unit and the shown unit: display = f(stored, adjustConstant).
    enum Adjustment : int { None = 0, Add = 1, Subtract = 2, Multiply = 3, Divide = 4 };

    int kind = Real;
    int maxLength = 0;   // characters the box accepts; 0 leaves the box unlimited
    double minimum = 0;  // with maximum: both 0 means no bound
    double maximum = 0;
    QString displayFormat;  // printf-style, "%s" for text, "%7.3f" for a frequency
    int filter = 0;         // character filter kind, see CharacterFilter.h
    int adjustConstant = 0;
    int adjustOperation = None;
    QString unitSuffix;  // appended to the display of numeric kinds
};
