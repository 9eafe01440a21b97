#pragma once

// A status bar of panes addressed by index, as the program's code writes into them. Pane 0 is the
// message pane and takes the spare width; every further pane starts with the text of its string id
// and is as wide as that text.

#include <QStatusBar>

#include <span>
#include <vector>

class QLabel;

class CStatusBar : public QStatusBar {
public:
    explicit CStatusBar(QWidget* parent = nullptr) : QStatusBar(parent) {}

    // Replaces the panes; the first id names the message pane's first text.
    void SetIndicators(std::span<const unsigned> ids);
    int GetPaneCount() const { return static_cast<int>(m_panes.size()); }
    void SetPaneText(int index, const QString& text);
    QString GetPaneText(int index) const;

private:
    std::vector<QLabel*> m_panes;
};
