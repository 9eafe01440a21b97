#pragma once

// The grid settings: the x and y pitch, entered in the display unit and kept in image pixels, the
// colour of the grid points and whether the grid lies behind the objects.

#include "platform/colorref.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;
class QRadioButton;

class CGridSettingsDialog : public QDialog {
public:
    // `unit` is the display unit the steps are shown in; the steps are converted at the image's
    // resolution (96 dpi without an image).
    CGridSettingsDialog(int unit, double stepX, double stepY, COLORREF color, int dpiX, int dpiY, QWidget* parent);

    // Shows the members and runs the dialog; IDOK or IDCANCEL.
    int DoModal();

    // Refuses a spacing that is no number, out of 0 .. 9999 or finer than one pixel.
    void accept() override;

    int m_nUnit;
    // In image pixels.
    double m_dStepX;
    double m_dStepY;
    // The steps in the unit, to five decimals.
    double m_dSpacingX;
    double m_dSpacingY;
    COLORREF m_color;
    bool m_bBehindObjects = true;

private:
    struct AxisEntry {
        double spacing;
        double step;
    };
    // One axis's field as a spacing in the unit and a step in pixels; nothing, with the field
    // selected after the message, when it is refused.
    std::optional<AxisEntry> ReadAxis(QLineEdit& field, double offeredSpacing, double step, int dpi) const;

    void OnGridColor();

    int m_dpiX;
    int m_dpiY;
    QLineEdit* m_spacingX;
    QLineEdit* m_spacingY;
    QPushButton* m_colorSample;
    QRadioButton* m_inFront;
    QRadioButton* m_behind;
};
