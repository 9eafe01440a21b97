#pragma once

// Find and Replace over the form's text objects and the table data: each click on find next
// yields one hit, text objects before the table; at the end the user may start again.

#include "foundation/text_search.h"

#include <QDialog>

class CCorvaneDoc;
class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

class CFindTextDialog : public QDialog {
public:
    CFindTextDialog(CCorvaneDoc& document, QWidget* parent);

    int DoModal();
    void OnFindNext();

    // The option boxes in the order case, width, whole.
    FindOptions Options() const;

    QCheckBox* m_searchObjects;
    QCheckBox* m_searchTable;
    QCheckBox* m_matchCase;
    QCheckBox* m_wholeText;
    QCheckBox* m_distinguishWidth;
    QLineEdit* m_searchWord;

protected:
    // A hit was found in the text objects or in the table.
    virtual void OnHit(bool /*inTextObjects*/) {}
    QPushButton* AddButton(const QString& text, const char* name);

    CCorvaneDoc& m_document;
    QGridLayout* m_fields;

private:
    int m_nextButtonRow = 0;
    QGridLayout* m_buttons;
};

class CReplaceTextDialog : public CFindTextDialog {
public:
    CReplaceTextDialog(CCorvaneDoc& document, QWidget* parent);

    // Replaces the pending hit, then finds the next one.
    void OnReplace();
    void OnReplaceAll();

    QLineEdit* m_replaceWord;

protected:
    void OnHit(bool inTextObjects) override;

private:
    bool m_bHitPending = false;
    bool m_bHitInTextObjects = false;
};
