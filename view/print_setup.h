#pragma once

class QWidget;

// The print-setup dialog over the current printer: its paper and orientation, taken up on OK.
// Without an installed printer the user is told to install one. True when the user chose OK.
bool RunPrintSetup(QWidget* parent);
