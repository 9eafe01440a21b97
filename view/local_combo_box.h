#pragma once

// A toolbar combo box: Enter hands the keyboard back to the form view, and items are chosen by
// their text.

#include <QComboBox>
#include <QLineEdit>

class CMainFrame;
class QToolBar;

class CLocalComboBox : public QComboBox {
    Q_OBJECT

public:
    CLocalComboBox(CMainFrame& frame, QWidget* parent);

    bool HasFocus() const { return hasFocus() || (lineEdit() && lineEdit()->hasFocus()); }
    QString GetCurText() const { return currentText(); }
    // Selects the first item that reads `text` (or, unless `exact`, begins with it), whatever the
    // case, or puts the text into the edit field when none does. An empty text empties the box.
    void SelectString(const QString& text, bool exact = true);

Q_SIGNALS:
    // The user is done with the box: Enter, the list closing or the focus leaving.
    void TextCommitted();
    void PopupAboutToShow();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showPopup() override;
    void hidePopup() override;

    CMainFrame& m_frame;

private:
    void CommitAfterClosing();

    // The list closed: its text is committed once the item picked, if any, has become the text.
    bool m_bClosing = false;
};

// Puts the box in place of the bar's separator at the index; false when there is none there.
bool PlaceBoxOnToolBar(QToolBar& bar, int index, QWidget& box);
