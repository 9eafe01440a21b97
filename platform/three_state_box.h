#pragma once

// A check box with the Windows three-state styles. A manual box never changes on a click: its
// owner decides and sets the state in the clicked handler. An automatic box steps unchecked ->
// checked -> indeterminate -> unchecked (Qt's own order puts indeterminate second). Values are
// Windows' check states: 0 unchecked, 1 checked, 2 indeterminate.

#include <QCheckBox>

class CThreeStateBox : public QCheckBox {
    Q_OBJECT

public:
    enum class Style { Manual, Automatic, AutomaticTwoState };

    explicit CThreeStateBox(const QString& text, QWidget* parent = nullptr);

    void SetStyle(Style style);
    Style GetStyle() const { return m_style; }
    int GetCheck() const;
    // Any value other than 0 and 1 shows the indeterminate state (the pages keep -1 for it).
    void SetCheck(int value);

protected:
    void nextCheckState() override;

private:
    Style m_style = Style::Manual;
};
