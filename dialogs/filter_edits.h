#pragma once

// Number edits that drop unwanted characters as they are typed. The dialogs still convert and
// range-check what the edits hold; pasting from the context menu is not filtered. Keys that are
// not characters (Enter, arrows, Tab, Delete) pass; control characters, the clipboard shortcuts
// among them, are dropped.

#include <QLineEdit>

class CFilterEdit : public QLineEdit {
    Q_OBJECT

public:
    enum class Accepts { Digits, Decimal, SignedDecimal };

    explicit CFilterEdit(Accepts accepts, QWidget* parent = nullptr);
    // Whether the character may be typed over the selection [start, end) of the text.
    static bool Accept(Accepts accepts, QChar ch, const QString& text, int start, int end);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Accepts m_accepts;
};

// Digits only.
class CUIntEdit : public CFilterEdit {
    Q_OBJECT
public:
    explicit CUIntEdit(QWidget* parent = nullptr) : CFilterEdit(Accepts::Digits, parent) {}
};

// Digits and one decimal point.
class CFloatEdit : public CFilterEdit {
    Q_OBJECT
public:
    explicit CFloatEdit(QWidget* parent = nullptr) : CFilterEdit(Accepts::Decimal, parent) {}
};

// Digits, one decimal point and a minus sign at the start.
class CSignedFloatEdit : public CFilterEdit {
    Q_OBJECT
public:
    explicit CSignedFloatEdit(QWidget* parent = nullptr) : CFilterEdit(Accepts::SignedDecimal, parent) {}
};
