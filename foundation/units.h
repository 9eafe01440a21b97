#pragma once

// Units of measurement. Lengths are held in image pixels and shown in the document's unit,
// converted with the image resolution.

enum UnitCode { kUnitMillimetre = 0, kUnitInch = 1, kUnitPoint = 2, kUnitCentimetre = 3, kUnitPixel = 4 };

// Pixels at `dpi` in the unit; pixel units return the pixels unchanged, unknown codes 0.
double PixelsToUnit(int unit, double dpi, double pixels);

// A value in the unit as pixels at `dpi`; pixel units return the value unchanged, unknown codes 0.
double UnitToPixels(int unit, double dpi, double value);

// A value in the unit as inches; pixel units and unknown codes give 0.
double UnitToInches(int unit, double value);

struct RulerStep {
    int step = 0;              // in units
    double stepOnScreen = 0;   // device pixels of one step at the zoom
    double stepInPixels = 0;   // image pixels of one step
};

// The step of 1, 2, 5, 10, 20, 50, 100 or 200 units that suits `wanted` units between marks: 1 up
// to 1; otherwise the first value above `wanted`, or its lower neighbour when `wanted` is at most
// their midpoint in integers; 200 from 200 on.
int ChooseRulerStep(double wanted);

// The ruler step that puts marks about one screen centimetre apart at the zoom.
RulerStep GetNiceRulerStep(int unit, double screenDpi, double zoom, double imageDpi);
