#pragma once

// The font toolbar: a face box and a size box before the size, style and colour buttons. What is
// chosen or typed applies at once to the selected text objects; otherwise the boxes show the
// selection's common face and size.

#include "view/local_combo_box.h"

#include <QToolBar>

#include <span>

class CMainFrame;
class CDrawObj;

// The sizes every size box lists, whatever the face.
std::span<const int> FixedFontSizes();

// The size box's text as a size: -1 when empty, -2 when it is no decimal number (followed by
// nothing but blanks and tabs), 0 for a negative number, else the number truncated.
int ParseFontSize(const QString& text);

class CFontSizeCombo : public CLocalComboBox {
    Q_OBJECT

public:
    CFontSizeCombo(CMainFrame& frame, QWidget* parent);
    // The 24 fixed sizes; none without a face.
    void FillSizes(const QString& face);
    int GetSize() const { return ParseFontSize(GetCurText()); }
    // Shows the size (nothing for a negative one) and remembers it.
    void SetSize(int size);
    int GetRememberedSize() const { return m_nRememberedSize; }

private:
    int m_nRememberedSize = 0;
};

class CFontToolBar : public QToolBar {
    Q_OBJECT

public:
    explicit CFontToolBar(CMainFrame& frame);
    ~CFontToolBar() override;

    // Puts the boxes in place of the buttons at index 0 and 2.
    void LayoutCombos();
    // Shows the selection's common face and size while the user is not in a box.
    void OnUpdateCmdUI();
    void ApplyFace();
    void ApplySize();
    // A style button (bold, italic, underline, automatic size) shows the state a command or the
    // text page left, before the next idle update.
    void CheckButton(unsigned id, bool checked);
    // Automatic size on: its button checked, the size steps and the size box disabled.
    void ShowAutoSize(bool on);
    // The boxes show the selection's common face and size.
    void SyncFaceCombo();
    void SyncSizeCombo();

    CLocalComboBox& GetFaceCombo() const { return *m_pFaceCombo; }
    CFontSizeCombo& GetSizeCombo() const { return *m_pSizeCombo; }

private:
    std::vector<CDrawObj*> SelectedTexts() const;
    // A size outside what the box takes is refused with its message; the remembered one serves.
    int CheckedSize(bool rejectsClick);
    void OnSizeDropDown();
    // Lays the texts out again, redraws them and marks the document.
    void ApplyToTexts(const std::vector<CDrawObj*>& texts);

    CMainFrame& m_frame;
    CLocalComboBox* m_pFaceCombo;
    CFontSizeCombo* m_pSizeCombo;
};
