#pragma once

// The document versions at which object records gained items. Records always store the
// current layout; when loading they follow the version of the document being read.

namespace RecordVersion {
constexpr double Calculation = 1.0;      // line spacing, number, expressions, number format, erase back
constexpr double NumberText = 2.0;       // currency and thousands of texts; the old dash flag of shapes
constexpr double PictureFile = 2.0;      // pictures as their file's bytes; older: a string, then a bitmap block
constexpr double WideText = 2.001;       // texts as UTF-16 instead of code page 932
constexpr double ShapeOutline = 2.01;    // outline and dash pattern of shapes
constexpr double KeepAspect = 2.02;
constexpr double AutoDate = 2.021;
constexpr double TempTextsGrid = 2.03;   // rows, columns and dividers of bulk-text grids
constexpr double Current = 3.0;          // display transparency and print flag of texts; line caps of shapes
} // namespace RecordVersion
