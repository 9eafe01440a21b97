#pragma once

// The attributes a new shape starts from, kept in the settings section "Shape": the values of
// the last shape whose property sheet was confirmed.

struct ShapeDefaults {
    int shapeType = 1;
    int starPoints = 5;
    int showOutline = 1;
    int penColor = 0;
    int penWidth = 2;
    int dash = 0;
    int dashLength = 10;
    int dashGap = 10;
    int brushStyle = 1;
    int brushColor = 0;
    int hatchStyle = 0;
    // Windows keeps the starting angle in WIN.INI, which nothing of ours writes and Linux does
    // not have; its absent value is what every new shape gets.
    int angle = 0;
};

// The stored values, each with its default when absent.
ShapeDefaults ReadShapeDefaults();
// Every value but the angle, which is never written.
void WriteShapeDefaults(const ShapeDefaults& defaults);
