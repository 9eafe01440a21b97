#pragma once

// The up-down control beside a number edit. A step is announced to the owner first, who may
// refuse it; an accepted step moves the position within the range and, for a spin that sets its
// buddy, writes the new position into the edit as a number, which runs the edit's own change
// handler. The up and down keys in the edit step the spin, and the spin is enabled with its edit.

#include <QWidget>

#include <functional>

class QLineEdit;

class CSpinButton : public QWidget {
    Q_OBJECT

public:
    // Gets the current position and the step before the spin moves; false leaves it where it is.
    using DeltaPosHandler = std::function<bool(int pos, int delta)>;

    explicit CSpinButton(QLineEdit& buddy, QWidget* parent = nullptr);

    void SetRange(int low, int high);
    int GetLow() const { return m_nLow; }
    int GetHigh() const { return m_nHigh; }
    // Sets the position (kept within the range) without announcing it or touching the edit.
    void SetPos(int pos);
    int GetPos() const { return m_nPos; }
    // Off for a spin whose owner shows the position itself (a scaled number, say).
    void SetSetsBuddy(bool setsBuddy) { m_bSetsBuddy = setsBuddy; }
    void SetDeltaPosHandler(DeltaPosHandler handler) { m_onDeltaPos = std::move(handler); }

    // What a click on an arrow does: +1 up, -1 down.
    void Step(int delta);

    // A spin over [low, high] whose steps first run the edit's own handler (with the edit's text
    // as it is before the step) and are always allowed.
    static CSpinButton* ForEdit(QLineEdit& edit, int low, int high, std::function<void()> editHandler);
    // The edit and its spin side by side, for a dialog's layout.
    static QWidget* Pair(QLineEdit& edit, CSpinButton& spin);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit& m_buddy;
    DeltaPosHandler m_onDeltaPos;
    int m_nLow = 0;
    int m_nHigh = 100;
    int m_nPos = 0;
    bool m_bSetsBuddy = true;
};
